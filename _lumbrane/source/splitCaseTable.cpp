/*
 * Holds the edge-loop cutter's split cases as constexpr data and builds a lookup over them at
 * compile time. The table has nine cases, one for each pair of start, end and mid cuts. Each case
 * has a pre-test and the rows that pair a condition with a shape of P and the steps that split it.
 * MakeCaseLookup files each case under its two cut kinds. For each case and each sharing of a1 /
 * a2 and b1 / b2, it also gathers the rows whose condition holds, in table order. FindSplitCase
 * and ApplyingSplitRows then only index arrays. No case names SplitCut::add, so every pair with an
 * added point stays null.
 */
#include "splitCaseTable.h"

#include <iterator>

namespace {
using enum SplitCorner;
using enum SplitWhen;
using enum SplitAction;
using enum SplitSearch;

// The outline starts at a1, and x, y and z are the corners the search reports. The key is all none
// for the pentagon4, triangle and quad searches, since those work on the outline or on a1, b1, b2,
// a2 rather than a key.
constexpr SplitShape kPentagonA1B1A2 = {pentagon3, {a1, b1, a2, y, z}, {a1, b1, a2}};
constexpr SplitShape kPentagonB2A1B1 = {pentagon3, {a1, b1, y, z, b2}, {b2, a1, b1}};
constexpr SplitShape kPentagonB2Third = {pentagon4, {a1, b1, b2, a2, x}, {none, none, none}};
constexpr SplitShape kPentagonB2Fourth = {pentagon4, {a1, b1, x, b2, a2}, {none, none, none}};
constexpr SplitShape kTriangleA1B1A2 = {triangle, {a1, b1, a2, none, none}, {none, none, none}};
constexpr SplitShape kTriangleA1B1B2 = {triangle, {a1, b1, b2, none, none}, {none, none, none}};
constexpr SplitShape kQuadA1B1A2Y = {quadByCorner, {a1, b1, a2, y, none}, {a1, b1, a2}};
constexpr SplitShape kQuadA1B1XB2 = {quadByCorner, {a1, b1, x, b2, none}, {b2, a1, b1}};
constexpr SplitShape kQuadA1B1B2A2 = {quad, {a1, b1, b2, a2, none}, {none, none, none}};

// Delete and the two melts carry no corners. A three-corner Slot or Append leaves s as none, and
// the header says such a polygon is stored as (p, q, r, r).
constexpr SplitStep Delete() { return {deletePentagon, {none, none, none, none}}; }
constexpr SplitStep Slot(SplitCorner p, SplitCorner q, SplitCorner r, SplitCorner s = none) {
  return {slot, {p, q, r, s}};
}
constexpr SplitStep Append(SplitCorner p, SplitCorner q, SplitCorner r, SplitCorner s = none) {
  return {append, {p, q, r, s}};
}
constexpr SplitStep MeltLastTwo() { return {meltLastTwo, {none, none, none, none}}; }
constexpr SplitStep MeltSlotAndLast() { return {meltSlotAndLast, {none, none, none, none}}; }

// Fails at once when a1 = a2 (aShared) or b1 = b2 (bShared) as flagged, and, when `when` holds, when
// a pentagon holds p, q, r in a row.
constexpr SplitPreTest FailsWhen(bool aShared, bool bShared, SplitWhen when = never, SplitCorner p = none,
                                 SplitCorner q = none, SplitCorner r = none) {
  return {aShared, bShared, when, {p, q, r}};
}

// clang-format off
constexpr SplitCase kSplitCases[] = {
    {SplitCut::start, SplitCut::start, FailsWhen(true, false), {
        {bShared, &kPentagonA1B1A2, {Delete(), Append(a1, b1, a2), Append(a1, a2, y, z)}},
        {bShared, &kQuadA1B1A2Y,    {Slot(a1, b1, a2), Append(a1, a2, y)}},
        {bApart,  &kPentagonB2Third, {Delete(), Append(a1, b1, b2, a2), Append(a1, a2, x)}},
    }},
    {SplitCut::start, SplitCut::end, FailsWhen(true, true), {
        {always, &kPentagonB2Third,  {Delete(), Append(a1, b1, b2), Append(a1, b2, a2, x)}},
        {always, &kPentagonB2Fourth, {Delete(), Append(a1, b1, x, b2), Append(a1, b2, a2)}},
        {always, &kQuadA1B1B2A2,     {Slot(a1, b1, b2), Append(a1, b2, a2)}},
    }},
    {SplitCut::end, SplitCut::start, FailsWhen(true, true), {
        {always, &kPentagonB2Third,  {Delete(), Append(a1, b1, a2, x), Append(b1, b2, a2)}},
        {always, &kPentagonB2Fourth, {Delete(), Append(a1, b1, a2), Append(b1, x, b2, a2)}},
        {always, &kQuadA1B1B2A2,     {Slot(a1, b1, a2), Append(b1, b2, a2)}},
    }},
    {SplitCut::end, SplitCut::end, FailsWhen(false, true), {
        {aShared, &kPentagonB2A1B1,   {Delete(), Append(a1, b1, b2), Append(b1, y, z, b2)}},
        {aShared, &kQuadA1B1XB2,      {Slot(a1, b1, b2), Append(b1, x, b2)}},
        {aApart,  &kPentagonB2Fourth, {Delete(), Append(a1, b1, b2, a2), Append(b1, x, b2)}},
    }},
    {SplitCut::start, SplitCut::mid, FailsWhen(true, false, bShared, a2, a1, b1), {
        {bShared, &kTriangleA1B1A2,   {Slot(a1, b1, m2), Append(a1, m2, a2)}},
        {bShared, &kQuadA1B1A2Y,      {Slot(a1, m2, a2, y), Append(a1, b1, m2)}},
        {bApart,  &kPentagonB2Third,  {Delete(), Append(a1, b1, b2, m2), Append(a1, m2, a2, x)}},
        {bApart,  &kPentagonB2Fourth, {Delete(), Append(a1, m2, a2), Append(a1, b2, m2), Append(a1, b1, x, b2),
                                       MeltLastTwo()}},
        {bApart,  &kQuadA1B1B2A2,     {Slot(a1, b1, b2, m2), Append(a1, m2, a2)}},
    }},
    {SplitCut::end, SplitCut::mid, FailsWhen(false, true, aShared, b2, a1, b1), {
        {aShared, &kTriangleA1B1B2,   {Slot(a1, b1, m2), Append(b1, b2, m2)}},
        {aShared, &kQuadA1B1XB2,      {Slot(m2, b1, x, b2), Append(a1, b1, m2)}},
        {aApart,  &kPentagonB2Third,  {Delete(), Append(b1, b2, m2), Append(b1, m2, a2), Append(a1, b1, a2, x),
                                       MeltLastTwo()}},
        {aApart,  &kPentagonB2Fourth, {Delete(), Append(b1, x, b2, m2), Append(b1, m2, a2, a1)}},
        {aApart,  &kQuadA1B1B2A2,     {Slot(a1, b1, m2, a2), Append(b1, b2, m2)}},
    }},
    {SplitCut::mid, SplitCut::start, FailsWhen(true, false), {
        {bShared, &kTriangleA1B1A2,   {Slot(a1, m1, a2), Append(m1, b1, a2)}},
        {bShared, &kQuadA1B1A2Y,      {Slot(a1, m1, a2, y), Append(m1, b1, a2)}},
        {bApart,  &kPentagonB2Third,  {Delete(), Append(a1, m1, a2, x), Append(m1, b1, b2, a2)}},
        {bApart,  &kPentagonB2Fourth, {Delete(), Append(a1, m1, a2), Append(m1, b2, a2), Append(m1, b1, x, b2),
                                       MeltLastTwo()}},
        {bApart,  &kQuadA1B1B2A2,     {Slot(m1, b1, b2, a2), Append(a1, m1, a2)}},
    }},
    {SplitCut::mid, SplitCut::end, FailsWhen(false, true, aShared, b2, a1, b1), {
        {aShared, &kTriangleA1B1B2,   {Slot(a1, m1, b2), Append(m1, b1, b2)}},
        {aShared, &kQuadA1B1XB2,      {Slot(m1, b1, x, b2), Append(a1, m1, b2)}},
        {aApart,  &kPentagonB2Third,  {Delete(), Append(m1, b1, b2), Append(a1, m1, b2), Append(a1, b2, a2, x),
                                       MeltLastTwo()}},
        {aApart,  &kPentagonB2Fourth, {Delete(), Append(a1, m1, b2, a2), Append(m1, b1, x, b2)}},
        {aApart,  &kQuadA1B1B2A2,     {Slot(a1, m1, b2, a2), Append(m1, b1, b2)}},
    }},
    {SplitCut::mid, SplitCut::mid, FailsWhen(false, false, aShared, a1, b1, b2), {
        {aShared,   &kTriangleA1B1B2,   {Slot(a1, m1, m2), Append(b1, b2, m2, m1)}},
        {aShared,   &kQuadA1B1XB2,      {Append(a1, m1, m2), Slot(m1, b1, x, b2), Append(m1, b2, m2),
                                         MeltSlotAndLast()}},
        {bShared,   &kTriangleA1B1A2,   {Slot(m1, b1, m2), Append(a1, m1, m2, a2)}},
        {bShared,   &kQuadA1B1A2Y,      {Append(m1, b1, m2), Slot(a1, m1, a2, y), Append(m1, m2, a2),
                                         MeltSlotAndLast()}},
        {bothApart, &kPentagonB2Third,  {Delete(), Append(m1, b1, b2, m2), Append(a1, m1, m2, a2), Append(a1, a2, x),
                                         MeltLastTwo()}},
        {bothApart, &kPentagonB2Fourth, {Delete(), Append(a1, m1, m2, a2), Append(m1, b1, b2, m2), Append(b1, x, b2),
                                         MeltLastTwo()}},
        {bothApart, &kQuadA1B1B2A2,     {Slot(a1, m1, m2, a2), Append(b1, b2, m2, m1)}},
    }},
};
// clang-format on

constexpr Int32 kCutKinds = 4;
// Sharing index 0 is both apart, 1 is a1 = a2 only, 2 is b1 = b2 only, and 3 is both shared.
constexpr Int32 kSharings = 4;  // aShared + 2 * bShared

// Per pair of cut kinds, its case, and per sharing of a1 / a2 and b1 / b2, the rows that apply: the
// split walks only those.
struct CaseLookup {
  // Zero-initialised, so a cut pair that no case names keeps a null pointer, which FindSplitCase
  // hands back unchanged.
  const SplitCase* cases[kCutKinds][kCutKinds] = {};
  // The first index is the case's position in kSplitCases, which is the same position
  // ApplyingSplitRows recovers by pointer difference.
  SplitRowList rows[std::size(kSplitCases)][kSharings] = {};
};

// Evaluated during compilation, so writing past list.rows would fail the build instead of running.
// The largest case, mid / mid, lists seven rows, which fits within kSplitRowRoom of eight.
constexpr CaseLookup MakeCaseLookup() {
  CaseLookup lookup;
  for (size_t c = 0; c < std::size(kSplitCases); ++c) {
    const SplitCase& sc = kSplitCases[c];
    lookup.cases[static_cast<Int32>(sc.first)][static_cast<Int32>(sc.second)] = &sc;
    for (Int32 sharing = 0; sharing < kSharings; ++sharing) {
      SplitRowList& list = lookup.rows[c][sharing];
      for (const SplitRow& row : sc.rows) {
        // Rows past the listed ones are value-initialised, with a null shape, so the first null
        // shape ends the case.
        if (!row.shape) break;
        // For example, in start / mid with sharing 2 (bShared only), the two bShared rows pass and
        // the three bApart rows fail, which gives a count of 2. With sharing 3 in mid / mid, the
        // two aShared rows and the two bShared rows all pass, which gives four, in table order.
        if (SplitWhenHolds(row.when, (sharing & 1) != 0, (sharing & 2) != 0)) list.rows[list.count++] = &row;
      }
    }
  }
  return lookup;
}

// Constant-initialised, so the lookup is ready even for callers in other files' static
// initialisers, with no dependence on initialisation order.
constexpr CaseLookup kCaseLookup = MakeCaseLookup();
}  // namespace

// All four SplitCut values, 0 to 3, fall inside kCutKinds. Any pair involving add gives null, so
// the caller must test the result before using it.
const SplitCase* FindSplitCase(SplitCut first, SplitCut second) {
  return kCaseLookup.cases[static_cast<Int32>(first)][static_cast<Int32>(second)];
}

// sc must be an element of kSplitCases, such as one FindSplitCase returned, for the pointer
// difference to give its row index. For example, aShared true and bShared false select sharing
// index 1.
const SplitRowList& ApplyingSplitRows(const SplitCase& sc, bool aShared, bool bShared) {
  return kCaseLookup.rows[&sc - kSplitCases][(aShared ? 1 : 0) + (bShared ? 2 : 0)];
}
