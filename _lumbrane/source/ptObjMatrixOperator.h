#pragma once
// Matrix operations on the points of the wrapped point object (the toolkit calls none yet).
#include "exObjectCore.h"

template <typename T>
class PtObjMatrixOperator : public virtual exPointObjectCore {
 protected:
  PtObjMatrixOperator() : exBaseObjectCore(kBasePart) {}
};
