#pragma once
// Adding and deleting points of a point object; part of PtObjBaseOperator.
//
// Points are only appended here: existing indices keep their meaning until a delete. Each call
// asks the host for the arrays again.
#include "host/pointobject.h"
#include "host/types.h"
#include "host/vector.h"

template <typename T>
class PtObjPointEditing {
 public:
  // Appends the n points; returns the new point count (the first new index is the result minus n),
  // or -1 when the host refuses the change (nothing copied then). Invalidates point array pointers.
  Int32 AddPoints(Int32 n, const Vector* points);

  // Deletes exactly the listed points through the host's point delete; clears the point selection
  // first. Renumbers points (the last ones fill the holes) and polygons; invalidates every index
  // table the caller keeps unless it remaps it (see DeletePoints).
  Bool DeletePointList(Int32 n, const Int32* points);

  // Deletes the points table[slots[0 .. n-1]] and keeps table valid: an entry that named a deleted
  // point becomes -1, one that named a moved point follows it, none is left at or above the new
  // point count. False (nothing deleted, table unchanged) when the host refuses or memory runs out.
  Bool DeletePoints(Int32 n, const Int32* slots, Int32 tableLength, Int32* table);

 protected:
  PtObjPointEditing() = default;
  ~PtObjPointEditing() = default;

 private:
  T& Self() { return static_cast<T&>(*this); }
};
