#include "pluginAlloc.h"

#include "resourceStrings.h"

Bool RegisterObjectPluginRow(const ObjectPluginRow& row) {
  AutoBitmap icon(row.iconFile, 1.0);
  // An icon that cannot be read is named at start-up (by the host), not left out without a word.
  if (!icon) return false;
  return RegisterObjectPlugin(row.id, GeLoadString(row.nameStringId), row.info, row.allocator, row.description,
                              icon, 0);
}
