/*
 * Holds the upper jaw region's tables. There are eight scalar fields for the mouth-centre distance
 * below the nose, the philtrum hollow and the nasolabial line. There are also eighteen curves for
 * the philtrum hollow, the face rows U3-U5 and the face columns V1-V5. SetDefaults and ExportDef
 * pass kTable to the shared table-driven routines, so changing a default, id or header line means
 * editing these rows. kHeader interleaves scalars and curves and copies some fixed comment lines
 * verbatim.
 */
#include "uJawParams.h"

#include "headerFormat.h"

namespace {
using U = UJawParams;
using S = Storage;
using F = ValueForm;

// clang-format off
constexpr FieldRow kFields[] = {
    {PARAM_FIELD(U, cmL_DefNoseBtmToMouthC), 1254, S::AsIs, 2.0, F::Plain, 1, 3, "鼻下から口中央までの長さ(Y)", "Mouth centre distance (Y) below the nose"},
    {PARAM_FIELD(U, cmW_DefPhiltrumHollow), 1255, S::AsIs, 0.224, F::Plain, 1, 3, "幅(X)", "Philtrum hollow width (X)"},
    {PARAM_FIELD(U, cmH_DefPltrmHlwIn), 1256, S::AsIs, 0.128, F::Plain, 2, 3, "高さ(Y)（X0:Y4からの相対）", "Philtrum hollow inner height (Y) from X0:Y4"},
    {PARAM_FIELD(U, cmD_DefPltrmHlwIn), 1257, S::AsIs, -0.05, F::Plain, 2, 3, "高さ(Z)（X0:Y4からの相対）", "Philtrum hollow inner depth (Z) from X0:Y4"},
    // Id 1258 is the inner philtrum curve's, which follows in the record.
    {PARAM_FIELD(U, cmH_DefPltrmHlwOu), 1259, S::AsIs, 0.05, F::Plain, 2, 3, "高さ(Y)（X2:Y4からの相対）", "Philtrum hollow outer height (Y) from X2:Y4"},
    {PARAM_FIELD(U, cmD_DefPltrmHlwOu), 1260, S::AsIs, -0.064, F::Plain, 2, 3, "高さ(Z)（X2:Y4からの相対）", "Philtrum hollow outer depth (Z) from X2:Y4"},
    {PARAM_FIELD(U, cmL_DefNasolabialExt), 1262, S::AsIs, 0.4, F::Plain, 1, 3, "ほうれい線の広がり(X)", "Nasolabial line spread (X)"},
    {PARAM_FIELD(U, cmDefOuterNasolabial), 1263, S::AsIs, 0.3, F::Plain, 1, 3, "ほうれい線外側線の位置", "Outer nasolabial line position", Measure::Ratio},
};

// Ids run through fields and curves alike. The inner philtrum curve takes 1258, and the outer
// takes 1261, the gap between cmD_DefPltrmHlwOu (1260) and cmL_DefNasolabialExt (1262). For the
// face curves the ids alternate by line while the rows go kind by kind: 1264 is U3 XY and 1265 is
// U3 XZ, 1270 is V1 YX and 1271 is V1 YZ. Columns V2 to V5 share kFlatKnots3 and take no tangent
// fixes, while V1 has its own knots.
constexpr CurveRow kCurves[] = {
    {"cmDefPltrmHlwInYZC_", 0, CurveSlot<&U::cmDefPltrmHlwInYZC_>, 1258, 3, {{0.0, 0.0}, {0.5, -0.03}, {1.0, 0.0}}, {}},
    {"cmDefPltrmHlwOuYZC_", 0, CurveSlot<&U::cmDefPltrmHlwOuYZC_>, 1261, 3, {{0.0, 0.0}, {0.5, -0.014}, {1.0, 0.0}}, {}},
    {"cmDefFaceU%dXYC_", 3, CurveSlotAt<&U::cmDefFaceUXYC_, 0>, 1264, 3, {{0.0, 0.0}, {0.5, -0.822}, {1.0, 0.19}},
     {TanL(1, -0.175, -0.02), TanR(1, 0.3, 0.0)}},
    {"cmDefFaceU%dXYC_", 4, CurveSlotAt<&U::cmDefFaceUXYC_, 1>, 1266, 3, {{0.0, 0.0}, {0.55, -0.3}, {1.0, -0.05}},
     {TanR(0, 0.2, -0.2), TanL(2, -0.1, -0.1)}},
    {"cmDefFaceU%dXYC_", 5, CurveSlotAt<&U::cmDefFaceUXYC_, 2>, 1268, 3, {{0.0, 0.0}, {0.5, 0.1}, {1.0, 0.0}},
     {TanR(0, 0.3, 0.2)}},
    {"cmDefFaceU%dXZC_", 3, CurveSlotAt<&U::cmDefFaceUXZC_, 0>, 1265, 3, {{0.0, 0.0}, {0.5, 0.867}, {1.0, 0.0}},
     {TanR(1, 0.25, 0.0)}},
    {"cmDefFaceU%dXZC_", 4, CurveSlotAt<&U::cmDefFaceUXZC_, 1>, 1267, 3, {{0.0, 0.028}, {0.65, 0.67}, {1.0, 0.0}},
     {TanR(0, 0.1, 0.222), TanL(1, -0.1, -0.22), TanR(1, 0.1, 0.15), TanL(2, -0.1, 0.15)}},
    {"cmDefFaceU%dXZC_", 5, CurveSlotAt<&U::cmDefFaceUXZC_, 2>, 1269, 3, {{0.0, 0.1}, {0.5, 0.4}, {1.0, 0.0}},
     {TanR(0, 0.1, 0.25)}},
    {"cmDefFaceV%dUprYXC_", 1, CurveSlotAt<&U::cmDefFaceVUprYXC_, 0>, 1270, 3, {{0.0, 0.0}, {0.5, 0.0}, {1.0, 0.1}}, {}},
    {"cmDefFaceV%dUprYXC_", 2, CurveSlotAt<&U::cmDefFaceVUprYXC_, 1>, 1272, 3, kFlatKnots3, {}},
    {"cmDefFaceV%dUprYXC_", 3, CurveSlotAt<&U::cmDefFaceVUprYXC_, 2>, 1274, 3, kFlatKnots3, {}},
    {"cmDefFaceV%dUprYXC_", 4, CurveSlotAt<&U::cmDefFaceVUprYXC_, 3>, 1276, 3, kFlatKnots3, {}},
    {"cmDefFaceV%dUprYXC_", 5, CurveSlotAt<&U::cmDefFaceVUprYXC_, 4>, 1278, 3, kFlatKnots3, {}},
    {"cmDefFaceV%dUprYZC_", 1, CurveSlotAt<&U::cmDefFaceVUprYZC_, 0>, 1271, 3, {{0.0, 0.0}, {0.5, 0.07}, {1.0, 0.14}},
     {TanL(2, -0.1, 0.2)}},
    {"cmDefFaceV%dUprYZC_", 2, CurveSlotAt<&U::cmDefFaceVUprYZC_, 1>, 1273, 3, kFlatKnots3, {}},
    {"cmDefFaceV%dUprYZC_", 3, CurveSlotAt<&U::cmDefFaceVUprYZC_, 2>, 1275, 3, kFlatKnots3, {}},
    {"cmDefFaceV%dUprYZC_", 4, CurveSlotAt<&U::cmDefFaceVUprYZC_, 3>, 1277, 3, kFlatKnots3, {}},
    {"cmDefFaceV%dUprYZC_", 5, CurveSlotAt<&U::cmDefFaceVUprYZC_, 4>, 1279, 3, kFlatKnots3, {}},
};
// clang-format on

using namespace headerItem;
// The curves of one face row Uk and of one face column Vk.
constexpr GroupCurve kFaceRow[] = {{"XY曲線", nullptr, "cmDefFaceU%dXYC_"}, {"XZ曲線", nullptr, "cmDefFaceU%dXZC_"}};
// Each CurveGroup below fills the %d in both patterns of its list with its own line number. Rows
// U3-U5 therefore each need an XY and an XZ row in kCurves, and columns V1-V5 each need a YX and a
// YZ row.
constexpr GroupCurve kFaceColumn[] = {{"YX曲線", nullptr, "cmDefFaceV%dUprYXC_"},
                                      {"YZ曲線", nullptr, "cmDefFaceV%dUprYZC_"}};
// clang-format off
constexpr auto kHeader = HeaderList(
    Banner(),
    EmptyLine(),
    Define("cmL_DefNoseBtmToMouthC").Joined(),
    Section("人中", "Philtrum"),
    Heading("へこみ", "Philtrum hollow").Joined(),
    Defines("cmW_DefPhiltrumHollow", "cmD_DefPltrmHlwOu").Joined(),
    CurveBlock("内側 YZ曲線", "Inner philtrum hollow", "cmDefPltrmHlwInYZC_"),
    CurveBlock("外側 YZ曲線", "Outer philtrum hollow", "cmDefPltrmHlwOuYZC_"),
    EmptyLine(),  // then "//" and a line of 81 '/'
    FixedLine("//").Joined(),
    FixedLine("/////////////////////////////////////////////////////////////////////////////////").Joined(),
    EmptyLine(),
    Defines("cmL_DefNasolabialExt", "cmDefOuterNasolabial").Joined(),
    // The rest of the nasolabial line's comment, on a line of its own after twelve tabs.
    FixedLine("\t\t\t\t\t\t\t\t\t\t\t\t//\t（ほうれい線と水平顔中央線の交点から垂直水平顔中央線と水平顔中央線の交点間長の割合）").Joined(),
    Section("顔部U曲線", "Face U curves"),
    CurveGroup("顔部U%d曲線", "Face row U%d", 3, kFaceRow),
    CurveGroup("顔部U%d曲線", "Face row U%d", 4, kFaceRow),
    CurveGroup("顔部U%d曲線", "Face row U%d", 5, kFaceRow),
    Section("顔部V曲線", "Face V curves"),
    CurveGroup("顔部V%d曲線", "Face column V%d", 1, kFaceColumn),
    CurveGroup("顔部V%d曲線", "Face column V%d", 2, kFaceColumn),
    CurveGroup("顔部V%d曲線", "Face column V%d", 3, kFaceColumn),
    CurveGroup("顔部V%d曲線", "Face column V%d", 4, kFaceColumn),
    CurveGroup("顔部V%d曲線", "Face column V%d", 5, kFaceColumn));
// clang-format on
}  // namespace

// Region 9, named UJaw, matching the "exHeadParams09_UJawDef.h" file. This table carries both
// field and curve rows, and its header is the list built by HeaderList rather than a plain array.
constinit const RegionTable UJawParams::kTable = {9, "UJaw", "上顎部", "Upper jaw", kFields, kCurves, kHeader};

// Takes the eight field defaults from kFields, for example 2.0 for cmL_DefNoseBtmToMouthC and the
// ratio 0.3 for cmDefOuterNasolabial. The eighteen curves come from kCurves.
void UJawParams::SetDefaults() { ApplyDefaults(kTable, this); }

// The fixed slash lines and the tab-indented nasolabial comment are written exactly as given in
// kHeader. The values come from this record.
Bool UJawParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
