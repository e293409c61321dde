// The modeling commands: delete (224), melt (264) and points to polygons (206).
//
// The rules each command follows are documented in pointobject.h. Every command plans its whole
// result on copies first (the refusals all happen while planning) and then commits it in one
// step. A command only removes polygons and points, so the commit writes over the blocks the
// object has and takes no memory of the host allocator.
#include <algorithm>
#include <numeric>
#include <utility>

#include "host/pointobject.h"

namespace {
using hostmesh::CornerCount;

// The selected indices below count, ascending.
std::vector<Int32> SelectedBelow(const BaseSelect* s, Int32 count) {
  std::vector<Int32> out = s->GetIndices();
  out.erase(std::lower_bound(out.begin(), out.end(), count), out.end());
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

// The planned polygon array with its n-gon records, all in the old polygon numbering.
struct PolygonPlan {
  std::vector<CPolygon> polygons;
  std::vector<char> removed;  // bytes, so that the commit can jump from one removed polygon to the next
  std::vector<Pgon> records;

  PolygonPlan(const PolygonObject* op, std::vector<Pgon> plannedRecords)
      : polygons(op->GetPolygonR(), op->GetPolygonR() + op->GetPolygonCount()),
        removed(static_cast<size_t>(op->GetPolygonCount()), false),
        records(std::move(plannedRecords)) {}
  explicit PolygonPlan(const PolygonObject* op) : PolygonPlan(op, op->GetNgonBase()->Records()) {}
};

// Drops the planned records that name a removed polygon.
void DropRecordsOfRemoved(PolygonPlan& plan) {
  auto& r = plan.records;
  r.erase(std::remove_if(r.begin(), r.end(),
                         [&plan](const Pgon& record) {
                           for (UInt32 e : record.edges)
                             if (plan.removed[static_cast<size_t>(Pgon::EdgePolygon(e))]) return true;
                           return false;
                         }),
          r.end());
}

// Compacts the plan and writes it (with newPoints when given) into op; renumbers the records and
// the polygon selections; pointMap (when given) renumbers the point selections.
Bool Commit(PolygonObject* op, PolygonPlan& plan, const std::vector<Vector>* newPoints,
            const std::vector<Int32>* pointMap) {
  // Compacted in place: each run of kept polygons moves down in one step.
  std::vector<CPolygon>& compacted = plan.polygons;
  const size_t count = compacted.size();
  std::vector<Int32> polygonMap(count, -1);
  size_t kept = 0;
  for (size_t i = 0; i < count;) {
    const auto from = static_cast<std::ptrdiff_t>(i);
    const auto end = static_cast<size_t>(std::find(plan.removed.begin() + from, plan.removed.end(), 1) -
                                         plan.removed.begin());
    std::iota(polygonMap.begin() + from, polygonMap.begin() + static_cast<std::ptrdiff_t>(end),
              static_cast<Int32>(kept));
    if (kept != i)
      std::copy(compacted.begin() + from, compacted.begin() + static_cast<std::ptrdiff_t>(end),
                compacted.begin() + static_cast<std::ptrdiff_t>(kept));
    kept += end - i;
    i = end + 1;
  }
  compacted.resize(kept);
  // Renumbered before the arrays change, which would drop indices beyond the new counts.
  std::vector<Int32> polygonS = Remapped(op->GetPolygonS(), polygonMap);
  std::vector<Int32> polygonH = Remapped(op->GetPolygonH(), polygonMap);
  std::vector<Int32> pointS, pointH;
  if (pointMap) {
    pointS = Remapped(op->GetPointS(), *pointMap);
    pointH = Remapped(op->GetPointH(), *pointMap);
  }
  if (!op->ReplaceArrays(newPoints, compacted)) return false;
  DropRecordsOfRemoved(plan);
  for (Pgon& record : plan.records)
    for (UInt32& e : record.edges)
      e = (e & ~Pgon::kPolygonMask) |
          (static_cast<UInt32>(polygonMap[static_cast<size_t>(Pgon::EdgePolygon(e))]) << Pgon::kPolygonShift);
  op->GetNgonBase()->Records() = std::move(plan.records);
  op->GetPolygonS()->SetIndices(polygonS);
  op->GetPolygonH()->SetIndices(polygonH);
  if (pointMap) {
    op->GetPointS()->SetIndices(pointS);
    op->GetPointH()->SetIndices(pointH);
  }
  return true;
}

Bool DeleteSelectedPolygons(PolygonObject* op) {
  const std::vector<Int32> selected = SelectedBelow(op->GetPolygonS(), op->GetPolygonCount());
  if (selected.empty()) return true;
  PolygonPlan plan(op);
  for (Int32 i : selected) plan.removed[static_cast<size_t>(i)] = true;
  return Commit(op, plan, nullptr, nullptr);
}

Bool DeleteSelectedPoints(PolygonObject* op) {
  const Int32 n = op->GetPointCount();
  const std::vector<Int32> deleted = SelectedBelow(op->GetPointS(), n);
  if (deleted.empty()) return true;
  const CPolygon* polygons = op->GetPolygonR();
  for (Int32 i = 0; i < op->GetPolygonCount(); ++i)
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
  std::vector<Vector> newPoints(static_cast<size_t>(m));
  for (Int32 i = 0; i < n; ++i)
    if (pointMap[static_cast<size_t>(i)] >= 0)
      newPoints[static_cast<size_t>(pointMap[static_cast<size_t>(i)])] = op->GetPointR()[i];

  // Each face keeps its surviving corners, renumbered.
  auto survivors = [&pointMap](const std::vector<Int32>& corners) {
    std::vector<Int32> out;
    for (Int32 c : corners)
      if (pointMap[static_cast<size_t>(c)] >= 0) out.push_back(pointMap[static_cast<size_t>(c)]);
    return out;
  };
  auto cornersOf = [](const CPolygon& p) {
    std::vector<Int32> c;
    for (Int32 k = 0; k < CornerCount(p); ++k) c.push_back(p[k]);
    return c;
  };

  PolygonPlan plan(op);
  const size_t polygonCount = plan.polygons.size();
  std::vector<bool> lostCorner(polygonCount, false);
  for (size_t i = 0; i < polygonCount; ++i)
    lostCorner[i] = survivors(cornersOf(plan.polygons[i])).size() < static_cast<size_t>(CornerCount(plan.polygons[i]));

  // N-gons first: one that lost a corner either collapses into a plain polygon or is traced again.
  std::vector<bool> done(polygonCount, false);
  std::vector<bool> retrace(plan.records.size(), false);
  std::vector<bool> dropRecord(plan.records.size(), false);
  for (size_t r = 0; r < plan.records.size(); ++r) {
    const std::vector<Int32> members = hostmesh::RecordMembers(plan.records[r]);
    if (std::none_of(members.begin(), members.end(), [&](Int32 p) { return lostCorner[static_cast<size_t>(p)]; }))
      continue;
    std::vector<Int32> outline;
    if (!hostmesh::ReadRecordOutline(plan.records[r], polygons, op->GetPolygonCount(), &outline)) {
      dropRecord[r] = true;  // not readable as a face: its members are edited as plain polygons
      continue;
    }
    outline = survivors(outline);
    if (outline.size() >= 5) {
      retrace[r] = true;
      continue;
    }
    dropRecord[r] = true;
    const Int32 first = *std::min_element(members.begin(), members.end());
    for (Int32 p : members) {
      done[static_cast<size_t>(p)] = true;
      plan.removed[static_cast<size_t>(p)] = p != first || outline.size() < 3;
    }
    if (outline.size() >= 3) plan.polygons[static_cast<size_t>(first)] = FromCorners(outline);
  }
  for (size_t i = 0; i < polygonCount; ++i) {
    if (done[i]) continue;
    const std::vector<Int32> corners = survivors(cornersOf(plan.polygons[i]));
    if (corners.size() < 3)
      plan.removed[i] = true;
    else
      plan.polygons[i] = FromCorners(corners);
  }
  for (size_t r = 0; r < plan.records.size(); ++r) {
    if (!retrace[r]) continue;
    std::vector<Int32> members;
    for (Int32 p : hostmesh::RecordMembers(plan.records[r]))
      if (!plan.removed[static_cast<size_t>(p)]) members.push_back(p);
    hostmesh::Outline traced;
    if (hostmesh::TraceOutline(plan.polygons.data(), members, &traced) && traced.everyMemberOnOutline &&
        traced.edges.size() >= 5)
      plan.records[r].edges = traced.edges;
    else
      dropRecord[r] = true;
  }
  std::vector<Pgon> kept;
  for (size_t r = 0; r < plan.records.size(); ++r)
    if (!dropRecord[r]) kept.push_back(std::move(plan.records[r]));
  plan.records = std::move(kept);
  return Commit(op, plan, &newPoints, &pointMap);
}

Bool MeltSelectedPolygons(PolygonObject* op) {
  const Int32 count = op->GetPolygonCount();
  std::vector<Int32> group = SelectedBelow(op->GetPolygonS(), count);
  if (group.empty()) return true;

  // A selected member of an n-gon brings the whole n-gon in.
  const std::vector<Pgon>& records = op->GetNgonBase()->Records();
  std::vector<bool> inGroup(static_cast<size_t>(count), false);
  for (Int32 p : group) inGroup[static_cast<size_t>(p)] = true;
  std::vector<bool> absorbed(records.size(), false);
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t r = 0; r < records.size(); ++r) {
      if (absorbed[r]) continue;
      const std::vector<UInt32>& edges = records[r].edges;
      if (std::none_of(edges.begin(), edges.end(),
                       [&](UInt32 e) { return inGroup[static_cast<size_t>(Pgon::EdgePolygon(e))]; }))
        continue;
      absorbed[r] = grew = true;
      for (Int32 p : hostmesh::RecordMembers(records[r]))
        if (!inGroup[static_cast<size_t>(p)]) {
          inGroup[static_cast<size_t>(p)] = true;
          group.push_back(p);
        }
    }
  }
  const auto absorbedCount = std::count(absorbed.begin(), absorbed.end(), true);
  if (group.size() == 1 && absorbedCount == 0) return true;
  if (absorbedCount == 1) {
    // Exactly one existing n-gon: it stays as it is.
    const size_t r = static_cast<size_t>(std::find(absorbed.begin(), absorbed.end(), true) - absorbed.begin());
    if (hostmesh::RecordMembers(records[r]).size() == group.size()) return true;
  }

  hostmesh::Outline outline;
  if (!hostmesh::TraceOutline(op->GetPolygonR(), group, &outline)) return false;
  if (outline.points.size() >= 5 && !outline.everyMemberOnOutline) return false;

  std::vector<Pgon> kept;
  kept.reserve(records.size() + 1);
  for (size_t r = 0; r < records.size(); ++r)
    if (!absorbed[r]) kept.push_back(records[r]);
  if (outline.points.size() >= 5) {
    // Only the records change.
    Pgon record;
    record.edges = std::move(outline.edges);
    kept.push_back(std::move(record));
    op->GetNgonBase()->Records() = std::move(kept);
    return true;
  }
  PolygonPlan plan(op, std::move(kept));
  const Int32 first = *std::min_element(group.begin(), group.end());
  for (Int32 p : group) plan.removed[static_cast<size_t>(p)] = p != first;
  plan.polygons[static_cast<size_t>(first)] = FromCorners(outline.points);
  return Commit(op, plan, nullptr, nullptr);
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
}  // namespace

Bool SendModelingCommand(Int32 command, ModelingCommandData& data) {
  auto* op = dynamic_cast<PolygonObject*>(data.op);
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
