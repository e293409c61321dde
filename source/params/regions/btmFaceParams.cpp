/*
 * Describes region 14, the bottom face, as constant tables: seventeen curve rows and the item list
 * of its exported header. Each curve row gives a name pattern and number, the curve's slot in
 * BtmFaceParams, its id, and its default points and tangents. The region has curves only, so its
 * field list is empty. SetDefaults and ExportDef both pass the one table kTable, with this object,
 * to shared routines. A curve row and its header item are matched by the same pattern and number,
 * e.g. "cmDefBtmFaceU%dZYC_" with 12 for line U12's ZY curve, which uses slot 2 of
 * cmDefBtmFaceUZYC_.
 */
#include "btmFaceParams.h"

#include "headerFormat.h"

namespace {
using BF = BtmFaceParams;

// The flat curve (0, 0), (0.5, 0), (1, 0).
constexpr CurveRow Flat(const char* pattern, Int32 number, MemberAccess at, Int32 id) {
  // Builds a three-point row whose points all lie at 0, with no tangent entries. Ten of the
  // seventeen rows use it, so a change here changes the default of each of those curves at once.
  return {pattern, number, at, id, 3, {{0, 0}, {0.5, 0}, {1, 0}}, {}};
}

// Record order; the empty slot has no row. Ids run in pairs per line while the record groups by kind.
// clang-format off
constexpr CurveRow kCurves[] = {
    {"cmDefBtmFaceU%dZYC_", 10, CurveSlotAt<&BF::cmDefBtmFaceUZYC_, 0>, 1465, 3, {{0, -0.14}, {0.501, -0.416}, {1, 0}},
     {TanR(0, 0.1, -0.23), TanL(2, -0.091, -0.417)}},
    {"cmDefBtmFaceU%dZYC_", 11, CurveSlotAt<&BF::cmDefBtmFaceUZYC_, 1>, 1467, 3, {{0, -0.1}, {0.5, -0.467}, {1, 0}},
     {TanR(0, 0.1, -0.23), TanL(2, -0.1, -0.14)}},
    {"cmDefBtmFaceU%dZYC_", 12, CurveSlotAt<&BF::cmDefBtmFaceUZYC_, 2>, 1469, 3, {{0, 0}, {0.5, -0.359}, {1, 0}},
     {TanR(0, 0.1, -0.167), TanL(1, -0.103, -0.083), TanR(1, 0.097, -0.194), TanL(2, -0.086, -0.327)}},
    Flat("cmDefBtmFaceU%dZXC_", 10, CurveSlotAt<&BF::cmDefBtmFaceUZXC_, 0>, 1466),
    Flat("cmDefBtmFaceU%dZXC_", 11, CurveSlotAt<&BF::cmDefBtmFaceUZXC_, 1>, 1468),
    {"cmDefBtmFaceU10eZYC_", 0, CurveSlot<&BF::cmDefBtmFaceU10eZYC_>, 1470, 3, {{0, -0.111}, {0.502, -0.194}, {1, 0}},
     {TanR(0, 0.1, -0.111), TanL(2, -0.099, -0.083)}},
    Flat("cmDefBtmFaceU10eZXC_", 0, CurveSlot<&BF::cmDefBtmFaceU10eZXC_>, 1471),
    Flat("cmDefBtmFaceV%dXZC_", 6, CurveSlotAt<&BF::cmDefBtmFaceVXZC_, 0>, 1472),
    Flat("cmDefBtmFaceV%dXZC_", 7, CurveSlotAt<&BF::cmDefBtmFaceVXZC_, 1>, 1474),
    Flat("cmDefBtmFaceV%dXZC_", 8, CurveSlotAt<&BF::cmDefBtmFaceVXZC_, 2>, 1476),
    {"cmDefBtmFaceV%dXZC_", 9, CurveSlotAt<&BF::cmDefBtmFaceVXZC_, 3>, 1478, 3, {{0, 0}, {0.499, 0.597}, {1, 0}}, {}},
    Flat("cmDefBtmFaceV%dXYC_", 6, CurveSlotAt<&BF::cmDefBtmFaceVXYC_, 0>, 1473),
    Flat("cmDefBtmFaceV%dXYC_", 7, CurveSlotAt<&BF::cmDefBtmFaceVXYC_, 1>, 1475),
    {"cmDefBtmFaceV%dXYC_", 8, CurveSlotAt<&BF::cmDefBtmFaceVXYC_, 2>, 1477, 3,
     {{0.001, -0.153}, {0.5, -0.347}, {1, 0}}, {TanR(0, 0.1, -0.042)}},
    {"cmDefBtmFaceV%dXYC_", 9, CurveSlotAt<&BF::cmDefBtmFaceVXYC_, 3>, 1479, 3, {{0, -0.375}, {0.499, -0.5}, {1, 0}},
     {TanL(2, -0.097, -0.014)}},
    Flat("cmDefBtmFaceV5eXZC_", 0, CurveSlot<&BF::cmDefBtmFaceV5eXZC_>, 1480),
    Flat("cmDefBtmFaceV5eXYC_", 0, CurveSlot<&BF::cmDefBtmFaceV5eXYC_>, 1481),
};
// clang-format on

// Each sub-section and each curve block is a write of its own; line U12 has no ZX block.
using namespace headerItem;
// Lists the items in ascending id order, 1465 to 1481, not in kCurves order. Line U10 gives ZY
// 1465 then ZX 1466, U12 gives only ZY 1469, and V9 gives XZ 1478 then XY 1479. Each CurveBlock's
// pattern and number match exactly one kCurves row: seventeen blocks for seventeen rows.
constexpr HeaderItem kHeader[] = {
    Banner(),
    Section("U曲線", "U curves"),
    SubSection("U%d線", "Bottom face line U%d", 10),
    CurveBlock("ZY曲線", nullptr, "cmDefBtmFaceU%dZYC_", 10),
    CurveBlock("ZX曲線", nullptr, "cmDefBtmFaceU%dZXC_", 10),
    SubSection("U%d線", "Bottom face line U%d", 11),
    CurveBlock("ZY曲線", nullptr, "cmDefBtmFaceU%dZYC_", 11),
    CurveBlock("ZX曲線", nullptr, "cmDefBtmFaceU%dZXC_", 11),
    SubSection("U%d線", "Bottom face line U%d", 12),
    CurveBlock("ZY曲線", nullptr, "cmDefBtmFaceU%dZYC_", 12),
    SubSection("U10e線", "Bottom face line U10e"),
    CurveBlock("ZY曲線", nullptr, "cmDefBtmFaceU10eZYC_"),
    CurveBlock("ZX曲線", nullptr, "cmDefBtmFaceU10eZXC_"),
    Section("V曲線", "V curves"),
    SubSection("V%d線", "Bottom face line V%d", 6),
    CurveBlock("XZ曲線", nullptr, "cmDefBtmFaceV%dXZC_", 6),
    CurveBlock("XY曲線", nullptr, "cmDefBtmFaceV%dXYC_", 6),
    SubSection("V%d線", "Bottom face line V%d", 7),
    CurveBlock("XZ曲線", nullptr, "cmDefBtmFaceV%dXZC_", 7),
    CurveBlock("XY曲線", nullptr, "cmDefBtmFaceV%dXYC_", 7),
    SubSection("V%d線", "Bottom face line V%d", 8),
    CurveBlock("XZ曲線", nullptr, "cmDefBtmFaceV%dXZC_", 8),
    CurveBlock("XY曲線", nullptr, "cmDefBtmFaceV%dXYC_", 8),
    SubSection("V%d線", "Bottom face line V%d", 9),
    CurveBlock("XZ曲線", nullptr, "cmDefBtmFaceV%dXZC_", 9),
    CurveBlock("XY曲線", nullptr, "cmDefBtmFaceV%dXYC_", 9),
    SubSection("V5e線", "Bottom face line V5e"),
    CurveBlock("XZ曲線", nullptr, "cmDefBtmFaceV5eXZC_"),
    CurveBlock("XY曲線", nullptr, "cmDefBtmFaceV5eXYC_"),
};
}  // namespace

// Region number 14, its names, no field rows, then the curve rows and the header items. constinit
// makes this constant initialisation, done before any dynamic initialisation, so code elsewhere
// may read it during its own static start-up.
constinit const RegionTable BtmFaceParams::kTable = {14, "BtmFace", "底顔部", "Bottom face", {}, kCurves, kHeader};

// Passes kTable and this object to ApplyDefaults; the default points and tangents are held in
// kCurves and Flat, not in this method.
void BtmFaceParams::SetDefaults() { ApplyDefaults(kTable, this); }

// Passes kTable with this object, read-only, to WriteRegionHeader and returns its result.
Bool BtmFaceParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
