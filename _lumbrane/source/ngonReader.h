#pragma once
// Reading the host's n-gon records: an outline's points and the polygons an n-gon is made of.
#include "host/pointobject.h"
#include "host/types.h"

// One n-gon record together with the polygon object whose polygons its entries name.
struct NgonReader {
  const Pgon* ngon = nullptr;
  const PolygonObject* op = nullptr;
};

// The outline's points in order (for each edge entry, the first point of its side); the count, or
// 0 when an entry is not an outline edge (bit 30), names a polygon the object does not have, or
// the outline has more points than capacity.
Int32 GetNgonPoints(const NgonReader& reader, Int32 capacity, Int32* out);
// As above, with the object's polygon array and count already at hand (for reading many records).
Int32 GetNgonPoints(const Pgon& ngon, const CPolygon* polygons, Int32 polygonCount, Int32 capacity, Int32* out);

// The host's polygon count n of the n-gon; -1 when n is above 3. out starts as -1, -1, -1 and then
// receives the first n distinct polygon indices met along the edge entries.
Int32 GetNgonPolygons(const NgonReader& reader, Int32 out[3]);

// Writes to out the list in, rotated so that first leads; out is left unchanged when first is not in the list.
// in and out may be the same array.
void RotatePentagon(Int32 first, const Int32 in[5], Int32 out[5]);
