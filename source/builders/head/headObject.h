#pragma once
// The head builder: fills a fresh, empty polygon object with the head mesh in 113 numbered stages
// (0..112), run in seven groups. A stage finds the points that earlier stages made only through
// the members below: the base grid's ring record, the landmark table and the region and neck grids.
// The stage table (stageTable.cpp) names the member that runs each stage; the members live in
// stages/, one file per group or part of a group.
//
// Notation of the stages: landmark k is landmarks[k]; B(r, j) is point j of base ring r. The two
// region lines regionLines[0] and regionLines[1] are a different thing from the landmarks.
#include <initializer_list>
#include <span>
#include <utility>

#include "globalEx.h"
#include "headParamSet.h"
#include "headStageGroups.h"
#include "meshBlockInfo.h"
#include "point1DMap.h"
#include "point2DMap.h"
#include "stagePoint.h"

struct FeatureLine;
struct MeltList;
struct StagePath;

class HeadObject : public PolygonObjectEx {
 public:
  static constexpr Int32 kLandmarkCount = 392;
  static constexpr Int32 kRegionGridCount = 14;  // M0..M13
  static constexpr Int32 kRegionLineCount = 2;   // L0, L1
  static constexpr Int32 kNeckGridCount = 3;     // N0..N2

  // Wraps op (an empty polygon object, not owned) and copies params, sharing its curves. Every
  // landmark starts unset (-1).
  HeadObject(PolygonObject* op, const HeadParamSet& params);
  // Members go in reverse order: N2..N0, L1, L0, M13..M0, the record, then the wrapper, which
  // leaves the host object alone.
  ~HeadObject() override = default;
  HeadObject(const HeadObject&) = delete;
  HeadObject& operator=(const HeadObject&) = delete;

  // Runs the groups in order up to paramSet.buildStageLimit. True when every stage that was due
  // ran; the object is then marked changed and sent MSG_UPDATE. False at the first failing stage,
  // or when a coordinate came out non-finite; op then holds the mesh as far as it got.
  Bool Build();

  HeadParamSet paramSet;
  // The stage whose failure stopped the last Build; -1 when none did.
  Int32 failedStage = -1;
  Vector skullRadii{0.0, 0.0, 0.0};
  MeshBlockInfo baseGridBlock;  // written by stage 0 before anything reads it
  RingSet baseRings{0, 0, 0, false, -1, -1};
  Int32 landmarks[kLandmarkCount];
  point2DMap regionGrids[kRegionGridCount];
  point1DMap regionLines[kRegionLineCount];
  point2DMap neckGrids[kNeckGridCount];

  // The index of the point p names (stagePoint.h); -1 for kNoPoint and for a name that is unset
  // or lies outside its grid or line. Inline: the stages name thousands of points a build, most of
  // them by a kind known where they are named.
  Int32 PointOf(const StagePoint& p) const;
  // Contract: out holds points.size() entries. The points of a chain; false at the first name that
  // names no point (entries before it are written).
  Bool PointsOf(std::span<const StagePoint> points, Int32* out) const;
  Bool PointsOf(std::initializer_list<StagePoint> points, Int32* out) const {
    return PointsOf(std::span<const StagePoint>(points.begin(), points.size()), out);
  }
  // Contract: as PointsOf. The neighbours of a chain: kNoPoint gives -1 (no neighbour on that
  // side), any other name must name a point.
  Bool NeighboursOf(std::span<const StagePoint> points, Int32* out) const;
  // Contract: as PointsOf. The points, -1 where a name names none: the neighbour lists of the
  // chain operations that treat any missing neighbour as no edge.
  void PointsOrNone(std::span<const StagePoint> points, Int32* out) const;
  // True when a new point can be recorded under p: a landmark slot, or a region- or neck-grid
  // cell in use.
  Bool CanRecord(const StagePoint& p) const;
  // Records point under p; false (nothing written) when p cannot take it.
  Bool Record(const StagePoint& p, Int32 point);
  // to takes the point from names; false (nothing written) when from names no point or to cannot
  // take it.
  Bool CopyPoint(const StagePoint& to, const StagePoint& from);
  // Cuts the path (stageCut.h) and records every new point where its edge says; with newPoints
  // (path.Capacity() entries) also lists them in path order. False before any cut when a name of
  // the path names no point or a record cannot take a point; false when a cut or split fails or the
  // path added another number of points than it records (nothing is recorded then).
  Bool CutStagePath(const StagePath& path, Int32* newPoints = nullptr);
  // Melts the list's groups; false when a name holds no point or a polygon of the list is not found.
  Bool MeltListGroups(const MeltList& list);
  // The depth of the jaw's lower edge at point 3 of its five, from B(ring, 3) at point 0 to
  // B(ring, 2) at point 4, as the points lie now.
  Float JawLowerDepth(Int32 ring) const;

 private:
  // One row of the stage table (stageTable.cpp): a stage number and the member that runs it. A
  // stage without a result cannot fail and never stops its group.
  struct StageRow {
    Int32 number;
    Bool hasResult;
    Bool (HeadObject::*run)() = nullptr;
    void (HeadObject::*runWithoutResult)() = nullptr;
    constexpr StageRow(Int32 n, Bool (HeadObject::*member)()) : number(n), hasResult(true), run(member) {}
    constexpr StageRow(Int32 n, void (HeadObject::*member)()) : number(n), hasResult(false), runWithoutResult(member) {}
  };
  // Every stage built so far, in order.
  static std::span<const StageRow> StageTable();
  // Runs the stages of group k (headStageGroups.h) in order while the limit reaches them: true once
  // the next stage is beyond the limit or the group is done, false at the first failing stage.
  Bool RunStageGroup(Int32 k);

  // The groups, in build order.
  Bool BuildBaseSkull();
  Bool PlaceLandmarks();
  Bool BuildSideHead();
  Bool BuildFeatures();
  Bool RefineMesh();
  Bool ShapeDetails();
  Bool BuildNeck();

  // The base skull (baseSkull.cpp).
  Bool BuildSkullGrid();
  void SetSkullPole();
  void SetChinProfile();
  void InitLandmarks();

  // The feature lines (featureLines.cpp).
  Bool CutEyeLine();
  Bool CutMouthLine();
  Bool CutChinLine();
  Bool CutNoseSideLine();
  Bool CutNoseTipLine();
  Bool CutNoseBridgeLine();
  Bool CutUprLipLine();
  Bool CutLwrLipLine();
  Bool CutLwrLipArdLine();
  // Contract: the line's landmark slots hold points of the object. Cuts the line and records its
  // new points into the line's slots; false when a step fails or the cut added another number of
  // points than the line has slots for (the slots are then left as they were).
  Bool CutLine(const FeatureLine& line);

  // Landmark depths and widths (placeLandmarks.cpp).
  void SetEyeCornerAndUJawDepths();
  void SetEyeSocketAndUJawWidths();
  void SetNoseDepths();
  void SetLipDepths();
  Bool SetLipWidth();
  Bool SetChinWidthAndDepth();
  void SetProfileDetails();

  // The side head: cuts and melts (sideHeadCuts.cpp).
  Bool CutMouthCorner();
  Bool CutNoseWingStart();
  Bool CutLowerNoseTip();
  Bool MeltMouthCorner();
  Bool MeltPoleFanBack();
  Bool CutJawRootLine();
  Bool MeltJawRoot();
  Bool MeltPoleFanBelow();
  Bool CutJawLine();
  Bool MeltJawCorner();
  Bool CutBrowSide();

  // The side head: placing and shaping points (sideHeadShape.cpp).
  Bool SlideJawSideToMouthHeight();
  void ShapeLowerBackHeadLine();
  void PlaceTempleMiddle();
  void PlaceCheekBone();
  Bool PlaceJawRootAndCorner();
  void PlaceOuterCheekCentre();
  Bool ShapeJawCurve();
  void ShapeSideFaceCurves();
  Bool PlaceLowerBackHead();

  // Face loops, brow, eye and nose tip (faceLoops.cpp, eyeSocket.cpp, eyeOpening.cpp, noseTip.cpp).
  Bool CutLowerFaceLoop();
  Bool CutBrowLine();
  Bool CutLoopsTowardPole();
  Bool CutMouthCornerLoop();
  Bool CutLowerEyeSocket();
  Bool SlideCheekPointsToLine();
  Bool ShapeBrowAndEyeSurround();
  Bool JoinEyeCentreFan();
  Bool CutEyeRings();
  void BuildEyeOpening();
  void PlaceEyeOpeningRings();
  void PlaceEyelidContour();
  Bool CutNoseTip();

  // Nose and mouth features (noseBase.cpp, mouthLoops.cpp, lipGrid.cpp, lipShape.cpp, oralCavity.cpp).
  // The lip grid G and the oral rings R are landmark blocks (stages/lipCells.h).
  Bool CutNoseBaseLoop();
  Bool ShapeNoseTipAndWing();
  Bool ShapeSideFaceCurve();
  Bool CutLipCornerLoop();
  Bool CutUprLipLoops();
  Bool MeltUprLipCorner();
  Bool SlideUprLipCorner();
  Bool JoinLipSurroundToCornerLoop();
  Bool JoinMouthCornerLoops();
  Bool CutLowerLoopAndJawDepth();
  Bool CutUnderLwrLipLoop();
  Bool CutLwrLipLoop();
  Bool BuildLipGrid();
  Bool ShapeLips();
  Bool BuildOralCavity();
  // Stage 65: the cavity's shape, then the hiding of the mouth interior.
  Bool FinishOralCavity();
  Bool ShapeOralCavity();
  // For each side whose interior flag is off, hides the polygons spanned by its lip-grid columns
  // and its ring entries of rings 1 to 3 (unset entries skipped); the point and polygon selections
  // are left as the last side made them. False when the modeling command or the combination fails.
  Bool HideMouthInterior();

  // Region grids and the first refinement (stages/regionGrids.cpp, headRows.cpp, headColumns.cpp,
  // noseBridge.cpp, nostrilRings.cpp, philtrum.cpp, nasolabial.cpp). The grids M0..M12 name every
  // point from here on; their shapes are in stages/regionGridShapes.h.
  // Stage 66: the grids, then the ring round the eye surround.
  Bool BuildRegionGridsAndRing();
  Bool BuildRegionGrids();
  Bool CutEyeSurroundRing();
  Bool SplitHeadRows13();
  Bool SplitHeadRows56();
  Bool SplitHeadColumns();
  Bool CutBrowNoseSide();
  Bool CutNoseBridge();
  Bool BuildNostrilRings();
  Bool CutPhiltrum();
  // Stage 74: the philtrum's hollow, then the mouth slit hidden unless the upper interior shows.
  Bool ShapePhiltrumAndHideSlit();
  Bool ShapePhiltrumHollow();
  Bool HideMouthSlit();
  Bool CutNasolabial();

  // Second refinement, the neck's start and the face curves (stages/jawRows.cpp, templeFront.cpp,
  // eyeSocketRings.cpp, neckExtrusion.cpp, backOfHead.cpp, faceCurves.cpp, sideFaceCurves.cpp; the
  // curve stages' chains of cells are in faceChains.h and gridCells.h). Stage 79 leaves M12 as the
  // head's bottom ring (row 0) and the neck's lower ring (row 1), seven points each.
  Bool SplitJawRows13();
  Bool CutTempleFront();
  Bool RefineEyeSocket();
  Bool ExtrudeNeck();
  Bool ShapeBackOfHead();
  Bool AlignJawRows();
  Bool ShapeFaceUCurves();
  Bool ShapeSideFaceUCurves();
  Bool ShapeFaceVUprCurves();
  Bool ShapeFaceVLwrCurves();
  Bool ShapeSideFaceVCurves();
  Bool ShapeBtmFaceVCurves();

  // Tests run single stages through this on a builder whose mesh or grids they changed.
  friend struct HeadStageAccess;

  // Detail shaping: eye corners, eye rings and socket, eyelids (eyeCornerLoops.cpp, eyeSocketCurves.cpp,
  // eyelids.cpp, doubleEyelid.cpp).
  Bool CutEyeCornerLoops();
  void PlaceEyeRings();
  Bool SmoothEyeSurround();
  Bool ShapeSocketCurves();
  Bool AddEyelidThickness();
  Bool ShapeEyelidTops();
  Bool BuildDoubleEyelid();
  // Cuts loop, a closed loop of one edge per column of the eye-socket grid M11 that hands back its
  // points, and makes them a new row `at` of M11.
  Bool CutEyeSocketLoop(const StagePath& loop, Int32 at);
  // Detail shaping: temple, nose and nostrils (noseDetails.cpp, nostrils.cpp).
  Bool ShapeTempleCurves();
  Bool ShapeNoseBridge();
  Bool ShapeNoseWings();
  Bool ShapeNoseSeptum();
  Bool ShapeNostrils();
  Bool BuildInnerNose();
  // Detail shaping: lower neck front, bottom face, philtrum and eyebrow (bottomFace.cpp).
  Bool CutLowerNeckFront();
  Bool ShapeBottomFace();
  Bool ShapePhiltrumCurves();
  Bool ShapeEyebrow();
  // The detail stage tests run single stages on small hand-made meshes through this.
  friend class HeadDetailStageAccess;
  // The neck (neckGrids.cpp, neckFront.cpp, neckNape.cpp, neckCurves.cpp). Mi is regionGrids[i],
  // Ni neckGrids[i], Lk regionLines[k]; a cell outside its grid's rows and columns reads -1.
  // Stage 105: the neck grids, then the upper neck front.
  Bool BuildNeckGridsAndUpperFront();
  Bool BuildNeckGrids();
  Bool CutUpperNeckFront();
  Bool CutUpperNape();
  Bool CutLowerNeck();
  Bool ShapeFrontNeckCurves();
  Bool ShapeSideNeckCurves();
  Bool ShapeBackNeckCurves();
  Bool ShapeNapeHollow();
  Bool ShapeUpperNeckCurves();

  // Point j of base ring r.
  Int32 BasePoint(Int32 r, Int32 j) const { return baseRings.firstRingPoint + r * baseRings.pointsPerRing + j; }
  // The entry a new point is recorded in under p (see CanRecord); null when p cannot take one.
  const Int32* RecordSlot(const StagePoint& p) const;
  Int32* RecordSlot(const StagePoint& p) { return const_cast<Int32*>(std::as_const(*this).RecordSlot(p)); }
};

inline Int32 HeadObject::PointOf(const StagePoint& p) const {
  switch (p.kind) {
    case StagePoint::Kind::landmark:
      return p.grid >= 0 && p.grid < kLandmarkCount ? landmarks[p.grid] : -1;
    case StagePoint::Kind::base:
      return baseRings.ringCount > 0 ? BasePoint(p.grid, p.row) : -1;
    case StagePoint::Kind::pole:
      return baseRings.endPole;
    case StagePoint::Kind::region:
      return p.grid >= 0 && p.grid < kRegionGridCount ? regionGrids[p.grid].UsedEntry(p.row, p.col) : -1;
    case StagePoint::Kind::neck:
      return p.grid >= 0 && p.grid < kNeckGridCount ? neckGrids[p.grid].UsedEntry(p.row, p.col) : -1;
    case StagePoint::Kind::line:
      return p.grid >= 0 && p.grid < kRegionLineCount && p.row == 0 ? regionLines[p.grid].UsedEntry(p.col) : -1;
    case StagePoint::Kind::none:
      break;
  }
  return -1;
}
