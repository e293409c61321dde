/*
 * Names head parameters for messages. A composite id takes its symbol and label from
 * kCompositeParams; any other id takes the first field row with that id across the region tables.
 */
#include "paramNames.h"

#include <type_traits>

#include "headParamSet.h"

const FieldRow* FindHeadField(Int32 id) {
  const FieldRow* found = nullptr;
  // The region tables are static; a record without defaults only walks them.
  const HeadParamSet regions(0);
  regions.ForEachRegion([&](const auto& region) {
    // Keeps the first match even when a later region holds the same id.
    for (const FieldRow& row : std::remove_cvref_t<decltype(region)>::kTable.fields)
      if (!found && row.id == id) found = &row;
  });
  return found;
}

std::string HeadParamName(Int32 id) {
  for (const CompositeParam& p : kCompositeParams)
    if (p.id == id) return std::string(p.symbol) + " (\"" + p.label + "\")";
  const FieldRow* row = FindHeadField(id);
  if (!row) return std::to_string(id);
  return std::string(row->name) + (row->label ? std::string(" (\"") + row->label + "\")" : std::string());
}
