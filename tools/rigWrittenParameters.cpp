#include "rigWrittenParameters.h"

#include <cstring>

namespace {
struct RigWritten {
  const char* eye;
  const char* head;
};
// The rig sizes each eye to the head's eyeball diameter.
constexpr RigWritten kRigWritten[] = {{"OEYEBALL_DIAMETER", "cmR_DefEyeball"}};
}  // namespace

const char* RigSetsEyeParameterFrom(const DescriptionEntry& e) {
  for (const RigWritten& w : kRigWritten)
    if (std::strcmp(e.symbol.c_str(), w.eye) == 0) return w.head;
  return nullptr;
}
