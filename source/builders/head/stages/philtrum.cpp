// The philtrum: its row and column in the grid M8 between the nose and the upper lip, its hollow,
// and the hiding of the mouth slit behind the upper lip.
#include <iterator>

#include "stageCut.h"
#include "modelingCommands.h"

using namespace headpath;

namespace {
constexpr StagePath kPhiltrumJoin = Open({Cut(M(8, 0, 2), M(8, 2, 2), kAtStart), Cut(M(8, 0, 4), M(8, 2, 4), kAtEnd)});
static_assert(PathFits(kPhiltrumJoin));

constexpr StagePath kPhiltrumRow = Open({
    Cut(M(8, 0, 0), M(8, 1, 0), kAtEnd),
    CutInto(M(8, 0, 1), M(8, 2, 1), Fraction(0.5), M(8, 1, 1), M(10, 1, 1)),
    Cut(M(8, 0, 2), M(8, 2, 2), Fraction(0.5)),
    CutInto(M(8, 0, 2), M(8, 2, 4), Fraction(0.5), M(8, 1, 3)),
    Cut(M(8, 0, 2), M(8, 0, 4), Fraction(0.5)),
});
static_assert(PathFits(kPhiltrumRow) && kPhiltrumRow.Capacity() == 4);

constexpr MeltList kPhiltrumMelt = Triangles({
    {M(8, 0, 3), M(8, 0, 2), M(8, 1, 3)},
    {M(8, 0, 2), M(8, 1, 2), M(8, 1, 3)},
});
static_assert(MeltFits(kPhiltrumMelt));

// The points round the mouth slit whose polygons are hidden with the upper mouth interior.
constexpr StagePoint kMouthSlit[] = {M(8, 0, 2), M(8, 0, 3), M(8, 0, 4), M(8, 1, 2), M(8, 1, 3), M(8, 2, 2), M(8, 2, 4)};
}  // namespace

Bool HeadObject::CutPhiltrum() {
  return CutStagePath(kPhiltrumJoin) && CutStagePath(kPhiltrumRow) && MeltListGroups(kPhiltrumMelt);
}

Bool HeadObject::ShapePhiltrumHollow() {
  const UJawParams& jaw = paramSet.uJaw;
  Int32 row[4];
  if (!PointsOf({M(8, 1, 0), M(8, 1, 1), M(8, 1, 2), M(8, 1, 3)}, row)) return false;
  Int32 p[3];
  if (!PointsOf({M(8, 0, 3), M(8, 0, 4), M(8, 2, 4)}, p)) return false;
  const Int32 inner = p[0], lipInner = p[1], lipOuter = p[2];
  const Int32 outer = row[3];

  if (!MoveEndToCutPoint(inner, outer, CutSpec{jaw.cmW_DefPhiltrumHollow, CUTKIND_OFFSET_X})) return false;
  RemapChainCoordinate(4, row, 1, 0);
  if (!MoveEndToCutPoint(lipInner, inner, CutSpec{jaw.cmH_DefPltrmHlwIn, CUTKIND_OFFSET_Y})) return false;
  const CutSpec outerHeight{GetPointY(lipOuter) + jaw.cmH_DefPltrmHlwOu, CUTKIND_ABSOLUTE_Y};
  if (!MoveStartToCutPoint(outer, row[2], outerHeight)) return false;
  SetPointZRelative(inner, lipInner, -jaw.cmD_DefPltrmHlwIn);
  SetPointZRelative(outer, lipOuter, -jaw.cmD_DefPltrmHlwOu);
  return true;
}

// The slit's points join whatever the point selection holds already; the modeling command leaves
// the polygons they span in the polygon selection, and those join the hidden polygons.
Bool HeadObject::HideMouthSlit() {
  if (paramSet.mouth.showUprMouthInterior) return true;
  Int32 points[std::size(kMouthSlit)];
  for (size_t i = 0; i < std::size(kMouthSlit); ++i)
    if ((points[i] = PointOf(kMouthSlit[i])) < 0) return false;
  BaseSelect* selection = PointOp()->GetPointS();
  if (selection == nullptr) return false;
  for (Int32 point : points) selection->Select(point);
  if (!SendCommandOnSelectedPoints(op)) return false;
  return BaseSelectCombine(PolygonOp()->GetPolygonS(), PolygonOp()->GetPolygonH());
}

Bool HeadObject::ShapePhiltrumAndHideSlit() { return ShapePhiltrumHollow() && HideMouthSlit(); }
