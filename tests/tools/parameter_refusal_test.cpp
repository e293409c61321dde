// Values set on the command line are refused as the host's attribute editor refuses them: outside
// the description's limits, not finite, or a choice that is none of its items. Every way of setting
// a value goes through the same check.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "support/hostProgram.h"

namespace {
struct Case {
  const char* args;
  const char* message;  // "" for a value that is accepted
};

// Runs each case: a refusal is exit 2 with one line naming the parameter, the value and what is
// allowed; an accepted value runs the command.
void expectRefusals(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const ProgramRun r = RunHostProgram(c.args);
    if (!*c.message) {
      EXPECT_EQ(r.exitCode, 0) << c.args << ": " << r.output;
      continue;
    }
    EXPECT_EQ(r.exitCode, 2) << c.args << ": " << r.output;
    EXPECT_TRUE(Contains(r.output, c.message)) << c.args << ": " << r.output;
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << c.args << ": one line: " << r.output;
  }
}
}  // namespace

TEST(ParameterRefusal, Eyeball) {
  expectRefusals({
      {"eyeball --set 1000=2",
       "parameter OEYEBALL_RING_SEGMENTS (1000) cannot take '2': below the minimum; allowed 3..1000"},
      {"eyeball --set 1000=1000000",
       "parameter OEYEBALL_RING_SEGMENTS (1000) cannot take '1000000': above the maximum; allowed 3..1000"},
      {"eyeball --set OEYEBALL_PUPIL_DEPTH=nan",
       "parameter OEYEBALL_PUPIL_DEPTH (1009) cannot take 'nan': not a finite number; allowed -0.492..0"},
      {"eyeball --set 1002=inf", "OEYEBALL_DIAMETER (1002) cannot take 'inf': not a finite number; allowed 0.01..1000"},
      {"eyeball --set 1002=-inf", "OEYEBALL_DIAMETER (1002) cannot take '-inf': not a finite number"},
      {"eyeball --set 1002=0", "OEYEBALL_DIAMETER (1002) cannot take '0': below the minimum"},
      {"eyeball --set 1011=1204",
       "OEYEBALL_PUPIL_FADE_EXPONENT (1011) cannot take '1204': not one of its items; allowed one of 1199 Step, "
       "1200 Linear, 1201 Quadratic, 1202 Cubic, 1203 Quartic"},
      {"press eyeball OEYEBALL_FIX --set 1002=-1", "OEYEBALL_DIAMETER (1002) cannot take '-1': below the minimum"},
      // Angles are typed and refused in degrees; the limits as shown are themselves allowed.
      {"eyeball --set 1003=91",
       "parameter OEYEBALL_SCLERA_LAT_STEP (1003) cannot take '91': above the maximum; allowed 0.1..90 degrees"},
      {"eyeball --set OEYEBALL_PUPIL_LAT_STEP=0.05",
       "OEYEBALL_PUPIL_LAT_STEP (1015) cannot take '0.05': below the minimum; allowed 0.1..89 degrees"},
      {"eyeball --set 1003=1.5707963267948966", ""},
      {"eyeball --set 1003=90 --set 1015=0.1", ""},
      {"eyeball --set 1000=3 --set 1011=1203 --set 1002=3", ""},
      {"press eyeball OEYEBALL_RESET --set 1008=1000 --set 1020=2", ""},
  });
}

TEST(ParameterRefusal, Head) {
  expectRefusals({
      {"head --set OHEAD_STAGE_LIST1=0",
       "OHEAD_STAGE_LIST1 (1552) cannot take '0': not one of its items; allowed one "
       "of 1600 None, 1601 Stage 0,"},
      {"head --set 1553=1649", "OHEAD_STAGE_LIST2 (1553) cannot take '1649': not one of its items"},
      {"head --set cmDefDblEyelidBegin=7",
       "cmDefDblEyelidBegin (1087) cannot take '7': above the maximum; allowed 0..6"},
      {"head --set 1088=1", "cmdefDblEyelidEnd (1088) cannot take '1': below the minimum; allowed 2..9"},
      {"head --set OHEAD_HEAD_SIZE=14,nan,20",
       "OHEAD_HEAD_SIZE (1000) cannot take '14,nan,20': its y is not a finite number"},
      {"head --stage-limit 0 --set 1087=0 --set 1088=8 --set OHEAD_STAGE_LIST1=1601", ""},
      {"head --stage-limit 0 --set 1087=6 --set 1088=8 --set OHEAD_STAGE_LIST1=1601", ""},
      {"head --set cmDefSubAngle1=30",
       "cmDefSubAngle1 (1003) cannot take '30': above the maximum; allowed 19.1..28.8 degrees"},
      {"head --stage-limit 0 --set cmDefSubAngle1=19.1 --set 1003=28.8", ""},
      // A vector's parts each keep to their own range.
      {"head --set OHEAD_HEAD_SIZE=30,21,20",
       "OHEAD_HEAD_SIZE (1000) cannot take '30,21,20': its x is above the maximum; allowed 13.1..16, 17.1..27.5, "
       "18.1..25.5"},
      {"head --set OHEAD_HEAD_SIZE=14.2,27.6,20", "its y is above the maximum"},
      {"head --stage-limit 0 --set OHEAD_HEAD_SIZE=13.1,27.5,18.1", ""},
  });
}

// A curve takes its knots, refused as a number is: every number finite, x rising from knot to knot,
// and as many knots as the curve holds (cmDefSHV7AXC_ holds four).
TEST(ParameterRefusal, Curves) {
  const char* const allowed = "; allowed 4 knots rising in x, each x,y or x,y,lx,ly,rx,ry";
  struct Row {
    const char* value;
    std::string problem;
  } rows[] = {
      {"0,0.35;0.33,nan;0.66,0.35;1,0.2", "knot 2 holds a number that is not finite"},
      {"0,0.35;0.33,0.35,-0.1,0,inf,0;0.66,0.35;1,0.2", "knot 2 holds a number that is not finite"},
      {"0,0.35;0.66,0.35;0.33,0.35;1,0.2", "the x of knot 3 is not above the x of knot 2"},
      {"0,0.35;0.33,0.35;0.33,0.3;1,0.2", "the x of knot 3 is not above the x of knot 2"},
      {"0,0.35;0.5,0.35;1,0.2", "3 knots given"},
      {"0,0.35;0.2,0.35;0.4,0.35;0.6,0.3;1,0.2", "5 knots given"},
      // A knot that cannot be read is named, counted from 1.
      {"0,0.35;0.33;0.66,0.35;1,0.2", "knot 2 is not x,y or x,y,lx,ly,rx,ry"},
      {"0,0.35;0.33,0.35,0,0;0.66,0.35;1,0.2", "knot 2 is not x,y or x,y,lx,ly,rx,ry"},
      {"0,0.35;0.33,0.35;0.66,0.35;1,0.2;", "knot 5 is not x,y or x,y,lx,ly,rx,ry"},
      {"", "knot 1 is not x,y or x,y,lx,ly,rx,ry"},
      {"0,0.35;0.33,0.35;0.66,abc;1,0.2", "knot 3 holds something that is not a number"},
      {"0,0.35;0.33,0.35;0.66,0.35;1,0.2,0,0,0,", "knot 4 holds something that is not a number"},
      {"0,0.35;0.33,0.35;0.66, 0.35;1,0.2", "knot 3 holds a blank before or after a number"},
      {"0,0.35;0.33,0.35;0.66,0.35;1,0.2", ""},
      {"0,0.35,0,0,0.1,0;0.33,0.5;0.66,0.35;1,0.2,-0.1,0.1,0,0", ""},
  };
  std::vector<Case> cases;
  std::vector<std::string> texts;
  texts.reserve(std::size(rows) * 2);
  for (const Row& row : rows) {
    texts.push_back(std::string("press head OHEAD_FIX --set '1441=") + row.value + "'");
    texts.push_back(row.problem.empty() ? std::string()
                                        : std::string("parameter cmDefSHV7AXC_ (1441) cannot take '") + row.value +
                                              "': " + row.problem + allowed);
    cases.push_back({texts[texts.size() - 2].c_str(), texts.back().c_str()});
  }
  expectRefusals(cases);
  // Links and buttons still cannot be set.
  expectRefusals({{"head --set OHEAD_FIX=1", "parameter OHEAD_FIX (1559) is a BUTTON and cannot be set"}});
}

// The rig and its members, and the export, set values through the same check.
TEST(ParameterRefusal, RigAndExport) {
  expectRefusals({
      {"rig --set OHEADBLD_GAZE_TARGET=nan,0,0",
       "OHEADBLD_GAZE_TARGET (1000) cannot take 'nan,0,0': its x is not a finite"},
      // Each component against its own limits: the target's z only ahead of the face.
      {"rig --set OHEADBLD_GAZE_TARGET=30,0,-20",
       "OHEADBLD_GAZE_TARGET (1000) cannot take '30,0,-20': its z is below the minimum; allowed -1e+06..1e+06, "
       "-1e+06..1e+06, 15..1e+06"},
      {"rig --set OHEADBLD_GAZE_TARGET=-1000000,-20,14.99", "its z is below the minimum"},
      {"rig --set OHEADBLD_GAZE_TARGET=-1000000,-20,15", ""},
      {"rig --eye-set 1000=1", "eye at +x: parameter OEYEBALL_RING_SEGMENTS (1000) cannot take '1'"},
      // The rig sizes its eyes itself: a size given to them would be overwritten without a word.
      {"rig --eye-set OEYEBALL_DIAMETER=5",
       "rig: the eyes' parameter OEYEBALL_DIAMETER (1002) is set by the rig from the head's cmR_DefEyeball: give "
       "that with --head-set cmR_DefEyeball=VALUE"},
      {"rig --eye-set OEYEBALL_RING_SEGMENTS=36 --eye-set 1002=3.2", "OEYEBALL_DIAMETER (1002) is set by the rig"},
      {"rig --head-set 1087=99", "head: parameter cmDefDblEyelidBegin (1087) cannot take '99'"},
      {"export --set cmDefTempleRto=inf", "cmDefTempleRto (1001) cannot take 'inf': not a finite number"},
  });
}

// A refusal echoes what was typed on one line: a line feed, a tab or another control character in
// it is written as an escape. A number with a blank before or after it is no clean number and is
// refused either way, in every place a number is typed.
TEST(ParameterRefusal, EchoedValuesStayOnOneLineAndBlanksAroundNumbersAreRefused) {
  expectRefusals({
      {"eyeball --set \"1000=$(printf '3\\n4')\"",
       "OEYEBALL_RING_SEGMENTS (1000) cannot take '3\\n4': not a whole number; allowed 3..1000"},
      {"eyeball --set \"1002=$(printf '1\\t2')\"",
       "OEYEBALL_DIAMETER (1002) cannot take '1\\t2': not a number; allowed 0.01..1000"},
      {"eyeball --set \"$(printf 'x\\033y')=1\"", "no parameter 'x\\x1by'"},
      {"eyeball --set 'a\\b'", "'a\\\\b' is not ID=VALUE"},
      {"eyeball --set '1000= 3'",
       "OEYEBALL_RING_SEGMENTS (1000) cannot take ' 3': a blank before or after a number; allowed 3..1000"},
      {"eyeball --set '1000=3 '", "OEYEBALL_RING_SEGMENTS (1000) cannot take '3 ': a blank before or after a number"},
      {"eyeball --set '1002= 3'",
       "OEYEBALL_DIAMETER (1002) cannot take ' 3': a blank before or after a number; allowed 0.01..1000"},
      {"eyeball --set '1002=3 '", "OEYEBALL_DIAMETER (1002) cannot take '3 ': a blank before or after a number"},
      {"head --set 'OHEAD_HEAD_SIZE=14, 20,20'",
       "OHEAD_HEAD_SIZE (1000) cannot take '14, 20,20': a blank before or after a number; allowed x,y,z in "
       "13.1..16, 17.1..27.5, 18.1..25.5"},
      {"head --set ' 1000=14,20,20'", "no parameter ' 1000'"},
      {"head --set 'cmL_DefNeck= 12'",
       "parameter cmL_DefNeck (1483) cannot take ' 12': a blank before or after a number; allowed 2.67..22.3"},
      {"head --set OHEAD_HEAD_SIZE=14,20",
       "OHEAD_HEAD_SIZE (1000) cannot take '14,20': not three numbers x,y,z; allowed x,y,z in 13.1..16, 17.1..27.5, "
       "18.1..25.5"},
      // A curve's knots as a number's digits.
      {"head --set \"1441=$(printf '0,0;0.5,0;1,0\\033[2J')\"",
       "parameter cmDefSHV7AXC_ (1441) cannot take '0,0;0.5,0;1,0\\x1b[2J': knot 3 holds something that is not a "
       "number; allowed 4 knots"},
      {"head --set \"1441=$(printf '0,0;0.5,0\\n;1,0')\"",
       "cmDefSHV7AXC_ (1441) cannot take '0,0;0.5,0\\n;1,0': knot 2 holds a blank before or after a number"},
      // C1 controls, the marks that turn text around, and bytes that are no UTF-8 are escaped as their
      // bytes; other characters beyond ASCII are kept.
      {"eyeball --set \"1002=$(printf '1\\342\\200\\2562')\"",
       "OEYEBALL_DIAMETER (1002) cannot take '1\\xe2\\x80\\xae2': not a number"},
      {"eyeball --set \"$(printf '\\302\\2332J\\342\\201\\246x')=1\"", "no parameter '\\xc2\\x9b2J\\xe2\\x81\\xa6x'"},
      // The separators some terminals break a line at, and the characters that show as nothing.
      {"eyeball --set \"$(printf 'a\\342\\200\\250b\\342\\200\\251c\\342\\200\\213d\\357\\273\\277')=1\"",
       "no parameter 'a\\xe2\\x80\\xa8b\\xe2\\x80\\xa9c\\xe2\\x80\\x8bd\\xef\\xbb\\xbf'"},
      {"eyeball --set \"1002=$(printf '3\\377\\303')\"",
       "OEYEBALL_DIAMETER (1002) cannot take '3\\xff\\xc3': not a number"},
      {"eyeball --set \"1002=$(printf '3\\303\\251')\"",
       "OEYEBALL_DIAMETER (1002) cannot take '3\303\251': not a number"},
      {"eyeball --set 1000=3 --set 1002=3", ""},
  });
}

// Every number is bounded on both sides, a VECTOR in each part: values that built coordinates of
// 2e244, faces whose areas overflow, folded faces, a head half reaching through its middle plane, or
// eye rings within 1e-9 of each other are refused before anything is built.
TEST(ParameterRefusal, ExtremesThatBuiltUnsoundMeshesAreRefused) {
  expectRefusals({
      {"head --set cmH_DefLwrLipTopTip4=2e244", "cmH_DefLwrLipTopTip4 (1338) cannot take '2e244': above the maximum"},
      {"eyeball --set OEYEBALL_DIAMETER=1e308", "OEYEBALL_DIAMETER (1002) cannot take '1e308': above the maximum"},
      {"head --set cmDefEyeArd1=1,3.36,-4.7", "cmDefEyeArd1 (1056) cannot take '1,3.36,-4.7'"},
      {"head --set cmW_DefNoseTip=3.9", "cmW_DefNoseTip (1167) cannot take '3.9': above the maximum"},
      {"eyeball --set OEYEBALL_IRIS_DIAMETER=0.00010000128 --set OEYEBALL_PUPIL_DIAMETER=0.0001",
       "OEYEBALL_IRIS_DIAMETER (1006) cannot take '0.00010000128': below the minimum"},
      {"rig --set OHEADBLD_GAZE_TARGET=0,1e300,200", "OHEADBLD_GAZE_TARGET (1000) cannot take '0,1e300,200'"},
      {"head --set OHEAD_HEAD_SIZE=14.2,40,20", "OHEAD_HEAD_SIZE (1000) cannot take '14.2,40,20'"},
      // At the new limits the same parameters build.
      {"head --set cmW_DefNoseTip=2", ""},
      {"head --set cmH_DefLwrLipTopTip4=0.138", ""},
      {"eyeball --set OEYEBALL_DIAMETER=1000", ""},
  });
}

// Numbers are decimal: a hexadecimal one (which the C library reads too) is refused as any other
// text that is not a number, wherever a number is typed. Non-finite numbers keep their own refusal.
TEST(ParameterRefusal, HexadecimalNumbersAreRefused) {
  expectRefusals({
      {"head --set cmL_DefNeck=0x5",
       "parameter cmL_DefNeck (1483) cannot take '0x5': not a number; allowed 2.67..22.3"},
      {"head --set cmL_DefNeck=0XA", "cmL_DefNeck (1483) cannot take '0XA': not a number"},
      {"head --set cmL_DefNeck=-0x5", "cmL_DefNeck (1483) cannot take '-0x5': not a number"},
      {"head --set cmL_DefNeck=+0x1p3", "cmL_DefNeck (1483) cannot take '+0x1p3': not a number"},
      {"eyeball --set OEYEBALL_SCLERA_LAT_STEP=0x1p3",
       "OEYEBALL_SCLERA_LAT_STEP (1003) cannot take '0x1p3': not a number; allowed 0.1..90 degrees"},
      {"eyeball --set 1000=0x10", "OEYEBALL_RING_SEGMENTS (1000) cannot take '0x10': not a whole number"},
      {"head --set OHEAD_HEAD_SIZE=14,0x14,20", "OHEAD_HEAD_SIZE (1000) cannot take '14,0x14,20': not three numbers"},
      {"head --set '1441=0,0.35;0x0.5,0.35;0.66,0.35;1,0.2'",
       "cmDefSHV7AXC_ (1441) cannot take '0,0.35;0x0.5,0.35;0.66,0.35;1,0.2': knot 2 holds something that is not a "
       "number"},
      {"eyeball --set 1002=infinity", "OEYEBALL_DIAMETER (1002) cannot take 'infinity': not a finite number"},
      {"eyeball --set 1002=-NAN", "OEYEBALL_DIAMETER (1002) cannot take '-NAN': not a finite number"},
      // Decimal forms stay as they were.
      {"head --stage-limit 0 --set cmL_DefNeck=1.2e1 --set OHEAD_HEAD_SIZE=+14,20,.2e2", ""},
      {"head --stage-limit 0 --set '1441=0,0.35;0.33,0.35;0.66,0.35;1e0,0.2'", ""},
  });
  // The stage limit is a whole decimal number too.
  for (const char* limit : {"0x5", "0X1", "5.0"}) {
    const ProgramRun r = RunHostProgram(std::string("head --stage-limit ") + limit);
    EXPECT_EQ(r.exitCode, 2) << limit << ": " << r.output;
    EXPECT_TRUE(Contains(r.output, std::string("--stage-limit cannot take '") + limit + "'")) << r.output;
  }
}

// A parameter the object does not have is refused with the command that lists the ones it has.
TEST(ParameterRefusal, AnUnknownParameterPointsToTheObjectsList) {
  expectRefusals({
      {"head --set bogus=1", "head: no parameter 'bogus' (see `quorventa-host params head` for the ids and symbols)"},
      {"eyeball --set 9999=1", "eyeball: no parameter '9999' (see `quorventa-host params eyeball`"},
      {"rig --set bogus=1", "rig: no parameter 'bogus' (see `quorventa-host params rig`"},
      // An id of the rig's head or eyes says which option takes it; the first refused assignment is told.
      {"rig --set cmL_DefNeck=12",
       "rig: no parameter 'cmL_DefNeck' (see `quorventa-host params rig` for the ids and symbols); 'cmL_DefNeck' is "
       "the head's: the head's parameters go through --head-set, the eyes' through --eye-set"},
      {"rig --set OEYEBALL_IRIS_DIAMETER=1", "'OEYEBALL_IRIS_DIAMETER' is the eyes': the head's parameters go"},
      {"rig --set 1011=1",
       "rig: no parameter '1011' (see `quorventa-host params rig` for the ids and symbols); "
       "'1011' is the head's and the eyes'"},
      {"rig --set OHEADBLD_GAZE_TARGET=nan,0,0 --set cmL_DefNeck=12",
       "rig: parameter OHEADBLD_GAZE_TARGET (1000) cannot take 'nan,0,0'"},
      {"rig --head-set bogus=1", "rig: head: no parameter 'bogus' (see `quorventa-host params head`"},
      {"rig --eye-set bogus=1", "rig: eye at +x: no parameter 'bogus' (see `quorventa-host params eyeball`"},
      {"press rig OHEADBLD_FRAME_HEAD --set bogus=1", "press: no parameter 'bogus' (see `quorventa-host params rig`"},
      {"export --set bogus=1", "export: no parameter 'bogus' (see `quorventa-host params head`"},
  });
}
