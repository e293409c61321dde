#pragma once
// Point selection operations of the wrapped point object.
#include "exObjectCore.h"

template <typename T>
class PtObjSelectOperator : public virtual exPointObjectCore {
 public:
  // Clears the point selection only.
  void DeselectAllPoints() {
    if (BaseSelect* points = PointOp()->GetPointS()) points->DeselectAll();
  }

 protected:
  PtObjSelectOperator() : exBaseObjectCore(kBasePart) {}
};
