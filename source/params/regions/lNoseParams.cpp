/*
 * Describes region 7, the lower nose, as constant rows: scalar fields, curve slots and the header
 * layout, joined in kTable for SetDefaults and ExportDef. Field ids run 1167 to 1194, 1204 to 1208
 * and 1215 to 1218. The gaps hold the curve ids: 1195 to 1203 for the columella lines V0 to V2
 * (LZ, ZX, ZY per line, with 1196 unused) and 1209 to 1214 for the inner and outer nostril lines.
 * Curve rows are grouped by member array, not by id. The nostril names spell out In or Ou and use
 * number 0, with slot 0 the inner line and slot 1 the outer one.
 */
#include "lNoseParams.h"

#include "headerFormat.h"

namespace {
using L = LNoseParams;
using S = Storage;
using F = ValueForm;

// clang-format off
constexpr FieldRow kFields[] = {
    {PARAM_FIELD(L, cmW_DefNoseTip), 1167, S::Half, 0.7, F::Half, 3, 1, "幅(X)", "Nose tip full width (X)"},
    {PARAM_FIELD(L, cmH_DefNoseTip), 1168, S::AsIs, 1.25, F::Plain, 3, 3, "高さ(Y)", "Nose tip height (Y)"},
    {PARAM_FIELD(L, cmD_DefNoseTip), 1169, S::AsIs, 2.0, F::Plain, 3, 3, "高さ(Z)", "Nose tip depth (Z)"},
    {PARAM_FIELD(L, cmH_DefNoseTipTip), 1170, S::AsIs, 0.05, F::Plain, 2, 3, "先端の高さ(Y)", "Nose tip point height (Y)"},
    {PARAM_FIELD(L, cmD_DefNoseTipTip), 1171, S::AsIs, 0.05, F::Plain, 2, 3, "先端の高さ(Z)", "Nose tip point depth (Z)"},
    {PARAM_FIELD(L, cmW_DefNoseTipUpr), 1172, S::Half, 0.45, F::Half, 2, 1, "幅(X)", "Above nose tip full width (X)"},
    {PARAM_FIELD(L, cmH_DefNoseTipUpr), 1173, S::AsIs, 0.85, F::Plain, 2, 3, "高さ(Y)（鼻尖からの相対）", "Above nose tip height (Y) from the nose tip"},
    {PARAM_FIELD(L, cmD_DefNoseTipUpr), 1174, S::AsIs, -0.15, F::Plain, 2, 3, "高さ(Z)（相対）", "Above nose tip depth (Z), relative"},
    {PARAM_FIELD(L, cmL_DefNoseTipUprTip), 1175, S::AsIs, 0.0, F::Plain, 1, 3, "先端の上下位置（相対）", "Above nose tip point position (Y), relative"},
    {PARAM_FIELD(L, cmL_DefNoseTipUpr2), 1176, S::AsIs, 0.2, F::Plain, 2, 3, "2段目までの長さ", "Above nose tip length to the second step"},
    {PARAM_FIELD(L, cmL_DefNoseTipUpr2Tip), 1177, S::AsIs, 0.0, F::Plain, 1, 3, "2段目先端の上下位置（相対）", "Above nose tip second step point position (Y), relative"},
    {PARAM_FIELD(L, cmW_DefNoseTipLwr), 1178, S::Half, 0.49, F::Half, 2, 1, "幅(X)", "Below nose tip full width (X)"},
    {PARAM_FIELD(L, cmH_DefNoseTipLwr), 1179, S::AsIs, -0.276, F::Plain, 2, 3, "高さ(Y)（鼻尖からの相対）", "Below nose tip height (Y) from the nose tip"},
    {PARAM_FIELD(L, cmD_DefNoseTipLwr), 1180, S::AsIs, -0.187, F::Plain, 2, 3, "高さ(Z)（鼻尖からの相対）", "Below nose tip depth (Z) from the nose tip"},
    {PARAM_FIELD(L, cmH_DefNoseTipLwrTip), 1181, S::AsIs, -0.1, F::Plain, 1, 3, "先端の高さ(Y)（鼻尖下外側からの相対）", "Below nose tip point height (Y) from the outer point below the tip"},
    {PARAM_FIELD(L, cmD_DefNoseTipLwrTip), 1182, S::AsIs, 0.2, F::Plain, 1, 3, "先端の高さ(Z)（鼻尖下外側からの相対）", "Below nose tip point depth (Z) from the outer point below the tip"},
    {PARAM_FIELD(L, cmL_DefNoseSeptumTTip), 1183, S::AsIs, 0.2, F::Plain, 1, 3, "鼻尖下先端からの長さ", "Columella top length from the point below the nose tip"},
    {PARAM_FIELD(L, cmNoseSeptumTTipRv), 1184, S::AsIs, 1.0, F::BoolText, 2, 4, "先端反転移動有効", "Columella top point reversed move"},
    {PARAM_FIELD(L, cmL_NoseSeptumTTipRv), 1185, S::AsIs, 0.114, F::Plain, 1, 3, "先端反転移動長", "Columella top point reversed move length"},
    {PARAM_FIELD(L, cmH_DefNoseSeptumTTip), 1186, S::AsIs, -0.25, F::Plain, 1, 3, "先端の高さ(Y)（鼻尖下先端からの相対）", "Columella top point height (Y) from the point below the nose tip"},
    {PARAM_FIELD(L, cmD_DefNoseSeptumTTip), 1187, S::AsIs, 0.2, F::Plain, 1, 3, "先端の高さ(Z)（鼻尖下2段目外側からの相対）", "Columella top point depth (Z) from the outer second step below the nose tip"},
    {PARAM_FIELD(L, cmW_DefNoseSeptumTop), 1188, S::Half, 0.4, F::Half, 1, 1, "幅(X)", "Columella top full width (X)"},
    {PARAM_FIELD(L, cmH_DefNoseSeptumTop), 1189, S::AsIs, -0.4, F::Plain, 1, 3, "高さ(Y)（鼻尖下からの相対）", "Columella top height (Y) from below the nose tip"},
    {PARAM_FIELD(L, cmW_DefNoseSeptumBtm), 1190, S::Half, 0.3, F::Half, 1, 1, "下底の幅", "Columella bottom full width (X)"},
    {PARAM_FIELD(L, cmH_DefNoseSeptumBtm), 1191, S::AsIs, 0.0, F::Plain, 1, 3, "下底の高さ(Y)（相対）", "Columella bottom height (Y), relative"},
    {PARAM_FIELD(L, cmD_DefNoseSeptumBtm), 1192, S::AsIs, 0.0, F::Plain, 1, 3, "下底の高さ(Z)（相対）", "Columella bottom depth (Z), relative"},
    {PARAM_FIELD(L, cmH_DefNoseSeptumBTip), 1193, S::AsIs, -0.1, F::Plain, 1, 3, "鼻柱下底先端の高さ(Y)（相対）", "Columella bottom point height (Y), relative"},
    {PARAM_FIELD(L, cmD_DefNoseSeptumBTip), 1194, S::AsIs, -0.1, F::Plain, 1, 3, "鼻柱下底先端の高さ(Z)（相対）", "Columella bottom point depth (Z), relative"},
    // Id 1196 belongs to no field: it would have been the ZX curve of V0.
    {PARAM_FIELD(L, cmW_DefNostrilBtmCt), 1204, S::AsIs, 0.0, F::Plain, 2, 3, "幅(X)（鼻柱底外側と鼻翼Y5:Z6の中点からの相対）", "Nostril floor centre width (X) from the columella-to-wing midpoint"},
    {PARAM_FIELD(L, cmH_DefNostrilBtmCt), 1205, S::AsIs, -0.035, F::Plain, 2, 3, "高さ(Y)（鼻柱底外側と鼻翼Y5:Z6の中点からの相対）", "Nostril floor centre height (Y) from the columella-to-wing midpoint"},
    {PARAM_FIELD(L, cmD_DefNostrilBtmCt), 1206, S::AsIs, 0.035, F::Plain, 2, 3, "高さ(Z)（鼻柱底外側と鼻翼Y5:Z6の中点からの相対）", "Nostril floor centre depth (Z) from the columella-to-wing midpoint"},
    {PARAM_FIELD(L, cmH_DefNostrilMBtmCt), 1207, S::AsIs, 0.1, F::Plain, 1, 3, "高さ(Y)（鼻孔底中央からの相対）", "Nostril middle floor centre height (Y) from the floor centre"},
    {PARAM_FIELD(L, cmD_DefNostrilMBtmCt), 1208, S::AsIs, 0.1, F::Plain, 1, 3, "高さ(Z)（鼻孔底中央からの相対）", "Nostril middle floor centre depth (Z) from the floor centre"},
    {PARAM_FIELD(L, cmL_DefInnerNose), 1215, S::AsIs, 2.0, F::Plain, 2, 3, "深さ", "Inner nose depth"},
    {PARAM_FIELD(L, cmX_DefInnerNoseV), 1216, S::AsIs, -0.15, F::Plain, 2, 3, "奥底中央ベクトルX調整値（Y4Z3->Y1Z3ベクトルからの相対）", "Inner nose floor vector X adjustment"},
    {PARAM_FIELD(L, cmZ_DefInnerNoseV), 1217, S::AsIs, 0.0, F::Plain, 2, 3, "奥底中央ベクトルZ調整値（Y4Z3->Y1Z3ベクトルからの相対）", "Inner nose floor vector Z adjustment"},
    {PARAM_FIELD(L, cmInnerNoseBtmRatio), 1218, S::AsIs, 0.6, F::Plain, 2, 3, "奥底面の大きさ（鼻孔面に対する比率）", "Inner nose floor size (share of the nostril)", Measure::Ratio},
};

// Record order; the ZX slot of V0 has no row.
constexpr CurveRow kCurves[] = {
    {"cmDefNoseSepV%d_LZC_", 0, CurveSlotAt<&L::cmDefNoseSepV_LZC_, 0>, 1195, 3, {{0.0, 0.278}, {0.5, 0.0}, {1.0, 0.0}}, {}},
    {"cmDefNoseSepV%d_LZC_", 1, CurveSlotAt<&L::cmDefNoseSepV_LZC_, 1>, 1198, 3, {{0.0, 0.3}, {0.5, 0.0}, {1.0, 0.0}}, {}},
    {"cmDefNoseSepV%d_LZC_", 2, CurveSlotAt<&L::cmDefNoseSepV_LZC_, 2>, 1201, 3, {{0.0, 0.3}, {0.5, 0.0}, {1.0, 0.0}}, {}},
    {"cmDefNoseSepV%d_ZXC_", 1, CurveSlotAt<&L::cmDefNoseSepV_ZXC_, 1>, 1199, 3, {{0.0, 0.0}, {0.5, -0.097}, {1.0, 0.0}},
     {TanR(0, 0.1, -0.056), TanL(1, -0.1, -0.083), TanR(1, 0.1, -0.028)}},
    {"cmDefNoseSepV%d_ZXC_", 2, CurveSlotAt<&L::cmDefNoseSepV_ZXC_, 2>, 1202, 3, {{0.0, 0.0}, {0.5, -0.125}, {1.0, 0.0}},
     {TanR(0, 0.1, -0.097), TanL(1, -0.1, -0.153), TanR(1, 0.1, -0.042)}},
    {"cmDefNoseSepV%d_ZYC_", 0, CurveSlotAt<&L::cmDefNoseSepV_ZYC_, 0>, 1197, 3, {{0.0, 0.0}, {0.5, -0.028}, {1.0, 0.0}}, {}},
    {"cmDefNoseSepV%d_ZYC_", 1, CurveSlotAt<&L::cmDefNoseSepV_ZYC_, 1>, 1200, 3, {{0.0, 0.0}, {0.5, -0.056}, {1.0, 0.0}},
     {TanR(0, 0.1, -0.028), TanL(2, -0.1, -0.042)}},
    {"cmDefNoseSepV%d_ZYC_", 2, CurveSlotAt<&L::cmDefNoseSepV_ZYC_, 2>, 1203, 3, {{0.0, 0.0}, {0.5, -0.056}, {1.0, 0.0}},
     {TanR(1, 0.1, -0.042)}},
    {"cmDefNostrilIn_LZC_", 0, CurveSlotAt<&L::cmDefNostril_LZC_, 0>, 1209, 3, {{0.0, -0.083}, {0.5, 0.0}, {1.0, 0.083}},
     {TanR(0, 0.1, 0.583)}},
    {"cmDefNostrilOu_LZC_", 0, CurveSlotAt<&L::cmDefNostril_LZC_, 1>, 1212, 3, {{0.0, 0.0}, {0.5, 0.0}, {1.0, 0.167}}, {}},
    {"cmDefNostrilIn_ZXC_", 0, CurveSlotAt<&L::cmDefNostril_ZXC_, 0>, 1210, 3, {{0.0, -0.056}, {0.5, -0.125}, {1.0, 0.042}},
     {TanR(0, 0.1, -0.111), TanL(2, -0.1, -0.083)}},
    {"cmDefNostrilOu_ZXC_", 0, CurveSlotAt<&L::cmDefNostril_ZXC_, 1>, 1213, 3, {{0.0, 0.083}, {0.5, 0.097}, {1.0, 0.0}},
     {TanR(1, 0.1, 0.042)}},
    {"cmDefNostrilIn_ZYC_", 0, CurveSlotAt<&L::cmDefNostril_ZYC_, 0>, 1211, 3, {{0.0, 0.0}, {0.5, 0.0}, {1.0, 0.028}},
     {TanR(0, 0.1, 0.222), TanL(1, -0.1, 0.056)}},
    {"cmDefNostrilOu_ZYC_", 0, CurveSlotAt<&L::cmDefNostril_ZYC_, 1>, 1214, 3, {{0.0, 0.028}, {0.5, 0.028}, {1.0, 0.028}}, {}},
};
// clang-format on

using namespace headerItem;
// Output order. Each section here is a Section, an EmptyLine Joined to it and a Joined Defines
// range, so the heading, the blank line and the values go out in one write. The columella top adds
// its SubSection to that write, while the bottom's SubSection starts a new one. Defines ranges
// follow kFields order, so cmW_DefNoseTip to cmD_DefNoseTipTip takes ids 1167 to 1171. The nostril
// Headings are Joined, each going into the write of the item before it. The columella curves are
// listed per line, V0 to V2, as LZ, then ZX, then ZY, with ZX left out for V0.
constexpr HeaderItem kHeader[] = {
    Banner(),
    Section("鼻尖", "Nose tip"),
    EmptyLine().Joined(),
    Defines("cmW_DefNoseTip", "cmD_DefNoseTipTip").Joined(),
    Section("鼻尖上(Y)", "Above the nose tip (Y)"),
    EmptyLine().Joined(),
    Defines("cmW_DefNoseTipUpr", "cmL_DefNoseTipUpr2Tip").Joined(),
    Section("鼻尖下(Y)", "Below the nose tip (Y)"),
    EmptyLine().Joined(),
    Defines("cmW_DefNoseTipLwr", "cmD_DefNoseTipLwrTip").Joined(),
    Section("鼻柱", "Columella"),
    SubSection("上底", "Columella top").Joined(),
    EmptyLine().Joined(),
    Defines("cmL_DefNoseSeptumTTip", "cmH_DefNoseSeptumTop").Joined(),
    SubSection("下底", "Columella bottom"),
    EmptyLine().Joined(),
    Defines("cmW_DefNoseSeptumBtm", "cmD_DefNoseSeptumBTip").Joined(),
    // V0 has no ZX curve.
    SubSection("V%d曲線", "Columella line V%d", 0),
    CurveBlock("LZ", nullptr, "cmDefNoseSepV%d_LZC_", 0),
    CurveBlock("ZY", nullptr, "cmDefNoseSepV%d_ZYC_", 0),
    SubSection("V%d曲線", "Columella line V%d", 1),
    CurveBlock("LZ", nullptr, "cmDefNoseSepV%d_LZC_", 1),
    CurveBlock("ZX", nullptr, "cmDefNoseSepV%d_ZXC_", 1),
    CurveBlock("ZY", nullptr, "cmDefNoseSepV%d_ZYC_", 1),
    SubSection("V%d曲線", "Columella line V%d", 2),
    CurveBlock("LZ", nullptr, "cmDefNoseSepV%d_LZC_", 2),
    CurveBlock("ZX", nullptr, "cmDefNoseSepV%d_ZXC_", 2),
    CurveBlock("ZY", nullptr, "cmDefNoseSepV%d_ZYC_", 2),
    Section("鼻孔", "Nostril"),
    Heading("鼻孔底中央", "Nostril floor centre").Joined(),
    Defines("cmW_DefNostrilBtmCt", "cmD_DefNostrilBtmCt").Joined(),
    Heading("鼻孔中底中央", "Nostril middle-floor centre").Joined(),
    Defines("cmH_DefNostrilMBtmCt", "cmD_DefNostrilMBtmCt").Joined(),
    SubSection("鼻孔内側曲線", "Inner nostril line"),
    CurveBlock("LZ", nullptr, "cmDefNostrilIn_LZC_"),
    CurveBlock("ZX", nullptr, "cmDefNostrilIn_ZXC_"),
    CurveBlock("ZY", nullptr, "cmDefNostrilIn_ZYC_"),
    SubSection("鼻孔外側曲線", "Outer nostril line"),
    CurveBlock("LZ", nullptr, "cmDefNostrilOu_LZC_"),
    CurveBlock("ZX", nullptr, "cmDefNostrilOu_ZXC_"),
    CurveBlock("ZY", nullptr, "cmDefNostrilOu_ZYC_"),
    Section("内鼻", "Inner nose"),
    EmptyLine().Joined(),
    Defines("cmL_DefInnerNose", "cmInnerNoseBtmRatio").Joined(),
};
}  // namespace

// Region 7 with its code name LNose and two display names. constinit requires the table to be
// built at compile time, so any static initialiser elsewhere that reads LNoseParams::kTable finds
// it filled.
constinit const RegionTable LNoseParams::kTable = {7, "LNose", "鼻下部", "Lower nose", kFields, kCurves, kHeader};

// Defaults come from the rows here, so cmDefNoseSepV_ZXC_[0], the slot with no row, gets no
// default from this call. cmNoseSeptumTTipRv gets 1.0, a Float whose row has the form F::BoolText.
// Changing a default means editing its row, and ExportDef goes through the same table.
void LNoseParams::SetDefaults() { ApplyDefaults(kTable, this); }

// Returns WriteRegionHeader's result unchanged; being const, it leaves the parameters as they were
// whatever the outcome.
Bool LNoseParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
