#pragma once
// Description ids: up to three levels; plug-in parameters use the first level only.
#include "host/types.h"

struct DescLevel {
  Int32 id = 0;
  Int32 dtype = 0;
  Int32 creator = 0;
};

class DescID {
 public:
  DescID() = default;
  explicit DescID(Int32 id) : depth_(1) { levels_[0].id = id; }
  explicit DescID(const DescLevel& l1) : depth_(1) { levels_[0] = l1; }
  Int32 GetDepth() const { return depth_; }
  const DescLevel& operator[](Int32 i) const { return levels_[i < 0 || i > 2 ? 0 : i]; }
  bool operator==(const DescID& o) const {
    if (depth_ != o.depth_) return false;
    for (Int32 i = 0; i < depth_; ++i)
      if (levels_[i].id != o.levels_[i].id) return false;
    return true;
  }

 private:
  DescLevel levels_[3];
  Int32 depth_ = 0;
};

// Data of MSG_DESCRIPTION_COMMAND (a button was pressed).
struct DescriptionCommand {
  DescID id;
};

// Flag of MSG_DESCRIPTION_VALIDATE: the user set the parameter (as opposed to a program).
constexpr Int32 DESCFLAGS_USERCHANGE = 0x10;

// Data of MSG_DESCRIPTION_VALIDATE (a parameter was set).
struct DescriptionPostSetValue {
  Int32 flags = 0;
  const DescID* descid = nullptr;
};
