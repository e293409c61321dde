////////////////////////////////////////////////////////////////////////////////////////////////////
////////////////////////////////////////////////////////////////////////////////////////////////////
//
//	上顎部パラメータ
//

/////////////////////////////////////////////////////////////////////////////////
/////////////////////////////////////////////////////////////////////////////////
//	デフォルト値

#define cmL_DefNoseBtmToMouthC	 2.000			//	鼻下から口中央までの長さ(Y)

/////////////////////////////////////////////////////////////////////////////////
//	人中

//	へこみ
#define cmW_DefPhiltrumHollow	 0.224			//	幅(X)
// The inner pair (this Y offset and the Z offset below) is measured from grid point X0:Y4 and the
// outer pair from X2:Y4. The two pairs therefore have different origins and cannot be compared as
// absolute positions.
#define cmH_DefPltrmHlwIn		 0.128			//	高さ(Y)（X0:Y4からの相対）
// This Z is negative, like the outer -0.064, so both edges of the hollow are set back in Z from
// their anchors. The outer edge lies 0.014 deeper than the inner one.
#define cmD_DefPltrmHlwIn		-0.050			//	高さ(Z)（X0:Y4からの相対）
// The outer Y offset of 0.050 is under half the inner 0.128, so the outer edge rises less above
// its own anchor than the inner edge does.
#define cmH_DefPltrmHlwOu		 0.050			//	高さ(Y)（X2:Y4からの相対）
#define cmD_DefPltrmHlwOu		-0.064			//	高さ(Z)（X2:Y4からの相対）

//	内側 YZ曲線
#define cmDefPltrmHlwInYZC_B  	XY( 0.000,  0.000)	//	開始点の値
// Begin and end stay at (0.000, 0.000) and (1.000, 0.000), so only this middle Y moves the inner
// curve off its baseline. The value -0.030 pushes it to the negative side.
#define cmDefPltrmHlwInYZC_M  	XY( 0.500, -0.030)	//	中間点の値
#define cmDefPltrmHlwInYZC_E  	XY( 1.000,  0.000)	//	停止点の値
// In every curve set here, the begin point's TANL and the end point's TANR are (0.000, 0.000).
// Each end therefore has one nonzero handle: TANR at the begin and TANL at the end.
#define cmDefPltrmHlwInYZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
// These are the flat middle handles repeated across most sets: left (-0.100, 0.000) and right
// (0.100, 0.000).
#define cmDefPltrmHlwInYZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefPltrmHlwInYZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	外側 YZ曲線
#define cmDefPltrmHlwOuYZC_B  	XY( 0.000,  0.000)	//	開始点の値
// This outer set matches the inner YZ set in every value except this middle Y, -0.014 against
// -0.030, so the outer curve dips less than half as far.
#define cmDefPltrmHlwOuYZC_M  	XY( 0.500, -0.014)	//	中間点の値
#define cmDefPltrmHlwOuYZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefPltrmHlwOuYZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefPltrmHlwOuYZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefPltrmHlwOuYZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//
/////////////////////////////////////////////////////////////////////////////////

#define cmL_DefNasolabialExt	 0.400			//	ほうれい線の広がり(X)
#define cmDefOuterNasolabial	 0.300			//	ほうれい線外側線の位置
												//	（ほうれい線と水平顔中央線の交点から垂直水平顔中央線と水平顔中央線の交点間長の割合）

/////////////////////////////////////////////////////////////////////////////////
//	顔部U曲線

//-------------------------------------------------------------------------------
//	顔部U3曲線

//	XY曲線
#define cmDefFaceU3XYC_B  	XY( 0.000,  0.000)	//	開始点の値
// At -0.822, this is the deepest middle value among the U curve sets. The end Y of 0.190 means the
// U3 XY curve finishes above its start instead of returning to 0.
#define cmDefFaceU3XYC_M  	XY( 0.500, -0.822)	//	中間点の値
#define cmDefFaceU3XYC_E  	XY( 1.000,  0.190)	//	停止点の値
#define cmDefFaceU3XYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
// The middle handles are uneven: left (-0.175, -0.020) and right (0.300, 0.000). The right handle
// reaches three times the usual 0.100, and the left one tilts slightly.
#define cmDefFaceU3XYC_TM 	TAN(TANL(-0.175, -0.020), TANR( 0.300,  0.000))	//	中間点の接線値
#define cmDefFaceU3XYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XZ曲線
#define cmDefFaceU3XZC_B  	XY( 0.000,  0.000)	//	開始点の値
// The XZ middle of 0.867 is positive while the XY middle is negative; both XZ ends return to
// 0.000.
#define cmDefFaceU3XZC_M  	XY( 0.500,  0.867)	//	中間点の値
#define cmDefFaceU3XZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceU3XZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceU3XZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.250,  0.000))	//	中間点の接線値
#define cmDefFaceU3XZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	顔部U4曲線

//	XY曲線
#define cmDefFaceU4XYC_B  	XY( 0.000,  0.000)	//	開始点の値
// U4 moves its middle off centre, to X 0.550 here and 0.650 in its XZ set, where U3 and U5 keep
// 0.500.
#define cmDefFaceU4XYC_M  	XY( 0.550, -0.300)	//	中間点の値
#define cmDefFaceU4XYC_E  	XY( 1.000, -0.050)	//	停止点の値
// The begin handle (0.200, -0.200) slopes toward the negative side, the same side as the middle Y
// of -0.300. The end handle (-0.100, -0.100) also has a nonzero Y.
#define cmDefFaceU4XYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.200, -0.200))	//	開始点の接線値
#define cmDefFaceU4XYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefFaceU4XYC_TE 	TAN(TANL(-0.100, -0.100), TANR( 0.000,  0.000))	//	停止点の接線値

//	XZ曲線
#define cmDefFaceU4XZC_B  	XY( 0.000,  0.028)	//	開始点の値
// This is one of two XZ sets here that start off zero; U5 XZ starts at 0.100. Here the begin TANR
// (0.100, 0.222) and the middle TANL (-0.100, -0.220) nearly mirror each other.
#define cmDefFaceU4XZC_M  	XY( 0.650,  0.670)	//	中間点の値
#define cmDefFaceU4XZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceU4XZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.222))	//	開始点の接線値
#define cmDefFaceU4XZC_TM 	TAN(TANL(-0.100, -0.220), TANR( 0.100,  0.150))	//	中間点の接線値
#define cmDefFaceU4XZC_TE 	TAN(TANL(-0.100,  0.150), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	顔部U5曲線

//	XY曲線
#define cmDefFaceU5XYC_B  	XY( 0.000,  0.000)	//	開始点の値
// U5's XY middle of +0.100 sits on the positive side, opposite to the dips of U3 (-0.822) and U4
// (-0.300).
#define cmDefFaceU5XYC_M  	XY( 0.500,  0.100)	//	中間点の値
#define cmDefFaceU5XYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceU5XYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.300,  0.200))	//	開始点の接線値
#define cmDefFaceU5XYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefFaceU5XYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XZ曲線
#define cmDefFaceU5XZC_B  	XY( 0.000,  0.100)	//	開始点の値
// The XZ set goes 0.100, 0.400, 0.000, so it starts positive, peaks positive and ends at zero.
#define cmDefFaceU5XZC_M  	XY( 0.500,  0.400)	//	中間点の値
#define cmDefFaceU5XZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceU5XZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.250))	//	開始点の接線値
#define cmDefFaceU5XZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefFaceU5XZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

/////////////////////////////////////////////////////////////////////////////////
//	顔部V曲線

//-------------------------------------------------------------------------------
//	顔部V1曲線

//	YX曲線
#define cmDefFaceV1UprYXC_B  	XY( 0.000,  0.000)	//	開始点の値
// V1 YX stays at 0 through its middle, and only its end lifts to 0.100.
#define cmDefFaceV1UprYXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefFaceV1UprYXC_E  	XY( 1.000,  0.100)	//	停止点の値
#define cmDefFaceV1UprYXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceV1UprYXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefFaceV1UprYXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	YZ曲線
#define cmDefFaceV1UprYZC_B  	XY( 0.000,  0.000)	//	開始点の値
// The YZ points 0.000, 0.070 and 0.140 lie on one straight line, since 0.070 is half of 0.140. The
// end TANL (-0.100, 0.200) is the only handle in V1 with a nonzero Y.
#define cmDefFaceV1UprYZC_M  	XY( 0.500,  0.070)	//	中間点の値
#define cmDefFaceV1UprYZC_E  	XY( 1.000,  0.140)	//	停止点の値
#define cmDefFaceV1UprYZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceV1UprYZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefFaceV1UprYZC_TE 	TAN(TANL(-0.100,  0.200), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	顔部V2曲線

//	YX曲線
#define cmDefFaceV2UprYXC_B  	XY( 0.000,  0.000)	//	開始点の値
// V2 through V5 repeat one flat pattern in both YX and YZ: every point Y is 0.000 and every handle
// is horizontal at ±0.100. These curves add no offset until edited.
#define cmDefFaceV2UprYXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefFaceV2UprYXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceV2UprYXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceV2UprYXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefFaceV2UprYXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	YZ曲線
#define cmDefFaceV2UprYZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefFaceV2UprYZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefFaceV2UprYZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceV2UprYZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceV2UprYZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefFaceV2UprYZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	顔部V3曲線

//	YX曲線
#define cmDefFaceV3UprYXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefFaceV3UprYXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefFaceV3UprYXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceV3UprYXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceV3UprYXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefFaceV3UprYXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	YZ曲線
#define cmDefFaceV3UprYZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefFaceV3UprYZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefFaceV3UprYZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceV3UprYZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceV3UprYZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefFaceV3UprYZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	顔部V4曲線

//	YX曲線
#define cmDefFaceV4UprYXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefFaceV4UprYXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefFaceV4UprYXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceV4UprYXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceV4UprYXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefFaceV4UprYXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	YZ曲線
#define cmDefFaceV4UprYZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefFaceV4UprYZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefFaceV4UprYZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceV4UprYZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceV4UprYZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefFaceV4UprYZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	顔部V5曲線

//	YX曲線
#define cmDefFaceV5UprYXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefFaceV5UprYXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefFaceV5UprYXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceV5UprYXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceV5UprYXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefFaceV5UprYXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	YZ曲線
#define cmDefFaceV5UprYZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefFaceV5UprYZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefFaceV5UprYZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceV5UprYZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceV5UprYZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefFaceV5UprYZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値
