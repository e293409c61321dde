////////////////////////////////////////////////////////////////////////////////////////////////////
////////////////////////////////////////////////////////////////////////////////////////////////////
//
//	鼻下部パラメータ
//

/////////////////////////////////////////////////////////////////////////////////
/////////////////////////////////////////////////////////////////////////////////
//	デフォルト値

/////////////////////////////////////////////////////////////////////////////////
//	鼻尖

#define cmW_DefNoseTip			( 1.400*0.5)	//	幅(X)
// The tip width above halves 1.400 to 0.700. The Y and Z values here, 1.250 and 2.000, are plain
// literals and are not halved.
#define cmH_DefNoseTip			 1.250			//	高さ(Y)
#define cmD_DefNoseTip			 2.000			//	高さ(Z)
// Both tip offsets are 0.050, which is small next to the tip heights of 1.250 and 2.000 above.
#define cmH_DefNoseTipTip		 0.050			//	先端の高さ(Y)
#define cmD_DefNoseTipTip		 0.050			//	先端の高さ(Z)

/////////////////////////////////////////////////////////////////////////////////
//	鼻尖上(Y)

#define cmW_DefNoseTipUpr		( 0.900*0.5)	//	幅(X)
// The width above halves 0.900 to 0.450, narrower than the tip's 0.700. The Z on the next line is
// negative (-0.150), while this Y is positive.
#define cmH_DefNoseTipUpr		 0.850			//	高さ(Y)（鼻尖からの相対）
#define cmD_DefNoseTipUpr		-0.150			//	高さ(Z)（相対）
// The tip offset and the second-step tip offset both default to 0.000, so the 0.200 length between
// them is the only non-zero value among these three.
#define cmL_DefNoseTipUprTip	 0.000			//	先端の上下位置（相対）
#define cmL_DefNoseTipUpr2		 0.200			//	2段目までの長さ
#define cmL_DefNoseTipUpr2Tip	 0.000			//	2段目先端の上下位置（相対）

/////////////////////////////////////////////////////////////////////////////////
//	鼻尖下(Y)

#define cmW_DefNoseTipLwr		( 0.980*0.5)	//	幅(X)
#define cmH_DefNoseTipLwr		-0.276			//	高さ(Y)（鼻尖からの相対）
#define cmD_DefNoseTipLwr		-0.187			//	高さ(Z)（鼻尖からの相対）
// The Y offset (-0.100) and Z offset (0.200) have opposite signs. Their base is the outer lower
// point, not the tip used by the two lines above.
#define cmH_DefNoseTipLwrTip	-0.100			//	先端の高さ(Y)（鼻尖下外側からの相対）
#define cmD_DefNoseTipLwrTip	 0.200			//	先端の高さ(Z)（鼻尖下外側からの相対）

/////////////////////////////////////////////////////////////////////////////////
//	鼻柱

//-------------------------------------------------------------------------------
//	上底

#define cmL_DefNoseSeptumTTip	 0.200			//	鼻尖下先端からの長さ
// This is the bool literal true, paired with the 0.114 length on the next line. The two are
// separate defines, so setting the flag to false leaves the length defined and unchanged.
#define cmNoseSeptumTTipRv		true				//	先端反転移動有効
#define cmL_NoseSeptumTTipRv	 0.114			//	先端反転移動長
// Y here is measured from the lower tip's tip, but Z is measured from the second-step outer point.
// The offsets -0.250 and 0.200 therefore start from different bases.
#define cmH_DefNoseSeptumTTip	-0.250			//	先端の高さ(Y)（鼻尖下先端からの相対）
#define cmD_DefNoseSeptumTTip	 0.200			//	先端の高さ(Z)（鼻尖下2段目外側からの相対）
// The top half-width is 0.400, while the bottom base below is 0.600*0.5 = 0.300. The septum is
// thus 0.100 narrower per side at the bottom.
#define cmW_DefNoseSeptumTop	( 0.800*0.5)	//	幅(X)
#define cmH_DefNoseSeptumTop	-0.400			//	高さ(Y)（鼻尖下からの相対）

//-------------------------------------------------------------------------------
//	下底

#define cmW_DefNoseSeptumBtm	( 0.600*0.5)	//	下底の幅
// The bottom base Y and Z are 0.000, so only the width and the bottom-tip offsets (-0.100 each)
// are non-zero in this group.
#define cmH_DefNoseSeptumBtm	 0.000			//	下底の高さ(Y)（相対）
#define cmD_DefNoseSeptumBtm	 0.000			//	下底の高さ(Z)（相対）
#define cmH_DefNoseSeptumBTip	-0.100			//	鼻柱下底先端の高さ(Y)（相対）
#define cmD_DefNoseSeptumBTip	-0.100			//	鼻柱下底先端の高さ(Z)（相対）

//-------------------------------------------------------------------------------
//	V0曲線

//	LZ
#define cmDefNoseSepV0_LZC_B  	XY( 0.000,  0.278)	//	開始点の値
// This three-point curve uses first values 0, 0.5 and 1. V0 has only LZ and ZY sets, while V1 and
// V2 add a ZX set. Only the start point's second value, 0.278, is non-zero here.
#define cmDefNoseSepV0_LZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefNoseSepV0_LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefNoseSepV0_LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseSepV0_LZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefNoseSepV0_LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZY
#define cmDefNoseSepV0_ZYC_B  	XY( 0.000,  0.000)	//	開始点の値
// The midpoint's second value of -0.028 is the only non-zero number in this set. Both ends are
// 0.000 and every tangent has zero second values.
#define cmDefNoseSepV0_ZYC_M  	XY( 0.500, -0.028)	//	中間点の値
#define cmDefNoseSepV0_ZYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefNoseSepV0_ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseSepV0_ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefNoseSepV0_ZYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	V1曲線

//	LZ
#define cmDefNoseSepV1_LZC_B  	XY( 0.000,  0.300)	//	開始点の値
// V1's LZ starts at 0.300, slightly above V0's 0.278. The rest of the set matches V0's LZ.
#define cmDefNoseSepV1_LZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefNoseSepV1_LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefNoseSepV1_LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseSepV1_LZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefNoseSepV1_LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX
#define cmDefNoseSepV1_ZXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefNoseSepV1_ZXC_M  	XY( 0.500, -0.097)	//	中間点の値
#define cmDefNoseSepV1_ZXC_E  	XY( 1.000,  0.000)	//	停止点の値
// The TANR pair's second value of -0.056 makes this the first septum tangent whose second value is
// not zero.
#define cmDefNoseSepV1_ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100, -0.056))	//	開始点の接線値
// The two sides of the middle tangent are not negatives of each other: -0.083 on the TANL side
// against -0.028 on the TANR side.
#define cmDefNoseSepV1_ZXC_TM 	TAN(TANL(-0.100, -0.083), TANR( 0.100, -0.028))	//	中間点の接線値
#define cmDefNoseSepV1_ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZY
#define cmDefNoseSepV1_ZYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefNoseSepV1_ZYC_M  	XY( 0.500, -0.056)	//	中間点の値
#define cmDefNoseSepV1_ZYC_E  	XY( 1.000,  0.000)	//	停止点の値
// The start's TANR second value is -0.028 and the end's TANL second value is -0.042, while the
// middle tangent keeps zero second values.
#define cmDefNoseSepV1_ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100, -0.028))	//	開始点の接線値
#define cmDefNoseSepV1_ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefNoseSepV1_ZYC_TE 	TAN(TANL(-0.100, -0.042), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	V2曲線

//	LZ
#define cmDefNoseSepV2_LZC_B  	XY( 0.000,  0.300)	//	開始点の値
// V2's LZ is identical to V1's LZ: it starts at 0.300 and is 0.000 everywhere else.
#define cmDefNoseSepV2_LZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefNoseSepV2_LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefNoseSepV2_LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseSepV2_LZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefNoseSepV2_LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX
#define cmDefNoseSepV2_ZXC_B  	XY( 0.000,  0.000)	//	開始点の値
// The midpoint of -0.125 goes deeper than V1's -0.097, and the tangent second values grow with it.
// The start is -0.097 against -0.056, and the middle is -0.153/-0.042 against -0.083/-0.028.
#define cmDefNoseSepV2_ZXC_M  	XY( 0.500, -0.125)	//	中間点の値
#define cmDefNoseSepV2_ZXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefNoseSepV2_ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100, -0.097))	//	開始点の接線値
#define cmDefNoseSepV2_ZXC_TM 	TAN(TANL(-0.100, -0.153), TANR( 0.100, -0.042))	//	中間点の接線値
#define cmDefNoseSepV2_ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZY
#define cmDefNoseSepV2_ZYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefNoseSepV2_ZYC_M  	XY( 0.500, -0.056)	//	中間点の値
#define cmDefNoseSepV2_ZYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefNoseSepV2_ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
// In this set the only non-zero tangent value is on the TANR side of the middle tangent (-0.042).
// V1's ZY instead has its non-zero tangent values at the start and end.
#define cmDefNoseSepV2_ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100, -0.042))	//	中間点の接線値
#define cmDefNoseSepV2_ZYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

/////////////////////////////////////////////////////////////////////////////////
//	鼻孔

//	鼻孔底中央
#define cmW_DefNostrilBtmCt		 0.000			//	幅(X)（鼻柱底外側と鼻翼Y5:Z6の中点からの相対）
// The Y and Z offsets are equal in size with opposite signs (-0.035 and 0.035), while the X on the
// line above is 0.000.
#define cmH_DefNostrilBtmCt		-0.035			//	高さ(Y)（鼻柱底外側と鼻翼Y5:Z6の中点からの相対）
#define cmD_DefNostrilBtmCt		 0.035			//	高さ(Z)（鼻柱底外側と鼻翼Y5:Z6の中点からの相対）

//	鼻孔中底中央
#define cmH_DefNostrilMBtmCt	 0.100			//	高さ(Y)（鼻孔底中央からの相対）
#define cmD_DefNostrilMBtmCt	 0.100			//	高さ(Z)（鼻孔底中央からの相対）

//-------------------------------------------------------------------------------
//	鼻孔内側曲線

//	LZ
#define cmDefNostrilIn_LZC_B  	XY( 0.000, -0.083)	//	開始点の値
// LZ runs from -0.083 through 0.000 to 0.083, symmetric about the middle. The start tangent is the
// steep one, with a TANR of (0.100, 0.583).
#define cmDefNostrilIn_LZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefNostrilIn_LZC_E  	XY( 1.000,  0.083)	//	停止点の値
#define cmDefNostrilIn_LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.583))	//	開始点の接線値
#define cmDefNostrilIn_LZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefNostrilIn_LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX
#define cmDefNostrilIn_ZXC_B  	XY( 0.000, -0.056)	//	開始点の値
// The ZX points are -0.056, -0.125 and 0.042. The non-zero tangent values sit at the start
// (-0.111) and the end (-0.083), while the middle tangent has zero second values.
#define cmDefNostrilIn_ZXC_M  	XY( 0.500, -0.125)	//	中間点の値
#define cmDefNostrilIn_ZXC_E  	XY( 1.000,  0.042)	//	停止点の値
#define cmDefNostrilIn_ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100, -0.111))	//	開始点の接線値
#define cmDefNostrilIn_ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefNostrilIn_ZXC_TE 	TAN(TANL(-0.100, -0.083), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZY
#define cmDefNostrilIn_ZYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefNostrilIn_ZYC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefNostrilIn_ZYC_E  	XY( 1.000,  0.028)	//	停止点の値
// The start's TANR second value is 0.222 and the middle's TANL second value is 0.056. These are
// the only non-zero tangent values in this set.
#define cmDefNostrilIn_ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.222))	//	開始点の接線値
#define cmDefNostrilIn_ZYC_TM 	TAN(TANL(-0.100,  0.056), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefNostrilIn_ZYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	鼻孔外側曲線

//	LZ
#define cmDefNostrilOu_LZC_B  	XY( 0.000,  0.000)	//	開始点の値
// In the outer LZ, only the end point is non-zero (0.167) and all tangents have zero second
// values, unlike the inner LZ with its steep start.
#define cmDefNostrilOu_LZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefNostrilOu_LZC_E  	XY( 1.000,  0.167)	//	停止点の値
#define cmDefNostrilOu_LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNostrilOu_LZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefNostrilOu_LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX
#define cmDefNostrilOu_ZXC_B  	XY( 0.000,  0.083)	//	開始点の値
// The outer ZX is positive at 0.083 and 0.097, whereas the inner ZX is negative at the start and
// middle. Only the middle tangent's TANR (0.042) is non-zero.
#define cmDefNostrilOu_ZXC_M  	XY( 0.500,  0.097)	//	中間点の値
#define cmDefNostrilOu_ZXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefNostrilOu_ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNostrilOu_ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.042))	//	中間点の接線値
#define cmDefNostrilOu_ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZY
#define cmDefNostrilOu_ZYC_B  	XY( 0.000,  0.028)	//	開始点の値
// All three points share the second value 0.028 and every tangent has zero second values.
#define cmDefNostrilOu_ZYC_M  	XY( 0.500,  0.028)	//	中間点の値
#define cmDefNostrilOu_ZYC_E  	XY( 1.000,  0.028)	//	停止点の値
#define cmDefNostrilOu_ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNostrilOu_ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefNostrilOu_ZYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

/////////////////////////////////////////////////////////////////////////////////
//	内鼻

#define cmL_DefInnerNose		 2.000			//	深さ
// The two vector adjustments below are -0.150 in X and 0.000 in Z, so with the defaults only X
// differs from zero.
#define cmX_DefInnerNoseV		-0.150			//	奥底中央ベクトルX調整値（Y4Z3->Y1Z3ベクトルからの相対）
#define cmZ_DefInnerNoseV		 0.000			//	奥底中央ベクトルZ調整値（Y4Z3->Y1Z3ベクトルからの相対）
// This is a ratio, not a length: 0.600 applied to a nostril face of size 1.0 gives 0.6.
#define cmInnerNoseBtmRatio		 0.600			//	奥底面の大きさ（鼻孔面に対する比率）
