/*
 * Holds the side face region's defaults and export layout as constant tables, and routes both
 * SideFaceParams methods through the shared table-driven code. kCurves gives each of the record's
 * 22 curves a row with its name pattern, line number, the slot it fills, its id, its knots and any
 * tangent fixes. kHeader lays out the exported header, and kTable joins both under region 13. The
 * record has no scalar fields, so the field list in kTable is empty and only curves take defaults
 * or get written.
 */
#include "sideFaceParams.h"

#include "headerFormat.h"

namespace {
using SF = SideFaceParams;

// The flat curve (0, 0), (0.5, 0), (1, 0), with at most one tangent off the rule.
constexpr CurveRow Flat(const char* pattern, Int32 number, MemberAccess at, Int32 id, TangentFix fix = {}) {
  // Builds the rows of the V curves whose three knots all lie on zero; the V7 and V8 YX curves
  // pass their single tangent fix through it. V7 YZ and V9 YX have a last knot off zero, so their
  // rows are written out in full instead. Pattern, number, slot and id pass through unchanged, so
  // a row from Flat looks like any other row.
  return {pattern, number, at, id, 3, {{0, 0}, {0.5, 0}, {1, 0}}, {fix}};
}

// Ids run in pairs per line (ZY, ZX of U<n>; YZ, YX of V<n>) while the record groups by kind.
// clang-format off
constexpr CurveRow kCurves[] = {
    {"cmDefSideFaceU%dZYC_", 3, CurveSlotAt<&SF::cmDefSideFaceUZYC_, 0>, 1443, 3, {{0, 0}, {0.5, -0.05}, {1, 0}},
     {TanR(0, 0.1, 0.5), TanL(1, -0.1, -0.167), TanR(1, 0.1, -0.167), TanL(2, -0.25, -0.6)}},
    {"cmDefSideFaceU%dZYC_", 4, CurveSlotAt<&SF::cmDefSideFaceUZYC_, 1>, 1445, 3, {{0, 0}, {0.5, 0.05}, {1, 0}},
     {TanR(0, 0.35, 0.1)}},
    {"cmDefSideFaceU%dZYC_", 5, CurveSlotAt<&SF::cmDefSideFaceUZYC_, 2>, 1447, 3, {{0, 0}, {0.5, -0.2}, {1, 0}},
     {TanL(1, -0.1, 0.056), TanR(1, 0.1, 0.056)}},
    {"cmDefSideFaceU%dZYC_", 6, CurveSlotAt<&SF::cmDefSideFaceUZYC_, 3>, 1449, 3, {{0, 0}, {0.5, -0.2}, {1, 0}},
     {TanR(0, 0.05, -0.05)}},
    {"cmDefSideFaceU%dZYC_", 7, CurveSlotAt<&SF::cmDefSideFaceUZYC_, 4>, 1451, 3, {{0, 0}, {0.5, 0}, {1, 0.25}},
     {TanR(0, 0.05, -0.05), TanR(1, 0.1, 0.12)}},
    {"cmDefSideFaceU%dZYC_", 8, CurveSlotAt<&SF::cmDefSideFaceUZYC_, 5>, 1453, 3, {{0, 0}, {0.5, -0.1}, {1, 0.1}},
     {TanR(0, 0.2, -0.18), TanL(1, -0.1, -0.05), TanR(1, 0.1, 0.05)}},
    {"cmDefSideFaceU%dZYC_", 9, CurveSlotAt<&SF::cmDefSideFaceUZYC_, 6>, 1455, 3, {{0, 0}, {0.5, -0.4}, {1, 0}},
     {TanR(0, 0.05, -0.24)}},
    {"cmDefSideFaceU%dZXC_", 3, CurveSlotAt<&SF::cmDefSideFaceUZXC_, 0>, 1444, 3, {{0, 0.1}, {0.3, 0.45}, {1, 0}},
     {TanR(0, 0.05, 0.28), TanL(1, -0.1, 0.035)}},
    {"cmDefSideFaceU%dZXC_", 4, CurveSlotAt<&SF::cmDefSideFaceUZXC_, 1>, 1446, 3, {{0, 0.12}, {0.5, 0.5}, {1, 0}},
     {TanR(0, 0.072, 0.417)}},
    {"cmDefSideFaceU%dZXC_", 5, CurveSlotAt<&SF::cmDefSideFaceUZXC_, 2>, 1448, 3, {{0, 0.1}, {0.5, 0.5}, {1, 0}},
     {TanR(0, 0.1, 0.4)}},
    {"cmDefSideFaceU%dZXC_", 6, CurveSlotAt<&SF::cmDefSideFaceUZXC_, 3>, 1450, 3, {{0, 0.1}, {0.5, 0.5}, {1, 0}},
     {TanR(0, 0.1, 0.4)}},
    {"cmDefSideFaceU%dZXC_", 7, CurveSlotAt<&SF::cmDefSideFaceUZXC_, 4>, 1452, 3, {{0, 0.1}, {0.5, 0.333}, {1, 0}},
     {TanR(0, 0.1, 0.3)}},
    {"cmDefSideFaceU%dZXC_", 8, CurveSlotAt<&SF::cmDefSideFaceUZXC_, 5>, 1454, 3, {{0, 0.15}, {0.5, 0.25}, {1, 0}},
     {TanR(0, 0.1, 0.1)}},
    {"cmDefSideFaceU%dZXC_", 9, CurveSlotAt<&SF::cmDefSideFaceUZXC_, 6>, 1456, 3, {{0, -0.056}, {0.5, 0.08}, {1, 0}},
     {TanR(0, 0.1, -0.1), TanR(1, 0.1, 0.1)}},
    Flat("cmDefSideFaceV%dYZC_", 6, CurveSlotAt<&SF::cmDefSideFaceVYZC_, 0>, 1457),
    {"cmDefSideFaceV%dYZC_", 7, CurveSlotAt<&SF::cmDefSideFaceVYZC_, 1>, 1459, 3, {{0, 0}, {0.5, 0}, {0.999, -0.083}},
     {TanL(2, -0.093, -0.278)}},
    Flat("cmDefSideFaceV%dYZC_", 8, CurveSlotAt<&SF::cmDefSideFaceVYZC_, 2>, 1461),
    Flat("cmDefSideFaceV%dYZC_", 9, CurveSlotAt<&SF::cmDefSideFaceVYZC_, 3>, 1463),
    Flat("cmDefSideFaceV%dYXC_", 6, CurveSlotAt<&SF::cmDefSideFaceVYXC_, 0>, 1458),
    Flat("cmDefSideFaceV%dYXC_", 7, CurveSlotAt<&SF::cmDefSideFaceVYXC_, 1>, 1460, TanL(2, -0.184, 0.306)),
    Flat("cmDefSideFaceV%dYXC_", 8, CurveSlotAt<&SF::cmDefSideFaceVYXC_, 2>, 1462, TanL(2, -0.2, 0.472)),
    {"cmDefSideFaceV%dYXC_", 9, CurveSlotAt<&SF::cmDefSideFaceVYXC_, 3>, 1464, 3, {{0, 0}, {0.5, 0}, {1, -0.097}},
     {TanL(2, -0.1, 0.111)}},
};
// clang-format on

// Each sub-section and each curve block is a write of its own.
using namespace headerItem;
// Walks the lines in order, U3 to U9 and then V6 to V9, with each subsection naming one line and
// followed by its two curve blocks. A block names its curve by pattern and line number, not by
// position in kCurves. That is why this line-by-line order can differ from the kind-by-kind order
// there. Each pattern and number here has a matching row in kCurves. The nullptr gives these
// blocks no English label.
constexpr HeaderItem kHeader[] = {
    Banner(),
    Section("U曲線", "U curves"),
    SubSection("U%d線", "Side face line U%d", 3),
    CurveBlock("ZY曲線", nullptr, "cmDefSideFaceU%dZYC_", 3),
    CurveBlock("ZX曲線", nullptr, "cmDefSideFaceU%dZXC_", 3),
    SubSection("U%d線", "Side face line U%d", 4),
    CurveBlock("ZY曲線", nullptr, "cmDefSideFaceU%dZYC_", 4),
    CurveBlock("ZX曲線", nullptr, "cmDefSideFaceU%dZXC_", 4),
    SubSection("U%d線", "Side face line U%d", 5),
    CurveBlock("ZY曲線", nullptr, "cmDefSideFaceU%dZYC_", 5),
    CurveBlock("ZX曲線", nullptr, "cmDefSideFaceU%dZXC_", 5),
    SubSection("U%d線", "Side face line U%d", 6),
    CurveBlock("ZY曲線", nullptr, "cmDefSideFaceU%dZYC_", 6),
    CurveBlock("ZX曲線", nullptr, "cmDefSideFaceU%dZXC_", 6),
    SubSection("U%d線", "Side face line U%d", 7),
    CurveBlock("ZY曲線", nullptr, "cmDefSideFaceU%dZYC_", 7),
    CurveBlock("ZX曲線", nullptr, "cmDefSideFaceU%dZXC_", 7),
    SubSection("U%d線", "Side face line U%d", 8),
    CurveBlock("ZY曲線", nullptr, "cmDefSideFaceU%dZYC_", 8),
    CurveBlock("ZX曲線", nullptr, "cmDefSideFaceU%dZXC_", 8),
    SubSection("U%d線", "Side face line U%d", 9),
    CurveBlock("ZY曲線", nullptr, "cmDefSideFaceU%dZYC_", 9),
    CurveBlock("ZX曲線", nullptr, "cmDefSideFaceU%dZXC_", 9),
    Section("V曲線", "V curves"),
    SubSection("V%d線", "Side face line V%d", 6),
    CurveBlock("YZ曲線", nullptr, "cmDefSideFaceV%dYZC_", 6),
    CurveBlock("YX曲線", nullptr, "cmDefSideFaceV%dYXC_", 6),
    SubSection("V%d線", "Side face line V%d", 7),
    CurveBlock("YZ曲線", nullptr, "cmDefSideFaceV%dYZC_", 7),
    CurveBlock("YX曲線", nullptr, "cmDefSideFaceV%dYXC_", 7),
    SubSection("V%d線", "Side face line V%d", 8),
    CurveBlock("YZ曲線", nullptr, "cmDefSideFaceV%dYZC_", 8),
    CurveBlock("YX曲線", nullptr, "cmDefSideFaceV%dYXC_", 8),
    SubSection("V%d線", "Side face line V%d", 9),
    CurveBlock("YZ曲線", nullptr, "cmDefSideFaceV%dYZC_", 9),
    CurveBlock("YX曲線", nullptr, "cmDefSideFaceV%dYXC_", 9),
};
}  // namespace

// Region 13 and the name SideFace match the exported file "exHeadParams13_SideFaceDef.h". The
// empty braces take the place of the field list. constinit fixes the table at compile time, so it
// is ready before any dynamic initialisation could call SetDefaults or ExportDef.
constinit const RegionTable SideFaceParams::kTable = {13, "SideFace", "側顔部", "Side face", {}, kCurves, kHeader};

// Defaults come only from kTable, which here means the 22 curve rows.
void SideFaceParams::SetDefaults() { ApplyDefaults(kTable, this); }

// Returns whatever WriteRegionHeader returns; all layout comes from kHeader and all values from
// this record's curves.
Bool SideFaceParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
