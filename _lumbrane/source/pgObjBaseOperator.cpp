#include "pgObjBaseOperator.h"

#include <cstring>
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

#include "host/basenode.h"
#include "modelingCommands.h"
#include "ngonReader.h"
#include "objectEx.h"

namespace {
// True when a is one of p's four stored corners.
bool Holds(const CPolygon& p, Int32 a) { return (p.a == a) | (p.b == a) | (p.c == a) | (p.d == a); }

// Most polygons of a search hold none of its corners, so whole blocks of 16 are tested first, four
// corners a compare; each skips from i past the blocks that hold no corner a and answers where the
// one-by-one test starts.
constexpr Int32 kBlock = 16;

Int32 SkipBlocks(const CPolygon* polygons, Int32 i, Int32 count, Int32 a) {
#if defined(__GNUC__)
  using Corners = Int32 __attribute__((vector_size(sizeof(CPolygon))));
  const Corners wanted = Corners{} + a;
  for (; i + kBlock <= count; i += kBlock) {
    Corners hits{};
    for (Int32 k = 0; k < kBlock; ++k) {
      Corners corners;
      std::memcpy(&corners, &polygons[i + k], sizeof corners);
      hits |= corners == wanted;
    }
    if ((hits[0] | hits[1] | hits[2] | hits[3]) != 0) break;
  }
#endif
  return i;
}

#if defined(__GNUC__) && defined(__x86_64__)
// The same with two polygons a compare, on processors that have the wider ones.
__attribute__((target("avx2"))) Int32 SkipBlocksWide(const CPolygon* polygons, Int32 i, Int32 count, Int32 a) {
  static_assert(sizeof(CPolygon) == 4 * sizeof(Int32), "a polygon is its four corners");
  const __m256i wanted = _mm256_set1_epi32(a);
  for (; i + kBlock <= count; i += kBlock) {
    const auto* block = reinterpret_cast<const __m256i*>(polygons + i);
    __m256i hits = _mm256_cmpeq_epi32(_mm256_loadu_si256(block), wanted);
    for (Int32 k = 1; k < kBlock / 2; ++k)
      hits = _mm256_or_si256(hits, _mm256_cmpeq_epi32(_mm256_loadu_si256(block + k), wanted));
    if (!_mm256_testz_si256(hits, hits)) break;
  }
  return i;
}
#endif

// The first polygon at or after start holding a, else count.
Int32 NextHolding(const CPolygon* polygons, Int32 start, Int32 count, Int32 a) {
#if defined(__GNUC__) && defined(__x86_64__)
  static const bool wide = __builtin_cpu_supports("avx2");
  Int32 i = wide ? SkipBlocksWide(polygons, start, count, a) : SkipBlocks(polygons, start, count, a);
#else
  Int32 i = SkipBlocks(polygons, start, count, a);
#endif
  for (; i < count; ++i)
    if (Holds(polygons[i], a)) return i;
  return count;
}

// True when the n stored corners of p, read cyclically from some corner, equal list.
bool MatchesCyclically(const CPolygon& p, const Int32* list, Int32 n) {
  for (Int32 s = 0; s < n; ++s) {
    // Most polygons of a search hold none of its corners: one compare rejects them.
    if (p[s] != list[0]) continue;
    bool all = true;
    for (Int32 k = 1; k < n && all; ++k) all = p[(s + k) % n] == list[k];
    if (all) return true;
  }
  return false;
}

// The corner of quad p that follows a, b, c read cyclically, or -1.
Int32 CornerAfter(const CPolygon& p, Int32 a, Int32 b, Int32 c) {
  for (Int32 s = 0; s < 4; ++s)
    if (p[s] == a && p[(s + 1) % 4] == b && p[(s + 2) % 4] == c) return p[(s + 3) % 4];
  return -1;
}

bool Pentagon3Matches(const Int32 o[5], Int32 a, Int32 b, Int32 c) {
  for (Int32 k = 0; k < 5; ++k)
    if (o[k] == a && o[(k + 1) % 5] == b && o[(k + 2) % 5] == c) return true;
  return false;
}

bool Pentagon4Matches(const Int32 o[5], Int32 a, Int32 b, Int32 c, Int32 d) {
  for (Int32 k = 0; k < 5; ++k) {
    if (o[k] != a || o[(k + 1) % 5] != b) continue;
    if (o[(k + 2) % 5] == c && o[(k + 3) % 5] == d) return true;
    if (o[(k + 3) % 5] == c && o[(k + 4) % 5] == d) return true;
  }
  return false;
}

// The first n-gon at or after start whose five-point outline satisfies matches; the search ends
// at the first n-gon whose outline is not five points.
template <typename Matches>
Int32 FindPentagon(const PolygonObject* op, Int32* outline5, Int32 start, Matches matches) {
  const NgonBase* base = op->GetNgonBase();
  if (!base) return -1;
  const Pgon* ngons = base->GetNgons();
  const Int32 count = base->GetCount();
  const CPolygon* polygons = op->GetPolygonR();
  const Int32 polygonCount = op->GetPolygonCount();
  Int32 local[5];
  Int32* outline = outline5 ? outline5 : local;
  for (Int32 i = start; i < count; ++i) {
    if (GetNgonPoints(ngons[i], polygons, polygonCount, 5, outline) != 5) return -1;
    if (matches(outline)) return i;
  }
  return -1;
}
}  // namespace

template <typename T>
Int32 PgObjBaseOperator<T>::AddPolygon(Int32 a, Int32 b, Int32 c, Int32 d) {
  PolygonObject* op = PolygonOp();
  const Int32 old = op->GetPolygonCount();
  VariableChanged changed;
  changed.old_cnt = old;
  changed.new_cnt = old + 1;
  changed.map = nullptr;
  changed.vc_flags = 1;
  if (op->Message(MSG_POLYGONS_CHANGED, &changed) != true) return -1;
  op->GetPolygonW()[old] = CPolygon(a, b, c, d);
  return old;
}

template <typename T>
void PgObjBaseOperator<T>::SetPolygon(Int32 i, Int32 a, Int32 b, Int32 c, Int32 d) {
  PolygonOp()->GetPolygonW()[i] = CPolygon(a, b, c, d);
}

template <typename T>
Int32 PgObjBaseOperator<T>::FindTriangle(Int32 a, Int32 b, Int32 c, Int32 start) const {
  const CPolygon* polygons = PolygonOp()->GetPolygonR();
  const Int32 list[3] = {a, b, c};
  const Int32 count = PolygonOp()->GetPolygonCount();
  for (Int32 i = NextHolding(polygons, start, count, a); i < count; i = NextHolding(polygons, i + 1, count, a))
    if (polygons[i].IsTriangle() && MatchesCyclically(polygons[i], list, 3)) return i;
  return -1;
}

template <typename T>
Int32 PgObjBaseOperator<T>::FindQuad(Int32 a, Int32 b, Int32 c, Int32 d, Int32 start) const {
  const CPolygon* polygons = PolygonOp()->GetPolygonR();
  const Int32 list[4] = {a, b, c, d};
  const Int32 count = PolygonOp()->GetPolygonCount();
  for (Int32 i = NextHolding(polygons, start, count, a); i < count; i = NextHolding(polygons, i + 1, count, a))
    if (!polygons[i].IsTriangle() && MatchesCyclically(polygons[i], list, 4)) return i;
  return -1;
}

template <typename T>
Int32 PgObjBaseOperator<T>::FindQuadByCorner(Int32 a, Int32 b, Int32 c, Int32* fourth, Int32 start) const {
  const CPolygon* polygons = PolygonOp()->GetPolygonR();
  const Int32 count = PolygonOp()->GetPolygonCount();
  for (Int32 i = NextHolding(polygons, start, count, a); i < count; i = NextHolding(polygons, i + 1, count, a)) {
    if (polygons[i].IsTriangle()) continue;
    const Int32 after = CornerAfter(polygons[i], a, b, c);
    if (after < 0) continue;
    if (fourth) *fourth = after;
    return i;
  }
  return -1;
}

template <typename T>
Int32 PgObjBaseOperator<T>::FindPentagon3(Int32 a, Int32 b, Int32 c, Int32* outline5, Int32 start) const {
  return FindPentagon(PolygonOp(), outline5, start, [&](const Int32* o) { return Pentagon3Matches(o, a, b, c); });
}

template <typename T>
Int32 PgObjBaseOperator<T>::FindPentagon4(Int32 a, Int32 b, Int32 c, Int32 d, Int32* outline5, Int32 start) const {
  return FindPentagon(PolygonOp(), outline5, start, [&](const Int32* o) { return Pentagon4Matches(o, a, b, c, d); });
}

template <typename T>
Bool PgObjBaseOperator<T>::TriangleToQuad(Int32 a, Int32 b, Int32 c, Int32 p) {
  const Int32 i = FindTriangle(a, b, c, 0);
  if (i < 0) return false;
  const CPolygon t = PolygonOp()->GetPolygonR()[i];
  if (t.a == c)
    SetPolygon(i, c, p, t.b, t.c);
  else if (t.b == c)
    SetPolygon(i, t.a, c, p, t.c);
  else
    SetPolygon(i, t.a, t.b, c, p);
  return true;
}

template <typename T>
Bool PgObjBaseOperator<T>::QuadToPentagon(Int32 a, Int32 b, Int32 c, Int32 d, Int32 p) {
  const Int32 quad = FindQuad(a, b, c, d, 0);
  if (quad < 0) return false;
  // The triangle goes in first, so that a refusal leaves the quad as it was.
  const Int32 triangle = AddPolygon(p, c, d, d);
  if (triangle < 0) return false;
  SetPolygon(quad, a, b, c, p);
  BaseSelect* selection = PolygonOp()->GetPolygonS();
  selection->DeselectAll();
  selection->Select(quad);
  selection->Select(triangle);
  if (selection->GetCount() > 0) {
    MeltSelectedPolygons(PolygonOp());
    PolygonOp()->GetPolygonS()->DeselectAll();
  }
  return true;
}

template <typename T>
Bool PgObjBaseOperator<T>::DeletePolygons(Int32 n, const Int32* polygons) {
  BaseSelect* selection = PolygonOp()->GetPolygonS();
  selection->DeselectAll();
  for (Int32 i = 0; i < n; ++i) selection->Select(polygons[i]);
  return DeleteSelected(PolygonOp(), static_cast<Int32>(MODELINGCOMMANDMODE::POLYGONSELECTION));
}

template <typename T>
Bool PgObjBaseOperator<T>::DeleteTriangle(Int32 a, Int32 b, Int32 c) {
  const Int32 i = FindTriangle(a, b, c, 0);
  return i >= 0 && DeletePolygons(1, &i);
}

template <typename T>
Bool PgObjBaseOperator<T>::DeleteQuad(Int32 a, Int32 b, Int32 c, Int32 d) {
  const Int32 i = FindQuad(a, b, c, d, 0);
  return i >= 0 && DeletePolygons(1, &i);
}

template <typename T>
Bool PgObjBaseOperator<T>::DeletePentagon(Int32 ngon) {
  NgonBase* base = PolygonOp()->GetNgonBase();
  if (!base || ngon < 0 || ngon >= base->GetCount()) return false;
  Int32 polygons[3];
  const Int32 n = GetNgonPolygons(NgonReader{&base->GetNgons()[ngon], PolygonOp()}, polygons);
  if (n < 0) return false;
  if (base->Remove(ngon, true) != true) return false;
  return DeletePolygons(n, polygons);
}

template class PgObjBaseOperator<PolygonObjectEx>;
