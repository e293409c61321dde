#pragma once
// The object wrappers: the operator mixins combined over a scene object, a point object and a
// polygon object. A wrapper does not own its host object.
//
// A class derived from PolygonObjectEx is the most-derived class, so it hands its object to the
// core itself:  HeadObject(PolygonObject* o) : exBaseObjectCore(o), PolygonObjectEx(o) {}
#include "baseObjBaseOperator.h"
#include "exObjectCore.h"
#include "pgObjBaseOperator.h"
#include "pgObjMeshOperator.h"
#include "pgObjSelectOperator.h"
#include "pgObjUniteOperator.h"
#include "ptObjBaseOperator.h"
#include "ptObjMatrixOperator.h"
#include "ptObjSelectOperator.h"

class BaseObjectEx : public BaseObjBaseOperator<BaseObjectEx> {
 public:
  // Wraps object (not null, not owned).
  explicit BaseObjectEx(BaseObject* object) : exBaseObjectCore(object) {}

 protected:
  // Only as the base part of a larger wrapper.
  BaseObjectEx() : exBaseObjectCore(kBasePart) {}
};

class PointObjectEx : public BaseObjectEx,
                      public PtObjBaseOperator<PointObjectEx>,
                      public PtObjMatrixOperator<PointObjectEx>,
                      public PtObjSelectOperator<PointObjectEx> {
 protected:
  // Only as the base part of a larger wrapper.
  PointObjectEx() : exBaseObjectCore(kBasePart) {}
};

class PolygonObjectEx : public PointObjectEx,
                        public PgObjBaseOperator<PolygonObjectEx>,
                        public PgObjMeshOperator<PolygonObjectEx>,
                        public PgObjUniteOperator<PolygonObjectEx>,
                        public PgObjSelectOperator<PolygonObjectEx> {
 public:
  // Wraps object (not null, not owned). A derived class passes it to exBaseObjectCore as well.
  explicit PolygonObjectEx(PolygonObject* object) : exBaseObjectCore(object) {}
};
