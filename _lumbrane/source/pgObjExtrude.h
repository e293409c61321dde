#pragma once
// Extruding a quad of the wrapped polygon object; part of PgObjUniteOperator.
#include "host/types.h"
#include "host/vector.h"

// Flags of ExtrudePolygon (an array of six Bool; null for all false).
enum ExtrudeFlag : Int32 {
  EXTRUDE_DELETE_POLYGON = 0,  // delete the extruded polygon
  EXTRUDE_NO_SIDE_01 = 1,      // no side quad on corners 0-1
  EXTRUDE_NO_SIDE_12 = 2,      // no side quad on corners 1-2
  EXTRUDE_NO_SIDE_23 = 3,      // no side quad on corners 2-3
  EXTRUDE_NO_SIDE_30 = 4,      // no side quad on corners 3-0
  EXTRUDE_NO_CAP = 5,          // no cap
};

template <typename T>
class PgObjExtrude {
 public:
  // Appends points t k at corners[k] + offset (k = 0..3; their indices to newPoints when not null),
  // deletes polygon when the flag says so, then appends the side quads (c k, c k+1, t k+1, t k) for
  // k = 0..3 and the cap (t0, t1, t2, t3), each unless its flag is set. False at the first step the
  // host refuses; earlier steps stay. Invalidates array pointers; a deletion renumbers polygons
  // above polygon.
  Bool ExtrudePolygon(const Int32 corners[4], Int32 polygon, const Vector& offset, const Bool* flags, Int32* newPoints);

 protected:
  PgObjExtrude() = default;
  ~PgObjExtrude() = default;

 private:
  T& Self() { return static_cast<T&>(*this); }
};
