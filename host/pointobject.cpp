// Point and polygon objects: array storage from the host allocator, count changes, selections.
//
// A new polygon object carries no phong tag (nor any other tag): a generator that wants smooth
// shading sets it itself. The head's result removes a phong tag that is not there, which is
// harmless; the eyeball's result gets the generator's own tags copied.
#include "host/pointobject.h"

#include <algorithm>

#include "host/commandScratch.h"
#include "host/memory.h"
#include "host/typeids.h"

namespace {
// A block of count elements from the host allocator holding the first keep elements of old and
// zeros after them. ok is false when the allocation failed; count 0 gives a null block.
template <typename T>
T* NewBlock(const T* old, Int32 keep, Int32 count, bool* ok) {
  *ok = true;
  if (count == 0) return nullptr;
  T* block = static_cast<T*>(
      SystemInterface::Alloc(static_cast<Int>(count) * static_cast<Int>(sizeof(T)), __FILE__, __LINE__));
  if (!block) {
    *ok = false;
    return nullptr;
  }
  const Int32 kept = std::min(keep, count);
  for (Int32 i = 0; i < kept; ++i) block[i] = old[i];
  for (Int32 i = kept; i < count; ++i) block[i] = T();
  return block;
}

// Zeroes entries from..to-1 of block; one entry, the usual case, without a loop's set-up.
template <typename T>
void ZeroNew(T* block, Int32 from, Int32 to) {
  if (to == from + 1)
    block[from] = T();
  else
    std::fill(block + from, block + to, T());
}

// The block size for a count change from count to wanted within a block of capacity: adding points
// or polygons one at a time is how the modeling code grows a mesh, so a growing block takes twice
// the room it had (every copy then moves fewer entries than the block holds); a first block or a
// shrink takes what is asked.
Int32 BlockSize(Int32 count, Int32 capacity, Int32 wanted) {
  if (count == 0 || wanted < count) return wanted;
  const Int64 roomy = 2 * static_cast<Int64>(capacity);
  return static_cast<Int32>(std::clamp<Int64>(roomy, wanted, INT32_MAX));
}

BaseObject* MakePolygonObject(Int32 type) { return type == Opolygon ? PolygonObject::Alloc(0, 0) : nullptr; }

// BaseObject::Alloc(Opolygon) makes a PolygonObject.
struct FactoryRegistration {
  FactoryRegistration() { RegisterBuiltinObjectFactory(&MakePolygonObject); }
} registration;
}  // namespace

// ----- PointObject -----

PointObject::~PointObject() { SystemInterface::Free(points_); }

void PointObject::AdoptPoints(Vector* block, Int32 count) {
  if (block != points_) {
    SystemInterface::Free(points_);
    points_ = block;
    pointCapacity_ = count;
  }
  pointCount_ = count;
  pointS_.Truncate(count);
  pointH_.Truncate(count);
}

void PointObject::OverwritePoints(const Vector* points, Int32 count) {
  std::copy(points, points + count, points_);
  AdoptPoints(points_, count);
}

Bool PointObject::ResizePoints(Int32 count) {
  // Points are added one call at a time: growing within the block only zeroes the new entries.
  if (count > pointCount_ && count <= pointCapacity_) {
    ZeroNew(points_, pointCount_, count);
    pointCount_ = count;
    return true;
  }
  return ResizePointsOutOfRoom(count);
}

Bool PointObject::ResizePointsOutOfRoom(Int32 count) {
  if (count < 0) return false;
  if (count == pointCount_) return true;
  if (count > 0 && count < pointCount_) {
    pointS_.Truncate(count);
    pointH_.Truncate(count);
    pointCount_ = count;
    return true;
  }
  bool ok = false;
  const Int32 size = BlockSize(pointCount_, pointCapacity_, count);
  Vector* block = NewBlock(points_, pointCount_, size, &ok);
  if (!ok) return false;
  AdoptPoints(block, count);
  pointCapacity_ = size;
  return true;
}

Bool PointObject::Message(Int32 type, void* data) {
  if (type == MSG_POINTS_CHANGED) {
    const auto* vc = static_cast<const VariableChanged*>(data);
    return vc != nullptr && ResizePoints(vc->new_cnt);
  }
  return BaseObject::Message(type, data);
}

// ----- PolygonObject -----

PolygonObject::PolygonObject() : PointObject(Opolygon) {}

PolygonObject::~PolygonObject() { SystemInterface::Free(polygons_); }

PolygonObject* PolygonObject::Alloc(Int32 pcnt, Int32 vcnt) {
  if (pcnt < 0 || vcnt < 0) return nullptr;
  PolygonObject* op = HOST_NEW(PolygonObject);
  if (!op) return nullptr;
  if (!op->ResizeObject(pcnt, vcnt)) {
    HostDelete(op);
    return nullptr;
  }
  return op;
}

hostmesh::CommandScratch& PolygonObject::Scratch() {
  if (!scratch_) scratch_ = std::make_unique<hostmesh::CommandScratch>();
  return *scratch_;
}

void PolygonObject::DropNgonsBeyond(Int32 count) {
  auto& records = ngons_.Records();
  records.erase(std::remove_if(records.begin(), records.end(),
                               [count](const Pgon& r) {
                                 for (UInt32 e : r.edges)
                                   if (Pgon::EdgePolygon(e) >= count) return true;
                                 return false;
                               }),
                records.end());
}

void PolygonObject::AdoptPolygons(CPolygon* block, Int32 count) {
  if (block != polygons_) {
    SystemInterface::Free(polygons_);
    polygons_ = block;
    polygonCapacity_ = count;
  }
  const Int32 before = polygonCount_;
  polygonCount_ = count;
  polygonS_.Truncate(count);
  polygonH_.Truncate(count);
  if (count < before) DropNgonsBeyond(count);
}

Bool PolygonObject::ResizePolygons(Int32 count) {
  // Polygons are added one call at a time: growing within the block only zeroes the new entries.
  if (count > polygonCount_ && count <= polygonCapacity_) {
    ZeroNew(polygons_, polygonCount_, count);
    polygonCount_ = count;
    return true;
  }
  return ResizePolygonsOutOfRoom(count);
}

Bool PolygonObject::ResizePolygonsOutOfRoom(Int32 count) {
  if (count < 0) return false;
  if (count == polygonCount_) return true;
  if (count > 0 && count < polygonCount_) {
    DropNgonsBeyond(count);
    polygonS_.Truncate(count);
    polygonH_.Truncate(count);
    polygonCount_ = count;
    return true;
  }
  bool ok = false;
  const Int32 size = BlockSize(polygonCount_, polygonCapacity_, count);
  CPolygon* block = NewBlock(polygons_, polygonCount_, size, &ok);
  if (!ok) return false;
  AdoptPolygons(block, count);
  polygonCapacity_ = size;
  return true;
}

void PolygonObject::LowerPolygonCount(Int32 count) {
  if (count == 0) {
    ResizePolygons(0);  // an empty object lets its block go
    return;
  }
  polygonCount_ = count;
}

Bool PolygonObject::ResizeObject(Int32 pcnt, Int32 vcnt) {
  if (pcnt < 0 || vcnt < 0) return false;
  // Both blocks first, so that a failure changes neither count.
  bool pointsOk = true, polygonsOk = true;
  Vector* points = pcnt == GetPointCount() ? GetPointW() : NewBlock(GetPointR(), GetPointCount(), pcnt, &pointsOk);
  CPolygon* polygons = vcnt == polygonCount_ ? polygons_ : NewBlock(polygons_, polygonCount_, vcnt, &polygonsOk);
  if (!pointsOk || !polygonsOk) {
    if (points != GetPointW()) SystemInterface::Free(points);
    if (polygons != polygons_) SystemInterface::Free(polygons);
    return false;
  }
  AdoptPoints(points, pcnt);
  AdoptPolygons(polygons, vcnt);
  return true;
}

Bool PolygonObject::ReplaceArrays(const std::vector<Vector>* points, const std::vector<CPolygon>& polygons) {
  const auto pcnt = static_cast<Int32>(points ? points->size() : 0);
  const auto vcnt = static_cast<Int32>(polygons.size());
  // A block with room for its new count is written over and keeps its room, which the modeling
  // code fills again polygon by polygon after a command; only a larger count takes a new block.
  // The new blocks come first, so that a failure changes nothing.
  const bool pointsInPlace = points && PointsFitInPlace(pcnt);
  const bool polygonsInPlace = vcnt > 0 && vcnt <= polygonCapacity_;
  bool pointsOk = true, polygonsOk = true;
  Vector* pointBlock = points && !pointsInPlace ? NewBlock(points->data(), pcnt, pcnt, &pointsOk) : nullptr;
  CPolygon* polygonBlock = polygonsInPlace ? nullptr : NewBlock(polygons.data(), vcnt, vcnt, &polygonsOk);
  if (!pointsOk || !polygonsOk) {
    SystemInterface::Free(pointBlock);
    SystemInterface::Free(polygonBlock);
    return false;
  }
  if (pointsInPlace)
    OverwritePoints(points->data(), pcnt);
  else if (points)
    AdoptPoints(pointBlock, pcnt);
  if (polygonsInPlace) {
    std::copy(polygons.begin(), polygons.end(), polygons_);
    polygonBlock = polygons_;
  }
  AdoptPolygons(polygonBlock, vcnt);
  return true;
}

Bool PolygonObject::Message(Int32 type, void* data) {
  if (type == MSG_POLYGONS_CHANGED) {
    const auto* vc = static_cast<const VariableChanged*>(data);
    return vc != nullptr && ResizePolygons(vc->new_cnt);
  }
  return PointObject::Message(type, data);
}
