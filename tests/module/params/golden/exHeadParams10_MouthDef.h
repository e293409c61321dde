////////////////////////////////////////////////////////////////////////////////////////////////////
////////////////////////////////////////////////////////////////////////////////////////////////////
//
//	口部パラメータ
//

/////////////////////////////////////////////////////////////////////////////////
/////////////////////////////////////////////////////////////////////////////////
//	デフォルト値

//	口元
#define cmW_DefMouth			( 7.000*0.5)	//	幅(X)
// The width above is stored halved: (7.000*0.5) gives 3.500. Its parentheses keep the halving
// intact inside larger expressions, so 1.0/cmW_DefMouth gives 1/3.5 ≈ 0.286; without them it would
// be 1/7*0.5 ≈ 0.071.
#define cmD_DefMouth			 0.200			//	高さ(Z)

//	唇
#define cmW_DefLips				( 5.200*0.5)	//	幅(X)
// The lip half width (5.200*0.5) is 2.600, which is 0.900 inside the mouth half width of 3.500.
// This 0.200 is measured from the lips' outer end to the crotch.
#define cmL_DefLipsOuToCrotch	 0.200			//	裂け目までの長さ

//	ほうれい線延長点
#define cmW_DefNasolabialExt	 0.300			//	唇の外側からの幅(X)
// A zero Y keeps the extension point level with the lips' outer end, while it sits 0.300 further
// out in X.
#define cmH_DefNasolabialExt	 0.000			//	唇の外側からの高さ(Y)

/////////////////////////////////////////////////////////////////////////////////
//	上唇

#define cmD_DefUprLip			 0.600			//	高さ(Z)
// The upper and lower lips share a thickness of 0.800 and a tip Z of -0.300. Only their Z heights
// differ: 0.600 here against 0.200 for the lower lip.
#define cmTH_DefUprLip			 0.800			//	厚み(Y)
#define cmD_DefUprLipTip		-0.300			//	先端の高さ(Z)

//	外側線中間点
#define cmW_DefUprLipOuPt1		 0.700			//	点1の幅(X)（唇の幅に対する総和割合）
#define cmW_DefUprLipOuPt2		 1.000			//	点2の幅(X)（唇の幅に対する総和割合）
// Point 3 carries the largest weight, 1.400, in all three upper lip sets.
#define cmW_DefUprLipOuPt3		 1.400			//	点3の幅(X)（唇の幅に対する総和割合）
#define cmW_DefUprLipOuPt4		 1.000			//	点4の幅(X)（唇の幅に対する総和割合）
#define cmW_DefUprLipOuPt5		 1.000			//	点5の幅(X)（唇の幅に対する総和割合）

//	中間線中間点
#define cmW_DefUprLipMdPt1		 0.900			//	点1の幅(X)（唇の幅に対する総和割合）
#define cmW_DefUprLipMdPt2		 1.000			//	点2の幅(X)（唇の幅に対する総和割合）
#define cmW_DefUprLipMdPt3		 1.400			//	点3の幅(X)（唇の幅に対する総和割合）
#define cmW_DefUprLipMdPt4		 1.000			//	点4の幅(X)（唇の幅に対する総和割合）
#define cmW_DefUprLipMdPt5		 0.900			//	点5の幅(X)（唇の幅に対する総和割合）

//	内側線中間点
#define cmW_DefUprLipInPt1		 0.700			//	点1の幅(X)（唇の幅に対する総和割合）
#define cmW_DefUprLipInPt2		 1.000			//	点2の幅(X)（唇の幅に対する総和割合）
#define cmW_DefUprLipInPt3		 1.400			//	点3の幅(X)（唇の幅に対する総和割合）
#define cmW_DefUprLipInPt4		 1.000			//	点4の幅(X)（唇の幅に対する総和割合）
#define cmW_DefUprLipInPt5		 1.000			//	点5の幅(X)（唇の幅に対する総和割合）

//	下底
#define cmTD_DefUprLipBtm1		 0.400			//	点1の厚み(Z)
#define cmTD_DefUprLipBtm2		 0.400			//	点2の厚み(Z)
#define cmTD_DefUprLipBtm3		 0.300			//	点3の厚み(Z)
#define cmTD_DefUprLipBtm4		 0.200			//	点4の厚み(Z)
#define cmTD_DefUprLipBtm5		 0.200			//	点5の厚み(Z)
#define cmTD_DefUprLipBtm6		 0.180			//	点6の厚み(Z)

//	下底先端
#define cmH_DefUprLipBtmTip1	-0.100			//	点1の高さ(Y)
#define cmH_DefUprLipBtmTip2	-0.100			//	点2の高さ(Y)
#define cmH_DefUprLipBtmTip3	-0.075			//	点3の高さ(Y)
#define cmH_DefUprLipBtmTip4	-0.050			//	点4の高さ(Y)
#define cmH_DefUprLipBtmTip5	-0.050			//	点5の高さ(Y)
#define cmH_DefUprLipBtmTip6	-0.025			//	点6の高さ(Y)

//	外側線(XY)
#define cmDefULipOuXYC_B  	XY( 0.000,  0.000)	//	開始点の値
// The lip curves carry two middle points, M1 and M2, each with its own tangent set. Here their X
// values rise from 0.150 to 0.700 between the fixed ends at 0.000 and 1.000.
#define cmDefULipOuXYC_M1 	XY( 0.150,  0.200)	//	中間1点の値
#define cmDefULipOuXYC_M2 	XY( 0.700,  0.100)	//	中間2点の値
#define cmDefULipOuXYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefULipOuXYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefULipOuXYC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
// M2's right handle (0.100, -0.125) and the end's left handle (-0.100, 0.075) are the only sloped
// handles in the outer XY set.
#define cmDefULipOuXYC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100, -0.125))	//	中間2点の接線値
#define cmDefULipOuXYC_TE 	TAN(TANL(-0.100,  0.075), TANR( 0.000,  0.000))	//	停止点の接線値

//	外側線(XZ)
#define cmDefULipOuXZC_B  	XY( 0.000,  0.000)	//	開始点の値
// The outer XZ set shares M1 (0.150, 0.200) with the outer XY set but differs at M2: 0.225 against
// 0.100.
#define cmDefULipOuXZC_M1 	XY( 0.150,  0.200)	//	中間1点の値
#define cmDefULipOuXZC_M2 	XY( 0.700,  0.225)	//	中間2点の値
#define cmDefULipOuXZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefULipOuXZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefULipOuXZC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefULipOuXZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefULipOuXZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	中間線(XY)
#define cmDefULipMdXYC_B  	XY( 0.000, -0.170)	//	開始点の値
// Only the middle line starts below zero, at -0.170, with a rising begin handle (0.100, 0.100).
// The outer and inner XY sets start at 0.
#define cmDefULipMdXYC_M1 	XY( 0.250,  0.000)	//	中間1点の値
#define cmDefULipMdXYC_M2 	XY( 0.700, -0.050)	//	中間2点の値
#define cmDefULipMdXYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefULipMdXYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.100))	//	開始点の接線値
#define cmDefULipMdXYC_TM1	TAN(TANL(-0.100, -0.100), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefULipMdXYC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefULipMdXYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	中間線(XZ)
#define cmDefULipMdXZC_B  	XY( 0.000,  0.075)	//	開始点の値
// M1 sits at X 0.300 in the middle and inner XZ sets, against 0.150 in the outer XZ set.
#define cmDefULipMdXZC_M1 	XY( 0.300,  0.300)	//	中間1点の値
#define cmDefULipMdXZC_M2 	XY( 0.700,  0.225)	//	中間2点の値
#define cmDefULipMdXZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefULipMdXZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefULipMdXZC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.100))	//	中間1点の接線値
#define cmDefULipMdXZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefULipMdXZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	内側線(XY)
#define cmDefULipInXYC_B  	XY( 0.000,  0.000)	//	開始点の値
// The inner XY set equals the middle XY set in every handle. Only its points differ: it starts at
// 0, and its M1 Y is 0.100.
#define cmDefULipInXYC_M1 	XY( 0.250,  0.100)	//	中間1点の値
#define cmDefULipInXYC_M2 	XY( 0.700, -0.050)	//	中間2点の値
#define cmDefULipInXYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefULipInXYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.100))	//	開始点の接線値
#define cmDefULipInXYC_TM1	TAN(TANL(-0.100, -0.100), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefULipInXYC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefULipInXYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	内側線(XZ)
#define cmDefULipInXZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefULipInXZC_M1 	XY( 0.300,  0.200)	//	中間1点の値
#define cmDefULipInXZC_M2 	XY( 0.700,  0.225)	//	中間2点の値
#define cmDefULipInXZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefULipInXZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefULipInXZC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.100))	//	中間1点の接線値
#define cmDefULipInXZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefULipInXZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	周囲線(XL)
#define cmDefULipArdXLC_B  	XY( 0.000,  0.200)	//	開始点の値
// The surround uses an XL set whose second coordinate climbs 0.200, 0.200, 0.350, 0.500 and never
// returns to 0. Every lip line, by contrast, ends at 0.
#define cmDefULipArdXLC_M1 	XY( 0.330,  0.200)	//	中間1点の値
#define cmDefULipArdXLC_M2 	XY( 0.660,  0.350)	//	中間2点の値
#define cmDefULipArdXLC_E  	XY( 1.000,  0.500)	//	停止点の値
// The begin handle dips to (0.100, -0.150) even though M1 holds the same 0.200 as the begin point.
#define cmDefULipArdXLC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100, -0.150))	//	開始点の接線値
#define cmDefULipArdXLC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefULipArdXLC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefULipArdXLC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	周囲線(XZ)
#define cmDefULipArdXZC_B  	XY( 0.000, -0.100)	//	開始点の値
// The XZ surround climbs -0.100, -0.050, 0.000, 0.200, reaching zero at M2.
#define cmDefULipArdXZC_M1 	XY( 0.330, -0.050)	//	中間1点の値
#define cmDefULipArdXZC_M2 	XY( 0.660,  0.000)	//	中間2点の値
#define cmDefULipArdXZC_E  	XY( 1.000,  0.200)	//	停止点の値
#define cmDefULipArdXZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefULipArdXZC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.125))	//	中間1点の接線値
#define cmDefULipArdXZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefULipArdXZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

/////////////////////////////////////////////////////////////////////////////////
//	下唇

#define cmD_DefLwrLip			 0.200			//	高さ(Z)
// The lower lip Z just above, 0.200, equals cmD_DefMouth, while the upper lip's Z is 0.600.
#define cmTH_DefLwrLip			 0.800			//	厚み(Y)
#define cmD_DefLwrLipTip		-0.300			//	先端の高さ(Z)

//	上底
#define cmTD_DefLwrLipTop1		 0.400			//	点1の厚み(Z)
#define cmTD_DefLwrLipTop2		 0.400			//	点2の厚み(Z)
#define cmTD_DefLwrLipTop3		 0.300			//	点3の厚み(Z)
#define cmTD_DefLwrLipTop4		 0.200			//	点4の厚み(Z)
#define cmTD_DefLwrLipTop5		 0.200			//	点5の厚み(Z)
#define cmTD_DefLwrLipTop6		 0.180			//	点6の厚み(Z)

//	上底先端
#define cmH_DefLwrLipTopTip1	 0.100			//	点1の高さ(Y)
#define cmH_DefLwrLipTopTip2	 0.100			//	点2の高さ(Y)
#define cmH_DefLwrLipTopTip3	 0.075			//	点3の高さ(Y)
#define cmH_DefLwrLipTopTip4	 0.050			//	点4の高さ(Y)
#define cmH_DefLwrLipTopTip5	 0.050			//	点5の高さ(Y)
#define cmH_DefLwrLipTopTip6	 0.025			//	点6の高さ(Y)

//	内側線中間点
#define cmW_DefLwrLipInPt1		 0.950			//	点1の幅(X)（唇の幅に対する総和割合）
#define cmW_DefLwrLipInPt2		 1.000			//	点2の幅(X)（唇の幅に対する総和割合）
#define cmW_DefLwrLipInPt3		 0.900			//	点3の幅(X)（唇の幅に対する総和割合）
#define cmW_DefLwrLipInPt4		 0.900			//	点4の幅(X)（唇の幅に対する総和割合）
#define cmW_DefLwrLipInPt5		 0.800			//	点5の幅(X)（唇の幅に対する総和割合）

//	中間線中間点
#define cmW_DefLwrLipMdPt1		 1.100			//	点1の幅(X)（唇の幅に対する総和割合）
#define cmW_DefLwrLipMdPt2		 1.100			//	点2の幅(X)（唇の幅に対する総和割合）
#define cmW_DefLwrLipMdPt3		 1.000			//	点3の幅(X)（唇の幅に対する総和割合）
#define cmW_DefLwrLipMdPt4		 1.000			//	点4の幅(X)（唇の幅に対する総和割合）
#define cmW_DefLwrLipMdPt5		 0.600			//	点5の幅(X)（唇の幅に対する総和割合）

//	外側線中間点
#define cmW_DefLwrLipOuPt1		 0.950			//	点1の幅(X)（唇の幅に対する総和割合）
#define cmW_DefLwrLipOuPt2		 0.950			//	点2の幅(X)（唇の幅に対する総和割合）
#define cmW_DefLwrLipOuPt3		 1.000			//	点3の幅(X)（唇の幅に対する総和割合）
#define cmW_DefLwrLipOuPt4		 1.000			//	点4の幅(X)（唇の幅に対する総和割合）
#define cmW_DefLwrLipOuPt5		 0.600			//	点5の幅(X)（唇の幅に対する総和割合）

//	周囲線中間点
#define cmW_DefLwrLipArdPt1		 0.950			//	点1の幅(X)（唇の幅に対する総和割合）
// This surround set repeats the outer line weights value for value. The upper lip has no surround
// weight set of its own.
#define cmW_DefLwrLipArdPt2		 0.950			//	点2の幅(X)（唇の幅に対する総和割合）
#define cmW_DefLwrLipArdPt3		 1.000			//	点3の幅(X)（唇の幅に対する総和割合）
#define cmW_DefLwrLipArdPt4		 1.000			//	点4の幅(X)（唇の幅に対する総和割合）
#define cmW_DefLwrLipArdPt5		 0.600			//	点5の幅(X)（唇の幅に対する総和割合）

//	内側線(XY)
#define cmDefLLipInXYC_B  	XY( 0.000,  0.000)	//	開始点の値
// This set matches the upper lip inner XY set in every value except M2 Y: +0.050 here against
// -0.050.
#define cmDefLLipInXYC_M1 	XY( 0.250,  0.100)	//	中間1点の値
#define cmDefLLipInXYC_M2 	XY( 0.700,  0.050)	//	中間2点の値
#define cmDefLLipInXYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefLLipInXYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.100))	//	開始点の接線値
#define cmDefLLipInXYC_TM1	TAN(TANL(-0.100, -0.100), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefLLipInXYC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefLLipInXYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	内側線(XZ)
#define cmDefLLipInXZC_B  	XY( 0.000,  0.000)	//	開始点の値
// This set is identical, value for value, to the upper lip inner XZ set.
#define cmDefLLipInXZC_M1 	XY( 0.300,  0.200)	//	中間1点の値
#define cmDefLLipInXZC_M2 	XY( 0.700,  0.225)	//	中間2点の値
#define cmDefLLipInXZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefLLipInXZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefLLipInXZC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.100))	//	中間1点の接線値
#define cmDefLLipInXZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefLLipInXZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	中間線(XY)
#define cmDefLLipMdXYC_B  	XY( 0.000,  0.050)	//	開始点の値
#define cmDefLLipMdXYC_M1 	XY( 0.250, -0.050)	//	中間1点の値
#define cmDefLLipMdXYC_M2 	XY( 0.700, -0.050)	//	中間2点の値
#define cmDefLLipMdXYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefLLipMdXYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefLLipMdXYC_TM1	TAN(TANL(-0.100, -0.100), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefLLipMdXYC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefLLipMdXYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	中間線(XZ)
#define cmDefLLipMdXZC_B  	XY( 0.000,  0.100)	//	開始点の値
#define cmDefLLipMdXZC_M1 	XY( 0.300,  0.300)	//	中間1点の値
#define cmDefLLipMdXZC_M2 	XY( 0.700,  0.200)	//	中間2点の値
#define cmDefLLipMdXZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefLLipMdXZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefLLipMdXZC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.100))	//	中間1点の接線値
#define cmDefLLipMdXZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefLLipMdXZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	外側線(XY)
#define cmDefLLipOuXYC_B  	XY( 0.000,  0.100)	//	開始点の値
// The outer line starts at +0.100 and drops to -0.125 at M1. It places M2 at X 0.900, nearer the
// end than the 0.700 used by every other lip line.
#define cmDefLLipOuXYC_M1 	XY( 0.175, -0.125)	//	中間1点の値
#define cmDefLLipOuXYC_M2 	XY( 0.900, -0.025)	//	中間2点の値
#define cmDefLLipOuXYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefLLipOuXYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
// M1's right handle reaches 0.200 in X, twice the usual 0.100, and slopes at -0.175.
#define cmDefLLipOuXYC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.200, -0.175))	//	中間1点の接線値
#define cmDefLLipOuXYC_TM2	TAN(TANL(-0.100, -0.075), TANR( 0.100, -0.100))	//	中間2点の接線値
#define cmDefLLipOuXYC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	外側線(XZ)
#define cmDefLLipOuXZC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefLLipOuXZC_M1 	XY( 0.175,  0.200)	//	中間1点の値
#define cmDefLLipOuXZC_M2 	XY( 0.700,  0.100)	//	中間2点の値
#define cmDefLLipOuXZC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefLLipOuXZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefLLipOuXZC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefLLipOuXZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefLLipOuXZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	周囲線(XL)
#define cmDefLLipArdXLC_B  	XY( 0.000,  0.300)	//	開始点の値
// The lower surround XL starts higher than the upper one (0.300 against 0.200) and ends lower
// (0.400 against 0.500).
#define cmDefLLipArdXLC_M1 	XY( 0.330,  0.200)	//	中間1点の値
#define cmDefLLipArdXLC_M2 	XY( 0.660,  0.300)	//	中間2点の値
#define cmDefLLipArdXLC_E  	XY( 1.000,  0.400)	//	停止点の値
#define cmDefLLipArdXLC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.120, -0.120))	//	開始点の接線値
#define cmDefLLipArdXLC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefLLipArdXLC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.100))	//	中間2点の接線値
#define cmDefLLipArdXLC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	周囲線(XZ)
#define cmDefLLipArdXZC_B  	XY( 0.000, -0.200)	//	開始点の値
// All four XZ surround values are negative, from -0.200 to -0.400, whereas the upper lip surround
// XZ ends at +0.200.
#define cmDefLLipArdXZC_M1 	XY( 0.330, -0.297)	//	中間1点の値
#define cmDefLLipArdXZC_M2 	XY( 0.660, -0.197)	//	中間2点の値
#define cmDefLLipArdXZC_E  	XY( 1.000, -0.400)	//	停止点の値
#define cmDefLLipArdXZC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefLLipArdXZC_TM1	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間1点の接線値
#define cmDefLLipArdXZC_TM2	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間2点の接線値
#define cmDefLLipArdXZC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

/////////////////////////////////////////////////////////////////////////////////
//	口内

#define cmW_DefOral				( 8.000*0.5)	//	幅(X)
// The half width above, (8.000*0.5) = 4.000, exceeds the mouth half width of 3.500. The upper
// height of 2.500 and lower of -2.000 span 4.500 in Y.
#define cmH_DefOralUpr			( 2.500)		//	上側の高さ(Y)
#define cmH_DefOralLwr			(-2.000)		//	下側の高さ(Y)
// At -7.000, this has the largest magnitude among this file's values.
#define cmD_DefOral				-7.000			//	高さ(Z)
// Only these two angles pass through Rad; every other value here is a plain length, ratio or curve
// point.
#define cmH_OralAgl				Rad( 20.000)		//	上下方向の角度
#define cmD_OralUDAgl			Rad( 15.000)		//	深度上下方向の角度
