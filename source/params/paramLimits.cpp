#include "paramLimits.h"

namespace {
// clang-format off
constexpr ParamLimit kLimits[] = {
    // General: ratios and angles the skull's rings need, exponents that keep it bounded, offsets
    // where its faces turn.
    {1000, 13.0, 30.0},  // OHEAD_HEAD_SIZE: the parts' own ranges are kPartLimits
    {1001, 0.65, 1.4},  // cmDefTempleRto
    {1002, -1.2, 1.5},  // cmDefBhBtmQrtRto
    {1003, Degrees(7.0), Degrees(34.0)},  // cmDefSubAngle1
    {1004, Degrees(7.0), Degrees(39.0)},  // cmDefSubAngle2
    {1005, 0.1, 2.0},  // cmDefNflPow1
    {1006, 0.55, 3.8},  // cmDefNflPow2
    {1007, 0.05, 5.0},  // cmDefNflPow3
    {1008, 0.1, 6.0},  // cmDefNflPow4
    {1009, -3.5, 6.0},  // cmW_DefShBkLwrUpr
    {1010, -2.4, 2.7},  // cmH_DefShBkLwrUpr
    {1011, -4.0, 4.5},  // cmD_DefShBkLwrUpr
    {1012, -0.35, 0.64},  // cmDefBhLwrInLwr
    {1013, -0.3, 0.85},  // cmDefBhLwrOuLwr
    {1015, 0.1, 4.0},  // cmW_DefBrowBtmIn
    {1016, -1.7, 0.9},  // cmH_DefBrowBtmIn
    {1017, -1.3, 1.5},  // cmD_DefBrowBtmIn
    {1018, -0.9, 1.7},  // cmW_DefBrowBtmOu
    {1019, -2.2, 4.0},  // cmH_DefBrowBtmOu
    {1020, -3.0, 5.0},  // cmD_DefBrowBtmOu
    {1021, -6.5, 1.2},  // cmH_DefBrowTip
    {1022, -1.4, 0.35},  // cmD_DefBrowTip
    {1023, 0.01, 0.95},  // cmBrowEBRatioIn
    {1024, 0.01, 0.95},  // cmBrowEBRatioMd
    {1025, 0.01, 0.95},  // cmBrowEBRatioOu
    {1026, -1.8, 1.7},  // cmH_DefHCCt
    {1027, -2.0, 5.0},  // cmH_DefLJawBtmC
    {1028, -2.0, 3.0},  // cmH_DefLJawBtmOu
    {1029, -100.0, 100.0},  // cmW_DefVCEyeSktOu
    {1030, -100.0, 100.0},  // cmW_DefVCUJawOu
    {1031, -4.0, -0.1},  // cmD_DefEyeCtIn
    {1032, -2.5, -0.2},  // cmD_DefEyeCtOu
    {1033, -1.3, 1.1},  // cmD_DefUJawIn
    {1034, -2.0, 0.1},  // cmD_DefUJawOu
    // Eye: the eyeball's radius and the distances that keep the surround's rings apart; offsets
    // where the lid rings fold; the double eyelid within the surround rings' columns 0..17.
    {1041, 1.6, 4.9},  // cmL_DefBrowBtmToEyeBL
    {1042, 1.9, 5.0},  // cmW_DefEyeIn
    {1043, 2.55, 4.7},  // cmR_DefEyeball
    {1044, -0.9, 0.38},  // cmH_Eyeball
    {1045, -100.0, 0.95},  // cmD_DefEyeball
    {1046, 1.0, 8.5},  // cmW_DefEyeSktLwrIn
    {1047, -3.3, -0.85},  // cmH_DefEyeSktLwrIn
    {1048, -1.3, 2.2},  // cmD_DefEyeSktLwrIn
    {1049, -1.5, 3.9},  // cmW_DefEyeSktLwrMd
    {1050, -3.3, -0.5},  // cmH_DefEyeSktLwrMd
    {1051, -1.2, 7.0},  // cmD_DefEyeSktLwrMd
    {1052, -1.15, -0.05},  // cmH_DefUprEyeArdSkt
    {1053, 0.05, 1.15},  // cmH_DefLwrEyeArdSkt
    {1054, -1.8, 1.9},  // cmW_DefEyeArdLwrMd
    {1055, -5.0, 2.8},  // cmD_DefEyeArdLwrMd
    {1056, -0.67, 0.26},  // cmDefEyeArd1
    {1057, -0.97, 0.95},  // cmDefEyeArd2
    {1058, -0.97, 0.86},  // cmDefEyeArd3
    {1059, -1.3, 0.66},  // cmDefEyeArd4
    {1060, -0.87, 1.8},  // cmDefEyeArd5
    {1061, -1.0, 0.59},  // cmDefEyeArd6
    {1062, -0.74, 1.0},  // cmDefEyeArd7
    {1063, -0.43, 0.75},  // cmDefEyeArd8
    {1065, -100.0, 100.0},  // cmW_CanthusIn
    {1066, -0.45, 0.4},  // cmD_CanthusIn
    {1067, -4.5, 0.55},  // cmD_CanthusOu
    {1068, -1.625, -1.565},  // cmW_DefEyelid_1
    {1069, -1.45, 0.0},  // cmW_DefEyelid_2
    {1070, -1.0, 1.1},  // cmW_DefEyelid_3
    {1071, 0.3, 1.49},  // cmW_DefEyelid_4
    {1072, 1.38, 2.15},  // cmW_DefEyelid_5
    {1073, 0.5, 1.48},  // cmW_DefEyelid_6
    {1074, -0.9, 1.0},  // cmW_DefEyelid_7
    {1075, -1.15, -1.075},  // cmW_DefEyelid_8
    {1078, 0.015, 0.23},  // cmL_DefEyelidClearance
    {1079, -0.05, 0.55},  // cmT_DefEyelid
    {1087, 0.0, 17.0},  // cmDefDblEyelidBegin
    {1088, 0.0, 17.0},  // cmdefDblEyelidEnd
    {1089, -0.06, 100.0},  // cmH_DefDblEyelid
    {1090, -1.2, 0.01},  // cmD_DefDblEyelid
    // Temple: offsets where its faces turn.
    {1133, -0.4, 12.0},  // cmW_DefTempleFr
    {1134, -1.5, 1.9},  // cmH_DefTempleFr
    {1135, -3.0, -0.2},  // cmD_DefTempleFr
    {1136, -15.0, 100.0},  // cmW_DefTempleMd
    {1137, -3.4, 4.5},  // cmH_DefTempleMd
    {1138, -3.5, 0.5},  // cmD_DefTempleMd
    // Cheek: offsets where its faces turn.
    {1145, -0.1, 11.0},  // cmW_DefCheekBoneTop
    {1146, -4.0, 0.2},  // cmH_DefCheekBoneTop
    {1147, -5.0, 4.5},  // cmD_DefCheekBoneTop
    {1148, -2.7, 9.0},  // cmW_DefCheekOuCt
    {1149, -4.0, 1.7},  // cmH_DefCheekOuCt
    {1150, -5.0, 4.5},  // cmD_DefCheekOuCt
    // UNose: the nose bridge's widths and depths that keep its loop open.
    {1151, 0.05, 3.5},  // cmW_DefNoseBridgeTop
    {1152, 0.0, 3.6},  // cmW_DefNoseBridgeBtm
    {1153, -1.7, 1.2},  // cmH_DefNoseBridge
    {1154, 0.5, 6.0},  // cmD_DefNoseBridge
    {1155, -0.8, 0.7},  // cmD_DefNoseBridgeTip
    {1156, -0.58, -0.01},  // cmD_DorsumNasi2Brg
    {1157, -0.74, -0.01},  // cmD_DorsumNasi2Tip
    // LNose: sizes and offsets of the nose tip, septum and nostrils where their rings fold.
    {1167, 0.0, 2.4},  // cmW_DefNoseTip
    {1168, 0.85, 1.9},  // cmH_DefNoseTip
    {1169, 1.65, 2.27},  // cmD_DefNoseTip
    {1170, -3.9, 2.3},  // cmH_DefNoseTipTip
    {1171, -1.1, 0.54},  // cmD_DefNoseTipTip
    {1172, 0.33, 3.0},  // cmW_DefNoseTipUpr
    {1173, 0.35, 1.6},  // cmH_DefNoseTipUpr
    {1174, -0.67, 1.2},  // cmD_DefNoseTipUpr
    {1175, -0.5, 2.5},  // cmL_DefNoseTipUprTip
    {1176, 0.01, 0.8},  // cmL_DefNoseTipUpr2
    {1177, -2.3, 0.45},  // cmL_DefNoseTipUpr2Tip
    {1178, 0.25, 2.3},  // cmW_DefNoseTipLwr
    {1179, -1.6, 0.05},  // cmH_DefNoseTipLwr
    {1180, -0.55, 0.05},  // cmD_DefNoseTipLwr
    {1181, -12.0, 0.6},  // cmH_DefNoseTipLwrTip
    {1182, -0.6, 0.6},  // cmD_DefNoseTipLwrTip
    {1183, 0.01, 0.6},  // cmL_DefNoseSeptumTTip
    {1185, -2.2, 0.3},  // cmL_NoseSeptumTTipRv
    {1186, -40.0, 0.4},  // cmH_DefNoseSeptumTTip
    {1187, -0.1, 0.53},  // cmD_DefNoseSeptumTTip
    {1188, 0.0, 2.0},  // cmW_DefNoseSeptumTop
    {1189, -1.8, 0.04},  // cmH_DefNoseSeptumTop
    {1190, 0.05, 1.8},  // cmW_DefNoseSeptumBtm
    {1191, -0.8, 1.3},  // cmH_DefNoseSeptumBtm
    {1192, -0.7, 0.5},  // cmD_DefNoseSeptumBtm
    {1193, -0.9, 0.7},  // cmH_DefNoseSeptumBTip
    {1194, -4.5, 0.5},  // cmD_DefNoseSeptumBTip
    {1204, -0.34, 0.29},  // cmW_DefNostrilBtmCt
    {1205, -0.9, 0.6},  // cmH_DefNostrilBtmCt
    {1206, -2.4, 1.1},  // cmD_DefNostrilBtmCt
    {1207, -0.35, 0.8},  // cmH_DefNostrilMBtmCt
    {1208, -0.4, 1.3},  // cmD_DefNostrilMBtmCt
    {1215, 0.2, 3.9},  // cmL_DefInnerNose
    {1216, -0.25, 1.4},  // cmX_DefInnerNoseV
    {1217, -1.8, 100.0},  // cmZ_DefInnerNoseV
    {1218, 0.05, 1.4},  // cmInnerNoseBtmRatio
    // LNoseW: offsets where the nose wing's rings fold.
    {1219, 1.9, 4.5},  // cmW_DefNoseWingY0Z6
    {1220, -0.75, 1.5},  // cmH_DefNoseWingY0Z6
    {1221, -1.0, 0.52},  // cmD_DefNoseWingY0Z6
    {1222, -0.05, 0.95},  // cmD_DefNoseWingY1Z3
    {1223, 0.01, 0.7},  // cmL_NoseWingY1Z5
    {1224, 0.52, 1.6},  // cmD_DefNoseWingY3Z3
    {1225, -0.7, 50.0},  // cmW_DefNoseWingY3Z5
    {1226, -0.09, 0.38},  // cmD_DefNoseWingY3Z5
    {1227, -1.0, 0.65},  // cmW_DefNoseWingY3Z6
    {1228, 0.25, 0.79},  // cmH_DefNoseWingY3Z6
    {1229, 0.61, 1.39},  // cmD_DefNoseWingY4Z3
    {1230, -0.14, 1.1},  // cmW_DefNoseWingY4Z5
    {1231, -0.1, 0.35},  // cmH_DefNoseWingY4Z5
    {1232, -0.19, 0.9},  // cmD_DefNoseWingY4Z5
    {1233, 0.9, 2.8},  // cmW_DefNoseWingY5Z6
    {1234, -0.4, 0.55},  // cmH_DefNoseWingY5Z6
    {1235, 0.05, 0.85},  // cmD_DefNoseWingY5Z6
    // UJaw: offsets where the upper jaw's faces turn.
    {1254, 1.2, 4.2},  // cmL_DefNoseBtmToMouthC
    {1255, 0.0, 0.35},  // cmW_DefPhiltrumHollow
    {1256, -0.25, 0.28},  // cmH_DefPltrmHlwIn
    {1257, -0.35, 0.5},  // cmD_DefPltrmHlwIn
    {1259, -0.19, 0.2},  // cmH_DefPltrmHlwOu
    {1260, -0.35, 0.3},  // cmD_DefPltrmHlwOu
    {1262, -0.8, 2.0},  // cmL_DefNasolabialExt
    {1263, 0.01, 0.95},  // cmDefOuterNasolabial
    // Mouth: widths, lip thicknesses, point spacings and cavity angles that keep the lip grid and
    // the cavity open.
    {1280, 5.7, 10.0},  // cmW_DefMouth
    {1281, -12.0, 3.5},  // cmD_DefMouth
    {1282, 4.7, 6.5},  // cmW_DefLips
    {1283, 0.01, 0.32},  // cmL_DefLipsOuToCrotch
    {1284, 0.01, 1.0},  // cmW_DefNasolabialExt
    {1285, -0.6, 1.4},  // cmH_DefNasolabialExt
    {1287, -0.4, 5.0},  // cmD_DefUprLip
    {1288, 0.05, 1.7},  // cmTH_DefUprLip
    {1289, -2.3, 4.0},  // cmD_DefUprLipTip
    {1290, 0.4, 18.0},  // cmW_DefUprLipOuPt1
    {1291, 0.1, 4.0},  // cmW_DefUprLipOuPt2
    {1292, 0.1, 4.5},  // cmW_DefUprLipOuPt3
    {1293, 0.1, 4.0},  // cmW_DefUprLipOuPt4
    {1294, 0.2, 4.0},  // cmW_DefUprLipOuPt5
    {1295, 0.05, 8.0},  // cmW_DefUprLipMdPt1
    {1296, 0.1, 35.0},  // cmW_DefUprLipMdPt2
    {1297, 0.1, 40.0},  // cmW_DefUprLipMdPt3
    {1298, 0.1, 40.0},  // cmW_DefUprLipMdPt4
    {1299, 0.1, 100.0},  // cmW_DefUprLipMdPt5
    {1300, 0.05, 8.0},  // cmW_DefUprLipInPt1
    {1301, 0.1, 8.5},  // cmW_DefUprLipInPt2
    {1302, 0.1, 9.0},  // cmW_DefUprLipInPt3
    {1303, 0.1, 8.5},  // cmW_DefUprLipInPt4
    {1304, 0.4, 100.0},  // cmW_DefUprLipInPt5
    {1305, -0.4, 10.0},  // cmTD_DefUprLipBtm1
    {1306, -0.4, 2.7},  // cmTD_DefUprLipBtm2
    {1307, -0.3, 3.0},  // cmTD_DefUprLipBtm3
    {1308, -0.3, 2.8},  // cmTD_DefUprLipBtm4
    {1309, -0.19, 1.3},  // cmTD_DefUprLipBtm5
    {1310, -0.15, 4.5},  // cmTD_DefUprLipBtm6
    {1311, -100.0, 0.6},  // cmH_DefUprLipBtmTip1
    {1312, -100.0, 0.6},  // cmH_DefUprLipBtmTip2
    {1313, -100.0, 0.45},  // cmH_DefUprLipBtmTip3
    {1314, -100.0, 0.3},  // cmH_DefUprLipBtmTip4
    {1315, -100.0, 0.25},  // cmH_DefUprLipBtmTip5
    {1316, -1.1, 0.9},  // cmH_DefUprLipBtmTip6
    {1326, -2.0, 6.0},  // cmD_DefLwrLip
    {1327, 0.15, 3.5},  // cmTH_DefLwrLip
    {1328, -3.4, 1.9},  // cmD_DefLwrLipTip
    {1329, -0.5, 4.0},  // cmTD_DefLwrLipTop1
    {1330, -0.4, 4.5},  // cmTD_DefLwrLipTop2
    {1331, -0.3, 5.0},  // cmTD_DefLwrLipTop3
    {1332, -0.3, 3.4},  // cmTD_DefLwrLipTop4
    {1333, -0.2, 1.3},  // cmTD_DefLwrLipTop5
    {1334, -0.15, 4.5},  // cmTD_DefLwrLipTop6
    {1335, -1.0, 100.0},  // cmH_DefLwrLipTopTip1
    {1336, -0.7, 100.0},  // cmH_DefLwrLipTopTip2
    {1337, -0.4, 100.0},  // cmH_DefLwrLipTopTip3
    {1338, -0.3, 100.0},  // cmH_DefLwrLipTopTip4
    {1339, -0.28, 100.0},  // cmH_DefLwrLipTopTip5
    {1340, -1.0, 1.0},  // cmH_DefLwrLipTopTip6
    {1341, 0.05, 6.5},  // cmW_DefLwrLipInPt1
    {1342, 0.1, 6.5},  // cmW_DefLwrLipInPt2
    {1343, 0.05, 6.5},  // cmW_DefLwrLipInPt3
    {1344, 0.05, 6.5},  // cmW_DefLwrLipInPt4
    {1345, 0.35, 100.0},  // cmW_DefLwrLipInPt5
    {1346, 0.1, 8.0},  // cmW_DefLwrLipMdPt1
    {1347, 0.1, 8.0},  // cmW_DefLwrLipMdPt2
    {1348, 0.1, 3.9},  // cmW_DefLwrLipMdPt3
    {1349, 0.1, 3.9},  // cmW_DefLwrLipMdPt4
    {1350, 0.25, 100.0},  // cmW_DefLwrLipMdPt5
    {1351, 0.05, 9.0},  // cmW_DefLwrLipOuPt1
    {1352, 0.05, 9.0},  // cmW_DefLwrLipOuPt2
    {1353, 0.1, 9.0},  // cmW_DefLwrLipOuPt3
    {1354, 0.1, 9.0},  // cmW_DefLwrLipOuPt4
    {1355, 0.2, 100.0},  // cmW_DefLwrLipOuPt5
    {1356, -100.0, 100.0},  // cmW_DefLwrLipArdPt1
    {1357, -100.0, 100.0},  // cmW_DefLwrLipArdPt2
    {1358, -100.0, 100.0},  // cmW_DefLwrLipArdPt3
    {1359, -100.0, 100.0},  // cmW_DefLwrLipArdPt4
    {1360, -100.0, 100.0},  // cmW_DefLwrLipArdPt5
    {1370, 0.5, 100.0},  // cmW_DefOral
    {1371, 0.1, 9.0},  // cmH_DefOralUpr
    {1372, -9.0, -0.1},  // cmH_DefOralLwr
    {1373, -100.0, -2.0},  // cmD_DefOral
    {1374, Degrees(1.0), Degrees(54.0)},  // cmH_OralAgl
    {1375, Degrees(-65.0), Degrees(68.0)},  // cmD_OralUDAgl
    // LJaw: offsets and spacings where the jaw line and the chin fold.
    {1376, -0.9, 1.2},  // cmW_DefLJawRoot
    {1377, -4.5, -0.5},  // cmH_DefLJawRoot
    {1378, -0.8, 2.2},  // cmD_DefLJawRoot
    {1379, -2.5, -0.4},  // cmW_DefLJawCorner
    {1380, -7.4, -2.5},  // cmH_DefLJawCorner
    {1381, -4.0, 2.1},  // cmD_DefLJawCorner
    {1382, 0.51, 45.0},  // cmD_LJawCorpusLwrPt1
    {1383, 0.1, 2.9},  // cmD_LJawCorpusLwrPt2
    {1384, 0.05, 2.6},  // cmD_LJawCorpusLwrPt3
    {1385, 0.1, 2.7},  // cmD_LJawCorpusLwrPt4
    {1386, -0.84, 1.2},  // cmD_LJawBtmMdPtOfs
    {1387, 0.05, 2.7},  // cmT_DefChin
    {1388, -100.0, 5.5},  // cmW_DefChinTop
    {1389, 0.0, 8.5},  // cmW_DefChinBtm
    {1390, -2.4, 1.2},  // cmD_DefChinBtm
    {1391, -2.3, 2.8},  // cmD_DefChinBtmTip
    // Head: the radius factors beyond which the head's rows fold.
    {1413, 0.81, 1.5},  // cmHeadRadiusV1
    {1414, 0.9, 1.22},  // cmHeadRadiusV2
    {1415, 0.9, 1.4},  // cmHeadRadiusV3
    {1416, 0.8, 1.1},  // cmHeadRadiusV4
    {1417, 0.81, 1.25},  // cmHeadRadiusV5
    {1418, 0.82, 1.2},  // cmHeadRadiusV6
    {1419, 0.81, 1.2},  // cmHeadRadiusV7
    {1420, 0.3, 1.2},  // cmHeadRadiusV8
    {1421, 0.88, 1.39},  // cmHeadRadiusU1
    {1422, 0.5, 2.1},  // cmHeadRadiusU2
    {1423, 0.6, 2.0},  // cmHeadRadiusU3
    {1424, 0.5, 1.8},  // cmHeadRadiusU4
    {1425, 0.4, 2.2},  // cmHeadRadiusU5
    {1426, 0.2, 2.7},  // cmHeadRadiusU6
    {1427, 0.0, 7.0},  // cmHeadRadiusU7
    {1428, 0.0, 100.0},  // cmHeadRadiusU8
    {1429, 0.0, 7.5},  // cmHeadRadiusU9
    {1430, 0.2, 3.9},  // cmHeadRadiusU10
    {1431, 0.3, 2.5},  // cmHeadRadiusU11
    {1432, 0.45, 2.1},  // cmHeadRadiusU12
    {1433, 0.5, 2.0},  // cmHeadRadiusU13
    {1434, 0.5, 1.8},  // cmHeadRadiusU14
    {1435, 0.6, 1.9},  // cmHeadRadiusU15
    {1436, 0.55, 1.3},  // cmHeadRadiusU16
    {1437, 0.8, 2.1},  // cmHeadRadiusU17
    {1438, 0.92, 1.25},  // cmHeadRadiusU18
    // Neck: length, angle and widths that keep the neck's rings apart; offsets where they fold.
    {1482, Degrees(-10.0), Degrees(23.0)},  // cmDefNeckFrBkAngle
    {1483, 2.5, 24.0},  // cmL_DefNeck
    {1484, -6.8, 0.5},  // cmW_DefUprNeckFrUpr
    {1485, -2.5, -0.01},  // cmD_DefUprNeckFrUpr
    {1486, -0.79, 0.1},  // cmW_DefUprNeckFrLwr
    {1487, -1.1, -0.01},  // cmD_DefUprNeckFrLwr
    {1488, 2.5, 27.0},  // cmW_DefLwrNeckFrUpr
    {1489, 6.0, 14.0},  // cmW_DefLwrNeckFrLwr
    {1490, 6.0, 12.5},  // cmW_LwrSMLwr
    {1491, 4.1, 7.1},  // cmW_DefUprThroat
    {1492, -3.0, 3.5},  // cmD_DefUprThroat
    {1493, 0.01, 1.05},  // cmW_DefUprThroatIn
    {1494, 0.44, 0.535},  // cmW_DefUprThroatOu
    {1495, 0.1, 7.0},  // cmW_DefLwrThroat
    {1496, -7.0, 20.0},  // cmD_DefLwrThroat
    {1497, 0.05, 0.95},  // cmW_DefLwrThroatIn
    {1498, 0.3, 0.5},  // cmW_DefLwrThroatOu
    {1520, -100.0, 5.0},  // cmD_NapeHollow1
    {1521, -100.0, 24.0},  // cmD_NapeHollow2
    {1522, -100.0, 7.0},  // cmD_NapeHollow3
    {1523, -5.0, 3.9},  // cmD_NapeHollow4
    {1524, -7.0, 4.0},  // cmD_NapeHollow5
};

// The head size (full sizes): a head narrower than it is deep or tall folds elsewhere than one
// that is flatter, so each part keeps to the range where it builds alone.
constexpr PartLimit kPartLimits[] = {
    {1000, 0, "width", 13.0, 17.0},
    {1000, 1, "height", 17.0, 29.0},
    {1000, 2, "depth", 18.0, 30.0},
};
// clang-format on
}  // namespace

std::span<const ParamLimit> ParamLimits() { return kLimits; }

std::span<const PartLimit> PartLimits() { return kPartLimits; }

const ParamLimit* FindParamLimit(Int32 id) {
  for (const ParamLimit& l : kLimits)
    if (l.id == id) return &l;
  return nullptr;
}
