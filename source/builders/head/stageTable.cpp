// The stage table: every head stage by number and the member that runs it, and the group drivers
// that run them. A new stage is one row here and one member in its group's file under stages/.
#include <iterator>

#include "headObject.h"

std::span<const HeadObject::StageRow> HeadObject::StageTable() {
  // clang-format off
  static constexpr StageRow kRows[] = {
      // base skull
      {0, &HeadObject::BuildSkullGrid},
      {1, &HeadObject::SetSkullPole},
      {2, &HeadObject::SetChinProfile},
      // feature lines
      {3, &HeadObject::CutEyeLine},
      {4, &HeadObject::CutMouthLine},
      {5, &HeadObject::CutChinLine},
      {6, &HeadObject::CutNoseSideLine},
      {7, &HeadObject::CutNoseTipLine},
      {8, &HeadObject::CutNoseBridgeLine},
      {9, &HeadObject::CutUprLipLine},
      {10, &HeadObject::CutLwrLipLine},
      {11, &HeadObject::CutLwrLipArdLine},
      // landmark depths and widths
      {12, &HeadObject::SetEyeCornerAndUJawDepths},
      {13, &HeadObject::SetEyeSocketAndUJawWidths},
      {14, &HeadObject::SetNoseDepths},
      {15, &HeadObject::SetLipDepths},
      {16, &HeadObject::SetLipWidth},
      {17, &HeadObject::SetChinWidthAndDepth},
      {18, &HeadObject::SetProfileDetails},
      // the side head
      {19, &HeadObject::SlideJawSideToMouthHeight},
      {20, &HeadObject::ShapeLowerBackHeadLine},
      {21, &HeadObject::CutMouthCorner},
      {22, &HeadObject::CutNoseWingStart},
      {23, &HeadObject::CutLowerNoseTip},
      {24, &HeadObject::MeltMouthCorner},
      {25, &HeadObject::MeltPoleFanBack},
      {26, &HeadObject::CutJawRootLine},
      {27, &HeadObject::MeltJawRoot},
      {28, &HeadObject::MeltPoleFanBelow},
      {29, &HeadObject::CutJawLine},
      {30, &HeadObject::MeltJawCorner},
      {31, &HeadObject::CutBrowSide},
      {32, &HeadObject::PlaceTempleMiddle},
      {33, &HeadObject::PlaceCheekBone},
      {34, &HeadObject::PlaceJawRootAndCorner},
      {35, &HeadObject::PlaceOuterCheekCentre},
      {36, &HeadObject::ShapeJawCurve},
      {37, &HeadObject::ShapeSideFaceCurves},
      {38, &HeadObject::PlaceLowerBackHead},
      // face loops, brow, eye and nose tip
      {39, &HeadObject::CutLowerFaceLoop},
      {40, &HeadObject::CutBrowLine},
      {41, &HeadObject::CutLoopsTowardPole},
      {42, &HeadObject::CutMouthCornerLoop},
      {43, &HeadObject::CutLowerEyeSocket},
      {44, &HeadObject::SlideCheekPointsToLine},
      {45, &HeadObject::ShapeBrowAndEyeSurround},
      {46, &HeadObject::JoinEyeCentreFan},
      {47, &HeadObject::CutEyeRings},
      {48, &HeadObject::BuildEyeOpening},
      {49, &HeadObject::CutNoseTip},
      // nose and mouth features
      {50, &HeadObject::CutNoseBaseLoop},
      {51, &HeadObject::ShapeNoseTipAndWing},
      {52, &HeadObject::ShapeSideFaceCurve},
      {53, &HeadObject::CutLipCornerLoop},
      {54, &HeadObject::CutUprLipLoops},
      {55, &HeadObject::MeltUprLipCorner},
      {56, &HeadObject::SlideUprLipCorner},
      {57, &HeadObject::JoinLipSurroundToCornerLoop},
      {58, &HeadObject::JoinMouthCornerLoops},
      {59, &HeadObject::CutLowerLoopAndJawDepth},
      {60, &HeadObject::CutUnderLwrLipLoop},
      {61, &HeadObject::CutLwrLipLoop},
      {62, &HeadObject::BuildLipGrid},
      {63, &HeadObject::ShapeLips},
      {64, &HeadObject::BuildOralCavity},
      {65, &HeadObject::FinishOralCavity},
      // region grids and the first refinement
      {66, &HeadObject::BuildRegionGridsAndRing},
      {67, &HeadObject::SplitHeadRows13},
      {68, &HeadObject::SplitHeadRows56},
      {69, &HeadObject::SplitHeadColumns},
      {70, &HeadObject::CutBrowNoseSide},
      {71, &HeadObject::CutNoseBridge},
      {72, &HeadObject::BuildNostrilRings},
      {73, &HeadObject::CutPhiltrum},
      {74, &HeadObject::ShapePhiltrumAndHideSlit},
      {75, &HeadObject::CutNasolabial},
      // second refinement, the neck's start and the face curves
      {76, &HeadObject::SplitJawRows13},
      {77, &HeadObject::CutTempleFront},
      {78, &HeadObject::RefineEyeSocket},
      {79, &HeadObject::ExtrudeNeck},
      {80, &HeadObject::ShapeBackOfHead},
      {81, &HeadObject::AlignJawRows},
      {82, &HeadObject::ShapeFaceUCurves},
      {83, &HeadObject::ShapeSideFaceUCurves},
      {84, &HeadObject::ShapeFaceVUprCurves},
      {85, &HeadObject::ShapeFaceVLwrCurves},
      {86, &HeadObject::ShapeSideFaceVCurves},
      {87, &HeadObject::ShapeBtmFaceVCurves},
      // detail shaping: eyes, eyelids, temple, nose, bottom face, philtrum and eyebrow
      {88, &HeadObject::CutEyeCornerLoops},
      {89, &HeadObject::PlaceEyeRings},
      {90, &HeadObject::SmoothEyeSurround},
      {91, &HeadObject::ShapeSocketCurves},
      {92, &HeadObject::AddEyelidThickness},
      {93, &HeadObject::ShapeEyelidTops},
      {94, &HeadObject::BuildDoubleEyelid},
      {95, &HeadObject::ShapeTempleCurves},
      {96, &HeadObject::ShapeNoseBridge},
      {97, &HeadObject::ShapeNoseWings},
      {98, &HeadObject::ShapeNoseSeptum},
      {99, &HeadObject::ShapeNostrils},
      {100, &HeadObject::BuildInnerNose},
      {101, &HeadObject::CutLowerNeckFront},
      {102, &HeadObject::ShapeBottomFace},
      {103, &HeadObject::ShapePhiltrumCurves},
      {104, &HeadObject::ShapeEyebrow},
      // the neck
      {105, &HeadObject::BuildNeckGridsAndUpperFront},
      {106, &HeadObject::CutUpperNape},
      {107, &HeadObject::CutLowerNeck},
      {108, &HeadObject::ShapeFrontNeckCurves},
      {109, &HeadObject::ShapeSideNeckCurves},
      {110, &HeadObject::ShapeBackNeckCurves},
      {111, &HeadObject::ShapeNapeHollow},
      {112, &HeadObject::ShapeUpperNeckCurves},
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
      if (!(this->*row.run)()) return false;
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
