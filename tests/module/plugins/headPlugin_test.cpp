// The Ohead plug-in's parameters as a user sees them: a new head, the chained stage lists, the
// enabling rules, the spline-editor settings of the description and the editor size, and the
// buttons that rewrite the parameters (fix, reset, eye-surround reset).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "headParamMapping.h"
#include "headPluginFixture.h"
#include "paramLimits.h"
#include "stageLists.h"

namespace {
// The seven stage-list parameter ids and, at the same index, the value each list holds when it is
// at none; allNoneBut relies on the two arrays staying parallel.
constexpr Int32 kStageListIds[] = {1552, 1553, 1554, 1555, 1556, 1557, 1558};
constexpr Int32 kNone[] = {1600, 1650, 1700, 1750, 1800, 1850, 1900};
constexpr Int32 kBrowToEyeBaseLine = 1041;  // cmL_DefBrowBtmToEyeBL

// Reads every stage list into an id-to-value map; a list missing from the container reads as -1,
// so it can never match a none value.
std::map<Int32, Int32> stageLists(const BaseContainer& bc) {
  std::map<Int32, Int32> out;
  for (Int32 id : kStageListIds) out[id] = bc.GetInt32(id, -1);
  return out;
}

// Builds the expected map with every list at none; an id of 0 overrides nothing. For example,
// allNoneBut(1554, 1710) gives six nones and 1554 at 1710.
std::map<Int32, Int32> allNoneBut(Int32 id, Int32 item) {
  std::map<Int32, Int32> out;
  for (int k = 0; k < 7; ++k) out[kStageListIds[k]] = kNone[k];
  if (id) out[id] = item;
  return out;
}

// Every entry of after equals before's except the ids in changed; "" or the first difference.
std::string differencesBesides(const BaseContainer& before, const BaseContainer& after, Int32 firstChanged,
                               Int32 lastChanged) {
  // Ids in [firstChanged, lastChanged], both ends included, are skipped; every other entry of
  // before must be present in after with no data difference.
  for (const auto& [id, value] : before.Entries()) {
    if (id >= firstChanged && id <= lastChanged) continue;
    const GeData* other = after.GetDataPointer(id);
    if (!other) return "id " + std::to_string(id) + " is gone";
    const std::string d = DataDifference(value, *other);
    if (!d.empty()) return "id " + std::to_string(id) + ": " + d;
  }
  // Every kept id of before was found in after, so an unequal count is reported as entries added.
  if (after.Entries().size() != before.Entries().size()) return "entries were added";
  return "";
}
}  // namespace

// A fresh head's stage lists all at none make ReadParams report the largest Int32 as the
// build-stage limit.
TEST_F(HeadPlugin, NewHeadHasEveryListAtNoneAndEditorsOf180) {
  EXPECT_EQ(stageLists(*bc()), allNoneBut(0, 0));
  EXPECT_EQ(data()->splineGuiSize, 180u);
  EXPECT_EQ(bc()->GetInt32(OHEAD_SPLINE_GUI_SIZE), 180);
  EXPECT_EQ(data()->lastEffectiveVCEyeSktOu, 0.0);
  HeadParamSet record(0);
  data()->ReadParams(op_, record);
  EXPECT_EQ(record.buildStageLimit, std::numeric_limits<Int32>::max());
}

// Each case lists the list being edited, the sentinel the user picks on it, and the neighbouring
// list and item the choice must land on. For example, 1552 set to 1613 leaves 1552 at none and
// puts 1553 at 1652.
TEST_F(HeadPlugin, PickingASentinelMovesTheChoiceToTheNeighbouringList) {
  struct Case {
    Int32 list;
    Int32 sentinel;
    Int32 other;
    Int32 otherItem;
  } cases[] = {
      {1552, 1613, 1553, 1652}, {1553, 1651, 1552, 1612}, {1553, 1659, 1554, 1702}, {1554, 1701, 1553, 1658},
      {1554, 1722, 1555, 1752}, {1555, 1751, 1554, 1721}, {1555, 1779, 1556, 1802}, {1556, 1801, 1555, 1778},
      {1556, 1824, 1557, 1852}, {1557, 1851, 1556, 1823}, {1557, 1869, 1558, 1902}, {1558, 1901, 1557, 1868},
  };
  for (const Case& c : cases) {
    // Rewriting the limit before each case means the case starts with no list holding a choice,
    // which the expectation of every other list at none depends on.
    WriteBuildStageLimit(*bc(), std::numeric_limits<Int32>::max());
    userSets(c.list, c.sentinel);
    std::map<Int32, Int32> expected = allNoneBut(c.other, c.otherItem);
    EXPECT_EQ(stageLists(*bc()), expected) << "list " << c.list << " at " << c.sentinel;
  }
}

TEST_F(HeadPlugin, OnlyUserEditsOfSentinelsChain) {
  // Without bit 0x10 the host's message is no user edit.
  bc()->SetInt32(1552, 1613);
  // The list keeps the sentinel it was given because no chaining runs.
  announce(1552, 0x0f);
  EXPECT_EQ(stageLists(*bc()), allNoneBut(1552, 1613));
  // An ordinary item stays where the user put it.
  WriteBuildStageLimit(*bc(), std::numeric_limits<Int32>::max());
  userSets(1554, 1710);
  EXPECT_EQ(stageLists(*bc()), allNoneBut(1554, 1710));
  HeadParamSet record(0);
  data()->ReadParams(op_, record);
  // Item 1710 on list 1554 reads back as a build-stage limit of 27.
  EXPECT_EQ(record.buildStageLimit, 27);
}

TEST_F(HeadPlugin, EnablingFollowsTheSwitchesAndTheActiveStageList) {
  struct Switched {
    Int32 id;
    Int32 switchId;
  } switched[] = {{1087, 1086}, {1088, 1086}, {1185, 1184}};
  for (const Switched& s : switched) {
    // Each of these parameters is enabled exactly when its switch parameter is true.
    bc()->SetBool(s.switchId, false);
    EXPECT_FALSE(enabled(s.id)) << s.id;
    bc()->SetBool(s.switchId, true);
    EXPECT_TRUE(enabled(s.id)) << s.id;
  }
  EXPECT_TRUE(enabled(1001));
  EXPECT_TRUE(enabled(OHEAD_FIX));

  for (Int32 id : kStageListIds) EXPECT_TRUE(enabled(id)) << "all at none: " << id;
  userSets(1552, 1613);  // list 1's next sentinel: list 2 at stage 12
  // Once a list holds a choice, that list alone among the seven is enabled.
  for (Int32 id : kStageListIds) EXPECT_EQ(enabled(id), id == 1553) << id;
  userSets(1553, 1651);  // back to list 1, stage 11
  for (Int32 id : kStageListIds) EXPECT_EQ(enabled(id), id == 1552) << id;
}

TEST_F(HeadPlugin, EveryCurveParameterGetsTheSplineEditorSettings) {
  Description description;
  DESCFLAGS_DESC flags = DESCFLAGS_DESC::NONE;
  // A successful description call must also report that the description was loaded.
  ASSERT_TRUE(data()->GetDDescription(op_, &description, flags));
  EXPECT_EQ(flags, DESCFLAGS_DESC::LOADED);
  struct Key {
    Int32 key;
    DA type;
    Float value;
  } keys[] = {
      {10000, DA::LONG, 1},   {10001, DA::LONG, 1},   {10014, DA::LONG, 1},     {10015, DA::LONG, 1},
      {10012, DA::LONG, 1},   {10013, DA::LONG, 1},   {10002, DA::LONG, 1},     {10003, DA::LONG, 1},
      {10016, DA::LONG, 120}, {10017, DA::LONG, 180}, {10004, DA::LONG, 1},     {10005, DA::LONG, 1},
      {10006, DA::REAL, 0.0}, {10007, DA::REAL, 1.0}, {10008, DA::REAL, 0.001},
  };
  Int32 curves = 0;
  for (const DescriptionEntry& e : description.Entries()) {
    BaseContainer* settings = description.GetParameterI(DescID(e.id));
    ASSERT_NE(settings, nullptr);
    // Non-curve parameters must not carry key 10017, the editor-size key that sizeShown reads.
    if (e.type.Str() != "SPLINE") {
      EXPECT_FALSE(settings->Contains(10017)) << e.id;
      continue;
    }
    ++curves;
    for (const Key& k : keys) {
      const GeData* v = settings->GetDataPointer(k.key);
      ASSERT_NE(v, nullptr) << e.id << " key " << k.key;
      EXPECT_EQ(v->GetType(), k.type) << e.id << " key " << k.key;
      // REAL keys are compared as floats and LONG keys as Int32 converted to Float, so 10016 must
      // be exactly 120 and 10008 exactly 0.001.
      EXPECT_EQ(k.type == DA::REAL ? v->GetFloat() : v->GetInt32(), k.value) << e.id << " key " << k.key;
    }
  }
  // Every curve parameter of the description is counted, and there must be exactly 250.
  EXPECT_EQ(curves, 250);
}

TEST_F(HeadPlugin, EditorSizeFollowsTheParameter) {
  // A new description is built on each call, so the size shown always reflects the current state;
  // -1 signals that parameter 1014 is missing.
  auto sizeShown = [&] {
    Description description;
    DESCFLAGS_DESC flags = DESCFLAGS_DESC::NONE;
    EXPECT_TRUE(data()->GetDDescription(op_, &description, flags));
    // 1014 is a curve parameter of the general region.
    const BaseContainer* settings = description.GetParameterI(DescID(1014));
    return settings ? settings->GetInt32(10017) : -1;
  };
  EXPECT_EQ(sizeShown(), 180);
  userSets(OHEAD_SPLINE_GUI_SIZE, 250);
  EXPECT_EQ(data()->splineGuiSize, 250u);
  EXPECT_EQ(sizeShown(), 250);
  // A stored scene brings its size in the container, without any message.
  bc()->SetInt32(OHEAD_SPLINE_GUI_SIZE, 320);
  // The description reads the size from the container, not from the cached splineGuiSize, which
  // still holds 250.
  EXPECT_EQ(sizeShown(), 320);
}

TEST_F(HeadPlugin, ButtonsNeverOverwriteTheStoredEditorSize) {
  // Every question is answered yes, so the reset buttons actually rewrite the parameters.
  hostdialogs::SetDefaultAnswer(true);
  for (Int32 button : {OHEAD_FIX, OHEAD_RESET, OHEAD_EYE_SURROUND_RESET}) {
    // The size arrives as a stored scene's does: the data object has not seen it.
    bc()->SetInt32(OHEAD_SPLINE_GUI_SIZE, 300);
    bc()->SetFloat(kBrowToEyeBaseLine, 6.0);  // something for the fix to clamp
    press(button);
    EXPECT_EQ(bc()->GetInt32(OHEAD_SPLINE_GUI_SIZE), 300) << button;
  }
}

TEST_F(HeadPlugin, FixClampsAndWritesOnlyWhenSomethingChanged) {
  // The dirty counter of the container is the evidence of a write: it stays equal only if nothing
  // was set.
  const UInt32 clean = bc()->GetDirty();
  press(OHEAD_FIX);
  EXPECT_EQ(bc()->GetDirty(), clean) << "a valid head is left alone";
  bc()->SetFloat(kBrowToEyeBaseLine, 6.0);
  userSets(1555, 1760);
  press(OHEAD_FIX);
  // Held at the default height's limit (5.249999999999999), or at the editor's maximum below it.
  EXPECT_EQ(bc()->GetFloat(kBrowToEyeBaseLine), std::fmin(5.249999999999999, FindParamLimit(1041)->max));
  EXPECT_EQ(bc()->GetInt32(1555), 1760) << "the fix keeps the stage lists";
  // The fix never asks a question.
  EXPECT_TRUE(hostdialogs::Log().empty());
}

TEST_F(HeadPlugin, ResetAsksAndWritesTheDefaultsOnlyOnYes) {
  bc()->SetFloat(1001, 0.5);
  bc()->SetVector(1000, Vector(1, 2, 3));
  userSets(1554, 1710);
  const BaseContainer before = *bc();

  hostdialogs::ScriptAnswers({false});
  press(OHEAD_RESET);
  ASSERT_EQ(hostdialogs::Log().size(), 1u);
  EXPECT_TRUE(hostdialogs::Log()[0].question);
  EXPECT_EQ(hostdialogs::Log()[0].text, GeLoadString(IDS_ASK_RESET_DEFAULTS));
  // Since the dirty counter is unchanged, not even an identical value was written back after the
  // no.
  EXPECT_EQ(bc()->GetDirty(), before.GetDirty()) << "no answer but yes changes anything";

  hostdialogs::ScriptAnswers({true});
  press(OHEAD_RESET);
  EXPECT_EQ(bc()->GetFloat(1001), 0.8);
  EXPECT_EQ(bc()->GetVector(1000), Vector(14.2, 21.0, 20.0));
  // The defaults replace 1001 and 1000, but the choice 1710 on list 1554 survives.
  EXPECT_EQ(stageLists(*bc()), allNoneBut(1554, 1710)) << "the reset keeps the stage lists";
}

TEST_F(HeadPlugin, EyeSurroundResetZeroesOnlyItsEightVectors) {
  for (Int32 id = 1056; id <= 1063; ++id) bc()->SetVector(id, Vector(0.1 * id, -0.2, 0.3));
  // Values stored half and odd full sizes must come back as they were shown.
  bc()->SetVector(1000, Vector(15.3, 21.7, 19.1));
  bc()->SetFloat(1042, 3.3);
  bc()->SetFloat(1001, 0.77);
  userSets(1556, 1810);
  const BaseContainer before = *bc();
  press(OHEAD_EYE_SURROUND_RESET);
  for (Int32 id = 1056; id <= 1063; ++id) EXPECT_EQ(bc()->GetVector(id), Vector()) << id;
  // Everything outside 1056 to 1063 must match exactly, including the odd sizes written above and
  // the stage-list choice.
  EXPECT_EQ(differencesBesides(before, *bc(), 1056, 1063), "");
  EXPECT_TRUE(hostdialogs::Log().empty()) << "no question is asked";
}

TEST_F(HeadPlugin, UnhandledMessagesAnswerTrue) {
  EXPECT_TRUE(op_->Message(MSG_UPDATE));
  EXPECT_TRUE(op_->Message(MSG_DESCRIPTION_VALIDATE, nullptr));
  // An unknown button id such as 4242 is still answered with true.
  EXPECT_TRUE(press(4242));
}
