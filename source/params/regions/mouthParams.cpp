/*
 * Describes region 10, the mouth, as tables. kFields gives each scalar its member, id, storage,
 * default, display form and labels. kCurves gives the sixteen lip curves with their ids, four
 * default knots each and tangents. kHeader lays out the exported header. Ids run from 1280 to
 * 1375: the upper-lip curves (1317–1324) sit between the upper-lip and lower-lip scalars, and the
 * lower-lip curves (1362–1369) sit before the oral-cavity scalars. Seven blocks of five width
 * shares each feed a RatioSums<5> through kRatioBlocks, and SetDefaults refreshes these after
 * applying the defaults. Each constructor points the two eight-entry lip-curve tables at the
 * object's own curve members.
 */
#include "mouthParams.h"

#include "headerFormat.h"

namespace {
// The members live in MouthFields, the tables are handed a MouthParams.
using M = MouthParams;
using S = Storage;
using F = ValueForm;

// Ratio blocks (rows 11-17, 18-24, 25-31, 69-75, 76-82, 83-89, 90-96) have no rows of their own
// for their sums; the interior flags have no define line.
// clang-format off
constexpr FieldRow kFields[] = {
    {PARAM_FIELD(M, cmW_DefMouth), 1280, S::Half, 3.5, F::Half, 3, 1, "幅(X)", "Mouth full width (X)"},
    {PARAM_FIELD(M, cmD_DefMouth), 1281, S::AsIs, 0.2, F::Plain, 3, 3, "高さ(Z)", "Mouth depth (Z)"},
    {PARAM_FIELD(M, cmW_DefLips), 1282, S::Half, 2.6, F::Half, 4, 1, "幅(X)", "Lips full width (X)"},
    {PARAM_FIELD(M, cmL_DefLipsOuToCrotch), 1283, S::AsIs, 0.2, F::Plain, 1, 3, "裂け目までの長さ", "Lips length to the corner slit"},
    {PARAM_FIELD(M, cmW_DefNasolabialExt), 1284, S::AsIs, 0.3, F::Plain, 1, 3, "唇の外側からの幅(X)", "Nasolabial extension point width (X) from the outer lip"},
    {PARAM_FIELD(M, cmH_DefNasolabialExt), 1285, S::AsIs, 0.0, F::Plain, 1, 3, "唇の外側からの高さ(Y)", "Nasolabial extension point height (Y) from the outer lip"},
    {PARAM_FIELD(M, showUprMouthInterior), 1286, S::AsIs, 1.0, F::None, 0, 0, nullptr, "Show upper mouth interior"},
    {PARAM_FIELD(M, cmD_DefUprLip), 1287, S::AsIs, 0.6, F::Plain, 3, 3, "高さ(Z)", "Upper lip depth (Z)"},
    {PARAM_FIELD(M, cmTH_DefUprLip), 1288, S::AsIs, 0.8, F::Plain, 3, 3, "厚み(Y)", "Upper lip thickness (Y)"},
    {PARAM_FIELD(M, cmD_DefUprLipTip), 1289, S::AsIs, -0.3, F::Plain, 2, 3, "先端の高さ(Z)", "Upper lip tip depth (Z)"},
    {PARAM_FIELD(M, cmW_DefUprLipOuPt1), 1290, S::AsIs, 0.7, F::Plain, 2, 3, "点1の幅(X)（唇の幅に対する総和割合）", "Upper lip outer line point 1 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefUprLipOuPt2), 1291, S::AsIs, 1.0, F::Plain, 2, 3, "点2の幅(X)（唇の幅に対する総和割合）", "Upper lip outer line point 2 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefUprLipOuPt3), 1292, S::AsIs, 1.4, F::Plain, 2, 3, "点3の幅(X)（唇の幅に対する総和割合）", "Upper lip outer line point 3 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefUprLipOuPt4), 1293, S::AsIs, 1.0, F::Plain, 2, 3, "点4の幅(X)（唇の幅に対する総和割合）", "Upper lip outer line point 4 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefUprLipOuPt5), 1294, S::AsIs, 1.0, F::Plain, 2, 3, "点5の幅(X)（唇の幅に対する総和割合）", "Upper lip outer line point 5 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefUprLipMdPt1), 1295, S::AsIs, 0.9, F::Plain, 2, 3, "点1の幅(X)（唇の幅に対する総和割合）", "Upper lip middle line point 1 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefUprLipMdPt2), 1296, S::AsIs, 1.0, F::Plain, 2, 3, "点2の幅(X)（唇の幅に対する総和割合）", "Upper lip middle line point 2 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefUprLipMdPt3), 1297, S::AsIs, 1.4, F::Plain, 2, 3, "点3の幅(X)（唇の幅に対する総和割合）", "Upper lip middle line point 3 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefUprLipMdPt4), 1298, S::AsIs, 1.0, F::Plain, 2, 3, "点4の幅(X)（唇の幅に対する総和割合）", "Upper lip middle line point 4 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefUprLipMdPt5), 1299, S::AsIs, 0.9, F::Plain, 2, 3, "点5の幅(X)（唇の幅に対する総和割合）", "Upper lip middle line point 5 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefUprLipInPt1), 1300, S::AsIs, 0.7, F::Plain, 2, 3, "点1の幅(X)（唇の幅に対する総和割合）", "Upper lip inner line point 1 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefUprLipInPt2), 1301, S::AsIs, 1.0, F::Plain, 2, 3, "点2の幅(X)（唇の幅に対する総和割合）", "Upper lip inner line point 2 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefUprLipInPt3), 1302, S::AsIs, 1.4, F::Plain, 2, 3, "点3の幅(X)（唇の幅に対する総和割合）", "Upper lip inner line point 3 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefUprLipInPt4), 1303, S::AsIs, 1.0, F::Plain, 2, 3, "点4の幅(X)（唇の幅に対する総和割合）", "Upper lip inner line point 4 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefUprLipInPt5), 1304, S::AsIs, 1.0, F::Plain, 2, 3, "点5の幅(X)（唇の幅に対する総和割合）", "Upper lip inner line point 5 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmTD_DefUprLipBtm1), 1305, S::AsIs, 0.4, F::Plain, 2, 3, "点1の厚み(Z)", "Upper lip bottom point 1 thickness (Z)"},
    {PARAM_FIELD(M, cmTD_DefUprLipBtm2), 1306, S::AsIs, 0.4, F::Plain, 2, 3, "点2の厚み(Z)", "Upper lip bottom point 2 thickness (Z)"},
    {PARAM_FIELD(M, cmTD_DefUprLipBtm3), 1307, S::AsIs, 0.3, F::Plain, 2, 3, "点3の厚み(Z)", "Upper lip bottom point 3 thickness (Z)"},
    {PARAM_FIELD(M, cmTD_DefUprLipBtm4), 1308, S::AsIs, 0.2, F::Plain, 2, 3, "点4の厚み(Z)", "Upper lip bottom point 4 thickness (Z)"},
    {PARAM_FIELD(M, cmTD_DefUprLipBtm5), 1309, S::AsIs, 0.2, F::Plain, 2, 3, "点5の厚み(Z)", "Upper lip bottom point 5 thickness (Z)"},
    {PARAM_FIELD(M, cmTD_DefUprLipBtm6), 1310, S::AsIs, 0.18, F::Plain, 2, 3, "点6の厚み(Z)", "Upper lip bottom point 6 thickness (Z)"},
    {PARAM_FIELD(M, cmH_DefUprLipBtmTip1), 1311, S::AsIs, -0.1, F::Plain, 1, 3, "点1の高さ(Y)", "Upper lip bottom edge point 1 height (Y)"},
    {PARAM_FIELD(M, cmH_DefUprLipBtmTip2), 1312, S::AsIs, -0.1, F::Plain, 1, 3, "点2の高さ(Y)", "Upper lip bottom edge point 2 height (Y)"},
    {PARAM_FIELD(M, cmH_DefUprLipBtmTip3), 1313, S::AsIs, -0.075, F::Plain, 1, 3, "点3の高さ(Y)", "Upper lip bottom edge point 3 height (Y)"},
    {PARAM_FIELD(M, cmH_DefUprLipBtmTip4), 1314, S::AsIs, -0.05, F::Plain, 1, 3, "点4の高さ(Y)", "Upper lip bottom edge point 4 height (Y)"},
    {PARAM_FIELD(M, cmH_DefUprLipBtmTip5), 1315, S::AsIs, -0.05, F::Plain, 1, 3, "点5の高さ(Y)", "Upper lip bottom edge point 5 height (Y)"},
    {PARAM_FIELD(M, cmH_DefUprLipBtmTip6), 1316, S::AsIs, -0.025, F::Plain, 1, 3, "点6の高さ(Y)", "Upper lip bottom edge point 6 height (Y)"},
    {PARAM_FIELD(M, showLwrMouthInterior), 1325, S::AsIs, 1.0, F::None, 0, 0, nullptr, "Show lower mouth interior"},
    {PARAM_FIELD(M, cmD_DefLwrLip), 1326, S::AsIs, 0.2, F::Plain, 3, 3, "高さ(Z)", "Lower lip depth (Z)"},
    {PARAM_FIELD(M, cmTH_DefLwrLip), 1327, S::AsIs, 0.8, F::Plain, 3, 3, "厚み(Y)", "Lower lip thickness (Y)"},
    {PARAM_FIELD(M, cmD_DefLwrLipTip), 1328, S::AsIs, -0.3, F::Plain, 2, 3, "先端の高さ(Z)", "Lower lip tip depth (Z)"},
    {PARAM_FIELD(M, cmTD_DefLwrLipTop1), 1329, S::AsIs, 0.4, F::Plain, 2, 3, "点1の厚み(Z)", "Lower lip top point 1 thickness (Z)"},
    {PARAM_FIELD(M, cmTD_DefLwrLipTop2), 1330, S::AsIs, 0.4, F::Plain, 2, 3, "点2の厚み(Z)", "Lower lip top point 2 thickness (Z)"},
    {PARAM_FIELD(M, cmTD_DefLwrLipTop3), 1331, S::AsIs, 0.3, F::Plain, 2, 3, "点3の厚み(Z)", "Lower lip top point 3 thickness (Z)"},
    {PARAM_FIELD(M, cmTD_DefLwrLipTop4), 1332, S::AsIs, 0.2, F::Plain, 2, 3, "点4の厚み(Z)", "Lower lip top point 4 thickness (Z)"},
    {PARAM_FIELD(M, cmTD_DefLwrLipTop5), 1333, S::AsIs, 0.2, F::Plain, 2, 3, "点5の厚み(Z)", "Lower lip top point 5 thickness (Z)"},
    {PARAM_FIELD(M, cmTD_DefLwrLipTop6), 1334, S::AsIs, 0.18, F::Plain, 2, 3, "点6の厚み(Z)", "Lower lip top point 6 thickness (Z)"},
    {PARAM_FIELD(M, cmH_DefLwrLipTopTip1), 1335, S::AsIs, 0.1, F::Plain, 1, 3, "点1の高さ(Y)", "Lower lip top edge point 1 height (Y)"},
    {PARAM_FIELD(M, cmH_DefLwrLipTopTip2), 1336, S::AsIs, 0.1, F::Plain, 1, 3, "点2の高さ(Y)", "Lower lip top edge point 2 height (Y)"},
    {PARAM_FIELD(M, cmH_DefLwrLipTopTip3), 1337, S::AsIs, 0.075, F::Plain, 1, 3, "点3の高さ(Y)", "Lower lip top edge point 3 height (Y)"},
    {PARAM_FIELD(M, cmH_DefLwrLipTopTip4), 1338, S::AsIs, 0.05, F::Plain, 1, 3, "点4の高さ(Y)", "Lower lip top edge point 4 height (Y)"},
    {PARAM_FIELD(M, cmH_DefLwrLipTopTip5), 1339, S::AsIs, 0.05, F::Plain, 1, 3, "点5の高さ(Y)", "Lower lip top edge point 5 height (Y)"},
    {PARAM_FIELD(M, cmH_DefLwrLipTopTip6), 1340, S::AsIs, 0.025, F::Plain, 1, 3, "点6の高さ(Y)", "Lower lip top edge point 6 height (Y)"},
    {PARAM_FIELD(M, cmW_DefLwrLipInPt1), 1341, S::AsIs, 0.95, F::Plain, 2, 3, "点1の幅(X)（唇の幅に対する総和割合）", "Lower lip inner line point 1 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefLwrLipInPt2), 1342, S::AsIs, 1.0, F::Plain, 2, 3, "点2の幅(X)（唇の幅に対する総和割合）", "Lower lip inner line point 2 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefLwrLipInPt3), 1343, S::AsIs, 0.9, F::Plain, 2, 3, "点3の幅(X)（唇の幅に対する総和割合）", "Lower lip inner line point 3 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefLwrLipInPt4), 1344, S::AsIs, 0.9, F::Plain, 2, 3, "点4の幅(X)（唇の幅に対する総和割合）", "Lower lip inner line point 4 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefLwrLipInPt5), 1345, S::AsIs, 0.8, F::Plain, 2, 3, "点5の幅(X)（唇の幅に対する総和割合）", "Lower lip inner line point 5 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefLwrLipMdPt1), 1346, S::AsIs, 1.1, F::Plain, 2, 3, "点1の幅(X)（唇の幅に対する総和割合）", "Lower lip middle line point 1 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefLwrLipMdPt2), 1347, S::AsIs, 1.1, F::Plain, 2, 3, "点2の幅(X)（唇の幅に対する総和割合）", "Lower lip middle line point 2 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefLwrLipMdPt3), 1348, S::AsIs, 1.0, F::Plain, 2, 3, "点3の幅(X)（唇の幅に対する総和割合）", "Lower lip middle line point 3 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefLwrLipMdPt4), 1349, S::AsIs, 1.0, F::Plain, 2, 3, "点4の幅(X)（唇の幅に対する総和割合）", "Lower lip middle line point 4 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefLwrLipMdPt5), 1350, S::AsIs, 0.6, F::Plain, 2, 3, "点5の幅(X)（唇の幅に対する総和割合）", "Lower lip middle line point 5 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefLwrLipOuPt1), 1351, S::AsIs, 0.95, F::Plain, 2, 3, "点1の幅(X)（唇の幅に対する総和割合）", "Lower lip outer line point 1 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefLwrLipOuPt2), 1352, S::AsIs, 0.95, F::Plain, 2, 3, "点2の幅(X)（唇の幅に対する総和割合）", "Lower lip outer line point 2 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefLwrLipOuPt3), 1353, S::AsIs, 1.0, F::Plain, 2, 3, "点3の幅(X)（唇の幅に対する総和割合）", "Lower lip outer line point 3 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefLwrLipOuPt4), 1354, S::AsIs, 1.0, F::Plain, 2, 3, "点4の幅(X)（唇の幅に対する総和割合）", "Lower lip outer line point 4 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefLwrLipOuPt5), 1355, S::AsIs, 0.6, F::Plain, 2, 3, "点5の幅(X)（唇の幅に対する総和割合）", "Lower lip outer line point 5 width (X) share", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefLwrLipArdPt1), 1356, S::AsIs, 0.95, F::Plain, 2, 3, "点1の幅(X)（唇の幅に対する総和割合）", "Lower lip surround line point 1 width (X) share (kept for the export; does not shape the head)", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefLwrLipArdPt2), 1357, S::AsIs, 0.95, F::Plain, 2, 3, "点2の幅(X)（唇の幅に対する総和割合）", "Lower lip surround line point 2 width (X) share (kept for the export; does not shape the head)", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefLwrLipArdPt3), 1358, S::AsIs, 1.0, F::Plain, 2, 3, "点3の幅(X)（唇の幅に対する総和割合）", "Lower lip surround line point 3 width (X) share (kept for the export; does not shape the head)", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefLwrLipArdPt4), 1359, S::AsIs, 1.0, F::Plain, 2, 3, "点4の幅(X)（唇の幅に対する総和割合）", "Lower lip surround line point 4 width (X) share (kept for the export; does not shape the head)", Measure::Ratio},
    {PARAM_FIELD(M, cmW_DefLwrLipArdPt5), 1360, S::AsIs, 0.6, F::Plain, 2, 3, "点5の幅(X)（唇の幅に対する総和割合）", "Lower lip surround line point 5 width (X) share (kept for the export; does not shape the head)", Measure::Ratio},
    // Id 1361 belongs to no field.
    {PARAM_FIELD(M, cmW_DefOral), 1370, S::Half, 4.0, F::Half, 4, 1, "幅(X)", "Oral cavity full width (X)"},
    {PARAM_FIELD(M, cmH_DefOralUpr), 1371, S::AsIs, 2.5, F::Paren, 3, 2, "上側の高さ(Y)", "Oral cavity upper height (Y)"},
    {PARAM_FIELD(M, cmH_DefOralLwr), 1372, S::AsIs, -2.0, F::Paren, 3, 2, "下側の高さ(Y)", "Oral cavity lower height (Y)"},
    {PARAM_FIELD(M, cmD_DefOral), 1373, S::AsIs, -7.0, F::Plain, 4, 3, "高さ(Z)", "Oral cavity depth (Z)"},
    {PARAM_FIELD(M, cmH_OralAgl), 1374, S::Radians, 0.3490658503988659, F::Rad, 4, 2, "上下方向の角度", "Oral cavity up-down angle"},  // 20 degrees
    {PARAM_FIELD(M, cmD_OralUDAgl), 1375, S::Radians, 0.2617993877991494, F::Rad, 3, 2, "深度上下方向の角度", "Oral cavity up-down depth angle"},  // 15 degrees
};

// In the order of the two lip-curve tables, through which the defaults set them: upper outer,
// middle, inner, surround, then lower inner, middle, outer, surround, each (XY or XL, XZ).
constexpr CurveRow kCurves[] = {
    {"cmDefULipOuXYC_", 0, CurveSlot<&M::cmDefULipOuXYC_, M>, 1317, 4, {{0.0, 0.0}, {0.15, 0.2}, {0.7, 0.1}, {1.0, 0.0}},
     {TanR(2, 0.1, -0.125), TanL(3, -0.1, 0.075)}},
    {"cmDefULipOuXZC_", 0, CurveSlot<&M::cmDefULipOuXZC_, M>, 1318, 4, {{0.0, 0.0}, {0.15, 0.2}, {0.7, 0.225}, {1.0, 0.0}}, {}},
    {"cmDefULipMdXYC_", 0, CurveSlot<&M::cmDefULipMdXYC_, M>, 1319, 4, {{0.0, -0.17}, {0.25, 0.0}, {0.7, -0.05}, {1.0, 0.0}},
     {TanR(0, 0.1, 0.1), TanL(1, -0.1, -0.1)}},
    {"cmDefULipMdXZC_", 0, CurveSlot<&M::cmDefULipMdXZC_, M>, 1320, 4, {{0.0, 0.075}, {0.3, 0.3}, {0.7, 0.225}, {1.0, 0.0}},
     {TanR(1, 0.1, 0.1)}},
    {"cmDefULipInXYC_", 0, CurveSlot<&M::cmDefULipInXYC_, M>, 1321, 4, {{0.0, 0.0}, {0.25, 0.1}, {0.7, -0.05}, {1.0, 0.0}},
     {TanR(0, 0.1, 0.1), TanL(1, -0.1, -0.1)}},
    {"cmDefULipInXZC_", 0, CurveSlot<&M::cmDefULipInXZC_, M>, 1322, 4, {{0.0, 0.0}, {0.3, 0.2}, {0.7, 0.225}, {1.0, 0.0}},
     {TanR(1, 0.1, 0.1)}},
    {"cmDefULipArdXLC_", 0, CurveSlot<&M::cmDefULipArdXLC_, M>, 1323, 4, {{0.0, 0.2}, {0.33, 0.2}, {0.66, 0.35}, {1.0, 0.5}},
     {TanR(0, 0.1, -0.15)}},
    {"cmDefULipArdXZC_", 0, CurveSlot<&M::cmDefULipArdXZC_, M>, 1324, 4, {{0.0, -0.1}, {0.33, -0.05}, {0.66, 0.0}, {1.0, 0.2}},
     {TanR(1, 0.1, 0.125)}},
    {"cmDefLLipInXYC_", 0, CurveSlot<&M::cmDefLLipInXYC_, M>, 1362, 4, {{0.0, 0.0}, {0.25, 0.1}, {0.7, 0.05}, {1.0, 0.0}},
     {TanR(0, 0.1, 0.1), TanL(1, -0.1, -0.1)}},
    {"cmDefLLipInXZC_", 0, CurveSlot<&M::cmDefLLipInXZC_, M>, 1363, 4, {{0.0, 0.0}, {0.3, 0.2}, {0.7, 0.225}, {1.0, 0.0}},
     {TanR(1, 0.1, 0.1)}},
    {"cmDefLLipMdXYC_", 0, CurveSlot<&M::cmDefLLipMdXYC_, M>, 1364, 4, {{0.0, 0.05}, {0.25, -0.05}, {0.7, -0.05}, {1.0, 0.0}},
     {TanL(1, -0.1, -0.1)}},
    {"cmDefLLipMdXZC_", 0, CurveSlot<&M::cmDefLLipMdXZC_, M>, 1365, 4, {{0.0, 0.1}, {0.3, 0.3}, {0.7, 0.2}, {1.0, 0.0}},
     {TanR(1, 0.1, 0.1)}},
    {"cmDefLLipOuXYC_", 0, CurveSlot<&M::cmDefLLipOuXYC_, M>, 1366, 4, {{0.0, 0.1}, {0.175, -0.125}, {0.9, -0.025}, {1.0, 0.0}},
     {TanR(1, 0.2, -0.175), TanL(2, -0.1, -0.075), TanR(2, 0.1, -0.1)}},
    {"cmDefLLipOuXZC_", 0, CurveSlot<&M::cmDefLLipOuXZC_, M>, 1367, 4, {{0.0, 0.0}, {0.175, 0.2}, {0.7, 0.1}, {1.0, 0.0}}, {}},
    {"cmDefLLipArdXLC_", 0, CurveSlot<&M::cmDefLLipArdXLC_, M>, 1368, 4, {{0.0, 0.3}, {0.33, 0.2}, {0.66, 0.3}, {1.0, 0.4}},
     {TanR(0, 0.12, -0.12), TanR(2, 0.1, 0.1)}},
    {"cmDefLLipArdXZC_", 0, CurveSlot<&M::cmDefLLipArdXZC_, M>, 1369, 4, {{0.0, -0.2}, {0.33, -0.297}, {0.66, -0.197}, {1.0, -0.4}}, {}},
};

// The five ratios of each block and its sums, in record order.
struct RatioBlock {
  // The five shares of a block, Pt1 to Pt5 in that order; index k here becomes index k of the
  // array that Update receives. These are base-class members, but &M::x names them with type Float
  // MouthFields::*, which converts implicitly to Float MouthParams::*, also in a constant
  // expression.
  Float M::*ratios[5];
  // The block's running totals. In this file, only UpdateRatioSums writes them, by calling Update
  // with the block's current five shares.
  RatioSums<5> M::*sums;
};
constexpr RatioBlock kRatioBlocks[] = {
    {{&M::cmW_DefUprLipOuPt1, &M::cmW_DefUprLipOuPt2, &M::cmW_DefUprLipOuPt3, &M::cmW_DefUprLipOuPt4, &M::cmW_DefUprLipOuPt5}, &M::uprLipOuSums},
    {{&M::cmW_DefUprLipMdPt1, &M::cmW_DefUprLipMdPt2, &M::cmW_DefUprLipMdPt3, &M::cmW_DefUprLipMdPt4, &M::cmW_DefUprLipMdPt5}, &M::uprLipMdSums},
    {{&M::cmW_DefUprLipInPt1, &M::cmW_DefUprLipInPt2, &M::cmW_DefUprLipInPt3, &M::cmW_DefUprLipInPt4, &M::cmW_DefUprLipInPt5}, &M::uprLipInSums},
    {{&M::cmW_DefLwrLipInPt1, &M::cmW_DefLwrLipInPt2, &M::cmW_DefLwrLipInPt3, &M::cmW_DefLwrLipInPt4, &M::cmW_DefLwrLipInPt5}, &M::lwrLipInSums},
    {{&M::cmW_DefLwrLipMdPt1, &M::cmW_DefLwrLipMdPt2, &M::cmW_DefLwrLipMdPt3, &M::cmW_DefLwrLipMdPt4, &M::cmW_DefLwrLipMdPt5}, &M::lwrLipMdSums},
    {{&M::cmW_DefLwrLipOuPt1, &M::cmW_DefLwrLipOuPt2, &M::cmW_DefLwrLipOuPt3, &M::cmW_DefLwrLipOuPt4, &M::cmW_DefLwrLipOuPt5}, &M::lwrLipOuSums},
    {{&M::cmW_DefLwrLipArdPt1, &M::cmW_DefLwrLipArdPt2, &M::cmW_DefLwrLipArdPt3, &M::cmW_DefLwrLipArdPt4, &M::cmW_DefLwrLipArdPt5}, &M::lwrLipArdSums},
};
// clang-format on
#undef MOUTH_FIELD

using namespace headerItem;
// This is a plain HeaderItem array rather than a HeaderList. The scalar headings of each lip
// follow the record order of kFields. The eight CurveBlock items of each lip name the curves in
// the same order as kCurves, so the lower lip lists inner before outer. No item names
// showUprMouthInterior or showLwrMouthInterior.
constexpr HeaderItem kHeader[] = {
    Banner(),
    Heading("口元", "Mouth area"),
    Defines("cmW_DefMouth", "cmD_DefMouth").Joined(),
    Heading("唇", "Lips"),
    Defines("cmW_DefLips", "cmL_DefLipsOuToCrotch").Joined(),
    Heading("ほうれい線延長点", "Nasolabial extension point"),
    Defines("cmW_DefNasolabialExt", "cmH_DefNasolabialExt").Joined(),
    Section("上唇", "Upper lip"),
    EmptyLine().Joined(),
    Defines("cmD_DefUprLip", "cmD_DefUprLipTip").Joined(),
    Heading("外側線中間点", "Outer line points"),
    Defines("cmW_DefUprLipOuPt1", "cmW_DefUprLipOuPt5").Joined(),
    Heading("中間線中間点", "Middle line points"),
    Defines("cmW_DefUprLipMdPt1", "cmW_DefUprLipMdPt5").Joined(),
    Heading("内側線中間点", "Inner line points"),
    Defines("cmW_DefUprLipInPt1", "cmW_DefUprLipInPt5").Joined(),
    Heading("下底", "Lip bottom"),
    Defines("cmTD_DefUprLipBtm1", "cmTD_DefUprLipBtm6").Joined(),
    Heading("下底先端", "Lip bottom edge"),
    Defines("cmH_DefUprLipBtmTip1", "cmH_DefUprLipBtmTip6").Joined(),
    CurveBlock("外側線(XY)", "Upper lip outer line", "cmDefULipOuXYC_"),
    CurveBlock("外側線(XZ)", "Upper lip outer line", "cmDefULipOuXZC_"),
    CurveBlock("中間線(XY)", "Upper lip middle line", "cmDefULipMdXYC_"),
    CurveBlock("中間線(XZ)", "Upper lip middle line", "cmDefULipMdXZC_"),
    CurveBlock("内側線(XY)", "Upper lip inner line", "cmDefULipInXYC_"),
    CurveBlock("内側線(XZ)", "Upper lip inner line", "cmDefULipInXZC_"),
    CurveBlock("周囲線(XL)", "Upper lip surround line", "cmDefULipArdXLC_"),
    CurveBlock("周囲線(XZ)", "Upper lip surround line", "cmDefULipArdXZC_"),
    Section("下唇", "Lower lip"),
    EmptyLine().Joined(),
    Defines("cmD_DefLwrLip", "cmD_DefLwrLipTip").Joined(),
    Heading("上底", "Lip top"),
    Defines("cmTD_DefLwrLipTop1", "cmTD_DefLwrLipTop6").Joined(),
    Heading("上底先端", "Lip top edge"),
    Defines("cmH_DefLwrLipTopTip1", "cmH_DefLwrLipTopTip6").Joined(),
    Heading("内側線中間点", "Inner line points"),
    Defines("cmW_DefLwrLipInPt1", "cmW_DefLwrLipInPt5").Joined(),
    Heading("中間線中間点", "Middle line points"),
    Defines("cmW_DefLwrLipMdPt1", "cmW_DefLwrLipMdPt5").Joined(),
    Heading("外側線中間点", "Outer line points"),
    Defines("cmW_DefLwrLipOuPt1", "cmW_DefLwrLipOuPt5").Joined(),
    Heading("周囲線中間点", "Surround line points"),
    Defines("cmW_DefLwrLipArdPt1", "cmW_DefLwrLipArdPt5").Joined(),
    CurveBlock("内側線(XY)", "Lower lip inner line", "cmDefLLipInXYC_"),
    CurveBlock("内側線(XZ)", "Lower lip inner line", "cmDefLLipInXZC_"),
    CurveBlock("中間線(XY)", "Lower lip middle line", "cmDefLLipMdXYC_"),
    CurveBlock("中間線(XZ)", "Lower lip middle line", "cmDefLLipMdXZC_"),
    CurveBlock("外側線(XY)", "Lower lip outer line", "cmDefLLipOuXYC_"),
    CurveBlock("外側線(XZ)", "Lower lip outer line", "cmDefLLipOuXZC_"),
    CurveBlock("周囲線(XL)", "Lower lip surround line", "cmDefLLipArdXLC_"),
    CurveBlock("周囲線(XZ)", "Lower lip surround line", "cmDefLLipArdXZC_"),
    Section("口内", "Oral cavity"),
    EmptyLine().Joined(),
    Defines("cmW_DefOral", "cmD_OralUDAgl").Joined(),
};
}  // namespace

// Binds the region number 10, the key "Mouth", the titles and the three tables. constinit gives it
// static initialization, so code in other files can read it during their own dynamic
// initialization.
constinit const RegionTable MouthParams::kTable = {10, "Mouth", "口部", "Mouth", kFields, kCurves, kHeader};

// MouthFields is default-constructed first, and then the two tables are filled. Until then their
// entries do not address this object's curves.
MouthParams::MouthParams() { PointLipCurveTables(); }

// MouthFields(o) copies every base member, including the curve values. Re-pointing afterwards
// makes each table entry address this copy's own curve members rather than o's. Without it,
// default-setting through the tables of the copy could reach o.
MouthParams::MouthParams(const MouthParams& o) : MouthFields(o) { PointLipCurveTables(); }

// Fills both tables with the addresses of this object's own members. It is called from both
// constructors because those addresses differ for every object. The two tables do not use the same
// index scheme: upper runs outer, middle, inner, surround, while lower runs inner, middle, outer,
// surround, each as a pair of (XY or XL, XZ). So uprLipCurveTable[4] is the upper inner XY curve,
// but lwrLipCurveTable[4] is the lower outer XY curve. This order matches the kCurves rows.
void MouthParams::PointLipCurveTables() {
  SplineDataDC* const upper[8] = {&cmDefULipOuXYC_, &cmDefULipOuXZC_, &cmDefULipMdXYC_,  &cmDefULipMdXZC_,
                                  &cmDefULipInXYC_, &cmDefULipInXZC_, &cmDefULipArdXLC_, &cmDefULipArdXZC_};
  SplineDataDC* const lower[8] = {&cmDefLLipInXYC_, &cmDefLLipInXZC_, &cmDefLLipMdXYC_,  &cmDefLLipMdXZC_,
                                  &cmDefLLipOuXYC_, &cmDefLLipOuXZC_, &cmDefLLipArdXLC_, &cmDefLLipArdXZC_};
  // The bound 8 must match the lengths of the two local arrays above; an added curve needs all
  // three changed together.
  for (Int32 i = 0; i < 8; ++i) {
    uprLipCurveTable[i] = upper[i];
    lwrLipCurveTable[i] = lower[i];
  }
}

// ApplyDefaults writes every share before the sums are rebuilt from them. In the reverse order,
// the sums would reflect the previous values, or zeros on a new object.
void MouthParams::SetDefaults() {
  ApplyDefaults(kTable, this);
  // After the defaults, the first block's Update receives {0.7, 1.0, 1.4, 1.0, 1.0}, and the lower
  // surround block receives {0.95, 0.95, 1.0, 1.0, 0.6}.
  UpdateRatioSums();
}

// Gathers the current five shares of each block in kRatioBlocks and hands them to that block's
// sums. Any later change to a Pt value leaves that block's sums stale until this runs again.
void MouthParams::UpdateRatioSums() {
  // The range-for takes its count of seven blocks from the array, so adding a row to kRatioBlocks
  // needs no change here.
  for (const RatioBlock& block : kRatioBlocks) {
    // The five shares are separate members, and the language does not guarantee they are laid out
    // like an array. They are therefore copied into a contiguous local array before Update gets
    // them.
    Float ratios[5];
    for (Int32 k = 0; k < 5; ++k) ratios[k] = this->*block.ratios[k];
    (this->*block.sums).Update(ratios);
  }
}

// Works from kTable, so the file follows kHeader's order, not the order of kFields. The const
// means exporting leaves the shares and their sums as they are.
Bool MouthParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
