#pragma once
// Ring grids, pole caps and bridges between rings of the wrapped polygon object.
//
// The builders create topology only: new points keep the position the host gives them (zero) and
// the caller places them. Later stages find points and polygons by the index formulas below, so
// point order, polygon order and corner order are fixed. With v(r, j) point j of ring r and k the
// points per ring (segments when closed, segments + 1 when open), a grid quad runs from ring r to
// ring r + 1 along its first edge: (v(r, j), v(r + 1, j), v(r + 1, j + 1), v(r, j + 1)); corner
// j + 1 wraps to 0 only on a closed ring. Counts below the limits (segments >= 3, grid rows >= 0,
// pole-cap rings >= 1, bridged rings of >= 3 points) are refused before anything changes.
#include "exObjectCore.h"
#include "meshBlockInfo.h"

template <typename T>
class PgObjMeshOperator : public virtual exPolygonObjectCore {
 public:
  // rows + 1 rings, ring by ring, then rows x segments quads, row by row. Invalidates point and
  // polygon array pointers; append = false empties the object first (also on failure).
  Bool AddRingGrid(Int32 rows, Int32 segments, Bool closed, Bool append, MeshBlockInfo* out) {
    if (!CountsFit(rows, 0, segments)) return false;
    const Grid g = Begin(append, segments, closed);
    if (!Grow((rows + 1) * g.k, rows * segments)) return false;
    WriteRingGrid(g.P, g.Q, rows, segments, closed, out);
    return true;
  }

  // A pole, then the rings; polygons: the fan (pole, v(0, j), v(0, j + 1)) first, then the quads.
  // Invalidates array pointers; append = false empties the object first (also on failure).
  Bool AddPoleCapStart(Int32 rings, Int32 segments, Bool closed, Bool append, MeshBlockInfo* out) {
    if (!CountsFit(rings, 1, segments)) return false;
    const Grid g = Begin(append, segments, closed);
    if (!Grow(rings * g.k + 1, rings * segments)) return false;
    WritePoleCapStart(g.P, g.Q, rings, segments, closed, out);
    return true;
  }

  // The rings, then a pole; polygons: the quads first, then the fan (v(N - 1, j), pole,
  // v(N - 1, j + 1)). Invalidates array pointers; append = false empties the object first.
  Bool AddPoleCapEnd(Int32 rings, Int32 segments, Bool closed, Bool append, MeshBlockInfo* out) {
    if (!CountsFit(rings, 1, segments)) return false;
    const Grid g = Begin(append, segments, closed);
    if (!Grow(rings * g.k + 1, rings * segments)) return false;
    WritePoleCapEnd(g.P, g.Q, rings, segments, closed, out);
    return true;
  }

  // One row of quads (a i, a i + 1, b i + 1, b i) between ring ringA of a and ring ringB of b, over
  // the first n points of both, n the smaller ring size; n quads when closed, n - 1 when open.
  // Adds polygons only; invalidates the polygon array pointer. Rings under 3 points are refused.
  Bool BridgeRings(const RingSet& a, Int32 ringA, const RingSet& b, Int32 ringB, Bool closed, MeshBlockInfo* out) {
    const Int32 n = a.pointsPerRing < b.pointsPerRing ? a.pointsPerRing : b.pointsPerRing;
    if (n < kMinSegments) return false;
    const Int32 Q = PolygonOp()->GetPolygonCount();
    if (!Grow(0, closed ? n : n - 1)) return false;
    WriteBridge(a, ringA, b, ringB, closed, Q, out);
    return true;
  }

  // The Write forms lay out the same blocks into an object already sized for them, from point P
  // and polygon Q on, so that a builder that knows all its counts resizes once. The counts must
  // pass the limits the Add forms check; nothing is checked here.
  void WriteRingGrid(Int32 P, Int32 Q, Int32 rows, Int32 segments, Bool closed, MeshBlockInfo* out) {
    ForgetPolygonIndex();  // written in place
    const Int32 k = PointsPerRing(segments, closed);
    Int32 pointCursor = P;
    Int32 polygonCursor = Q;
    FillQuadGrid(pointCursor, polygonCursor, rows, segments, closed);
    if (out) *out = {P, (rows + 1) * k, -1, -1, P, rows + 1, k, Q, rows * segments, rows, segments};
  }

  void WritePoleCapStart(Int32 P, Int32 Q, Int32 rings, Int32 segments, Bool closed, MeshBlockInfo* out) {
    ForgetPolygonIndex();  // written in place
    const Int32 k = PointsPerRing(segments, closed);
    const Int32 pole = P;
    const Int32 ring0 = P + 1;
    CPolygon* polygons = PolygonOp()->GetPolygonW();
    for (Int32 j = 0; j < segments; ++j) {
      const Int32 next = ring0 + NextCorner(j, segments, closed);
      polygons[Q + j] = CPolygon(pole, ring0 + j, next, next);
    }
    Int32 pointCursor = ring0;
    Int32 polygonCursor = Q + segments;
    FillQuadGrid(pointCursor, polygonCursor, rings - 1, segments, closed);
    if (out) *out = {P, rings * k + 1, pole, -1, ring0, rings, k, Q, rings * segments, rings, segments};
  }

  void WritePoleCapEnd(Int32 P, Int32 Q, Int32 rings, Int32 segments, Bool closed, MeshBlockInfo* out) {
    ForgetPolygonIndex();  // written in place
    const Int32 k = PointsPerRing(segments, closed);
    const Int32 pole = P + rings * k;
    Int32 pointCursor = P;
    Int32 polygonCursor = Q;
    FillQuadGrid(pointCursor, polygonCursor, rings - 1, segments, closed);
    const Int32 lastRing = P + (rings - 1) * k;
    CPolygon* polygons = PolygonOp()->GetPolygonW();
    for (Int32 j = 0; j < segments; ++j) {
      const Int32 next = lastRing + NextCorner(j, segments, closed);
      polygons[polygonCursor + j] = CPolygon(lastRing + j, pole, next, next);
    }
    if (out) *out = {P, rings * k + 1, -1, pole, P, rings, k, Q, rings * segments, rings, segments};
  }

  void WriteBridge(const RingSet& a, Int32 ringA, const RingSet& b, Int32 ringB, Bool closed, Int32 Q,
                   MeshBlockInfo* out) {
    ForgetPolygonIndex();  // written in place
    const Int32 n = a.pointsPerRing < b.pointsPerRing ? a.pointsPerRing : b.pointsPerRing;
    const Int32 h = closed ? n : n - 1;
    const Int32 m = a.firstRingPoint + ringA * a.pointsPerRing;
    const Int32 t = b.firstRingPoint + ringB * b.pointsPerRing;
    CPolygon* polygons = PolygonOp()->GetPolygonW();
    for (Int32 i = 0; i < h; ++i) {
      const Int32 next = NextCorner(i, n, closed);
      polygons[Q + i] = CPolygon(m + i, m + next, t + next, t + i);
    }
    if (out) *out = {-1, 0, -1, -1, -1, 0, 0, Q, h, 1, h};
  }

  // Writes rows x segments quads from polygon polygonCursor on, the rings starting at point
  // pointCursor; leaves polygonCursor one past the last quad and pointCursor at the first point of
  // the last ring. The polygons must already exist.
  Bool FillQuadGrid(Int32& pointCursor, Int32& polygonCursor, Int32 rows, Int32 segments, Bool closed) {
    ForgetPolygonIndex();  // written in place
    const Int32 k = closed ? segments : segments + 1;
    const Int32 perRow = segments > 0 ? segments : 0;
    // A closed ring's last quad wraps to the ring's first point; the others step to the next one.
    const Int32 stepping = closed ? perRow - 1 : perRow;
    CPolygon* polygons = PolygonOp()->GetPolygonW();
    // The cursors are kept in locals: as references they could alias the polygons written.
    Int32 point = pointCursor, polygon = polygonCursor;
    for (Int32 r = 0; r < rows; ++r) {
      CPolygon* row = polygons + polygon;
      for (Int32 j = 0; j < stepping; ++j) {
        const Int32 c = point + j;
        row[j] = CPolygon(c, c + k, c + k + 1, c + 1);
      }
      if (closed && perRow > 0) {
        const Int32 c = point + perRow - 1;
        row[perRow - 1] = CPolygon(c, c + k, point + k, point);
      }
      point += perRow;
      polygon += perRow;
      if (!closed) ++point;  // past the open ring's last point
    }
    pointCursor = point;
    polygonCursor = polygon;
    return true;
  }

 protected:
  PgObjMeshOperator() : exBaseObjectCore(kBasePart) {}

 private:
  struct Grid {
    Int32 P;  // first new point
    Int32 Q;  // first new polygon
    Int32 k;  // points per ring
  };

  // Fewer would give degenerate rings, a cap whose fan has no ring to stand on, or negative counts.
  static constexpr Int32 kMinSegments = 3;
  static Bool CountsFit(Int32 rows, Int32 minRows, Int32 segments) {
    return rows >= minRows && segments >= kMinSegments;
  }

  Grid Begin(Bool append, Int32 segments, Bool closed) {
    PolygonObject* object = PolygonOp();
    ForgetPolygonIndex();
    if (!append) object->ResizeObject(0, 0);  // result not looked at: the grow that follows decides
    return Grid{object->GetPointCount(), object->GetPolygonCount(), PointsPerRing(segments, closed)};
  }

  static Int32 PointsPerRing(Int32 segments, Bool closed) { return closed ? segments : segments + 1; }

  // One resize of both counts, as the host reports it.
  Bool Grow(Int32 newPoints, Int32 newPolygons) {
    PolygonObject* object = PolygonOp();
    return object->ResizeObject(object->GetPointCount() + newPoints, object->GetPolygonCount() + newPolygons);
  }

  static Int32 NextCorner(Int32 j, Int32 count, Bool closed) { return closed && j == count - 1 ? 0 : j + 1; }
};
