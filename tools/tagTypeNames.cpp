/*
 * Looks a tag type id up by linear scan over four known types, giving the host's name or null
 * otherwise.
 */
#include "tagTypeNames.h"

namespace {
struct TagTypeEntry {
  Int32 type;
  const char* name;
};
constexpr TagTypeEntry kTagTypes[] = {
    {Tphong, "phong"},
    {Ttexture, "texture"},
    {Tpolygonselection, "polygonselection"},
    {Tpointselection, "pointselection"},
};
}  // namespace

const char* TagTypeName(Int32 type) {
  for (const TagTypeEntry& e : kTagTypes)
    if (e.type == type) return e.name;
  return nullptr;
}
