// Values a stored scene can hold although the command line refuses them: the limit check names
// each (a vector's non-finite component too), and the explanation of an object that was not built
// blames them only when they are the reason.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/host.h"
#include "tools/generatedObject.h"
#include "tools/hostSession.h"
#include "tools/parameterText.h"

namespace {
// Every entry gets id 7, the id under which each case stores its value and which the expected
// texts show as "(7)".
DescriptionEntry entry(const char* type, const char* symbol) {
  DescriptionEntry e;
  e.type = String(type);
  e.id = 7;
  e.symbol = String(symbol);
  return e;
}
}  // namespace

// An empty expected text means the value is allowed. The free vector takes -1e300 and 1e300
// because only finiteness is checked there, while a non-finite component is named by its axis.
TEST(StoredValues, LimitCheckNamesEveryValueTheDescriptionDoesNotAllow) {
  const Float nan = std::nan("");
  DescriptionEntry free = entry("VECTOR", "FREE");
  DescriptionEntry bounded = entry("VECTOR", "BOUNDED");
  bounded.settings.SetFloat(DESC_MIN, 0.0);
  DescriptionEntry real = entry("REAL", "SIZE");
  real.settings.SetFloat(DESC_MIN, 1.0);
  real.settings.SetFloat(DESC_MAX, 5.0);
  DescriptionEntry choice = entry("CYCLE", "KIND");
  choice.attributes["ITEMS"] = "10 Ten;20 Twenty";

  // The text is the exact line the limit check must answer for the value under the entry.
  struct Case {
    const DescriptionEntry* e;
    GeData value;
    const char* text;
  } cases[] = {
      {&free, Vector(1.0, nan, 3.0), "FREE (7) = 1,nan,3: its y is not a finite number; allowed any finite number"},
      {&free, Vector(0.0, 0.0, -HUGE_VAL),
       "FREE (7) = 0,0,-inf: its z is not a finite number; allowed any finite number"},
      {&free, Vector(-1e300, 0.0, 1e300), ""},
      {&bounded, Vector(0.0, -1.0, 0.0), "BOUNDED (7) = 0,-1,0: its y is below the minimum; allowed at least 0"},
      {&real, Float(HUGE_VAL), "SIZE (7) = inf: not a finite number; allowed 1..5"},
      {&real, Float(5.5), "SIZE (7) = 5.5: above the maximum; allowed 1..5"},
      {&real, Float(5.0), ""},
      {&choice, Int32(15), "KIND (7) = 15: not one of its items; allowed one of 10 Ten, 20 Twenty"},
      {&choice, Int32(20), ""},
  };
  // A fresh container per case holds only that case's value at id 7, so no case sees another's
  // value.
  for (const Case& c : cases) {
    BaseContainer bc;
    bc.SetData(7, c.value);
    // Streaming the expected text labels the failing case in the test output.
    EXPECT_EQ(OutsideLimitsText(*c.e, bc), c.text) << c.text;
  }
}

// Every case stores values that stop the build; what varies is whether the explanation lists
// out-of-limit values as the cause or only mentions them beside the within-limits text.
TEST(StoredValues, ExplanationBlamesTheParameterThatStopsTheBuild) {
  HostSession session;
  std::string error;
  ASSERT_TRUE(session.Start(QV_MODULE_PATH, &error)) << error;
  // The reason given when the values within limits stop the build: it is answered bare when
  // nothing is out of limits, and prefixed to the list when the build fails at the out-of-limit
  // values' defaults too.
  const char* const withinLimits = "inconsistent";
  struct Case {
    std::vector<std::pair<Int32, GeData>> stored;
    std::string reason;
  } cases[] = {
      // Fade rows below their minimum do not stop the build; the eye smaller than its iris does.
      {{{1010, Int32(-5)}, {1002, Float(1.0)}},
       "inconsistent; it fails with these at their defaults too, though they are outside their limits:\n"
       "  OEYEBALL_PUPIL_FADE_ROWS (1010) = -5: below the minimum; allowed 0..1000"},
      {{{1000, Int32(2)}},
       "parameters outside their limits:\n  OEYEBALL_RING_SEGMENTS (1000) = 2: below the minimum; allowed 3..1000"},
      {{{1009, Float(std::nan(""))}, {1010, Int32(-5)}},
       "parameters outside their limits:\n  OEYEBALL_PUPIL_DEPTH (1009) = nan: not a finite number; allowed -0.492..0\n"
       "  OEYEBALL_PUPIL_FADE_ROWS (1010) = -5: below the minimum; allowed 0..1000"},
      {{{1002, Float(1.0)}}, "inconsistent"},
  };
  for (const Case& c : cases) {
    // A new scene per case, so values stored by one case do not carry into the next.
    PluginScene scene;
    ASSERT_TRUE(scene.Create("Oeyeball", &error)) << error;
    // Storing straight into the object's container skips the command line's checks, which is how
    // out-of-limit values reach the scene.
    for (const auto& [id, value] : c.stored) scene.Object()->GetDataInstance()->SetData(id, value);
    // The explanation is only checked once the build is known to have produced nothing.
    ASSERT_EQ(GenerateObject(scene), nullptr) << c.reason;
    EXPECT_EQ(NothingGeneratedReason(scene, withinLimits), c.reason);
  }
}
