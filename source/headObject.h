#pragma once
// The head builder: fills a fresh, empty polygon object with the head mesh in 113 numbered stages
// (0..112), run in seven groups. A stage finds the points that earlier stages made only through
// the members below: the base grid's ring record, the landmark table and the region and neck grids.
//
// Notation of the stages: landmark k is landmarks[k]; B(r, j) is point j of base ring r. The two
// region lines regionLines[0] and regionLines[1] are a different thing from the landmarks.
#include "globalEx.h"
#include "headParamSet.h"
#include "meshBlockInfo.h"
#include "point1DMap.h"
#include "point2DMap.h"

struct FeatureLine;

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
  Vector skullRadii{0.0, 0.0, 0.0};
  MeshBlockInfo baseGridBlock;  // written by stage 0 before anything reads it
  RingSet baseRings{0, 0, 0, false, -1, -1};
  Int32 landmarks[kLandmarkCount];
  point2DMap regionGrids[kRegionGridCount];
  point1DMap regionLines[kRegionLineCount];
  point2DMap neckGrids[kNeckGridCount];

 private:
  // The groups; each tests the limit before each of its stages and returns true once the next
  // stage is beyond it.
  Bool BuildBaseSkull();  // stages 0-11
  Bool PlaceLandmarks();  // 12-18
  Bool BuildSideHead();   // 19-38
  Bool BuildFeatures();   // 39-65
  Bool RefineMesh();      // 66-87
  Bool ShapeDetails();    // 88-104
  Bool BuildNeck();       // 105-112

  // Group A.
  Bool BuildSkullGrid();   // stage 0
  void SetSkullPole();     // stage 1
  void SetChinProfile();   // stage 2
  Bool CutFeatureLines();  // InitLandmarks, stages 3-11
  void InitLandmarks();
  Bool CutEyeLine();         // stage 3
  Bool CutMouthLine();       // 4
  Bool CutChinLine();        // 5
  Bool CutNoseSideLine();    // 6
  Bool CutNoseTipLine();     // 7
  Bool CutNoseBridgeLine();  // 8
  Bool CutUprLipLine();      // 9
  Bool CutLwrLipLine();      // 10
  Bool CutLwrLipArdLine();   // 11
  // Contract: the line's landmark slots hold points of the object. Cuts the line and records its
  // new points into the line's slots; false when a step fails or the cut added another number of
  // points than the line has slots for (the slots are then left as they were).
  Bool CutLine(const FeatureLine& line);

  Bool StageRuns(Int32 stage) const { return paramSet.buildStageLimit >= stage; }
  // Point j of base ring r.
  Int32 BasePoint(Int32 r, Int32 j) const { return baseRings.firstRingPoint + r * baseRings.pointsPerRing + j; }
};
