// `quorventa-host params`: every parameter as the attribute editor shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fileText.h"
#include "support/hostProgram.h"

namespace {
// The cells of a listing line: the columns are set apart by two blanks or more.
std::vector<std::string> cellsOf(const std::string& line) {
  std::vector<std::string> cells;
  size_t at = 0;
  while (at < line.size()) {
    size_t end = line.find("  ", at);
    if (end == std::string::npos) end = line.size();
    cells.push_back(line.substr(at, end - at));
    at = line.find_first_not_of(' ', end);
    if (at == std::string::npos) break;
  }
  return cells;
}

// The cells of the listing's line for an id (empty when there is none).
std::vector<std::string> rowOf(const std::string& listing, const std::string& id) {
  const std::vector<std::string> lines = LinesStartingWith(listing, id + "  ");
  return lines.empty() ? std::vector<std::string>() : cellsOf(lines[0]);
}
}  // namespace

TEST(ParamsProgram, ListsEveryParameterWithDefaultAndLimits) {
  const ProgramRun eyeball = RunHostProgramStdout("params eyeball");
  ASSERT_EQ(eyeball.exitCode, 0) << eyeball.output;
  // A header and one line per entry of the description.
  EXPECT_EQ(cellsOf(eyeball.output.substr(0, eyeball.output.find('\n'))),
            (std::vector<std::string>{"ID", "SYMBOL", "TYPE", "GROUP", "LABEL", "UNIT", "DEFAULT", "LIMITS"}));
  EXPECT_EQ(LinesStartingWith(eyeball.output, "10").size(), 24u) << eyeball.output;
  // id -> symbol, type, unit, default and limits (the group and the label are the description's).
  struct Row {
    const char* object;
    const char* id;
    std::vector<std::string> cells;
  } rows[] = {
      {"eyeball", "1000", {"OEYEBALL_RING_SEGMENTS", "LONG", "count", "72", "3..1000"}},
      {"eyeball", "1002", {"OEYEBALL_DIAMETER", "REAL", "length", "2.8", "0.01..1000"}},
      {"eyeball", "1009", {"OEYEBALL_PUPIL_DEPTH", "REAL", "length", "-0.06", "-0.492..0"}},
      // Angles are shown in degrees, their limits too.
      {"eyeball", "1003", {"OEYEBALL_SCLERA_LAT_STEP", "REAL", "degree", "5", "0.1..90 degrees"}},
      {"eyeball", "1015", {"OEYEBALL_PUPIL_LAT_STEP", "REAL", "degree", "5", "0.1..89 degrees"}},
      {"eyeball",
       "1011",
       {"OEYEBALL_PUPIL_FADE_EXPONENT", "CYCLE", "-", "1201",
        "one of 1199 Step, 1200 Linear, 1201 Quadratic, 1202 Cubic, 1203 Quartic"}},
      {"eyeball", "1022", {"OEYEBALL_FIX", "BUTTON", "-", "-", "-"}},
      {"head", "1000", {"OHEAD_HEAD_SIZE", "VECTOR", "length", "14.2,21,20", "13.1..16, 17.1..27.5, 18.1..25.5"}},
      {"head", "1003", {"cmDefSubAngle1", "REAL", "degree", "24", "19.1..28.8 degrees"}},
      // A curve shows its knots as --set takes them: x,y and the two tangents of each knot.
      {"head",
       "1014",
       {"cmDefSideHeadFrZXC_", "SPLINE", "-", "0,0,0,0,0.1,0;0.25,-0.3,-0.1,0,0.1,0;1,0,-0.1,0,0,0", "-"}},
  };
  const ProgramRun head = RunHostProgramStdout("params head");
  ASSERT_EQ(head.exitCode, 0) << head.output;
  for (const Row& row : rows) {
    const std::string& listing = std::string(row.object) == "head" ? head.output : eyeball.output;
    const std::vector<std::string> cells = rowOf(listing, row.id);
    ASSERT_EQ(cells.size(), 8u) << row.object << " " << row.id << "\n" << listing;
    EXPECT_EQ((std::vector<std::string>{cells[1], cells[2], cells[5], cells[6], cells[7]}), row.cells)
        << row.object << " " << row.id;
  }
  for (const char* part : {"1600 None, 1601 Stage 0,", "1613 Stages 12-18 >\n"})
    EXPECT_TRUE(Contains(head.output, part)) << part;
}

TEST(ParamsProgram, JsonHasTypedDefaultsLimitsAndItems) {
  const ProgramRun rig = RunHostProgramStdout("params rig --json");
  ASSERT_EQ(rig.exitCode, 0) << rig.output;
  EXPECT_EQ(rig.output.rfind("[{\"id\":1000,\"symbol\":\"OHEADBLD_GAZE_TARGET\",\"type\":\"VECTOR\",\"label\":\"Gaze "
                             "Target (x to the head's left, y up, z ahead of the face)\",\"group\":",
                             0),
            0u)
      << rig.output;
  // A vector limited per component: [x, y, z].
  EXPECT_TRUE(Contains(rig.output, "\"unit\":\"length\",\"default\":[0,0,200],\"min\":[-1e+06,-1e+06,15],\"max\":[1e+06,"
                                   "1e+06,1e+06]},{\"id\":1001,"))
      << rig.output;
  EXPECT_TRUE(Contains(rig.output, "\"label\":\"Frame Head\",\"group\":")) << rig.output;

  const ProgramRun eyeball = RunHostProgramStdout("params eyeball --json");
  ASSERT_EQ(eyeball.exitCode, 0) << eyeball.output;
  const char* parts[] = {
      "\"label\":\"Ring Segments\",\"group\":[",
      "\"unit\":\"count\",\"default\":72,\"min\":3,\"max\":1000}",
      "\"unit\":null,\"default\":true}",
      "\"unit\":\"length\",\"default\":2.8,\"min\":0.01,\"max\":1000}",
      // In degrees, as --set takes them.
      "\"symbol\":\"OEYEBALL_SCLERA_LAT_STEP\"",
      "\"unit\":\"degree\",\"default\":5,\"min\":0.1,\"max\":90}",
      "\"unit\":null,\"default\":1201,\"items\":[{\"value\":1199,\"label\":\"Step\"},",
      "{\"value\":1203,\"label\":\"Quartic\"}]}",
      "\"label\":\"Sclera Material\",\"group\":[",
  };
  for (const char* part : parts) EXPECT_TRUE(Contains(eyeball.output, part)) << part << "\n" << eyeball.output;

  // A curve's default is its knots: [x, y, left x, left y, right x, right y] each.
  const ProgramRun head = RunHostProgramStdout("params head --json");
  ASSERT_EQ(head.exitCode, 0) << head.output;
  EXPECT_TRUE(Contains(head.output, "\"symbol\":\"cmDefSideHeadFrZXC_\",\"type\":\"SPLINE\"")) << head.output;
  EXPECT_TRUE(
      Contains(head.output, "\"default\":[[0,0,0,0,0.1,0],[0.25,-0.3,-0.1,0,0.1,0],[1,0,-0.1,0,0,0]]},{\"id\":1015,"))
      << head.output;
  EXPECT_TRUE(Contains(head.output, "\"unit\":\"degree\",\"default\":24,\"min\":19.1,\"max\":28.8}")) << head.output;
  // A vector's parts each with their own.
  EXPECT_TRUE(Contains(head.output, "\"default\":[14.2,21,20],\"min\":[13.1,17.1,18.1],\"max\":[16,27.5,25.5]}"))
      << head.output;
}

// Every angle shown in degrees and typed back stores exactly the value the object holds: the
// defaults typed back build the default object byte for byte and reset changes nothing; the limits
// as shown are allowed. A value differing in its last digit shows as changed.
TEST(ParamsProgram, AnglesShownInDegreesReadBackExactly) {
  struct Object {
    const char* name;
    const char* reset;
  } objects[] = {{"eyeball", "OEYEBALL_RESET"}, {"head", "OHEAD_RESET"}};
  for (const Object& object : objects) {
    const std::string name = object.name;
    const ProgramRun listing = RunHostProgramStdout("params " + name);
    ASSERT_EQ(listing.exitCode, 0) << listing.output;
    std::string defaults;
    std::string limits;
    size_t angles = 0;
    for (const std::string& line : LinesStartingWith(listing.output, "1")) {
      const std::vector<std::string> cells = cellsOf(line);
      if (cells.size() != 8 || cells[5] != "degree") continue;
      defaults += " --set " + cells[0] + "=" + cells[6];
      const std::string range = cells[7].substr(0, cells[7].find(' '));  // "MIN..MAX degrees"
      const size_t dots = range.find("..");
      ASSERT_NE(dots, std::string::npos) << line;
      limits +=
          " --set " + cells[0] + "=" + range.substr(0, dots) + " --set " + cells[0] + "=" + range.substr(dots + 2);
      ++angles;
    }
    EXPECT_GT(angles, 1u) << name;
    const ObjProgramRun typed = RunHostProgramWritingObj(name + defaults);
    const ObjProgramRun plain = RunHostProgramWritingObj(name);
    ASSERT_EQ(plain.run.exitCode, 0) << plain.run.output;
    EXPECT_EQ(typed.run.exitCode, 0) << defaults << "\n" << typed.run.output;
    EXPECT_TRUE(typed.obj == plain.obj) << name << defaults << ": the OBJ differs from the default one";
    const ProgramRun reset = RunHostProgramStdout("press " + name + " " + object.reset + " --answer yes" + defaults);
    EXPECT_EQ(reset.exitCode, 0) << reset.output;
    EXPECT_TRUE(Contains(reset.output, "no parameter changed")) << defaults << "\n" << reset.output;
    // Each limit is checked as it is set; answering no leaves them as set.
    const ProgramRun bounds = RunHostProgram("press " + name + " " + object.reset + " --answer no" + limits);
    EXPECT_EQ(bounds.exitCode, 0) << limits << "\n" << bounds.output;
  }
  // A value that does differ shows in degrees on both sides, even where only its last digit does.
  const struct {
    const char* args;
    const char* change;
  } changes[] = {
      {"eyeball OEYEBALL_RESET --set 1003=12.5", "changed OEYEBALL_SCLERA_LAT_STEP (1003): 12.5 -> 5\n"},
      {"head OHEAD_RESET --set cmDefSubAngle1=24.000000000000004",
       "changed cmDefSubAngle1 (1003): 24.000000000000004 -> 24\n"},
  };
  for (const auto& c : changes) {
    const ProgramRun changed = RunHostProgramStdout(std::string("press ") + c.args + " --answer yes");
    EXPECT_TRUE(Contains(changed.output, c.change)) << c.args << "\n" << changed.output;
  }
}

TEST(ParamsProgram, UsageErrors) {
  const char* cases[] = {"params", "params skull", "params eyeball head", "params eyeball --bogus"};
  for (const char* args : cases) {
    const ProgramRun r = RunHostProgram(args);
    EXPECT_EQ(r.exitCode, 2) << args;
    EXPECT_TRUE(Contains(r.output, "usage: quorventa-host params")) << args << ": " << r.output;
  }
}
