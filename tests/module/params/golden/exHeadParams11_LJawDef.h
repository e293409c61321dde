////////////////////////////////////////////////////////////////////////////////////////////////////
////////////////////////////////////////////////////////////////////////////////////////////////////
//
//	下顎部パラメータ
//

/////////////////////////////////////////////////////////////////////////////////
/////////////////////////////////////////////////////////////////////////////////
//	デフォルト値

//	付け根
#define cmW_DefLJawRoot			-0.200			//	幅(X)（楕円体極点からの相対）
// Root offsets are relative to the ellipsoid pole, and the corner offsets are relative to the
// root, so moving the root carries the corner with it. By default the corner sits at X -0.2-1.8 =
// -2.000, Y -2.5-5.3 = -7.800 and Z 0.75+1.2 = 1.950 from the pole.
#define cmH_DefLJawRoot			-2.500			//	高さ(Y)（楕円体極点からの相対）
#define cmD_DefLJawRoot			 0.750			//	高さ(Z)（楕円体極点からの相対）

//	下顎角
#define cmW_DefLJawCorner		-1.800			//	幅(X)（付け根からの相対）
// The corner's Y drop of -5.300 is more than twice the root's -2.500.
#define cmH_DefLJawCorner		-5.300			//	高さ(Y)（付け根からの相対）
#define cmD_DefLJawCorner		 1.200			//	高さ(Z)（付け根からの相対）

//	下顎体部下縁（下顎体部下縁1点から5点間のZ軸長に対する総和割合）
#define cmD_LJawCorpusLwrPt1	 0.800			//	下顎体部下縁1点から2点間の高さ(Z)
#define cmD_LJawCorpusLwrPt2	 1.200			//	下顎体部下縁2点から3点間の高さ(Z)
#define cmD_LJawCorpusLwrPt3	 0.900			//	下顎体部下縁3点から4点間の高さ(Z)
#define cmD_LJawCorpusLwrPt4	 1.000			//	下顎体部下縁4点から5点間の高さ(Z)

#define cmD_LJawBtmMdPtOfs		-0.500			//	下顎部下底中央線中間点調整（下顎体部下縁中間点からの相対）

//	顎先
#define cmT_DefChin				 0.500			//	厚み(Y)
// The widths are (3.000*0.5) = 1.500 at the top and (4.200*0.5) = 2.100 at the bottom, so the chin
// widens by 0.600 per side from top to bottom.
#define cmW_DefChinTop			( 3.000*0.5)	//	上部の幅(X)
#define cmW_DefChinBtm			( 4.200*0.5)	//	下部の幅(X)
// The bottom tip Z of -0.600 below is less negative than this bottom Z of -1.000.
#define cmD_DefChinBtm			-1.000			//	下部の高さ(Z)
#define cmD_DefChinBtmTip		-0.600			//	下部先端の高さ(Z)

/////////////////////////////////////////////////////////////////////////////////
//	顔部U曲線

//-------------------------------------------------------------------------------
//	顔部U6曲線

//	XY曲線
#define cmDefFaceU6XYC_B  	XY( 0.000,  0.000)	//	開始点の値
// U6 XY ends at -0.250, below both its start and its -0.200 middle.
#define cmDefFaceU6XYC_M  	XY( 0.500, -0.200)	//	中間点の値
#define cmDefFaceU6XYC_E  	XY( 1.000, -0.250)	//	停止点の値
#define cmDefFaceU6XYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceU6XYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefFaceU6XYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XZ曲線
#define cmDefFaceU6XZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefFaceU6XZC_M  	XY( 0.500,  0.140)	//	中間点の値
#define cmDefFaceU6XZC_E  	XY( 1.000,  0.000)	//	停止点の値
// The begin right handle (0.068, 0.278) is shorter in X than the usual 0.100 and much steeper.
#define cmDefFaceU6XZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.068,  0.278))	//	開始点の接線値
#define cmDefFaceU6XZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefFaceU6XZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	顔部U7曲線

//	XY曲線
#define cmDefFaceU7XYC_B  	XY( 0.000,  0.000)	//	開始点の値
// U7 XY dips to -0.400 and returns to 0, with a sloped begin handle of (0.120, -0.172).
#define cmDefFaceU7XYC_M  	XY( 0.500, -0.400)	//	中間点の値
#define cmDefFaceU7XYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceU7XYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.120, -0.172))	//	開始点の接線値
#define cmDefFaceU7XYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefFaceU7XYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	XZ曲線
#define cmDefFaceU7XZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefFaceU7XZC_M  	XY( 0.500,  0.168)	//	中間点の値
// U7 XZ ends at 0.100 rather than 0. Its begin handle (0.007, 0.167) has almost no X component.
#define cmDefFaceU7XZC_E  	XY( 1.000,  0.100)	//	停止点の値
#define cmDefFaceU7XZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.007,  0.167))	//	開始点の接線値
#define cmDefFaceU7XZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefFaceU7XZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	顔部U8曲線

//	LX曲線
#define cmDefFaceU8LXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefFaceU8LXC_M  	XY( 0.500, -0.139)	//	中間点の値
#define cmDefFaceU8LXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceU8LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100, -0.083))	//	開始点の接線値
// The middle right handle (0.101, -0.056) is sloped, while the left handle stays flat.
#define cmDefFaceU8LXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.101, -0.056))	//	中間点の接線値
#define cmDefFaceU8LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LZ曲線
#define cmDefFaceU8LZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefFaceU8LZC_M  	XY( 0.500,  0.195)	//	中間点の値
// U8 LZ ends at -0.222, below zero, after a positive middle of 0.195.
#define cmDefFaceU8LZC_E  	XY( 1.000, -0.222)	//	停止点の値
#define cmDefFaceU8LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.101,  0.139))	//	開始点の接線値
#define cmDefFaceU8LZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.139))	//	中間点の接線値
#define cmDefFaceU8LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	顔部U9曲線

//	LX曲線
#define cmDefFaceU9LXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefFaceU9LXC_M  	XY( 0.500,  0.167)	//	中間点の値
// U9 LX climbs from 0 through 0.167 to 0.389, ending above its start.
#define cmDefFaceU9LXC_E  	XY( 1.000,  0.389)	//	停止点の値
#define cmDefFaceU9LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceU9LXC_TM 	TAN(TANL(-0.099, -0.167), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefFaceU9LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LZ曲線
#define cmDefFaceU9LZC_B  	XY( 0.000,  0.000)	//	開始点の値
// The X values 0.497 and 0.999 fall short of 0.500 and 1.000. This is the only set whose end X is
// not 1.000.
#define cmDefFaceU9LZC_M  	XY( 0.497,  0.111)	//	中間点の値
#define cmDefFaceU9LZC_E  	XY( 0.999, -0.222)	//	停止点の値
#define cmDefFaceU9LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.099, -0.056))	//	開始点の接線値
#define cmDefFaceU9LZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.103,  0.194))	//	中間点の接線値
// The end left handle (-0.104, 0.111) is one of several in U9 to U12 whose X is not -0.100.
#define cmDefFaceU9LZC_TE 	TAN(TANL(-0.104,  0.111), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	顔部U10曲線

//	LX曲線
#define cmDefFaceU10LXC_B  	XY( 0.000,  0.000)	//	開始点の値
// U10 LX rises to 0.333 at its end and has a sloped end left handle of (-0.096, 0.278).
#define cmDefFaceU10LXC_M  	XY( 0.501,  0.056)	//	中間点の値
#define cmDefFaceU10LXC_E  	XY( 1.000,  0.333)	//	停止点の値
#define cmDefFaceU10LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.101, -0.056))	//	開始点の接線値
#define cmDefFaceU10LXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefFaceU10LXC_TE 	TAN(TANL(-0.096,  0.278), TANR( 0.000,  0.000))	//	停止点の接線値

//	LZ曲線
#define cmDefFaceU10LZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefFaceU10LZC_M  	XY( 0.499,  0.083)	//	中間点の値
#define cmDefFaceU10LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceU10LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100, -0.250))	//	開始点の接線値
// U10 LZ has sloped handles at all three points: (0.100, -0.250) at the begin, (-0.101, 0.111) and
// (0.100, 0.139) at the middle, and (-0.106, 0.361) at the end.
#define cmDefFaceU10LZC_TM 	TAN(TANL(-0.101,  0.111), TANR( 0.100,  0.139))	//	中間点の接線値
#define cmDefFaceU10LZC_TE 	TAN(TANL(-0.106,  0.361), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	顔部U11曲線

//	LX曲線
#define cmDefFaceU11LXC_B  	XY( 0.000,  0.000)	//	開始点の値
// U11 LX is flat until its end rises to 0.250, and all its handles are horizontal at ±0.100.
#define cmDefFaceU11LXC_M  	XY( 0.500,  0.000)	//	中間点の値
#define cmDefFaceU11LXC_E  	XY( 1.000,  0.250)	//	停止点の値
#define cmDefFaceU11LXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceU11LXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefFaceU11LXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LZ曲線
#define cmDefFaceU11LZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefFaceU11LZC_M  	XY( 0.497,  0.055)	//	中間点の値
#define cmDefFaceU11LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceU11LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.103, -0.222))	//	開始点の接線値
// The middle right handle (0.100, 0.139) matches U8 LZ's middle right handle.
#define cmDefFaceU11LZC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.139))	//	中間点の接線値
#define cmDefFaceU11LZC_TE 	TAN(TANL(-0.096,  0.222), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	顔部U12曲線

//	LZ曲線
#define cmDefFaceU12LZC_B  	XY( 0.000,  0.000)	//	開始点の値
// U12 has only an LZ set, where U8 to U11 each have both LX and LZ. Both points after the begin
// are negative: -0.111 and -0.194.
#define cmDefFaceU12LZC_M  	XY( 0.498, -0.111)	//	中間点の値
#define cmDefFaceU12LZC_E  	XY( 1.000, -0.194)	//	停止点の値
#define cmDefFaceU12LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.104, -0.306))	//	開始点の接線値
#define cmDefFaceU12LZC_TM 	TAN(TANL(-0.100,  0.194), TANR( 0.099,  0.028))	//	中間点の接線値
#define cmDefFaceU12LZC_TE 	TAN(TANL(-0.099,  0.389), TANR( 0.000,  0.000))	//	停止点の接線値

/////////////////////////////////////////////////////////////////////////////////
//	顔部V曲線

//-------------------------------------------------------------------------------
//	顔部V2曲線

//	LP曲線
#define cmDefFaceV2LPC_B  	XY( 0.000,  0.000)	//	開始点の値
// The V curves in this file carry three middle points, M1 to M3, at X 0.250, 0.500 and 0.750. That
// is one more than the lip curves and two more than the U curves.
#define cmDefFaceV2LPC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefFaceV2LPC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefFaceV2LPC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefFaceV2LPC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceV2LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceV2LPC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefFaceV2LPC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefFaceV2LPC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefFaceV2LPC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LZ曲線
#define cmDefFaceV2LZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefFaceV2LZC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefFaceV2LZC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefFaceV2LZC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefFaceV2LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceV2LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceV2LZC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefFaceV2LZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefFaceV2LZC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefFaceV2LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	顔部V3曲線

//	LP曲線
#define cmDefFaceV3LPC_B  	XY( 0.000,  0.000)	//	開始点の値
// V2, V3 and V4 are flat in both LP and LZ: every Y is 0.000 and every handle is horizontal at
// ±0.100.
#define cmDefFaceV3LPC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefFaceV3LPC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefFaceV3LPC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefFaceV3LPC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceV3LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceV3LPC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefFaceV3LPC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefFaceV3LPC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefFaceV3LPC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LZ曲線
#define cmDefFaceV3LZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefFaceV3LZC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefFaceV3LZC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefFaceV3LZC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefFaceV3LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceV3LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceV3LZC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefFaceV3LZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefFaceV3LZC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefFaceV3LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	顔部V4曲線

//	LP曲線
#define cmDefFaceV4LPC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefFaceV4LPC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefFaceV4LPC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefFaceV4LPC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefFaceV4LPC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceV4LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceV4LPC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefFaceV4LPC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefFaceV4LPC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefFaceV4LPC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LZ曲線
#define cmDefFaceV4LZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefFaceV4LZC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefFaceV4LZC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefFaceV4LZC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefFaceV4LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceV4LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceV4LZC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefFaceV4LZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefFaceV4LZC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefFaceV4LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//-------------------------------------------------------------------------------
//	顔部V5曲線

//	LP曲線
#define cmDefFaceV5LPC_B  	XY( 0.000,  0.000)	//	開始点の値
// V5 LP is the only V set in this file with a point off the flat line: M1 at (0.247, 0.236).
#define cmDefFaceV5LPC_M1 	XY( 0.247,  0.236)	//	中間1点の値
#define cmDefFaceV5LPC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefFaceV5LPC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefFaceV5LPC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceV5LPC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceV5LPC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
// M2's left handle (-0.097, -0.278) is sloped even though M2 itself stays at 0.
#define cmDefFaceV5LPC_TM2	TAN(TANL(-0.097, -0.278), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefFaceV5LPC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefFaceV5LPC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	LZ曲線
#define cmDefFaceV5LZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefFaceV5LZC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefFaceV5LZC_M2 	XY( 0.500,  0.000)	//	中間2点の値
#define cmDefFaceV5LZC_M3 	XY( 0.750,  0.000)	//	中間3点の値
#define cmDefFaceV5LZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefFaceV5LZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefFaceV5LZC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
// V5 LZ keeps every point at 0. Its M2 left handle (-0.097, 0.639) is the only value that sets it
// apart from the flat V2 to V4 LZ sets.
#define cmDefFaceV5LZC_TM2	TAN(TANL(-0.097,  0.639), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefFaceV5LZC_TM3	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間3点の接線値
#define cmDefFaceV5LZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値
