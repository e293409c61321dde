#pragma once
// Data of a custom type held in a parameter container (curves, for example). The container owns
// its copy; Clone makes the copy a container copy needs.
#include "host/types.h"

constexpr Int32 CUSTOMDATATYPE_SPLINE = 1009060;

class HOST_API CustomDataType {
 public:
  virtual ~CustomDataType() = default;
  virtual Int32 GetCustomDataTypeId() const = 0;
  // An independent copy: a later change to either never shows in the other (storage may be shared
  // until then). Null when out of memory.
  virtual CustomDataType* Clone() const = 0;
  // Frees an object made by Clone or by the type's own Alloc.
  virtual void Destroy() = 0;
};
