/*
 * Runs the split cases declared in the header by looking up each pair of cut kinds in the case
 * table and carrying out the search and edit steps the table names. Each public case packs its
 * points into the six-slot layout a1, b1, a2, b2, m1, m2 and hands it to Split. The New cases
 * first go through SplitAdding, which adds the cut points and turns them into Mid corners. Split
 * checks the pre-tests, walks the rows that apply to the shared-corner state and searches each
 * row's shape. The first shape found goes to ApplyRow, which replays the row's steps on the
 * polygon object through the final wrapper type.
 */
#include "pgObjSplitCases.h"

#include "ngonReader.h"
#include "objectEx.h"

namespace {
// A SplitCorner value is used directly as its slot in the corner arrays, so the enum order and the
// array layout must agree.
constexpr Int32 Index(SplitCorner c) { return static_cast<Int32>(c); }

// Only these three corners are filled in from a search result; every other corner is known before
// the search starts.
bool IsReported(SplitCorner c) { return c == SplitCorner::x || c == SplitCorner::y || c == SplitCorner::z; }

// Takes the corners the search reports (x, y, z) from found, read along the shape's outline.
void TakeReported(const SplitShape& shape, const Int32* found, Int32 length, Int32 corner[kSplitCornerCount]) {
  for (Int32 k = 0; k < length; ++k)
    if (IsReported(shape.outline[k])) corner[Index(shape.outline[k])] = found[k];
}

// Where b2 stands in the shape's outline; the two pentagon layouts differ in it.
Int32 PlaceOfB2(const SplitShape& shape) {
  // Only the five entries of a pentagon outline are scanned, so this is meant for pentagon4 shapes
  // only.
  for (Int32 k = 0; k < 5; ++k)
    if (shape.outline[k] == SplitCorner::b2) return k;
  return -1;
}
}  // namespace

template <typename T>
Bool PgObjSplitCases<T>::Split(SplitCut first, SplitCut second, const Int32 corners[6]) {
  const SplitCase* sc = FindSplitCase(first, second);
  if (!sc) return false;
  Int32 corner[kSplitCornerCount];
  // Slots past the six given corners start at -1 and stay there until a search reports them.
  for (Int32 k = 0; k < kSplitCornerCount; ++k) corner[k] = k < 6 ? corners[k] : -1;
  auto at = [&corner](SplitCorner c) { return corner[Index(c)]; };
  // The two crossed edges start (or end) at the same point when these compare equal; the case's
  // pre-tests and its row list depend on both flags.
  const bool aShared = at(SplitCorner::a1) == at(SplitCorner::a2);
  const bool bShared = at(SplitCorner::b1) == at(SplitCorner::b2);
  const SplitPreTest& pre = sc->preTest;
  // A pre-test failure returns before any search, so the object is untouched.
  if ((pre.failWhenAShared && aShared) || (pre.failWhenBShared && bShared)) return false;
  // A triangle of a pentagon n-gon must not be split as a plain triangle.
  if (SplitWhenHolds(pre.pentagonWhen, aShared, bShared) &&
      Self().FindPentagon3(at(pre.pentagon[0]), at(pre.pentagon[1]), at(pre.pentagon[2]), nullptr, 0) >= 0)
    return false;

  // The pentagon with both crossed edges is searched once; once found it decides the case by its
  // layout, and a layout without a row of its own fails.
  bool pentagon4Searched = false;
  Int32 pentagon4 = -1;
  Int32 outline[5];
  const SplitRowList& rows = ApplyingSplitRows(*sc, aShared, bShared);
  for (Int32 r = 0; r < rows.count; ++r) {
    const SplitRow& row = *rows.rows[r];
    const SplitShape& shape = *row.shape;
    // Once the pentagon with both crossed edges exists, only pentagon4 rows can describe the
    // split; a row of another shape means the found layout has no row of its own.
    if (pentagon4 >= 0 && shape.search != SplitSearch::pentagon4) return false;
    Int32 p = -1;
    switch (shape.search) {
      case SplitSearch::pentagon4:
        if (!pentagon4Searched) {
          pentagon4Searched = true;
          // The outline is written only on success; the flag keeps later pentagon4 rows from
          // repeating the search.
          pentagon4 = Self().FindPentagon4(at(SplitCorner::a1), at(SplitCorner::b1), at(SplitCorner::b2),
                                           at(SplitCorner::a2), outline, 0);
          // RotatePentagon is given a1 and the outline in place, so that the positions listed in
          // shape.outline can index it directly.
          if (pentagon4 >= 0) RotatePentagon(at(SplitCorner::a1), outline, outline);
        }
        // A found pentagon whose b2 sits elsewhere in its outline belongs to another row's layout;
        // skipping keeps it for the next row.
        if (pentagon4 < 0 || outline[PlaceOfB2(shape)] != at(SplitCorner::b2)) continue;
        p = pentagon4;
        TakeReported(shape, outline, 5, corner);
        break;
      case SplitSearch::pentagon3:
        p = Self().FindPentagon3(at(shape.key[0]), at(shape.key[1]), at(shape.key[2]), outline, 0);
        if (p < 0) continue;
        RotatePentagon(at(SplitCorner::a1), outline, outline);
        TakeReported(shape, outline, 5, corner);
        break;
      case SplitSearch::triangle:
        p = Self().FindTriangle(at(shape.outline[0]), at(shape.outline[1]), at(shape.outline[2]), 0);
        break;
      case SplitSearch::quad:
        p = Self().FindQuad(at(shape.outline[0]), at(shape.outline[1]), at(shape.outline[2]), at(shape.outline[3]), 0);
        break;
      case SplitSearch::quadByCorner: {
        Int32 fourth = -1;
        // The search fills fourth with the quad's remaining point, and each reported slot among
        // the shape's four corners takes that value.
        p = Self().FindQuadByCorner(at(shape.key[0]), at(shape.key[1]), at(shape.key[2]), &fourth, 0);
        for (Int32 k = 0; k < 4; ++k)
          if (IsReported(shape.outline[k])) corner[Index(shape.outline[k])] = fourth;
        break;
      }
    }
    // The first row whose shape is found decides the case, and ApplyRow's result is returned as it
    // stands; a found shape whose edits fail does not fall through to later rows.
    if (p >= 0) return ApplyRow(row, p, corner);
  }
  // No row applied, or none of their shapes was found.
  return false;
}

template <typename T>
Bool PgObjSplitCases<T>::ApplyRow(const SplitRow& row, Int32 p, const Int32 corner[kSplitCornerCount]) {
  // The corners by name, none reading as -1.
  Int32 at[kSplitCornerCount + 1];
  for (Int32 k = 0; k < kSplitCornerCount; ++k) at[k] = corner[k];
  // The extra slot lets at[Index(SplitCorner::none)] read -1 without a bounds check.
  at[Index(SplitCorner::none)] = -1;
  // A step's corners; a three-corner step repeats its third.
  auto corners = [&at](const SplitStep& step) {
    const SplitCorner* n = step.corners;
    // A triangle is written as a quad whose last corner repeats its third; for corners (x, y, z,
    // none) this gives CPolygon(x, y, z, z).
    return CPolygon(at[Index(n[0])], at[Index(n[1])], at[Index(n[2])],
                    at[Index(n[3] == SplitCorner::none ? n[2] : n[3])]);
  };
  Int32 appended[4];
  Int32 appendedCount = 0;
  for (const SplitStep& step : row.steps) {
    switch (step.action) {
      case SplitAction::done:
        // A done step ends the row early; steps listed after it are not run.
        return true;
      case SplitAction::deletePentagon:
        if (!Self().DeletePentagon(p)) return false;
        break;
      case SplitAction::slot: {
        const CPolygon c = corners(step);
        // The slot keeps index p, so polygons that refer to it by index still find the first piece
        // there.
        Self().SetPolygon(p, c.a, c.b, c.c, c.d);
        break;
      }
      case SplitAction::append: {
        const CPolygon c = corners(step);
        const Int32 added = Self().AddPolygon(c.a, c.b, c.c, c.d);
        if (added < 0) return false;
        // Indices are kept in order so that the melt steps can name the newest pieces.
        appended[appendedCount++] = added;
        break;
      }
      case SplitAction::meltLastTwo: {
        const Int32 group[2] = {appended[appendedCount - 2], appended[appendedCount - 1]};
        // Joins the two most recently appended pieces, a quad and a triangle, into one five-corner
        // n-gon.
        Self().MeltPolygonGroupsByIndex(2, group);
        break;
      }
      case SplitAction::meltSlotAndLast: {
        // Joins the piece kept at index p with the newest appended piece.
        const Int32 group[2] = {p, appended[appendedCount - 1]};
        Self().MeltPolygonGroupsByIndex(2, group);
        break;
      }
    }
  }
  return true;
}

template <typename T>
Bool PgObjSplitCases<T>::SplitAdding(SplitCut first, SplitCut second, Int32 corners[6], const Vector& cut1,
                                     const Vector& cut2, Int32* added1, Int32* added2) {
  Vector points[2];
  Int32 n = 0;
  if (first == SplitCut::add) points[n++] = cut1;
  if (second == SplitCut::add) points[n++] = cut2;
  // The result is taken as the point count after adding, so the new points start at index count -
  // n. For example, with 100 points and both cuts added, count is 102, m1 becomes 100 and m2
  // becomes 101. With only the second cut added, count is 101 and m2 becomes 100.
  const Int32 count = Self().AddPoints(n, points);
  // A refused add returns before any polygon is touched.
  if (count < n) return false;
  Int32 next = count - n;
  if (first == SplitCut::add) {
    corners[4] = next++;
    if (added1) *added1 = corners[4];
    // From here on the new point is an ordinary inside point, so the Mid row of the table handles
    // it.
    first = SplitCut::mid;
  }
  if (second == SplitCut::add) {
    corners[5] = next;
    if (added2) *added2 = corners[5];
    second = SplitCut::mid;
  }
  return Split(first, second, corners);
}

template <typename T>
Bool PgObjSplitCases<T>::SplitStartStart(Int32 a1, Int32 b1, Int32 a2, Int32 b2) {
  // Slots 4 and 5 are m1 and m2; Start and End cases use neither, so both stay -1.
  const Int32 corners[6] = {a1, b1, a2, b2, -1, -1};
  return Split(SplitCut::start, SplitCut::start, corners);
}

template <typename T>
Bool PgObjSplitCases<T>::SplitStartEnd(Int32 a1, Int32 b1, Int32 a2, Int32 b2) {
  const Int32 corners[6] = {a1, b1, a2, b2, -1, -1};
  return Split(SplitCut::start, SplitCut::end, corners);
}

template <typename T>
Bool PgObjSplitCases<T>::SplitEndStart(Int32 a1, Int32 b1, Int32 a2, Int32 b2) {
  const Int32 corners[6] = {a1, b1, a2, b2, -1, -1};
  return Split(SplitCut::end, SplitCut::start, corners);
}

template <typename T>
Bool PgObjSplitCases<T>::SplitEndEnd(Int32 a1, Int32 b1, Int32 a2, Int32 b2) {
  const Int32 corners[6] = {a1, b1, a2, b2, -1, -1};
  return Split(SplitCut::end, SplitCut::end, corners);
}

template <typename T>
Bool PgObjSplitCases<T>::SplitStartMid(Int32 a1, Int32 b1, Int32 a2, Int32 b2, Int32 m2) {
  const Int32 corners[6] = {a1, b1, a2, b2, -1, m2};
  return Split(SplitCut::start, SplitCut::mid, corners);
}

template <typename T>
Bool PgObjSplitCases<T>::SplitEndMid(Int32 a1, Int32 b1, Int32 a2, Int32 b2, Int32 m2) {
  const Int32 corners[6] = {a1, b1, a2, b2, -1, m2};
  return Split(SplitCut::end, SplitCut::mid, corners);
}

template <typename T>
Bool PgObjSplitCases<T>::SplitMidStart(Int32 a1, Int32 b1, Int32 m1, Int32 a2, Int32 b2) {
  const Int32 corners[6] = {a1, b1, a2, b2, m1, -1};
  return Split(SplitCut::mid, SplitCut::start, corners);
}

template <typename T>
Bool PgObjSplitCases<T>::SplitMidEnd(Int32 a1, Int32 b1, Int32 m1, Int32 a2, Int32 b2) {
  const Int32 corners[6] = {a1, b1, a2, b2, m1, -1};
  return Split(SplitCut::mid, SplitCut::end, corners);
}

template <typename T>
Bool PgObjSplitCases<T>::SplitMidMid(Int32 a1, Int32 b1, Int32 m1, Int32 a2, Int32 b2, Int32 m2) {
  const Int32 corners[6] = {a1, b1, a2, b2, m1, m2};
  return Split(SplitCut::mid, SplitCut::mid, corners);
}

template <typename T>
Bool PgObjSplitCases<T>::SplitStartNew(Int32 a1, Int32 b1, Int32 a2, Int32 b2, const Vector& cut2, Int32* added2) {
  Int32 corners[6] = {a1, b1, a2, b2, -1, -1};
  // The unused cut vector is never read, because only an add side puts its vector into the points
  // array.
  return SplitAdding(SplitCut::start, SplitCut::add, corners, Vector(), cut2, nullptr, added2);
}

template <typename T>
Bool PgObjSplitCases<T>::SplitEndNew(Int32 a1, Int32 b1, Int32 a2, Int32 b2, const Vector& cut2, Int32* added2) {
  Int32 corners[6] = {a1, b1, a2, b2, -1, -1};
  return SplitAdding(SplitCut::end, SplitCut::add, corners, Vector(), cut2, nullptr, added2);
}

template <typename T>
Bool PgObjSplitCases<T>::SplitNewStart(Int32 a1, Int32 b1, const Vector& cut1, Int32 a2, Int32 b2, Int32* added1) {
  Int32 corners[6] = {a1, b1, a2, b2, -1, -1};
  return SplitAdding(SplitCut::add, SplitCut::start, corners, cut1, Vector(), added1, nullptr);
}

template <typename T>
Bool PgObjSplitCases<T>::SplitNewEnd(Int32 a1, Int32 b1, const Vector& cut1, Int32 a2, Int32 b2, Int32* added1) {
  Int32 corners[6] = {a1, b1, a2, b2, -1, -1};
  return SplitAdding(SplitCut::add, SplitCut::end, corners, cut1, Vector(), added1, nullptr);
}

template <typename T>
Bool PgObjSplitCases<T>::SplitNewMid(Int32 a1, Int32 b1, const Vector& cut1, Int32 a2, Int32 b2, Int32 m2,
                                     Int32* added1) {
  Int32 corners[6] = {a1, b1, a2, b2, -1, m2};
  return SplitAdding(SplitCut::add, SplitCut::mid, corners, cut1, Vector(), added1, nullptr);
}

template <typename T>
Bool PgObjSplitCases<T>::SplitMidNew(Int32 a1, Int32 b1, Int32 m1, Int32 a2, Int32 b2, const Vector& cut2,
                                     Int32* added2) {
  Int32 corners[6] = {a1, b1, a2, b2, m1, -1};
  return SplitAdding(SplitCut::mid, SplitCut::add, corners, Vector(), cut2, nullptr, added2);
}

template <typename T>
Bool PgObjSplitCases<T>::SplitNewNew(Int32 a1, Int32 b1, const Vector& cut1, Int32 a2, Int32 b2, const Vector& cut2,
                                     Int32* added1, Int32* added2) {
  Int32 corners[6] = {a1, b1, a2, b2, -1, -1};
  return SplitAdding(SplitCut::add, SplitCut::add, corners, cut1, cut2, added1, added2);
}

// The member templates are defined in this .cpp, so PolygonObjectEx is the only type they are
// built for.
template class PgObjSplitCases<PolygonObjectEx>;
