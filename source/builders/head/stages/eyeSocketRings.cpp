// The eye socket, refined: radial cuts from the eye surround's inner ring through the socket rings
// toward the eye centre fill the odd columns of the socket grid M11, then two rings between the
// eye surround and the socket's outer ring give M11 its rows 1 and 0.
#include "stageCut.h"

namespace {
using namespace headpath;

constexpr Int32 kColumns = 16;

// Between even columns c and c + 2 (wrapping from 14 to 0): from the eye surround's row 3 through
// socket rows 2, 3 and 4 to the centre point; the new points fill column c + 1.
constexpr StagePath RadialPath(Int32 c) {
  const Int32 next = (c + 2) % kColumns;
  StagePath p;
  p.Add(Cut(M(0, 3, c), M(0, 3, c + 1), kAtEnd));
  for (Int32 r = 2; r <= 4; ++r) p.Add(CutInto(M(11, r, c), M(11, r, next), Fraction(0.5), M(11, r, c + 1)));
  return p.Add(Cut(M(11, 4, c), M(11, 5, c), kAtEnd));
}

// A closed ring across the spokes from socket row `from` toward the eye surround's row 3 at
// fraction f, filling socket row `into`.
constexpr StagePath RingPath(Int32 from, Float f, Int32 into) {
  StagePath p;
  p.closed = true;
  for (Int32 j = 0; j < kColumns; ++j) p.Add(CutInto(M(11, from, j), M(0, 3, j), Fraction(f), M(11, into, j)));
  return p;
}

constexpr StagePath kRadialPaths[] = {RadialPath(0), RadialPath(2),  RadialPath(4),  RadialPath(6),
                                      RadialPath(8), RadialPath(10), RadialPath(12), RadialPath(14)};
constexpr StagePath kRingPaths[] = {RingPath(2, 0.33, 1), RingPath(1, 0.5, 0)};

constexpr Bool PathsFit() {
  for (const StagePath& p : kRadialPaths)
    if (!PathFits(p) || p.Capacity() != 3) return false;
  for (const StagePath& p : kRingPaths)
    if (!PathFits(p) || p.Capacity() != kColumns) return false;
  return true;
}
static_assert(PathsFit());
}  // namespace

Bool HeadObject::RefineEyeSocket() {
  for (const StagePath& path : kRadialPaths)
    if (!CutStagePath(path)) return false;
  for (const StagePath& path : kRingPaths)
    if (!CutStagePath(path)) return false;
  return true;
}
