/*
 * Describes region 3, the eye, as 41 field rows, 50 curve rows and 82 header items, all reached
 * through kTable. Ids run from 1041 to 1132, and every id except 1064 belongs to exactly one row:
 * fields take 1041-1063, 1065-1075, 1078-1079 and 1086-1090, and curves take the rest. Most
 * eyelid-edge rows default to multiples of kDefaultEyeball, e.g. point 2 is 1.6 * -0.7 = -1.12.
 * The Bool and Int32 members get numeric defaults like the others: 1.0 for the double eyelid, and
 * 0.0 and 8.0 for its columns.
 */
#include "eyeParams.h"

#include <iterator>

#include "headerFormat.h"

namespace {
using E = EyeParams;
using S = Storage;
using F = ValueForm;

// The default eyeball radius (stored half), of which the default eyelid-edge widths are multiples;
// the widths stay fixed numbers whatever the record's radius becomes.
constexpr Float kDefaultEyeball = 1.6;

// clang-format off
constexpr FieldRow kFields[] = {
    {PARAM_FIELD(E, cmL_DefBrowBtmToEyeBL), 1041, S::AsIs, 2.3, F::Plain, 1, 3, "額底部から目の中央までの長さ(Y)", "Eye centre distance (Y) below the forehead bottom"},
    {PARAM_FIELD(E, cmW_DefEyeIn), 1042, S::Half, 1.5, F::Half, 3, 1, "目の内側（目頭）の幅(X)", "Inner eye corners full width (X)"},
    {PARAM_FIELD(E, cmR_DefEyeball), 1043, S::Half, kDefaultEyeball, F::Half, 3, 1, "眼球の半径", "Eyeball diameter"},
    {PARAM_FIELD(E, cmH_Eyeball), 1044, S::AsIs, 0.2, F::Plain, 4, 3, "眼球の高さ(Y)", "Eyeball height (Y)"},
    {PARAM_FIELD(E, cmD_DefEyeball), 1045, S::AsIs, 0.7, F::Plain, 3, 3, "眼球の高さ(Z)", "Eyeball depth (Z)"},
    {PARAM_FIELD(E, cmW_DefEyeSktLwrIn), 1046, S::Half, 1.5, F::Half, 2, 1, "幅(X)", "Lower inner eye socket full width (X)"},
    {PARAM_FIELD(E, cmH_DefEyeSktLwrIn), 1047, S::AsIs, -1.6, F::Plain, 2, 3, "高さ(Y)（目頭からの相対）", "Lower inner eye socket height (Y) from the inner eye corner"},
    {PARAM_FIELD(E, cmD_DefEyeSktLwrIn), 1048, S::AsIs, 0.9, F::Plain, 2, 3, "高さ(Z)（目頭からの相対）", "Lower inner eye socket depth (Z) from the inner eye corner"},
    {PARAM_FIELD(E, cmW_DefEyeSktLwrMd), 1049, S::AsIs, 0.8, F::Plain, 2, 3, "幅(X)（相対）", "Lower middle eye socket width (X), relative"},
    {PARAM_FIELD(E, cmH_DefEyeSktLwrMd), 1050, S::AsIs, -2.0, F::Plain, 2, 3, "高さ(Y)（目の中央からの相対）", "Lower middle eye socket height (Y) from the eye centre"},
    {PARAM_FIELD(E, cmD_DefEyeSktLwrMd), 1051, S::AsIs, 1.1, F::Plain, 2, 3, "高さ(Z)（目尻からの相対）", "Lower middle eye socket depth (Z) from the outer eye corner"},
    {PARAM_FIELD(E, cmH_DefUprEyeArdSkt), 1052, S::AsIs, -0.5, F::Plain, 2, 3, "上側目元線の眼窩線からの長さ(Y)", "Upper eye surround line distance (Y) from the socket line"},
    {PARAM_FIELD(E, cmH_DefLwrEyeArdSkt), 1053, S::AsIs, 0.5, F::Plain, 2, 3, "下側目元線の眼窩線からの長さ(Y)", "Lower eye surround line distance (Y) from the socket line"},
    {PARAM_FIELD(E, cmW_DefEyeArdLwrMd), 1054, S::AsIs, 0.5, F::Plain, 2, 3, "幅(X)（相対）", "Lower middle eye surround width (X), relative"},
    {PARAM_FIELD(E, cmD_DefEyeArdLwrMd), 1055, S::AsIs, 1.0, F::Plain, 2, 3, "高さ(Z)（目尻からの相対）", "Lower middle eye surround depth (Z) from the outer eye corner"},
    // The eye-surround offsets: lines without a comment. Id 1064 is the offsets' reset button.
    {PARAM_FIELD(E, cmDefEyeArd1), 1056, S::AsIs, Vector(0.15, -0.15, 0), F::Vector, 3, 0, nullptr, "Eye surround point 1 offset (XYZ)"},
    {PARAM_FIELD(E, cmDefEyeArd2), 1057, S::AsIs, Vector(0.2, 0, -0.2), F::Vector, 3, 0, nullptr, "Eye surround point 2 offset (XYZ)"},
    {PARAM_FIELD(E, cmDefEyeArd3), 1058, S::AsIs, Vector(0, 0, 0), F::Vector, 3, 0, nullptr, "Eye surround point 3 offset (XYZ)"},
    {PARAM_FIELD(E, cmDefEyeArd4), 1059, S::AsIs, Vector(0, -0.3, -0.1), F::Vector, 3, 0, nullptr, "Eye surround point 4 offset (XYZ)"},
    {PARAM_FIELD(E, cmDefEyeArd5), 1060, S::AsIs, Vector(0, 0.05, 0), F::Vector, 3, 0, nullptr, "Eye surround point 5 offset (XYZ)"},
    {PARAM_FIELD(E, cmDefEyeArd6), 1061, S::AsIs, Vector(-0.1, -0.1, -0.1), F::Vector, 3, 0, nullptr, "Eye surround point 6 offset (XYZ)"},
    {PARAM_FIELD(E, cmDefEyeArd7), 1062, S::AsIs, Vector(0, 0, 0), F::Vector, 3, 0, nullptr, "Eye surround point 7 offset (XYZ)"},
    {PARAM_FIELD(E, cmDefEyeArd8), 1063, S::AsIs, Vector(0.2, 0, 0), F::Vector, 3, 0, nullptr, "Eye surround point 8 offset (XYZ)"},
    {PARAM_FIELD(E, cmW_CanthusIn), 1065, S::AsIs, 0.25, F::Plain, 3, 2, "目頭の幅(X)", "Inner eye corner width (X) (kept for the export; does not shape the head)"},
    {PARAM_FIELD(E, cmD_CanthusIn), 1066, S::AsIs, -0.2, F::Plain, 3, 2, "目頭の高さ(Z)（目ベース ラインからの相対）", "Inner eye corner depth (Z) from the eye base line"},
    {PARAM_FIELD(E, cmD_CanthusOu), 1067, S::AsIs, 0.0, F::Plain, 3, 2, "目尻の高さ(Z)（目ベース ラインからの相対）", "Outer eye corner depth (Z) from the eye base line"},
    FieldRow{PARAM_FIELD(E, cmW_DefEyelid_1), 1068, S::AsIs, kDefaultEyeball * -1.0, F::Literal, 3, 2, "ポイント1の中央からの幅", "Eyelid edge point 1 width (X) from the centre"}.Literal("(cmR_DefEyeball* -1.00)"),
    FieldRow{PARAM_FIELD(E, cmW_DefEyelid_2), 1069, S::AsIs, kDefaultEyeball * -0.7, F::Literal, 3, 2, "ポイント2の中央からの幅", "Eyelid edge point 2 width (X) from the centre"}.Literal("(cmR_DefEyeball* -0.70)"),
    FieldRow{PARAM_FIELD(E, cmW_DefEyelid_3), 1070, S::AsIs, 0.1, F::Literal, 3, 7, "ポイント3の中央からの幅", "Eyelid edge point 3 width (X) from the centre"}.Literal("0.1"),
    FieldRow{PARAM_FIELD(E, cmW_DefEyelid_4), 1071, S::AsIs, kDefaultEyeball * 0.75, F::Literal, 3, 2, "ポイント4の中央からの幅", "Eyelid edge point 4 width (X) from the centre"}.Literal("(cmR_DefEyeball*  0.75)"),
    FieldRow{PARAM_FIELD(E, cmW_DefEyelid_5), 1072, S::AsIs, kDefaultEyeball * 1.0, F::Literal, 3, 2, "ポイント5の中央からの幅", "Eyelid edge point 5 width (X) from the centre"}.Literal("(cmR_DefEyeball*  1.00)"),
    FieldRow{PARAM_FIELD(E, cmW_DefEyelid_6), 1073, S::AsIs, kDefaultEyeball * 0.75, F::Literal, 3, 2, "ポイント6の中央からの幅", "Eyelid edge point 6 width (X) from the centre"}.Literal("(cmR_DefEyeball*  0.75)"),
    FieldRow{PARAM_FIELD(E, cmW_DefEyelid_7), 1074, S::AsIs, 0.3, F::Literal, 3, 7, "ポイント7の中央からの幅", "Eyelid edge point 7 width (X) from the centre"}.Literal("0.3"),
    FieldRow{PARAM_FIELD(E, cmW_DefEyelid_8), 1075, S::AsIs, kDefaultEyeball * -0.7, F::Literal, 3, 2, "ポイント8の中央からの幅", "Eyelid edge point 8 width (X) from the centre"}.Literal("(cmR_DefEyeball* -0.70)"),
    {PARAM_FIELD(E, cmL_DefEyelidClearance), 1078, S::AsIs, 0.05, F::Plain, 1, 2, "瞼と眼球のクリアランス", "Eyelid clearance from the eyeball"},
    {PARAM_FIELD(E, cmT_DefEyelid), 1079, S::AsIs, 0.1, F::Plain, 3, 2, "瞼の厚み(Z)", "Eyelid thickness (Z)"},
    {PARAM_FIELD(E, cmDefDblEyelid), 1086, S::AsIs, 1.0, F::BoolText, 3, 2, "二重瞼", "Double eyelid"},
    {PARAM_FIELD(E, cmDefDblEyelidBegin), 1087, S::AsIs, 0.0, F::Int, 2, 3, "二重線開始（眼窩1次インデックス）", "Double eyelid line first socket column"},
    {PARAM_FIELD(E, cmdefDblEyelidEnd), 1088, S::AsIs, 8.0, F::Int, 2, 3, "二重線停止（眼窩1次インデックス）", "Double eyelid line last socket column"},
    {PARAM_FIELD(E, cmH_DefDblEyelid), 1089, S::AsIs, 0.07, F::Plain, 2, 2, "二重瞼の重なる高さ(Y)", "Double eyelid overlap height (Y)"},
    {PARAM_FIELD(E, cmD_DefDblEyelid), 1090, S::AsIs, -0.07, F::Plain, 2, 2, "二重瞼の深さ(Z)", "Double eyelid depth (Z)"},
};

// These name patterns are shared by the curve rows and the header loops, so the two cannot spell a
// curve differently. Radial row k fills the %d with k, uses slot k - 1 and takes id 1090 + k: k =
// 1 is 1091 and k = 18 is 1108.
constexpr const char* kRadial = "cmDefEyeSktRd%dLPC_";
// kCurves lists all four upper LX rows, then all LY rows, then all LZ rows, so record position and
// id differ. For example, upper LY ring 1 is the fifth upper ring row but has id 1110.
constexpr const char* kUprLX = "cmDefEyeUSktArd%dLXC_";
constexpr const char* kUprLY = "cmDefEyeUSktArd%dLYC_";
constexpr const char* kUprLZ = "cmDefEyeUSktArd%dLZC_";
constexpr const char* kLwrLX = "cmDefEyeLSktArd%dLXC_";
constexpr const char* kLwrLY = "cmDefEyeLSktArd%dLYC_";
constexpr const char* kLwrLZ = "cmDefEyeLSktArd%dLZC_";

// In record order, the order in which the defaults take use-count slots.
constexpr CurveRow kCurves[] = {
    {"cmDefUEyelidXYC_", 0, CurveSlot<&E::cmDefUEyelidXYC_>, 1076, 3, {{0, -0.15}, {0.5, 1}, {1, 0}}, {TanL(1, -0.4, -0.15), TanR(1, 0.4, 0.15)}},
    {"cmDefLEyelidXYC_", 0, CurveSlot<&E::cmDefLEyelidXYC_>, 1077, 3, {{0, 0}, {0.5, -0.55}, {1, 0.1}}, {TanL(1, -0.4, 0), TanR(1, 0.4, 0)}},
    {"cmDefUEyelidTopLZC_", 0, CurveSlot<&E::cmDefUEyelidTopLZC_>, 1080, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0.05}}, {}},
    {"cmDefUEyelidTopLVC_", 0, CurveSlot<&E::cmDefUEyelidTopLVC_>, 1081, 5, {{0, -0.1}, {0.25, -0.06}, {0.5, -0.06}, {0.75, -0.06}, {1, -0.1}}, {}},
    {"cmDefUEyelidTopLYC_", 0, CurveSlot<&E::cmDefUEyelidTopLYC_>, 1082, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {}},
    {"cmDefLEyelidTopLZC_", 0, CurveSlot<&E::cmDefLEyelidTopLZC_>, 1083, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {TanL(4, -0.05, -0.05)}},
    {"cmDefLEyelidTopLVC_", 0, CurveSlot<&E::cmDefLEyelidTopLVC_>, 1084, 5, {{0, 0.065}, {0.25, 0.065}, {0.5, 0.065}, {0.75, 0.065}, {1, 0.065}}, {TanR(0, 0.1, 0.12), TanL(4, -0.1, 0.225)}},
    {"cmDefLEyelidTopLYC_", 0, CurveSlot<&E::cmDefLEyelidTopLYC_>, 1085, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {TanR(0, 0.05, 0.12)}},

    {kRadial, 1, CurveSlotAt<&E::cmDefEyeSktRdLPC_, 0>, 1091, 3, {{0, 0}, {0.5, 0.08}, {1, 0}}, {}},
    {kRadial, 2, CurveSlotAt<&E::cmDefEyeSktRdLPC_, 1>, 1092, 3, {{0, 0}, {0.5, 0.11}, {1, 0}}, {}},
    {kRadial, 3, CurveSlotAt<&E::cmDefEyeSktRdLPC_, 2>, 1093, 3, {{0, 0}, {0.5, 0}, {1, 0}}, {}},
    {kRadial, 4, CurveSlotAt<&E::cmDefEyeSktRdLPC_, 3>, 1094, 3, {{0, 0}, {0.5, -0.08}, {1, 0}}, {}},
    {kRadial, 5, CurveSlotAt<&E::cmDefEyeSktRdLPC_, 4>, 1095, 3, {{0, 0}, {0.5, -0.015}, {1, 0}}, {}},
    {kRadial, 6, CurveSlotAt<&E::cmDefEyeSktRdLPC_, 5>, 1096, 3, {{0, 0}, {0.5, 0}, {1, 0}}, {}},
    {kRadial, 7, CurveSlotAt<&E::cmDefEyeSktRdLPC_, 6>, 1097, 3, {{0, 0}, {0.5, -0.028}, {1, 0}}, {}},
    {kRadial, 8, CurveSlotAt<&E::cmDefEyeSktRdLPC_, 7>, 1098, 3, {{0, 0}, {0.5, -0.056}, {1, 0}}, {}},
    {kRadial, 9, CurveSlotAt<&E::cmDefEyeSktRdLPC_, 8>, 1099, 3, {{0, 0}, {0.5, 0.014}, {1, 0}}, {}},
    {kRadial, 10, CurveSlotAt<&E::cmDefEyeSktRdLPC_, 9>, 1100, 3, {{0, 0}, {0.5, -0.028}, {1, 0}}, {}},
    {kRadial, 11, CurveSlotAt<&E::cmDefEyeSktRdLPC_, 10>, 1101, 3, {{0, 0}, {0.5, -0.1}, {1, 0}}, {}},
    {kRadial, 12, CurveSlotAt<&E::cmDefEyeSktRdLPC_, 11>, 1102, 3, {{0, 0}, {0.546, -0.14}, {1, 0.2}}, {}},
    {kRadial, 13, CurveSlotAt<&E::cmDefEyeSktRdLPC_, 12>, 1103, 3, {{0, 0}, {0.5, -0.167}, {1, 0.514}}, {}},
    {kRadial, 14, CurveSlotAt<&E::cmDefEyeSktRdLPC_, 13>, 1104, 3, {{0, -0.042}, {0.5, -0.014}, {1, 0.2}}, {}},
    {kRadial, 15, CurveSlotAt<&E::cmDefEyeSktRdLPC_, 14>, 1105, 3, {{0, 0}, {0.5, -0.07}, {1, 0}}, {}},
    {kRadial, 16, CurveSlotAt<&E::cmDefEyeSktRdLPC_, 15>, 1106, 3, {{0, 0}, {0.5, 0}, {1, 0}}, {}},
    {kRadial, 17, CurveSlotAt<&E::cmDefEyeSktRdLPC_, 16>, 1107, 3, {{0, -0.153}, {0.4, 0.07}, {1, -0.042}}, {TanL(2, -0.1, 0.11)}},
    {kRadial, 18, CurveSlotAt<&E::cmDefEyeSktRdLPC_, 17>, 1108, 3, {{0, -0.153}, {0.487, 0.083}, {1, -0.236}}, {TanR(0, 0.1, 0.264), TanL(2, -0.1, 0.125)}},

    {kUprLX, 1, CurveSlotAt<&E::cmDefEyeUSktArdLXC_, 0>, 1109, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {}},
    {kUprLX, 2, CurveSlotAt<&E::cmDefEyeUSktArdLXC_, 1>, 1112, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, -0.236}}, {TanL(4, -0.14, -0.278)}},
    {kUprLX, 3, CurveSlotAt<&E::cmDefEyeUSktArdLXC_, 2>, 1115, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {}},
    {kUprLX, 4, CurveSlotAt<&E::cmDefEyeUSktArdLXC_, 3>, 1118, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {}},
    {kUprLY, 1, CurveSlotAt<&E::cmDefEyeUSktArdLYC_, 0>, 1110, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {}},
    {kUprLY, 2, CurveSlotAt<&E::cmDefEyeUSktArdLYC_, 1>, 1113, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {}},
    {kUprLY, 3, CurveSlotAt<&E::cmDefEyeUSktArdLYC_, 2>, 1116, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {}},
    {kUprLY, 4, CurveSlotAt<&E::cmDefEyeUSktArdLYC_, 3>, 1119, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {}},
    {kUprLZ, 1, CurveSlotAt<&E::cmDefEyeUSktArdLZC_, 0>, 1111, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {}},
    {kUprLZ, 2, CurveSlotAt<&E::cmDefEyeUSktArdLZC_, 1>, 1114, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, -0.653}}, {}},
    {kUprLZ, 3, CurveSlotAt<&E::cmDefEyeUSktArdLZC_, 2>, 1117, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {}},
    {kUprLZ, 4, CurveSlotAt<&E::cmDefEyeUSktArdLZC_, 3>, 1120, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {TanR(0, 0.099, -0.125), TanL(1, -0.101, 0.181)}},

    {kLwrLX, 1, CurveSlotAt<&E::cmDefEyeLSktArdLXC_, 0>, 1121, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {}},
    {kLwrLX, 2, CurveSlotAt<&E::cmDefEyeLSktArdLXC_, 1>, 1124, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {TanL(4, -0.03, -1.014)}},
    {kLwrLX, 3, CurveSlotAt<&E::cmDefEyeLSktArdLXC_, 2>, 1127, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {}},
    {kLwrLX, 4, CurveSlotAt<&E::cmDefEyeLSktArdLXC_, 3>, 1130, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {}},
    {kLwrLY, 1, CurveSlotAt<&E::cmDefEyeLSktArdLYC_, 0>, 1122, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {}},
    {kLwrLY, 2, CurveSlotAt<&E::cmDefEyeLSktArdLYC_, 1>, 1125, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {}},
    {kLwrLY, 3, CurveSlotAt<&E::cmDefEyeLSktArdLYC_, 2>, 1128, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {}},
    {kLwrLY, 4, CurveSlotAt<&E::cmDefEyeLSktArdLYC_, 3>, 1131, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {}},
    {kLwrLZ, 1, CurveSlotAt<&E::cmDefEyeLSktArdLZC_, 0>, 1123, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {}},
    {kLwrLZ, 2, CurveSlotAt<&E::cmDefEyeLSktArdLZC_, 1>, 1126, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {TanL(4, 0, -1.888)}},
    {kLwrLZ, 3, CurveSlotAt<&E::cmDefEyeLSktArdLZC_, 2>, 1129, 5, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {}},
    {kLwrLZ, 4, CurveSlotAt<&E::cmDefEyeLSktArdLZC_, 3>, 1132, 5, {{0, 0}, {0.25, 0.097}, {0.5, 0}, {0.75, 0}, {1, 0}}, {TanR(0, 0.1, 0.111), TanL(1, -0.097, 0.181)}},
};
// clang-format on

// The file's items; the socket curves come from loops over their numbers.
struct HeaderList {
  // Exactly as many slots as BuildHeader adds. That is 36 single items, the radial section with
  // its 18 blocks, the ring section, then two sub-sections with 12 blocks each: 36 + 19 + 1 + 13 +
  // 13 = 82. Any change to the add calls must change this size.
  HeaderItem items[82];
  // The number of filled items; it starts at 0, and each add raises it by one.
  Int32 count;
};

// Runs entirely at compile time to fill kHeader. The loops add the 18 radial blocks and the 24
// ring blocks that a literal list would spell out one by one. The order of the add calls is the
// item order that kTable carries.
constexpr HeaderList BuildHeader() {
  using namespace headerItem;
  // Value-initialised so that count begins at 0. A constant expression may not read an
  // uninitialised member, and add indexes by count.
  HeaderList h{};
  // Stores at count, then advances it. An add past the last slot is an out-of-bounds write, which
  // makes the constant evaluation of kHeader fail and stops the build.
  auto add = [&h](const HeaderItem& item) { h.items[h.count++] = item; };
  add(Banner());
  add(EmptyLine().Joined());
  // Each Defines names the first and last row of a run in kFields order. The twelve runs in this
  // function follow one another without a gap, from cmL_DefBrowBtmToEyeBL to cmD_DefDblEyelid, so
  // all 41 fields fall in some run. A field added outside every run would be named by no Defines
  // item.
  add(Defines("cmL_DefBrowBtmToEyeBL", "cmD_DefEyeball").Joined());
  add(Heading("眼窩下内側", "Lower inner eye socket"));
  add(Defines("cmW_DefEyeSktLwrIn", "cmD_DefEyeSktLwrIn").Joined());
  add(Heading("眼窩下中央", "Lower middle eye socket"));
  add(Defines("cmW_DefEyeSktLwrMd", "cmD_DefEyeSktLwrMd").Joined());
  add(Section("目元（基本8点形状）", "Eye surround (eight-point shape)"));
  add(EmptyLine().Joined());
  add(Defines("cmH_DefUprEyeArdSkt", "cmH_DefLwrEyeArdSkt").Joined());
  add(Heading("目元下中央", "Lower middle eye surround"));
  add(Defines("cmW_DefEyeArdLwrMd", "cmD_DefEyeArdLwrMd").Joined());
  add(Heading("上側1-4ポイント(XYZ)調整値", "Upper points 1-4 offsets (XYZ)"));
  add(Defines("cmDefEyeArd1", "cmDefEyeArd4").Joined());
  add(Heading("下側5-8ポイント(XYZ)調整値", "Lower points 5-8 offsets (XYZ)"));
  add(Defines("cmDefEyeArd5", "cmDefEyeArd8").Joined());
  add(Section("目頭・目尻", "Eye corners"));
  add(EmptyLine().Joined());
  add(Defines("cmW_CanthusIn", "cmD_CanthusOu").Joined());
  add(Section("瞼（基本8点形状）", "Eyelids (eight-point shape)"));
  add(Heading("上瞼の縁1-4ポイントの中央からの幅", "Upper eyelid edge points 1-4"));
  add(Defines("cmW_DefEyelid_1", "cmW_DefEyelid_4").Joined());
  add(Heading("下瞼の縁5-8ポイントの中央からの幅", "Lower eyelid edge points 5-8"));
  add(Defines("cmW_DefEyelid_5", "cmW_DefEyelid_8").Joined());
  // From here, curve blocks and Defines alternate in id order: curves 1076-1077, then fields
  // 1078-1079, then curves 1080-1085, then fields 1086-1090.
  add(CurveBlock("上瞼の縁の曲線(XY)", "Upper eyelid edge", "cmDefUEyelidXYC_"));
  add(CurveBlock("下瞼の縁の曲線(XY)", "Lower eyelid edge", "cmDefLEyelidXYC_"));
  add(EmptyLine());
  add(Defines("cmL_DefEyelidClearance", "cmT_DefEyelid").Joined());
  add(CurveBlock("上瞼先端の曲線(LZ)", "Upper eyelid tip", "cmDefUEyelidTopLZC_"));
  add(CurveBlock("上瞼先端の曲線(LV)", "Upper eyelid tip", "cmDefUEyelidTopLVC_"));
  add(CurveBlock("上瞼先端の曲線(LY)", "Upper eyelid tip", "cmDefUEyelidTopLYC_"));
  add(CurveBlock("下瞼先端の曲線(LZ)", "Lower eyelid tip", "cmDefLEyelidTopLZC_"));
  add(CurveBlock("下瞼先端の曲線(LV)", "Lower eyelid tip", "cmDefLEyelidTopLVC_"));
  add(CurveBlock("下瞼先端の曲線(LY)", "Lower eyelid tip", "cmDefLEyelidTopLYC_"));
  add(EmptyLine());
  add(Defines("cmDefDblEyelid", "cmD_DefDblEyelid").Joined());
  add(Section("眼窩放射状調整（全点形状）", "Radial eye socket curves"));
  // k fills the %d of both labels and of kRadial. For example, k = 3 names "cmDefEyeSktRd3LPC_",
  // the kCurves row with number 3 and slot 2.
  for (Int32 k = 1; k <= 18; ++k) add(CurveBlock("眼窩放射曲線%d(LP)", "Radial socket curve %d", kRadial, k));
  add(Section("眼窩旋回状調整（全点形状）", "Eye socket ring curves"));
  add(SubSection("上側眼窩曲線1-4", "Upper socket rings 1-4"));
  // Pass j adds the blocks with ids 1109 + 3(j - 1), one more and two more. Pass 2 gives 1112,
  // 1113 and 1114, and pass 4 ends at upper LZ ring 4, id 1120.
  for (Int32 j = 1; j <= 4; ++j) {
    add(CurveBlock("上側眼窩曲線%d(LX)", "Upper socket ring %d", kUprLX, j));
    add(CurveBlock("上側眼窩曲線%d(LY)", "Upper socket ring %d", kUprLY, j));
    add(CurveBlock("上側眼窩曲線%d(LZ)", "Upper socket ring %d", kUprLZ, j));
  }
  add(SubSection("下側眼窩曲線1-4", "Lower socket rings 1-4"));
  // The same rule from 1121 gives the lower rings ids 1121 to 1132, and this loop fills the list
  // to exactly 82 items.
  for (Int32 j = 1; j <= 4; ++j) {
    add(CurveBlock("下側眼窩曲線%d(LX)", "Lower socket ring %d", kLwrLX, j));
    add(CurveBlock("下側眼窩曲線%d(LY)", "Lower socket ring %d", kLwrLY, j));
    add(CurveBlock("下側眼窩曲線%d(LZ)", "Lower socket ring %d", kLwrLZ, j));
  }
  return h;
}

// Evaluated at compile time, so kTable's constinit initialiser can take a span over its items.
constexpr HeaderList kHeader = BuildHeader();
// Catches too few adds: if BuildHeader stopped short, trailing slots would sit unused and the span
// would silently end early. Too many adds already fail inside add.
static_assert(kHeader.count == static_cast<Int32>(std::size(kHeader.items)), "every item slot is used");
}  // namespace

// Region 3, with field rows, curve rows and a span of count items, which the check above fixes at
// all 82. constinit requires every part, kHeader included, to be a constant, so a call to a
// non-constexpr helper here stops the build.
constinit const RegionTable EyeParams::kTable = {
    3,
    "Eye",
    "目部",
    "Eye",
    kFields,
    kCurves,
    std::span<const HeaderItem>(kHeader.items, static_cast<std::size_t>(kHeader.count))};

// Passes kTable and this object to ApplyDefaults; the defaults are the ones held in kFields and
// kCurves, including the eyelid-edge numbers derived from kDefaultEyeball.
void EyeParams::SetDefaults() { ApplyDefaults(kTable, this); }

// Passes kTable with this object, read-only, to WriteRegionHeader and returns its result; kHeader
// fixes the item order.
Bool EyeParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
