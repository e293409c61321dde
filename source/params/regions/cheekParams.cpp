/*
 * Describes region 5, the cheek, as one table of six scalar field rows and a header of two headed
 * groups; the region has no curves. The field rows take ids 1145 to 1150, each with AsIs storage
 * and the Plain value form. SetDefaults and ExportDef both pass that table with this object to
 * shared routines.
 */
#include "cheekParams.h"

#include "headerFormat.h"

namespace {
using C = CheekParams;
using S = Storage;
using F = ValueForm;

// clang-format off
constexpr FieldRow kFields[] = {
    {PARAM_FIELD(C, cmW_DefCheekBoneTop), 1145, S::AsIs, 0.8, F::Plain, 2, 2, "幅(X)（目尻からの相対）", "Cheekbone top width (X) from the outer eye corner"},
    {PARAM_FIELD(C, cmH_DefCheekBoneTop), 1146, S::AsIs, -1.8, F::Plain, 2, 2, "高さ(Y)（目尻からの相対）", "Cheekbone top height (Y) from the outer eye corner"},
    {PARAM_FIELD(C, cmD_DefCheekBoneTop), 1147, S::AsIs, -0.6, F::Plain, 2, 2, "高さ(D)（目尻からの相対）", "Cheekbone top depth (Z) from the outer eye corner"},
    {PARAM_FIELD(C, cmW_DefCheekOuCt), 1148, S::AsIs, -1.0, F::Plain, 2, 2, "幅（頬骨点からの相対）", "Outer cheek middle width (X) from the cheekbone point"},
    {PARAM_FIELD(C, cmH_DefCheekOuCt), 1149, S::AsIs, -0.308, F::Plain, 2, 2, "高さ(Y)（頬骨点と喉の付け根外側点の中間からの相対）", "Outer cheek middle height (Y) from the cheekbone-to-outer-throat-root midpoint"},
    {PARAM_FIELD(C, cmD_DefCheekOuCt), 1150, S::AsIs, -0.4, F::Plain, 2, 2, "高さ(Z)（頬骨点からの相対）", "Outer cheek middle depth (Z) from the cheekbone point"},
};
// clang-format on

using namespace headerItem;
// Each Defines names the first and last row of a run in kFields order. The two runs take rows
// 1145-1147 and 1148-1150, which covers all six fields.
constexpr HeaderItem kHeader[] = {
    Banner(),
    Heading("頬骨頂点", "Cheekbone top"),
    Defines("cmW_DefCheekBoneTop", "cmD_DefCheekBoneTop").Joined(),
    Heading("頬外側中央", "Outer cheek middle"),
    Defines("cmW_DefCheekOuCt", "cmD_DefCheekOuCt").Joined(),
};
}  // namespace

// Region 5, with field rows and no curve rows; constinit makes this constant initialisation.
constinit const RegionTable CheekParams::kTable = {5, "Cheek", "頬部", "Cheek", kFields, {}, kHeader};

void CheekParams::SetDefaults() { ApplyDefaults(kTable, this); }

Bool CheekParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
