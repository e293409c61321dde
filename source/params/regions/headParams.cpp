/*
 * Describes region 12 as constant rows: 26 radius factors, four curves and the header layout,
 * joined in kTable and used by SetDefaults and ExportDef through ApplyDefaults and
 * WriteRegionHeader. Unlike the PARAM_FIELD rows of the other regions, these field rows spell out
 * each name and reach the value with ParamRefAt, an index into cmHeadRadiusV or cmHeadRadiusU,
 * because one array member holds many values. The ids run without a gap from 1413 to 1442: V
 * factors first, then U factors, then the curves. For example, cmHeadRadiusU10 is index 9 of
 * cmHeadRadiusU, with id 1421 + 9 = 1430.
 */
#include "headParams.h"

#include "headerFormat.h"

namespace {
using H = HeadParams;
using S = Storage;
using F = ValueForm;

// The factor lines have two tabs on each side of the value, whatever the name's length.
// clang-format off
constexpr FieldRow kFields[] = {
    {"cmHeadRadiusV1", ParamRefAt<&H::cmHeadRadiusV, 0>, 1413, S::AsIs, 1.0, F::Plain, 2, 2, "V1線長短半径", "Line V1 radius factor", Measure::Ratio},
    {"cmHeadRadiusV2", ParamRefAt<&H::cmHeadRadiusV, 1>, 1414, S::AsIs, 1.025, F::Plain, 2, 2, "V2線長短半径", "Line V2 radius factor", Measure::Ratio},
    {"cmHeadRadiusV3", ParamRefAt<&H::cmHeadRadiusV, 2>, 1415, S::AsIs, 1.013, F::Plain, 2, 2, "V3線長短半径", "Line V3 radius factor", Measure::Ratio},
    {"cmHeadRadiusV4", ParamRefAt<&H::cmHeadRadiusV, 3>, 1416, S::AsIs, 1.037, F::Plain, 2, 2, "V4線長短半径", "Line V4 radius factor", Measure::Ratio},
    {"cmHeadRadiusV5", ParamRefAt<&H::cmHeadRadiusV, 4>, 1417, S::AsIs, 1.0, F::Plain, 2, 2, "V5線長短半径", "Line V5 radius factor", Measure::Ratio},
    {"cmHeadRadiusV6", ParamRefAt<&H::cmHeadRadiusV, 5>, 1418, S::AsIs, 1.0, F::Plain, 2, 2, "V6線長短半径", "Line V6 radius factor", Measure::Ratio},
    {"cmHeadRadiusV7", ParamRefAt<&H::cmHeadRadiusV, 6>, 1419, S::AsIs, 1.0, F::Plain, 2, 2, "V7線長短半径", "Line V7 radius factor", Measure::Ratio},
    {"cmHeadRadiusV8", ParamRefAt<&H::cmHeadRadiusV, 7>, 1420, S::AsIs, 1.0, F::Plain, 2, 2, "V8線長短半径", "Line V8 radius factor", Measure::Ratio},
    {"cmHeadRadiusU1", ParamRefAt<&H::cmHeadRadiusU, 0>, 1421, S::AsIs, 1.006, F::Plain, 2, 2, "U1線長短半径", "Line U1 radius factor", Measure::Ratio},
    {"cmHeadRadiusU2", ParamRefAt<&H::cmHeadRadiusU, 1>, 1422, S::AsIs, 1.019, F::Plain, 2, 2, "U2線長短半径", "Line U2 radius factor", Measure::Ratio},
    {"cmHeadRadiusU3", ParamRefAt<&H::cmHeadRadiusU, 2>, 1423, S::AsIs, 1.0, F::Plain, 2, 2, "U3線長短半径", "Line U3 radius factor", Measure::Ratio},
    {"cmHeadRadiusU4", ParamRefAt<&H::cmHeadRadiusU, 3>, 1424, S::AsIs, 1.041, F::Plain, 2, 2, "U4線長短半径", "Line U4 radius factor", Measure::Ratio},
    {"cmHeadRadiusU5", ParamRefAt<&H::cmHeadRadiusU, 4>, 1425, S::AsIs, 1.035, F::Plain, 2, 2, "U5線長短半径", "Line U5 radius factor", Measure::Ratio},
    {"cmHeadRadiusU6", ParamRefAt<&H::cmHeadRadiusU, 5>, 1426, S::AsIs, 1.0, F::Plain, 2, 2, "U6線長短半径", "Line U6 radius factor", Measure::Ratio},
    {"cmHeadRadiusU7", ParamRefAt<&H::cmHeadRadiusU, 6>, 1427, S::AsIs, 1.031, F::Plain, 2, 2, "U7線長短半径", "Line U7 radius factor", Measure::Ratio},
    {"cmHeadRadiusU8", ParamRefAt<&H::cmHeadRadiusU, 7>, 1428, S::AsIs, 1.0, F::Plain, 2, 2, "U8線長短半径", "Line U8 radius factor", Measure::Ratio},
    {"cmHeadRadiusU9", ParamRefAt<&H::cmHeadRadiusU, 8>, 1429, S::AsIs, 1.033, F::Plain, 2, 2, "U9線長短半径", "Line U9 radius factor", Measure::Ratio},
    {"cmHeadRadiusU10", ParamRefAt<&H::cmHeadRadiusU, 9>, 1430, S::AsIs, 0.991, F::Plain, 2, 2, "U10線長短半径", "Line U10 radius factor", Measure::Ratio},
    {"cmHeadRadiusU11", ParamRefAt<&H::cmHeadRadiusU, 10>, 1431, S::AsIs, 1.024, F::Plain, 2, 2, "U11線長短半径", "Line U11 radius factor", Measure::Ratio},
    {"cmHeadRadiusU12", ParamRefAt<&H::cmHeadRadiusU, 11>, 1432, S::AsIs, 1.0, F::Plain, 2, 2, "U12線長短半径", "Line U12 radius factor", Measure::Ratio},
    {"cmHeadRadiusU13", ParamRefAt<&H::cmHeadRadiusU, 12>, 1433, S::AsIs, 1.03, F::Plain, 2, 2, "U13線長短半径", "Line U13 radius factor", Measure::Ratio},
    {"cmHeadRadiusU14", ParamRefAt<&H::cmHeadRadiusU, 13>, 1434, S::AsIs, 1.0, F::Plain, 2, 2, "U14線長短半径", "Line U14 radius factor", Measure::Ratio},
    {"cmHeadRadiusU15", ParamRefAt<&H::cmHeadRadiusU, 14>, 1435, S::AsIs, 1.042, F::Plain, 2, 2, "U15線長短半径", "Line U15 radius factor", Measure::Ratio},
    {"cmHeadRadiusU16", ParamRefAt<&H::cmHeadRadiusU, 15>, 1436, S::AsIs, 1.011, F::Plain, 2, 2, "U16線長短半径", "Line U16 radius factor", Measure::Ratio},
    {"cmHeadRadiusU17", ParamRefAt<&H::cmHeadRadiusU, 16>, 1437, S::AsIs, 1.029, F::Plain, 2, 2, "U17線長短半径", "Line U17 radius factor", Measure::Ratio},
    {"cmHeadRadiusU18", ParamRefAt<&H::cmHeadRadiusU, 17>, 1438, S::AsIs, 1.0, F::Plain, 2, 2, "U18線長短半径", "Line U18 radius factor", Measure::Ratio},
};

// One row per slot of cmDefSHVAXC_. The number 5 to 8 fills the %d of the name, so the second row
// is cmDefSHV6AXC_, and CurveSlotAt takes index number − 5. Each curve has four knots at x 0,
// 0.33, 0.66 and 1, with one tangent entry on knot 3, the last. For V5 the first three knots have
// y 0 and only the last moves, to −0.25; V6 to V8 hold a constant y before it drops at x 1.
constexpr CurveRow kCurves[] = {
    {"cmDefSHV%dAXC_", 5, CurveSlotAt<&H::cmDefSHVAXC_, 0>, 1439, 4,
     {{0, 0}, {0.33, 0}, {0.66, 0}, {1, -0.25}}, {TanL(3, -0.1, 0.236)}},
    {"cmDefSHV%dAXC_", 6, CurveSlotAt<&H::cmDefSHVAXC_, 1>, 1440, 4,
     {{0, 0.3}, {0.33, 0.3}, {0.66, 0.3}, {1, 0.064}}, {TanL(3, -0.101, 0.181)}},
    {"cmDefSHV%dAXC_", 7, CurveSlotAt<&H::cmDefSHVAXC_, 2>, 1441, 4,
     {{0, 0.35}, {0.33, 0.35}, {0.66, 0.35}, {1, 0.183}}, {TanL(3, -0.101, 0.153)}},
    {"cmDefSHV%dAXC_", 8, CurveSlotAt<&H::cmDefSHVAXC_, 3>, 1442, 4,
     {{0, 0.28}, {0.33, 0.28}, {0.66, 0.28}, {1, 0.155}}, {TanL(3, -0.101, 0.222)}},
};
// clang-format on

// Each factor line is a write of its own; each side-head curve goes out with its section and an
// empty line in one write, without a heading.
using namespace headerItem;
// Output order. Each Define names a field row by the same string given first in that row of
// kFields, and each line goes out as a write of its own. Each side-head block is a Section, an
// EmptyLine and a CurveBlock with the same number, the last two Joined to the Section. The
// CurveBlock has no titles of its own, so only the Section's text names the curve.
constexpr HeaderItem kHeader[] = {
    Banner(),
    Heading("V1-8線 長短半径調整", "Radius factors of lines V1-8"),
    Define("cmHeadRadiusV1"),
    Define("cmHeadRadiusV2"),
    Define("cmHeadRadiusV3"),
    Define("cmHeadRadiusV4"),
    Define("cmHeadRadiusV5"),
    Define("cmHeadRadiusV6"),
    Define("cmHeadRadiusV7"),
    Define("cmHeadRadiusV8"),
    Heading("U1-18線 長短半径調整", "Radius factors of lines U1-18"),
    Define("cmHeadRadiusU1"),
    Define("cmHeadRadiusU2"),
    Define("cmHeadRadiusU3"),
    Define("cmHeadRadiusU4"),
    Define("cmHeadRadiusU5"),
    Define("cmHeadRadiusU6"),
    Define("cmHeadRadiusU7"),
    Define("cmHeadRadiusU8"),
    Define("cmHeadRadiusU9"),
    Define("cmHeadRadiusU10"),
    Define("cmHeadRadiusU11"),
    Define("cmHeadRadiusU12"),
    Define("cmHeadRadiusU13"),
    Define("cmHeadRadiusU14"),
    Define("cmHeadRadiusU15"),
    Define("cmHeadRadiusU16"),
    Define("cmHeadRadiusU17"),
    Define("cmHeadRadiusU18"),
    Section("側頭V%d線", "Side-head line V%d", 5),
    EmptyLine().Joined(),
    CurveBlock(nullptr, nullptr, "cmDefSHV%dAXC_", 5).Joined(),
    Section("側頭V%d線", "Side-head line V%d", 6),
    EmptyLine().Joined(),
    CurveBlock(nullptr, nullptr, "cmDefSHV%dAXC_", 6).Joined(),
    Section("側頭V%d線", "Side-head line V%d", 7),
    EmptyLine().Joined(),
    CurveBlock(nullptr, nullptr, "cmDefSHV%dAXC_", 7).Joined(),
    Section("側頭V%d線", "Side-head line V%d", 8),
    EmptyLine().Joined(),
    CurveBlock(nullptr, nullptr, "cmDefSHV%dAXC_", 8).Joined(),
};
}  // namespace

// Region 12 with its code name and two display names; constinit builds it as a constant before any
// dynamic initialiser elsewhere can read HeadParams::kTable.
constinit const RegionTable HeadParams::kTable = {12, "Head", "頭部", "Head", kFields, kCurves, kHeader};

// All 26 factors and four curves take the defaults written in their rows; none of them is left at
// the constructor's zero.
void HeadParams::SetDefaults() { ApplyDefaults(kTable, this); }

// Returns WriteRegionHeader's result unchanged, and changes nothing in this object.
Bool HeadParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
