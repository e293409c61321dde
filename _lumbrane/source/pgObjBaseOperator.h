#pragma once
// Adding, setting, finding and deleting polygons of the wrapped polygon object.
#include "exObjectCore.h"

template <typename T>
class PgObjBaseOperator : public virtual exPolygonObjectCore {
 protected:
  PgObjBaseOperator() : exBaseObjectCore(kBasePart) {}
};
