/*
 * Describes region 1 as data: each scalar parameter, each curve and each line of its exported
 * header is a row in a constant table, and the two methods only hand that table and this object to
 * shared routines. kFields ties a member to its numeric id, storage and display tags, default,
 * label pair and optional Measure. kCurves ties each curve slot to an id, knot count, knots and
 * tangent entries. kHeader lists, in output order, the headings and the field or curve names whose
 * lines follow. kTable joins the three with the region number and names, so SetDefaults and
 * ExportDef both go through the same rows, and a new member needs a row here before either method
 * reaches it.
 */
#include "generalParams.h"

#include "headerFormat.h"

namespace {
using G = GeneralParams;
using S = Storage;
using F = ValueForm;

// clang-format off
constexpr FieldRow kFields[] = {
    FieldRow{PARAM_FIELD(G, cmDefXSize), 1000, S::Half, 7.1, F::Half, 4, 1, "幅", "Head width (X)"}.Part(VectorPart::X),
    FieldRow{PARAM_FIELD(G, cmDefYSize), 1000, S::Half, 10.5, F::Half, 4, 1, "高さ", "Head height (Y)"}.Part(VectorPart::Y),
    FieldRow{PARAM_FIELD(G, cmDefZSize), 1000, S::Half, 10.0, F::Half, 4, 1, "奥行", "Head depth (Z)"}.Part(VectorPart::Z),
    {PARAM_FIELD(G, cmDefTempleRto), 1001, S::AsIs, 0.8, F::Plain, 3, 3, "側頭部調整", "Side head adjustment", Measure::Ratio},
    {PARAM_FIELD(G, cmDefBhBtmQrtRto), 1002, S::AsIs, 0.5, F::Plain, 2, 3, "後頭底部調整", "Back of head bottom adjustment", Measure::Ratio},
    {PARAM_FIELD(G, cmDefSubAngle1), 1003, S::Radians, 0.4188790204786391, F::Rad, 3, 2, "頭部分割角度1", "Head division angle 1"},  // 24 degrees
    {PARAM_FIELD(G, cmDefSubAngle2), 1004, S::Radians, 0.3839724354387525, F::Rad, 3, 2, "頭部分割角度2", "Head division angle 2"},  // 22 degrees
    {PARAM_FIELD(G, cmDefNflPow1), 1005, S::AsIs, 1.0, F::Plain, 3, 3, "頭部反偏平力[0]", "Head anti-flattening power 1", Measure::Ratio},
    {PARAM_FIELD(G, cmDefNflPow2), 1006, S::AsIs, 1.15, F::Plain, 3, 3, "頭部反偏平力[1]", "Head anti-flattening power 2", Measure::Ratio},
    {PARAM_FIELD(G, cmDefNflPow3), 1007, S::AsIs, 0.9, F::Plain, 3, 3, "頭部反偏平力[2]", "Head anti-flattening power 3", Measure::Ratio},
    {PARAM_FIELD(G, cmDefNflPow4), 1008, S::AsIs, 0.95, F::Plain, 3, 3, "頭部反偏平力[3]", "Head anti-flattening power 4", Measure::Ratio},
    {PARAM_FIELD(G, cmW_DefShBkLwrUpr), 1009, S::AsIs, -0.2, F::Plain, 2, 3, "幅(X)（相対）", "Rear lower side head upper point width (X), relative"},
    {PARAM_FIELD(G, cmH_DefShBkLwrUpr), 1010, S::AsIs, 0.0, F::Plain, 2, 3, "高さ(Y)（相対）", "Rear lower side head upper point height (Y), relative"},
    {PARAM_FIELD(G, cmD_DefShBkLwrUpr), 1011, S::AsIs, 0.0, F::Plain, 2, 3, "高さ(Z)（相対）", "Rear lower side head upper point depth (Z), relative"},
    {PARAM_FIELD(G, cmDefBhLwrInLwr), 1012, S::AsIs, 0.25, F::Plain, 3, 3, "内側位置調整", "Rear lower side head lower point inner position", Measure::Ratio},
    {PARAM_FIELD(G, cmDefBhLwrOuLwr), 1013, S::AsIs, 0.2, F::Plain, 3, 3, "外側位置調整", "Rear lower side head lower point outer position", Measure::Ratio},
    {PARAM_FIELD(G, cmW_DefBrowBtmIn), 1015, S::AsIs, 1.5, F::Plain, 2, 2, "幅(X)", "Inner forehead bottom width (X)"},
    {PARAM_FIELD(G, cmH_DefBrowBtmIn), 1016, S::AsIs, -0.5, F::Plain, 2, 2, "高さ(Y)", "Inner forehead bottom height (Y)"},
    {PARAM_FIELD(G, cmD_DefBrowBtmIn), 1017, S::AsIs, 0.0, F::Plain, 2, 2, "高さ(Z)", "Inner forehead bottom depth (Z)"},
    {PARAM_FIELD(G, cmW_DefBrowBtmOu), 1018, S::AsIs, -0.2, F::Plain, 2, 2, "幅(X)（相対）", "Outer forehead bottom width (X), relative"},
    {PARAM_FIELD(G, cmH_DefBrowBtmOu), 1019, S::AsIs, -0.6, F::Plain, 2, 2, "高さ(Y)", "Outer forehead bottom height (Y)"},
    {PARAM_FIELD(G, cmD_DefBrowBtmOu), 1020, S::AsIs, 0.6, F::Plain, 2, 2, "高さ(Z)", "Outer forehead bottom depth (Z)"},
    {PARAM_FIELD(G, cmH_DefBrowTip), 1021, S::AsIs, 0.0, F::Plain, 3, 2, "高さ(Y)", "Forehead tip height (Y)"},
    {PARAM_FIELD(G, cmD_DefBrowTip), 1022, S::AsIs, -0.2, F::Plain, 3, 2, "高さ(Z)", "Forehead tip depth (Z)"},
    {PARAM_FIELD(G, cmBrowEBRatioIn), 1023, S::AsIs, 0.15, F::Plain, 3, 2, "内側", "Inner eyebrow top share of the forehead height (Y)", Measure::Ratio},
    {PARAM_FIELD(G, cmBrowEBRatioMd), 1024, S::AsIs, 0.15, F::Plain, 3, 2, "中央", "Middle eyebrow top share of the forehead height (Y)", Measure::Ratio},
    {PARAM_FIELD(G, cmBrowEBRatioOu), 1025, S::AsIs, 0.2, F::Plain, 3, 2, "外側", "Outer eyebrow top share of the forehead height (Y)", Measure::Ratio},
    {PARAM_FIELD(G, cmH_DefHCCt), 1026, S::AsIs, -0.5, F::Plain, 4, 2, "水平顔中心線", "Horizontal face centre line height (Y)"},
    {PARAM_FIELD(G, cmH_DefLJawBtmC), 1027, S::AsIs, 0.25, F::Plain, 3, 2, "下顎先端中央", "Lower jaw tip centre height (Y)"},
    {PARAM_FIELD(G, cmH_DefLJawBtmOu), 1028, S::AsIs, -0.3, F::Plain, 2, 2, "下顎先端外側", "Lower jaw tip outer point height (Y)"},
    {PARAM_FIELD(G, cmW_DefVCEyeSktOu), 1029, S::AsIs, 2.1, F::Plain, 2, 3, "眼窩外側", "Outer eye socket width (X)"},
    FieldRow{PARAM_FIELD(G, effectiveVCEyeSktOu), 1029, S::AsIs, 2.1, F::None, 0, 0, nullptr}.ReadOnly(),
    {PARAM_FIELD(G, cmW_DefVCUJawOu), 1030, S::AsIs, 0.6, F::Plain, 3, 3, "上顎外側", "Outer upper jaw width (X)"},
    {PARAM_FIELD(G, cmD_DefEyeCtIn), 1031, S::AsIs, -1.8, F::Plain, 3, 2, "目頭の高さ(Z)（額先端からの相対）", "Inner eye corner depth (Z) from the forehead tip"},
    {PARAM_FIELD(G, cmD_DefEyeCtOu), 1032, S::AsIs, -0.8, F::Plain, 3, 2, "目尻の高さ(Z)（目頭からの相対）", "Outer eye corner depth (Z) from the inner eye corner"},
    {PARAM_FIELD(G, cmD_DefUJawIn), 1033, S::AsIs, 0.0, F::Plain, 3, 2, "上顎内側の高さ(Z)", "Inner upper jaw depth (Z)"},
    {PARAM_FIELD(G, cmD_DefUJawOu), 1034, S::AsIs, -1.0, F::Plain, 3, 2, "上顎外側の高さ(Z)", "Outer upper jaw depth (Z)"},
};

// Curve rows give a name pattern, then a number that fills a %d in the name when it has one (these
// names have none, so they stand as written), then the slot, id, knot count, knots as (x, y) pairs
// and tangent entries. A tangent entry's first argument is a knot index below the count, so
// TanL(2, ...) applies to the third of three knots. The curve ids fill the gaps between field ids:
// 1014 sits between 1013 and 1015, and 1035 to 1037 follow the last field, 1034. Each curve starts
// and ends at y 0 and has one inner knot.
constexpr CurveRow kCurves[] = {
    {"cmDefSideHeadFrZXC_", 0, CurveSlot<&G::cmDefSideHeadFrZXC_>, 1014, 3, {{0, 0}, {0.25, -0.3}, {1, 0}}, {}},
    {"cmDefSideFaceUCtZYC_", 0, CurveSlot<&G::cmDefSideFaceUCtZYC_>, 1035, 3, {{0, 0}, {0.774, -1.4}, {1, 0}},
     {TanR(0, 1.0, 0), TanL(2, -1.0, 0)}},
    {"cmDefSideFaceUCtZXC_", 0, CurveSlot<&G::cmDefSideFaceUCtZXC_>, 1036, 3, {{0, 0}, {0.5, 1.1}, {1, 0}},
     {TanR(0, 0, 0), TanL(1, -0.3, 0), TanL(2, 0, 0)}},
    {"cmDefLJawZXC_", 0, CurveSlot<&G::cmDefLJawZXC_>, 1037, 3, {{0, 0}, {0.5, 0.25}, {1, 0}}, {}},
};
// clang-format on

using namespace headerItem;
// Output order of the header. Defines(first, last) takes the field rows from first to last in
// kFields order, so Defines("cmDefXSize", "cmDefZSize") covers the three parts of id 1000 and
// Defines("cmDefSubAngle1", "cmDefNflPow4") covers the six curvature rows; reordering kFields
// changes what a range covers. Joined puts an item in the same write as the item before it. The
// range from cmW_DefVCEyeSktOu to cmW_DefVCUJawOu encloses the read-only effectiveVCEyeSktOu row.
constexpr HeaderItem kHeader[] = {
    Banner(),
    Section("頭部", "Skull"),
    Heading("頭部全体サイズ", "Overall head size"),
    Defines("cmDefXSize", "cmDefZSize").Joined(),
    EmptyLine(),
    Defines("cmDefTempleRto", "cmDefBhBtmQrtRto").Joined(),
    Heading("曲率", "Curvature"),
    Defines("cmDefSubAngle1", "cmDefNflPow4").Joined(),
    Heading("側頭後下部上", "Rear lower side head, upper point"),
    Defines("cmW_DefShBkLwrUpr", "cmD_DefShBkLwrUpr").Joined(),
    Heading("側頭後下部下", "Rear lower side head, lower point"),
    Defines("cmDefBhLwrInLwr", "cmDefBhLwrOuLwr").Joined(),
    CurveBlock("側頭前部（側頭前から側頭上までの曲線）", "Front side head (side-head front to top)",
               "cmDefSideHeadFrZXC_"),
    Section("額部", "Forehead"),
    Heading("額底部内側", "Inner forehead bottom"),
    Defines("cmW_DefBrowBtmIn", "cmD_DefBrowBtmIn").Joined(),
    Heading("額底部外側", "Outer forehead bottom"),
    Defines("cmW_DefBrowBtmOu", "cmD_DefBrowBtmOu").Joined(),
    Heading("額先端", "Forehead tip"),
    Defines("cmH_DefBrowTip", "cmD_DefBrowTip").Joined(),
    Heading("額の高さ(Y)と眉の上側までの高さ(Y)の割合", "Eyebrow top as a share of the forehead height (Y)"),
    Defines("cmBrowEBRatioIn", "cmBrowEBRatioOu").Joined(),
    Section("顔部", "Face"),
    Heading("垂直調整", "Vertical adjustment"),
    Defines("cmH_DefHCCt", "cmH_DefLJawBtmOu").Joined(),
    Heading("水平調整 ", "Horizontal adjustment"),  // the title ends in a blank
    FixedLine("\t\t\t\t\t\t\t\t\t\t\t//\t垂直半顔中心線").Joined(),
    Defines("cmW_DefVCEyeSktOu", "cmW_DefVCUJawOu").Joined(),  // effectiveVCEyeSktOu has no line
    Heading("深度調整", "Depth adjustment"),
    Defines("cmD_DefEyeCtIn", "cmD_DefUJawOu").Joined(),
    Section("側顔部", "Side face"),
    Section("側顔U中央線（側頭前下部下点から側頭後下部上点までの曲線）", "Side-face U centre line"),
    CurveBlock("ZY曲線", nullptr, "cmDefSideFaceUCtZYC_"),
    CurveBlock("ZX曲線", nullptr, "cmDefSideFaceUCtZXC_"),
    Section("下顎ZX曲線（下顎先端から下顎角までの曲線）", "Lower jaw line (jaw tip to jaw angle)"),
    CurveBlock("ZX曲線", nullptr, "cmDefLJawZXC_"),
};
}  // namespace

// Region 1 with its code name and two display names. constinit makes the compiler build it as a
// constant, so it is complete before any dynamic initialiser in another file can read it through
// GeneralParams::kTable.
constinit const RegionTable GeneralParams::kTable = {1, "General", "概形", "Overall shape", kFields, kCurves, kHeader};

// Hands the table and this object to ApplyDefaults, so the default values are the ones written in
// the rows above; changing a default means editing its row.
void GeneralParams::SetDefaults() { ApplyDefaults(kTable, this); }

// Returns WriteRegionHeader's result unchanged. Being const, it leaves the parameters as they
// were, whether the write succeeds or fails.
Bool GeneralParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
