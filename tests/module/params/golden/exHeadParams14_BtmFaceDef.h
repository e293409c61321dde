////////////////////////////////////////////////////////////////////////////////////////////////////
////////////////////////////////////////////////////////////////////////////////////////////////////
//
//	底顔部パラメータ
//

/////////////////////////////////////////////////////////////////////////////////
/////////////////////////////////////////////////////////////////////////////////
//	デフォルト値

/////////////////////////////////////////////////////////////////////////////////
//	U曲線

//-------------------------------------------------------------------------------
//	U10線

//	ZY曲線
#define cmDefBtmFaceU10ZYC_B  	XY( 0.000, -0.140)	//	開始点の値
// Unlike the side face ZY curves, this one starts below zero, at -0.140. Its middle point is at x
// 0.501 and dips to -0.416.
#define cmDefBtmFaceU10ZYC_M  	XY( 0.501, -0.416)	//	中間点の値
#define cmDefBtmFaceU10ZYC_E  	XY( 1.000,  0.000)	//	停止点の値
// As in the other files, the start TANL and end TANR stay (0.000, 0.000) throughout this file. U10
// and U11 share this start handle, whose ratio is -0.230 / 0.100 = -2.3.
#define cmDefBtmFaceU10ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100, -0.230))	//	開始点の接線値
#define cmDefBtmFaceU10ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
// The ratio -0.417 / -0.091 comes to about 4.58.
#define cmDefBtmFaceU10ZYC_TE 	TAN(TANL(-0.091, -0.417), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX曲線
#define cmDefBtmFaceU10ZXC_B  	XY( 0.000,  0.000)	//	開始点の値
// Every U ZX curve in this file (U10, U11, U10e) is flat: all points are at y 0.000 and every
// handle's second number is 0.000.
#define cmDefBtmFaceU10ZXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefBtmFaceU10ZXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefBtmFaceU10ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefBtmFaceU10ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefBtmFaceU10ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	U11線

//	ZY曲線
#define cmDefBtmFaceU11ZYC_B  	XY( 0.000, -0.100)	//	開始点の値
// U11 dips to -0.467 at the middle, the deepest U dip in this file.
#define cmDefBtmFaceU11ZYC_M  	XY( 0.500, -0.467)	//	中間点の値
#define cmDefBtmFaceU11ZYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefBtmFaceU11ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100, -0.230))	//	開始点の接線値
#define cmDefBtmFaceU11ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
// The ratio is -0.140 / -0.100 = 1.4.
#define cmDefBtmFaceU11ZYC_TE 	TAN(TANL(-0.100, -0.140), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX曲線
#define cmDefBtmFaceU11ZXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefBtmFaceU11ZXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefBtmFaceU11ZXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefBtmFaceU11ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefBtmFaceU11ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefBtmFaceU11ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	U12線

//	ZY曲線
#define cmDefBtmFaceU12ZYC_B  	XY( 0.000,  0.000)	//	開始点の値
// U12 has only a ZY curve, with no ZX curve. It starts at 0.000, unlike U10, U11 and U10e, and
// dips to -0.359.
#define cmDefBtmFaceU12ZYC_M  	XY( 0.500, -0.359)	//	中間点の値
#define cmDefBtmFaceU12ZYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefBtmFaceU12ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100, -0.167))	//	開始点の接線値
// Both middle handles are tilted with first numbers off ±0.100. Their ratios are -0.083 / -0.103,
// about 0.81, and -0.194 / 0.097 = -2.0.
#define cmDefBtmFaceU12ZYC_TM 	TAN(TANL(-0.103, -0.083), TANR( 0.097, -0.194))	//	中間点の接線値
// The ratio -0.327 / -0.086 comes to about 3.80.
#define cmDefBtmFaceU12ZYC_TE 	TAN(TANL(-0.086, -0.327), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	U10e線

//	ZY曲線
#define cmDefBtmFaceU10eZYC_B  	XY( 0.000, -0.111)	//	開始点の値
// U10e starts at -0.111 and dips only to -0.194, at x 0.502; it is shallower than U10, which dips
// to -0.416.
#define cmDefBtmFaceU10eZYC_M  	XY( 0.502, -0.194)	//	中間点の値
#define cmDefBtmFaceU10eZYC_E  	XY( 1.000,  0.000)	//	停止点の値
// The ratio is -0.111 / 0.100 = -1.11.
#define cmDefBtmFaceU10eZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100, -0.111))	//	開始点の接線値
#define cmDefBtmFaceU10eZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
// The ratio -0.083 / -0.099 comes to about 0.84.
#define cmDefBtmFaceU10eZYC_TE 	TAN(TANL(-0.099, -0.083), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX曲線
#define cmDefBtmFaceU10eZXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefBtmFaceU10eZXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefBtmFaceU10eZXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefBtmFaceU10eZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefBtmFaceU10eZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefBtmFaceU10eZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

/////////////////////////////////////////////////////////////////////////////////
//	V曲線

//-------------------------------------------------------------------------------
//	V6線

//	XZ曲線
#define cmDefBtmFaceV6XZC_B  	XY( 0.000,  0.000)	//	開始点の値
// V6 and V7 are flat in both XZ and XY, as are V8 XZ and both V5e curves: every point is at y
// 0.000 and every handle's second number is 0.000.
#define cmDefBtmFaceV6XZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefBtmFaceV6XZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefBtmFaceV6XZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefBtmFaceV6XZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefBtmFaceV6XZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XY曲線
#define cmDefBtmFaceV6XYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefBtmFaceV6XYC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefBtmFaceV6XYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefBtmFaceV6XYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefBtmFaceV6XYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefBtmFaceV6XYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	V7線

//	XZ曲線
#define cmDefBtmFaceV7XZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefBtmFaceV7XZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefBtmFaceV7XZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefBtmFaceV7XZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefBtmFaceV7XZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefBtmFaceV7XZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XY曲線
#define cmDefBtmFaceV7XYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefBtmFaceV7XYC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefBtmFaceV7XYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefBtmFaceV7XYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefBtmFaceV7XYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefBtmFaceV7XYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	V8線

//	XZ曲線
#define cmDefBtmFaceV8XZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefBtmFaceV8XZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefBtmFaceV8XZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefBtmFaceV8XZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefBtmFaceV8XZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefBtmFaceV8XZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XY曲線
#define cmDefBtmFaceV8XYC_B  	XY( 0.001, -0.153)	//	開始点の値
#define cmDefBtmFaceV8XYC_M  	XY( 0.500, -0.347)	//	中間点の値
#define cmDefBtmFaceV8XYC_E  	XY( 1.000,  0.000)	//	停止点の値
// The start handle's ratio is -0.042 / 0.100 = -0.42.
#define cmDefBtmFaceV8XYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100, -0.042))	//	開始点の接線値
#define cmDefBtmFaceV8XYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefBtmFaceV8XYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	V9線

//	XZ曲線
#define cmDefBtmFaceV9XZC_B  	XY( 0.000,  0.000)	//	開始点の値
// This middle point, at (0.499, 0.597), is the only positive middle value in this file and the
// largest in size. Its start and end stay at 0.000 with flat handles.
#define cmDefBtmFaceV9XZC_M  	XY( 0.499,  0.597)	//	中間点の値
#define cmDefBtmFaceV9XZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefBtmFaceV9XZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefBtmFaceV9XZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefBtmFaceV9XZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XY曲線
#define cmDefBtmFaceV9XYC_B  	XY( 0.000, -0.375)	//	開始点の値
// V9 XY starts at -0.375, the lowest start in this file, and dips to -0.500 at x 0.499.
#define cmDefBtmFaceV9XYC_M  	XY( 0.499, -0.500)	//	中間点の値
#define cmDefBtmFaceV9XYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefBtmFaceV9XYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefBtmFaceV9XYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
// The ratio -0.014 / -0.097 comes to about 0.14, close to flat.
#define cmDefBtmFaceV9XYC_TE 	TAN(TANL(-0.097, -0.014), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	V5e線

//	XZ曲線
#define cmDefBtmFaceV5eXZC_B  	XY( 0.000,  0.000)	//	開始点の値
// V5e is flat in both XZ and XY.
#define cmDefBtmFaceV5eXZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefBtmFaceV5eXZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefBtmFaceV5eXZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefBtmFaceV5eXZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefBtmFaceV5eXZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XY曲線
#define cmDefBtmFaceV5eXYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefBtmFaceV5eXYC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefBtmFaceV5eXYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefBtmFaceV5eXYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefBtmFaceV5eXYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefBtmFaceV5eXYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値
