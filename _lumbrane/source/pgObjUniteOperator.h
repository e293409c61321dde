#pragma once
// Cutting polygons along edge paths, melting polygon groups and extruding polygons. The families
// live in their own sub-mixins over the final wrapper type, so all of them are members here.
#include "exObjectCore.h"
#include "pgObjEdgeLoopCut.h"
#include "pgObjExtrude.h"
#include "pgObjMeltOperations.h"
#include "pgObjSplitCases.h"

template <typename T>
class PgObjUniteOperator : public virtual exPolygonObjectCore,
                           public PgObjEdgeLoopCut<T>,
                           public PgObjSplitCases<T>,
                           public PgObjMeltOperations<T>,
                           public PgObjExtrude<T> {
 protected:
  PgObjUniteOperator() : exBaseObjectCore(kBasePart) {}
};
