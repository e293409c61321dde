////////////////////////////////////////////////////////////////////////////////////////////////////
////////////////////////////////////////////////////////////////////////////////////////////////////
//
//	概形パラメータ
//

/////////////////////////////////////////////////////////////////////////////////
/////////////////////////////////////////////////////////////////////////////////
//	デフォルト値

/////////////////////////////////////////////////////////////////////////////////
//	頭部

//	頭部全体サイズ
#define cmDefXSize				( 14.200*0.5)	//	幅
#define cmDefYSize				( 21.000*0.5)	//	高さ
#define cmDefZSize				( 20.000*0.5)	//	奥行

#define cmDefTempleRto			 0.800			//	側頭部調整
#define cmDefBhBtmQrtRto		 0.500			//	後頭底部調整

//	曲率
#define cmDefSubAngle1			Rad( 24.000)		//	頭部分割角度1
#define cmDefSubAngle2			Rad( 22.000)		//	頭部分割角度2
#define cmDefNflPow1			 1.000			//	頭部反偏平力[0]
#define cmDefNflPow2			 1.150			//	頭部反偏平力[1]
#define cmDefNflPow3			 0.900			//	頭部反偏平力[2]
#define cmDefNflPow4			 0.950			//	頭部反偏平力[3]

//	側頭後下部上
#define cmW_DefShBkLwrUpr		-0.200			//	幅(X)（相対）
#define cmH_DefShBkLwrUpr		 0.000			//	高さ(Y)（相対）
#define cmD_DefShBkLwrUpr		 0.000			//	高さ(Z)（相対）

//	側頭後下部下
#define cmDefBhLwrInLwr			 0.250			//	内側位置調整
#define cmDefBhLwrOuLwr			 0.200			//	外側位置調整

//	側頭前部（側頭前から側頭上までの曲線）
#define cmDefSideHeadFrZXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefSideHeadFrZXC_M  	XY( 0.250, -0.300)	//	中間点の値
#define cmDefSideHeadFrZXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefSideHeadFrZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefSideHeadFrZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefSideHeadFrZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

/////////////////////////////////////////////////////////////////////////////////
//	額部

//	額底部内側
#define cmW_DefBrowBtmIn		 1.500		//	幅(X)
#define cmH_DefBrowBtmIn		-0.500		//	高さ(Y)
#define cmD_DefBrowBtmIn		 0.000		//	高さ(Z)

//	額底部外側
#define cmW_DefBrowBtmOu		-0.200		//	幅(X)（相対）
#define cmH_DefBrowBtmOu		-0.600		//	高さ(Y)
#define cmD_DefBrowBtmOu		 0.600		//	高さ(Z)

//	額先端
#define cmH_DefBrowTip			 0.000		//	高さ(Y)
#define cmD_DefBrowTip			-0.200		//	高さ(Z)

//	額の高さ(Y)と眉の上側までの高さ(Y)の割合
#define cmBrowEBRatioIn			 0.150		//	内側
#define cmBrowEBRatioMd			 0.150		//	中央
#define cmBrowEBRatioOu			 0.200		//	外側

/////////////////////////////////////////////////////////////////////////////////
//	顔部

//	垂直調整
#define cmH_DefHCCt				-0.500		//	水平顔中心線
#define cmH_DefLJawBtmC			 0.250		//	下顎先端中央
#define cmH_DefLJawBtmOu		-0.300		//	下顎先端外側

//	水平調整 
											//	垂直半顔中心線
#define cmW_DefVCEyeSktOu		 2.100			//	眼窩外側
#define cmW_DefVCUJawOu			 0.600			//	上顎外側

//	深度調整
#define cmD_DefEyeCtIn			-1.800		//	目頭の高さ(Z)（額先端からの相対）
#define cmD_DefEyeCtOu			-0.800		//	目尻の高さ(Z)（目頭からの相対）
#define cmD_DefUJawIn			 0.000		//	上顎内側の高さ(Z)
#define cmD_DefUJawOu			-1.000		//	上顎外側の高さ(Z)

/////////////////////////////////////////////////////////////////////////////////
//	側顔部

/////////////////////////////////////////////////////////////////////////////////
//	側顔U中央線（側頭前下部下点から側頭後下部上点までの曲線）

//	ZY曲線
#define cmDefSideFaceUCtZYC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefSideFaceUCtZYC_M  	XY( 0.774, -1.400)	//	中間点の値
#define cmDefSideFaceUCtZYC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefSideFaceUCtZYC_TB 	TAN(TANL( 0.000,  0.000), TANR( 1.000,  0.000))	//	開始点の接線値
#define cmDefSideFaceUCtZYC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefSideFaceUCtZYC_TE 	TAN(TANL(-1.000,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

//	ZX曲線
#define cmDefSideFaceUCtZXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefSideFaceUCtZXC_M  	XY( 0.500,  1.100)	//	中間点の値
#define cmDefSideFaceUCtZXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefSideFaceUCtZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.000,  0.000))	//	開始点の接線値
#define cmDefSideFaceUCtZXC_TM 	TAN(TANL(-0.300,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefSideFaceUCtZXC_TE 	TAN(TANL( 0.000,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値

/////////////////////////////////////////////////////////////////////////////////
//	下顎ZX曲線（下顎先端から下顎角までの曲線）

//	ZX曲線
#define cmDefLJawZXC_B  	XY( 0.000,  0.000)	//	開始点の値
#define cmDefLJawZXC_M  	XY( 0.500,  0.250)	//	中間点の値
#define cmDefLJawZXC_E  	XY( 1.000,  0.000)	//	停止点の値
#define cmDefLJawZXC_TB 	TAN(TANL( 0.000,  0.000), TANR( 0.100,  0.000))	//	開始点の接線値
#define cmDefLJawZXC_TM 	TAN(TANL(-0.100,  0.000), TANR( 0.100,  0.000))	//	中間点の接線値
#define cmDefLJawZXC_TE 	TAN(TANL(-0.100,  0.000), TANR( 0.000,  0.000))	//	停止点の接線値
