////////////////////////////////////////////////////////////////////////////////////////////////////
////////////////////////////////////////////////////////////////////////////////////////////////////
//
//	側顔部パラメータ
//

/////////////////////////////////////////////////////////////////////////////////
/////////////////////////////////////////////////////////////////////////////////
//	デフォルト値

/////////////////////////////////////////////////////////////////////////////////
//	U曲線

//-------------------------------------------------------------------------------
//	U3線

//	ZY曲線
#define cmDefSideFaceU3ZYC_B  	XY( 0.000,  0.000)	//	開始点の値
// Each U line has a ZY and a ZX curve with start, middle and end points at x 0, 0.5 and 1; every U
// ZY curve starts at y 0.000, so M sets the bow, here 0.050 below.
#define cmDefSideFaceU3ZYC_M  	XY( 0.500, -0.050)	//	中間点の値
#define cmDefSideFaceU3ZYC_E  	XY( 1.000,  0.000)	//	停止点の値
// The start TANL and end TANR are (0.000, 0.000) in every curve of this file. Here the start
// TANR's second number over its first gives 0.500 / 0.100 = 5.0, far steeper than the middle
// handles.
#define cmDefSideFaceU3ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.500))	//	開始点の接線値
// Both middle handles share the second number -0.167 instead of negated ones, so their ratios have
// opposite signs: -0.167 / -0.100 = 1.67 on the left and -0.167 / 0.100 = -1.67 on the right.
#define cmDefSideFaceU3ZYC_TM 	TAN(TANL(-0.100, -0.167), TANR( 0.100, -0.167))	//	中間点の接線値
// The first number -0.250 is larger in size than the -0.100 most end handles use; its ratio is
// -0.600 / -0.250 = 2.4.
#define cmDefSideFaceU3ZYC_TE 	TAN(TANL(-0.250, -0.600), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX曲線
#define cmDefSideFaceU3ZXC_B  	XY( 0.000,  0.100)	//	開始点の値
// Among the U and V curves of this file, only this middle point is moved off x 0.500, to 0.300,
// where y peaks at 0.450.
#define cmDefSideFaceU3ZXC_M  	XY( 0.300,  0.450)	//	中間点の値
#define cmDefSideFaceU3ZXC_E  	XY( 1.000,  0.000)	//	停止点の値
// The start handle's ratio is 0.280 / 0.050 = 5.6.
#define cmDefSideFaceU3ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.050,  0.280))	//	開始点の接線値
// Only the left middle handle has a nonzero second number, 0.035; the right one stays flat.
#define cmDefSideFaceU3ZXC_TM 	TAN(TANL(-0.100,  0.035), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefSideFaceU3ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	U4線

//	ZY曲線
#define cmDefSideFaceU4ZYC_B  	XY( 0.000,  0.000)	//	開始点の値
// U4 bows upward with M at +0.050, while U3, U5, U6, U8 and U9 bow downward and U7 stays at 0.000.
#define cmDefSideFaceU4ZYC_M  	XY( 0.500,  0.050)	//	中間点の値
#define cmDefSideFaceU4ZYC_E  	XY( 1.000,  0.000)	//	停止点の値
// The first number 0.350 is the largest in size of any handle in this file; the ratio is 0.100 /
// 0.350, about 0.286.
#define cmDefSideFaceU4ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.350,  0.100))	//	開始点の接線値
#define cmDefSideFaceU4ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefSideFaceU4ZYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX曲線
#define cmDefSideFaceU4ZXC_B  	XY( 0.000,  0.120)	//	開始点の値
// U4, U5 and U6 ZX share M at (0.500, 0.500) and identical middle and end handles; U4 differs only
// in its start at 0.120 and its start handle.
#define cmDefSideFaceU4ZXC_M  	XY( 0.500,  0.500)	//	中間点の値
#define cmDefSideFaceU4ZXC_E  	XY( 1.000,  0.000)	//	停止点の値
// The start handle's ratio is 0.417 / 0.072, about 5.79, against 0.400 / 0.100 = 4.0 for U5 and
// U6.
#define cmDefSideFaceU4ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.072,  0.417))	//	開始点の接線値
#define cmDefSideFaceU4ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefSideFaceU4ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	U5線

//	ZY曲線
#define cmDefSideFaceU5ZYC_B  	XY( 0.000,  0.000)	//	開始点の値
// U5 and U6 ZY both dip to -0.200 at the middle, but U5 tilts its middle handles and keeps its
// start handle flat, while U6 does the reverse.
#define cmDefSideFaceU5ZYC_M  	XY( 0.500, -0.200)	//	中間点の値
#define cmDefSideFaceU5ZYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefSideFaceU5ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
// Both middle handles share the second number 0.056, so their ratios are -0.56 on the left and
// 0.56 on the right.
#define cmDefSideFaceU5ZYC_TM 	TAN(TANL(-0.100,  0.056), TANR( 0.100,  0.056))	//	中間点の接線値
#define cmDefSideFaceU5ZYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX曲線
#define cmDefSideFaceU5ZXC_B  	XY( 0.000,  0.100)	//	開始点の値
// This ZX curve matches U6 ZX point for point and handle for handle.
#define cmDefSideFaceU5ZXC_M  	XY( 0.500,  0.500)	//	中間点の値
#define cmDefSideFaceU5ZXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefSideFaceU5ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.400))	//	開始点の接線値
#define cmDefSideFaceU5ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefSideFaceU5ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	U6線

//	ZY曲線
#define cmDefSideFaceU6ZYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefSideFaceU6ZYC_M  	XY( 0.500, -0.200)	//	中間点の値
#define cmDefSideFaceU6ZYC_E  	XY( 1.000,  0.000)	//	停止点の値
// The start handle's ratio is -0.050 / 0.050 = -1.0.
#define cmDefSideFaceU6ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.050, -0.050))	//	開始点の接線値
#define cmDefSideFaceU6ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefSideFaceU6ZYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX曲線
#define cmDefSideFaceU6ZXC_B  	XY( 0.000,  0.100)	//	開始点の値
#define cmDefSideFaceU6ZXC_M  	XY( 0.500,  0.500)	//	中間点の値
#define cmDefSideFaceU6ZXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefSideFaceU6ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.400))	//	開始点の接線値
#define cmDefSideFaceU6ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefSideFaceU6ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	U7線

//	ZY曲線
#define cmDefSideFaceU7ZYC_B  	XY( 0.000,  0.000)	//	開始点の値
// U7 stays at y 0.000 through M and then rises to 0.250 at E, the highest end value among the U ZY
// curves.
#define cmDefSideFaceU7ZYC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefSideFaceU7ZYC_E  	XY( 1.000,  0.250)	//	停止点の値
#define cmDefSideFaceU7ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.050, -0.050))	//	開始点の接線値
// Only the right middle handle is tilted, with ratio 0.120 / 0.100 = 1.2.
#define cmDefSideFaceU7ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.120))	//	中間点の接線値
#define cmDefSideFaceU7ZYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX曲線
#define cmDefSideFaceU7ZXC_B  	XY( 0.000,  0.100)	//	開始点の値
// M at y 0.333 sits below the 0.500 that U4, U5 and U6 ZX use.
#define cmDefSideFaceU7ZXC_M  	XY( 0.500,  0.333)	//	中間点の値
#define cmDefSideFaceU7ZXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefSideFaceU7ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.300))	//	開始点の接線値
#define cmDefSideFaceU7ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefSideFaceU7ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	U8線

//	ZY曲線
#define cmDefSideFaceU8ZYC_B  	XY( 0.000,  0.000)	//	開始点の値
// U8 dips to -0.100 at the middle and ends at +0.100, above its start level.
#define cmDefSideFaceU8ZYC_M  	XY( 0.500, -0.100)	//	中間点の値
#define cmDefSideFaceU8ZYC_E  	XY( 1.000,  0.100)	//	停止点の値
// The start handle's ratio is -0.180 / 0.200 = -0.9.
#define cmDefSideFaceU8ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.200, -0.180))	//	開始点の接線値
// The handles are negated pairs, (-0.100, -0.050) and (0.100, 0.050), so both have ratio 0.5; this
// is the only U middle point where both ratios are equal and nonzero.
#define cmDefSideFaceU8ZYC_TM 	TAN(TANL(-0.100, -0.050), TANR( 0.100,  0.050))	//	中間点の接線値
#define cmDefSideFaceU8ZYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX曲線
#define cmDefSideFaceU8ZXC_B  	XY( 0.000,  0.150)	//	開始点の値
// This curve starts at 0.150, the highest start among the U ZX curves.
#define cmDefSideFaceU8ZXC_M  	XY( 0.500,  0.250)	//	中間点の値
#define cmDefSideFaceU8ZXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefSideFaceU8ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.100))	//	開始点の接線値
#define cmDefSideFaceU8ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefSideFaceU8ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	U9線

//	ZY曲線
#define cmDefSideFaceU9ZYC_B  	XY( 0.000,  0.000)	//	開始点の値
// U9 has the deepest middle dip in this file, -0.400.
#define cmDefSideFaceU9ZYC_M  	XY( 0.500, -0.400)	//	中間点の値
#define cmDefSideFaceU9ZYC_E  	XY( 1.000,  0.000)	//	停止点の値
// The start handle's ratio is -0.240 / 0.050 = -4.8.
#define cmDefSideFaceU9ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.050, -0.240))	//	開始点の接線値
#define cmDefSideFaceU9ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefSideFaceU9ZYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX曲線
#define cmDefSideFaceU9ZXC_B  	XY( 0.000, -0.056)	//	開始点の値
// U9 is the only ZX curve that starts below zero, at -0.056; it rises to 0.080 at M and returns to
// 0.000 at E.
#define cmDefSideFaceU9ZXC_M  	XY( 0.500,  0.080)	//	中間点の値
#define cmDefSideFaceU9ZXC_E  	XY( 1.000,  0.000)	//	停止点の値
// The start handle's ratio is -0.100 / 0.100 = -1.0, so this start handle points downward while
// the other ZX start handles point upward.
#define cmDefSideFaceU9ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100, -0.100))	//	開始点の接線値
// Only the right middle handle is tilted, with ratio 1.0.
#define cmDefSideFaceU9ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.100))	//	中間点の接線値
#define cmDefSideFaceU9ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

/////////////////////////////////////////////////////////////////////////////////
//	V曲線

//-------------------------------------------------------------------------------
//	V6線

//	YZ曲線
#define cmDefSideFaceV6YZC_B  	XY( 0.000,  0.000)	//	開始点の値
// Every point of V6 in both its YZ and YX curves is at y 0.000, and every handle's second number
// is 0.000.
#define cmDefSideFaceV6YZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefSideFaceV6YZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefSideFaceV6YZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefSideFaceV6YZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefSideFaceV6YZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	YX曲線
#define cmDefSideFaceV6YXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefSideFaceV6YXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefSideFaceV6YXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefSideFaceV6YXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefSideFaceV6YXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefSideFaceV6YXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	V7線

//	YZ曲線
#define cmDefSideFaceV7YZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefSideFaceV7YZC_M  	XY( 0.500,  0.000)	//	中間点の値
// The end point sits at x 0.999 rather than 1.000, and at y -0.083.
#define cmDefSideFaceV7YZC_E  	XY( 0.999, -0.083)	//	停止点の値
#define cmDefSideFaceV7YZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefSideFaceV7YZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
// The ratio -0.278 / -0.093 comes to about 2.99.
#define cmDefSideFaceV7YZC_TE 	TAN(TANL(-0.093, -0.278), TANR( 0.000,  0.000))	//	停止点の接線値

//	YX曲線
#define cmDefSideFaceV7YXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefSideFaceV7YXC_M  	XY( 0.500,  0.000)	//	中間点の値
// All three YX points stay at y 0.000, so the end handle below is the only value that differs from
// a flat line.
#define cmDefSideFaceV7YXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefSideFaceV7YXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefSideFaceV7YXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
// The ratio 0.306 / -0.184 comes to about -1.66.
#define cmDefSideFaceV7YXC_TE 	TAN(TANL(-0.184,  0.306), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	V8線

//	YZ曲線
#define cmDefSideFaceV8YZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefSideFaceV8YZC_M  	XY( 0.500,  0.000)	//	中間点の値
// V8 YZ is flat in every point and handle, as V6 is.
#define cmDefSideFaceV8YZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefSideFaceV8YZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefSideFaceV8YZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefSideFaceV8YZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	YX曲線
#define cmDefSideFaceV8YXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefSideFaceV8YXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefSideFaceV8YXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefSideFaceV8YXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefSideFaceV8YXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
// This is the only nonzero value in V8 YX; the ratio is 0.472 / -0.200 = -2.36.
#define cmDefSideFaceV8YXC_TE 	TAN(TANL(-0.200,  0.472), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	V9線

//	YZ曲線
#define cmDefSideFaceV9YZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefSideFaceV9YZC_M  	XY( 0.500,  0.000)	//	中間点の値
// V9 YZ is flat in every point and handle.
#define cmDefSideFaceV9YZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefSideFaceV9YZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefSideFaceV9YZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefSideFaceV9YZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	YX曲線
#define cmDefSideFaceV9YXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefSideFaceV9YXC_M  	XY( 0.500,  0.000)	//	中間点の値
// Only the end point leaves y 0.000, dropping to -0.097.
#define cmDefSideFaceV9YXC_E  	XY( 1.000, -0.097)	//	停止点の値
#define cmDefSideFaceV9YXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefSideFaceV9YXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
// The ratio is 0.111 / -0.100 = -1.11.
#define cmDefSideFaceV9YXC_TE 	TAN(TANL(-0.100,  0.111), TANR( 0.000,  0.000))	//	停止点の接線値
