#include "pluginAlloc.h"

#include "resourceStrings.h"

Bool RegisterObjectPluginRow(const ObjectPluginRow& row) {
  AutoBitmap icon(row.iconFile, 1.0);
  return RegisterObjectPlugin(row.id, GeLoadString(row.nameStringId), row.info, row.allocator, row.description,
                              icon, 0);
}
