/*
 * Describes region 11 as constant rows: 16 scalar fields with ids 1376 to 1391, 21 curve slots
 * with ids 1392 to 1412 and the header layout, joined in kTable. Curve rows follow member-array
 * order, while the ids interleave by face row: U6 XY is 1392 and U6 XZ is 1393, then comes U7's
 * pair, and from U8 on the LX and LZ curves alternate the same way, with U12 having only LZ at
 * 1404. corpusLwrSums has no row, so SetDefaults sets the sums itself and UpdateRatioSums
 * recomputes them from the four ratios.
 */
#include "lJawParams.h"

#include "headerFormat.h"

namespace {
using J = LJawParams;
using S = Storage;
using F = ValueForm;

// The lower-edge sums have no rows.
// clang-format off
constexpr FieldRow kFields[] = {
    {PARAM_FIELD(J, cmW_DefLJawRoot), 1376, S::AsIs, -0.2, F::Plain, 3, 3, "幅(X)（楕円体極点からの相対）", "Jaw root width (X) from the ellipsoid pole"},
    {PARAM_FIELD(J, cmH_DefLJawRoot), 1377, S::AsIs, -2.5, F::Plain, 3, 3, "高さ(Y)（楕円体極点からの相対）", "Jaw root height (Y) from the ellipsoid pole"},
    {PARAM_FIELD(J, cmD_DefLJawRoot), 1378, S::AsIs, 0.75, F::Plain, 3, 3, "高さ(Z)（楕円体極点からの相対）", "Jaw root depth (Z) from the ellipsoid pole"},
    {PARAM_FIELD(J, cmW_DefLJawCorner), 1379, S::AsIs, -1.8, F::Plain, 2, 3, "幅(X)（付け根からの相対）", "Jaw angle width (X) from the jaw root"},
    {PARAM_FIELD(J, cmH_DefLJawCorner), 1380, S::AsIs, -5.3, F::Plain, 2, 3, "高さ(Y)（付け根からの相対）", "Jaw angle height (Y) from the jaw root"},
    {PARAM_FIELD(J, cmD_DefLJawCorner), 1381, S::AsIs, 1.2, F::Plain, 2, 3, "高さ(Z)（付け根からの相対）", "Jaw angle depth (Z) from the jaw root"},
    {PARAM_FIELD(J, cmD_LJawCorpusLwrPt1), 1382, S::AsIs, 0.8, F::Plain, 1, 3, "下顎体部下縁1点から2点間の高さ(Z)", "Jaw body lower edge points 1-2 depth (Z) share", Measure::Ratio},
    {PARAM_FIELD(J, cmD_LJawCorpusLwrPt2), 1383, S::AsIs, 1.2, F::Plain, 1, 3, "下顎体部下縁2点から3点間の高さ(Z)", "Jaw body lower edge points 2-3 depth (Z) share", Measure::Ratio},
    {PARAM_FIELD(J, cmD_LJawCorpusLwrPt3), 1384, S::AsIs, 0.9, F::Plain, 1, 3, "下顎体部下縁3点から4点間の高さ(Z)", "Jaw body lower edge points 3-4 depth (Z) share", Measure::Ratio},
    {PARAM_FIELD(J, cmD_LJawCorpusLwrPt4), 1385, S::AsIs, 1.0, F::Plain, 1, 3, "下顎体部下縁4点から5点間の高さ(Z)", "Jaw body lower edge points 4-5 depth (Z) share", Measure::Ratio},
    {PARAM_FIELD(J, cmD_LJawBtmMdPtOfs), 1386, S::AsIs, -0.5, F::Plain, 2, 3, "下顎部下底中央線中間点調整（下顎体部下縁中間点からの相対）", "Jaw bottom centre line middle point adjustment"},
    {PARAM_FIELD(J, cmT_DefChin), 1387, S::AsIs, 0.5, F::Plain, 4, 3, "厚み(Y)", "Chin thickness (Y)"},
    {PARAM_FIELD(J, cmW_DefChinTop), 1388, S::Half, 1.5, F::Half, 3, 1, "上部の幅(X)", "Chin top full width (X)"},
    {PARAM_FIELD(J, cmW_DefChinBtm), 1389, S::Half, 2.1, F::Half, 3, 1, "下部の幅(X)", "Chin bottom full width (X)"},
    {PARAM_FIELD(J, cmD_DefChinBtm), 1390, S::AsIs, -1.0, F::Plain, 3, 3, "下部の高さ(Z)", "Chin bottom depth (Z)"},
    {PARAM_FIELD(J, cmD_DefChinBtmTip), 1391, S::AsIs, -0.6, F::Plain, 2, 3, "下部先端の高さ(Z)", "Chin bottom tip depth (Z)"},
};

// U curves have 3 knots, V curves 5.
constexpr CurveRow kCurves[] = {
    {"cmDefFaceU%dXYC_", 6, CurveSlotAt<&J::cmDefFaceUXYC_, 0>, 1392, 3, {{0.0, 0.0}, {0.5, -0.2}, {1.0, -0.25}}, {}},
    {"cmDefFaceU%dXYC_", 7, CurveSlotAt<&J::cmDefFaceUXYC_, 1>, 1394, 3, {{0.0, 0.0}, {0.5, -0.4}, {1.0, 0.0}},
     {TanR(0, 0.12, -0.172)}},
    {"cmDefFaceU%dXZC_", 6, CurveSlotAt<&J::cmDefFaceUXZC_, 0>, 1393, 3, {{0.0, 0.0}, {0.5, 0.14}, {1.0, 0.0}},
     {TanR(0, 0.068, 0.278)}},
    {"cmDefFaceU%dXZC_", 7, CurveSlotAt<&J::cmDefFaceUXZC_, 1>, 1395, 3, {{0.0, 0.0}, {0.5, 0.168}, {1.0, 0.1}},
     {TanR(0, 0.007, 0.167)}},
    {"cmDefFaceU%dLXC_", 8, CurveSlotAt<&J::cmDefFaceULXC_, 0>, 1396, 3, {{0.0, 0.0}, {0.5, -0.139}, {1.0, 0.0}},
     {TanR(0, 0.1, -0.083), TanR(1, 0.101, -0.056)}},
    {"cmDefFaceU%dLXC_", 9, CurveSlotAt<&J::cmDefFaceULXC_, 1>, 1398, 3, {{0.0, 0.0}, {0.5, 0.167}, {1.0, 0.389}},
     {TanL(1, -0.099, -0.167)}},
    {"cmDefFaceU%dLXC_", 10, CurveSlotAt<&J::cmDefFaceULXC_, 2>, 1400, 3, {{0.0, 0.0}, {0.501, 0.056}, {1.0, 0.333}},
     {TanR(0, 0.101, -0.056), TanL(2, -0.096, 0.278)}},
    {"cmDefFaceU%dLXC_", 11, CurveSlotAt<&J::cmDefFaceULXC_, 3>, 1402, 3, {{0.0, 0.0}, {0.5, 0.0}, {1.0, 0.25}}, {}},
    {"cmDefFaceU%dLZC_", 8, CurveSlotAt<&J::cmDefFaceULZC_, 0>, 1397, 3, {{0.0, 0.0}, {0.5, 0.195}, {1.0, -0.222}},
     {TanR(0, 0.101, 0.139), TanR(1, 0.1, 0.139)}},
    {"cmDefFaceU%dLZC_", 9, CurveSlotAt<&J::cmDefFaceULZC_, 1>, 1399, 3, {{0.0, 0.0}, {0.497, 0.111}, {0.999, -0.222}},
     {TanR(0, 0.099, -0.056), TanR(1, 0.103, 0.194), TanL(2, -0.104, 0.111)}},
    {"cmDefFaceU%dLZC_", 10, CurveSlotAt<&J::cmDefFaceULZC_, 2>, 1401, 3, {{0.0, 0.0}, {0.499, 0.083}, {1.0, 0.0}},
     {TanR(0, 0.1, -0.25), TanL(1, -0.101, 0.111), TanR(1, 0.1, 0.139), TanL(2, -0.106, 0.361)}},
    {"cmDefFaceU%dLZC_", 11, CurveSlotAt<&J::cmDefFaceULZC_, 3>, 1403, 3, {{0.0, 0.0}, {0.497, 0.055}, {1.0, 0.0}},
     {TanR(0, 0.103, -0.222), TanR(1, 0.1, 0.139), TanL(2, -0.096, 0.222)}},
    {"cmDefFaceU%dLZC_", 12, CurveSlotAt<&J::cmDefFaceULZC_, 4>, 1404, 3, {{0.0, 0.0}, {0.498, -0.111}, {1.0, -0.194}},
     {TanR(0, 0.104, -0.306), TanL(1, -0.1, 0.194), TanR(1, 0.099, 0.028), TanL(2, -0.099, 0.389)}},
    {"cmDefFaceV%dLPC_", 2, CurveSlotAt<&J::cmDefFaceVLPC_, 0>, 1405, 5, kFlatKnots5, {}},
    {"cmDefFaceV%dLPC_", 3, CurveSlotAt<&J::cmDefFaceVLPC_, 1>, 1407, 5, kFlatKnots5, {}},
    {"cmDefFaceV%dLPC_", 4, CurveSlotAt<&J::cmDefFaceVLPC_, 2>, 1409, 5, kFlatKnots5, {}},
    {"cmDefFaceV%dLPC_", 5, CurveSlotAt<&J::cmDefFaceVLPC_, 3>, 1411, 5,
     {{0.0, 0.0}, {0.247, 0.236}, {0.5, 0.0}, {0.75, 0.0}, {1.0, 0.0}}, {TanL(2, -0.097, -0.278)}},
    {"cmDefFaceV%dLZC_", 2, CurveSlotAt<&J::cmDefFaceVLZC_, 0>, 1406, 5, kFlatKnots5, {}},
    {"cmDefFaceV%dLZC_", 3, CurveSlotAt<&J::cmDefFaceVLZC_, 1>, 1408, 5, kFlatKnots5, {}},
    {"cmDefFaceV%dLZC_", 4, CurveSlotAt<&J::cmDefFaceVLZC_, 2>, 1410, 5, kFlatKnots5, {}},
    {"cmDefFaceV%dLZC_", 5, CurveSlotAt<&J::cmDefFaceVLZC_, 3>, 1412, 5, kFlatKnots5, {TanL(2, -0.097, 0.639)}},
};
// clang-format on

// The lower-edge sums of the default ratios 0.8, 1.2, 0.9, 1.0, as UpdateRatioSums computes them.
constexpr Float kDefaultCorpusLwrSums[5] = {0.0, 0.8, 2.0, 2.9, 3.9};
// The last running sum. With the array above: 0, then 0 + 0.8 = 0.8, + 1.2 = 2.0, + 0.9 = 2.9, +
// 1.0 = 3.9. If a default ratio in kFields changes, these two constants must change with it.
constexpr Float kDefaultCorpusLwrTotal = 3.9;

using namespace headerItem;
// The curves of one face row Uk (XY and XZ for U6 and U7, LX and LZ below them) and of one face
// column Vk.
constexpr GroupCurve kFaceRowXY[] = {{"XY曲線", nullptr, "cmDefFaceU%dXYC_"}, {"XZ曲線", nullptr, "cmDefFaceU%dXZC_"}};
// Names for rows U8 to U11. CurveGroup puts the row number into each pattern, so row 9 gives
// cmDefFaceU9LXC_ and cmDefFaceU9LZC_. Row 12 cannot use this list, because cmDefFaceULXC_ has
// slots for rows 8 to 11 only.
constexpr GroupCurve kFaceRowL[] = {{"LX曲線", nullptr, "cmDefFaceU%dLXC_"}, {"LZ曲線", nullptr, "cmDefFaceU%dLZC_"}};
// Names for columns V2 to V5; column 3 gives cmDefFaceV3LPC_ and cmDefFaceV3LZC_, whose ids are
// consecutive, 1407 and 1408.
constexpr GroupCurve kFaceColumn[] = {{"LP曲線", nullptr, "cmDefFaceV%dLPC_"}, {"LZ曲線", nullptr, "cmDefFaceV%dLZC_"}};
// clang-format off
constexpr auto kHeader = HeaderList(
    Banner(),
    Heading("付け根", "Jaw root"),
    Defines("cmW_DefLJawRoot", "cmD_DefLJawRoot").Joined(),
    Heading("下顎角", "Jaw angle"),
    Defines("cmW_DefLJawCorner", "cmD_DefLJawCorner").Joined(),
    Heading("下顎体部下縁（下顎体部下縁1点から5点間のZ軸長に対する総和割合）", "Lower edge of the jaw body (shares of its Z length)"),
    Defines("cmD_LJawCorpusLwrPt1", "cmD_LJawCorpusLwrPt4").Joined(),
    EmptyLine(),
    Define("cmD_LJawBtmMdPtOfs").Joined(),
    Heading("顎先", "Chin"),
    Defines("cmT_DefChin", "cmD_DefChinBtmTip").Joined(),
    Section("顔部U曲線", "Face U curves"),
    CurveGroup("顔部U%d曲線", "Face row U%d", 6, kFaceRowXY),
    CurveGroup("顔部U%d曲線", "Face row U%d", 7, kFaceRowXY),
    CurveGroup("顔部U%d曲線", "Face row U%d", 8, kFaceRowL),
    CurveGroup("顔部U%d曲線", "Face row U%d", 9, kFaceRowL),
    CurveGroup("顔部U%d曲線", "Face row U%d", 10, kFaceRowL),
    CurveGroup("顔部U%d曲線", "Face row U%d", 11, kFaceRowL),
    // U12 has only its LZ curve.
    SubSection("顔部U%d曲線", "Face row U%d", 12),
    CurveBlock("LZ曲線", nullptr, "cmDefFaceU%dLZC_", 12),
    Section("顔部V曲線", "Face V curves"),
    CurveGroup("顔部V%d曲線", "Face column V%d", 2, kFaceColumn),
    CurveGroup("顔部V%d曲線", "Face column V%d", 3, kFaceColumn),
    CurveGroup("顔部V%d曲線", "Face column V%d", 4, kFaceColumn),
    CurveGroup("顔部V%d曲線", "Face column V%d", 5, kFaceColumn));
// clang-format on
}  // namespace

// Region 11 with its code name and two display names; constinit builds it as a constant before any
// dynamic initialiser elsewhere can read LJawParams::kTable.
constinit const RegionTable LJawParams::kTable = {11, "LJaw", "下顎部", "Lower jaw", kFields, kCurves, kHeader};

// The table covers every member except corpusLwrSums, so the sums are written after the table
// pass.
void LJawParams::SetDefaults() {
  // Sets the table-backed members, including the four lower-edge ratios 0.8, 1.2, 0.9 and 1.0.
  ApplyDefaults(kTable, this);
  // Copies the five precomputed sums instead of calling UpdateRatioSums; the bound 5 is the ratio
  // count 4 plus the leading 0.
  for (Int32 i = 0; i < 5; ++i) corpusLwrSums.ratioSums[i] = kDefaultCorpusLwrSums[i];
  // The total is set on its own and equals the last sum, 3.9.
  corpusLwrSums.ratioTotal = kDefaultCorpusLwrTotal;
}

// Call this after changing any of the four ratios. No other method of this struct recomputes the
// sums, and SetDefaults writes fixed values.
void LJawParams::UpdateRatioSums() {
  // The ratios go in point order, Pt1 first, because a running sum depends on that order.
  corpusLwrSums.Update({cmD_LJawCorpusLwrPt1, cmD_LJawCorpusLwrPt2, cmD_LJawCorpusLwrPt3, cmD_LJawCorpusLwrPt4});
}

// Returns WriteRegionHeader's result unchanged; being const, it leaves the ratios and sums as they
// were.
Bool LJawParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
