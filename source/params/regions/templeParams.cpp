/*
 * Describes the temple region as constant tables: six scalar fields and six curves. It hands them
 * to the shared routines that set defaults and write the header. Field and curve rows carry the
 * ids, defaults and labels. kHeader orders what gets written, and kTable binds all three to region
 * 4.
 */
#include "templeParams.h"

#include "headerFormat.h"

namespace {
using T = TempleParams;
using S = Storage;
using F = ValueForm;

// clang-format off
constexpr FieldRow kFields[] = {
    {PARAM_FIELD(T, cmW_DefTempleFr), 1133, S::AsIs, 0.6, F::Plain, 3, 3, "幅(X)", "Temple front width (X) from the outer eye corner"},
    {PARAM_FIELD(T, cmH_DefTempleFr), 1134, S::AsIs, 0.096, F::Plain, 3, 3, "高さ(Y)", "Temple front height (Y) from the outer eye corner"},
    {PARAM_FIELD(T, cmD_DefTempleFr), 1135, S::AsIs, -1.2, F::Plain, 3, 3, "高さ(Z)", "Temple front depth (Z) from the outer eye corner"},
    {PARAM_FIELD(T, cmW_DefTempleMd), 1136, S::AsIs, 1.0, F::Plain, 3, 3, "幅(X)", "Temple middle width (X) from the outer eye corner"},
    {PARAM_FIELD(T, cmH_DefTempleMd), 1137, S::AsIs, 0.0, F::Plain, 3, 3, "高さ(Y)", "Temple middle height (Y) from the outer eye corner"},
    FieldRow{PARAM_FIELD(T, cmD_DefTempleMd), 1138, S::AsIs, -1.6, F::Plain, 3, 3, "高さ(Z)", "Temple middle depth (Z) from the outer eye corner"}.TabAfterDefine(),
};

// kCurves and kHeader share these two patterns, so the header's blocks always match their curve
// rows, and editing either string changes both.
constexpr const char* kZX = "cmDefTempleU%dZXC_";
constexpr const char* kZY = "cmDefTempleU%dZYC_";

// Record order (the ZX curves of lines 1-3, then their ZY curves); the ids and the header file go
// line by line.
constexpr CurveRow kCurves[] = {
    {kZX, 1, CurveSlotAt<&T::cmDefTempleUZXC_, 0>, 1139, 3, {{0, 0}, {0.33, 0.15}, {1, 0}}, {}},
    {kZX, 2, CurveSlotAt<&T::cmDefTempleUZXC_, 1>, 1141, 3, {{0, 0}, {0.33, 0.13}, {1, 0}}, {}},
    {kZX, 3, CurveSlotAt<&T::cmDefTempleUZXC_, 2>, 1143, 3, {{0, 0}, {0.33, 0.15}, {1, 0}}, {}},
    {kZY, 1, CurveSlotAt<&T::cmDefTempleUZYC_, 0>, 1140, 3, {{0, 0.097}, {0.42, 0.4}, {1, 0}}, {}},
    {kZY, 2, CurveSlotAt<&T::cmDefTempleUZYC_, 1>, 1142, 3, {{0, 0}, {0.5, 0}, {1, 0}}, {}},
    {kZY, 3, CurveSlotAt<&T::cmDefTempleUZYC_, 2>, 1144, 3, {{0, 0}, {0.45, -0.5}, {1, 0}}, {}},
};
// clang-format on

using namespace headerItem;
// Each Defines pair is the first and last field of a run in kFields order. The front and the
// middle therefore each write their three coordinates as one joined block. The curves follow line
// by line, ZX before ZY, while kCurves groups them by kind.
constexpr HeaderItem kHeader[] = {
    Banner(),
    Heading("こめかみ前（目尻からの相対）", "Temple front"),
    Defines("cmW_DefTempleFr", "cmD_DefTempleFr").Joined(),
    Heading("こめかみ中央（目尻からの相対）", "Temple middle"),
    Defines("cmW_DefTempleMd", "cmD_DefTempleMd").Joined(),
    CurveBlock("こめかみU%d(ZX)曲線", "Temple line U%d", kZX, 1),
    CurveBlock("こめかみU%d(ZY)曲線", "Temple line U%d", kZY, 1),
    CurveBlock("こめかみU%d(ZX)曲線", "Temple line U%d", kZX, 2),
    CurveBlock("こめかみU%d(ZY)曲線", "Temple line U%d", kZY, 2),
    CurveBlock("こめかみU%d(ZX)曲線", "Temple line U%d", kZX, 3),
    CurveBlock("こめかみU%d(ZY)曲線", "Temple line U%d", kZY, 3),
};
}  // namespace

// Region 4 with the name Temple, matching the "exHeadParams04_TempleDef.h" file.
constinit const RegionTable TempleParams::kTable = {4, "Temple", "こめかみ部", "Temple", kFields, kCurves, kHeader};

// From the fields' rows, the front point becomes (0.6, 0.096, -1.2) and the middle point (1.0,
// 0.0, -1.6). The six curves take their listed knots with no tangent fixes.
void TempleParams::SetDefaults() { ApplyDefaults(kTable, this); }

Bool TempleParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
