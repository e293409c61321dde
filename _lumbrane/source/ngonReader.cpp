/*
 * Reads n-gon records: outline points from the edge entries, the distinct polygons behind an
 * n-gon, and a rotation of a five-point list. The NgonReader forms fetch the object's polygon
 * array and count on each call.
 */
#include "ngonReader.h"

#include <cstring>

Int32 GetNgonPoints(const NgonReader& reader, Int32 capacity, Int32* out) {
  return GetNgonPoints(*reader.ngon, reader.op->GetPolygonR(), reader.op->GetPolygonCount(), capacity, out);
}

Int32 GetNgonPoints(const Pgon& ngon, const CPolygon* polygons, Int32 polygonCount, Int32 capacity, Int32* out) {
  const Int32 n = ngon.GetEdgeCount();
  // This is checked before writing, so a short out receives nothing; a later failure can leave out
  // partly written.
  if (n > capacity) return 0;
  for (Int32 i = 0; i < n; ++i) {
    const UInt32 e = ngon.GetEdge(i);
    if ((e & Pgon::kInnerEdgeBit) != 0) return 0;
    const Int32 polygon = Pgon::EdgePolygon(e);
    if (polygon >= polygonCount) return 0;
    // The four stored corners as an array: one indexed load instead of a chain of compares.
    Int32 corners[4];
    std::memcpy(corners, &polygons[polygon], sizeof corners);
    out[i] = corners[Pgon::EdgeSide(e)];
  }
  return n;
}

Int32 GetNgonPolygons(const NgonReader& reader, Int32 out[3]) {
  out[0] = out[1] = out[2] = -1;
  const Pgon& ngon = *reader.ngon;
  const Int32 n = ngon.GetPolygonCount();
  // n comes from the record itself, so it is returned even when fewer distinct polygons are found.
  if (n > 3) return -1;
  Int32 found = 0;
  for (Int32 i = 0; i < ngon.GetEdgeCount() && found < n; ++i) {
    const Int32 polygon = Pgon::EdgePolygon(ngon.GetEdge(i));
    bool seen = false;
    for (Int32 k = 0; k < found; ++k) seen = seen || out[k] == polygon;
    if (!seen) out[found++] = polygon;
  }
  return n;
}

void RotatePentagon(Int32 first, const Int32 in[5], Int32 out[5]) {
  for (Int32 k = 0; k < 5; ++k) {
    if (in[k] != first) continue;
    Int32 rotated[5];
    // The temporary keeps in and out safe when they alias; first = in[2] gives in[2], in[3],
    // in[4], in[0], in[1].
    for (Int32 i = 0; i < 5; ++i) rotated[i] = in[(k + i) % 5];
    for (Int32 i = 0; i < 5; ++i) out[i] = rotated[i];
    return;
  }
}
