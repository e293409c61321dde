#include "ptObjPointEditing.h"

#include <algorithm>

#include "host/memory.h"
#include "modelingCommands.h"
#include "objectEx.h"

// Where the scratch list of DeletePoints is tagged in the host allocator's bookkeeping.
constexpr const char* kScratchFile = "globalEx.h";
constexpr Int kScratchLine = 245;

template <typename T>
Int32 PtObjPointEditing<T>::AddPoints(Int32 n, const Vector* points) {
  PointObject* op = Self().PointOp();
  const Int32 old = op->GetPointCount();
  VariableChanged changed;
  changed.old_cnt = old;
  changed.new_cnt = old + n;
  changed.map = nullptr;
  changed.vc_flags = 1;
  if (op->Message(MSG_POINTS_CHANGED, &changed) != true) return -1;
  Vector* array = op->GetPointW();
  for (Int32 i = 0; i < n; ++i) array[old + i] = points[i];
  return old + n;
}

template <typename T>
Bool PtObjPointEditing<T>::DeletePointList(Int32 n, const Int32* points) {
  Self().DeselectAllPoints();
  BaseSelect* selection = Self().PointOp()->GetPointS();
  for (Int32 i = 0; i < n; ++i) selection->Select(points[i]);
  // Deleting points renumbers the corners of the polygons that stay.
  if (auto* polygons = dynamic_cast<exPolygonObjectCore*>(static_cast<exPointObjectCore*>(&Self())))
    polygons->ForgetPolygonIndex();
  return DeleteSelected(Self().PointOp(), static_cast<Int32>(MODELINGCOMMANDMODE::POINTSELECTION));
}

template <typename T>
Bool PtObjPointEditing<T>::DeletePoints(Int32 n, const Int32* slots, Int32 tableLength, Int32* table) {
  const auto size = static_cast<Int>(sizeof(Int32)) * (n > 0 ? n : 1);
  auto* deleted = static_cast<Int32*>(SystemInterface::Alloc(size, kScratchFile, kScratchLine));
  if (!deleted) return false;
  for (Int32 i = 0; i < n; ++i) deleted[i] = table[slots[i]];
  const Int32 oldCount = Self().PointOp()->GetPointCount();
  if (!DeletePointList(n, deleted)) {
    SystemInterface::Free(deleted);
    return false;
  }
  const Int32 newCount = Self().PointOp()->GetPointCount();

  // The host's rule: the surviving points at or above the new count move, in ascending order,
  // into the holes (the deleted points below the new count), in ascending order. Entries the host
  // ignored (-1, out of range, repeated) are dropped from the sorted list first.
  std::sort(deleted, deleted + n);
  Int32* const end = std::unique(deleted, deleted + n);
  Int32* const begin = std::lower_bound(deleted, end, 0);
  Int32* const valid = std::lower_bound(begin, end, oldCount);
  Int32* const holesEnd = std::lower_bound(begin, valid, newCount);
  for (Int32 i = 0; i < tableLength; ++i) {
    const Int32 v = table[i];
    if (v < 0) continue;
    const bool hole = v < newCount && std::binary_search(begin, holesEnd, v);
    if (v < newCount && !hole) continue;
    // A deleted point, or an entry that named no point at all, is no longer there.
    table[i] = -1;
    if (hole || v >= oldCount || std::binary_search(holesEnd, valid, v)) continue;
    // A survivor at or above the new count: its rank among those survivors picks its hole.
    const auto deletedBelow = static_cast<Int32>(std::lower_bound(holesEnd, valid, v) - holesEnd);
    const Int32 rank = v - newCount - deletedBelow;
    if (rank < holesEnd - begin) table[i] = begin[rank];
  }
  for (Int32 i = 0; i < n; ++i) table[slots[i]] = -1;
  SystemInterface::Free(deleted);
  return true;
}

template class PtObjPointEditing<PointObjectEx>;
