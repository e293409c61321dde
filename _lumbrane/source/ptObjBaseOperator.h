#pragma once
// The point operations of a point object wrapper. They come in families, each in its own
// sub-mixin over the final wrapper type, so that all of them stay members of this class.
#include "exObjectCore.h"
#include "ptObjChainShaping.h"
#include "ptObjCutOperations.h"
#include "ptObjPointAccess.h"
#include "ptObjPointEditing.h"

template <typename T>
class PtObjBaseOperator : public virtual exPointObjectCore,
                          public PtObjPointAccess<T>,
                          public PtObjPointEditing<T>,
                          public PtObjCutOperations<T>,
                          public PtObjChainShaping<T> {
 protected:
  PtObjBaseOperator() : exBaseObjectCore(kBasePart) {}
};
