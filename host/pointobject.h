#pragma once
// Point and polygon objects, their selections and n-gon table, and the modeling commands.
//
// INTERFACE ONLY for now: the behaviour rules (how counts, selections, n-gon records, delete and
// melt behave) are documented on each declaration and implemented in pointobject.cpp,
// ngon.cpp and modeling.cpp.
#include <vector>

#include "host/baseobject.h"
#include "host/baseselect.h"
#include "host/types.h"
#include "host/vector.h"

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

// Data of messages 1 and 2 (points or polygons changed).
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
  const Vector* GetPointR() const;
  Vector* GetPointW();
  Int32 GetPointCount() const;
  // The point selection and the hidden-point selection.
  BaseSelect* GetPointS();
  BaseSelect* GetPointH();

  // Message 1 (VariableChanged): the point array gets new_cnt entries, old ones kept, new ones
  // zero; the point selections drop indices beyond the new count. True; false only when the
  // allocation fails (then nothing changed).
  Bool Message(Int32 type, void* data = nullptr) override;

 protected:
  Bool ResizePoints(Int32 count);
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
  Int32 GetCount() const { return static_cast<Int32>(records_.size()); }
  // The records (GetCount of them); null when there are none.
  const Pgon* GetNgons() const { return records_.empty() ? nullptr : records_.data(); }
  // Removes record index (its polygons stay as plain polygons); true when it existed.
  Bool Remove(Int32 index, Bool force);

  // Host-internal.
  std::vector<Pgon>& Records() { return records_; }
  const std::vector<Pgon>& Records() const { return records_; }

 private:
  std::vector<Pgon> records_;
};

class HOST_API PolygonObject : public PointObject {
 public:
  PolygonObject();
  ~PolygonObject() override;
  // A polygon object with pcnt points and vcnt polygons, all zero; null when out of memory.
  // Whether a new object carries a phong tag is documented in pointobject.cpp.
  static PolygonObject* Alloc(Int32 pcnt, Int32 vcnt);

  const CPolygon* GetPolygonR() const;
  CPolygon* GetPolygonW();
  Int32 GetPolygonCount() const;
  BaseSelect* GetPolygonS();
  BaseSelect* GetPolygonH();

  // Both counts at once, as messages 1 and 2 would; resizing to (0, 0) also clears the n-gons.
  Bool ResizeObject(Int32 pcnt, Int32 vcnt);
  NgonBase* GetNgonBase();
  const NgonBase* GetNgonBase() const;
  Int32 GetNgonCount() const;

  // Messages 1 and 2 (VariableChanged) change the point or polygon count.
  Bool Message(Int32 type, void* data = nullptr) override;

 protected:
  Bool ResizePolygons(Int32 count);
};

// Modeling commands on the current selection of an object.
constexpr Int32 MCOMMAND_POINTS_TO_POLYGONS = 206;  // polygon selection := polygons whose corners are all selected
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

// True on success; the rules per command are documented in modeling.cpp.
HOST_API Bool SendModelingCommand(Int32 command, ModelingCommandData& data);
