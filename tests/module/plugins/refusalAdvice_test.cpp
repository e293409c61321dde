// A record that a rule refuses is not built, and the console line says which rule failed, the
// parameters in it and what mends it: FIX where FIX mends that rule (and after FIX the object
// builds), otherwise the value to change (and FIX changes nothing). FIX writes only values the
// editor accepts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "headParamMapping.h"
#include "headPluginFixture.h"
#include "host/description.h"
#include "objEyeball.h"

namespace {
struct Set {
  Int32 id;
  GeData value;
};

struct Case {
  const char* label;
  std::vector<Set> sets;
  std::vector<const char*> said;  // pieces of the console line, in any order
  Bool fixMends;
};

bool sameNumber(Float a, Float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// "" when the two stored values are the same, a NaN equal to a NaN.
std::string difference(const GeData& a, const GeData& b) {
  if (a.GetType() == DA::REAL && b.GetType() == DA::REAL)
    return sameNumber(a.GetFloat(), b.GetFloat()) ? "" : "numbers differ";
  if (a.GetType() == DA::VECTOR && b.GetType() == DA::VECTOR) {
    const Vector u = a.GetVector(), v = b.GetVector();
    return sameNumber(u.x, v.x) && sameNumber(u.y, v.y) && sameNumber(u.z, v.z) ? "" : "vectors differ";
  }
  return DataDifference(a, b);
}

// Every REAL, LONG and VECTOR value of the container within its description's limits; "" when so.
std::string outsideTheEditor(const BaseObject* op) {
  Description description;
  if (!description.LoadDescription(op->GetType())) return "no description";
  const BaseContainer& bc = *op->GetDataInstance();
  for (const DescriptionEntry& e : description.Entries()) {
    const GeData* d = bc.GetDataPointer(e.id);
    if (!d) continue;
    std::vector<Float> values;
    if (d->GetType() == DA::REAL) values = {d->GetFloat()};
    if (d->GetType() == DA::LONG && e.type.Str() == "LONG") values = {static_cast<Float>(d->GetInt32())};
    if (d->GetType() == DA::VECTOR) values = {d->GetVector().x, d->GetVector().y, d->GetVector().z};
    for (Int32 part = 0; part < static_cast<Int32>(values.size()); ++part) {
      const Float v = values[static_cast<size_t>(part)];
      if (e.settings.Contains(DESC_MIN) && !(v >= DescriptionLimit(e.settings, DESC_MIN, part)))
        return e.symbol.Str() + " = " + std::to_string(v) + " below its minimum";
      if (e.settings.Contains(DESC_MAX) && !(v <= DescriptionLimit(e.settings, DESC_MAX, part)))
        return e.symbol.Str() + " = " + std::to_string(v) + " above its maximum";
    }
  }
  return "";
}

class RefusalAdvice : public PluginObjectTest {
 protected:
  RefusalAdvice(Bool (*registerPlugin)(), Int32 type, Int32 fixButton, const char* fixName)
      : PluginObjectTest(registerPlugin, type, "Refused"), fixButton_(fixButton), fixName_(fixName) {}

  // Generates the object once: what the console said, and whether an object came of it.
  std::string generateSaying(Bool* built) {
    testing::internal::CaptureStderr();
    OwnedObject object{generateOnce()};
    *built = object.op != nullptr;
    return testing::internal::GetCapturedStderr();
  }

  void run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.label);
      const std::map<Int32, GeData> defaults = bc()->Entries();
      for (const Set& s : c.sets) bc()->SetData(s.id, s.value);
      Bool built = true;
      const std::string said = generateSaying(&built);
      EXPECT_FALSE(built);
      EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
      for (const char* piece : c.said) EXPECT_NE(said.find(piece), std::string::npos) << piece << " in: " << said;
      const Bool suggestsFix = said.find(std::string("press ") + fixName_) != std::string::npos;
      EXPECT_EQ(suggestsFix, c.fixMends) << said;

      const std::map<Int32, GeData> before = bc()->Entries();
      press(fixButton_);
      generateSaying(&built);
      if (c.fixMends) {
        EXPECT_TRUE(built) << "FIX was suggested but the object still does not build";
        EXPECT_EQ(outsideTheEditor(op_), "");
      } else {
        EXPECT_FALSE(built);
        EXPECT_EQ(bc()->Entries().size(), before.size());
        for (const auto& [id, value] : before)
          EXPECT_EQ(difference(bc()->GetData(id), value), "") << "FIX changed " << id;
      }
      for (const auto& [id, value] : defaults) bc()->SetData(id, value);
    }
  }

 private:
  Int32 fixButton_;
  const char* fixName_;
};

class HeadRefusalAdvice : public RefusalAdvice {
 protected:
  HeadRefusalAdvice() : RefusalAdvice(RegisterObjHead, ID_OHEAD, OHEAD_FIX, "OHEAD_FIX") {}
};

class EyeballRefusalAdvice : public RefusalAdvice {
 protected:
  EyeballRefusalAdvice() : RefusalAdvice(RegisterObjEyeball, ID_OEYEBALL, OEYEBALL_FIX, "OEYEBALL_FIX") {}
};

constexpr Float kNaN = std::numeric_limits<Float>::quiet_NaN();
}  // namespace

TEST_F(HeadRefusalAdvice, NamesTheRuleAndSuggestsFixOnlyWhereItMends) {
  run({
      {"double eyelid beginning after its end (8)",
       {{1087, GeData(Int32(9))}},
       {"cmDefDblEyelidBegin (\"Double eyelid line first socket column\") 9",
        "cmdefDblEyelidEnd (\"Double eyelid line last socket column\") 8",
        "change cmDefDblEyelidBegin or cmdefDblEyelidEnd"},
       false},
      {"double eyelid wider than a cut path",
       {{1087, GeData(Int32(0))}, {1088, GeData(Int32(17))}},
       {"cmDefDblEyelidBegin (\"Double eyelid line first socket column\") 0",
        "cmdefDblEyelidEnd (\"Double eyelid line last socket column\") 17",
        "must lie 2 to 9 columns after its first, both among the columns 0..17"},
       false},
      {"a head height outside the height's own range",
       {{1000, GeData(Vector(14.2, 29.5, 20.0))}},
       {"OHEAD_HEAD_SIZE (\"Head size (width, height, depth)\") has a height of 29.5, outside 17..29"},
       true},
      {"a head size part that is not a number",
       {{1000, GeData(Vector(kNaN, 21.0, 20.0))}},
       {"OHEAD_HEAD_SIZE (\"Head size (width, height, depth)\") has a width of nan, which is not a number"},
       false},
      {"the eye base line too far below the brow for a lower head",
       {{1000, GeData(Vector(14.2, 19.5, 20.0))}, {1041, GeData(4.9)}},
       {"cmL_DefBrowBtmToEyeBL (\"Eye centre distance (Y) below the forehead bottom\") 4.9",
        "the height in OHEAD_HEAD_SIZE"},
       true},
      {"a skull ring angle a stored scene holds beyond its limit",
       {{1003, GeData(1.0)}},
       {"cmDefSubAngle1 (\"Head division angle 1\") 57.29577951308232 degrees is outside 7..34 degrees"},
       true},
      // The whole head keeps to its side of the middle plane; only a build stopped early may not.
      {"a back of the head a stored scene holds beyond its limit, through the middle plane",
       {{1002, GeData(2.0)}},
       {"the head is not built: 1 point of its half lies beyond the middle plane (x down to -7.4",
        "change the last values set back toward their defaults (OHEAD_FIX does not mend this)"},
       false},
      {"a skull exponent that is not a number",
       {{1006, GeData(kNaN)}},
       {"cmDefNflPow2 (\"Head anti-flattening power 2\") nan is not a number"},
       false},
  });
}

TEST_F(EyeballRefusalAdvice, NamesTheRelationAndFixWritesWhatTheEditorAccepts) {
  run({
      {"more fade rows than iris rows",
       {{OEYEBALL_PUPIL_FADE_ROWS, GeData(Int32(13))}},
       {"OEYEBALL_PUPIL_FADE_ROWS (\"Pupil Fade Rows\") 13 must be at most OEYEBALL_IRIS_ROWS (\"Iris Rows\") 12"},
       true},
      {"a cornea sphere narrower than the cornea",
       {{OEYEBALL_CORNEA_SPHERE_DIAMETER, GeData(1.27)}},
       {"OEYEBALL_CORNEA_SPHERE_DIAMETER (\"Cornea Sphere Diameter\") 1.27 must be at least OEYEBALL_CORNEA_DIAMETER "
        "(\"Cornea Diameter\") 1.28"},
       true},
      {"an iris wider than the eyeball",
       {{OEYEBALL_IRIS_DIAMETER, GeData(4.0)}},
       {"OEYEBALL_IRIS_DIAMETER (\"Iris Diameter\") 4 must be at most OEYEBALL_DIAMETER (\"Diameter\") 2.8"},
       true},
      {"a pupil nearly as wide as the iris",
       {{OEYEBALL_PUPIL_DIAMETER, GeData(1.2)}},
       {"OEYEBALL_PUPIL_DIAMETER (\"Pupil Diameter\") 1.2 must be at most 0.9 times OEYEBALL_IRIS_DIAMETER (\"Iris "
        "Diameter\") 1.28"},
       true},
      // FIX takes the pupil back to its default share of the smallest iris the editor allows: still
      // a pupil the editor accepts.
      {"a pupil wider than the smallest iris",
       {{OEYEBALL_IRIS_DIAMETER, GeData(0.01)}, {OEYEBALL_CORNEA_DIAMETER, GeData(0.01)}},
       {"OEYEBALL_PUPIL_DIAMETER (\"Pupil Diameter\") 0.33 must be at most 0.9 times OEYEBALL_IRIS_DIAMETER (\"Iris "
        "Diameter\") 0.01"},
       true},
      {"a cornea narrower than the iris",
       {{OEYEBALL_CORNEA_DIAMETER, GeData(1.0)}},
       {"OEYEBALL_CORNEA_DIAMETER (\"Cornea Diameter\") 1 must be at least OEYEBALL_IRIS_DIAMETER (\"Iris Diameter\") "
        "1.28"},
       true},
      // A stored scene's eyeball of no size: FIX cannot copy it into the iris.
      {"an iris beside an eyeball of no size",
       {{OEYEBALL_DIAMETER, GeData(0.0)}},
       {"OEYEBALL_IRIS_DIAMETER (\"Iris Diameter\") 1.28 must be at most OEYEBALL_DIAMETER (\"Diameter\") 0",
        "change OEYEBALL_DIAMETER"},
       false},
  });
}

// Where FIX mends the first rule and the record breaks another, the first refusal names both: the
// later rule with the values FIX leaves (a pupil that fits the iris typed, but not the iris FIX
// makes of it). After FIX the console names what is left, or the object builds.
TEST_F(HeadRefusalAdvice, ARefusalNamesEveryRuleFixMeets) {
  struct Row {
    const char* label;
    std::vector<Set> sets;
    std::vector<const char*> first;  // pieces of the refusal, in this order
    const char* afterFix;            // a piece of the refusal after FIX, "" for a head that builds
  } rows[] = {
      {"a head height FIX mends, and a double eyelid it does not",
       {{1000, GeData(Vector(14.2, 29.5, 20.0))}, {1087, GeData(Int32(9))}},
       {"has a height of 29.5, outside 17..29", ": press OHEAD_FIX to bring it within; and the double eyelid runs from",
        "change cmDefDblEyelidBegin or cmdefDblEyelidEnd"},
       "the double eyelid runs from"},
      // The eye's distance is judged against the height FIX leaves: 4.9 is within a quarter of 29.5
      // but not of 29.
      {"two rules FIX mends, the second only once the first is mended",
       {{1000, GeData(Vector(14.2, 29.5, 20.0))}, {1041, GeData(7.3)}},
       {"has a height of 29.5", "; and cmL_DefBrowBtmToEyeBL", "7.3 is more than a quarter of the height"},
       ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    const std::map<Int32, GeData> defaults = bc()->Entries();
    for (const Set& s : row.sets) bc()->SetData(s.id, s.value);
    Bool built = true;
    const std::string said = generateSaying(&built);
    EXPECT_FALSE(built);
    size_t at = 0;
    for (const char* piece : row.first) {
      at = said.find(piece, at);
      ASSERT_NE(at, std::string::npos) << piece << " in order in: " << said;
    }
    press(OHEAD_FIX);
    const std::string left = generateSaying(&built);
    EXPECT_EQ(!built, *row.afterFix != '\0') << left;
    EXPECT_NE(left.find(row.afterFix), std::string::npos) << left;
    EXPECT_EQ(left.find("press OHEAD_FIX"), std::string::npos) << left;
    for (const auto& [id, value] : defaults) bc()->SetData(id, value);
  }
}

TEST_F(EyeballRefusalAdvice, ARefusalNamesEveryRelationFixMeets) {
  // The pupil fits the typed iris (2.7 < 0.9 x 4) but not the one FIX makes of it (2.8).
  bc()->SetData(OEYEBALL_IRIS_DIAMETER, GeData(4.0));
  bc()->SetData(OEYEBALL_PUPIL_DIAMETER, GeData(2.7));
  Bool built = true;
  const std::string said = generateSaying(&built);
  EXPECT_FALSE(built);
  EXPECT_NE(said.find("OEYEBALL_IRIS_DIAMETER (\"Iris Diameter\") 4 must be at most OEYEBALL_DIAMETER (\"Diameter\") "
                      "2.8: press OEYEBALL_FIX to set OEYEBALL_IRIS_DIAMETER to OEYEBALL_DIAMETER; and "
                      "OEYEBALL_PUPIL_DIAMETER (\"Pupil Diameter\") 2.7 must be at most 0.9 times "
                      "OEYEBALL_IRIS_DIAMETER (\"Iris Diameter\") 2.8: press OEYEBALL_FIX"),
            std::string::npos)
      << said;
  press(OEYEBALL_FIX);
  generateSaying(&built);
  EXPECT_TRUE(built);
}
