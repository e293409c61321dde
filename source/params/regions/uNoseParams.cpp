/*
 * Describes region 6 as data and leaves the work to generic code. kFields gives each scalar field
 * its id, storage, default, form and Japanese and English labels. kCurves gives the nine ridge
 * curves (three rows, each LX, LPy and LPz) their ids and flat four-knot defaults, and kHeader
 * lays out the exported header file. SetDefaults and ExportDef only hand kTable and this record to
 * ApplyDefaults and WriteRegionHeader. Each Defines item spans fields by their position in
 * kFields, so reordering the rows moves fields between the Nose root and Nose ridge sections.
 */
#include "uNoseParams.h"

#include "headerFormat.h"

namespace {
using U = UNoseParams;
using S = Storage;
using F = ValueForm;

// clang-format off
constexpr FieldRow kFields[] = {
    {PARAM_FIELD(U, cmW_DefNoseBridgeTop), 1151, S::Half, 0.4, F::Half, 1, 1, "幅(X)", "Nose root top full width (X)"},
    {PARAM_FIELD(U, cmW_DefNoseBridgeBtm), 1152, S::Half, 1.3, F::Half, 1, 1, "幅(X)", "Nose root bottom full width (X)"},
    {PARAM_FIELD(U, cmH_DefNoseBridge), 1153, S::AsIs, -0.25, F::Plain, 2, 3, "高さ(Y)（目の中央からの相対）", "Nose root height (Y) from the eye centre"},
    {PARAM_FIELD(U, cmD_DefNoseBridge), 1154, S::AsIs, 1.0, F::Plain, 2, 3, "高さ(Z)", "Nose root depth (Z)"},
    {PARAM_FIELD(U, cmD_DefNoseBridgeTip), 1155, S::AsIs, 0.2, F::Plain, 1, 3, "先端の高さ(Z)", "Nose root tip depth (Z)"},
    {PARAM_FIELD(U, cmD_DorsumNasi2Brg), 1156, S::AsIs, -0.3, F::Plain, 2, 3, "鼻根側2段目の高さ(Z)", "Nose ridge second step depth (Z), root side"},
    {PARAM_FIELD(U, cmD_DorsumNasi2Tip), 1157, S::AsIs, -0.342, F::Plain, 2, 3, "鼻尖側2段目の高さ(Z)", "Nose ridge second step depth (Z), tip side"},
};

// The ridge curves all start flat. Row k: LX 1158 + 3(k - 1), LPy 1159 + 3(k - 1), LPz 1160 + 3(k - 1).
constexpr CurveRow kCurves[] = {
    {"cmDefDorsumNasiY%d_LXC_", 1, CurveSlotAt<&U::cmDefDorsumNasiY_LXC_, 0>, 1158, 4, kFlatKnots4, {}},
    {"cmDefDorsumNasiY%d_LXC_", 2, CurveSlotAt<&U::cmDefDorsumNasiY_LXC_, 1>, 1161, 4, kFlatKnots4, {}},
    {"cmDefDorsumNasiY%d_LXC_", 3, CurveSlotAt<&U::cmDefDorsumNasiY_LXC_, 2>, 1164, 4, kFlatKnots4, {}},
    {"cmDefDorsumNasiY%d_LPyC_", 1, CurveSlotAt<&U::cmDefDorsumNasiY_LPyC_, 0>, 1159, 4, kFlatKnots4, {}},
    {"cmDefDorsumNasiY%d_LPyC_", 2, CurveSlotAt<&U::cmDefDorsumNasiY_LPyC_, 1>, 1162, 4, kFlatKnots4, {}},
    {"cmDefDorsumNasiY%d_LPyC_", 3, CurveSlotAt<&U::cmDefDorsumNasiY_LPyC_, 2>, 1165, 4, kFlatKnots4, {}},
    {"cmDefDorsumNasiY%d_LPzC_", 1, CurveSlotAt<&U::cmDefDorsumNasiY_LPzC_, 0>, 1160, 4, kFlatKnots4, {}},
    {"cmDefDorsumNasiY%d_LPzC_", 2, CurveSlotAt<&U::cmDefDorsumNasiY_LPzC_, 1>, 1163, 4, kFlatKnots4, {}},
    {"cmDefDorsumNasiY%d_LPzC_", 3, CurveSlotAt<&U::cmDefDorsumNasiY_LPzC_, 2>, 1166, 4, kFlatKnots4, {}},
};
// clang-format on

using namespace headerItem;
// The curves of one ridge row Yk.
constexpr GroupCurve kRidgeRow[] = {{"LX", nullptr, "cmDefDorsumNasiY%d_LXC_"},
                                    {"LPy", nullptr, "cmDefDorsumNasiY%d_LPyC_"},
                                    {"LPz", nullptr, "cmDefDorsumNasiY%d_LPzC_"}};
// clang-format off
constexpr auto kHeader = HeaderList(
    Banner(),
    Section("鼻根", "Nose root"),
    EmptyLine().Joined(),
    Defines("cmW_DefNoseBridgeTop", "cmD_DefNoseBridgeTip").Joined(),
    Section("鼻背", "Nose ridge"),
    EmptyLine().Joined(),
    Defines("cmD_DorsumNasi2Brg", "cmD_DorsumNasi2Tip").Joined(),
    CurveGroup("Y%d曲線", "Ridge row Y%d", 1, kRidgeRow),
    CurveGroup("Y%d曲線", "Ridge row Y%d", 2, kRidgeRow),
    CurveGroup("Y%d曲線", "Ridge row Y%d", 3, kRidgeRow));
// clang-format on
}  // namespace

// constinit makes kTable constant-initialized, so its rows are in place before any dynamic
// initializer in this or another file reads it; the 6 is the region number.
constinit const RegionTable UNoseParams::kTable = {6, "UNose", "鼻上部", "Upper nose", kFields, kCurves, kHeader};

// Nothing is set here: the values come from the kFields default column (0.4 for
// cmW_DefNoseBridgeTop) and from kFlatKnots4 for every curve.
void UNoseParams::SetDefaults() { ApplyDefaults(kTable, this); }

// The file's sections and their order come only from kHeader.
Bool UNoseParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
