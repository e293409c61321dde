////////////////////////////////////////////////////////////////////////////////////////////////////
////////////////////////////////////////////////////////////////////////////////////////////////////
//
//	鼻上部パラメータ
//

/////////////////////////////////////////////////////////////////////////////////
/////////////////////////////////////////////////////////////////////////////////
//	デフォルト値

/////////////////////////////////////////////////////////////////////////////////
//	鼻根

#define cmW_DefNoseBridgeTop	( 0.800*0.5)	//	幅(X)
#define cmW_DefNoseBridgeBtm	( 2.600*0.5)	//	幅(X)
// This is a bare negative literal with no parentheses. Macro expansion works on tokens, so writing
// a minus in front gives - -0.250, which is +0.250, and never forms a decrement operator.
#define cmH_DefNoseBridge		-0.250			//	高さ(Y)（目の中央からの相対）
#define cmD_DefNoseBridge		 1.000			//	高さ(Z)
// The tip's Z of 0.200 is one fifth of the bridge's 1.000 on the line above. Each is an
// independent literal, so changing one does not rescale the other.
#define cmD_DefNoseBridgeTip	 0.200			//	先端の高さ(Z)

/////////////////////////////////////////////////////////////////////////////////
//	鼻背

#define cmD_DorsumNasi2Brg		-0.300			//	鼻根側2段目の高さ(Z)
// Both second-step Z values are negative and differ by 0.042 (-0.342 against -0.300). Unlike their
// neighbours, these two names carry no Def, so a search on the cm?_Def pattern will not find them.
#define cmD_DorsumNasi2Tip		-0.342			//	鼻尖側2段目の高さ(Z)

//-------------------------------------------------------------------------------
//	Y1曲線

//	LX
#define cmDefDorsumNasiY1_LXC_B  	XY( 0.000,  0.000)	//	開始点の値
// The first values of the four points run 0.000, 0.333, 0.666, 1.000, which splits the span into
// near-thirds. Every second value in this set, in points and in tangents alike, is 0.000.
#define cmDefDorsumNasiY1_LXC_M1 	XY( 0.333,  0.000)	//	中間1点の値
#define cmDefDorsumNasiY1_LXC_M2 	XY( 0.666,  0.000)	//	中間2点の値
#define cmDefDorsumNasiY1_LXC_E  	XY( 1.000,  0.000)	//	停止点の値
// At the start, the TANL pair is (0,0) and only the TANR pair is non-zero. The end tangent below
// mirrors this with a (0,0) TANR pair, and the two middle tangents use both sides at -0.100 and
// +0.100.
#define cmDefDorsumNasiY1_LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
// M1 and M2 share the same tangent. Its TANL and TANR pairs are exact negatives of each other,
// with zero second values.
#define cmDefDorsumNasiY1_LXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefDorsumNasiY1_LXC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefDorsumNasiY1_LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LPy
#define cmDefDorsumNasiY1_LPyC_B  	XY( 0.000,  0.000)	//	開始点の値
// This set matches the LX set above number for number. Each is still its own macro, so editing one
// set leaves the other untouched.
#define cmDefDorsumNasiY1_LPyC_M1 	XY( 0.333,  0.000)	//	中間1点の値
#define cmDefDorsumNasiY1_LPyC_M2 	XY( 0.666,  0.000)	//	中間2点の値
#define cmDefDorsumNasiY1_LPyC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefDorsumNasiY1_LPyC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefDorsumNasiY1_LPyC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefDorsumNasiY1_LPyC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefDorsumNasiY1_LPyC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LPz
#define cmDefDorsumNasiY1_LPzC_B  	XY( 0.000,  0.000)	//	開始点の値
// This is the third copy of the same eight values within Y1.
#define cmDefDorsumNasiY1_LPzC_M1 	XY( 0.333,  0.000)	//	中間1点の値
#define cmDefDorsumNasiY1_LPzC_M2 	XY( 0.666,  0.000)	//	中間2点の値
#define cmDefDorsumNasiY1_LPzC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefDorsumNasiY1_LPzC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefDorsumNasiY1_LPzC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefDorsumNasiY1_LPzC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefDorsumNasiY1_LPzC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	Y2曲線

//	LX
#define cmDefDorsumNasiY2_LXC_B  	XY( 0.000,  0.000)	//	開始点の値
// Y2 repeats every number of Y1 in all three of its sets.
#define cmDefDorsumNasiY2_LXC_M1 	XY( 0.333,  0.000)	//	中間1点の値
#define cmDefDorsumNasiY2_LXC_M2 	XY( 0.666,  0.000)	//	中間2点の値
#define cmDefDorsumNasiY2_LXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefDorsumNasiY2_LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefDorsumNasiY2_LXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefDorsumNasiY2_LXC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefDorsumNasiY2_LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LPy
#define cmDefDorsumNasiY2_LPyC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefDorsumNasiY2_LPyC_M1 	XY( 0.333,  0.000)	//	中間1点の値
#define cmDefDorsumNasiY2_LPyC_M2 	XY( 0.666,  0.000)	//	中間2点の値
#define cmDefDorsumNasiY2_LPyC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefDorsumNasiY2_LPyC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefDorsumNasiY2_LPyC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefDorsumNasiY2_LPyC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefDorsumNasiY2_LPyC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LPz
#define cmDefDorsumNasiY2_LPzC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefDorsumNasiY2_LPzC_M1 	XY( 0.333,  0.000)	//	中間1点の値
#define cmDefDorsumNasiY2_LPzC_M2 	XY( 0.666,  0.000)	//	中間2点の値
#define cmDefDorsumNasiY2_LPzC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefDorsumNasiY2_LPzC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefDorsumNasiY2_LPzC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefDorsumNasiY2_LPzC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefDorsumNasiY2_LPzC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	Y3曲線

//	LX
#define cmDefDorsumNasiY3_LXC_B  	XY( 0.000,  0.000)	//	開始点の値
// Y3 is another identical copy. Across Y1 to Y3 there are nine eight-macro sets, all holding the
// same numbers, and each must be edited separately.
#define cmDefDorsumNasiY3_LXC_M1 	XY( 0.333,  0.000)	//	中間1点の値
#define cmDefDorsumNasiY3_LXC_M2 	XY( 0.666,  0.000)	//	中間2点の値
#define cmDefDorsumNasiY3_LXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefDorsumNasiY3_LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefDorsumNasiY3_LXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefDorsumNasiY3_LXC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefDorsumNasiY3_LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LPy
#define cmDefDorsumNasiY3_LPyC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefDorsumNasiY3_LPyC_M1 	XY( 0.333,  0.000)	//	中間1点の値
#define cmDefDorsumNasiY3_LPyC_M2 	XY( 0.666,  0.000)	//	中間2点の値
#define cmDefDorsumNasiY3_LPyC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefDorsumNasiY3_LPyC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefDorsumNasiY3_LPyC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefDorsumNasiY3_LPyC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefDorsumNasiY3_LPyC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LPz
#define cmDefDorsumNasiY3_LPzC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefDorsumNasiY3_LPzC_M1 	XY( 0.333,  0.000)	//	中間1点の値
#define cmDefDorsumNasiY3_LPzC_M2 	XY( 0.666,  0.000)	//	中間2点の値
#define cmDefDorsumNasiY3_LPzC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefDorsumNasiY3_LPzC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefDorsumNasiY3_LPzC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefDorsumNasiY3_LPzC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
// Like each TE in this file, the TANR pair here is (0,0). This closes the set the same way TB
// opens it with a (0,0) TANL pair.
#define cmDefDorsumNasiY3_LPzC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値
