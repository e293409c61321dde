/*
 * Melts listed polygon groups: MeltGroups walks the entries, maps each to a polygon index with its
 * find function and selects it, and at every -1 entry melts and clears through the object's
 * MeltSelection and ClearMeltSelection.
 */
#include "pgObjMeltOperations.h"

#include <cstddef>

#include "objectEx.h"

namespace {
// The field whose -1 closes a group.
Int32 FirstField(Int32 entry) { return entry; }
template <size_t N>
Int32 FirstField(const Int32 (&entry)[N]) {
  return entry[0];
}
}  // namespace

template <typename T>
template <typename Entry, typename Find>
Bool PgObjMeltOperations<T>::MeltGroups(Int32 n, const Entry* entries, Bool failedMeltFails, Find find) {
  T& self = Self();
  // Melts what is selected and clears the selection; the melt's answer.
  auto meltAndClear = [&self] {
    const Bool melted = self.MeltSelection();
    self.ClearMeltSelection();
    return melted;
  };
  // Starts from an empty selection so that polygons selected before the call do not join the first
  // group.
  self.ClearMeltSelection();
  for (Int32 i = 0; i < n; ++i) {
    if (FirstField(entries[i]) == -1) {
      if (!meltAndClear() && failedMeltFails) return false;
      continue;
    }
    const Int32 polygon = find(entries[i]);
    if (polygon == -1) return false;
    self.SelectForMelt(polygon);
  }
  // Leftovers are melted only when something is selected, whereas a -1 entry melts even an empty
  // selection.
  if (self.PolygonOp()->GetPolygonS()->GetCount() > 0 && !meltAndClear() && failedMeltFails) return false;
  return true;
}

template <typename T>
Bool PgObjMeltOperations<T>::MeltPolygonGroups(Int32 n, const Int32 (*entries)[4]) {
  return MeltGroups(n, entries, true, [this](const Int32(&e)[4]) {
    if (e[3] == -1 || e[3] == e[2]) return Self().FindTriangle(e[0], e[1], e[2], 0);
    return Self().FindQuad(e[0], e[1], e[2], e[3], 0);
  });
}

template <typename T>
Bool PgObjMeltOperations<T>::MeltPolygonGroupsByIndex(Int32 n, const Int32* polygons) {
  // -1 entries are taken as separators before find is called, so find never returns -1 here;
  // indices are passed on unchecked.
  return MeltGroups(n, polygons, false, [](Int32 polygon) { return polygon; });
}

template <typename T>
Bool PgObjMeltOperations<T>::MeltTriangleGroups(Int32 n, const Int32 (*entries)[3]) {
  return MeltGroups(n, entries, false, [this](const Int32(&e)[3]) { return Self().FindTriangle(e[0], e[1], e[2], 0); });
}

template class PgObjMeltOperations<PolygonObjectEx>;
