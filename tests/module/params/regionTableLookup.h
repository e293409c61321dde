#pragma once
// Looking up the rows of a region's tables by name, for tests that check ids, slots and lines.
#include <set>
#include <string>

#include "paramTable.h"

// The id of the curve row (pattern, number), or -1 when the table has none.
Int32 CurveIdOf(const RegionTable& table, const char* pattern, Int32 number);
// The id of the field named name, or -1 when the table has none.
Int32 FieldIdOf(const RegionTable& table, const char* name);
// The slot that the curve row (pattern, number) reaches in record, or null when the table has none.
const void* CurveSlotOf(const RegionTable& table, const void* record, const char* pattern, Int32 number);
// The define line of the field named name in record; "" (and a failure) when there is none.
std::string DefineLineOf(const RegionTable& table, const void* record, const char* name);

// Every id of the table's fields and curves; a failure for each id given twice.
std::set<Int32> UniqueIdsOf(const RegionTable& table);
// The ids first to last, less those in unused.
std::set<Int32> IdRange(Int32 first, Int32 last, const std::set<Int32>& unused = {});
