#include "paramLimits.h"

namespace {
// clang-format off
constexpr ParamLimit kLimits[] = {
    // General
    {1001, 0.755, 0.808},  // cmDefTempleRto
    {1002, -0.193, 1.43},  // cmDefBhBtmQrtRto
    {1003, Degrees(23.3), Degrees(25.0)},  // cmDefSubAngle1
    {1004, Degrees(21.4), Degrees(24.0)},  // cmDefSubAngle2
    {1005, 0.16, 1.94},  // cmDefNflPow1
    {1006, 0.56, 3.79},  // cmDefNflPow2
    {1007, 0.058, 5.0},  // cmDefNflPow3
    {1008, 0.1, 2.31},  // cmDefNflPow4
    {1009, -3.72, 6.48},  // cmW_DefShBkLwrUpr
    {1010, -2.43, 2.77},  // cmH_DefShBkLwrUpr
    {1011, -4.23, 4.63},  // cmD_DefShBkLwrUpr
    {1012, -0.395, 0.64},  // cmDefBhLwrInLwr
    {1013, -0.193, 0.847},  // cmDefBhLwrOuLwr
    {1015, 0.01, 1.57},  // cmW_DefBrowBtmIn
    {1016, -0.53, 0.981},  // cmH_DefBrowBtmIn
    {1017, -1.3, 1.15},  // cmD_DefBrowBtmIn
    {1018, -0.904, 1.52},  // cmW_DefBrowBtmOu
    {1019, -1.21, 4.5},  // cmH_DefBrowBtmOu
    {1020, 0.196, 1.22},  // cmD_DefBrowBtmOu
    {1021, -4.36, 0.894},  // cmH_DefBrowTip
    {1022, -0.224, -0.157},  // cmD_DefBrowTip
    {1023, 0.001, 0.999},  // cmBrowEBRatioIn
    {1024, 0.001, 0.999},  // cmBrowEBRatioMd
    {1025, 0.001, 0.999},  // cmBrowEBRatioOu
    {1026, -1.69, 0.556},  // cmH_DefHCCt
    {1027, -2.07, 3.88},  // cmH_DefLJawBtmC
    {1028, -2.14, -0.219},  // cmH_DefLJawBtmOu
    {1029, 1.62, 2.17},  // cmW_DefVCEyeSktOu
    {1030, 0.0, 2.46},  // cmW_DefVCUJawOu
    {1031, -3.54, -1.73},  // cmD_DefEyeCtIn
    {1032, -0.938, -0.772},  // cmD_DefEyeCtOu
    {1033, -0.0194, 0.776},  // cmD_DefUJawIn
    {1034, -1.74, -0.99},  // cmD_DefUJawOu
    // Eye
    {1041, 2.28, 4.85},  // cmL_DefBrowBtmToEyeBL
    {1042, 2.93, 3.28},  // cmW_DefEyeIn
    {1043, 3.19, 3.48},  // cmR_DefEyeball
    {1044, -0.071, 0.246},  // cmH_Eyeball
    {1045, 0.688, 0.755},  // cmD_DefEyeball
    {1046, 2.38, 3.23},  // cmW_DefEyeSktLwrIn
    {1047, -3.32, -1.41},  // cmH_DefEyeSktLwrIn
    {1048, -0.708, 2.21},  // cmD_DefEyeSktLwrIn
    {1049, -1.75, 3.26},  // cmW_DefEyeSktLwrMd
    {1050, -3.2, -1.45},  // cmH_DefEyeSktLwrMd
    {1051, -0.96, 3.25},  // cmD_DefEyeSktLwrMd
    {1052, -0.522, -0.001},  // cmH_DefUprEyeArdSkt
    {1053, 0.001, 0.697},  // cmH_DefLwrEyeArdSkt
    {1054, -1.88, 1.99},  // cmW_DefEyeArdLwrMd
    {1055, -2.4, 2.5},  // cmD_DefEyeArdLwrMd
    {1065, 0.0, 1.0},  // cmW_CanthusIn
    {1066, -0.451, -0.165},  // cmD_CanthusIn
    {1067, -4.77, 0.0314},  // cmD_CanthusOu
    {1068, -1.62, -1.595},  // cmW_DefEyelid_1
    {1069, -1.34, -1.0},  // cmW_DefEyelid_2
    {1070, -1.06, 1.13},  // cmW_DefEyelid_3
    {1071, 0.29, 1.22},  // cmW_DefEyelid_4
    {1072, 1.39, 1.605},  // cmW_DefEyelid_5
    {1073, 0.46, 1.23},  // cmW_DefEyelid_6
    {1074, -0.328, 0.902},  // cmW_DefEyelid_7
    {1075, -1.12, -1.08},  // cmW_DefEyelid_8
    {1078, 0.0463, 0.0908},  // cmL_DefEyelidClearance
    {1079, 0.089, 0.117},  // cmT_DefEyelid
    {1087, 0.0, 6.0},  // cmDefDblEyelidBegin
    {1088, 2.0, 8.0},  // cmdefDblEyelidEnd
    {1089, -0.0508, 0.0733},  // cmH_DefDblEyelid
    {1090, -0.0733, -0.0073},  // cmD_DefDblEyelid
    // Temple
    {1133, -0.462, 3.79},  // cmW_DefTempleFr
    {1134, -1.43, 1.79},  // cmH_DefTempleFr
    {1135, -2.74, -0.19},  // cmD_DefTempleFr
    {1136, -8.42, 10.0},  // cmW_DefTempleMd
    {1137, -3.41, 2.37},  // cmH_DefTempleMd
    {1138, -3.32, 0.5},  // cmD_DefTempleMd
    // Cheek
    {1145, -0.164, 8.6},  // cmW_DefCheekBoneTop
    {1146, -4.04, 0.27},  // cmH_DefCheekBoneTop
    {1147, -2.57, 3.01},  // cmD_DefCheekBoneTop
    {1148, -2.52, 5.71},  // cmW_DefCheekOuCt
    {1149, -3.03, 1.69},  // cmH_DefCheekOuCt
    {1150, -5.18, 4.38},  // cmD_DefCheekOuCt
    // UNose
    {1151, 0.001, 1.86},  // cmW_DefNoseBridgeTop
    {1152, 2.11, 2.71},  // cmW_DefNoseBridgeBtm
    {1153, -1.77, 0.643},  // cmH_DefNoseBridge
    {1154, 0.56, 5.54},  // cmD_DefNoseBridge
    {1155, -0.875, 0.642},  // cmD_DefNoseBridgeTip
    {1156, -0.521, -0.001},  // cmD_DorsumNasi2Brg
    {1157, -0.704, -0.001},  // cmD_DorsumNasi2Tip
    // LNose
    {1167, 1.16, 2.48},  // cmW_DefNoseTip
    {1168, 1.24, 1.93},  // cmH_DefNoseTip
    {1169, 1.997, 2.27},  // cmD_DefNoseTip
    {1170, -0.0067, 1.46},  // cmH_DefNoseTipTip
    {1171, -1.18, 0.547},  // cmD_DefNoseTipTip
    {1172, 0.681, 2.45},  // cmW_DefNoseTipUpr
    {1173, 0.388, 1.41},  // cmH_DefNoseTipUpr
    {1174, -0.394, 1.07},  // cmD_DefNoseTipUpr
    {1175, -0.503, 2.09},  // cmL_DefNoseTipUprTip
    {1176, 0.015, 0.68},  // cmL_DefNoseTipUpr2
    {1177, -1.28, 0.218},  // cmL_DefNoseTipUpr2Tip
    {1178, 0.892, 2.24},  // cmW_DefNoseTipLwr
    {1179, -0.29, 0.026},  // cmH_DefNoseTipLwr
    {1180, -0.19, 0.072},  // cmD_DefNoseTipLwr
    {1181, -0.156, 0.481},  // cmH_DefNoseTipLwrTip
    {1182, -0.674, 0.257},  // cmD_DefNoseTipLwrTip
    {1183, 0.001, 0.203},  // cmL_DefNoseSeptumTTip
    {1185, -2.23, 0.312},  // cmL_NoseSeptumTTipRv
    {1186, -0.391, 0.18},  // cmH_DefNoseSeptumTTip
    {1187, -0.105, 0.202},  // cmD_DefNoseSeptumTTip
    {1188, 0.0, 1.44},  // cmW_DefNoseSeptumTop
    {1189, -0.417, 0.048},  // cmH_DefNoseSeptumTop
    {1190, 0.118, 1.83},  // cmW_DefNoseSeptumBtm
    {1191, -0.832, 0.0149},  // cmH_DefNoseSeptumBtm
    {1192, -0.76, 0.00688},  // cmD_DefNoseSeptumBtm
    {1193, -0.865, 0.34},  // cmH_DefNoseSeptumBTip
    {1194, -1.2, 0.01},  // cmD_DefNoseSeptumBTip
    {1204, -0.0207, 0.232},  // cmW_DefNostrilBtmCt
    {1205, -0.21, 0.251},  // cmH_DefNostrilBtmCt
    {1206, -0.236, 0.128},  // cmD_DefNostrilBtmCt
    {1207, -0.16, 0.386},  // cmH_DefNostrilMBtmCt
    {1208, -0.398, 0.193},  // cmD_DefNostrilMBtmCt
    {1215, 1.05, 3.97},  // cmL_DefInnerNose
    {1216, -0.191, -0.012},  // cmX_DefInnerNoseV
    {1217, -0.236, 0.214},  // cmZ_DefInnerNoseV
    {1218, 0.046, 1.29},  // cmInnerNoseBtmRatio
    // LNoseW
    {1219, 2.22, 3.4},  // cmW_DefNoseWingY0Z6
    {1220, -0.411, 0.857},  // cmH_DefNoseWingY0Z6
    {1221, -0.107, 0.406},  // cmD_DefNoseWingY0Z6
    {1222, 0.547, 0.957},  // cmD_DefNoseWingY1Z3
    {1223, 0.001, 0.35},  // cmL_NoseWingY1Z5
    {1224, 0.52, 1.1},  // cmD_DefNoseWingY3Z3
    {1225, -0.348, 0.42},  // cmW_DefNoseWingY3Z5
    {1226, 0.0, 0.383},  // cmD_DefNoseWingY3Z5
    {1227, 0.089, 0.655},  // cmW_DefNoseWingY3Z6
    {1228, 0.243, 0.501},  // cmH_DefNoseWingY3Z6
    {1229, 0.61, 1.01},  // cmD_DefNoseWingY4Z3
    {1230, -0.11, 0.626},  // cmW_DefNoseWingY4Z5
    {1231, 0.134, 0.354},  // cmH_DefNoseWingY4Z5
    {1232, -0.137, 0.237},  // cmD_DefNoseWingY4Z5
    {1233, 2.18, 2.69},  // cmW_DefNoseWingY5Z6
    {1234, -0.105, 0.582},  // cmH_DefNoseWingY5Z6
    {1235, 0.151, 0.406},  // cmD_DefNoseWingY5Z6
    // UJaw
    {1254, 1.28, 3.05},  // cmL_DefNoseBtmToMouthC
    {1255, -0.01, 0.346},  // cmW_DefPhiltrumHollow
    {1256, -0.126, 0.288},  // cmH_DefPltrmHlwIn
    {1257, -0.36, 0.527},  // cmD_DefPltrmHlwIn
    {1259, -0.142, 0.212},  // cmH_DefPltrmHlwOu
    {1260, -0.344, 0.267},  // cmD_DefPltrmHlwOu
    {1262, -0.354, 2.16},  // cmL_DefNasolabialExt
    {1263, 0.001, 0.999},  // cmDefOuterNasolabial
    // Mouth
    {1280, 5.65, 10.0},  // cmW_DefMouth
    {1281, -2.96, 3.52},  // cmD_DefMouth
    {1282, 3.21, 6.17},  // cmW_DefLips
    {1283, 0.001, 0.324},  // cmL_DefLipsOuToCrotch
    {1284, 0.001, 1.02},  // cmW_DefNasolabialExt
    {1285, -0.608, 1.44},  // cmH_DefNasolabialExt
    {1287, 0.013, 1.46},  // cmD_DefUprLip
    {1288, 0.001, 1.61},  // cmTH_DefUprLip
    {1289, -0.372, 0.785},  // cmD_DefUprLipTip
    {1290, 0.403, 3.11},  // cmW_DefUprLipOuPt1
    {1291, 0.01, 4.16},  // cmW_DefUprLipOuPt2
    {1292, 0.01, 4.7},  // cmW_DefUprLipOuPt3
    {1293, 0.01, 4.3},  // cmW_DefUprLipOuPt4
    {1294, 0.35, 4.3},  // cmW_DefUprLipOuPt5
    {1295, 0.001, 7.39},  // cmW_DefUprLipMdPt1
    {1296, 0.01, 7.49},  // cmW_DefUprLipMdPt2
    {1297, 0.01, 7.89},  // cmW_DefUprLipMdPt3
    {1298, 0.01, 6.19},  // cmW_DefUprLipMdPt4
    {1299, 0.359, 8.25},  // cmW_DefUprLipMdPt5
    {1300, 0.104, 1.54},  // cmW_DefUprLipInPt1
    {1301, 0.01, 1.61},  // cmW_DefUprLipInPt2
    {1302, 0.37, 2.88},  // cmW_DefUprLipInPt3
    {1303, 0.04, 3.4},  // cmW_DefUprLipInPt4
    {1304, 0.55, 26.4},  // cmW_DefUprLipInPt5
    {1305, 0.337, 0.494},  // cmTD_DefUprLipBtm1
    {1306, 0.17, 0.477},  // cmTD_DefUprLipBtm2
    {1307, 0.177, 0.436},  // cmTD_DefUprLipBtm3
    {1308, 0.0, 0.266},  // cmTD_DefUprLipBtm4
    {1309, 0.101, 0.617},  // cmTD_DefUprLipBtm5
    {1310, -0.179, 0.682},  // cmTD_DefUprLipBtm6
    {1311, -0.872, 0.061},  // cmH_DefUprLipBtmTip1
    {1312, -0.707, 0.059},  // cmH_DefUprLipBtmTip2
    {1313, -0.221, 0.0349},  // cmH_DefUprLipBtmTip3
    {1314, -0.173, 0.12},  // cmH_DefUprLipBtmTip4
    {1315, -0.249, 0.106},  // cmH_DefUprLipBtmTip5
    {1316, -0.382, 0.184},  // cmH_DefUprLipBtmTip6
    {1326, -0.992, 0.238},  // cmD_DefLwrLip
    {1327, 0.168, 3.53},  // cmTH_DefLwrLip
    {1328, -2.46, -0.228},  // cmD_DefLwrLipTip
    {1329, 0.323, 0.477},  // cmTD_DefLwrLipTop1
    {1330, 0.332, 0.796},  // cmTD_DefLwrLipTop2
    {1331, 0.266, 0.603},  // cmTD_DefLwrLipTop3
    {1332, 0.0, 2.17},  // cmTD_DefLwrLipTop4
    {1333, 0.021, 0.413},  // cmTD_DefLwrLipTop5
    {1334, -0.179, 0.682},  // cmTD_DefLwrLipTop6
    {1335, -0.061, 0.413},  // cmH_DefLwrLipTopTip1
    {1336, -0.065, 0.184},  // cmH_DefLwrLipTopTip2
    {1337, -0.0837, 0.385},  // cmH_DefLwrLipTopTip3
    {1338, -0.12, 0.252},  // cmH_DefLwrLipTopTip4
    {1339, -0.0779, 4.54},  // cmH_DefLwrLipTopTip5
    {1340, -0.332, 0.234},  // cmH_DefLwrLipTopTip6
    {1341, 0.134, 1.1},  // cmW_DefLwrLipInPt1
    {1342, 0.51, 6.75},  // cmW_DefLwrLipInPt2
    {1343, 0.337, 2.77},  // cmW_DefLwrLipInPt3
    {1344, 0.001, 2.77},  // cmW_DefLwrLipInPt4
    {1345, 0.316, 6.22},  // cmW_DefLwrLipInPt5
    {1346, 0.01, 3.14},  // cmW_DefLwrLipMdPt1
    {1347, 0.01, 3.14},  // cmW_DefLwrLipMdPt2
    {1348, 0.01, 3.04},  // cmW_DefLwrLipMdPt3
    {1349, 0.01, 3.04},  // cmW_DefLwrLipMdPt4
    {1350, 0.404, 4.36},  // cmW_DefLwrLipMdPt5
    {1351, 0.001, 4.24},  // cmW_DefLwrLipOuPt1
    {1352, 0.001, 4.24},  // cmW_DefLwrLipOuPt2
    {1353, 0.01, 4.29},  // cmW_DefLwrLipOuPt3
    {1354, 0.01, 4.29},  // cmW_DefLwrLipOuPt4
    {1355, 0.326, 4.8},  // cmW_DefLwrLipOuPt5
    {1356, 0.05, 4.0},  // cmW_DefLwrLipArdPt1
    {1357, 0.05, 4.0},  // cmW_DefLwrLipArdPt2
    {1358, 0.05, 4.0},  // cmW_DefLwrLipArdPt3
    {1359, 0.05, 4.0},  // cmW_DefLwrLipArdPt4
    {1360, 0.05, 4.0},  // cmW_DefLwrLipArdPt5
    {1370, 0.01, 10.3},  // cmW_DefOral
    {1371, 0.25, 3.91},  // cmH_DefOralUpr
    {1372, -3.01, -0.29},  // cmH_DefOralLwr
    {1373, -11.6, -2.89},  // cmD_DefOral
    {1374, Degrees(2.9), Degrees(53.9)},  // cmH_OralAgl
    {1375, Degrees(5.2), Degrees(31.6)},  // cmD_OralUDAgl
    // LJaw
    {1376, -0.94, 1.25},  // cmW_DefLJawRoot
    {1377, -4.66, -1.08},  // cmH_DefLJawRoot
    {1378, -0.739, 2.2},  // cmD_DefLJawRoot
    {1379, -2.54, -0.35},  // cmW_DefLJawCorner
    {1380, -7.46, -3.88},  // cmH_DefLJawCorner
    {1381, -4.11, 1.81},  // cmD_DefLJawCorner
    {1382, 0.507, 45.3},  // cmD_LJawCorpusLwrPt1
    {1383, 0.05, 2.98},  // cmD_LJawCorpusLwrPt2
    {1384, 0.001, 2.68},  // cmD_LJawCorpusLwrPt3
    {1385, 0.01, 2.79},  // cmD_LJawCorpusLwrPt4
    {1386, -0.847, 1.29},  // cmD_LJawBtmMdPtOfs
    {1387, 0.001, 2.56},  // cmT_DefChin
    {1388, -15.5, 5.77},  // cmW_DefChinTop
    {1389, -0.36, 8.6},  // cmW_DefChinBtm
    {1390, -2.45, 1.23},  // cmD_DefChinBtm
    {1391, -2.31, 2.86},  // cmD_DefChinBtmTip
    // Head
    {1413, 0.86, 1.46},  // cmHeadRadiusV1
    {1414, 0.89, 1.17},  // cmHeadRadiusV2
    {1415, 0.9, 1.25},  // cmHeadRadiusV3
    {1416, 0.8, 1.17},  // cmHeadRadiusV4
    {1417, 0.81, 1.27},  // cmHeadRadiusV5
    {1418, 0.82, 1.22},  // cmHeadRadiusV6
    {1419, 0.81, 1.21},  // cmHeadRadiusV7
    {1420, 0.27, 1.21},  // cmHeadRadiusV8
    {1421, 0.88, 1.23},  // cmHeadRadiusU1
    {1422, 0.62, 1.41},  // cmHeadRadiusU2
    {1423, 0.67, 1.28},  // cmHeadRadiusU3
    {1424, 0.73, 1.31},  // cmHeadRadiusU4
    {1425, 0.72, 1.33},  // cmHeadRadiusU5
    {1426, 0.58, 1.35},  // cmHeadRadiusU6
    {1427, 0.48, 1.53},  // cmHeadRadiusU7
    {1428, 0.45, 1.5},  // cmHeadRadiusU8
    {1429, 0.47, 1.53},  // cmHeadRadiusU9
    {1430, 0.502, 1.41},  // cmHeadRadiusU10
    {1431, 0.58, 1.41},  // cmHeadRadiusU11
    {1432, 0.55, 1.36},  // cmHeadRadiusU12
    {1433, 0.56, 1.45},  // cmHeadRadiusU13
    {1434, 0.57, 1.36},  // cmHeadRadiusU14
    {1435, 0.61, 1.4},  // cmHeadRadiusU15
    {1436, 0.6, 1.32},  // cmHeadRadiusU16
    {1437, 0.8, 1.13},  // cmHeadRadiusU17
    {1438, 0.92, 1.27},  // cmHeadRadiusU18
    // Neck
    {1482, Degrees(-9.46), Degrees(20.6)},  // cmDefNeckFrBkAngle
    {1483, 2.43, 22.3},  // cmL_DefNeck
    {1484, -2.51, 0.539},  // cmW_DefUprNeckFrUpr
    {1485, -2.32, -0.001},  // cmD_DefUprNeckFrUpr
    {1486, -0.795, 0.153},  // cmW_DefUprNeckFrLwr
    {1487, -1.12, -0.001},  // cmD_DefUprNeckFrLwr
    {1488, 2.15, 12.3},  // cmW_DefLwrNeckFrUpr
    {1489, 6.73, 14.0},  // cmW_DefLwrNeckFrLwr
    {1490, 5.98, 12.0},  // cmW_LwrSMLwr
    {1491, 4.05, 7.14},  // cmW_DefUprThroat
    {1492, -0.13, 3.61},  // cmD_DefUprThroat
    {1493, 0.003, 1.06},  // cmW_DefUprThroatIn
    {1494, 0.44, 0.535},  // cmW_DefUprThroatOu
    {1495, 0.01, 6.37},  // cmW_DefLwrThroat
    {1496, -7.07, 4.04},  // cmD_DefLwrThroat
    {1497, 0.001, 0.999},  // cmW_DefLwrThroatIn
    {1498, 0.32, 0.509},  // cmW_DefLwrThroatOu
    {1520, -26.1, 5.04},  // cmD_NapeHollow1
    {1521, -2.09, 1.49},  // cmD_NapeHollow2
    {1522, -26.1, 7.31},  // cmD_NapeHollow3
    {1523, -1.57, 1.5},  // cmD_NapeHollow4
    {1524, -1.4, 1.42},  // cmD_NapeHollow5
};

// Each part of a VECTOR: the head size's width, height and depth (full sizes), the eye surround's
// offsets.
constexpr PartLimit kPartLimits[] = {
    {1000, 0, "width", 13.4, 14.3},  // OHEAD_HEAD_SIZE
    {1000, 1, "height", 17.1, 27.5},  // OHEAD_HEAD_SIZE
    {1000, 2, "depth", 19.6, 22.3},  // OHEAD_HEAD_SIZE
    {1056, 0, "x", -0.679, 1.24},  // cmDefEyeArd1
    {1056, 1, "y", -1.6, 1.78},  // cmDefEyeArd1
    {1056, 2, "z", -0.886, 0.221},  // cmDefEyeArd1
    {1057, 0, "x", -0.977, 0.256},  // cmDefEyeArd2
    {1057, 1, "y", -0.0499, 1.5},  // cmDefEyeArd2
    {1057, 2, "z", -0.255, 0.956},  // cmDefEyeArd2
    {1058, 0, "x", -2.3, 0.209},  // cmDefEyeArd3
    {1058, 1, "y", -0.0981, 0.86},  // cmDefEyeArd3
    {1058, 2, "z", -0.201, 1.6},  // cmDefEyeArd3
    {1059, 0, "x", -0.202, 1.23},  // cmDefEyeArd4
    {1059, 1, "y", -0.647, 0.66},  // cmDefEyeArd4
    {1059, 2, "z", -0.329, 0.433},  // cmDefEyeArd4
    {1060, 0, "x", -0.498, 0.0721},  // cmDefEyeArd5
    {1060, 1, "y", -0.0676, 0.238},  // cmDefEyeArd5
    {1060, 2, "z", -0.668, 0.0262},  // cmDefEyeArd5
    {1061, 0, "x", -0.393, 0.584},  // cmDefEyeArd6
    {1061, 1, "y", -1.02, 0.284},  // cmDefEyeArd6
    {1061, 2, "z", -0.825, 0.526},  // cmDefEyeArd6
    {1062, 0, "x", -2.57, 1.66},  // cmDefEyeArd7
    {1062, 1, "y", -0.745, 0.897},  // cmDefEyeArd7
    {1062, 2, "z", -3.4, 1.5},  // cmDefEyeArd7
    {1063, 0, "x", -0.005, 0.289},  // cmDefEyeArd8
    {1063, 1, "y", -0.87, 0.226},  // cmDefEyeArd8
    {1063, 2, "z", -1.55, 0.874},  // cmDefEyeArd8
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
