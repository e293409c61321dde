/*
 * Describes region 2, the eyebrow: three five-point curve rows with ids 1038 to 1040 and no field
 * rows. Its header lists the three curves under one section, in the same order as kCurves.
 */
#include "eBrowParams.h"

#include "headerFormat.h"

namespace {
using B = EBrowParams;

// clang-format off
constexpr CurveRow kCurves[] = {
    {"cmDefEyebrowLXC_", 0, CurveSlot<&B::cmDefEyebrowLXC_>, 1038, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {TanL(4, -0.245, -0.604)}},
    {"cmDefEyebrowXYC_", 0, CurveSlot<&B::cmDefEyebrowXYC_>, 1039, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {}},
    {"cmDefEyebrowXZC_", 0, CurveSlot<&B::cmDefEyebrowXZC_>, 1040, 5, {{0, 0}, {0.25, -0.042}, {0.5, 0}, {0.753, 0.271}, {1, 0}}, {TanL(4, -0.1, 0.063)}},
};
// clang-format on

using namespace headerItem;
constexpr HeaderItem kHeader[] = {
    Banner(),
    Section("眉上曲線", "Eyebrow top line"),
    CurveBlock("LX", nullptr, "cmDefEyebrowLXC_"),
    CurveBlock("XY", nullptr, "cmDefEyebrowXYC_"),
    CurveBlock("XZ", nullptr, "cmDefEyebrowXZC_"),
};
}  // namespace

// Region 2; the empty braces are the field list, since every parameter here is a curve.
constinit const RegionTable EBrowParams::kTable = {2, "EBrow", "眉部", "Eyebrow", {}, kCurves, kHeader};

void EBrowParams::SetDefaults() { ApplyDefaults(kTable, this); }

Bool EBrowParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
