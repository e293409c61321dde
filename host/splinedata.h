#pragma once
// Spline curves (custom data of type CUSTOMDATATYPE_SPLINE). A curve lives in the host allocator
// (Alloc may fail like any host allocation) and can be stored in a parameter container.
//
// A curve is used as a function of its abscissa: GetPoint(x) returns the point of the curve
// whose x equals x (see the rules on GetPoint).
#include <cstddef>
#include <span>

#include "host/customdata.h"
#include "host/types.h"
#include "host/vector.h"

enum class CustomSplineKnotInterpolation : Int32 {
  BEZIER = 0,  // knots with tangents: each segment a cubic Bezier
  LINEAR = 1,
  CUBIC = 2,  // plain knots, automatic slopes (a smooth curve through every knot)
};

struct CustomSplineKnot {
  Vector vPos;
  Int32 lFlagsSettings = 0;
  Vector vTangentLeft;   // relative to vPos
  Vector vTangentRight;  // relative to vPos
  CustomSplineKnotInterpolation interpol = CustomSplineKnotInterpolation::BEZIER;
};

class HOST_API SplineData : public CustomDataType {
 public:
  // A curve without knots; null when out of memory.
  static SplineData* Alloc();
  static void Free(SplineData*& s);

  SplineData() = default;
  // Shares o's knots.
  SplineData(const SplineData& o);
  SplineData& operator=(const SplineData& o);
  ~SplineData() override;

  Int32 GetCustomDataTypeId() const override { return CUSTOMDATATYPE_SPLINE; }
  CustomDataType* Clone() const override;
  void Destroy() override;

  // Gives dest this curve's knots (replacing its own); false only for a null dest.
  Bool CopyTo(SplineData* dest) const;
  void DeleteAllPoints();
  // Appends a knot; answers its index, or -1 when out of memory.
  Int32 InsertKnot(Float x, Float y, Int32 flags = 0);
  // Replaces knot index entirely (position, flags, tangents, interpolation); false when out of range
  // or out of memory.
  Bool SetKnot(Int32 index, const Vector& pos, Int32 flags, Bool select, const Vector& tangentLeft,
               const Vector& tangentRight, CustomSplineKnotInterpolation interpol);
  Int32 GetKnotCount() const;
  // Knot index, or null when out of range. Read back exactly as set; valid until the curve changes.
  const CustomSplineKnot* GetKnot(Int32 index) const;
  // Replaces all knots with count knots at the origin, zero tangents and flags, of the given
  // interpolation (the caller then sets each with SetKnot); false when refused (count < 0, or
  // out of memory), the curve then unchanged. Afterwards GetKnotCount() == count.
  Bool MakeKnots(Int32 count, CustomSplineKnotInterpolation interpol);

  // The point of the curve at abscissa x:
  // - at a knot's x exactly: that knot's y; outside the knots' range: the first or last knot's
  //   value; no knots: 0; one knot: its y; a non-finite x answers the first knot's value.
  // - BEZIER segments: solve x(u) = x for the Bezier through knot, knot + right tangent,
  //   next + left tangent, next, with handles shortened (for evaluation only) so x(u) is
  //   monotonic; answer y(u). A handle pointing backwards along x is dropped (one straight up or
  //   down is kept); two handles whose x lengths a, b (fractions of the span) break
  //   1 - a - b >= -sqrt(ab) are scaled together until it holds. The stored tangents never change.
  // - LINEAR segments: the straight line between the knots.
  // - CUBIC segments: monotone cubic Hermite through the knots (slope at a knot: the weighted
  //   harmonic mean of the two neighbouring secants, 0 at a local extremum or beside knots sharing
  //   an x; the end knots take their segment's secant); equal x never divides by zero.
  // - Segments run in knot order; knots are expected in rising (or uniformly falling) x.
  // - a curve that is 0 at every knot with flat tangents is exactly 0 everywhere.
  Vector GetPoint(Float x) const;

 private:
  // The knots live in a block that copies share (a copy or a clone only counts one more user);
  // whatever writes first makes the block its own. A shared block is never written, so curves that
  // share one may be changed or freed on different threads.
  struct KnotBlock;

  std::span<const CustomSplineKnot> Knots() const;
  // Knots this curve alone holds, with room for capacity of them; the current knots are kept when
  // keep is set (the count unchanged), else they are to be replaced whole. Null when out of memory,
  // the curve then unchanged.
  CustomSplineKnot* OwnKnots(std::size_t capacity, bool keep);
  // Holds block (one more user of it) in place of the current one.
  void Share(KnotBlock* block);

  KnotBlock* block_ = nullptr;  // null: no knots
};
