/*
 * Extrudes one quad by appending four moved copies of its corners, then the side quads and cap
 * that join them, each through the object's AddPoints, DeletePolygons and AddPolygon.
 */
#include "pgObjExtrude.h"

#include "objectEx.h"

template <typename T>
Bool PgObjExtrude<T>::ExtrudePolygon(const Int32 corners[4], Int32 polygon, const Vector& offset, const Bool* flags,
                                     Int32* newPoints) {
  auto flag = [flags](Int32 k) { return flags != nullptr && flags[k]; };
  Vector moved[4];
  for (Int32 k = 0; k < 4; ++k) moved[k] = *Self().GetPointR(corners[k]) + offset;
  const Int32 count = Self().AddPoints(4, moved);
  if (count < 0) return false;
  Int32 t[4];
  // The copies are taken as the last four points: e.g. count 12 gives 8, 9, 10, 11.
  for (Int32 k = 0; k < 4; ++k) t[k] = count - 4 + k;
  if (newPoints)
    for (Int32 k = 0; k < 4; ++k) newPoints[k] = t[k];
  if (flag(EXTRUDE_DELETE_POLYGON) && !Self().DeletePolygons(1, &polygon)) return false;
  for (Int32 k = 0; k < 4; ++k) {
    if (flag(EXTRUDE_NO_SIDE_01 + k)) continue;
    const Int32 next = (k + 1) % 4;
    if (Self().AddPolygon(corners[k], corners[next], t[next], t[k]) < 0) return false;
  }
  if (!flag(EXTRUDE_NO_CAP) && Self().AddPolygon(t[0], t[1], t[2], t[3]) < 0) return false;
  return true;
}

template class PgObjExtrude<PolygonObjectEx>;
