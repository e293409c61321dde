////////////////////////////////////////////////////////////////////////////////////////////////////
////////////////////////////////////////////////////////////////////////////////////////////////////
//
//	頭部パラメータ
//

/////////////////////////////////////////////////////////////////////////////////
/////////////////////////////////////////////////////////////////////////////////
//	デフォルト値

//	V1-8線 長短半径調整
#define cmHeadRadiusV1		 1.000		//	V1線長短半径
// Each radius constant is a bare number with no XY or TAN wrapper, so it expands to a plain
// floating literal wherever it is used; across both the V and U lists every value lies between
// 0.991 (U10) and 1.042 (U15).
#define cmHeadRadiusV2		 1.025		//	V2線長短半径
#define cmHeadRadiusV3		 1.013		//	V3線長短半径
#define cmHeadRadiusV4		 1.037		//	V4線長短半径
// V5 through V8, like V1, hold exactly 1.000; V2 to V4 are the only V entries that differ from it,
// and all three are above it.
#define cmHeadRadiusV5		 1.000		//	V5線長短半径
#define cmHeadRadiusV6		 1.000		//	V6線長短半径
#define cmHeadRadiusV7		 1.000		//	V7線長短半径
#define cmHeadRadiusV8		 1.000		//	V8線長短半径

//	U1-18線 長短半径調整
#define cmHeadRadiusU1		 1.006		//	U1線長短半径
#define cmHeadRadiusU2		 1.019		//	U2線長短半径
#define cmHeadRadiusU3		 1.000		//	U3線長短半径
#define cmHeadRadiusU4		 1.041		//	U4線長短半径
#define cmHeadRadiusU5		 1.035		//	U5線長短半径
#define cmHeadRadiusU6		 1.000		//	U6線長短半径
#define cmHeadRadiusU7		 1.031		//	U7線長短半径
#define cmHeadRadiusU8		 1.000		//	U8線長短半径
#define cmHeadRadiusU9		 1.033		//	U9線長短半径
// U10 is the only entry in either list below 1.000, while U3, U6, U8, U12, U14 and U18 sit at
// exactly 1.000.
#define cmHeadRadiusU10		 0.991		//	U10線長短半径
#define cmHeadRadiusU11		 1.024		//	U11線長短半径
#define cmHeadRadiusU12		 1.000		//	U12線長短半径
#define cmHeadRadiusU13		 1.030		//	U13線長短半径
#define cmHeadRadiusU14		 1.000		//	U14線長短半径
#define cmHeadRadiusU15		 1.042		//	U15線長短半径
#define cmHeadRadiusU16		 1.011		//	U16線長短半径
#define cmHeadRadiusU17		 1.029		//	U17線長短半径
#define cmHeadRadiusU18		 1.000		//	U18線長短半径

/////////////////////////////////////////////////////////////////////////////////
//	側頭V5線

#define cmDefSHV5AXC_B  	XY( 0.000,  0.000)	//	開始点の値
// Each side head line has two middle points, at x 0.330 and 0.660, where the side and bottom face
// curves have one; so B, M1, M2 and E split the 0 to 1 span into roughly equal thirds.
#define cmDefSHV5AXC_M1 	XY( 0.330,  0.000)	//	中間1点の値
#define cmDefSHV5AXC_M2 	XY( 0.660,  0.000)	//	中間2点の値
// B, M1 and M2 all share y 0.000, so the line stays level through the first two thirds and only
// the last third moves, ending 0.250 below its start at x 1.000.
#define cmDefSHV5AXC_E  	XY( 1.000, -0.250)	//	停止点の値
// In every line of this file the start TANL and the end TANR are (0.000, 0.000); only TANR at the
// start, both handles in the middle and TANL at the end carry values.
#define cmDefSHV5AXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefSHV5AXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefSHV5AXC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
// This TANL is the only handle in V5 whose second number is not 0.000; divided by its first number
// it gives 0.236 / -0.100 = -2.36.
#define cmDefSHV5AXC_TE 	TAN(TANL(-0.100,  0.236), TANR( 0.000,  0.000))	//	停止点の接線値

/////////////////////////////////////////////////////////////////////////////////
//	側頭V6線

#define cmDefSHV6AXC_B  	XY( 0.000,  0.300)	//	開始点の値
#define cmDefSHV6AXC_M1 	XY( 0.330,  0.300)	//	中間1点の値
#define cmDefSHV6AXC_M2 	XY( 0.660,  0.300)	//	中間2点の値
// V6 holds y 0.300 up to M2 and then falls 0.236 to end at 0.064.
#define cmDefSHV6AXC_E  	XY( 1.000,  0.064)	//	停止点の値
#define cmDefSHV6AXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefSHV6AXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefSHV6AXC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefSHV6AXC_TE 	TAN(TANL(-0.101,  0.181), TANR( 0.000,  0.000))	//	停止点の接線値

/////////////////////////////////////////////////////////////////////////////////
//	側頭V7線

#define cmDefSHV7AXC_B  	XY( 0.000,  0.350)	//	開始点の値
#define cmDefSHV7AXC_M1 	XY( 0.330,  0.350)	//	中間1点の値
#define cmDefSHV7AXC_M2 	XY( 0.660,  0.350)	//	中間2点の値
// V7 holds y 0.350 up to M2 and then falls 0.167 to end at 0.183.
#define cmDefSHV7AXC_E  	XY( 1.000,  0.183)	//	停止点の値
#define cmDefSHV7AXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefSHV7AXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefSHV7AXC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
// The ratio 0.153 / -0.101 comes to about -1.51, the smallest in size of the four end handles.
#define cmDefSHV7AXC_TE 	TAN(TANL(-0.101,  0.153), TANR( 0.000,  0.000))	//	停止点の接線値

/////////////////////////////////////////////////////////////////////////////////
//	側頭V8線

#define cmDefSHV8AXC_B  	XY( 0.000,  0.280)	//	開始点の値
#define cmDefSHV8AXC_M1 	XY( 0.330,  0.280)	//	中間1点の値
#define cmDefSHV8AXC_M2 	XY( 0.660,  0.280)	//	中間2点の値
// V8 holds y 0.280 up to M2 and then falls 0.125 to end at 0.155, the smallest drop of the four
// lines.
#define cmDefSHV8AXC_E  	XY( 1.000,  0.155)	//	停止点の値
#define cmDefSHV8AXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefSHV8AXC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefSHV8AXC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
// The ratio 0.222 / -0.101 comes to about -2.20.
#define cmDefSHV8AXC_TE 	TAN(TANL(-0.101,  0.222), TANR( 0.000,  0.000))	//	停止点の接線値
