#pragma once
// The core chain of the object wrappers: one host pointer shared by every operator mixin.
//
// The cores are virtual bases, so a wrapper holds one op however many mixins it combines, and the
// most-derived class alone initialises it. exBaseObjectCore has no default constructor: a class
// that derives from a wrapper and forgets to hand its object to exBaseObjectCore does not compile,
// so a wrapper whose op stays null cannot be made. Intermediate classes name the core with
// kBasePart, an initialiser the language ignores whenever they are not the most-derived class;
// their constructors are protected, so they are never the most-derived class.
#include "host/baseobject.h"
#include "host/pointobject.h"
#include "polygonCornerIndex.h"

class exBaseObjectCore {
 public:
  // Clears op; the host object belongs to whoever created it and is not freed here.
  virtual ~exBaseObjectCore() { op = nullptr; }
  exBaseObjectCore(const exBaseObjectCore&) = delete;
  exBaseObjectCore& operator=(const exBaseObjectCore&) = delete;

  BaseObject* BaseOp() const { return op; }

 protected:
  struct BasePart {};
  static constexpr BasePart kBasePart{};

  // The most-derived wrapper passes its host object (not null, not owned).
  explicit exBaseObjectCore(BaseObject* object) : op(object) {}
  // Only ever named by a class that is not the most-derived one; never runs.
  explicit exBaseObjectCore(BasePart) : op(nullptr) {}

  BaseObject* op;
};

class exPointObjectCore : public virtual exBaseObjectCore {
 public:
  PointObject* PointOp() const { return static_cast<PointObject*>(op); }

 protected:
  exPointObjectCore() : exBaseObjectCore(kBasePart) {}
};

class exPolygonObjectCore : public virtual exPointObjectCore {
 public:
  PolygonObject* PolygonOp() const { return static_cast<PolygonObject*>(op); }

  // The polygons round each point, built on first use and kept up to date by the wrapper's own
  // operations. It is built anew when the polygon count changes behind the wrapper's back; a
  // caller that changes polygons in place by other means calls ForgetPolygonIndex.
  const PolygonCornerIndex& PolygonsRoundPoints() const {
    const PolygonObject* object = PolygonOp();
    return PolygonsRoundPoints(object, object->GetPolygonCount());
  }
  // The same, knowing which polygons belong to an n-gon record.
  const PolygonCornerIndex& PolygonsRoundPointsWithNgons() const {
    const PolygonObject* object = PolygonOp();
    const NgonBase* base = object->GetNgonBase();
    if (!base) return PolygonsRoundPoints(object, object->GetPolygonCount());
    return PolygonsRoundPointsWithNgons(object, *base, object->GetPolygonCount());
  }
  void ForgetPolygonIndex() { cornerIndex.Forget(); }

 protected:
  exPolygonObjectCore() : exBaseObjectCore(kBasePart) {}

  // For the operations that edit polygons, before the edit: the index, dropped first when it does
  // not describe the polygons as they are (its Note calls then do nothing).
  PolygonCornerIndex& EditedPolygonIndex() { return EditedPolygonIndex(PolygonOp()->GetPolygonCount()); }
  // The forms that take what the caller already read from the object: its polygon count (and n-gon
  // table).
  PolygonCornerIndex& EditedPolygonIndex(Int32 polygonCount) {
    if (!cornerIndex.Describes(polygonCount)) cornerIndex.Forget();
    return cornerIndex;
  }
  const PolygonCornerIndex& PolygonsRoundPoints(const PolygonObject* object, Int32 polygonCount) const {
    if (!cornerIndex.Describes(polygonCount)) cornerIndex.Build(object->GetPolygonR(), polygonCount);
    return cornerIndex;
  }
  const PolygonCornerIndex& PolygonsRoundPointsWithNgons(const PolygonObject* object, const NgonBase& base,
                                                         Int32 polygonCount) const {
    PolygonsRoundPoints(object, polygonCount);
    if (!cornerIndex.KnowsNgons(base)) cornerIndex.NoteNgons(base);
    return cornerIndex;
  }
  // Working memory of those operations: the polygons selected for a melt and the polygons a melt
  // or a deletion takes.
  std::vector<Int32> meltSelection;
  std::vector<Int32> editedPolygons;

 private:
  mutable PolygonCornerIndex cornerIndex;
};
