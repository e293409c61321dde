#pragma once
// Operations on any wrapped scene object.
#include "exObjectCore.h"
#include "host/matrix.h"

template <typename T>
class BaseObjBaseOperator : public virtual exBaseObjectCore {
 public:
  // p in the local space of from, expressed in the local space of the wrapped object. A singular
  // global matrix of the wrapped object counts as the identity (the host's inverse gives that).
  Vector MapPointFromObject(BaseObject* from, const Vector& p) const {
    return MatrixInverse(op->GetMg()) * (from->GetMg() * p);
  }

 protected:
  BaseObjBaseOperator() : exBaseObjectCore(kBasePart) {}
};
