/*
 * Looks up rows in a region table by field name, or by curve pattern and number, and fills a
 * region record with the table's defaults. ApplyDefaults writes every field through its row's
 * accessor, then builds each curve's default knots with DefaultKnots. Where a curve built earlier
 * has identical knots and AssignFrom accepts it, that curve is reused.
 */
#include "paramTable.h"

#include <algorithm>
#include <cstring>
#include <vector>

Int32 FindField(const RegionTable& table, const char* name) {
  // A null name matches nothing rather than reaching strcmp.
  if (!name) return -1;
  for (std::size_t i = 0; i < table.fields.size(); ++i)
    if (std::strcmp(table.fields[i].name, name) == 0) return static_cast<Int32>(i);
  return -1;
}

Int32 FindCurve(const RegionTable& table, const char* pattern, Int32 number) {
  if (!pattern) return -1;
  for (std::size_t i = 0; i < table.curves.size(); ++i) {
    const CurveRow& c = table.curves[i];
    // Both the number and the pattern text must match, since one pattern recurs across a curve
    // family.
    if (c.number == number && std::strcmp(c.pattern, pattern) == 0) return static_cast<Int32>(i);
  }
  return -1;
}

void DefaultKnots(const CurveRow& row, Vector2d* positions, Vector2d* leftTangents, Vector2d* rightTangents) {
  const Int32 n = row.knotCount;
  for (Int32 k = 0; k < n; ++k) {
    positions[k] = row.knots[k];
    // The ends get a zero outer tangent. With n = 3, knot 0 gets left (0,0) and right (0.1,0),
    // knot 1 gets (-0.1,0) and (0.1,0), and knot 2 gets (-0.1,0) and (0,0).
    leftTangents[k] = k == 0 ? Vector2d(0.0, 0.0) : Vector2d(-0.1, 0.0);
    rightTangents[k] = k == n - 1 ? Vector2d(0.0, 0.0) : Vector2d(0.1, 0.0);
  }
  for (const TangentFix& f : row.fixes) {
    // Fixes left at Side::None are the unused slots of the fixed array, and a knot index outside
    // 0..n-1 is skipped.
    if (f.side == TangentFix::Side::None || f.knot < 0 || f.knot >= n) continue;
    (f.side == TangentFix::Side::Left ? leftTangents : rightTangents)[f.knot] = f.t;
  }
}

void ApplyDefaults(const RegionTable& table, void* record) {
  for (const FieldRow& row : table.fields) {
    switch (row.ref.kind) {
      case FieldKind::Float:
        FloatOf(row, record) = row.def.v.x;
        break;
      case FieldKind::Bool:
        BoolOf(row, record) = row.def.v.x != 0.0;
        break;
      case FieldKind::Int32:
        Int32Of(row, record) = static_cast<Int32>(row.def.v.x);
        break;
      case FieldKind::Vector:
        VectorOf(row, record) = row.def.v;
        break;
    }
  }
  // Many rows share a default (flat ones most of all): a curve equal to one built before shares
  // its knots, copied only when one of them is changed, so each distinct default is built once.
  struct BuiltDefault {
    Int32 count;
    Vector2d knots[3][kMaxCurveKnots];  // positions, left and right tangents
    const SplineDataDC* curve;
  };
  std::vector<BuiltDefault> built;
  built.reserve(table.curves.size());
  for (const CurveRow& row : table.curves) {
    // A row whose knot count lies outside 1..kMaxCurveKnots is skipped, and its curve is left as
    // it was.
    if (row.knotCount < 1 || row.knotCount > kMaxCurveKnots) continue;
    BuiltDefault next{row.knotCount, {}, &CurveOf(row, record)};
    DefaultKnots(row, next.knots[0], next.knots[1], next.knots[2]);
    const auto same = std::find_if(built.begin(), built.end(), [&next](const BuiltDefault& b) {
      if (b.count != next.count) return false;
      for (int part = 0; part < 3; ++part)
        if (std::memcmp(b.knots[part], next.knots[part], sizeof(Vector2d) * static_cast<std::size_t>(next.count)) != 0)
          return false;
      return true;
    });
    SplineDataDC& curve = CurveOf(row, record);
    // The curve is built from knots when there is no match, when the matching curve holds no data,
    // or when AssignFrom fails.
    if (same != built.end() && same->curve->GetData() && curve.AssignFrom(same->curve->GetData())) continue;
    curve.SetFromKnots(row.knotCount, next.knots[0], next.knots[1], next.knots[2]);
    built.push_back(next);
  }
}
