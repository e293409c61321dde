// The stage table: every head stage by number, the member that runs it and the file under stages/
// that holds the member; and the group drivers that run the stages.
#include <iterator>

#include "headObject.h"

std::span<const HeadObject::StageRow> HeadObject::StageTable() {
  // clang-format off
  static constexpr StageRow kRows[] = {
      // base skull
      {0, &HeadObject::BuildSkullGrid},                 // baseSkull.cpp
      {1, &HeadObject::SetSkullPole},                   // baseSkull.cpp
      {2, &HeadObject::SetChinProfile},                 // baseSkull.cpp
      // feature lines
      {3, &HeadObject::CutEyeLine},                     // featureLines.cpp
      {4, &HeadObject::CutMouthLine},                   // featureLines.cpp
      {5, &HeadObject::CutChinLine},                    // featureLines.cpp
      {6, &HeadObject::CutNoseSideLine},                // featureLines.cpp
      {7, &HeadObject::CutNoseTipLine},                 // featureLines.cpp
      {8, &HeadObject::CutNoseBridgeLine},              // featureLines.cpp
      {9, &HeadObject::CutUprLipLine},                  // featureLines.cpp
      {10, &HeadObject::CutLwrLipLine},                 // featureLines.cpp
      {11, &HeadObject::CutLwrLipArdLine},              // featureLines.cpp
      // landmark depths and widths
      {12, &HeadObject::SetEyeCornerAndUJawDepths},     // placeLandmarks.cpp
      {13, &HeadObject::SetEyeSocketAndUJawWidths},     // placeLandmarks.cpp
      {14, &HeadObject::SetNoseDepths},                 // placeLandmarks.cpp
      {15, &HeadObject::SetLipDepths},                  // placeLandmarks.cpp
      {16, &HeadObject::SetLipWidth},                   // placeLandmarks.cpp
      {17, &HeadObject::SetChinWidthAndDepth},          // placeLandmarks.cpp
      {18, &HeadObject::SetProfileDetails},             // placeLandmarks.cpp
      // the side head
      {19, &HeadObject::SlideJawSideToMouthHeight},     // sideHeadShape.cpp
      {20, &HeadObject::ShapeLowerBackHeadLine},        // sideHeadShape.cpp
      {21, &HeadObject::CutMouthCorner},                // sideHeadCuts.cpp
      {22, &HeadObject::CutNoseWingStart},              // sideHeadCuts.cpp
      {23, &HeadObject::CutLowerNoseTip},               // sideHeadCuts.cpp
      {24, &HeadObject::MeltMouthCorner},               // sideHeadCuts.cpp
      {25, &HeadObject::MeltPoleFanBack},               // sideHeadCuts.cpp
      {26, &HeadObject::CutJawRootLine},                // sideHeadCuts.cpp
      {27, &HeadObject::MeltJawRoot},                   // sideHeadCuts.cpp
      {28, &HeadObject::MeltPoleFanBelow},              // sideHeadCuts.cpp
      {29, &HeadObject::CutJawLine},                    // sideHeadCuts.cpp
      {30, &HeadObject::MeltJawCorner},                 // sideHeadCuts.cpp
      {31, &HeadObject::CutBrowSide},                   // sideHeadCuts.cpp
      {32, &HeadObject::PlaceTempleMiddle},             // sideHeadShape.cpp
      {33, &HeadObject::PlaceCheekBone},                // sideHeadShape.cpp
      {34, &HeadObject::PlaceJawRootAndCorner},         // sideHeadShape.cpp
      {35, &HeadObject::PlaceOuterCheekCentre},         // sideHeadShape.cpp
      {36, &HeadObject::ShapeJawCurve},                 // sideHeadShape.cpp
      {37, &HeadObject::ShapeSideFaceCurves},           // sideHeadShape.cpp
      {38, &HeadObject::PlaceLowerBackHead},            // sideHeadShape.cpp
      // face loops, brow, eye and nose tip
      {39, &HeadObject::CutLowerFaceLoop},              // faceLoops.cpp
      {40, &HeadObject::CutBrowLine},                   // faceLoops.cpp
      {41, &HeadObject::CutLoopsTowardPole},            // faceLoops.cpp
      {42, &HeadObject::CutMouthCornerLoop},            // faceLoops.cpp
      {43, &HeadObject::CutLowerEyeSocket},             // eyeSocket.cpp
      {44, &HeadObject::SlideCheekPointsToLine},        // eyeSocket.cpp
      {45, &HeadObject::ShapeBrowAndEyeSurround},       // eyeSocket.cpp
      {46, &HeadObject::JoinEyeCentreFan},              // eyeSocket.cpp
      {47, &HeadObject::CutEyeRings},                   // eyeOpening.cpp
      {48, &HeadObject::BuildEyeOpening},               // eyeOpening.cpp
      {49, &HeadObject::CutNoseTip},                    // noseTip.cpp
      // nose and mouth features
      {50, &HeadObject::CutNoseBaseLoop},               // noseBase.cpp
      {51, &HeadObject::ShapeNoseTipAndWing},           // noseBase.cpp
      {52, &HeadObject::ShapeSideFaceCurve},            // noseBase.cpp
      {53, &HeadObject::CutLipCornerLoop},              // mouthLoops.cpp
      {54, &HeadObject::CutUprLipLoops},                // mouthLoops.cpp
      {55, &HeadObject::MeltUprLipCorner},              // mouthLoops.cpp
      {56, &HeadObject::SlideUprLipCorner},             // mouthLoops.cpp
      {57, &HeadObject::JoinLipSurroundToCornerLoop},   // mouthLoops.cpp
      {58, &HeadObject::JoinMouthCornerLoops},          // mouthLoops.cpp
      {59, &HeadObject::CutLowerLoopAndJawDepth},       // mouthLoops.cpp
      {60, &HeadObject::CutUnderLwrLipLoop},            // mouthLoops.cpp
      {61, &HeadObject::CutLwrLipLoop},                 // mouthLoops.cpp
      {62, &HeadObject::BuildLipGrid},                  // lipGrid.cpp
      {63, &HeadObject::ShapeLips},                     // lipShape.cpp
      {64, &HeadObject::BuildOralCavity},               // oralCavity.cpp
      {65, &HeadObject::FinishOralCavity},              // oralCavity.cpp
      // region grids and the first refinement
      {66, &HeadObject::BuildRegionGridsAndRing},       // headRows.cpp
      {67, &HeadObject::SplitHeadRows13},               // headRows.cpp
      {68, &HeadObject::SplitHeadRows56},               // headRows.cpp
      {69, &HeadObject::SplitHeadColumns},              // headColumns.cpp
      {70, &HeadObject::CutBrowNoseSide},               // noseBridge.cpp
      {71, &HeadObject::CutNoseBridge},                 // noseBridge.cpp
      {72, &HeadObject::BuildNostrilRings},             // nostrilRings.cpp
      {73, &HeadObject::CutPhiltrum},                   // philtrum.cpp
      {74, &HeadObject::ShapePhiltrumAndHideSlit},      // philtrum.cpp
      {75, &HeadObject::CutNasolabial},                 // nasolabial.cpp
      // second refinement, the neck's start and the face curves
      {76, &HeadObject::SplitJawRows13},                // jawRows.cpp
      {77, &HeadObject::CutTempleFront},                // templeFront.cpp
      {78, &HeadObject::RefineEyeSocket},               // eyeSocketRings.cpp
      {79, &HeadObject::ExtrudeNeck},                   // neckExtrusion.cpp
      {80, &HeadObject::ShapeBackOfHead},               // backOfHead.cpp
      {81, &HeadObject::AlignJawRows},                  // jawRows.cpp
      {82, &HeadObject::ShapeFaceUCurves},              // faceCurves.cpp
      {83, &HeadObject::ShapeSideFaceUCurves},          // sideFaceCurves.cpp
      {84, &HeadObject::ShapeFaceVUprCurves},           // faceCurves.cpp
      {85, &HeadObject::ShapeFaceVLwrCurves},           // faceCurves.cpp
      {86, &HeadObject::ShapeSideFaceVCurves},          // sideFaceCurves.cpp
      {87, &HeadObject::ShapeBtmFaceVCurves},           // sideFaceCurves.cpp
      // detail shaping: eyes, eyelids, temple, nose, bottom face, philtrum and eyebrow
      {88, &HeadObject::CutEyeCornerLoops},             // eyeCornerLoops.cpp
      {89, &HeadObject::PlaceEyeRings},                 // eyeCornerLoops.cpp
      {90, &HeadObject::SmoothEyeSurround},             // eyeCornerLoops.cpp
      {91, &HeadObject::ShapeSocketCurves},             // eyeSocketCurves.cpp
      {92, &HeadObject::AddEyelidThickness},            // eyelids.cpp
      {93, &HeadObject::ShapeEyelidTops},               // eyelids.cpp
      {94, &HeadObject::BuildDoubleEyelid},             // doubleEyelid.cpp
      {95, &HeadObject::ShapeTempleCurves},             // browAndTemple.cpp
      {96, &HeadObject::ShapeNoseBridge},               // noseDetails.cpp
      {97, &HeadObject::ShapeNoseWings},                // noseDetails.cpp
      {98, &HeadObject::ShapeNoseSeptum},               // noseDetails.cpp
      {99, &HeadObject::ShapeNostrils},                 // nostrils.cpp
      {100, &HeadObject::BuildInnerNose},               // nostrils.cpp
      {101, &HeadObject::CutLowerNeckFront},            // bottomFace.cpp
      {102, &HeadObject::ShapeBottomFace},              // bottomFace.cpp
      {103, &HeadObject::ShapePhiltrumCurves},          // bottomFace.cpp
      {104, &HeadObject::ShapeEyebrow},                 // browAndTemple.cpp
      // the neck
      {105, &HeadObject::BuildNeckGridsAndUpperFront},  // neckGrids.cpp
      {106, &HeadObject::CutUpperNape},                 // neckNape.cpp
      {107, &HeadObject::CutLowerNeck},                 // neckNape.cpp
      {108, &HeadObject::ShapeFrontNeckCurves},         // neckCurves.cpp
      {109, &HeadObject::ShapeSideNeckCurves},          // neckCurves.cpp
      {110, &HeadObject::ShapeBackNeckCurves},          // neckCurves.cpp
      {111, &HeadObject::ShapeNapeHollow},              // neckCurves.cpp
      {112, &HeadObject::ShapeUpperNeckCurves},         // neckCurves.cpp
  };
  // clang-format on

  // Rows run 0, 1, 2, ... without a gap, one for every stage.
  constexpr auto kRowsInOrder = [] {
    Int32 expected = 0;
    for (const StageRow& row : kRows)
      if (row.number != expected++) return false;
    return expected == kHeadStageCount;
  };
  static_assert(kRowsInOrder(), "stage rows are numbered 0 to 112 without a gap");
  return kRows;
}

Bool HeadObject::RunStageGroup(Int32 k) {
  const HeadStageGroup& group = kHeadStageGroups[k];
  for (const StageRow& row : StageTable()) {
    if (row.number < group.first || row.number > group.last) continue;
    if (paramSet.buildStageLimit < row.number) return true;
    if (row.hasResult) {
      if (!(this->*row.run)()) {
        failedStage = row.number;
        return false;
      }
    } else {
      (this->*row.runWithoutResult)();
    }
  }
  return true;
}

Bool HeadObject::BuildBaseSkull() { return RunStageGroup(0); }
Bool HeadObject::PlaceLandmarks() { return RunStageGroup(1); }
Bool HeadObject::BuildSideHead() { return RunStageGroup(2); }
Bool HeadObject::BuildFeatures() { return RunStageGroup(3); }
Bool HeadObject::RefineMesh() { return RunStageGroup(4); }
Bool HeadObject::ShapeDetails() { return RunStageGroup(5); }
Bool HeadObject::BuildNeck() { return RunStageGroup(6); }
