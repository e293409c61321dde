/*
 * Describes region 8, the nose wings, entirely as tables that shared routines walk. kFields maps
 * each scalar member to its id (1219–1235, in member order), its storage, its default, its display
 * form and its two labels. kCurves does the same for the eighteen wing curves: the LX, LPy and LPz
 * kinds for each of the wing rows Y0–Y5, each with five knots. kHeader fixes the order of the
 * exported header: per-row scalar sections first, then one curve group per wing row. SetDefaults
 * and ExportDef only pass kTable and this on, so changing behaviour here means editing rows, not
 * code.
 */
#include "lNoseWParams.h"

#include "headerFormat.h"

namespace {
using W = LNoseWParams;
using S = Storage;
using F = ValueForm;

// clang-format off
// The wing curves that start flat.
constexpr FieldRow kFields[] = {
    {PARAM_FIELD(W, cmW_DefNoseWingY0Z6), 1219, S::Half, 1.2, F::Half, 2, 1, "幅(X)", "Nose wing Y0:Z6 full width (X)"},
    {PARAM_FIELD(W, cmH_DefNoseWingY0Z6), 1220, S::AsIs, -0.25, F::Plain, 2, 3, "高さ(Y)（鼻尖からの相対）", "Nose wing Y0:Z6 height (Y) from the nose tip"},
    {PARAM_FIELD(W, cmD_DefNoseWingY0Z6), 1221, S::AsIs, 0.2, F::Plain, 2, 3, "高さ(Z)（相対）", "Nose wing Y0:Z6 depth (Z), relative"},
    {PARAM_FIELD(W, cmD_DefNoseWingY1Z3), 1222, S::AsIs, 0.7, F::Plain, 2, 3, "高さ(Z)（鼻翼Y0:Z6からの相対）", "Nose wing Y1:Z3 depth (Z) from wing Y0:Z6"},
    {PARAM_FIELD(W, cmL_NoseWingY1Z5), 1223, S::AsIs, 0.15, F::Plain, 2, 3, "長さ（Y0:Z6から鼻尖外側までの線上における長さ）", "Nose wing Y1:Z5 length along the line from Y0:Z6 to the outer nose tip"},
    {PARAM_FIELD(W, cmD_DefNoseWingY3Z3), 1224, S::AsIs, 1.0, F::Plain, 2, 3, "高さ(Z)（鼻翼Y0:Z6からの相対）", "Nose wing Y3:Z3 depth (Z) from wing Y0:Z6"},
    {PARAM_FIELD(W, cmW_DefNoseWingY3Z5), 1225, S::AsIs, 0.3, F::Plain, 2, 3, "幅(X)（相対）", "Nose wing Y3:Z5 width (X), relative"},
    {PARAM_FIELD(W, cmD_DefNoseWingY3Z5), 1226, S::AsIs, 0.15, F::Plain, 2, 3, "高さ(Z)（鼻翼Y3:Z6からの相対）", "Nose wing Y3:Z5 depth (Z) from wing Y3:Z6"},
    {PARAM_FIELD(W, cmW_DefNoseWingY3Z6), 1227, S::AsIs, 0.2, F::Plain, 2, 3, "幅(X)（相対）", "Nose wing Y3:Z6 width (X), relative"},
    {PARAM_FIELD(W, cmH_DefNoseWingY3Z6), 1228, S::AsIs, 0.41, F::Plain, 2, 3, "高さ(Y)（鼻翼Y5:Z6からの相対）", "Nose wing Y3:Z6 height (Y) from wing Y5:Z6"},
    {PARAM_FIELD(W, cmD_DefNoseWingY4Z3), 1229, S::AsIs, 1.0, F::Plain, 2, 3, "高さ(Z)（鼻翼Y5:Z6からの相対）", "Nose wing Y4:Z3 depth (Z) from wing Y5:Z6"},
    {PARAM_FIELD(W, cmW_DefNoseWingY4Z5), 1230, S::AsIs, 0.2, F::Plain, 2, 3, "幅(X)（鼻翼Y4:Z6からの相対）", "Nose wing Y4:Z5 width (X) from wing Y4:Z6"},
    {PARAM_FIELD(W, cmH_DefNoseWingY4Z5), 1231, S::AsIs, 0.2, F::Plain, 2, 3, "高さ(Y)（鼻翼Y4:Z6からの相対）", "Nose wing Y4:Z5 height (Y) from wing Y4:Z6"},
    {PARAM_FIELD(W, cmD_DefNoseWingY4Z5), 1232, S::AsIs, 0.08, F::Plain, 2, 3, "高さ(Z)（鼻翼Y4:Z6からの相対）", "Nose wing Y4:Z5 depth (Z) from wing Y4:Z6"},
    {PARAM_FIELD(W, cmW_DefNoseWingY5Z6), 1233, S::Half, 1.1, F::Half, 2, 1, "幅(X)", "Nose wing Y5:Z6 full width (X)"},
    {PARAM_FIELD(W, cmH_DefNoseWingY5Z6), 1234, S::AsIs, -0.05, F::Plain, 2, 3, "高さ(Y)（相対）", "Nose wing Y5:Z6 height (Y), relative"},
    {PARAM_FIELD(W, cmD_DefNoseWingY5Z6), 1235, S::AsIs, 0.4, F::Plain, 2, 3, "高さ(Z)（相対）", "Nose wing Y5:Z6 depth (Z), relative"},
};

// Row k: LX 1236 + 3k, LPy 1237 + 3k, LPz 1238 + 3k.
constexpr CurveRow kCurves[] = {
    {"cmDefNoseWgY%d_LXC_", 0, CurveSlotAt<&W::cmDefNoseWgY_LXC_, 0>, 1236, 5, kFlatKnots5, {}},
    {"cmDefNoseWgY%d_LXC_", 1, CurveSlotAt<&W::cmDefNoseWgY_LXC_, 1>, 1239, 5,
     {{0.0, 0.0}, {0.25, 0.0}, {0.5, 0.0}, {0.75, -0.056}, {1.0, 0.0}}, {TanL(3, -0.1, 0.1)}},
    {"cmDefNoseWgY%d_LXC_", 2, CurveSlotAt<&W::cmDefNoseWgY_LXC_, 2>, 1242, 5,
     {{0.0, 0.0}, {0.25, 0.0}, {0.501, 0.139}, {0.747, 0.169}, {1.0, 0.0}},
     {TanL(2, -0.094, 0.069), TanR(2, 0.1, 0.14), TanL(3, -0.1, 0.042)}},
    {"cmDefNoseWgY%d_LXC_", 3, CurveSlotAt<&W::cmDefNoseWgY_LXC_, 3>, 1245, 5,
     {{0.0, 0.0}, {0.25, 0.0}, {0.496, 0.084}, {0.75, 0.1}, {1.0, 0.0}},
     {TanR(1, 0.1, 0.153), TanR(2, 0.094, 0.223), TanL(3, -0.1, 0.14), TanL(4, -0.1, -0.18)}},
    {"cmDefNoseWgY%d_LXC_", 4, CurveSlotAt<&W::cmDefNoseWgY_LXC_, 4>, 1248, 5,
     {{0.0, 0.0}, {0.25, 0.0}, {0.5, 0.1}, {0.75, 0.1}, {1.0, -0.028}}, {TanL(3, -0.1, 0.067)}},
    {"cmDefNoseWgY%d_LXC_", 5, CurveSlotAt<&W::cmDefNoseWgY_LXC_, 5>, 1251, 5,
     {{0.0, 0.0}, {0.25, 0.1}, {0.5, 0.1}, {0.75, 0.085}, {1.0, 0.0}}, {}},
    {"cmDefNoseWgY%d_LPyC_", 0, CurveSlotAt<&W::cmDefNoseWgY_LPyC_, 0>, 1237, 5, kFlatKnots5, {}},
    {"cmDefNoseWgY%d_LPyC_", 1, CurveSlotAt<&W::cmDefNoseWgY_LPyC_, 1>, 1240, 5,
     {{0.0, -0.083}, {0.25, -0.6}, {0.5, -0.333}, {0.75, 0.0}, {1.0, 0.0}}, {TanR(2, 0.1, 0.375), TanL(3, -0.1, -0.2)}},
    {"cmDefNoseWgY%d_LPyC_", 2, CurveSlotAt<&W::cmDefNoseWgY_LPyC_, 2>, 1243, 5,
     {{0.0, 0.0}, {0.25, -0.264}, {0.5, -0.153}, {0.753, -0.028}, {1.0, 0.0}}, {}},
    {"cmDefNoseWgY%d_LPyC_", 3, CurveSlotAt<&W::cmDefNoseWgY_LPyC_, 3>, 1246, 5, kFlatKnots5, {}},
    {"cmDefNoseWgY%d_LPyC_", 4, CurveSlotAt<&W::cmDefNoseWgY_LPyC_, 4>, 1249, 5, kFlatKnots5, {}},
    {"cmDefNoseWgY%d_LPyC_", 5, CurveSlotAt<&W::cmDefNoseWgY_LPyC_, 5>, 1252, 5,
     {{0.0, 0.0}, {0.25, 0.056}, {0.5, -0.028}, {0.75, 0.042}, {1.0, 0.0}}, {}},
    {"cmDefNoseWgY%d_LPzC_", 0, CurveSlotAt<&W::cmDefNoseWgY_LPzC_, 0>, 1238, 5, kFlatKnots5, {}},
    {"cmDefNoseWgY%d_LPzC_", 1, CurveSlotAt<&W::cmDefNoseWgY_LPzC_, 1>, 1241, 5,
     {{0.0, 0.0}, {0.25, 0.0}, {0.5, -0.222}, {0.75, -0.111}, {1.0, 0.0}}, {}},
    {"cmDefNoseWgY%d_LPzC_", 2, CurveSlotAt<&W::cmDefNoseWgY_LPzC_, 2>, 1244, 5,
     {{0.0, 0.0}, {0.25, 0.0}, {0.5, 0.0}, {0.75, 0.0}, {1.0, -0.1}}, {}},
    {"cmDefNoseWgY%d_LPzC_", 3, CurveSlotAt<&W::cmDefNoseWgY_LPzC_, 3>, 1247, 5,
     {{0.0, 0.0}, {0.25, 0.0}, {0.5, 0.0}, {0.75, 0.0}, {1.0, -0.1}}, {}},
    {"cmDefNoseWgY%d_LPzC_", 4, CurveSlotAt<&W::cmDefNoseWgY_LPzC_, 4>, 1250, 5,
     {{0.0, 0.0}, {0.25, 0.0}, {0.5, 0.0}, {0.666, 0.0}, {1.0, 0.0}}, {}},
    {"cmDefNoseWgY%d_LPzC_", 5, CurveSlotAt<&W::cmDefNoseWgY_LPzC_, 5>, 1253, 5, kFlatKnots5, {}},
};
// clang-format on

using namespace headerItem;
// The curves of one wing row Yk.
constexpr GroupCurve kWingRow[] = {{"LX", nullptr, "cmDefNoseWgY%d_LXC_"},
                                   {"LPy", nullptr, "cmDefNoseWgY%d_LPyC_"},
                                   {"LPz", nullptr, "cmDefNoseWgY%d_LPzC_"}};
// clang-format off
// There is no section for the wing row Y2.
constexpr auto kHeader = HeaderList(
    Banner(),
    Section("鼻翼Y0", "Nose wing row Y0"),
    Heading("Z6", "Point Z6").Joined(),
    Defines("cmW_DefNoseWingY0Z6", "cmD_DefNoseWingY0Z6").Joined(),
    Section("鼻翼Y1", "Nose wing row Y1"),
    Heading("Z3", "Point Z3").Joined(),
    Define("cmD_DefNoseWingY1Z3").Joined(),
    Heading("Z5", "Point Z5").Joined(),
    Define("cmL_NoseWingY1Z5").Joined(),
    Section("鼻翼Y3", "Nose wing row Y3"),
    Heading("Z3", "Point Z3").Joined(),
    Define("cmD_DefNoseWingY3Z3").Joined(),
    Heading("Z5", "Point Z5").Joined(),
    Defines("cmW_DefNoseWingY3Z5", "cmD_DefNoseWingY3Z5").Joined(),
    Heading("Z6", "Point Z6").Joined(),
    Defines("cmW_DefNoseWingY3Z6", "cmH_DefNoseWingY3Z6").Joined(),
    Section("鼻翼Y4", "Nose wing row Y4"),
    Heading("Z3", "Point Z3").Joined(),
    Define("cmD_DefNoseWingY4Z3").Joined(),
    Heading("Z5", "Point Z5").Joined(),
    Defines("cmW_DefNoseWingY4Z5", "cmD_DefNoseWingY4Z5").Joined(),
    Section("鼻翼Y5", "Nose wing row Y5"),
    Heading("Z6", "Point Z6").Joined(),
    Defines("cmW_DefNoseWingY5Z6", "cmD_DefNoseWingY5Z6").Joined(),
    Section("鼻翼Y0-5曲線", "Nose wing curves"),
    CurveGroup("Y%d曲線", "Wing row Y%d", 0, kWingRow),
    CurveGroup("Y%d曲線", "Wing row Y%d", 1, kWingRow),
    CurveGroup("Y%d曲線", "Wing row Y%d", 2, kWingRow),
    CurveGroup("Y%d曲線", "Wing row Y%d", 3, kWingRow),
    CurveGroup("Y%d曲線", "Wing row Y%d", 4, kWingRow),
    CurveGroup("Y%d曲線", "Wing row Y%d", 5, kWingRow));
// clang-format on
}  // namespace

// Binds the region number 8, the key "LNoseW", the two titles and the three anonymous-namespace
// tables into the one object the rest of the program can reach. The number and key match the "08"
// and "LNoseW" in the exported file name the header gives. constinit forces static initialization,
// so code running during another file's dynamic initialization already sees a filled table.
// kFields rows follow the member order of the struct. The curve ids interleave by row: Y2's LPy,
// for example, is 1237 + 3·2 = 1243, which matches its row.
constinit const RegionTable LNoseWParams::kTable = {8, "LNoseW", "鼻翼部", "Nose wings", kFields, kCurves, kHeader};

// Every default, both scalar and curve, comes from the rows above, so a default is changed by
// editing its row. Every written-out knot list runs x from 0.0 to 1.0 in increasing order, as the
// five-knot flat rows presumably do too. The first argument of each TanL or TanR stays within 0–4,
// one per knot. For example, Y2's LX row adds tangents on both sides of knot 2 and on the left of
// knot 3. Rows Y0 of all three kinds, Y3 and Y4 of LPy, and Y5 of LPz use kFlatKnots5 with no
// tangents.
void LNoseWParams::SetDefaults() { ApplyDefaults(kTable, this); }

// Output order follows kHeader, not kFields. Y2 has no scalar fields and so no scalar section, but
// its curves still appear through the CurveGroup with index 2, which expands kWingRow's three
// names with 2. Because the method is const, exporting never changes the parameters.
Bool LNoseWParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
