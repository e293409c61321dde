////////////////////////////////////////////////////////////////////////////////////////////////////
////////////////////////////////////////////////////////////////////////////////////////////////////
//
//	眉部パラメータ
//

/////////////////////////////////////////////////////////////////////////////////
/////////////////////////////////////////////////////////////////////////////////
//	デフォルト値

/////////////////////////////////////////////////////////////////////////////////
//	眉上曲線

//	LX
#define cmDefEyebrowLXC_B  	XY( 0.000,  0.000)	//	開始点の値
// Each curve here has five knots, B, M1, M2, M3 and E, at x 0, 0.25, 0.5, 0.75 and 1. With every y
// zero, LX stays flat until its end tangent bends it.
#define cmDefEyebrowLXC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyebrowLXC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyebrowLXC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyebrowLXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyebrowLXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyebrowLXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyebrowLXC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyebrowLXC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
// The end tangent is the only departure in LX. In all three curves the first knot's left handle
// and the last knot's right handle are zero, and inner knots carry (-0.1, 0) and (0.1, 0).
#define cmDefEyebrowLXC_TE 	TAN(TANL(-0.245, -0.604), TANR( 0.000,  0.000))	//	停止点の接線値

//	XY
#define cmDefEyebrowXYC_B  	XY( 0.000,  0.000)	//	開始点の値
// XY keeps every knot and tangent at that default pattern.
#define cmDefEyebrowXYC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyebrowXYC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyebrowXYC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyebrowXYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyebrowXYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyebrowXYC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyebrowXYC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyebrowXYC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefEyebrowXYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XZ
#define cmDefEyebrowXZC_B  	XY( 0.000,  0.000)	//	開始点の値
// XZ is the one curve here whose middle knots move. M1 dips to y -0.042, and M3 shifts to (0.753,
// 0.271), still between M2's x 0.5 and E's x 1.0.
#define cmDefEyebrowXZC_M1 	XY( 0.250, -0.042)	//	中間1点の値
#define cmDefEyebrowXZC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyebrowXZC_M3 	XY( 0.753,  0.271)	//	中間3点の値
#define cmDefEyebrowXZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyebrowXZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyebrowXZC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyebrowXZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyebrowXZC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
// This left handle tilts by 0.063 in y while the right handle stays zero, as at every E knot in
// this file.
#define cmDefEyebrowXZC_TE 	TAN(TANL(-0.100,  0.063), TANR( 0.000,  0.000))	//	停止点の接線値
