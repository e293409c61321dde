// The mesh judge against heads a user has looked at: each row sets its values through the head's
// container (where a stored scene may hold values beyond the editor's limits) and builds. The heads
// that render with a groove, fin, notch, ledge or slash are unsound, and by how sharply an edge
// bends more than in the baseline; heads that render as ordinary heads are sound. The growth is
// also what a viewer reading the OBJ file computes from the file's faces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headPluginFixture.h"
#include "host/description.h"
#include "support/edgeBends.h"
#include "support/meshSoundness.h"

namespace {
struct Setting {
  const char* symbol;
  std::vector<Float> value;  // one number, or a vector's three parts
};

struct Row {
  const char* what;
  std::vector<Setting> settings;
  Bool sound;
  Float growth;  // degrees, as measured on the OBJ files
};

const Row kRows[] = {
    {"a groove and a fin at the back of the skull", {{"cmHeadRadiusU10", {0.502}}}, false, 105},
    {"a step right round the skull", {{"cmHeadRadiusU4", {0.73}}}, false, 103},
    {"a notch at the temple", {{"cmW_DefTempleFr", {2.96}}}, false, 102},
    {"a notch on the neck", {{"cmD_NapeHollow2", {-1.56}}}, false, 108},
    {"a ridge on the neck", {{"cmD_NapeHollow2", {5}}}, false, 128},
    {"a ledge over the eye", {{"cmD_DefBrowBtmIn", {0.939}}}, false, 91},
    {"a jagged ledge over the eye", {{"cmD_DefBrowBtmIn", {-0.789}}}, false, 47},
    {"a cheek bone pushed through", {{"cmW_DefCheekBoneTop", {6}}}, false, 94},
    {"a notch on the cheek",
     {{"cmD_DefEyeArdLwrMd", {1.55634}},
      {"cmH_DefUprLipBtmTip3", {0.00339069}},
      {"cmTD_DefLwrLipTop1", {0.40029}},
      {"cmD_DefNoseSeptumBtm", {-0.0296827}},
      {"cmX_DefInnerNoseV", {-0.171663}},
      {"cmH_DefPltrmHlwOu", {0.111361}},
      {"cmH_DefPltrmHlwIn", {0.147062}},
      {"cmDefEyeArd7", {0.490857, 0.227327, 0.285101}},
      {"cmW_DefUprLipMdPt1", {0.611106}},
      {"cmW_DefUprLipOuPt5", {2.29741}}},
     false,
     86},
    {"a narrow head", {{"OHEAD_HEAD_SIZE", {13, 21, 20}}}, true, 33},
    {"a wide head", {{"OHEAD_HEAD_SIZE", {15, 21, 20}}}, true, 16},
    {"a large head", {{"OHEAD_HEAD_SIZE", {16, 23, 21.5}}}, true, 33},
    {"a deep head", {{"OHEAD_HEAD_SIZE", {14.2, 21, 23}}}, true, 17},
    {"a very deep head", {{"OHEAD_HEAD_SIZE", {14.2, 21, 26}}}, true, 39},
    {"the double eyelid from its last first column", {{"cmDefDblEyelidBegin", {6}}}, true, 0},
    {"the double eyelid to its first last column", {{"cmdefDblEyelidEnd", {2}}}, true, 0},
};

class CreaseCalibration : public HeadPlugin {
 protected:
  void SetUp() override {
    HeadPlugin::SetUp();
    ASSERT_TRUE(description_.LoadDescription(ID_OHEAD));
  }

  const DescriptionEntry* entry(const char* symbol) const {
    for (const DescriptionEntry& e : description_.Entries())
      if (e.symbol.Str() == symbol) return &e;
    return nullptr;
  }

  // Builds with the row's settings, only its whole numbers when countsOnly (the baseline), and
  // answers the build; the container is left as it was.
  BaseObject* build(const Row& row, Bool countsOnly) {
    const BaseContainer saved = *bc();
    for (const Setting& s : row.settings) {
      const DescriptionEntry* e = entry(s.symbol);
      EXPECT_NE(e, nullptr) << s.symbol;
      if (!e) continue;
      const std::string type = e->type.Str();
      if (type == "LONG")
        bc()->SetInt32(e->id, static_cast<Int32>(s.value[0]));
      else if (countsOnly)
        continue;
      else if (type == "VECTOR")
        bc()->SetVector(e->id, Vector(s.value[0], s.value[1], s.value[2]));
      else
        bc()->SetFloat(e->id, s.value[0]);
    }
    BaseObject* result = generateOnce();
    *bc() = saved;
    return result;
  }

  Description description_;
};
}  // namespace

TEST_F(CreaseCalibration, HeadsAUserSeesAsBrokenAreUnsoundAndOrdinaryOnesSound) {
  for (const Row& row : kRows) {
    const OwnedObject baseline{build(row, true)};
    const OwnedObject head{build(row, false)};
    ASSERT_NE(baseline.poly(), nullptr) << row.what;
    ASSERT_NE(head.poly(), nullptr) << row.what;
    const ReferenceMesh ref = TakeReference(baseline.poly(), MeshKind::HeadHalf);
    const std::string why = Unsoundness(head.poly(), ref, false);
    EXPECT_EQ(why.empty(), row.sound) << row.what << ": " << why;
    const BendGrowth grown = GrowthOver(EdgeBends(head.poly()), ref.bends, kCreaseGrowth);
    EXPECT_NEAR(grown.largest, row.growth, 1.0) << row.what;
  }
}
