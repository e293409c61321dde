// The eye socket, refined: radial cuts from the eye surround's inner ring through the socket rings
// toward the eye centre fill the odd columns of the socket grid M11, then two rings between the
// eye surround and the socket's outer ring give M11 its rows 1 and 0.
#include "gridPath.h"

namespace {
using gridcell::M;
using gridpath::Fraction;
using gridpath::kAtEnd;

constexpr Int32 kColumns = 16;

// Between even columns c and c + 2 (wrapping from 14 to 0): from the eye surround's row 3 through
// socket rows 2, 3 and 4 to the centre point.
constexpr GridPath RadialPath(Int32 c) {
  const Int32 next = (c + 2) % kColumns;
  GridPath path;
  path.capacity = 3;
  path.Add(M(0, 3, c), M(0, 3, c + 1), kAtEnd);
  for (Int32 r = 2; r <= 4; ++r) path.Add(M(11, r, c), M(11, r, next), Fraction(0.5));
  path.Add(M(11, 4, c), M(11, 5, c), kAtEnd);
  for (Int32 q = 0; q < 3; ++q) path.Record(q, M(11, 2 + q, c + 1));
  return path;
}

// A closed ring across the spokes from socket row `from` toward the eye surround's row 3, filling
// socket row `into`.
constexpr GridPath RingPath(Int32 from, Float f, Int32 into) {
  GridPath path;
  path.closed = true;
  path.capacity = kColumns;
  for (Int32 j = 0; j < kColumns; ++j) {
    path.Add(M(11, from, j), M(0, 3, j), Fraction(f));
    path.Record(j, M(11, into, j));
  }
  return path;
}

constexpr GridPath kRadialPaths[] = {RadialPath(0),  RadialPath(2),  RadialPath(4),  RadialPath(6),
                                     RadialPath(8),  RadialPath(10), RadialPath(12), RadialPath(14)};
constexpr GridPath kRingPaths[] = {RingPath(2, 0.33, 1), RingPath(1, 0.5, 0)};

constexpr Bool PathsInCapacity() {
  for (const GridPath& p : kRadialPaths)
    if (!gridpath::OutsInCapacity(p)) return false;
  for (const GridPath& p : kRingPaths)
    if (!gridpath::OutsInCapacity(p)) return false;
  return true;
}
static_assert(PathsInCapacity());
}  // namespace

Bool HeadObject::RefineEyeSocket() {
  for (const GridPath& path : kRadialPaths)
    if (!CutGridPath(path)) return false;
  for (const GridPath& path : kRingPaths)
    if (!CutGridPath(path)) return false;
  return true;
}
