#include "paramLimits.h"

namespace {
// clang-format off
constexpr ParamLimit kLimits[] = {
    // General
    {1001, 0.711, 0.956},  // cmDefTempleRto
    {1002, -0.389, 1.39},  // cmDefBhBtmQrtRto
    {1003, Degrees(19.1), Degrees(28.8)},  // cmDefSubAngle1
    {1004, Degrees(16.5), Degrees(27.9)},  // cmDefSubAngle2
    {1005, 0.1, 1.94},  // cmDefNflPow1
    {1006, 0.56, 2.22},  // cmDefNflPow2
    {1007, 0.226, 2.06},  // cmDefNflPow3
    {1008, 0.257, 1.59},  // cmDefNflPow4
    {1009, -1.94, 1.45},  // cmW_DefShBkLwrUpr
    {1010, -2.42, 2.1},  // cmH_DefShBkLwrUpr
    {1011, -1.75, 3.7},  // cmD_DefShBkLwrUpr
    {1012, -0.183, 0.637},  // cmDefBhLwrInLwr
    {1013, -0.193, 0.847},  // cmDefBhLwrOuLwr
    {1015, 0.01, 3.14},  // cmW_DefBrowBtmIn
    {1016, -0.993, 0.493},  // cmH_DefBrowBtmIn
    {1017, -0.505, 0.286},  // cmD_DefBrowBtmIn
    {1018, -0.834, 0.829},  // cmW_DefBrowBtmOu
    {1019, -1.63, 2.79},  // cmH_DefBrowBtmOu
    {1020, -0.786, 1.33},  // cmD_DefBrowBtmOu
    {1021, -3.53, 0.834},  // cmH_DefBrowTip
    {1022, -0.611, 0.139},  // cmD_DefBrowTip
    {1023, 0.037, 0.999},  // cmBrowEBRatioIn
    {1024, 0.049, 0.999},  // cmBrowEBRatioMd
    {1025, 0.022, 0.971},  // cmBrowEBRatioOu
    {1026, -1.69, 0.556},  // cmH_DefHCCt
    {1027, -1.92, 4.56},  // cmH_DefLJawBtmC
    {1028, -1.68, 0.7},  // cmH_DefLJawBtmOu
    {1029, 1.56, 2.46},  // cmW_DefVCEyeSktOu
    {1030, 0.066, 2.46},  // cmW_DefVCUJawOu
    {1031, -2.34, -1.3},  // cmD_DefEyeCtIn
    {1032, -1.12, -0.571},  // cmD_DefEyeCtOu
    {1033, -0.613, 0.228},  // cmD_DefUJawIn
    {1034, -1.23, -0.4},  // cmD_DefUJawOu
    // Eye
    {1041, 1.76, 4.85},  // cmL_DefBrowBtmToEyeBL
    {1042, 2.6, 3.28},  // cmW_DefEyeIn
    {1043, 3.15, 3.48},  // cmR_DefEyeball
    {1044, -0.18, 0.336},  // cmH_Eyeball
    {1045, 0.578, 0.802},  // cmD_DefEyeball
    {1046, 2.38, 3.93},  // cmW_DefEyeSktLwrIn
    {1047, -2.19, -1.41},  // cmH_DefEyeSktLwrIn
    {1048, -0.001, 1.52},  // cmD_DefEyeSktLwrIn
    {1049, -0.194, 1.55},  // cmW_DefEyeSktLwrMd
    {1050, -3.17, -0.89},  // cmH_DefEyeSktLwrMd
    {1051, 0.58, 1.54},  // cmD_DefEyeSktLwrMd
    {1052, -0.923, -0.02},  // cmH_DefUprEyeArdSkt
    {1053, 0.067, 0.697},  // cmH_DefLwrEyeArdSkt
    {1054, -0.845, 1.13},  // cmW_DefEyeArdLwrMd
    {1055, 0.62, 1.37},  // cmD_DefEyeArdLwrMd
    {1065, 0.0, 1.0},  // cmW_CanthusIn
    {1066, -0.449, -0.086},  // cmD_CanthusIn
    {1067, -4.75, 0.402},  // cmD_CanthusOu
    {1068, -1.61, -1.58},  // cmW_DefEyelid_1
    {1069, -1.4, -0.03},  // cmW_DefEyelid_2
    {1070, -1.0, 0.956},  // cmW_DefEyelid_3
    {1071, 0.76, 1.4},  // cmW_DefEyelid_4
    {1072, 1.39, 1.64},  // cmW_DefEyelid_5
    {1073, 0.57, 1.41},  // cmW_DefEyelid_6
    {1074, -0.756, 0.965},  // cmW_DefEyelid_7
    {1075, -1.13, -1.11},  // cmW_DefEyelid_8
    {1078, 0.0219, 0.115},  // cmL_DefEyelidClearance
    {1079, 0.062, 0.174},  // cmT_DefEyelid
    {1087, 0.0, 6.0},  // cmDefDblEyelidBegin
    {1088, 2.0, 9.0},  // cmdefDblEyelidEnd
    {1089, -0.0164, 0.15},  // cmH_DefDblEyelid
    {1090, -0.15, -0.0009},  // cmD_DefDblEyelid
    // Temple
    {1133, 0.183, 1.2},  // cmW_DefTempleFr
    {1134, -1.43, 1.79},  // cmH_DefTempleFr
    {1135, -2.74, -0.72},  // cmD_DefTempleFr
    {1136, -1.78, 2.64},  // cmW_DefTempleMd
    {1137, -2.6, 2.37},  // cmH_DefTempleMd
    {1138, -3.32, 0.46},  // cmD_DefTempleMd
    // Cheek
    {1145, -0.158, 2.33},  // cmW_DefCheekBoneTop
    {1146, -3.72, -0.22},  // cmH_DefCheekBoneTop
    {1147, -2.4, 0.45},  // cmD_DefCheekBoneTop
    {1148, -2.43, 0.33},  // cmW_DefCheekOuCt
    {1149, -2.27, 1.69},  // cmH_DefCheekOuCt
    {1150, -3.64, 1.39},  // cmD_DefCheekOuCt
    // UNose
    {1151, 0.001, 2.59},  // cmW_DefNoseBridgeTop
    {1152, 1.99, 3.02},  // cmW_DefNoseBridgeBtm
    {1153, -1.7, 0.892},  // cmH_DefNoseBridge
    {1154, 0.56, 2.55},  // cmD_DefNoseBridge
    {1155, -0.11, 0.642},  // cmD_DefNoseBridgeTip
    {1156, -0.521, -0.001},  // cmD_DorsumNasi2Brg
    {1157, -0.667, -0.001},  // cmD_DorsumNasi2Tip
    // LNose
    {1167, 0.67, 2.0},  // cmW_DefNoseTip
    {1168, 0.9, 1.41},  // cmH_DefNoseTip
    {1169, 1.91, 2.05},  // cmD_DefNoseTip
    {1170, -0.79, 0.406},  // cmH_DefNoseTipTip
    {1171, -0.358, 0.491},  // cmD_DefNoseTipTip
    {1172, 0.329, 2.1},  // cmW_DefNoseTipUpr
    {1173, 0.52, 1.41},  // cmH_DefNoseTipUpr
    {1174, -0.607, 0.529},  // cmD_DefNoseTipUpr
    {1175, -0.423, 2.09},  // cmL_DefNoseTipUprTip
    {1176, 0.015, 0.619},  // cmL_DefNoseTipUpr2
    {1177, -1.28, 0.218},  // cmL_DefNoseTipUpr2Tip
    {1178, 0.523, 1.37},  // cmW_DefNoseTipLwr
    {1179, -1.08, -0.076},  // cmH_DefNoseTipLwr
    {1180, -0.28, -0.137},  // cmD_DefNoseTipLwr
    {1181, -1.11, 0.256},  // cmH_DefNoseTipLwrTip
    {1182, -0.065, 0.428},  // cmD_DefNoseTipLwrTip
    {1183, 0.144, 0.304},  // cmL_DefNoseSeptumTTip
    {1185, -0.737, 0.301},  // cmL_NoseSeptumTTipRv
    {1186, -1.29, 0.089},  // cmH_DefNoseSeptumTTip
    {1187, 0.154, 0.278},  // cmD_DefNoseSeptumTTip
    {1188, 0.078, 1.35},  // cmW_DefNoseSeptumTop
    {1189, -0.642, -0.219},  // cmH_DefNoseSeptumTop
    {1190, 0.179, 1.25},  // cmW_DefNoseSeptumBtm
    {1191, -0.251, 0.516},  // cmH_DefNoseSeptumBtm
    {1192, -0.127, 0.178},  // cmD_DefNoseSeptumBtm
    {1193, -0.78, 0.125},  // cmH_DefNoseSeptumBTip
    {1194, -0.437, 0.271},  // cmD_DefNoseSeptumBTip
    {1204, -0.311, 0.238},  // cmW_DefNostrilBtmCt
    {1205, -0.234, 0.154},  // cmH_DefNostrilBtmCt
    {1206, -0.0678, 0.172},  // cmD_DefNostrilBtmCt
    {1207, -0.083, 0.283},  // cmH_DefNostrilMBtmCt
    {1208, 0.003, 0.228},  // cmD_DefNostrilMBtmCt
    {1215, 0.38, 3.97},  // cmL_DefInnerNose
    {1216, -0.259, -0.012},  // cmX_DefInnerNoseV
    {1217, -0.236, 0.527},  // cmZ_DefInnerNoseV
    {1218, 0.238, 1.29},  // cmInnerNoseBtmRatio
    // LNoseW
    {1219, 1.83, 3.4},  // cmW_DefNoseWingY0Z6
    {1220, -0.636, 0.857},  // cmH_DefNoseWingY0Z6
    {1221, -0.423, 0.522},  // cmD_DefNoseWingY0Z6
    {1222, 0.428, 0.94},  // cmD_DefNoseWingY1Z3
    {1223, 0.024, 0.552},  // cmL_NoseWingY1Z5
    {1224, 0.52, 1.55},  // cmD_DefNoseWingY3Z3
    {1225, 0.027, 0.455},  // cmW_DefNoseWingY3Z5
    {1226, -0.008, 0.348},  // cmD_DefNoseWingY3Z5
    {1227, 0.036, 0.531},  // cmW_DefNoseWingY3Z6
    {1228, 0.243, 0.685},  // cmH_DefNoseWingY3Z6
    {1229, 0.9, 1.22},  // cmD_DefNoseWingY4Z3
    {1230, 0.0, 0.358},  // cmW_DefNoseWingY4Z5
    {1231, 0.054, 0.354},  // cmH_DefNoseWingY4Z5
    {1232, -0.137, 0.354},  // cmD_DefNoseWingY4Z5
    {1233, 1.59, 2.52},  // cmW_DefNoseWingY5Z6
    {1234, -0.397, 0.386},  // cmH_DefNoseWingY5Z6
    {1235, 0.318, 0.61},  // cmD_DefNoseWingY5Z6
    // UJaw
    {1254, 1.33, 2.83},  // cmL_DefNoseBtmToMouthC
    {1255, -0.01, 0.327},  // cmW_DefPhiltrumHollow
    {1256, -0.018, 0.224},  // cmH_DefPltrmHlwIn
    {1257, -0.116, 0.054},  // cmD_DefPltrmHlwIn
    {1259, -0.0525, 0.14},  // cmH_DefPltrmHlwOu
    {1260, -0.12, 0.0164},  // cmD_DefPltrmHlwOu
    {1262, -0.461, 2.16},  // cmL_DefNasolabialExt
    {1263, 0.001, 0.999},  // cmDefOuterNasolabial
    // Mouth
    {1280, 5.72, 9.74},  // cmW_DefMouth
    {1281, -0.945, 1.66},  // cmD_DefMouth
    {1282, 3.7, 5.9},  // cmW_DefLips
    {1283, 0.001, 0.324},  // cmL_DefLipsOuToCrotch
    {1284, 0.001, 0.899},  // cmW_DefNasolabialExt
    {1285, -0.449, 0.921},  // cmH_DefNasolabialExt
    {1287, 0.188, 1.31},  // cmD_DefUprLip
    {1288, 0.163, 1.53},  // cmTH_DefUprLip
    {1289, -0.372, 0.433},  // cmD_DefUprLipTip
    {1290, 0.45, 1.07},  // cmW_DefUprLipOuPt1
    {1291, 0.01, 3.35},  // cmW_DefUprLipOuPt2
    {1292, 0.01, 3.85},  // cmW_DefUprLipOuPt3
    {1293, 0.01, 3.45},  // cmW_DefUprLipOuPt4
    {1294, 0.35, 3.45},  // cmW_DefUprLipOuPt5
    {1295, 0.001, 7.39},  // cmW_DefUprLipMdPt1
    {1296, 0.01, 7.49},  // cmW_DefUprLipMdPt2
    {1297, 0.01, 7.89},  // cmW_DefUprLipMdPt3
    {1298, 0.01, 6.19},  // cmW_DefUprLipMdPt4
    {1299, 0.359, 8.25},  // cmW_DefUprLipMdPt5
    {1300, 0.104, 1.5},  // cmW_DefUprLipInPt1
    {1301, 0.1, 1.61},  // cmW_DefUprLipInPt2
    {1302, 0.37, 2.88},  // cmW_DefUprLipInPt3
    {1303, 0.04, 3.4},  // cmW_DefUprLipInPt4
    {1304, 0.55, 4.45},  // cmW_DefUprLipInPt5
    {1305, 0.337, 0.494},  // cmTD_DefUprLipBtm1
    {1306, 0.17, 0.477},  // cmTD_DefUprLipBtm2
    {1307, 0.177, 0.351},  // cmTD_DefUprLipBtm3
    {1308, 0.029, 0.266},  // cmTD_DefUprLipBtm4
    {1309, 0.101, 0.617},  // cmTD_DefUprLipBtm5
    {1310, -0.179, 0.682},  // cmTD_DefUprLipBtm6
    {1311, -0.33, 0.061},  // cmH_DefUprLipBtmTip1
    {1312, -0.279, 0.059},  // cmH_DefUprLipBtmTip2
    {1313, -0.189, 0.0349},  // cmH_DefUprLipBtmTip3
    {1314, -0.141, 0.0577},  // cmH_DefUprLipBtmTip4
    {1315, -0.113, 0.0345},  // cmH_DefUprLipBtmTip5
    {1316, -0.14, 0.0908},  // cmH_DefUprLipBtmTip6
    {1326, -0.39, 0.238},  // cmD_DefLwrLip
    {1327, 0.168, 2.9},  // cmTH_DefLwrLip
    {1328, -1.55, -0.228},  // cmD_DefLwrLipTip
    {1329, 0.323, 0.477},  // cmTD_DefLwrLipTop1
    {1330, 0.332, 0.796},  // cmTD_DefLwrLipTop2
    {1331, 0.266, 0.603},  // cmTD_DefLwrLipTop3
    {1332, 0.138, 0.869},  // cmTD_DefLwrLipTop4
    {1333, 0.028, 0.413},  // cmTD_DefLwrLipTop5
    {1334, -0.179, 0.682},  // cmTD_DefLwrLipTop6
    {1335, -0.061, 0.28},  // cmH_DefLwrLipTopTip1
    {1336, -0.065, 0.184},  // cmH_DefLwrLipTopTip2
    {1337, -0.0636, 0.191},  // cmH_DefLwrLipTopTip3
    {1338, -0.0547, 0.138},  // cmH_DefLwrLipTopTip4
    {1339, -0.0307, 0.112},  // cmH_DefLwrLipTopTip5
    {1340, -0.09, 0.14},  // cmH_DefLwrLipTopTip6
    {1341, 0.134, 1.1},  // cmW_DefLwrLipInPt1
    {1342, 0.51, 4.49},  // cmW_DefLwrLipInPt2
    {1343, 0.337, 2.77},  // cmW_DefLwrLipInPt3
    {1344, 0.001, 2.77},  // cmW_DefLwrLipInPt4
    {1345, 0.415, 3.07},  // cmW_DefLwrLipInPt5
    {1346, 0.01, 3.14},  // cmW_DefLwrLipMdPt1
    {1347, 0.01, 3.14},  // cmW_DefLwrLipMdPt2
    {1348, 0.01, 3.04},  // cmW_DefLwrLipMdPt3
    {1349, 0.01, 3.04},  // cmW_DefLwrLipMdPt4
    {1350, 0.404, 4.36},  // cmW_DefLwrLipMdPt5
    {1351, 0.001, 4.24},  // cmW_DefLwrLipOuPt1
    {1352, 0.001, 4.24},  // cmW_DefLwrLipOuPt2
    {1353, 0.01, 4.29},  // cmW_DefLwrLipOuPt3
    {1354, 0.01, 4.29},  // cmW_DefLwrLipOuPt4
    {1355, 0.326, 8.68},  // cmW_DefLwrLipOuPt5
    {1356, 0.05, 4.0},  // cmW_DefLwrLipArdPt1
    {1357, 0.05, 4.0},  // cmW_DefLwrLipArdPt2
    {1358, 0.05, 4.0},  // cmW_DefLwrLipArdPt3
    {1359, 0.05, 4.0},  // cmW_DefLwrLipArdPt4
    {1360, 0.05, 4.0},  // cmW_DefLwrLipArdPt5
    {1370, 0.01, 10.3},  // cmW_DefOral
    {1371, 0.25, 3.91},  // cmH_DefOralUpr
    {1372, -3.01, -0.29},  // cmH_DefOralLwr
    {1373, -11.6, -2.89},  // cmD_DefOral
    {1374, Degrees(3.2), Degrees(37.4)},  // cmH_OralAgl
    {1375, Degrees(5.2), Degrees(31.6)},  // cmD_OralUDAgl
    // LJaw
    {1376, -0.848, 0.52},  // cmW_DefLJawRoot
    {1377, -4.08, -1.08},  // cmH_DefLJawRoot
    {1378, -0.664, 1.7},  // cmD_DefLJawRoot
    {1379, -2.44, -0.92},  // cmW_DefLJawCorner
    {1380, -7.46, -3.88},  // cmH_DefLJawCorner
    {1381, -1.03, 1.81},  // cmD_DefLJawCorner
    {1382, 0.617, 10.3},  // cmD_LJawCorpusLwrPt1
    {1383, 0.16, 2.13},  // cmD_LJawCorpusLwrPt2
    {1384, 0.001, 1.83},  // cmD_LJawCorpusLwrPt3
    {1385, 0.09, 1.94},  // cmD_LJawCorpusLwrPt4
    {1386, -0.709, 1.13},  // cmD_LJawBtmMdPtOfs
    {1387, 0.001, 2.35},  // cmT_DefChin
    {1388, -5.7, 4.4},  // cmW_DefChinTop
    {1389, 2.27, 7.83},  // cmW_DefChinBtm
    {1390, -1.95, 0.46},  // cmD_DefChinBtm
    {1391, -1.73, 0.866},  // cmD_DefChinBtmTip
    // Head
    {1413, 0.94, 1.1},  // cmHeadRadiusV1
    {1414, 0.99, 1.08},  // cmHeadRadiusV2
    {1415, 0.95, 1.06},  // cmHeadRadiusV3
    {1416, 0.92, 1.12},  // cmHeadRadiusV4
    {1417, 0.91, 1.08},  // cmHeadRadiusV5
    {1418, 0.89, 1.09},  // cmHeadRadiusV6
    {1419, 0.87, 1.12},  // cmHeadRadiusV7
    {1420, 0.45, 1.15},  // cmHeadRadiusV8
    {1421, 0.98, 1.04},  // cmHeadRadiusU1
    {1422, 0.91, 1.09},  // cmHeadRadiusU2
    {1423, 0.9, 1.05},  // cmHeadRadiusU3
    {1424, 0.94, 1.09},  // cmHeadRadiusU4
    {1425, 0.95, 1.09},  // cmHeadRadiusU5
    {1426, 0.88, 1.07},  // cmHeadRadiusU6
    {1427, 0.87, 1.13},  // cmHeadRadiusU7
    {1428, 0.84, 1.1},  // cmHeadRadiusU8
    {1429, 0.86, 1.13},  // cmHeadRadiusU9
    {1430, 0.834, 1.07},  // cmHeadRadiusU10
    {1431, 0.89, 1.1},  // cmHeadRadiusU11
    {1432, 0.86, 1.08},  // cmHeadRadiusU12
    {1433, 0.89, 1.11},  // cmHeadRadiusU13
    {1434, 0.87, 1.07},  // cmHeadRadiusU14
    {1435, 0.9, 1.12},  // cmHeadRadiusU15
    {1436, 0.89, 1.08},  // cmHeadRadiusU16
    {1437, 0.91, 1.1},  // cmHeadRadiusU17
    {1438, 0.92, 1.14},  // cmHeadRadiusU18
    // Neck
    {1482, Degrees(-2.83), Degrees(20.6)},  // cmDefNeckFrBkAngle
    {1483, 2.67, 22.3},  // cmL_DefNeck
    {1484, -0.659, 0.462},  // cmW_DefUprNeckFrUpr
    {1485, -2.26, -0.083},  // cmD_DefUprNeckFrUpr
    {1486, -0.748, -0.047},  // cmW_DefUprNeckFrLwr
    {1487, -0.913, -0.001},  // cmD_DefUprNeckFrLwr
    {1488, 8.41, 11.1},  // cmW_DefLwrNeckFrUpr
    {1489, 7.62, 12.3},  // cmW_DefLwrNeckFrLwr
    {1490, 6.63, 9.59},  // cmW_LwrSMLwr
    {1491, 4.57, 6.99},  // cmW_DefUprThroat
    {1492, -0.57, 3.03},  // cmD_DefUprThroat
    {1493, 0.003, 1.03},  // cmW_DefUprThroatIn
    {1494, 0.456, 0.531},  // cmW_DefUprThroatOu
    {1495, 0.01, 6.33},  // cmW_DefLwrThroat
    {1496, -2.45, 4.39},  // cmD_DefLwrThroat
    {1497, 0.001, 0.999},  // cmW_DefLwrThroatIn
    {1498, 0.32, 0.481},  // cmW_DefLwrThroatOu
    {1520, -0.476, 0.349},  // cmD_NapeHollow1
    {1521, -0.238, 0.257},  // cmD_NapeHollow2
    {1522, -0.54, 0.514},  // cmD_NapeHollow3
    {1523, -0.262, 0.272},  // cmD_NapeHollow4
    {1524, -0.224, 0.264},  // cmD_NapeHollow5
};

// Each part of a VECTOR: the head size's width, height and depth (full sizes), the eye surround's
// offsets.
constexpr PartLimit kPartLimits[] = {
    {1000, 0, "width", 13.1, 16.0},  // OHEAD_HEAD_SIZE
    {1000, 1, "height", 17.1, 27.5},  // OHEAD_HEAD_SIZE
    {1000, 2, "depth", 18.1, 25.5},  // OHEAD_HEAD_SIZE
    {1056, 0, "x", -0.54, 0.46},  // cmDefEyeArd1
    {1056, 1, "y", -1.02, 0.835},  // cmDefEyeArd1
    {1056, 2, "z", -0.451, 0.221},  // cmDefEyeArd1
    {1057, 0, "x", -0.302, 1.2},  // cmDefEyeArd2
    {1057, 1, "y", -0.782, 0.565},  // cmDefEyeArd2
    {1057, 2, "z", -0.819, 0.314},  // cmDefEyeArd2
    {1058, 0, "x", -1.6, 0.775},  // cmDefEyeArd3
    {1058, 1, "y", -0.489, 0.518},  // cmDefEyeArd3
    {1058, 2, "z", -0.51, 0.37},  // cmDefEyeArd3
    {1059, 0, "x", -0.534, 0.433},  // cmDefEyeArd4
    {1059, 1, "y", -1.29, 0.366},  // cmDefEyeArd4
    {1059, 2, "z", -0.669, 0.286},  // cmDefEyeArd4
    {1060, 0, "x", -0.526, 0.653},  // cmDefEyeArd5
    {1060, 1, "y", -0.933, 0.81},  // cmDefEyeArd5
    {1060, 2, "z", -1.1, 0.655},  // cmDefEyeArd5
    {1061, 0, "x", -0.872, 0.583},  // cmDefEyeArd6
    {1061, 1, "y", -0.891, 0.898},  // cmDefEyeArd6
    {1061, 2, "z", -0.914, 0.39},  // cmDefEyeArd6
    {1062, 0, "x", -1.21, 0.626},  // cmDefEyeArd7
    {1062, 1, "y", -0.477, 0.664},  // cmDefEyeArd7
    {1062, 2, "z", -0.389, 0.371},  // cmDefEyeArd7
    {1063, 0, "x", -0.005, 0.535},  // cmDefEyeArd8
    {1063, 1, "y", -0.537, 0.226},  // cmDefEyeArd8
    {1063, 2, "z", -0.868, 0.261},  // cmDefEyeArd8
};

// Beyond these no head builds at all, whatever a stored scene holds, so the build's check refuses
// the value (or FIX holds it at the edge): the skull's superellipsoid exponents (a negative one
// throws its points out to 1e17), its two ring angles and the mouth's opening angle (0 makes
// coinciding points or a face without area).
constexpr ParamLimit kBuildLimits[] = {
    {1003, Degrees(7.0), Degrees(34.0)},  // cmDefSubAngle1
    {1004, Degrees(7.0), Degrees(39.0)},  // cmDefSubAngle2
    {1005, 0.1, 2.0},  // cmDefNflPow1
    {1006, 0.55, 3.8},  // cmDefNflPow2
    {1007, 0.05, 5.0},  // cmDefNflPow3
    {1008, 0.1, 6.0},  // cmDefNflPow4
    {1374, Degrees(1.0), Degrees(54.0)},  // cmH_OralAgl
};

// The head size's parts, each where the head builds with it alone: a head narrower than it is deep
// or tall folds elsewhere than one that is flatter.
constexpr PartLimit kSizeBuildLimits[] = {
    {1000, 0, "width", 13.0, 17.0},
    {1000, 1, "height", 17.0, 29.0},
    {1000, 2, "depth", 18.0, 30.0},
};
// clang-format on
}  // namespace

std::span<const ParamLimit> ParamLimits() { return kLimits; }

std::span<const PartLimit> PartLimits() { return kPartLimits; }

std::span<const ParamLimit> BuildLimits() { return kBuildLimits; }

std::span<const PartLimit> SizeBuildLimits() { return kSizeBuildLimits; }

const ParamLimit* FindParamLimit(Int32 id) {
  for (const ParamLimit& l : kLimits)
    if (l.id == id) return &l;
  return nullptr;
}

const PartLimit* FindPartLimit(Int32 id, Int32 part) {
  for (const PartLimit& l : kPartLimits)
    if (l.id == id && l.part == part) return &l;
  return nullptr;
}

const ParamLimit* FindBuildLimit(Int32 id) {
  for (const ParamLimit& l : kBuildLimits)
    if (l.id == id) return &l;
  return nullptr;
}
