////////////////////////////////////////////////////////////////////////////////////////////////////
////////////////////////////////////////////////////////////////////////////////////////////////////
//
//	首部パラメータ
//

/////////////////////////////////////////////////////////////////////////////////
/////////////////////////////////////////////////////////////////////////////////
//	デフォルト値

#define cmDefNeckFrBkAngle		Rad( 5.000)		//	前後の角度
// A single literal token needs no parentheses to expand safely, unlike the half widths below,
// which are products.
#define cmL_DefNeck				 5.500			//	長さ

/////////////////////////////////////////////////////////////////////////////////
//	上部

//	前縁
#define cmW_DefUprNeckFrUpr		-0.200			//	下顎付け根側の下顎枝後縁からの高さ(X)
// Both offsets of the upper point are negative, and its Z offset (-0.400) is twice its X offset
// (-0.200).
#define cmD_DefUprNeckFrUpr		-0.400			//	下顎付け根側の下顎枝後縁からの長さ(Z)
#define cmW_DefUprNeckFrLwr		-0.500			//	下顎角側の下顎枝後縁からの高さ(X)
// From the upper point to this lower one, X moves by -0.500 - (-0.200) = -0.300 and Z by -0.300 -
// (-0.400) = +0.100, so X changes three times as much as Z.
#define cmD_DefUprNeckFrLwr		-0.300			//	下顎角側の下顎枝後縁からの長さ(Z)

/////////////////////////////////////////////////////////////////////////////////
//	下部

#define cmW_DefLwrNeckFrUpr		( 9.800*0.5)	//	上底の幅(X)
// The product is in parentheses so the macro expands as one operand. Without them, a use such as a
// / cmW_DefLwrNeckFrLwr would divide by 9.5 and then multiply by 0.5. The value is 4.75, which is
// 0.15 less than the upper base's 4.9.
#define cmW_DefLwrNeckFrLwr		( 9.500*0.5)	//	下底の幅(X)
// Evaluates to 8.0 * 0.5 = 4.0, inside both base half widths (4.9 and 4.75). Unlike the names
// around it, this name carries no Def.
#define cmW_LwrSMLwr			( 8.000*0.5)	//	胸鎖乳突筋位置の幅(X) 

/////////////////////////////////////////////////////////////////////////////////
//	喉

//	上部
#define cmW_DefUprThroat		( 6.000*0.5)	//	幅(X)
// The upper throat has half width 6.0 * 0.5 = 3.0 and height 2.000; both are larger than the lower
// pair's 2.25 and 1.500.
#define cmD_DefUprThroat		 2.000			//	高さ(Z)
#define cmW_DefUprThroatIn		 0.500			//	幅(X)（中央-喉点と中央-喉内側点の割合）
#define cmW_DefUprThroatOu		 0.500			//	幅(X)（中央-下顎角点と中央-喉外側点の割合）

//	下部
#define cmW_DefLwrThroat		( 4.500*0.5)	//	幅(X)
// The lower throat's half width is 4.5 * 0.5 = 2.25, which is 0.75 less than the upper 3.0; its
// height of 1.500 is 0.5 less than the upper 2.000.
#define cmD_DefLwrThroat		 1.500			//	高さ(Z)
#define cmW_DefLwrThroatIn		 0.500			//	幅(X)（中央-喉点と中央-喉内側点の割合）
// This is the only throat ratio that is not 0.500: the lower outer ratio is 0.400, 0.1 below its
// upper counterpart, while both inner ratios stay equal.
#define cmW_DefLwrThroatOu		 0.400			//	幅(X)（中央-下顎角点と中央-喉外側点の割合）

/////////////////////////////////////////////////////////////////////////////////
//	前部

//-------------------------------------------------------------------------------
//	U2曲線

//	LX曲線
#define cmFrNeckU2_LXC_B  	XY( 0.000,  0.000)	//	開始点の値
// All nine front curves, U2 to U4 in each of LX, XY and XZ, repeat these six literals. The points
// have first components 0, 0.5 and 1 and second component 0, and the tangents are ±0.100 along the
// first component only.
#define cmFrNeckU2_LXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmFrNeckU2_LXC_E  	XY( 1.000,  0.000)	//	停止点の値
// At the start point only the right tangent is set. Every start point in this file has TANL
// (0.000, 0.000).
#define cmFrNeckU2_LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
// The middle point sets both sides, left -0.100 and right 0.100: equal in size, opposite in sign,
// with no second component.
#define cmFrNeckU2_LXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
// The stop point mirrors the start by setting only its left tangent. Every stop point in this file
// has TANR (0.000, 0.000).
#define cmFrNeckU2_LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XY曲線
#define cmFrNeckU2_XYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmFrNeckU2_XYC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmFrNeckU2_XYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmFrNeckU2_XYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmFrNeckU2_XYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmFrNeckU2_XYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XZ曲線
#define cmFrNeckU2_XZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmFrNeckU2_XZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmFrNeckU2_XZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmFrNeckU2_XZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmFrNeckU2_XZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmFrNeckU2_XZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	U3曲線

//	LX曲線
#define cmFrNeckU3_LXC_B  	XY( 0.000,  0.000)	//	開始点の値
// The front U3 literals match front U2's exactly, as do front U4's below; the three blocks differ
// only in their names.
#define cmFrNeckU3_LXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmFrNeckU3_LXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmFrNeckU3_LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmFrNeckU3_LXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmFrNeckU3_LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XY曲線
#define cmFrNeckU3_XYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmFrNeckU3_XYC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmFrNeckU3_XYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmFrNeckU3_XYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmFrNeckU3_XYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmFrNeckU3_XYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XZ曲線
#define cmFrNeckU3_XZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmFrNeckU3_XZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmFrNeckU3_XZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmFrNeckU3_XZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmFrNeckU3_XZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmFrNeckU3_XZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	U4曲線

//	LX曲線
#define cmFrNeckU4_LXC_B  	XY( 0.000,  0.000)	//	開始点の値
// Front U4 is the last front block and holds the same flat literals as U2 and U3.
#define cmFrNeckU4_LXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmFrNeckU4_LXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmFrNeckU4_LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmFrNeckU4_LXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmFrNeckU4_LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XY曲線
#define cmFrNeckU4_XYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmFrNeckU4_XYC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmFrNeckU4_XYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmFrNeckU4_XYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmFrNeckU4_XYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmFrNeckU4_XYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XZ曲線
#define cmFrNeckU4_XZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmFrNeckU4_XZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmFrNeckU4_XZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmFrNeckU4_XZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmFrNeckU4_XZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmFrNeckU4_XZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

/////////////////////////////////////////////////////////////////////////////////
//	側部

//-------------------------------------------------------------------------------
//	U1曲線

//	LZ曲線
#define cmSdNeckU1_LZC_B  	XY( 0.000,  0.000)	//	開始点の値
// Side and upper curves are named LZ, ZY and ZX, where front and back use LX, XY and XZ. Side U1
// is the first block with non-zero second components. Its LZ values go 0.000, 0.194, 0.167,
// peaking at the middle and ending 0.027 below it.
#define cmSdNeckU1_LZC_M  	XY( 0.501,  0.194)	//	中間点の値
// The stop point's first component is 0.999 rather than 1.000, as it also is for cmSdNeckU2_ZYC_E.
// Every value in the file is written with three decimals.
#define cmSdNeckU1_LZC_E  	XY( 0.999,  0.167)	//	停止点の値
#define cmSdNeckU1_LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmSdNeckU1_LZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
// The stop's left tangent pairs a first component of -0.103 with a second component of 0.111. It
// is the only non-zero second component among this LZ curve's tangents.
#define cmSdNeckU1_LZC_TE 	TAN(TANL(-0.103,  0.111), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZY曲線
#define cmSdNeckU1_ZYC_B  	XY( 0.000,  0.104)	//	開始点の値
// This ZY curve starts and ends at the same value, 0.104, and rises by 0.084 to 0.188 at its
// middle point (first component 0.501).
#define cmSdNeckU1_ZYC_M  	XY( 0.501,  0.188)	//	中間点の値
#define cmSdNeckU1_ZYC_E  	XY( 1.000,  0.104)	//	停止点の値
// The start's right tangent has a second component of 0.063 for a first of 0.100. The stop's left
// tangent has 0.042 for a first of -0.097.
#define cmSdNeckU1_ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.063))	//	開始点の接線値
#define cmSdNeckU1_ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmSdNeckU1_ZYC_TE 	TAN(TANL(-0.097,  0.042), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX曲線
#define cmSdNeckU1_ZXC_B  	XY( 0.000,  0.000)	//	開始点の値
// ZX rises from 0.000 to 0.104 at the middle and falls back to 0.063 at the stop. Its middle sits
// at exactly 0.500, where the LZ and ZY curves of U1 use 0.501.
#define cmSdNeckU1_ZXC_M  	XY( 0.500,  0.104)	//	中間点の値
#define cmSdNeckU1_ZXC_E  	XY( 1.000,  0.063)	//	停止点の値
// This start tangent leans more on its second component than its first (0.146 against 0.096). The
// ZY start above has 0.063 against 0.100.
#define cmSdNeckU1_ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.096,  0.146))	//	開始点の接線値
#define cmSdNeckU1_ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmSdNeckU1_ZXC_TE 	TAN(TANL(-0.099,  0.021), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	U2曲線

//	LZ曲線
#define cmSdNeckU2_LZC_B  	XY( 0.000,  0.000)	//	開始点の値
// In side U2 the LZ curve is flat again, and only ZY and ZX below have non-zero values.
#define cmSdNeckU2_LZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmSdNeckU2_LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmSdNeckU2_LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmSdNeckU2_LZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmSdNeckU2_LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZY曲線
#define cmSdNeckU2_ZYC_B  	XY( 0.000,  0.063)	//	開始点の値
// ZY goes 0.063, 0.125, 0.104 from start to stop. The middle is the highest point, 0.062 above the
// start and 0.021 above the stop.
#define cmSdNeckU2_ZYC_M  	XY( 0.500,  0.125)	//	中間点の値
#define cmSdNeckU2_ZYC_E  	XY( 0.999,  0.104)	//	停止点の値
// The start and stop tangents both have second component 0.063, with first components 0.103 and
// -0.101.
#define cmSdNeckU2_ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.103,  0.063))	//	開始点の接線値
#define cmSdNeckU2_ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmSdNeckU2_ZYC_TE 	TAN(TANL(-0.101,  0.063), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX曲線
#define cmSdNeckU2_ZXC_B  	XY( 0.000,  0.000)	//	開始点の値
// ZX reaches 0.229 at the middle, the largest middle value among all side curves, and ends at
// 0.167.
#define cmSdNeckU2_ZXC_M  	XY( 0.500,  0.229)	//	中間点の値
#define cmSdNeckU2_ZXC_E  	XY( 1.000,  0.167)	//	停止点の値
#define cmSdNeckU2_ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.125))	//	開始点の接線値
// This middle tangent is not symmetric: the left side is (-0.100, 0.000) but the right is (0.103,
// 0.021).
#define cmSdNeckU2_ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.103,  0.021))	//	中間点の接線値
#define cmSdNeckU2_ZXC_TE 	TAN(TANL(-0.100,  0.083), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	U3曲線

//	LZ曲線
#define cmSdNeckU3_LZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmSdNeckU3_LZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmSdNeckU3_LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmSdNeckU3_LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmSdNeckU3_LZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmSdNeckU3_LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZY曲線
#define cmSdNeckU3_ZYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmSdNeckU3_ZYC_M  	XY( 0.500,  0.000)	//	中間点の値
// The stop value of 0.042 is the only non-zero value in side U3's ZY curve; its start and middle
// stay at 0.000.
#define cmSdNeckU3_ZYC_E  	XY( 1.000,  0.042)	//	停止点の値
#define cmSdNeckU3_ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmSdNeckU3_ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmSdNeckU3_ZYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX曲線
#define cmSdNeckU3_ZXC_B  	XY( 0.000, -0.104)	//	開始点の値
// ZX starts below zero, at -0.104. Its middle point sits at first component 0.699 instead of 0.5,
// and its value there is 0.208, a rise of 0.312 from the start.
#define cmSdNeckU3_ZXC_M  	XY( 0.699,  0.208)	//	中間点の値
// From the middle's 0.208 the curve ends 0.083 lower, at 0.125, while every tangent of this curve
// stays flat.
#define cmSdNeckU3_ZXC_E  	XY( 1.000,  0.125)	//	停止点の値
#define cmSdNeckU3_ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmSdNeckU3_ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmSdNeckU3_ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	U4曲線

//	LZ曲線
#define cmSdNeckU4_LZC_B  	XY( 0.000,  0.000)	//	開始点の値
// Side U4 keeps LZ and ZY flat, and only its ZX curve differs from the flat literals.
#define cmSdNeckU4_LZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmSdNeckU4_LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmSdNeckU4_LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmSdNeckU4_LZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmSdNeckU4_LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZY曲線
#define cmSdNeckU4_ZYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmSdNeckU4_ZYC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmSdNeckU4_ZYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmSdNeckU4_ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmSdNeckU4_ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmSdNeckU4_ZYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX曲線
#define cmSdNeckU4_ZXC_B  	XY( 0.000,  0.000)	//	開始点の値
// The middle point sits at 0.749, further along than any other middle point in the file, which are
// all 0.500, 0.501 or 0.699. Its value of 0.125 falls to 0.083 at the stop.
#define cmSdNeckU4_ZXC_M  	XY( 0.749,  0.125)	//	中間点の値
#define cmSdNeckU4_ZXC_E  	XY( 1.000,  0.083)	//	停止点の値
// This is the only start tangent with a negative second component. At -0.417 it is also the
// largest tangent component in the file by magnitude.
#define cmSdNeckU4_ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.099, -0.417))	//	開始点の接線値
#define cmSdNeckU4_ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmSdNeckU4_ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

/////////////////////////////////////////////////////////////////////////////////
//	後部

//	盆の窪点1-5
#define cmD_NapeHollow1		 0.000
// These five values have no trailing comments. Only points 2 and 3 are non-zero (0.044 and 0.047,
// differing by 0.003), and points 1, 4 and 5 are 0.000.
#define cmD_NapeHollow2		 0.044
#define cmD_NapeHollow3		 0.047
#define cmD_NapeHollow4		 0.000
#define cmD_NapeHollow5		 0.000

//-------------------------------------------------------------------------------
//	U1曲線

//	LX曲線
#define cmBkNeckU1_LXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmBkNeckU1_LXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmBkNeckU1_LXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmBkNeckU1_LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmBkNeckU1_LXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmBkNeckU1_LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XY曲線
#define cmBkNeckU1_XYC_B  	XY( 0.000,  0.000)	//	開始点の値
// Back U1 XY rises at every step: 0.000, 0.458, 0.613. It gains 0.458 over the first half and only
// 0.155 over the second.
#define cmBkNeckU1_XYC_M  	XY( 0.500,  0.458)	//	中間点の値
#define cmBkNeckU1_XYC_E  	XY( 1.000,  0.613)	//	停止点の値
// The start's right tangent (0.100, 0.188) has about three times the second component of the
// middle's right tangent (0.099, 0.063).
#define cmBkNeckU1_XYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.188))	//	開始点の接線値
#define cmBkNeckU1_XYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.099,  0.063))	//	中間点の接線値
#define cmBkNeckU1_XYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XZ曲線
#define cmBkNeckU1_XZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmBkNeckU1_XZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmBkNeckU1_XZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmBkNeckU1_XZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmBkNeckU1_XZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmBkNeckU1_XZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	U2曲線

//	LX曲線
#define cmBkNeckU2_LXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmBkNeckU2_LXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmBkNeckU2_LXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmBkNeckU2_LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmBkNeckU2_LXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmBkNeckU2_LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XY曲線
#define cmBkNeckU2_XYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmBkNeckU2_XYC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmBkNeckU2_XYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmBkNeckU2_XYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmBkNeckU2_XYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmBkNeckU2_XYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XZ曲線
#define cmBkNeckU2_XZC_B  	XY( 0.000,  0.188)	//	開始点の値
#define cmBkNeckU2_XZC_M  	XY( 0.500, -0.146)	//	中間点の値
#define cmBkNeckU2_XZC_E  	XY( 1.000, -0.229)	//	停止点の値
#define cmBkNeckU2_XZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.101,  0.000))	//	開始点の接線値
// Both sides of this middle tangent are set, with opposite signs in each component: left (-0.100,
// 0.063) and right (0.103, -0.083). In the flat curves, middle tangents have second component 0.
#define cmBkNeckU2_XZC_TM 	TAN(TANL(-0.100,  0.063), TANR( 0.103, -0.083))	//	中間点の接線値
#define cmBkNeckU2_XZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	U3曲線

//	LX曲線
#define cmBkNeckU3_LXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmBkNeckU3_LXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmBkNeckU3_LXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmBkNeckU3_LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmBkNeckU3_LXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmBkNeckU3_LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XY曲線
#define cmBkNeckU3_XYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmBkNeckU3_XYC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmBkNeckU3_XYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmBkNeckU3_XYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmBkNeckU3_XYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmBkNeckU3_XYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XZ曲線
#define cmBkNeckU3_XZC_B  	XY( 0.003,  0.146)	//	開始点の値
// This is the only start point in the file whose first component is not 0.000: it is 0.003, with a
// value of 0.146.
#define cmBkNeckU3_XZC_M  	XY( 0.501,  0.021)	//	中間点の値
#define cmBkNeckU3_XZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmBkNeckU3_XZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
// Again the middle tangent pairs opposite signs, left (-0.100, 0.083) and right (0.099, -0.104),
// around values that fall from 0.146 through 0.021 to 0.000.
#define cmBkNeckU3_XZC_TM 	TAN(TANL(-0.100,  0.083), TANR( 0.099, -0.104))	//	中間点の接線値
#define cmBkNeckU3_XZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	U4曲線

//	LX曲線
#define cmBkNeckU4_LXC_B  	XY( 0.000,  0.056)	//	開始点の値
// Back U4 LX holds 0.056 at all three points, making it the only curve with a constant non-zero
// value; its tangents stay flat.
#define cmBkNeckU4_LXC_M  	XY( 0.500,  0.056)	//	中間点の値
#define cmBkNeckU4_LXC_E  	XY( 1.000,  0.056)	//	停止点の値
#define cmBkNeckU4_LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmBkNeckU4_LXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmBkNeckU4_LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XY曲線
#define cmBkNeckU4_XYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmBkNeckU4_XYC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmBkNeckU4_XYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmBkNeckU4_XYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmBkNeckU4_XYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmBkNeckU4_XYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XZ曲線
#define cmBkNeckU4_XZC_B  	XY( 0.000,  0.104)	//	開始点の値
// The middle dips to -0.104, below both the start (0.104) and the stop (0.000); it is the start's
// value with the sign reversed.
#define cmBkNeckU4_XZC_M  	XY( 0.501, -0.104)	//	中間点の値
#define cmBkNeckU4_XZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmBkNeckU4_XZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
// The middle's left tangent has second component 0.146, while its right tangent is flat at (0.100,
// 0.000).
#define cmBkNeckU4_XZC_TM 	TAN(TANL(-0.100,  0.146), TANR( 0.100,  0.000))	//	中間点の接線値
// At -0.200 this first component is twice the usual size. Every other non-zero tangent first
// component in the file lies between 0.096 and 0.103 in magnitude.
#define cmBkNeckU4_XZC_TE 	TAN(TANL(-0.200, -0.146), TANR( 0.000,  0.000))	//	停止点の接線値

/////////////////////////////////////////////////////////////////////////////////
//	上部

//-------------------------------------------------------------------------------
//	U1曲線

//	LZ曲線
#define cmUprNeckU1_LZC_B  	XY( 0.000,  0.000)	//	開始点の値
// All fifteen upper curves, U1 to U5 across LZ, ZY and ZX, keep the flat literals shared with the
// front: points (0, 0), (0.5, 0) and (1, 0), with tangents of ±0.100 on the first component.
#define cmUprNeckU1_LZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmUprNeckU1_LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmUprNeckU1_LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmUprNeckU1_LZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmUprNeckU1_LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZY曲線
#define cmUprNeckU1_ZYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmUprNeckU1_ZYC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmUprNeckU1_ZYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmUprNeckU1_ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmUprNeckU1_ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmUprNeckU1_ZYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX曲線
#define cmUprNeckU1_ZXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmUprNeckU1_ZXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmUprNeckU1_ZXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmUprNeckU1_ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmUprNeckU1_ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmUprNeckU1_ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	U2曲線

//	LZ曲線
#define cmUprNeckU2_LZC_B  	XY( 0.000,  0.000)	//	開始点の値
// Upper U2 repeats U1 literal for literal, and U3 to U5 do the same. No macro here refers to
// another, so changing one curve's shape means editing its own block.
#define cmUprNeckU2_LZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmUprNeckU2_LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmUprNeckU2_LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmUprNeckU2_LZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmUprNeckU2_LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZY曲線
#define cmUprNeckU2_ZYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmUprNeckU2_ZYC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmUprNeckU2_ZYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmUprNeckU2_ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmUprNeckU2_ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmUprNeckU2_ZYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX曲線
#define cmUprNeckU2_ZXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmUprNeckU2_ZXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmUprNeckU2_ZXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmUprNeckU2_ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmUprNeckU2_ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmUprNeckU2_ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	U3曲線

//	LZ曲線
#define cmUprNeckU3_LZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmUprNeckU3_LZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmUprNeckU3_LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmUprNeckU3_LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmUprNeckU3_LZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmUprNeckU3_LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZY曲線
#define cmUprNeckU3_ZYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmUprNeckU3_ZYC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmUprNeckU3_ZYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmUprNeckU3_ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmUprNeckU3_ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmUprNeckU3_ZYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX曲線
#define cmUprNeckU3_ZXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmUprNeckU3_ZXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmUprNeckU3_ZXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmUprNeckU3_ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmUprNeckU3_ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmUprNeckU3_ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	U4曲線

//	LZ曲線
#define cmUprNeckU4_LZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmUprNeckU4_LZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmUprNeckU4_LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmUprNeckU4_LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmUprNeckU4_LZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmUprNeckU4_LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZY曲線
#define cmUprNeckU4_ZYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmUprNeckU4_ZYC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmUprNeckU4_ZYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmUprNeckU4_ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmUprNeckU4_ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmUprNeckU4_ZYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX曲線
#define cmUprNeckU4_ZXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmUprNeckU4_ZXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmUprNeckU4_ZXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmUprNeckU4_ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmUprNeckU4_ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmUprNeckU4_ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	U5曲線

//	LZ曲線
#define cmUprNeckU5_LZC_B  	XY( 0.000,  0.000)	//	開始点の値
// U5 appears only in this upper section. Side and back run from U1 to U4, and front from U2 to U4.
#define cmUprNeckU5_LZC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmUprNeckU5_LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmUprNeckU5_LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmUprNeckU5_LZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmUprNeckU5_LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZY曲線
#define cmUprNeckU5_ZYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmUprNeckU5_ZYC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmUprNeckU5_ZYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmUprNeckU5_ZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmUprNeckU5_ZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmUprNeckU5_ZYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX曲線
#define cmUprNeckU5_ZXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmUprNeckU5_ZXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmUprNeckU5_ZXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmUprNeckU5_ZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmUprNeckU5_ZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmUprNeckU5_ZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値
