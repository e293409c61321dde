#include "headParams.h"

#include "headerFormat.h"

namespace {
using H = HeadParams;
using S = Storage;
using F = ValueForm;

// The factor lines have two tabs on each side of the value, whatever the name's length.
// clang-format off
constexpr FieldRow kFields[] = {
    {"cmHeadRadiusV1", ParamRefAt<&H::cmHeadRadiusV, 0>, 1413, S::AsIs, 1.0, F::Plain, 2, 2, "V1線長短半径"},
    {"cmHeadRadiusV2", ParamRefAt<&H::cmHeadRadiusV, 1>, 1414, S::AsIs, 1.025, F::Plain, 2, 2, "V2線長短半径"},
    {"cmHeadRadiusV3", ParamRefAt<&H::cmHeadRadiusV, 2>, 1415, S::AsIs, 1.013, F::Plain, 2, 2, "V3線長短半径"},
    {"cmHeadRadiusV4", ParamRefAt<&H::cmHeadRadiusV, 3>, 1416, S::AsIs, 1.037, F::Plain, 2, 2, "V4線長短半径"},
    {"cmHeadRadiusV5", ParamRefAt<&H::cmHeadRadiusV, 4>, 1417, S::AsIs, 1.0, F::Plain, 2, 2, "V5線長短半径"},
    {"cmHeadRadiusV6", ParamRefAt<&H::cmHeadRadiusV, 5>, 1418, S::AsIs, 1.0, F::Plain, 2, 2, "V6線長短半径"},
    {"cmHeadRadiusV7", ParamRefAt<&H::cmHeadRadiusV, 6>, 1419, S::AsIs, 1.0, F::Plain, 2, 2, "V7線長短半径"},
    {"cmHeadRadiusV8", ParamRefAt<&H::cmHeadRadiusV, 7>, 1420, S::AsIs, 1.0, F::Plain, 2, 2, "V8線長短半径"},
    {"cmHeadRadiusU1", ParamRefAt<&H::cmHeadRadiusU, 0>, 1421, S::AsIs, 1.006, F::Plain, 2, 2, "U1線長短半径"},
    {"cmHeadRadiusU2", ParamRefAt<&H::cmHeadRadiusU, 1>, 1422, S::AsIs, 1.019, F::Plain, 2, 2, "U2線長短半径"},
    {"cmHeadRadiusU3", ParamRefAt<&H::cmHeadRadiusU, 2>, 1423, S::AsIs, 1.0, F::Plain, 2, 2, "U3線長短半径"},
    {"cmHeadRadiusU4", ParamRefAt<&H::cmHeadRadiusU, 3>, 1424, S::AsIs, 1.041, F::Plain, 2, 2, "U4線長短半径"},
    {"cmHeadRadiusU5", ParamRefAt<&H::cmHeadRadiusU, 4>, 1425, S::AsIs, 1.035, F::Plain, 2, 2, "U5線長短半径"},
    {"cmHeadRadiusU6", ParamRefAt<&H::cmHeadRadiusU, 5>, 1426, S::AsIs, 1.0, F::Plain, 2, 2, "U6線長短半径"},
    {"cmHeadRadiusU7", ParamRefAt<&H::cmHeadRadiusU, 6>, 1427, S::AsIs, 1.031, F::Plain, 2, 2, "U7線長短半径"},
    {"cmHeadRadiusU8", ParamRefAt<&H::cmHeadRadiusU, 7>, 1428, S::AsIs, 1.0, F::Plain, 2, 2, "U8線長短半径"},
    {"cmHeadRadiusU9", ParamRefAt<&H::cmHeadRadiusU, 8>, 1429, S::AsIs, 1.033, F::Plain, 2, 2, "U9線長短半径"},
    {"cmHeadRadiusU10", ParamRefAt<&H::cmHeadRadiusU, 9>, 1430, S::AsIs, 0.991, F::Plain, 2, 2, "U10線長短半径"},
    {"cmHeadRadiusU11", ParamRefAt<&H::cmHeadRadiusU, 10>, 1431, S::AsIs, 1.024, F::Plain, 2, 2, "U11線長短半径"},
    {"cmHeadRadiusU12", ParamRefAt<&H::cmHeadRadiusU, 11>, 1432, S::AsIs, 1.0, F::Plain, 2, 2, "U12線長短半径"},
    {"cmHeadRadiusU13", ParamRefAt<&H::cmHeadRadiusU, 12>, 1433, S::AsIs, 1.03, F::Plain, 2, 2, "U13線長短半径"},
    {"cmHeadRadiusU14", ParamRefAt<&H::cmHeadRadiusU, 13>, 1434, S::AsIs, 1.0, F::Plain, 2, 2, "U14線長短半径"},
    {"cmHeadRadiusU15", ParamRefAt<&H::cmHeadRadiusU, 14>, 1435, S::AsIs, 1.042, F::Plain, 2, 2, "U15線長短半径"},
    {"cmHeadRadiusU16", ParamRefAt<&H::cmHeadRadiusU, 15>, 1436, S::AsIs, 1.011, F::Plain, 2, 2, "U16線長短半径"},
    {"cmHeadRadiusU17", ParamRefAt<&H::cmHeadRadiusU, 16>, 1437, S::AsIs, 1.029, F::Plain, 2, 2, "U17線長短半径"},
    {"cmHeadRadiusU18", ParamRefAt<&H::cmHeadRadiusU, 17>, 1438, S::AsIs, 1.0, F::Plain, 2, 2, "U18線長短半径"},
};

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
constexpr HeaderItem kHeader[] = {
    Banner(),
    Heading("V1-8線 長短半径調整"),
    Define("cmHeadRadiusV1"),
    Define("cmHeadRadiusV2"),
    Define("cmHeadRadiusV3"),
    Define("cmHeadRadiusV4"),
    Define("cmHeadRadiusV5"),
    Define("cmHeadRadiusV6"),
    Define("cmHeadRadiusV7"),
    Define("cmHeadRadiusV8"),
    Heading("U1-18線 長短半径調整"),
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
    Section("側頭V%d線", 5),
    EmptyLine().Joined(),
    CurveBlock(nullptr, "cmDefSHV%dAXC_", 5).Joined(),
    Section("側頭V%d線", 6),
    EmptyLine().Joined(),
    CurveBlock(nullptr, "cmDefSHV%dAXC_", 6).Joined(),
    Section("側頭V%d線", 7),
    EmptyLine().Joined(),
    CurveBlock(nullptr, "cmDefSHV%dAXC_", 7).Joined(),
    Section("側頭V%d線", 8),
    EmptyLine().Joined(),
    CurveBlock(nullptr, "cmDefSHV%dAXC_", 8).Joined(),
};
}  // namespace

constinit const RegionTable HeadParams::kTable = {12, "Head", "頭部", kFields, kCurves, kHeader};

void HeadParams::SetDefaults() { ApplyDefaults(kTable, this); }

Bool HeadParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
