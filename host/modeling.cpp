// The modeling commands: delete (224), melt (264) and points to polygons (206).
//
// The rules each command follows are documented in pointobject.h. Every command decides first
// (the refusals all happen before anything changes) and then edits the object's arrays in place.
// A command only removes polygons and points, so it writes over the blocks the object has and
// takes no memory of the host allocator; its own working memory is the object's scratch, which
// the commands of a build share.
#include <algorithm>
#include <numeric>
#include <typeinfo>
#include <utility>

#include "host/commandScratch.h"
#include "host/pointobject.h"

namespace {
using hostmesh::CornerCount;

// The selected indices below count, ascending.
std::vector<Int32> SelectedBelow(const BaseSelect* s, Int32 count) {
  std::vector<Int32> out;
  s->GetIndicesBelow(count, &out);
  return out;
}

// A selection's indices renumbered through map (old index -> new index, -1 removed); indices
// beyond the map are dropped.
std::vector<Int32> Remapped(const BaseSelect* s, const std::vector<Int32>& map) {
  std::vector<Int32> kept;
  for (Int32 i : s->GetIndices())
    if (static_cast<size_t>(i) < map.size() && map[static_cast<size_t>(i)] >= 0)
      kept.push_back(map[static_cast<size_t>(i)]);
  return kept;
}

// A polygon from 3 or 4 corners.
CPolygon FromCorners(const std::vector<Int32>& c) {
  return c.size() == 3 ? CPolygon(c[0], c[1], c[2]) : CPolygon(c[0], c[1], c[2], c[3]);
}

// The number of distinct polygons a record names.
size_t DistinctMembers(const Pgon& record) {
  const std::vector<UInt32>& e = record.edges;
  size_t n = 0;
  for (size_t i = 0; i < e.size(); ++i) {
    const Int32 p = Pgon::EdgePolygon(e[i]);
    n += std::none_of(e.begin(), e.begin() + static_cast<std::ptrdiff_t>(i),
                      [p](UInt32 x) { return Pgon::EdgePolygon(x) == p; });
  }
  return n;
}

// Drops the records flagged in drop, keeping the order of the rest.
void DropRecords(std::vector<Pgon>& records, const std::vector<char>& drop) {
  size_t kept = 0;
  for (size_t r = 0; r < records.size(); ++r) {
    if (drop[r]) continue;
    if (kept != r) records[kept] = std::move(records[r]);
    ++kept;
  }
  records.resize(kept);
}

// The index polygon p (at or above removed.front()) takes once the polygons in removed (ascending)
// are gone, or -1 when p is one of them. A command removes a polygon or two, for which counting
// them costs less than a search.
Int32 RenumberedAbove(const std::vector<Int32>& removed, Int32 p) {
  constexpr size_t kCounted = 8;
  if (removed.size() > kCounted) {
    const auto at = std::lower_bound(removed.begin(), removed.end(), p);
    if (at != removed.end() && *at == p) return -1;
    return p - static_cast<Int32>(at - removed.begin());
  }
  Int32 below = 0;
  for (const Int32 r : removed) {
    if (r >= p) return r == p ? -1 : p - below;
    ++below;
  }
  return p - below;
}

// Drops every record that names a polygon in removed (ascending) and renumbers the others, keeping
// their order: one pass over the entries. Entries below the first removed polygon stay as they are,
// and so does the table when every entry lies below it.
void RenumberRecords(NgonBase& table, const std::vector<Int32>& removed) {
  const Int32 first = removed.front();
  const std::vector<Pgon>& read = std::as_const(table).Records();
  size_t kept = 0;
  while (kept < read.size() && std::all_of(read[kept].edges.begin(), read[kept].edges.end(),
                                           [first](UInt32 e) { return Pgon::EdgePolygon(e) < first; }))
    ++kept;
  if (kept == read.size()) return;
  std::vector<Pgon>& records = table.Records();
  for (size_t r = kept; r < records.size(); ++r) {
    bool lost = false;
    for (UInt32& e : records[r].edges) {
      const Int32 p = Pgon::EdgePolygon(e);
      if (p < first) continue;
      const Int32 to = RenumberedAbove(removed, p);
      if (to < 0) {
        lost = true;  // the record goes, so the entries left as they are do not matter
        break;
      }
      e = (e & ~Pgon::kPolygonMask) | (static_cast<UInt32>(to) << Pgon::kPolygonShift);
    }
    if (lost) continue;
    if (kept != r) records[kept] = std::move(records[r]);
    ++kept;
  }
  records.resize(kept);
}

// Removes the polygons listed in removed (ascending, distinct, below the count) from op in place:
// the array keeps the order of the rest, a record naming a removed polygon is dropped and the
// others are renumbered, and so are the polygon selections. Cannot fail.
void RemovePolygons(PolygonObject* op, const std::vector<Int32>& removed) {
  if (removed.empty()) return;
  const Int32 count = op->GetPolygonCount();
  CPolygon* polygons = op->GetPolygonW();
  // Each run of kept polygons moves down in one step.
  Int32 kept = removed.front();
  for (size_t r = 0; r < removed.size(); ++r) {
    const Int32 from = removed[r] + 1;
    const Int32 to = r + 1 < removed.size() ? removed[r + 1] : count;
    std::copy(polygons + from, polygons + to, polygons + kept);
    kept += to - from;
  }
  RenumberRecords(*op->GetNgonBase(), removed);
  op->GetPolygonS()->RemoveAndRenumber(removed, count);
  op->GetPolygonH()->RemoveAndRenumber(removed, count);
  // Nothing names a polygon at or beyond the new count any more.
  op->LowerPolygonCount(kept);
}

Bool DeleteSelectedPolygons(PolygonObject* op) {
  std::vector<Int32>& removed = op->Scratch().removed;
  op->GetPolygonS()->GetIndicesBelow(op->GetPolygonCount(), &removed);
  RemovePolygons(op, removed);
  return true;
}

// The corners of p that survive, renumbered through pointMap; their number.
Int32 SurvivingCorners(const CPolygon& p, const std::vector<Int32>& pointMap, Int32 out[4]) {
  Int32 n = 0;
  for (Int32 k = 0; k < CornerCount(p); ++k) {
    const Int32 to = pointMap[static_cast<size_t>(p[k])];
    if (to >= 0) out[n++] = to;
  }
  return n;
}

Bool DeleteSelectedPoints(PolygonObject* op) {
  const Int32 n = op->GetPointCount();
  const std::vector<Int32> deleted = SelectedBelow(op->GetPointS(), n);
  if (deleted.empty()) return true;
  const Int32 polygonCount = op->GetPolygonCount();
  CPolygon* polygons = op->GetPolygonW();
  for (Int32 i = 0; i < polygonCount; ++i)
    for (Int32 k = 0; k < 4; ++k)
      if (polygons[i][k] < 0 || polygons[i][k] >= n) return false;

  // Survivors at the end fill the holes below the new count, both in ascending order.
  const Int32 m = n - static_cast<Int32>(deleted.size());
  std::vector<Int32> pointMap(static_cast<size_t>(n));
  for (Int32 i = 0; i < n; ++i) pointMap[static_cast<size_t>(i)] = i;
  for (Int32 d : deleted) pointMap[static_cast<size_t>(d)] = -1;
  auto hole = deleted.begin();
  for (Int32 i = m; i < n; ++i) {
    if (pointMap[static_cast<size_t>(i)] < 0) continue;
    pointMap[static_cast<size_t>(i)] = *hole++;
  }

  // Each face keeps its surviving corners, renumbered; a polygon belongs to at most one record, so
  // editing the array in place leaves every other record's members as they were.
  std::vector<char> lostCorner(static_cast<size_t>(polygonCount), 0);
  Int32 corners[4];
  for (Int32 i = 0; i < polygonCount; ++i)
    lostCorner[static_cast<size_t>(i)] = SurvivingCorners(polygons[i], pointMap, corners) < CornerCount(polygons[i]);

  // N-gons first: one that lost a corner either collapses into a plain polygon or is traced again.
  std::vector<Pgon>& records = op->GetNgonBase()->Records();
  hostmesh::CommandScratch& scratch = op->Scratch();
  std::vector<Int32>& removed = scratch.removed;
  removed.clear();
  std::vector<char> done(static_cast<size_t>(polygonCount), 0);
  std::vector<char> retrace(records.size(), 0);
  std::vector<char> dropRecord(records.size(), 0);
  std::vector<Int32> members;
  std::vector<Int32> outline;
  for (size_t r = 0; r < records.size(); ++r) {
    members = hostmesh::RecordMembers(records[r]);
    if (std::none_of(members.begin(), members.end(), [&](Int32 p) { return lostCorner[static_cast<size_t>(p)] != 0; }))
      continue;
    if (!hostmesh::ReadRecordOutline(records[r], polygons, polygonCount, &outline)) {
      dropRecord[r] = 1;  // not readable as a face: its members are edited as plain polygons
      continue;
    }
    outline.erase(std::remove_if(outline.begin(), outline.end(),
                                 [&pointMap](Int32& c) {
                                   c = pointMap[static_cast<size_t>(c)];
                                   return c < 0;
                                 }),
                  outline.end());
    if (outline.size() >= 5) {
      retrace[r] = 1;
      continue;
    }
    dropRecord[r] = 1;
    const Int32 first = *std::min_element(members.begin(), members.end());
    for (Int32 p : members) {
      done[static_cast<size_t>(p)] = 1;
      if (p != first || outline.size() < 3) removed.push_back(p);
    }
    if (outline.size() >= 3) polygons[first] = FromCorners(outline);
  }
  for (Int32 i = 0; i < polygonCount; ++i) {
    if (done[static_cast<size_t>(i)]) continue;
    const Int32 kept = SurvivingCorners(polygons[i], pointMap, corners);
    if (kept < 3)
      removed.push_back(i);
    else
      polygons[i] = kept == 3 ? CPolygon(corners[0], corners[1], corners[2])
                              : CPolygon(corners[0], corners[1], corners[2], corners[3]);
  }
  std::sort(removed.begin(), removed.end());
  for (size_t r = 0; r < records.size(); ++r) {
    if (!retrace[r]) continue;
    members.clear();
    for (Int32 p : hostmesh::RecordMembers(records[r]))
      if (!std::binary_search(removed.begin(), removed.end(), p)) members.push_back(p);
    hostmesh::Outline& traced = scratch.outline;
    if (hostmesh::TraceOutline(polygons, members, scratch.trace, &traced) && traced.everyMemberOnOutline &&
        traced.edges.size() >= 5)
      records[r].edges = traced.edges;
    else
      dropRecord[r] = 1;
  }
  DropRecords(records, dropRecord);

  // The points: survivors move into the holes (below m, so before any survivor is read), and the
  // point selections follow before the count drops.
  Vector* points = op->GetPointW();
  for (Int32 i = m; i < n; ++i)
    if (pointMap[static_cast<size_t>(i)] >= 0) points[pointMap[static_cast<size_t>(i)]] = points[i];
  const std::vector<Int32> pointS = Remapped(op->GetPointS(), pointMap);
  const std::vector<Int32> pointH = Remapped(op->GetPointH(), pointMap);
  VariableChanged shrink;
  shrink.old_cnt = n;
  shrink.new_cnt = m;
  op->Message(MSG_POINTS_CHANGED, &shrink);  // shrinking keeps the block and cannot fail
  op->GetPointS()->SetIndices(pointS);
  op->GetPointH()->SetIndices(pointH);
  RemovePolygons(op, removed);
  return true;
}

Bool MeltSelectedPolygons(PolygonObject* op) {
  const Int32 count = op->GetPolygonCount();
  hostmesh::CommandScratch& scratch = op->Scratch();
  std::vector<Int32>& group = scratch.group;
  op->GetPolygonS()->GetIndicesBelow(count, &group);
  if (group.empty()) return true;

  // A selected member of an n-gon brings the whole n-gon in.
  const std::vector<Pgon>& records = std::as_const(*op->GetNgonBase()).Records();
  std::vector<char>& inGroup = scratch.inGroup;
  hostmesh::AssignGrowing(inGroup, static_cast<size_t>(count), char{0});
  for (Int32 p : group) inGroup[static_cast<size_t>(p)] = 1;
  std::vector<char>& absorbed = scratch.absorbed;
  hostmesh::AssignGrowing(absorbed, records.size(), char{0});
  size_t absorbedCount = 0;
  size_t lastAbsorbed = 0;
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t r = 0; r < records.size(); ++r) {
      if (absorbed[r]) continue;
      const std::vector<UInt32>& edges = records[r].edges;
      if (std::none_of(edges.begin(), edges.end(),
                       [&](UInt32 e) { return inGroup[static_cast<size_t>(Pgon::EdgePolygon(e))] != 0; }))
        continue;
      absorbed[r] = 1;
      grew = true;
      ++absorbedCount;
      lastAbsorbed = r;
      for (UInt32 e : edges) {
        const Int32 p = Pgon::EdgePolygon(e);
        if (inGroup[static_cast<size_t>(p)]) continue;
        inGroup[static_cast<size_t>(p)] = 1;
        group.push_back(p);
      }
    }
  }
  if (group.size() == 1 && absorbedCount == 0) return true;
  // Exactly one existing n-gon: it stays as it is.
  if (absorbedCount == 1 && DistinctMembers(records[lastAbsorbed]) == group.size()) return true;

  hostmesh::Outline& outline = scratch.outline;
  if (!hostmesh::TraceOutline(op->GetPolygonR(), group, scratch.trace, &outline)) return false;
  if (outline.points.size() >= 5 && !outline.everyMemberOnOutline) return false;

  if (absorbedCount > 0) DropRecords(op->GetNgonBase()->Records(), absorbed);
  if (outline.points.size() >= 5) {
    // Only the records change.
    Pgon record;
    record.edges = outline.edges;
    op->GetNgonBase()->Append(std::move(record));
    return true;
  }
  std::sort(group.begin(), group.end());
  op->GetPolygonW()[group.front()] = FromCorners(outline.points);
  std::vector<Int32>& removed = scratch.removed;
  removed.assign(group.begin() + 1, group.end());
  RemovePolygons(op, removed);
  return true;
}

Bool SelectPolygonsOfSelectedPoints(PolygonObject* op) {
  const BaseSelect* points = op->GetPointS();
  std::vector<Int32> chosen;
  const CPolygon* polygons = op->GetPolygonR();
  for (Int32 i = 0; i < op->GetPolygonCount(); ++i) {
    bool all = true;
    for (Int32 k = 0; k < CornerCount(polygons[i]) && all; ++k) all = points->IsSelected(polygons[i][k]);
    if (all) chosen.push_back(i);
  }
  op->GetPolygonS()->SetIndices(chosen);
  return true;
}

// op as a polygon object, or null. A plain polygon object, the usual case, is known by its type
// alone; only a derived one needs the cast's search.
PolygonObject* AsPolygonObject(BaseObject* op) {
  if (op && typeid(*op) == typeid(PolygonObject)) return static_cast<PolygonObject*>(op);
  return dynamic_cast<PolygonObject*>(op);
}
}  // namespace

Bool SendModelingCommand(Int32 command, ModelingCommandData& data) {
  PolygonObject* op = AsPolygonObject(data.op);
  if (!op) return false;
  data.result = nullptr;
  switch (command) {
    case MCOMMAND_DELETE:
      if (data.mode == MODELINGCOMMANDMODE::POINTSELECTION) return DeleteSelectedPoints(op);
      if (data.mode == MODELINGCOMMANDMODE::POLYGONSELECTION) return DeleteSelectedPolygons(op);
      return false;
    case MCOMMAND_MELT:
      return data.mode == MODELINGCOMMANDMODE::POLYGONSELECTION && MeltSelectedPolygons(op);
    case MCOMMAND_POINTS_TO_POLYGONS:
      return data.mode == MODELINGCOMMANDMODE::POINTSELECTION && SelectPolygonsOfSelectedPoints(op);
    default:
      return false;
  }
}
