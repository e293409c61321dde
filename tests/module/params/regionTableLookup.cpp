/*
 * Wrappers over FindCurve and FindField that turn a row index into that row's id, slot or define
 * line. They give -1, null or an empty string when the index is negative. UniqueIdsOf collects a
 * table's ids into a set, and IdRange builds a set from a span of numbers; tests compare the two.
 */
#include "regionTableLookup.h"

#include <gtest/gtest.h>

#include "headerFormat.h"

Int32 CurveIdOf(const RegionTable& table, const char* pattern, Int32 number) {
  const Int32 i = FindCurve(table, pattern, number);
  // The index is cast to size_t only after a negative value has been ruled out.
  return i < 0 ? -1 : table.curves[static_cast<std::size_t>(i)].id;
}

Int32 FieldIdOf(const RegionTable& table, const char* name) {
  const Int32 i = FindField(table, name);
  return i < 0 ? -1 : table.fields[static_cast<std::size_t>(i)].id;
}

const void* CurveSlotOf(const RegionTable& table, const void* record, const char* pattern, Int32 number) {
  const Int32 i = FindCurve(table, pattern, number);
  // at takes a non-const pointer, so the const is cast away; the slot is handed back as const.
  return i < 0 ? nullptr : table.curves[static_cast<std::size_t>(i)].at(const_cast<void*>(record));
}

std::string DefineLineOf(const RegionTable& table, const void* record, const char* name) {
  std::string out;
  const Int32 i = FindField(table, name);
  EXPECT_GE(i, 0) << name;
  if (i >= 0) {
    EXPECT_TRUE(DefineLine(table.fields[static_cast<std::size_t>(i)], record, out)) << name;
  }
  return out;
}

std::set<Int32> UniqueIdsOf(const RegionTable& table) {
  std::set<Int32> ids;
  // insert's second is false for an id already in the set, which marks a duplicate; the set still
  // holds that id once.
  for (const FieldRow& f : table.fields) EXPECT_TRUE(ids.insert(f.id).second) << table.word << " " << f.name;
  for (const CurveRow& c : table.curves)
    EXPECT_TRUE(ids.insert(c.id).second) << table.word << " " << c.pattern << c.number;
  return ids;
}

std::set<Int32> IdRange(Int32 first, Int32 last, const std::set<Int32>& unused) {
  std::set<Int32> ids;
  // For example, first 10, last 13 and unused {11} give {10, 12, 13}; first > last gives an empty
  // set.
  for (Int32 id = first; id <= last; ++id)
    if (!unused.count(id)) ids.insert(id);
  return ids;
}
