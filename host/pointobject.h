#pragma once
// Point and polygon objects, their selections and n-gon table, and the modeling commands.
//
// Documented behaviour of the stand-in host (the module's builders rely on each rule):
//
// Arrays and counts
// - GetPointR/GetPointW (and the polygon pair) answer the same storage, taken from the host
//   allocator; pointers stay valid until a count changes.
// - ResizeObject and MSG_POINTS_CHANGED and MSG_POLYGONS_CHANGED (VariableChanged: old count, new
//   count) behave alike: entries kept, new entries zero, answer true; false only when the allocation
//   fails or a count is below 0, and then nothing changed. ResizeObject changes both arrays or neither.
// - The four selections (points, polygons, hidden points, hidden polygons) follow every count
//   change: entries beyond a shrunk count are dropped. An n-gon record that names a polygon beyond a
//   shrunk polygon count is dropped, so resizing to (0, 0) clears the n-gon table.
// - A new polygon object carries no tags, in particular no phong tag.
//
// N-gon table
// - A record lists its outline as edge entries (see Pgon), in the winding of its polygons, one
//   closed loop passing each corner once. New records are appended; removals keep the order of the
//   rest. A polygon belongs to at most one record.
// - The commands below write a record's outline starting at the lowest-index member polygon, at its
//   first side (in corner order) that lies on the outline; every member has at least one outline
//   side.
// - The table's Generation grows with every change of its records (a command that leaves them as
//   they were may leave it as it was); OnlyAppendedSince tells whether the records a reader read
//   are all still there as they were.
//
// Modeling commands (SendModelingCommand): the object must be a PolygonObject; the document may be
// null (a generator's fresh object is in no document). Each command checks everything first and only
// then edits, so a refusal (false) leaves the object exactly as it was. Selected indices at or beyond
// the element count are ignored. Polygons are never "repaired": T-junctions and zero-area polygons
// are normal states. When polygons are removed, the array is compacted keeping the relative order,
// every n-gon record is renumbered, and the polygon and hidden-polygon selections lose the removed
// entries and are renumbered with the rest. Selection tags are not touched.
// - 264 melt (polygon-selection mode): an empty selection, or one polygon in no n-gon, succeeds and
//   changes nothing. A selected polygon that belongs to an n-gon brings its whole n-gon in. The
//   union must be one edge-connected region (neighbours share an edge in opposite directions, no
//   directed edge twice, no polygon with a repeated corner) bounded by one outline loop; else false.
//   A selection that is exactly one existing n-gon is kept as it stands (true). An outline of 3 or
//   4 corners becomes one plain polygon (a triangle with c == d, or a quad) in the group's winding,
//   starting at the outline's first corner: it takes the lowest polygon index of the group, the
//   others are removed. An outline of 5 or more corners keeps the polygons; the records it absorbs
//   are removed and one record is appended; a member polygon without a side on the outline cannot
//   be listed by a record, so such a melt answers false.
// - 224 delete, polygon-selection mode: removes the selected polygons; each n-gon record that loses
//   a member is dropped (its other members stay as plain polygons); no point is ever removed.
// - 224 delete, point-selection mode: removes the selected points; the surviving points at the end
//   of the array move, in ascending order, into the holes, in ascending order (one deleted point:
//   the last point takes its index). Polygons, n-gons and all four selections are renumbered. A
//   face that used a deleted point loses that corner: a quad becomes a triangle, a face left with
//   fewer than 3 corners is removed; an n-gon whose outline shrinks to 3 or 4 corners becomes one
//   plain polygon at its lowest member index (outline order as its record lists it) and its record
//   is dropped; an n-gon keeping 5 or more corners has its members lose the corner and its record
//   rewritten in place, or dropped (members kept as plain polygons) when the members no longer
//   form one region with one loop. Refused when a polygon names a point outside the array.
// - 206 (point-selection mode): the polygon selection becomes exactly the polygons all of whose
//   corners are selected points; true.
// Any other command or mode answers false.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "host/baseobject.h"
#include "host/baseselect.h"
#include "host/types.h"
#include "host/vector.h"

namespace hostmesh {
struct CommandScratch;
}

// A polygon: four point indices; a triangle has c == d.
struct CPolygon {
  Int32 a = 0, b = 0, c = 0, d = 0;
  constexpr CPolygon() = default;
  constexpr CPolygon(Int32 ia, Int32 ib, Int32 ic) : a(ia), b(ib), c(ic), d(ic) {}
  constexpr CPolygon(Int32 ia, Int32 ib, Int32 ic, Int32 id) : a(ia), b(ib), c(ic), d(id) {}
  constexpr bool IsTriangle() const { return c == d; }
  constexpr Int32 operator[](Int32 k) const { return k == 0 ? a : k == 1 ? b : k == 2 ? c : d; }
  constexpr bool operator==(const CPolygon& o) const = default;
};

// Data of MSG_POINTS_CHANGED and MSG_POLYGONS_CHANGED.
struct VariableChanged {
  Int32 old_cnt = 0;
  Int32 new_cnt = 0;
  Int32* map = nullptr;  // not used by the stand-in
  Int32 vc_flags = 0;
};

class HOST_API PointObject : public BaseObject {
 public:
  explicit PointObject(Int32 type) : BaseObject(type) {}
  ~PointObject() override;

  // One storage for both: pointers stay valid until a count changes.
  // Inline, as the other accessors below: the modeling code asks them thousands of times a build.
  const Vector* GetPointR() const { return points_; }
  Vector* GetPointW() { return points_; }
  Int32 GetPointCount() const { return pointCount_; }
  // The point selection and the hidden-point selection.
  BaseSelect* GetPointS() { return &pointS_; }
  BaseSelect* GetPointH() { return &pointH_; }
  const BaseSelect* GetPointS() const { return &pointS_; }
  const BaseSelect* GetPointH() const { return &pointH_; }

  // MSG_POINTS_CHANGED (VariableChanged): the point array gets new_cnt entries, old ones kept, new ones
  // zero; the point selections drop indices beyond the new count. True; false only when the
  // allocation fails (then nothing changed).
  Bool Message(Int32 type, void* data = nullptr) override;

 protected:
  Bool ResizePoints(Int32 count);
  // Every count change but growing within the block, which ResizePoints does itself.
  Bool ResizePointsOutOfRoom(Int32 count);
  // Host-internal: takes over a block of count points from the host allocator (the old one is freed);
  // the block the object has keeps its room.
  void AdoptPoints(Vector* block, Int32 count);
  // Host-internal: whether the point block holds room for count (> 0) points, and writing count
  // points over it (keeping its room); the point selections drop indices beyond the new count.
  bool PointsFitInPlace(Int32 count) const { return count > 0 && count <= pointCapacity_; }
  void OverwritePoints(const Vector* points, Int32 count);

 private:
  Vector* points_ = nullptr;
  Int32 pointCount_ = 0;
  Int32 pointCapacity_ = 0;  // points the block holds room for
  BaseSelect pointS_;
  BaseSelect pointH_;
};

// One n-gon record: its outline as edge entries, in the winding of its polygons, one closed
// loop. An entry holds the polygon index in bits 2-28 and the side in bits 0-1 (side k runs from
// corner k to corner k+1, corner 3 back to 0; a triangle's side 2 runs from c back to a). The
// first entry of each member polygon has bit 31 clear, the others have it set, so the entries
// with bit 31 clear count the member polygons. Bit 30 is never set by the stand-in.
class HOST_API Pgon {
 public:
  static constexpr UInt32 kPolygonShift = 2;
  static constexpr UInt32 kSideMask = 0x3;
  static constexpr UInt32 kPolygonMask = 0x1FFFFFFC;
  static constexpr UInt32 kNotFirstBit = 0x80000000u;
  static constexpr UInt32 kInnerEdgeBit = 0x40000000u;

  Int32 GetEdgeCount() const { return static_cast<Int32>(edges.size()); }
  UInt32 GetEdge(Int32 i) const { return edges[static_cast<size_t>(i)]; }
  static Int32 EdgePolygon(UInt32 e) { return static_cast<Int32>((e & kPolygonMask) >> kPolygonShift); }
  static Int32 EdgeSide(UInt32 e) { return static_cast<Int32>(e & kSideMask); }
  // Member polygons: entries with bit 31 clear.
  Int32 GetPolygonCount() const;

  std::vector<UInt32> edges;
};

// The n-gon table of a polygon object. New records are appended; removals keep the order of the
// rest.
class HOST_API NgonBase {
 public:
  NgonBase() = default;
  // A copy counts as a change of the table it is assigned to.
  NgonBase(const NgonBase& other) = default;
  NgonBase& operator=(const NgonBase& other) {
    records_ = other.records_;
    NoteRewrite(std::max(generation_, other.generation_));
    return *this;
  }

  Int32 GetCount() const { return static_cast<Int32>(records_.size()); }
  // The records (GetCount of them); null when there are none.
  const Pgon* GetNgons() const { return records_.empty() ? nullptr : records_.data(); }
  // Removes record index (its polygons stay as plain polygons); true when it existed.
  Bool Remove(Int32 index, Bool force);
  // A number that grows with every change of the records, so that a reader that remembers it knows
  // cheaply whether the records are still the ones it read.
  UInt64 Generation() const { return generation_; }
  // True when the records changed since generation only by records appended after them.
  bool OnlyAppendedSince(UInt64 generation) const { return rewritten_ <= generation; }

  // Host-internal. Taking the records for writing counts as a change that may touch any record:
  // every writer goes through it, or through Append.
  std::vector<Pgon>& Records() {
    NoteRewrite(generation_);
    return records_;
  }
  const std::vector<Pgon>& Records() const { return records_; }
  // Host-internal: appends record, leaving the records before it as they were.
  void Append(Pgon&& record) {
    ++generation_;
    records_.push_back(std::move(record));
  }

 private:
  void NoteRewrite(UInt64 after) { rewritten_ = generation_ = after + 1; }

  std::vector<Pgon> records_;
  UInt64 generation_ = 0;
  UInt64 rewritten_ = 0;  // the generation of the last change that was not an append
};

class HOST_API PolygonObject : public PointObject {
 public:
  PolygonObject();
  ~PolygonObject() override;
  // A polygon object with pcnt points and vcnt polygons, all zero; null when out of memory.
  // Whether a new object carries a phong tag is documented in pointobject.cpp.
  static PolygonObject* Alloc(Int32 pcnt, Int32 vcnt);

  const CPolygon* GetPolygonR() const { return polygons_; }
  CPolygon* GetPolygonW() { return polygons_; }
  Int32 GetPolygonCount() const { return polygonCount_; }
  BaseSelect* GetPolygonS() { return &polygonS_; }
  BaseSelect* GetPolygonH() { return &polygonH_; }
  const BaseSelect* GetPolygonS() const { return &polygonS_; }
  const BaseSelect* GetPolygonH() const { return &polygonH_; }

  // Both counts at once, as MSG_POINTS_CHANGED and MSG_POLYGONS_CHANGED would; resizing to (0, 0)
  // also clears the n-gons.
  Bool ResizeObject(Int32 pcnt, Int32 vcnt);
  NgonBase* GetNgonBase() { return &ngons_; }
  const NgonBase* GetNgonBase() const { return &ngons_; }
  Int32 GetNgonCount() const { return ngons_.GetCount(); }

  // MSG_POINTS_CHANGED and MSG_POLYGONS_CHANGED (VariableChanged) change the point or polygon count.
  Bool Message(Int32 type, void* data = nullptr) override;

  // Host-internal (modeling commands): replaces the polygon array, and the point array when points
  // is not null, at once. A block with room for its new count is written over and keeps its room;
  // a larger count takes a new block: false when out of memory, nothing changed then. Selections and n-gon
  // records only lose what lies beyond the new counts: renumbering them is left to the caller.
  Bool ReplaceArrays(const std::vector<Vector>* points, const std::vector<CPolygon>& polygons);
  // Host-internal (modeling commands): lowers the polygon count to count (0 <= count < the count),
  // keeping the block as a shrinking count change would (an empty object lets it go). The caller
  // has already renumbered the selections and n-gon records, so that none names a polygon at or
  // beyond count. Cannot fail.
  void LowerPolygonCount(Int32 count);
  // Host-internal (modeling commands): their working memory, kept with the object so that the
  // commands of a build reuse it.
  hostmesh::CommandScratch& Scratch();

 protected:
  Bool ResizePolygons(Int32 count);

 private:
  // Every count change but growing within the block, which ResizePolygons does itself.
  Bool ResizePolygonsOutOfRoom(Int32 count);
  void DropNgonsBeyond(Int32 count);
  // Takes over a block of count polygons from the host allocator (the old one is freed; the block
  // the object has keeps its room); the polygon selections and the n-gon records drop what lies
  // beyond the new count.
  void AdoptPolygons(CPolygon* block, Int32 count);

  CPolygon* polygons_ = nullptr;
  Int32 polygonCount_ = 0;
  Int32 polygonCapacity_ = 0;
  BaseSelect polygonS_;
  BaseSelect polygonH_;
  NgonBase ngons_;
  std::unique_ptr<hostmesh::CommandScratch> scratch_;
};

// Modeling commands on the current selection of an object.
constexpr Int32 MCOMMAND_POINTS_TO_POLYGONS = 206;  // selects exactly the polygons whose corners are all selected
constexpr Int32 MCOMMAND_DELETE = 224;
constexpr Int32 MCOMMAND_MELT = 264;

enum class MODELINGCOMMANDMODE : Int32 { ALL = 0, POINTSELECTION = 1, POLYGONSELECTION = 2, EDGESELECTION = 3 };
enum class MODELINGCOMMANDFLAGS : Int32 { NONE = 0 };

struct ModelingCommandData {
  BaseDocument* doc = nullptr;
  BaseObject* op = nullptr;
  BaseContainer* bc = nullptr;
  MODELINGCOMMANDMODE mode = MODELINGCOMMANDMODE::ALL;
  MODELINGCOMMANDFLAGS flags = MODELINGCOMMANDFLAGS::NONE;
  void* result = nullptr;  // the stand-in leaves no result array
};

// True on success; the rules per command are documented at the top of this header.
HOST_API Bool SendModelingCommand(Int32 command, ModelingCommandData& data);

// Host-internal helpers shared by the object, the n-gon table, the commands and the OBJ writer.
namespace hostmesh {
// 3 for a triangle (c == d), else 4.
constexpr Int32 CornerCount(const CPolygon& p) { return p.c == p.d ? 3 : 4; }
// Side k runs from corner k to the next corner (a triangle's side 2 from c back to a).
constexpr Int32 SideStart(const CPolygon& p, Int32 k) { return p[k]; }
constexpr Int32 SideEnd(const CPolygon& p, Int32 k) { return p[(k + 1) % CornerCount(p)]; }
// True when no corner repeats (a triangle's c == d aside).
constexpr bool HasDistinctCorners(const CPolygon& p) {
  const Int32 n = CornerCount(p);
  for (Int32 i = 0; i < n; ++i)
    for (Int32 j = i + 1; j < n; ++j)
      if (p[i] == p[j]) return false;
  return true;
}

// The distinct member polygons of a record, in the order met.
std::vector<Int32> RecordMembers(const Pgon& record);
// The outline points of a record (first point of each entry's side); false when an entry is not an
// outline edge or names a polygon at or beyond count.
bool ReadRecordOutline(const Pgon& record, const CPolygon* polygons, Int32 count, std::vector<Int32>* points);
}  // namespace hostmesh
