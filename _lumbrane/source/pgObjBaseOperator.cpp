#include "pgObjBaseOperator.h"

#include <algorithm>
#include <cstring>

#include "host/basenode.h"
#include "modelingCommands.h"
#include "ngonReader.h"
#include "objectEx.h"

namespace {
// Each matcher reads the corners cyclically from every starting corner; the direction is never
// reversed.
bool TriangleMatches(const CPolygon& p, const Int32 l[3]) {
  return p.IsTriangle() && ((p.a == l[0] && p.b == l[1] && p.c == l[2]) ||
                            (p.b == l[0] && p.c == l[1] && p.a == l[2]) || (p.c == l[0] && p.a == l[1] && p.b == l[2]));
}

bool QuadMatches(const CPolygon& p, const Int32 l[4]) {
  if (p.IsTriangle()) return false;
  const Int32 c[7] = {p.a, p.b, p.c, p.d, p.a, p.b, p.c};
  for (Int32 s = 0; s < 4; ++s)
    if (c[s] == l[0] && c[s + 1] == l[1] && c[s + 2] == l[2] && c[s + 3] == l[3]) return true;
  return false;
}

// The corner of quad p that follows a, b, c read cyclically, or -1.
Int32 CornerAfter(const CPolygon& p, Int32 a, Int32 b, Int32 c) {
  const Int32 k[7] = {p.a, p.b, p.c, p.d, p.a, p.b, p.c};
  for (Int32 s = 0; s < 4; ++s)
    if (k[s] == a && k[s + 1] == b && k[s + 2] == c) return k[s + 3];
  return -1;
}

bool Pentagon3Matches(const Int32 o[5], Int32 a, Int32 b, Int32 c) {
  for (Int32 k = 0; k < 5; ++k) {
    if (o[k] != a) continue;
    const Int32 k1 = k < 4 ? k + 1 : 0;
    const Int32 k2 = k1 < 4 ? k1 + 1 : 0;
    if (o[k1] == b && o[k2] == c) return true;
  }
  return false;
}

bool Pentagon4Matches(const Int32 o[5], Int32 a, Int32 b, Int32 c, Int32 d) {
  for (Int32 k = 0; k < 5; ++k) {
    if (o[k] != a) continue;
    const Int32 k1 = k < 4 ? k + 1 : 0;
    if (o[k1] != b) continue;
    const Int32 k2 = k1 < 4 ? k1 + 1 : 0;
    const Int32 k3 = k2 < 4 ? k2 + 1 : 0;
    const Int32 k4 = k3 < 4 ? k3 + 1 : 0;
    if ((o[k2] == c && o[k3] == d) || (o[k3] == c && o[k4] == d)) return true;
  }
  return false;
}

// The outline of a record into out, as GetNgonPoints with room for five reads it; true when it is
// five points. Written out here for the five-entry records the searches meet most.
bool ReadPentagon(const Pgon& ngon, const CPolygon* polygons, Int32 polygonCount, Int32 out[5]) {
  if (ngon.edges.size() != 5) return GetNgonPoints(ngon, polygons, polygonCount, 5, out) == 5;
  const UInt32* edges = ngon.edges.data();
  for (Int32 k = 0; k < 5; ++k) {
    const UInt32 e = edges[k];
    const Int32 polygon = Pgon::EdgePolygon(e);
    if ((e & Pgon::kInnerEdgeBit) != 0 || polygon >= polygonCount) return false;
    // Corner side of the polygon: its four corners lie in a row.
    std::memcpy(&out[k], reinterpret_cast<const char*>(&polygons[polygon]) + sizeof(Int32) * Pgon::EdgeSide(e),
                sizeof(Int32));
  }
  return true;
}

// The first n-gon at or after start whose five-point outline satisfies matches; the search ends
// at the first n-gon whose outline is not five points.
template <typename Matches>
Int32 FindPentagon(const PolygonObject* op, Int32* outline5, Int32 start, Matches matches) {
  const NgonBase* base = op->GetNgonBase();
  if (!base) return -1;
  const Pgon* ngons = base->GetNgons();
  const Int32 count = base->GetCount();
  const CPolygon* polygons = op->GetPolygonR();
  const Int32 polygonCount = op->GetPolygonCount();
  Int32 local[5];
  Int32* outline = outline5 ? outline5 : local;
  for (Int32 i = start; i < count; ++i) {
    if (!ReadPentagon(ngons[i], polygons, polygonCount, outline)) return -1;
    if (matches(outline)) return i;
  }
  return -1;
}
}  // namespace

template <typename T>
Int32 PgObjBaseOperator<T>::AddPolygon(Int32 a, Int32 b, Int32 c, Int32 d) {
  PolygonObject* op = PolygonOp();
  const Int32 old = op->GetPolygonCount();
  PolygonCornerIndex& index = EditedPolygonIndex(old);
  VariableChanged changed;
  changed.old_cnt = old;
  changed.new_cnt = old + 1;
  changed.map = nullptr;
  changed.vc_flags = 1;
  if (op->Message(MSG_POLYGONS_CHANGED, &changed) != true) return -1;
  op->GetPolygonW()[old] = CPolygon(a, b, c, d);
  index.NoteAppended(CPolygon(a, b, c, d));
  return old;
}

template <typename T>
void PgObjBaseOperator<T>::SetPolygon(Int32 i, Int32 a, Int32 b, Int32 c, Int32 d) {
  PolygonObject* op = PolygonOp();
  PolygonCornerIndex& index = EditedPolygonIndex(op->GetPolygonCount());
  op->GetPolygonW()[i] = CPolygon(a, b, c, d);
  index.NoteReplaced(i, CPolygon(a, b, c, d));
}

// The finders look at the polygons round the first corner only, for a match holds it, and take
// the lowest index at or after start.
template <typename T>
template <typename Matches>
Int32 PgObjBaseOperator<T>::FindAround(Int32 a, Int32 start, Matches matches) const {
  const PolygonCornerIndex& index = PolygonsRoundPoints();
  // Ids are in polygon order: the lowest matching id whose index is at or after start.
  Int32 found = -1;
  Int32 foundIndex = -1;
  index.ForEachAround(a, [&](Int32 id, const CPolygon& p) {
    if ((found >= 0 && id > found) || !matches(p)) return;
    const Int32 i = index.IndexOf(id);
    if (i < start) return;
    found = id;
    foundIndex = i;
  });
  return foundIndex;
}

template <typename T>
Int32 PgObjBaseOperator<T>::FindTriangle(Int32 a, Int32 b, Int32 c, Int32 start) const {
  const Int32 list[3] = {a, b, c};
  return FindAround(a, start, [&list](const CPolygon& p) { return TriangleMatches(p, list); });
}

template <typename T>
Int32 PgObjBaseOperator<T>::FindQuad(Int32 a, Int32 b, Int32 c, Int32 d, Int32 start) const {
  const Int32 list[4] = {a, b, c, d};
  return FindAround(a, start, [&list](const CPolygon& p) { return QuadMatches(p, list); });
}

template <typename T>
Int32 PgObjBaseOperator<T>::FindQuadByCorner(Int32 a, Int32 b, Int32 c, Int32* fourth, Int32 start) const {
  const Int32 found =
      FindAround(a, start, [&](const CPolygon& p) { return !p.IsTriangle() && CornerAfter(p, a, b, c) >= 0; });
  if (found >= 0 && fourth) *fourth = CornerAfter(PolygonOp()->GetPolygonR()[found], a, b, c);
  return found;
}

template <typename T>
template <typename Matches>
Int32 PgObjBaseOperator<T>::FindPentagonAround(Int32 a, Int32* outline5, Int32 start, Matches matches) const {
  const PolygonObject* op = PolygonOp();
  const NgonBase* base = op->GetNgonBase();
  if (!base) return -1;
  const Int32 polygonCount = op->GetPolygonCount();
  const PolygonCornerIndex& index = PolygonsRoundPointsWithNgons(op, *base, polygonCount);
  if (!index.NgonsArePentagons(polygonCount)) return FindPentagon(op, outline5, start, matches);
  // Every record is a readable pentagon, and one whose outline holds a has a member polygon round
  // a: only those records are read, lowest first.
  constexpr Int32 kRoom = 8;
  Int32 records[kRoom];
  Int32 n = 0;
  bool full = false;
  index.ForEachNgonAround(a, [&](Int32 r) {
    if (r < start || std::find(records, records + n, r) != records + n) return;
    if (n == kRoom) {
      full = true;
      return;
    }
    // Kept in ascending order.
    Int32 k = n++;
    for (; k > 0 && records[k - 1] > r; --k) records[k] = records[k - 1];
    records[k] = r;
  });
  if (full) return FindPentagon(op, outline5, start, matches);
  if (n == 0) return -1;
  const Pgon* ngons = base->GetNgons();
  const CPolygon* polygons = op->GetPolygonR();
  Int32 local[5];
  Int32* outline = outline5 ? outline5 : local;
  for (Int32 k = 0; k < n; ++k)
    if (ReadPentagon(ngons[records[k]], polygons, polygonCount, outline) && matches(outline)) return records[k];
  return -1;
}

template <typename T>
Int32 PgObjBaseOperator<T>::FindPentagon3(Int32 a, Int32 b, Int32 c, Int32* outline5, Int32 start) const {
  return FindPentagonAround(a, outline5, start, [&](const Int32* o) { return Pentagon3Matches(o, a, b, c); });
}

template <typename T>
Int32 PgObjBaseOperator<T>::FindPentagon4(Int32 a, Int32 b, Int32 c, Int32 d, Int32* outline5, Int32 start) const {
  return FindPentagonAround(a, outline5, start, [&](const Int32* o) { return Pentagon4Matches(o, a, b, c, d); });
}

template <typename T>
Bool PgObjBaseOperator<T>::TriangleToQuad(Int32 a, Int32 b, Int32 c, Int32 p) {
  const Int32 i = FindTriangle(a, b, c, 0);
  if (i < 0) return false;
  const CPolygon t = PolygonOp()->GetPolygonR()[i];
  if (t.a == c)
    SetPolygon(i, c, p, t.b, t.c);
  else if (t.b == c)
    SetPolygon(i, t.a, c, p, t.c);
  else
    SetPolygon(i, t.a, t.b, c, p);
  return true;
}

template <typename T>
Bool PgObjBaseOperator<T>::QuadToPentagon(Int32 a, Int32 b, Int32 c, Int32 d, Int32 p) {
  const Int32 quad = FindQuad(a, b, c, d, 0);
  if (quad < 0) return false;
  // The triangle goes in first, so that a refusal leaves the quad as it was.
  const Int32 triangle = AddPolygon(p, c, d, d);
  if (triangle < 0) return false;
  SetPolygon(quad, a, b, c, p);
  ClearMeltSelection();
  SelectForMelt(quad);
  SelectForMelt(triangle);
  if (PolygonOp()->GetPolygonS()->GetCount() > 0) {
    MeltSelection();
    ClearMeltSelection();
  }
  return true;
}

template <typename T>
void PgObjBaseOperator<T>::ClearMeltSelection() {
  PolygonOp()->GetPolygonS()->DeselectAll();
  meltSelection.clear();
}

template <typename T>
void PgObjBaseOperator<T>::SelectForMelt(Int32 polygon) {
  PolygonOp()->GetPolygonS()->Select(polygon);
  meltSelection.push_back(polygon);
}

template <typename T>
Bool PgObjBaseOperator<T>::MeltSelection() {
  PolygonObject* op = PolygonOp();
  PolygonCornerIndex& index = EditedPolygonIndex();
  const Int32 before = op->GetPolygonCount();
  const Int32 ngonsBefore = op->GetNgonCount();
  const Bool melted = MeltSelectedPolygons(op);
  const Int32 after = op->GetPolygonCount();
  // A melt changes polygons only when the outline has 3 or 4 corners: the group becomes one polygon
  // in the slot of its lowest member and the other members go. When no n-gon went with it, the
  // group is what was selected.
  if (!index.IsBuilt() || after == before) return melted;
  editedPolygons.clear();
  for (Int32 p : meltSelection)
    if (p >= 0 && p < before) editedPolygons.push_back(p);
  std::sort(editedPolygons.begin(), editedPolygons.end());
  editedPolygons.erase(std::unique(editedPolygons.begin(), editedPolygons.end()), editedPolygons.end());
  const auto taken = static_cast<Int32>(editedPolygons.size()) - 1;
  if (op->GetNgonCount() != ngonsBefore || taken < 1 || after != before - taken) {
    index.Forget();
    return melted;
  }
  index.NoteReplaced(editedPolygons[0], op->GetPolygonR()[editedPolygons[0]]);
  index.NoteRemoved(editedPolygons.data() + 1, taken);
  return melted;
}

template <typename T>
Bool PgObjBaseOperator<T>::DeletePolygons(Int32 n, const Int32* polygons) {
  PolygonObject* op = PolygonOp();
  PolygonCornerIndex& index = EditedPolygonIndex();
  const Int32 before = op->GetPolygonCount();
  BaseSelect* selection = op->GetPolygonS();
  selection->DeselectAll();
  for (Int32 i = 0; i < n; ++i) selection->Select(polygons[i]);
  const Bool deleted = DeleteSelected(op, static_cast<Int32>(MODELINGCOMMANDMODE::POLYGONSELECTION));
  const Int32 after = op->GetPolygonCount();
  if (!index.IsBuilt() || after == before) return deleted;
  // The host deletes the listed polygons that exist, moving the rest down.
  editedPolygons.clear();
  for (Int32 i = 0; i < n; ++i)
    if (polygons[i] >= 0 && polygons[i] < before) editedPolygons.push_back(polygons[i]);
  std::sort(editedPolygons.begin(), editedPolygons.end());
  editedPolygons.erase(std::unique(editedPolygons.begin(), editedPolygons.end()), editedPolygons.end());
  const auto removed = static_cast<Int32>(editedPolygons.size());
  if (after == before - removed)
    index.NoteRemoved(editedPolygons.data(), removed);
  else
    index.Forget();
  return deleted;
}

template <typename T>
Bool PgObjBaseOperator<T>::DeleteTriangle(Int32 a, Int32 b, Int32 c) {
  const Int32 i = FindTriangle(a, b, c, 0);
  return i >= 0 && DeletePolygons(1, &i);
}

template <typename T>
Bool PgObjBaseOperator<T>::DeleteQuad(Int32 a, Int32 b, Int32 c, Int32 d) {
  const Int32 i = FindQuad(a, b, c, d, 0);
  return i >= 0 && DeletePolygons(1, &i);
}

template <typename T>
Bool PgObjBaseOperator<T>::DeletePentagon(Int32 ngon) {
  NgonBase* base = PolygonOp()->GetNgonBase();
  if (!base || ngon < 0 || ngon >= base->GetCount()) return false;
  Int32 polygons[3];
  const Int32 n = GetNgonPolygons(NgonReader{&base->GetNgons()[ngon], PolygonOp()}, polygons);
  if (n < 0) return false;
  if (base->Remove(ngon, true) != true) return false;
  return DeletePolygons(n, polygons);
}

template class PgObjBaseOperator<PolygonObjectEx>;
