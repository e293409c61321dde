#pragma once
// The split cases of the edge-loop cutter as data: for each pair of cut kinds, the pre-tests that
// fail at once, then the shapes of the polygon P searched in order, each with the edits that split
// it. a1 -> b1 and a2 -> b2 are the two crossed edges of P, m1 and m2 the inside points on them,
// x, y and z the remaining corners of P in outline order (filled in by the search).
#include "host/types.h"

// Where a cut falls on its edge: at its first point, its second point, on an existing inside point
// or on an inside point still to be added.
enum class SplitCut : Int32 { start, end, mid, add };

enum class SplitCorner : Int32 { a1, b1, a2, b2, m1, m2, x, y, z, none };
constexpr Int32 kSplitCornerCount = 9;

// How P is looked for, all searches from index 0.
enum class SplitSearch : Int32 {
  pentagon3,     // FindPentagon3 on key
  pentagon4,     // FindPentagon4 (a1, b1, b2, a2); the layout is told by where b2 falls
  triangle,      // FindTriangle on the outline
  quad,          // FindQuad on the outline
  quadByCorner,  // FindQuadByCorner on key; the fourth corner fills the unnamed one
};

// A shape of P: its outline from a1 on (x, y and z stand for the corners the search reports).
struct SplitShape {
  SplitSearch search;
  SplitCorner outline[5];
  SplitCorner key[3];
};

// The condition a row or a pre-test applies under.
enum class SplitWhen : Int32 { always, aShared, bShared, aApart, bApart, bothApart, never };

constexpr bool SplitWhenHolds(SplitWhen when, bool aShared, bool bShared) {
  switch (when) {
    case SplitWhen::always:
      return true;
    case SplitWhen::aShared:
      return aShared;
    case SplitWhen::bShared:
      return bShared;
    case SplitWhen::aApart:
      return !aShared;
    case SplitWhen::bApart:
      return !bShared;
    case SplitWhen::bothApart:
      return !aShared && !bShared;
    case SplitWhen::never:
      break;
  }
  return false;
}

enum class SplitAction : Int32 {
  done,             // ends the list
  deletePentagon,   // DeletePentagon of P
  slot,             // SetPolygon on P's own index
  append,           // AddPolygon
  meltLastTwo,      // MeltPolygonGroupsByIndex of the last two appended
  meltSlotAndLast,  // MeltPolygonGroupsByIndex of P's slot and the last appended
};

// One edit; a polygon of three corners has none as its fourth and is stored as (p, q, r, r).
struct SplitStep {
  SplitAction action;
  SplitCorner corners[4];
};

struct SplitRow {
  SplitWhen when;
  const SplitShape* shape;  // null ends the list
  SplitStep steps[5];
};

// What fails a case at once, before P is searched.
struct SplitPreTest {
  bool failWhenAShared;    // a1 = a2
  bool failWhenBShared;    // b1 = b2
  SplitWhen pentagonWhen;  // when this holds: a pentagon holding pentagon[0..2] in a row
  SplitCorner pentagon[3];
};

constexpr Int32 kSplitRowRoom = 8;

struct SplitCase {
  SplitCut first;
  SplitCut second;
  SplitPreTest preTest;
  SplitRow rows[kSplitRowRoom];
};

// The case for two cuts at start, end or an existing inside point; null for an added point.
const SplitCase* FindSplitCase(SplitCut first, SplitCut second);

// The rows of a case whose condition holds when a1 = a2 (aShared) and b1 = b2 (bShared) are as
// given, in table order.
struct SplitRowList {
  const SplitRow* rows[kSplitRowRoom] = {};
  Int32 count = 0;
};
const SplitRowList& ApplyingSplitRows(const SplitCase& sc, bool aShared, bool bShared);
