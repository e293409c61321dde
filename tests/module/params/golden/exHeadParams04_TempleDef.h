////////////////////////////////////////////////////////////////////////////////////////////////////
////////////////////////////////////////////////////////////////////////////////////////////////////
//
//	こめかみ部パラメータ
//

/////////////////////////////////////////////////////////////////////////////////
/////////////////////////////////////////////////////////////////////////////////
//	デフォルト値

//	こめかみ前（目尻からの相対）
#define cmW_DefTempleFr			 0.600			//	幅(X)
// Fr sits 0.096 higher in Y than Md, whose Y is 0.000.
#define cmH_DefTempleFr			 0.096			//	高さ(Y)
// D is negative at both points and grows in magnitude from -1.200 at Fr to -1.600 at Md, so the
// middle point lies 0.400 further along negative Z than the front point.
#define cmD_DefTempleFr			-1.200			//	高さ(Z)

//	こめかみ中央（目尻からの相対）
#define cmW_DefTempleMd			 1.000			//	幅(X)
#define cmH_DefTempleMd			 0.000			//	高さ(Y)
// X grows from 0.600 at Fr to 1.000 here, a 0.400 step that matches the 0.400 step in Z.
#define	cmD_DefTempleMd			-1.600			//	高さ(Z)

//	こめかみU1(ZX)曲線
#define cmDefTempleU1ZXC_B  	XY( 0.000,  0.000)	//	開始点の値
// Each ZX curve runs from X 0.000 to 1.000 with begin and end Y at 0.000, so the midpoint Y alone
// sets the bulge: here 0.150 at X 0.330.
#define cmDefTempleU1ZXC_M  	XY( 0.330,  0.150)	//	中間点の値
#define cmDefTempleU1ZXC_E  	XY( 1.000,  0.000)	//	停止点の値
// Every tangent Y component in this file is zero, and the begin point's TANL and the end point's
// TANR are all zero.
#define cmDefTempleU1ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefTempleU1ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefTempleU1ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	こめかみU1(ZY)曲線
#define cmDefTempleU1ZYC_B  	XY( 0.000,  0.097)	//	開始点の値
// U1 ZY is the only curve whose begin Y is not zero (0.097), and it peaks at 0.400 at X 0.420.
#define cmDefTempleU1ZYC_M  	XY( 0.420,  0.400)	//	中間点の値
#define cmDefTempleU1ZYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefTempleU1ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefTempleU1ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefTempleU1ZYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	こめかみU2(ZX)曲線
#define cmDefTempleU2ZXC_B  	XY( 0.000,  0.000)	//	開始点の値
// U2 ZX matches U1 ZX except that its midpoint Y is 0.130 instead of 0.150.
#define cmDefTempleU2ZXC_M  	XY( 0.330,  0.130)	//	中間点の値
#define cmDefTempleU2ZXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefTempleU2ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefTempleU2ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefTempleU2ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	こめかみU2(ZY)曲線
#define cmDefTempleU2ZYC_B  	XY( 0.000,  0.000)	//	開始点の値
// All three U2 ZY points have Y 0.000 and every tangent Y is zero, so the curve stays flat along Y
// = 0.
#define cmDefTempleU2ZYC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefTempleU2ZYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefTempleU2ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefTempleU2ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefTempleU2ZYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	こめかみU3(ZX)曲線
#define cmDefTempleU3ZXC_B  	XY( 0.000,  0.000)	//	開始点の値
// U3 ZX has the same points and tangents as U1 ZX.
#define cmDefTempleU3ZXC_M  	XY( 0.330,  0.150)	//	中間点の値
#define cmDefTempleU3ZXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefTempleU3ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefTempleU3ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefTempleU3ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	こめかみU3(ZY)曲線
#define cmDefTempleU3ZYC_B  	XY( 0.000,  0.000)	//	開始点の値
// U3 ZY is the only curve with a negative midpoint, dipping to -0.500 at X 0.450.
#define cmDefTempleU3ZYC_M  	XY( 0.450, -0.500)	//	中間点の値
#define cmDefTempleU3ZYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefTempleU3ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefTempleU3ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
// The three tangent sets repeat unchanged across all six curves, so the curves differ only in
// their B, M and E points.
#define cmDefTempleU3ZYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値
