#pragma once
// The curve handle: a shared host curve (see CustomDataEx) with the ways curves are filled,
// evaluated and written as #define lines.
#include "customDataEx.h"
#include "host/splinedata.h"
#include "host/types.h"
#include "host/vector.h"
#include "vector2d.h"

// Two 2-D values (first, second), from which the defaults assemble their tangent arrays.
struct KnotTangents {
  Vector2d first;
  Vector2d second;

  constexpr KnotTangents() = default;
  constexpr KnotTangents(const Vector2d& a, const Vector2d& b) : first(a), second(b) {}
};

// A curve's block of #define lines in code page 932. text comes from the host allocator (the caller
// frees it with SystemInterface::Free); length counts its bytes with the terminating zero. A call
// that fails leaves both as they were (null and 0).
struct CurveDefineText {
  char* text = nullptr;
  Int32 length = 0;
};

// The slots of the curve use-count table's first chunk, which is always there. A head build holds its
// record's curves (252 slots) and a few temporary ones, and a rig that reads the head's record during
// the build may hold as many again: eight such builds fit before the table grows, for a host that
// evaluates generators on several threads.
constexpr Int32 kCurveFirstChunkSlots = 4096;

class SplineDataEx : public CustomDataEx<SplineData, kCurveFirstChunkSlots> {
 public:
  SplineDataEx() = default;
  SplineDataEx(const SplineDataEx&) = default;
  SplineDataEx& operator=(const SplineDataEx&) = default;
  ~SplineDataEx() override = default;

  // The handle's curve cleared and given a copy of source's knots; answers the copy's result.
  // False with nothing changed when no curve could be had; a null source leaves the curve empty.
  Bool AssignFrom(const SplineData* source);
  // The same, a handle without a curve taking spare (a curve of SplineData::Alloc no longer in use,
  // or null) rather than allocating one; spare is set to null when taken.
  Bool AssignFrom(const SplineData* source, SplineData*& spare);
  // count plain knots (interpolation 2, flags 0, zero tangents) at points[i], or reversed
  // (points[count - 1 - i]). Reads points[0 .. count - 1] only.
  Bool SetFromPoints(Int32 count, const Vector* points, Bool reverse);
  // count knots with tangents (interpolation 0, flags 0x10010) at (x, y, 0) of the arrays.
  // Reads each array at [0 .. count - 1] only.
  Bool SetFromKnots(Int32 count, const Vector2d* positions, const Vector2d* leftTangents,
                    const Vector2d* rightTangents);
  Bool SetFromKnots3(const Vector2d (&positions)[3], const Vector2d (&leftTangents)[3],
                     const Vector2d (&rightTangents)[3]);
  Bool SetFromKnots5(const Vector2d (&positions)[5], const Vector2d (&leftTangents)[5],
                     const Vector2d (&rightTangents)[5]);

  // The curve, handed to the caller, when this handle is its only holder: the handle is then empty
  // and the caller frees the curve (SplineData::Free, or a container that adopts it). Null, the
  // handle unchanged, when it holds no curve or shares it.
  SplineData* TakeData();

  // The y of the curve at abscissa x; a handle without a curve is the flat curve 0.
  Float EvalY(Float x) const;

  // The curve's block of #define lines (position lines, then tangent lines, the last without a line
  // feed) for a curve of exactly count knots (count >= 3). name is the define prefix (ending in
  // "C_"); the suffixes are "B", "M", "E", "T" in the export. False, out untouched, when the handle
  // has no curve, count < 3, the curve's knot count differs, or out of memory.
  Bool WriteCurveDefines(Int32 count, CurveDefineText& out, const char* name, const char* suffixB, const char* suffixM,
                         const char* suffixE, const char* suffixT) const;
};

// The type of every curve slot of a parameter record and of temporary curves; adds nothing.
class SplineDataDC : public SplineDataEx {
 public:
  SplineDataDC() = default;
  SplineDataDC(const SplineDataDC&) = default;
  SplineDataDC& operator=(const SplineDataDC&) = default;
  ~SplineDataDC() override = default;
};
