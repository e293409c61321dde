////////////////////////////////////////////////////////////////////////////////////////////////////
////////////////////////////////////////////////////////////////////////////////////////////////////
//
//	目部パラメータ
//

/////////////////////////////////////////////////////////////////////////////////
/////////////////////////////////////////////////////////////////////////////////
//	デフォルト値

#define cmL_DefBrowBtmToEyeBL	 2.300			//	額底部から目の中央までの長さ(Y)
// The parentheses keep the product one operand wherever the macro is used. For example, 1.0 /
// cmW_DefEyeIn gives 1/1.5, whereas the bare text would read 1.0/3.000*0.5 = 0.1667.
#define cmW_DefEyeIn			( 3.000*0.5)	//	目の内側（目頭）の幅(X)
// The eyeball radius is 1.6 (3.2 halved). Six of the eight eyelid widths below are multiples of
// it, so changing this value moves all of them except points 3 and 7.
#define cmR_DefEyeball			( 3.200*0.5)	//	眼球の半径
#define cmH_Eyeball				 0.200			//	眼球の高さ(Y)
// The depth of 0.7 is taken as it stands, with none of the *0.5 halving applied to the width and
// radius above.
#define cmD_DefEyeball			 0.700			//	眼球の高さ(Z)

//	眼窩下内側
#define cmW_DefEyeSktLwrIn		( 3.000*0.5)	//	幅(X)
// The width above is halved like cmW_DefEyeIn, 3.0*0.5 = 1.5. Y here and Z below are measured from
// the inner corner, while the next block measures Y from the eye centre and Z from the outer
// corner, so equal numbers in the two blocks do not mean equal positions.
#define cmH_DefEyeSktLwrIn		-1.600			//	高さ(Y)（目頭からの相対）
#define cmD_DefEyeSktLwrIn		 0.900			//	高さ(Z)（目頭からの相対）

//	眼窩下中央
#define cmW_DefEyeSktLwrMd		 0.800			//	幅(X)（相対）
#define cmH_DefEyeSktLwrMd		-2.000			//	高さ(Y)（目の中央からの相対）
#define cmD_DefEyeSktLwrMd		 1.100			//	高さ(Z)（目尻からの相対）

/////////////////////////////////////////////////////////////////////////////////
//	目元（基本8点形状）

#define cmH_DefUprEyeArdSkt		-0.500			//	上側目元線の眼窩線からの長さ(Y)
// The upper and lower offsets are equal in size and opposite in sign, 0.5 each.
#define cmH_DefLwrEyeArdSkt		 0.500			//	下側目元線の眼窩線からの長さ(Y)

//	目元下中央
#define cmW_DefEyeArdLwrMd		 0.500			//	幅(X)（相対）
// This Z and cmD_DefEyeSktLwrMd's 1.1 are both measured from the outer corner, so this point sits
// 0.1 less in Z than the lower middle socket point.
#define cmD_DefEyeArdLwrMd		 1.000			//	高さ(Z)（目尻からの相対）

//	上側1-4ポイント(XYZ)調整値
#define cmDefEyeArd1			Vector( 0.150, -0.150,  0.000)
// Each adjustment is a Vector of X, Y and Z. Point 1 above moves +0.15 in X and -0.15 in Y with no
// Z change, and point 2 here moves +0.2 in X and -0.2 in Z with no Y change.
#define cmDefEyeArd2			Vector( 0.200,  0.000, -0.200)
// Points 3 and 7 are zero in all three components, so they add no adjustment.
#define cmDefEyeArd3			Vector( 0.000,  0.000,  0.000)
// At -0.3, point 4 has the largest Y shift among the upper points.
#define cmDefEyeArd4			Vector( 0.000, -0.300, -0.100)

//	下側5-8ポイント(XYZ)調整値
#define cmDefEyeArd5			Vector( 0.000,  0.050,  0.000)
// Point 6 is the only one of the eight with all three components non-zero, each -0.1.
#define cmDefEyeArd6			Vector(-0.100, -0.100, -0.100)
#define cmDefEyeArd7			Vector( 0.000,  0.000,  0.000)
// Point 8 moves in X only, by +0.2, the same X as point 2.
#define cmDefEyeArd8			Vector( 0.200,  0.000,  0.000)

/////////////////////////////////////////////////////////////////////////////////
//	目頭・目尻

#define cmW_CanthusIn			 0.250		//	目頭の幅(X)
// The inner corner is offset -0.2 in Z from the base line, while the outer corner stays on it at
// zero.
#define cmD_CanthusIn			-0.200		//	目頭の高さ(Z)（目ベース ラインからの相対）
#define cmD_CanthusOu			 0.000		//	目尻の高さ(Z)（目ベース ラインからの相対）

/////////////////////////////////////////////////////////////////////////////////
//	瞼（基本8点形状）

//	上瞼の縁1-4ポイントの中央からの幅
#define cmW_DefEyelid_1			(cmR_DefEyeball* -1.00)		//	ポイント1の中央からの幅
// Each width expands in place where it is used. cmR_DefEyeball becomes ( 3.000*0.5), so point 1
// above is (( 3.000*0.5)* -1.00) = -1.6, and point 2 here is 1.6 * -0.70 = -1.12.
#define cmW_DefEyelid_2			(cmR_DefEyeball* -0.70)		//	ポイント2の中央からの幅
// This is a literal, not scaled by the radius, so it stays 0.1 when cmR_DefEyeball changes. As a
// single token it needs no parentheses.
#define cmW_DefEyelid_3			0.1							//	ポイント3の中央からの幅
// Point 4 is 1.6 * 0.75 = 1.2, opposite in sign to point 2's -1.12.
#define cmW_DefEyelid_4			(cmR_DefEyeball*  0.75)		//	ポイント4の中央からの幅

//	下瞼の縁5-8ポイントの中央からの幅
#define cmW_DefEyelid_5			(cmR_DefEyeball*  1.00)		//	ポイント5の中央からの幅
// Point 5 above is 1.6 * 1.00 = +1.6, opposite in sign to upper point 1. Point 6 here is 1.6 *
// 0.75 = 1.2, equal to point 4.
#define cmW_DefEyelid_6			(cmR_DefEyeball*  0.75)		//	ポイント6の中央からの幅
// Like point 3, this is a fixed literal, 0.3, that ignores the radius.
#define cmW_DefEyelid_7			0.3							//	ポイント7の中央からの幅
// This works out to 1.6 * -0.70 = -1.12, the same as point 2.
#define cmW_DefEyelid_8			(cmR_DefEyeball* -0.70)		//	ポイント8の中央からの幅

//	上瞼の縁の曲線(XY)
#define cmDefUEyelidXYC_B  	XY( 0.000, -0.150)	//	開始点の値
// Three-knot curves use B, M and E at x 0, 0.5 and 1. This rim starts at y -0.15 rather than 0 and
// peaks at 1.0 in the middle.
#define cmDefUEyelidXYC_M  	XY( 0.500,  1.000)	//	中間点の値
#define cmDefUEyelidXYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefUEyelidXYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
// The middle handles are exact negatives, (-0.4, -0.15) and (0.4, 0.15), so they lie on one line
// through the knot. In x they are four times the usual 0.1.
#define cmDefUEyelidXYC_TM 	TAN(TANL(-0.400, -0.150), TANR( 0.400,  0.150))	//	中間点の接線値
// The end's left handle is the plain (-0.1, 0) of the default pattern.
#define cmDefUEyelidXYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	下瞼の縁の曲線(XY)
#define cmDefLEyelidXYC_B  	XY( 0.000,  0.000)	//	開始点の値
// The lower rim dips to -0.55 in the middle and ends at y 0.1, not 0, so its two ends differ in
// height.
#define cmDefLEyelidXYC_M  	XY( 0.500, -0.550)	//	中間点の値
#define cmDefLEyelidXYC_E  	XY( 1.000,  0.100)	//	停止点の値
#define cmDefLEyelidXYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
// These handles are mirrored like the upper rim's middle tangent, but flat, with y zero on both
// sides.
#define cmDefLEyelidXYC_TM 	TAN(TANL(-0.400,  0.000), TANR( 0.400,  0.000))	//	中間点の接線値
#define cmDefLEyelidXYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

#define cmL_DefEyelidClearance	 0.050		//	瞼と眼球のクリアランス
// The clearance of 0.05 is half the 0.1 lid thickness.
#define cmT_DefEyelid			 0.100		//	瞼の厚み(Z)

//	上瞼先端の曲線(LZ)
#define cmDefUEyelidTopLZC_B  	XY( 0.000,  0.000)	//	開始点の値
// The five-knot lid-tip curves share one pattern: knots at x 0, 0.25, 0.5, 0.75 and 1, zero for
// B's left and E's right handle, and (-0.1, 0)/(0.1, 0) at inner knots. The comments that follow
// note only where a curve departs from it.
#define cmDefUEyelidTopLZC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefUEyelidTopLZC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefUEyelidTopLZC_M3 	XY( 0.750,  0.000)	//	中間3点の値
// In upper LZ only the end knot departs, lifted to y 0.05.
#define cmDefUEyelidTopLZC_E  	XY( 1.000,  0.050)	//	停止点の値
#define cmDefUEyelidTopLZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefUEyelidTopLZC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefUEyelidTopLZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefUEyelidTopLZC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
// The end tangent stays flat and default despite E's raised knot.
#define cmDefUEyelidTopLZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	上瞼先端の曲線(LV)
#define cmDefUEyelidTopLVC_B  	XY( 0.000, -0.100)	//	開始点の値
// Every knot of LV is negative: -0.1 at both ends and -0.06 at the three middle knots. With
// default tangents, the curve is symmetric about x 0.5.
#define cmDefUEyelidTopLVC_M1 	XY( 0.250, -0.060)	//	中間1点の値
#define cmDefUEyelidTopLVC_M2 	XY( 0.500, -0.060)	//	中間2点の値
#define cmDefUEyelidTopLVC_M3 	XY( 0.750, -0.060)	//	中間3点の値
#define cmDefUEyelidTopLVC_E  	XY( 1.000, -0.100)	//	停止点の値
#define cmDefUEyelidTopLVC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefUEyelidTopLVC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefUEyelidTopLVC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefUEyelidTopLVC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefUEyelidTopLVC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	上瞼先端の曲線(LY)
#define cmDefUEyelidTopLYC_B  	XY( 0.000,  0.000)	//	開始点の値
// LY keeps every knot and tangent at the default pattern, with y zero throughout.
#define cmDefUEyelidTopLYC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefUEyelidTopLYC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefUEyelidTopLYC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefUEyelidTopLYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefUEyelidTopLYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefUEyelidTopLYC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefUEyelidTopLYC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefUEyelidTopLYC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefUEyelidTopLYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	下瞼先端の曲線(LZ)
#define cmDefLEyelidTopLZC_B  	XY( 0.000,  0.000)	//	開始点の値
// Lower LZ keeps all five knots at y 0, unlike upper LZ, whose end is at 0.05.
#define cmDefLEyelidTopLZC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefLEyelidTopLZC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefLEyelidTopLZC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefLEyelidTopLZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefLEyelidTopLZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefLEyelidTopLZC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefLEyelidTopLZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefLEyelidTopLZC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
// The end's left handle is (-0.05, -0.05), half the usual length in x and tilted downward in y.
#define cmDefLEyelidTopLZC_TE 	TAN(TANL(-0.050, -0.050), TANR( 0.000,  0.000))	//	停止点の接線値

//	下瞼先端の曲線(LV)
#define cmDefLEyelidTopLVC_B  	XY( 0.000,  0.065)	//	開始点の値
// All five knots share y 0.065, so only the two end tangents below give this curve any shape.
#define cmDefLEyelidTopLVC_M1 	XY( 0.250,  0.065)	//	中間1点の値
#define cmDefLEyelidTopLVC_M2 	XY( 0.500,  0.065)	//	中間2点の値
#define cmDefLEyelidTopLVC_M3 	XY( 0.750,  0.065)	//	中間3点の値
#define cmDefLEyelidTopLVC_E  	XY( 1.000,  0.065)	//	停止点の値
// The start's right handle rises 0.12 in y and the end's left handle 0.225, bending the otherwise
// level run at both ends.
#define cmDefLEyelidTopLVC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.120))	//	開始点の接線値
#define cmDefLEyelidTopLVC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefLEyelidTopLVC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefLEyelidTopLVC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefLEyelidTopLVC_TE 	TAN(TANL(-0.100,  0.225), TANR( 0.000,  0.000))	//	停止点の接線値

//	下瞼先端の曲線(LY)
#define cmDefLEyelidTopLYC_B  	XY( 0.000,  0.000)	//	開始点の値
// LY keeps y 0 at every knot. Only its start tangent leaves the pattern.
#define cmDefLEyelidTopLYC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefLEyelidTopLYC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefLEyelidTopLYC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefLEyelidTopLYC_E  	XY( 1.000,  0.000)	//	停止点の値
// This is the same 0.12 rise as the lower LV start, but with an x of 0.05, half the usual length.
#define cmDefLEyelidTopLYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.050,  0.120))	//	開始点の接線値
#define cmDefLEyelidTopLYC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefLEyelidTopLYC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefLEyelidTopLYC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefLEyelidTopLYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

#define cmDefDblEyelid			true		//	二重瞼
#define cmDefDblEyelidBegin		0			//	二重線開始（眼窩1次インデックス）
#define cmdefDblEyelidEnd		8			//	二重線停止（眼窩1次インデックス）
// The overlap height of +0.07 and the depth of -0.07 are equal in size and opposite in sign.
#define cmH_DefDblEyelid		 0.070		//	二重瞼の重なる高さ(Y)
#define cmD_DefDblEyelid		-0.070		//	二重瞼の深さ(Z)

/////////////////////////////////////////////////////////////////////////////////
//	眼窩放射状調整（全点形状）

//	眼窩放射曲線1(LP)
#define cmDefEyeSktRd1LPC_B  	XY( 0.000,  0.000)	//	開始点の値
// Eighteen radial curves follow, each with B, M and E at x 0, 0.5 and 1 unless noted, zero outer
// handles, and inner handles of (-0.1, 0)/(0.1, 0). Curves 1-11, 15 and 16 differ only in the
// middle knot's y: here 0.08 for curve 1 and 0.11 for curve 2.
#define cmDefEyeSktRd1LPC_M  	XY( 0.500,  0.080)	//	中間点の値
#define cmDefEyeSktRd1LPC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeSktRd1LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeSktRd1LPC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefEyeSktRd1LPC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	眼窩放射曲線2(LP)
#define cmDefEyeSktRd2LPC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeSktRd2LPC_M  	XY( 0.500,  0.110)	//	中間点の値
#define cmDefEyeSktRd2LPC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeSktRd2LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeSktRd2LPC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefEyeSktRd2LPC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	眼窩放射曲線3(LP)
#define cmDefEyeSktRd3LPC_B  	XY( 0.000,  0.000)	//	開始点の値
// Curves 3, 6 and 16 are wholly flat, with every knot and tangent at y zero.
#define cmDefEyeSktRd3LPC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefEyeSktRd3LPC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeSktRd3LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeSktRd3LPC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefEyeSktRd3LPC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	眼窩放射曲線4(LP)
#define cmDefEyeSktRd4LPC_B  	XY( 0.000,  0.000)	//	開始点の値
// Curve 4 mirrors curve 1, with a middle y of -0.08 against +0.08 and everything else equal.
#define cmDefEyeSktRd4LPC_M  	XY( 0.500, -0.080)	//	中間点の値
#define cmDefEyeSktRd4LPC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeSktRd4LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeSktRd4LPC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefEyeSktRd4LPC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	眼窩放射曲線5(LP)
#define cmDefEyeSktRd5LPC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeSktRd5LPC_M  	XY( 0.500, -0.015)	//	中間点の値
#define cmDefEyeSktRd5LPC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeSktRd5LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeSktRd5LPC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefEyeSktRd5LPC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	眼窩放射曲線6(LP)
#define cmDefEyeSktRd6LPC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeSktRd6LPC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefEyeSktRd6LPC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeSktRd6LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeSktRd6LPC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefEyeSktRd6LPC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	眼窩放射曲線7(LP)
#define cmDefEyeSktRd7LPC_B  	XY( 0.000,  0.000)	//	開始点の値
// Curves 7 and 10 carry the same middle y, -0.028, and are otherwise identical.
#define cmDefEyeSktRd7LPC_M  	XY( 0.500, -0.028)	//	中間点の値
#define cmDefEyeSktRd7LPC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeSktRd7LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeSktRd7LPC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefEyeSktRd7LPC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	眼窩放射曲線8(LP)
#define cmDefEyeSktRd8LPC_B  	XY( 0.000,  0.000)	//	開始点の値
// Curve 8's -0.056 is exactly twice the -0.028 of curves 7 and 10.
#define cmDefEyeSktRd8LPC_M  	XY( 0.500, -0.056)	//	中間点の値
#define cmDefEyeSktRd8LPC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeSktRd8LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeSktRd8LPC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefEyeSktRd8LPC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	眼窩放射曲線9(LP)
#define cmDefEyeSktRd9LPC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeSktRd9LPC_M  	XY( 0.500,  0.014)	//	中間点の値
#define cmDefEyeSktRd9LPC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeSktRd9LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeSktRd9LPC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefEyeSktRd9LPC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	眼窩放射曲線10(LP)
#define cmDefEyeSktRd10LPC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeSktRd10LPC_M  	XY( 0.500, -0.028)	//	中間点の値
#define cmDefEyeSktRd10LPC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeSktRd10LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeSktRd10LPC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefEyeSktRd10LPC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	眼窩放射曲線11(LP)
#define cmDefEyeSktRd11LPC_B  	XY( 0.000,  0.000)	//	開始点の値
// At -0.1, curve 11 has the deepest middle among the flat-ended curves 1-11.
#define cmDefEyeSktRd11LPC_M  	XY( 0.500, -0.100)	//	中間点の値
#define cmDefEyeSktRd11LPC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeSktRd11LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeSktRd11LPC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefEyeSktRd11LPC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	眼窩放射曲線12(LP)
#define cmDefEyeSktRd12LPC_B  	XY( 0.000,  0.000)	//	開始点の値
// Curve 12 is the first whose end knot leaves zero, rising to 0.2, and its middle knot shifts off
// 0.5 to x 0.546.
#define cmDefEyeSktRd12LPC_M  	XY( 0.546, -0.140)	//	中間点の値
#define cmDefEyeSktRd12LPC_E  	XY( 1.000,  0.200)	//	停止点の値
#define cmDefEyeSktRd12LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeSktRd12LPC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefEyeSktRd12LPC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	眼窩放射曲線13(LP)
#define cmDefEyeSktRd13LPC_B  	XY( 0.000,  0.000)	//	開始点の値
// Curve 13's end at 0.514 is the largest y among all the radial curves.
#define cmDefEyeSktRd13LPC_M  	XY( 0.500, -0.167)	//	中間点の値
#define cmDefEyeSktRd13LPC_E  	XY( 1.000,  0.514)	//	停止点の値
#define cmDefEyeSktRd13LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeSktRd13LPC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefEyeSktRd13LPC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	眼窩放射曲線14(LP)
#define cmDefEyeSktRd14LPC_B  	XY( 0.000, -0.042)	//	開始点の値
// Curve 14 is the first to start off zero, at y -0.042, and it ends at 0.2 like curve 12.
#define cmDefEyeSktRd14LPC_M  	XY( 0.500, -0.014)	//	中間点の値
#define cmDefEyeSktRd14LPC_E  	XY( 1.000,  0.200)	//	停止点の値
#define cmDefEyeSktRd14LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeSktRd14LPC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefEyeSktRd14LPC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	眼窩放射曲線15(LP)
#define cmDefEyeSktRd15LPC_B  	XY( 0.000,  0.000)	//	開始点の値
// Curve 15 returns to flat ends and default tangents, with a middle of -0.07.
#define cmDefEyeSktRd15LPC_M  	XY( 0.500, -0.070)	//	中間点の値
#define cmDefEyeSktRd15LPC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeSktRd15LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeSktRd15LPC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefEyeSktRd15LPC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	眼窩放射曲線16(LP)
#define cmDefEyeSktRd16LPC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeSktRd16LPC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefEyeSktRd16LPC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeSktRd16LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeSktRd16LPC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefEyeSktRd16LPC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	眼窩放射曲線17(LP)
#define cmDefEyeSktRd17LPC_B  	XY( 0.000, -0.153)	//	開始点の値
// Curves 17 and 18 both start at -0.153 and rise through a positive middle knot placed before x
// 0.5 (0.4 and 0.487) to a negative end.
#define cmDefEyeSktRd17LPC_M  	XY( 0.400,  0.070)	//	中間点の値
#define cmDefEyeSktRd17LPC_E  	XY( 1.000, -0.042)	//	停止点の値
#define cmDefEyeSktRd17LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeSktRd17LPC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
// This end handle tilts 0.11 in y, unlike the flat end handles of curves 1-16.
#define cmDefEyeSktRd17LPC_TE 	TAN(TANL(-0.100,  0.110), TANR( 0.000,  0.000))	//	停止点の接線値

//	眼窩放射曲線18(LP)
#define cmDefEyeSktRd18LPC_B  	XY( 0.000, -0.153)	//	開始点の値
// Curve 18's middle knot sits at x 0.487, near but not on 0.5.
#define cmDefEyeSktRd18LPC_M  	XY( 0.487,  0.083)	//	中間点の値
#define cmDefEyeSktRd18LPC_E  	XY( 1.000, -0.236)	//	停止点の値
// Curve 18 alone tilts its start handle too, by 0.264 in y. Every other radial curve starts with
// (0.1, 0).
#define cmDefEyeSktRd18LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.264))	//	開始点の接線値
#define cmDefEyeSktRd18LPC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
// This end handle tilts 0.125, close to curve 17's 0.11.
#define cmDefEyeSktRd18LPC_TE 	TAN(TANL(-0.100,  0.125), TANR( 0.000,  0.000))	//	停止点の接線値

/////////////////////////////////////////////////////////////////////////////////
//	眼窩旋回状調整（全点形状）

//-------------------------------------------------------------------------------
//	上側眼窩曲線1-4

//	上側眼窩曲線1(LX)
#define cmDefEyeUSktArd1LXC_B  	XY( 0.000,  0.000)	//	開始点の値
// Four upper and four lower socket curves follow, each split into LX, LY and LZ, all on the
// five-knot default layout. Upper curve 1 keeps that layout in every knot and tangent.
#define cmDefEyeUSktArd1LXC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeUSktArd1LXC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeUSktArd1LXC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeUSktArd1LXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeUSktArd1LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeUSktArd1LXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeUSktArd1LXC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeUSktArd1LXC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefEyeUSktArd1LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	上側眼窩曲線1(LY)
#define cmDefEyeUSktArd1LYC_B  	XY( 0.000,  0.000)	//	開始点の値
// Like LX above, LY and LZ of upper curve 1 are default throughout.
#define cmDefEyeUSktArd1LYC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeUSktArd1LYC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeUSktArd1LYC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeUSktArd1LYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeUSktArd1LYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeUSktArd1LYC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeUSktArd1LYC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeUSktArd1LYC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefEyeUSktArd1LYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	上側眼窩曲線1(LZ)
#define cmDefEyeUSktArd1LZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeUSktArd1LZC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeUSktArd1LZC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeUSktArd1LZC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeUSktArd1LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeUSktArd1LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeUSktArd1LZC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeUSktArd1LZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeUSktArd1LZC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefEyeUSktArd1LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	上側眼窩曲線2(LX)
#define cmDefEyeUSktArd2LXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeUSktArd2LXC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeUSktArd2LXC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeUSktArd2LXC_M3 	XY( 0.750,  0.000)	//	中間3点の値
// Upper curve 2 bends only at its end. LX ends at -0.236 with a tilted handle, and LZ ends at
// -0.653 with a flat one. LY stays default.
#define cmDefEyeUSktArd2LXC_E  	XY( 1.000, -0.236)	//	停止点の値
#define cmDefEyeUSktArd2LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeUSktArd2LXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeUSktArd2LXC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeUSktArd2LXC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
// The left handle (-0.14, -0.278) is also longer in x than the usual -0.1.
#define cmDefEyeUSktArd2LXC_TE 	TAN(TANL(-0.140, -0.278), TANR( 0.000,  0.000))	//	停止点の接線値

//	上側眼窩曲線2(LY)
#define cmDefEyeUSktArd2LYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeUSktArd2LYC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeUSktArd2LYC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeUSktArd2LYC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeUSktArd2LYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeUSktArd2LYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeUSktArd2LYC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeUSktArd2LYC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeUSktArd2LYC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefEyeUSktArd2LYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	上側眼窩曲線2(LZ)
#define cmDefEyeUSktArd2LZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeUSktArd2LZC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeUSktArd2LZC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeUSktArd2LZC_M3 	XY( 0.750,  0.000)	//	中間3点の値
// At -0.653, this end is the largest end offset in size among the upper socket curves.
#define cmDefEyeUSktArd2LZC_E  	XY( 1.000, -0.653)	//	停止点の値
#define cmDefEyeUSktArd2LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeUSktArd2LZC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeUSktArd2LZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeUSktArd2LZC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefEyeUSktArd2LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	上側眼窩曲線3(LX)
#define cmDefEyeUSktArd3LXC_B  	XY( 0.000,  0.000)	//	開始点の値
// Upper curve 3 is default throughout, in LX, LY and LZ.
#define cmDefEyeUSktArd3LXC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeUSktArd3LXC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeUSktArd3LXC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeUSktArd3LXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeUSktArd3LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeUSktArd3LXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeUSktArd3LXC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeUSktArd3LXC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefEyeUSktArd3LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	上側眼窩曲線3(LY)
#define cmDefEyeUSktArd3LYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeUSktArd3LYC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeUSktArd3LYC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeUSktArd3LYC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeUSktArd3LYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeUSktArd3LYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeUSktArd3LYC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeUSktArd3LYC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeUSktArd3LYC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefEyeUSktArd3LYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	上側眼窩曲線3(LZ)
#define cmDefEyeUSktArd3LZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeUSktArd3LZC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeUSktArd3LZC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeUSktArd3LZC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeUSktArd3LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeUSktArd3LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeUSktArd3LZC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeUSktArd3LZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeUSktArd3LZC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefEyeUSktArd3LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	上側眼窩曲線4(LX)
#define cmDefEyeUSktArd4LXC_B  	XY( 0.000,  0.000)	//	開始点の値
// Upper curve 4 differs only in LZ, where all knots stay at y 0 but the first two tangents are
// reshaped.
#define cmDefEyeUSktArd4LXC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeUSktArd4LXC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeUSktArd4LXC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeUSktArd4LXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeUSktArd4LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeUSktArd4LXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeUSktArd4LXC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeUSktArd4LXC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefEyeUSktArd4LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	上側眼窩曲線4(LY)
#define cmDefEyeUSktArd4LYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeUSktArd4LYC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeUSktArd4LYC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeUSktArd4LYC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeUSktArd4LYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeUSktArd4LYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeUSktArd4LYC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeUSktArd4LYC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeUSktArd4LYC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefEyeUSktArd4LYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	上側眼窩曲線4(LZ)
#define cmDefEyeUSktArd4LZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeUSktArd4LZC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeUSktArd4LZC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeUSktArd4LZC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeUSktArd4LZC_E  	XY( 1.000,  0.000)	//	停止点の値
// The start's right handle (0.099, -0.125) and M1's left handle (-0.101, 0.181) break the pattern.
// M1's left handle is no longer the negative of its right (0.1, 0), so the two do not lie on one
// line.
#define cmDefEyeUSktArd4LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.099, -0.125))	//	開始点の接線値
#define cmDefEyeUSktArd4LZC_TM1	TAN(TANL(-0.101,  0.181), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeUSktArd4LZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeUSktArd4LZC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefEyeUSktArd4LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	下側眼窩曲線1-4

//	下側眼窩曲線1(LX)
#define cmDefEyeLSktArd1LXC_B  	XY( 0.000,  0.000)	//	開始点の値
// Lower curve 1 is default in all three components, as is lower curve 3 below.
#define cmDefEyeLSktArd1LXC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeLSktArd1LXC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeLSktArd1LXC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeLSktArd1LXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeLSktArd1LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeLSktArd1LXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeLSktArd1LXC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeLSktArd1LXC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefEyeLSktArd1LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	下側眼窩曲線1(LY)
#define cmDefEyeLSktArd1LYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeLSktArd1LYC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeLSktArd1LYC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeLSktArd1LYC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeLSktArd1LYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeLSktArd1LYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeLSktArd1LYC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeLSktArd1LYC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeLSktArd1LYC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefEyeLSktArd1LYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	下側眼窩曲線1(LZ)
#define cmDefEyeLSktArd1LZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeLSktArd1LZC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeLSktArd1LZC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeLSktArd1LZC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeLSktArd1LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeLSktArd1LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeLSktArd1LZC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeLSktArd1LZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeLSktArd1LZC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefEyeLSktArd1LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	下側眼窩曲線2(LX)
#define cmDefEyeLSktArd2LXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeLSktArd2LXC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeLSktArd2LXC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeLSktArd2LXC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeLSktArd2LXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeLSktArd2LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeLSktArd2LXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeLSktArd2LXC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeLSktArd2LXC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
// Lower curve 2 keeps every knot at y 0. Only its end handles change: in LX to (-0.03, -1.014),
// and in LZ below to (0, -1.888).
#define cmDefEyeLSktArd2LXC_TE 	TAN(TANL(-0.030, -1.014), TANR( 0.000,  0.000))	//	停止点の接線値

//	下側眼窩曲線2(LY)
#define cmDefEyeLSktArd2LYC_B  	XY( 0.000,  0.000)	//	開始点の値
// LY here is fully default, as is every LY among the eight socket curves.
#define cmDefEyeLSktArd2LYC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeLSktArd2LYC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeLSktArd2LYC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeLSktArd2LYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeLSktArd2LYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeLSktArd2LYC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeLSktArd2LYC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeLSktArd2LYC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefEyeLSktArd2LYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	下側眼窩曲線2(LZ)
#define cmDefEyeLSktArd2LZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeLSktArd2LZC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeLSktArd2LZC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeLSktArd2LZC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeLSktArd2LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeLSktArd2LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeLSktArd2LZC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeLSktArd2LZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeLSktArd2LZC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
// With zero x and -1.888 in y, this end handle points straight along the y axis.
#define cmDefEyeLSktArd2LZC_TE 	TAN(TANL( 0.000, -1.888), TANR( 0.000,  0.000))	//	停止点の接線値

//	下側眼窩曲線3(LX)
#define cmDefEyeLSktArd3LXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeLSktArd3LXC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeLSktArd3LXC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeLSktArd3LXC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeLSktArd3LXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeLSktArd3LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeLSktArd3LXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeLSktArd3LXC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeLSktArd3LXC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefEyeLSktArd3LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	下側眼窩曲線3(LY)
#define cmDefEyeLSktArd3LYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeLSktArd3LYC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeLSktArd3LYC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeLSktArd3LYC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeLSktArd3LYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeLSktArd3LYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeLSktArd3LYC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeLSktArd3LYC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeLSktArd3LYC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefEyeLSktArd3LYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	下側眼窩曲線3(LZ)
#define cmDefEyeLSktArd3LZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeLSktArd3LZC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeLSktArd3LZC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeLSktArd3LZC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeLSktArd3LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeLSktArd3LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeLSktArd3LZC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeLSktArd3LZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeLSktArd3LZC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefEyeLSktArd3LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	下側眼窩曲線4(LX)
#define cmDefEyeLSktArd4LXC_B  	XY( 0.000,  0.000)	//	開始点の値
// Lower curve 4, like upper curve 4, differs only in LZ.
#define cmDefEyeLSktArd4LXC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeLSktArd4LXC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeLSktArd4LXC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeLSktArd4LXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeLSktArd4LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeLSktArd4LXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeLSktArd4LXC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeLSktArd4LXC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefEyeLSktArd4LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	下側眼窩曲線4(LY)
#define cmDefEyeLSktArd4LYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefEyeLSktArd4LYC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefEyeLSktArd4LYC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeLSktArd4LYC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeLSktArd4LYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefEyeLSktArd4LYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefEyeLSktArd4LYC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeLSktArd4LYC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeLSktArd4LYC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefEyeLSktArd4LYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	下側眼窩曲線4(LZ)
#define cmDefEyeLSktArd4LZC_B  	XY( 0.000,  0.000)	//	開始点の値
// This is the only middle knot among all the socket curves whose y leaves zero: M1 at 0.097.
#define cmDefEyeLSktArd4LZC_M1 	XY( 0.250,  0.097)	//	中間1点の値
#define cmDefEyeLSktArd4LZC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefEyeLSktArd4LZC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefEyeLSktArd4LZC_E  	XY( 1.000,  0.000)	//	停止点の値
// The start handle rises 0.111 in y. M1's left handle (-0.097, 0.181) is unmirrored against its
// right (0.1, 0) and carries the same y 0.181 as upper curve 4's LZ.
#define cmDefEyeLSktArd4LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.111))	//	開始点の接線値
#define cmDefEyeLSktArd4LZC_TM1	TAN(TANL(-0.097,  0.181), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefEyeLSktArd4LZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefEyeLSktArd4LZC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
// The end tangent is default, so this curve and upper curve 4's LZ both finish flat at y 0.
#define cmDefEyeLSktArd4LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値
