#pragma once
// The eyeball builder: fills a fresh polygon object with the four parts (sclera, iris, pupil cup,
// cornea) and the bridge rows between them, hides the parts that are switched off, and sets the
// point and polygon selections to one part on request.
//
// Layout of the object after Build: points sclera, iris, pupil, cornea; polygons sclera, iris,
// iris-sclera bridge, pupil, pupil-iris bridge, cornea, cornea-sclera bridge. The eye's axis is +y
// with its centre at the origin; ring point k lies at (r cos(k a), h, r sin(k a)).
#include <vector>

#include "eyeballParams.h"
#include "objectEx.h"

class EyeballObject : public PolygonObjectEx {
 public:
  // Wraps op (not owned), which must be an empty polygon object, and copies params.
  EyeballObject(PolygonObject* op, const EyeballParams& params);

  // Builds the four parts into op, sized once for all of them. False when the record is outside the
  // builder's limits, when its index plan does not fit (Int32 counts, the cornea's sclera ring, the
  // fade rows), when the pupil is not inside the iris, when the host refuses the resize (op then
  // stays empty), or when a coordinate came out non-finite (op then holds the built mesh).
  Bool Build();
  // Sets the point and polygon selections to one part (its block and the bridge it owns). After
  // Build only.
  void SelectSclera();
  void SelectIris();
  void SelectPupil();
  void SelectCornea();

  EyeballParams params;
  MeshBlockInfo scleraBlock{};
  MeshBlockInfo irisBlock{};
  MeshBlockInfo pupilBlock{};
  MeshBlockInfo corneaBlock{};
  // A bridge row belongs to the part named first.
  MeshBlockInfo irisScleraBridge{};
  MeshBlockInfo pupilIrisBridge{};
  MeshBlockInfo corneaScleraBridge{};
  RingSet scleraRings;
  RingSet irisRings;
  RingSet pupilRings;
  RingSet corneaRings;
  Float angleStep = 0.0;
  // cos and sin of k angleStep for each segment k.
  std::vector<Float> segmentCos;
  std::vector<Float> segmentSin;
  // Sclera plan.
  Float scleraStep = 0.0;
  Float irisRingAngle = 0.0;
  Float irisRingHeight = 0.0;
  Float corneaBaseAngle = 0.0;
  Float corneaBaseHeight = 0.0;
  Bool extraCorneaRing = false;
  Int32 corneaBaseRing = 0;
  Int32 scleraRingCount = 0;  // the iris ring included, the pole not
  // Iris plan.
  Float irisStartAngle = 0.0;
  Float irisCentreY = 0.0;
  Float irisEndAngle = 0.0;
  Float pupilRingHeight = 0.0;  // includes pupilDepth after the build
  Int32 irisRingCount = 0;
  Float irisRowStep = 0.0;
  // Pupil plan.
  Float pupilStep = 0.0;
  Int32 pupilRowCount = 0;  // the pole counting as one
  // Cornea plan.
  Float corneaStartAngle = 0.0;
  Float corneaCentreY = 0.0;
  Int32 corneaRingCount = 0;
  Float corneaRowStep = 0.0;
  // The mesh's size and the next free point and polygon while the parts are laid.
  Int32 meshPoints = 0;
  Int32 meshPolygons = 0;
  Int32 nextPoint = 0;
  Int32 nextPolygon = 0;

 private:
  // The parts' and bridges' counts, checked against the Int32 limit, into meshPoints and
  // meshPolygons; false when a plan does not fit.
  Bool PlanMesh();
  // Each lays its part from nextPoint and nextPolygon on into the sized mesh.
  void BuildSclera();
  void BuildIris();
  void BuildPupil();
  void BuildCornea();
  Bool CalcScleraRings();
  Bool CalcIrisRings();
  Bool CalcPupilRows();
  Bool CalcCorneaRows();
  void HideSclera();
  void HideIris();
  void HidePupil();
  void HideCornea();

  // Moves the cursors past a block just laid.
  void TakeBlock(const MeshBlockInfo& block);
  // Places every point of one ring of rings (valid ring index) on a circle around the axis.
  void PlaceRing(const RingSet& rings, Int32 ring, Float radius, Float height);
  void SelectPart(const MeshBlockInfo& block, const MeshBlockInfo* bridge);
};
