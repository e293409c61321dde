////////////////////////////////////////////////////////////////////////////////////////////////////
////////////////////////////////////////////////////////////////////////////////////////////////////
//
//	鼻翼部パラメータ
//

/////////////////////////////////////////////////////////////////////////////////
/////////////////////////////////////////////////////////////////////////////////
//	デフォルト値

/////////////////////////////////////////////////////////////////////////////////
//	鼻翼Y0

//	Z6
#define cmW_DefNoseWingY0Z6		( 2.400*0.5)	//	幅(X)
// The half-width here is 2.400*0.5 = 1.200. Y5:Z6 further down is 2.200*0.5 = 1.100, so Y0:Z6 is
// 0.100 wider per side.
#define cmH_DefNoseWingY0Z6		-0.250			//	高さ(Y)（鼻尖からの相対）
// This Z of 0.200 is half of Y5:Z6's 0.400.
#define cmD_DefNoseWingY0Z6		 0.200			//	高さ(Z)（相対）

/////////////////////////////////////////////////////////////////////////////////
//	鼻翼Y1

//	Z3
#define cmD_DefNoseWingY1Z3		 0.700			//	高さ(Z)（鼻翼Y0:Z6からの相対）

//	Z5
#define cmL_NoseWingY1Z5		 0.150			//	長さ（Y0:Z6から鼻尖外側までの線上における長さ）

/////////////////////////////////////////////////////////////////////////////////
//	鼻翼Y3

//	Z3
#define cmD_DefNoseWingY3Z3		 1.000			//	高さ(Z)（鼻翼Y0:Z6からの相対）

//	Z5
#define cmW_DefNoseWingY3Z5		 0.300			//	幅(X)（相対）
// The width above, 0.300, has no bracketed halving, unlike the full widths of Y0:Z6 and Y5:Z6.
#define cmD_DefNoseWingY3Z5		 0.150			//	高さ(Z)（鼻翼Y3:Z6からの相対）

//	Z6
#define cmW_DefNoseWingY3Z6		 0.200			//	幅(X)（相対）
// At 0.410, this is the largest Y offset among the wing points, next to Y4:Z5's 0.200 and Y5:Z6's
// -0.050.
#define cmH_DefNoseWingY3Z6		 0.410			//	高さ(Y)（鼻翼Y5:Z6からの相対）

/////////////////////////////////////////////////////////////////////////////////
//	鼻翼Y4

//	Z3
#define cmD_DefNoseWingY4Z3		 1.000			//	高さ(Z)（鼻翼Y5:Z6からの相対）

//	Z5
#define cmW_DefNoseWingY4Z5		 0.200			//	幅(X)（鼻翼Y4:Z6からの相対）
// The X and Y offsets are both 0.200, and the Z on the next line is smaller at 0.080. All three
// share Y4:Z6 as their base.
#define cmH_DefNoseWingY4Z5		 0.200			//	高さ(Y)（鼻翼Y4:Z6からの相対）
#define cmD_DefNoseWingY4Z5		 0.080			//	高さ(Z)（鼻翼Y4:Z6からの相対）

/////////////////////////////////////////////////////////////////////////////////
//	鼻翼Y5

//	Z6
#define cmW_DefNoseWingY5Z6		( 2.200*0.5)	//	幅(X)
// The Y of -0.050 is small next to Y0:Z6's -0.250. The Z on the next line, 0.400, is twice Y0:Z6's
// 0.200.
#define cmH_DefNoseWingY5Z6		-0.050			//	高さ(Y)（相対）
#define cmD_DefNoseWingY5Z6		 0.400			//	高さ(Z)（相対）

/////////////////////////////////////////////////////////////////////////////////
//	鼻翼Y0-5曲線

//-------------------------------------------------------------------------------
//	Y0曲線

//	LX
#define cmDefNoseWgY0_LXC_B  	XY( 0.000,  0.000)	//	開始点の値
// Each wing set has five points at first values 0, 0.25, 0.5, 0.75 and 1, which gives three middle
// points where the dorsum curves have two. Every second value in all three Y0 sets is 0.000.
#define cmDefNoseWgY0_LXC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefNoseWgY0_LXC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefNoseWgY0_LXC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefNoseWgY0_LXC_E  	XY( 1.000,  0.000)	//	停止点の値
// The tangent layout matches the other files: a (0,0) TANL pair at TB, a (0,0) TANR pair at TE,
// and first values of -0.100 and +0.100 on the middle tangents.
#define cmDefNoseWgY0_LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseWgY0_LXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefNoseWgY0_LXC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefNoseWgY0_LXC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefNoseWgY0_LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LPy
#define cmDefNoseWgY0_LPyC_B  	XY( 0.000,  0.000)	//	開始点の値
// Y0 LPy repeats Y0 LX exactly and is edited separately.
#define cmDefNoseWgY0_LPyC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefNoseWgY0_LPyC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefNoseWgY0_LPyC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefNoseWgY0_LPyC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefNoseWgY0_LPyC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseWgY0_LPyC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefNoseWgY0_LPyC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefNoseWgY0_LPyC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefNoseWgY0_LPyC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LPz
#define cmDefNoseWgY0_LPzC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefNoseWgY0_LPzC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefNoseWgY0_LPzC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefNoseWgY0_LPzC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefNoseWgY0_LPzC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefNoseWgY0_LPzC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseWgY0_LPzC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefNoseWgY0_LPzC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefNoseWgY0_LPzC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefNoseWgY0_LPzC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	Y1曲線

//	LX
#define cmDefNoseWgY1_LXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefNoseWgY1_LXC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefNoseWgY1_LXC_M2 	XY( 0.500,  0.000)	//	中間2点の値
// Y1 LX departs from zero only at M3: the point's second value is -0.056 and its TANL second value
// is 0.100.
#define cmDefNoseWgY1_LXC_M3 	XY( 0.750, -0.056)	//	中間3点の値
#define cmDefNoseWgY1_LXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefNoseWgY1_LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseWgY1_LXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefNoseWgY1_LXC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefNoseWgY1_LXC_TM3	TAN(TANL(-0.100,  0.100), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefNoseWgY1_LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LPy
#define cmDefNoseWgY1_LPyC_B  	XY( 0.000, -0.083)	//	開始点の値
// Y1 LPy starts below zero at -0.083 and drops to -0.600 at M1, the largest point value in these
// wing curves. It returns to 0.000 by M3.
#define cmDefNoseWgY1_LPyC_M1 	XY( 0.250, -0.600)	//	中間1点の値
#define cmDefNoseWgY1_LPyC_M2 	XY( 0.500, -0.333)	//	中間2点の値
#define cmDefNoseWgY1_LPyC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefNoseWgY1_LPyC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefNoseWgY1_LPyC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseWgY1_LPyC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
// M2's TANR second value of 0.375 and M3's TANL second value of -0.200 are the only non-zero
// tangent values in this set.
#define cmDefNoseWgY1_LPyC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.375))	//	中間2点の接線値
#define cmDefNoseWgY1_LPyC_TM3	TAN(TANL(-0.100, -0.200), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefNoseWgY1_LPyC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LPz
#define cmDefNoseWgY1_LPzC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefNoseWgY1_LPzC_M1 	XY( 0.250,  0.000)	//	中間1点の値
// Y1 LPz dips at M2 (-0.222) and M3 (-0.111), while every tangent has zero second values.
#define cmDefNoseWgY1_LPzC_M2 	XY( 0.500, -0.222)	//	中間2点の値
#define cmDefNoseWgY1_LPzC_M3 	XY( 0.750, -0.111)	//	中間3点の値
#define cmDefNoseWgY1_LPzC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefNoseWgY1_LPzC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseWgY1_LPzC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefNoseWgY1_LPzC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefNoseWgY1_LPzC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefNoseWgY1_LPzC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	Y2曲線

//	LX
#define cmDefNoseWgY2_LXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefNoseWgY2_LXC_M1 	XY( 0.250,  0.000)	//	中間1点の値
// The first values of M2 and M3 are 0.501 and 0.747, so they need not be exact quarters. Their
// second values, 0.139 and 0.169, are the highest in this set.
#define cmDefNoseWgY2_LXC_M2 	XY( 0.501,  0.139)	//	中間2点の値
#define cmDefNoseWgY2_LXC_M3 	XY( 0.747,  0.169)	//	中間3点の値
#define cmDefNoseWgY2_LXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefNoseWgY2_LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseWgY2_LXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
// The TANL first value of -0.094 is the only one in this set that is not -0.100. The TANR pair
// (0.100, 0.140) is not a negative of the TANL pair (-0.094, 0.069).
#define cmDefNoseWgY2_LXC_TM2	TAN(TANL(-0.094,  0.069), TANR( 0.100,  0.140))	//	中間2点の接線値
#define cmDefNoseWgY2_LXC_TM3	TAN(TANL(-0.100,  0.042), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefNoseWgY2_LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LPy
#define cmDefNoseWgY2_LPyC_B  	XY( 0.000,  0.000)	//	開始点の値
// Y2 LPy drops to -0.264 at M1 and climbs back through -0.153 and -0.028. M3 sits at 0.753, off
// the 0.75 mark.
#define cmDefNoseWgY2_LPyC_M1 	XY( 0.250, -0.264)	//	中間1点の値
#define cmDefNoseWgY2_LPyC_M2 	XY( 0.500, -0.153)	//	中間2点の値
#define cmDefNoseWgY2_LPyC_M3 	XY( 0.753, -0.028)	//	中間3点の値
#define cmDefNoseWgY2_LPyC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefNoseWgY2_LPyC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseWgY2_LPyC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefNoseWgY2_LPyC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefNoseWgY2_LPyC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefNoseWgY2_LPyC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LPz
#define cmDefNoseWgY2_LPzC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefNoseWgY2_LPzC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefNoseWgY2_LPzC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefNoseWgY2_LPzC_M3 	XY( 0.750,  0.000)	//	中間3点の値
// The end point's -0.100 is the only non-zero number in Y2 LPz, and Y3 LPz repeats the same end
// value.
#define cmDefNoseWgY2_LPzC_E  	XY( 1.000, -0.100)	//	停止点の値
#define cmDefNoseWgY2_LPzC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseWgY2_LPzC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefNoseWgY2_LPzC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefNoseWgY2_LPzC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefNoseWgY2_LPzC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	Y3曲線

//	LX
#define cmDefNoseWgY3_LXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefNoseWgY3_LXC_M1 	XY( 0.250,  0.000)	//	中間1点の値
// M2 sits at 0.496 with a second value of 0.084. The tangents from M1 to E all carry non-zero
// second values, from M1's TANR of 0.153 to E's TANL of -0.180.
#define cmDefNoseWgY3_LXC_M2 	XY( 0.496,  0.084)	//	中間2点の値
#define cmDefNoseWgY3_LXC_M3 	XY( 0.750,  0.100)	//	中間3点の値
#define cmDefNoseWgY3_LXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefNoseWgY3_LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseWgY3_LXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.153))	//	中間1点の接線値
// Here 0.094 appears on the TANR side, whereas in Y2 LX the -0.094 was on M2's TANL side.
#define cmDefNoseWgY3_LXC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.094,  0.223))	//	中間2点の接線値
#define cmDefNoseWgY3_LXC_TM3	TAN(TANL(-0.100,  0.140), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefNoseWgY3_LXC_TE 	TAN(TANL(-0.100, -0.180), TANR( 0.000,  0.000))	//	停止点の接線値

//	LPy
#define cmDefNoseWgY3_LPyC_B  	XY( 0.000,  0.000)	//	開始点の値
// Y3 LPy has 0.000 for every second value.
#define cmDefNoseWgY3_LPyC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefNoseWgY3_LPyC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefNoseWgY3_LPyC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefNoseWgY3_LPyC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefNoseWgY3_LPyC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseWgY3_LPyC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefNoseWgY3_LPyC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefNoseWgY3_LPyC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefNoseWgY3_LPyC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LPz
#define cmDefNoseWgY3_LPzC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefNoseWgY3_LPzC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefNoseWgY3_LPzC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefNoseWgY3_LPzC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefNoseWgY3_LPzC_E  	XY( 1.000, -0.100)	//	停止点の値
#define cmDefNoseWgY3_LPzC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseWgY3_LPzC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefNoseWgY3_LPzC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefNoseWgY3_LPzC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefNoseWgY3_LPzC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	Y4曲線

//	LX
#define cmDefNoseWgY4_LXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefNoseWgY4_LXC_M1 	XY( 0.250,  0.000)	//	中間1点の値
// Y4 LX rises to 0.100 at M2 and M3 and ends at -0.028. It is the only wing LX set whose end value
// is non-zero.
#define cmDefNoseWgY4_LXC_M2 	XY( 0.500,  0.100)	//	中間2点の値
#define cmDefNoseWgY4_LXC_M3 	XY( 0.750,  0.100)	//	中間3点の値
#define cmDefNoseWgY4_LXC_E  	XY( 1.000, -0.028)	//	停止点の値
#define cmDefNoseWgY4_LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseWgY4_LXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefNoseWgY4_LXC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
// M3's TANL second value of 0.067 is the only non-zero tangent value in this set.
#define cmDefNoseWgY4_LXC_TM3	TAN(TANL(-0.100,  0.067), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefNoseWgY4_LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LPy
#define cmDefNoseWgY4_LPyC_B  	XY( 0.000,  0.000)	//	開始点の値
// Y4 LPy has 0.000 for every second value.
#define cmDefNoseWgY4_LPyC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefNoseWgY4_LPyC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefNoseWgY4_LPyC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefNoseWgY4_LPyC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefNoseWgY4_LPyC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseWgY4_LPyC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefNoseWgY4_LPyC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefNoseWgY4_LPyC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefNoseWgY4_LPyC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LPz
#define cmDefNoseWgY4_LPzC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefNoseWgY4_LPzC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefNoseWgY4_LPzC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefNoseWgY4_LPzC_M3 	XY( 0.666,  0.000)	//	中間3点の値
#define cmDefNoseWgY4_LPzC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefNoseWgY4_LPzC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseWgY4_LPzC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefNoseWgY4_LPzC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefNoseWgY4_LPzC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefNoseWgY4_LPzC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	Y5曲線

//	LX
#define cmDefNoseWgY5_LXC_B  	XY( 0.000,  0.000)	//	開始点の値
// Y5 LX lifts M1 and M2 to 0.100 and M3 to 0.085, and every tangent has zero second values.
#define cmDefNoseWgY5_LXC_M1 	XY( 0.250,  0.100)	//	中間1点の値
#define cmDefNoseWgY5_LXC_M2 	XY( 0.500,  0.100)	//	中間2点の値
#define cmDefNoseWgY5_LXC_M3 	XY( 0.750,  0.085)	//	中間3点の値
#define cmDefNoseWgY5_LXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefNoseWgY5_LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseWgY5_LXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefNoseWgY5_LXC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefNoseWgY5_LXC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefNoseWgY5_LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LPy
#define cmDefNoseWgY5_LPyC_B  	XY( 0.000,  0.000)	//	開始点の値
// The middle points of Y5 LPy alternate in sign: 0.056, -0.028, 0.042.
#define cmDefNoseWgY5_LPyC_M1 	XY( 0.250,  0.056)	//	中間1点の値
#define cmDefNoseWgY5_LPyC_M2 	XY( 0.500, -0.028)	//	中間2点の値
#define cmDefNoseWgY5_LPyC_M3 	XY( 0.750,  0.042)	//	中間3点の値
#define cmDefNoseWgY5_LPyC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefNoseWgY5_LPyC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseWgY5_LPyC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefNoseWgY5_LPyC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefNoseWgY5_LPyC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefNoseWgY5_LPyC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LPz
#define cmDefNoseWgY5_LPzC_B  	XY( 0.000,  0.000)	//	開始点の値
// Like Y0, Y5 LPz has 0.000 for every second value.
#define cmDefNoseWgY5_LPzC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefNoseWgY5_LPzC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefNoseWgY5_LPzC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefNoseWgY5_LPzC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefNoseWgY5_LPzC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefNoseWgY5_LPzC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefNoseWgY5_LPzC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefNoseWgY5_LPzC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
// This closes the wing curves. As in every TE across these files, the TANR pair is (0,0).
#define cmDefNoseWgY5_LPzC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値
