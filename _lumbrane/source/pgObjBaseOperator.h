#pragma once
// Adding, setting, finding and deleting polygons of the wrapped polygon object.
//
// A polygon matches a corner list when its stored corners, read from some corner onward in stored
// order and wrapping, equal the list; the direction is never reversed. A triangle has c == d. A
// pentagon is an n-gon whose outline has exactly five points. Every call asks the host for the
// arrays again; index arguments are not checked against the counts.
#include "exObjectCore.h"
#include "host/types.h"

template <typename T>
class PgObjBaseOperator : public virtual exPolygonObjectCore {
 public:
  // Appends polygon (a, b, c, d); its index, or -1 when the host refuses (nothing changed then).
  // Invalidates polygon array pointers; existing polygon indices keep their meaning.
  Int32 AddPolygon(Int32 a, Int32 b, Int32 c, Int32 d);
  // Overwrites polygon i; an n-gon record naming it is not updated.
  void SetPolygon(Int32 i, Int32 a, Int32 b, Int32 c, Int32 d);

  // The first triangle at or after start matching (a, b, c); -1 if none. Quads are skipped.
  Int32 FindTriangle(Int32 a, Int32 b, Int32 c, Int32 start) const;
  // The first quad at or after start matching (a, b, c, d); -1 if none.
  Int32 FindQuad(Int32 a, Int32 b, Int32 c, Int32 d, Int32 start) const;
  // The first quad at or after start in which a, b, c follow each other; its remaining corner goes
  // to fourth (if not null). -1 if none.
  Int32 FindQuadByCorner(Int32 a, Int32 b, Int32 c, Int32* fourth, Int32 start) const;
  // The first n-gon at or after start whose outline holds a, b, c one after the other; outline5 (if
  // not null) holds its outline in stored order. The search ends (-1) at the first n-gon whose
  // outline is not five points.
  Int32 FindPentagon3(Int32 a, Int32 b, Int32 c, Int32* outline5, Int32 start) const;
  // As FindPentagon3, for the pentagon holding both directed edges a -> b and c -> d, with c right
  // after b or one point after it.
  Int32 FindPentagon4(Int32 a, Int32 b, Int32 c, Int32 d, Int32* outline5, Int32 start) const;

  // The triangle (a, b, c) becomes a quad with p inserted after c; it keeps its index and its first
  // stored corner. False when the triangle is not found.
  Bool TriangleToQuad(Int32 a, Int32 b, Int32 c, Int32 p);
  // The quad (a, b, c, d) becomes the pentagon a, b, c, d, p: its slot holds (a, b, c, p), the
  // triangle (p, c, d) is appended and both are melted into one n-gon (the melt's result is not
  // tested). False when the quad is not found or the triangle cannot be added (nothing changed).
  // Clears the polygon selection.
  Bool QuadToPentagon(Int32 a, Int32 b, Int32 c, Int32 d, Int32 p);

  // The melt of the operations that select polygons for it: ClearMeltSelection clears the polygon
  // selection, SelectForMelt selects one polygon, and MeltSelection melts what they selected with
  // the host's command (its answer) and keeps the polygon index in step.
  void ClearMeltSelection();
  void SelectForMelt(Int32 polygon);
  Bool MeltSelection();

  // Deletes exactly the listed polygons (through the polygon selection, which it clears first).
  // Compacts the polygon array keeping the order; drops the n-gon records that lose a member;
  // invalidates polygon indices above the first deleted one.
  Bool DeletePolygons(Int32 n, const Int32* polygons);
  // Deletes the triangle FindTriangle finds from 0; false when there is none.
  Bool DeleteTriangle(Int32 a, Int32 b, Int32 c);
  // Deletes the quad FindQuad finds from 0; false when there is none.
  Bool DeleteQuad(Int32 a, Int32 b, Int32 c, Int32 d);
  // Deletes n-gon record ngon and its polygons (at most three); false when it has more, when the
  // record does not exist or when the host refuses. Renumbers polygons and later n-gon records.
  Bool DeletePentagon(Int32 ngon);

 protected:
  PgObjBaseOperator() : exBaseObjectCore(kBasePart) {}

 private:
  // The lowest polygon index at or after start among the polygons round a for which matches (given
  // the polygon) is true; -1 if none.
  template <typename Matches>
  Int32 FindAround(Int32 a, Int32 start, Matches matches) const;
  // FindPentagon3 and FindPentagon4, for matches given the outline: only the n-gons with a member
  // round a can hold a in their outline.
  template <typename Matches>
  Int32 FindPentagonAround(Int32 a, Int32* outline5, Int32 start, Matches matches) const;
};
