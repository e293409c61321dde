#pragma once
// Polygon selection operations of the wrapped polygon object.
#include "exObjectCore.h"

template <typename T>
class PgObjSelectOperator : public virtual exPolygonObjectCore {
 public:
  // Clears the point and the polygon selection; the hidden selections stay as they are.
  void DeselectAll() {
    static_cast<T&>(*this).DeselectAllPoints();
    if (BaseSelect* polygons = PolygonOp()->GetPolygonS()) polygons->DeselectAll();
  }

 protected:
  PgObjSelectOperator() : exBaseObjectCore(kBasePart) {}
};
