#include "paramLimits.h"

namespace {
// clang-format off
constexpr ParamLimit kLimits[] = {
    // General
    {1001, 0.777, 0.804},  // cmDefTempleRto
    {1002, 0.114, 1.0},  // cmDefBhBtmQrtRto
    {1003, Degrees(23.7), Degrees(24.7)},  // cmDefSubAngle1
    {1004, Degrees(21.5), Degrees(22.9)},  // cmDefSubAngle2
    {1005, 0.16, 1.76},  // cmDefNflPow1
    {1006, 0.73, 2.16},  // cmDefNflPow2
    {1007, 0.266, 3.37},  // cmDefNflPow3
    {1008, 0.25, 1.57},  // cmDefNflPow4
    {1009, -3.1, 3.39},  // cmW_DefShBkLwrUpr
    {1010, -1.26, 1.44},  // cmH_DefShBkLwrUpr
    {1011, -2.41, 2.98},  // cmD_DefShBkLwrUpr
    {1012, -0.184, 0.6},  // cmDefBhLwrInLwr
    {1013, -0.033, 0.62},  // cmDefBhLwrOuLwr
    {1015, 0.38, 1.57},  // cmW_DefBrowBtmIn
    {1016, -0.53, 0.576},  // cmH_DefBrowBtmIn
    {1017, -0.789, 0.939},  // cmD_DefBrowBtmIn
    {1018, -0.693, 0.667},  // cmW_DefBrowBtmOu
    {1019, -1.03, 2.71},  // cmH_DefBrowBtmOu
    {1020, 0.298, 1.05},  // cmD_DefBrowBtmOu
    {1021, -2.92, 0.618},  // cmH_DefBrowTip
    {1022, -0.213, -0.171},  // cmD_DefBrowTip
    {1023, 0.001, 0.86},  // cmBrowEBRatioIn
    {1024, 0.035, 0.676},  // cmBrowEBRatioMd
    {1025, 0.037, 0.913},  // cmBrowEBRatioOu
    {1026, -1.33, 0.133},  // cmH_DefHCCt
    {1027, -1.13, 2.87},  // cmH_DefLJawBtmC
    {1028, -1.42, -0.219},  // cmH_DefLJawBtmOu
    {1029, 1.85, 2.14},  // cmW_DefVCEyeSktOu
    {1030, 0.119, 1.86},  // cmW_DefVCUJawOu
    {1031, -2.52, -1.73},  // cmD_DefEyeCtIn
    {1032, -0.9, -0.783},  // cmD_DefEyeCtOu
    {1033, -0.0169, 0.339},  // cmD_DefUJawIn
    {1034, -1.36, -0.99},  // cmD_DefUJawOu
    // Eye
    {1041, 2.28, 3.27},  // cmL_DefBrowBtmToEyeBL
    {1042, 2.97, 3.13},  // cmW_DefEyeIn
    {1043, 3.19, 3.34},  // cmR_DefEyeball
    {1044, 0.061, 0.226},  // cmH_Eyeball
    {1045, 0.688, 0.727},  // cmD_DefEyeball
    {1046, 2.62, 3.19},  // cmW_DefEyeSktLwrIn
    {1047, -2.33, -1.5},  // cmH_DefEyeSktLwrIn
    {1048, -0.435, 1.6},  // cmD_DefEyeSktLwrIn
    {1049, -0.567, 2.44},  // cmW_DefEyeSktLwrMd
    {1050, -2.58, -1.67},  // cmH_DefEyeSktLwrMd
    {1051, 0.12, 2.77},  // cmD_DefEyeSktLwrMd
    {1052, -0.514, -0.276},  // cmH_DefUprEyeArdSkt
    {1053, 0.237, 0.64},  // cmH_DefLwrEyeArdSkt
    {1054, -0.783, 1.19},  // cmW_DefEyeArdLwrMd
    {1055, -0.37, 1.62},  // cmD_DefEyeArdLwrMd
    {1065, 0.0, 1.0},  // cmW_CanthusIn
    {1066, -0.384, -0.165},  // cmD_CanthusIn
    {1067, -2.91, 0.0314},  // cmD_CanthusOu
    {1068, -1.61, -1.597},  // cmW_DefEyelid_1
    {1069, -1.34, -1.04},  // cmW_DefEyelid_2
    {1070, -1.06, 1.02},  // cmW_DefEyelid_3
    {1071, 0.63, 1.22},  // cmW_DefEyelid_4
    {1072, 1.44, 1.605},  // cmW_DefEyelid_5
    {1073, 0.66, 1.21},  // cmW_DefEyelid_6
    {1074, -0.227, 0.684},  // cmW_DefEyelid_7
    {1075, -1.12, -1.1},  // cmW_DefEyelid_8
    {1078, 0.0463, 0.076},  // cmL_DefEyelidClearance
    {1079, 0.095, 0.111},  // cmT_DefEyelid
    {1087, 0.0, 6.0},  // cmDefDblEyelidBegin
    {1088, 2.0, 8.0},  // cmdefDblEyelidEnd
    {1089, -0.0255, 0.0733},  // cmH_DefDblEyelid
    {1090, -0.0733, -0.0236},  // cmD_DefDblEyelid
    // Temple
    {1133, -0.033, 2.96},  // cmW_DefTempleFr
    {1134, -1.27, 1.46},  // cmH_DefTempleFr
    {1135, -2.09, -0.39},  // cmD_DefTempleFr
    {1136, -4.59, 7.56},  // cmW_DefTempleMd
    {1137, -1.72, 1.29},  // cmH_DefTempleMd
    {1138, -2.88, -0.2},  // cmD_DefTempleMd
    // Cheek
    {1145, -0.039, 4.54},  // cmW_DefCheekBoneTop
    {1146, -3.21, -0.48},  // cmH_DefCheekBoneTop
    {1147, -1.76, 1.56},  // cmD_DefCheekBoneTop
    {1148, -2.52, 3.65},  // cmW_DefCheekOuCt
    {1149, -1.94, 1.04},  // cmH_DefCheekOuCt
    {1150, -3.01, 2.45},  // cmD_DefCheekOuCt
    // UNose
    {1151, 0.286, 1.58},  // cmW_DefNoseBridgeTop
    {1152, 2.39, 2.67},  // cmW_DefNoseBridgeBtm
    {1153, -1.29, 0.385},  // cmH_DefNoseBridge
    {1154, 0.56, 3.16},  // cmD_DefNoseBridge
    {1155, -0.58, 0.536},  // cmD_DefNoseBridgeTip
    {1156, -0.451, -0.001},  // cmD_DorsumNasi2Brg
    {1157, -0.619, -0.001},  // cmD_DorsumNasi2Tip
    // LNose
    {1167, 1.23, 2.48},  // cmW_DefNoseTip
    {1168, 1.24, 1.48},  // cmH_DefNoseTip
    {1169, 1.998, 2.11},  // cmD_DefNoseTip
    {1170, -0.0067, 0.538},  // cmH_DefNoseTipTip
    {1171, -0.65, 0.306},  // cmD_DefNoseTipTip
    {1172, 0.681, 1.62},  // cmW_DefNoseTipUpr
    {1173, 0.599, 1.2},  // cmH_DefNoseTipUpr
    {1174, -0.293, 0.453},  // cmD_DefNoseTipUpr
    {1175, -0.213, 1.25},  // cmL_DefNoseTipUprTip
    {1176, 0.066, 0.471},  // cmL_DefNoseTipUpr2
    {1177, -0.641, 0.123},  // cmL_DefNoseTipUpr2Tip
    {1178, 0.927, 1.8},  // cmW_DefNoseTipLwr
    {1179, -0.29, -0.091},  // cmH_DefNoseTipLwr
    {1180, -0.19, -0.08},  // cmD_DefNoseTipLwr
    {1181, -0.132, 0.215},  // cmH_DefNoseTipLwrTip
    {1182, -0.212, 0.239},  // cmD_DefNoseTipLwrTip
    {1183, 0.093, 0.203},  // cmL_DefNoseSeptumTTip
    {1185, -0.977, 0.312},  // cmL_NoseSeptumTTipRv
    {1186, -0.337, -0.049},  // cmH_DefNoseSeptumTTip
    {1187, 0.028, 0.202},  // cmD_DefNoseSeptumTTip
    {1188, 0.256, 1.29},  // cmW_DefNoseSeptumTop
    {1189, -0.417, -0.228},  // cmH_DefNoseSeptumTop
    {1190, 0.33, 1.18},  // cmW_DefNoseSeptumBtm
    {1191, -0.355, 0.0149},  // cmH_DefNoseSeptumBtm
    {1192, -0.301, 0.00688},  // cmD_DefNoseSeptumBtm
    {1193, -0.468, 0.207},  // cmH_DefNoseSeptumBTip
    {1194, -0.569, 0.01},  // cmD_DefNoseSeptumBTip
    {1204, -0.0126, 0.109},  // cmW_DefNostrilBtmCt
    {1205, -0.14, 0.143},  // cmH_DefNostrilBtmCt
    {1206, -0.115, 0.0959},  // cmD_DefNostrilBtmCt
    {1207, -0.069, 0.216},  // cmH_DefNostrilMBtmCt
    {1208, -0.201, 0.15},  // cmD_DefNostrilMBtmCt
    {1215, 1.49, 3.97},  // cmL_DefInnerNose
    {1216, -0.185, -0.086},  // cmX_DefInnerNoseV
    {1217, -0.132, 0.109},  // cmZ_DefInnerNoseV
    {1218, 0.282, 0.933},  // cmInnerNoseBtmRatio
    // LNoseW
    {1219, 2.26, 2.93},  // cmW_DefNoseWingY0Z6
    {1220, -0.378, 0.305},  // cmH_DefNoseWingY0Z6
    {1221, 0.014, 0.33},  // cmD_DefNoseWingY0Z6
    {1222, 0.606, 0.851},  // cmD_DefNoseWingY1Z3
    {1223, 0.054, 0.275},  // cmL_NoseWingY1Z5
    {1224, 0.75, 1.07},  // cmD_DefNoseWingY3Z3
    {1225, -0.186, 0.392},  // cmW_DefNoseWingY3Z5
    {1226, 0.066, 0.264},  // cmD_DefNoseWingY3Z5
    {1227, 0.102, 0.48},  // cmW_DefNoseWingY3Z6
    {1228, 0.262, 0.487},  // cmH_DefNoseWingY3Z6
    {1229, 0.83, 1.008},  // cmD_DefNoseWingY4Z3
    {1230, -0.073, 0.44},  // cmW_DefNoseWingY4Z5
    {1231, 0.149, 0.354},  // cmH_DefNoseWingY4Z5
    {1232, -0.0836, 0.202},  // cmD_DefNoseWingY4Z5
    {1233, 2.19, 2.44},  // cmW_DefNoseWingY5Z6
    {1234, -0.0905, 0.269},  // cmH_DefNoseWingY5Z6
    {1235, 0.312, 0.406},  // cmD_DefNoseWingY5Z6
    // UJaw
    {1254, 1.52, 2.67},  // cmL_DefNoseBtmToMouthC
    {1255, -0.01, 0.291},  // cmW_DefPhiltrumHollow
    {1256, -0.071, 0.229},  // cmH_DefPltrmHlwIn
    {1257, -0.265, 0.327},  // cmD_DefPltrmHlwIn
    {1259, -0.0759, 0.165},  // cmH_DefPltrmHlwOu
    {1260, -0.214, 0.188},  // cmD_DefPltrmHlwOu
    {1262, -0.176, 1.95},  // cmL_DefNasolabialExt
    {1263, 0.001, 0.999},  // cmDefOuterNasolabial
    // Mouth
    {1280, 6.18, 8.61},  // cmW_DefMouth
    {1281, -1.44, 2.44},  // cmD_DefMouth
    {1282, 4.29, 5.63},  // cmW_DefLips
    {1283, 0.001, 0.241},  // cmL_DefLipsOuToCrotch
    {1284, 0.001, 0.72},  // cmW_DefNasolabialExt
    {1285, -0.473, 0.8},  // cmH_DefNasolabialExt
    {1287, 0.373, 1.07},  // cmD_DefUprLip
    {1288, 0.353, 1.13},  // cmTH_DefUprLip
    {1289, -0.331, 0.221},  // cmD_DefUprLipTip
    {1290, 0.592, 2.56},  // cmW_DefUprLipOuPt1
    {1291, 0.01, 2.69},  // cmW_DefUprLipOuPt2
    {1292, 0.4, 3.08},  // cmW_DefUprLipOuPt3
    {1293, 0.18, 2.63},  // cmW_DefUprLipOuPt4
    {1294, 0.35, 3.1},  // cmW_DefUprLipOuPt5
    {1295, 0.001, 3.94},  // cmW_DefUprLipMdPt1
    {1296, 0.01, 4.43},  // cmW_DefUprLipMdPt2
    {1297, 0.01, 5.17},  // cmW_DefUprLipMdPt3
    {1298, 0.01, 4.68},  // cmW_DefUprLipMdPt4
    {1299, 0.359, 4.75},  // cmW_DefUprLipMdPt5
    {1300, 0.354, 1.17},  // cmW_DefUprLipInPt1
    {1301, 0.62, 1.25},  // cmW_DefUprLipInPt2
    {1302, 1.01, 1.9},  // cmW_DefUprLipInPt3
    {1303, 0.63, 1.92},  // cmW_DefUprLipInPt4
    {1304, 0.64, 4.35},  // cmW_DefUprLipInPt5
    {1305, 0.369, 0.44},  // cmTD_DefUprLipBtm1
    {1306, 0.352, 0.431},  // cmTD_DefUprLipBtm2
    {1307, 0.239, 0.318},  // cmTD_DefUprLipBtm3
    {1308, 0.043, 0.235},  // cmTD_DefUprLipBtm4
    {1309, 0.145, 0.383},  // cmTD_DefUprLipBtm5
    {1310, -0.05, 0.572},  // cmTD_DefUprLipBtm6
    {1311, -0.561, 0.061},  // cmH_DefUprLipBtmTip1
    {1312, -0.34, 0.023},  // cmH_DefUprLipBtmTip2
    {1313, -0.182, 0.0087},  // cmH_DefUprLipBtmTip3
    {1314, -0.173, 0.0891},  // cmH_DefUprLipBtmTip4
    {1315, -0.125, 0.0794},  // cmH_DefUprLipBtmTip5
    {1316, -0.234, 0.118},  // cmH_DefUprLipBtmTip6
    {1326, -0.342, 0.238},  // cmD_DefLwrLip
    {1327, 0.412, 1.48},  // cmTH_DefLwrLip
    {1328, -0.488, -0.228},  // cmD_DefLwrLipTip
    {1329, 0.36, 0.449},  // cmTD_DefLwrLipTop1
    {1330, 0.343, 0.618},  // cmTD_DefLwrLipTop2
    {1331, 0.285, 0.394},  // cmTD_DefLwrLipTop3
    {1332, 0.143, 0.586},  // cmTD_DefLwrLipTop4
    {1333, 0.091, 0.377},  // cmTD_DefLwrLipTop5
    {1334, -0.079, 0.618},  // cmTD_DefLwrLipTop6
    {1335, -0.032, 0.246},  // cmH_DefLwrLipTopTip1
    {1336, -0.004, 0.184},  // cmH_DefLwrLipTopTip2
    {1337, -0.0218, 0.338},  // cmH_DefLwrLipTopTip3
    {1338, -0.057, 0.153},  // cmH_DefLwrLipTopTip4
    {1339, -0.0524, 2.35},  // cmH_DefLwrLipTopTip5
    {1340, -0.178, 0.184},  // cmH_DefLwrLipTopTip6
    {1341, 0.562, 1.07},  // cmW_DefLwrLipInPt1
    {1342, 0.83, 1.89},  // cmW_DefLwrLipInPt2
    {1343, 0.468, 1.3},  // cmW_DefLwrLipInPt3
    {1344, 0.295, 1.51},  // cmW_DefLwrLipInPt4
    {1345, 0.581, 2.0},  // cmW_DefLwrLipInPt5
    {1346, 0.01, 2.22},  // cmW_DefLwrLipMdPt1
    {1347, 0.01, 2.06},  // cmW_DefLwrLipMdPt2
    {1348, 0.01, 1.88},  // cmW_DefLwrLipMdPt3
    {1349, 0.39, 1.74},  // cmW_DefLwrLipMdPt4
    {1350, 0.444, 2.94},  // cmW_DefLwrLipMdPt5
    {1351, 0.001, 2.79},  // cmW_DefLwrLipOuPt1
    {1352, 0.001, 2.98},  // cmW_DefLwrLipOuPt2
    {1353, 0.01, 3.74},  // cmW_DefLwrLipOuPt3
    {1354, 0.01, 3.06},  // cmW_DefLwrLipOuPt4
    {1355, 0.379, 4.24},  // cmW_DefLwrLipOuPt5
    {1356, 0.05, 4.0},  // cmW_DefLwrLipArdPt1
    {1357, 0.05, 4.0},  // cmW_DefLwrLipArdPt2
    {1358, 0.05, 4.0},  // cmW_DefLwrLipArdPt3
    {1359, 0.05, 4.0},  // cmW_DefLwrLipArdPt4
    {1360, 0.05, 4.0},  // cmW_DefLwrLipArdPt5
    {1370, 1.84, 9.58},  // cmW_DefOral
    {1371, 1.45, 3.47},  // cmH_DefOralUpr
    {1372, -2.44, -0.52},  // cmH_DefOralLwr
    {1373, -10.0, -3.62},  // cmD_DefOral
    {1374, Degrees(13.0), Degrees(44.6)},  // cmH_OralAgl
    {1375, Degrees(9.0), Degrees(23.6)},  // cmD_OralUDAgl
    // LJaw
    {1376, -0.692, 0.552},  // cmW_DefLJawRoot
    {1377, -3.79, -1.79},  // cmH_DefLJawRoot
    {1378, -0.016, 1.57},  // cmD_DefLJawRoot
    {1379, -2.27, -1.09},  // cmW_DefLJawCorner
    {1380, -6.4, -4.23},  // cmH_DefLJawCorner
    {1381, -1.53, 1.51},  // cmD_DefLJawCorner
    {1382, 0.507, 17.3},  // cmD_LJawCorpusLwrPt1
    {1383, 0.35, 2.1},  // cmD_LJawCorpusLwrPt2
    {1384, 0.001, 1.78},  // cmD_LJawCorpusLwrPt3
    {1385, 0.35, 2.09},  // cmD_LJawCorpusLwrPt4
    {1386, -0.679, 0.313},  // cmD_LJawBtmMdPtOfs
    {1387, 0.001, 1.73},  // cmT_DefChin
    {1388, -6.22, 5.4},  // cmW_DefChinTop
    {1389, 2.26, 6.1},  // cmW_DefChinBtm
    {1390, -1.84, 0.86},  // cmD_DefChinBtm
    {1391, -1.5, 1.66},  // cmD_DefChinBtmTip
    // Head
    {1413, 0.88, 1.21},  // cmHeadRadiusV1
    {1414, 0.95, 1.14},  // cmHeadRadiusV2
    {1415, 0.92, 1.2},  // cmHeadRadiusV3
    {1416, 0.9, 1.11},  // cmHeadRadiusV4
    {1417, 0.88, 1.19},  // cmHeadRadiusV5
    {1418, 0.9, 1.19},  // cmHeadRadiusV6
    {1419, 0.87, 1.14},  // cmHeadRadiusV7
    {1420, 0.74, 1.12},  // cmHeadRadiusV8
    {1421, 0.92, 1.14},  // cmHeadRadiusU1
    {1422, 0.81, 1.26},  // cmHeadRadiusU2
    {1423, 0.76, 1.19},  // cmHeadRadiusU3
    {1424, 0.73, 1.22},  // cmHeadRadiusU4
    {1425, 0.83, 1.21},  // cmHeadRadiusU5
    {1426, 0.73, 1.24},  // cmHeadRadiusU6
    {1427, 0.62, 1.32},  // cmHeadRadiusU7
    {1428, 0.61, 1.27},  // cmHeadRadiusU8
    {1429, 0.65, 1.46},  // cmHeadRadiusU9
    {1430, 0.502, 1.27},  // cmHeadRadiusU10
    {1431, 0.71, 1.29},  // cmHeadRadiusU11
    {1432, 0.69, 1.21},  // cmHeadRadiusU12
    {1433, 0.7, 1.28},  // cmHeadRadiusU13
    {1434, 0.67, 1.2},  // cmHeadRadiusU14
    {1435, 0.73, 1.29},  // cmHeadRadiusU15
    {1436, 0.74, 1.21},  // cmHeadRadiusU16
    {1437, 0.91, 1.09},  // cmHeadRadiusU17
    {1438, 0.92, 1.16},  // cmHeadRadiusU18
    // Neck
    {1482, Degrees(-4.86), Degrees(12.6)},  // cmDefNeckFrBkAngle
    {1483, 3.21, 15.6},  // cmL_DefNeck
    {1484, -1.85, 0.451},  // cmW_DefUprNeckFrUpr
    {1485, -1.22, -0.001},  // cmD_DefUprNeckFrUpr
    {1486, -0.712, -0.071},  // cmW_DefUprNeckFrLwr
    {1487, -0.787, -0.085},  // cmD_DefUprNeckFrLwr
    {1488, 6.11, 12.3},  // cmW_DefLwrNeckFrUpr
    {1489, 7.79, 12.0},  // cmW_DefLwrNeckFrLwr
    {1490, 6.84, 11.2},  // cmW_LwrSMLwr
    {1491, 4.86, 6.7},  // cmW_DefUprThroat
    {1492, 0.37, 3.38},  // cmD_DefUprThroat
    {1493, 0.003, 1.06},  // cmW_DefUprThroatIn
    {1494, 0.469, 0.519},  // cmW_DefUprThroatOu
    {1495, 1.51, 6.16},  // cmW_DefLwrThroat
    {1496, -5.9, 3.69},  // cmD_DefLwrThroat
    {1497, 0.001, 0.999},  // cmW_DefLwrThroatIn
    {1498, 0.329, 0.448},  // cmW_DefLwrThroatOu
    {1520, -23.1, 3.98},  // cmD_NapeHollow1
    {1521, -1.56, 0.696},  // cmD_NapeHollow2
    {1522, -17.0, 4.22},  // cmD_NapeHollow3
    {1523, -1.0, 1.13},  // cmD_NapeHollow4
    {1524, -0.953, 1.1},  // cmD_NapeHollow5
};

// Each part of a VECTOR: the head size's width, height and depth (full sizes), the eye surround's
// offsets.
constexpr PartLimit kPartLimits[] = {
    {1000, 0, "width", 13.9, 14.25},  // OHEAD_HEAD_SIZE
    {1000, 1, "height", 18.6, 24.3},  // OHEAD_HEAD_SIZE
    {1000, 2, "depth", 19.7, 20.9},  // OHEAD_HEAD_SIZE
    {1056, 0, "x", -0.512, 0.877},  // cmDefEyeArd1
    {1056, 1, "y", -1.0, 1.09},  // cmDefEyeArd1
    {1056, 2, "z", -0.68, 0.166},  // cmDefEyeArd1
    {1057, 0, "x", -0.38, 0.249},  // cmDefEyeArd2
    {1057, 1, "y", -0.0499, 0.838},  // cmDefEyeArd2
    {1057, 2, "z", -0.255, 0.37},  // cmDefEyeArd2
    {1058, 0, "x", -1.66, 0.131},  // cmDefEyeArd3
    {1058, 1, "y", -0.0694, 0.516},  // cmDefEyeArd3
    {1058, 2, "z", -0.201, 0.754},  // cmDefEyeArd3
    {1059, 0, "x", -0.0999, 1.01},  // cmDefEyeArd4
    {1059, 1, "y", -0.545, 0.467},  // cmDefEyeArd4
    {1059, 2, "z", -0.25, 0.236},  // cmDefEyeArd4
    {1060, 0, "x", -0.285, 0.0615},  // cmDefEyeArd5
    {1060, 1, "y", -0.0135, 0.15},  // cmDefEyeArd5
    {1060, 2, "z", -0.339, 0.019},  // cmDefEyeArd5
    {1061, 0, "x", -0.232, 0.232},  // cmDefEyeArd6
    {1061, 1, "y", -0.65, 0.11},  // cmDefEyeArd6
    {1061, 2, "z", -0.503, 0.249},  // cmDefEyeArd6
    {1062, 0, "x", -1.32, 1.02},  // cmDefEyeArd7
    {1062, 1, "y", -0.344, 0.428},  // cmDefEyeArd7
    {1062, 2, "z", -1.39, 0.622},  // cmDefEyeArd7
    {1063, 0, "x", 0.069, 0.266},  // cmDefEyeArd8
    {1063, 1, "y", -0.413, 0.147},  // cmDefEyeArd8
    {1063, 2, "z", -1.05, 0.728},  // cmDefEyeArd8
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
