#pragma once
// Small pieces shared by the chain shaping operations: the curve value, the normalised coordinate
// between two chain ends, polar angles and scratch buffers.
#include "host/memory.h"
#include "host/types.h"
#include "host/vector.h"

class SplineDataEx;

// An offset or a coordinate difference at most this large counts as zero.
constexpr Float kChainTolerance = 1e-6;

// The y of curve at abscissa x; a curve without a host curve (or none at all) is flat 0.
Float CurveY(const SplineDataEx* curve, Float x);

// The chain ends' coordinate on one axis, read once before any point moves; t = (v - f0) / (f1 - f0).
struct AxisSpan {
  Float f0 = 0.0;
  Float f1 = 0.0;
  // Ends at the same coordinate give no parameter at all.
  Bool Degenerate() const;
  Float Param(Float v) const { return (v - f0) / (f1 - f0); }
};

// The plane of polar angles about an axis: (u, v) = (z, y) about x, (x, z) about y, (x, y) about z.
struct AxisPair {
  Int32 u;
  Int32 v;
};
// Contract: axis is 0, 1 or 2.
AxisPair AngleAxes(Int32 axis);

// atan2(p[v] - cv, p[u] - cu).
Float PolarAngle(const Vector& p, Int32 u, Int32 v, Float cu, Float cv);

// Keeps a run of angles increasing: a is raised by 2 pi once when the previous angle exceeds it.
Float UnwrapAfter(Float previous, Float a);

// A scratch array of n T from the host allocator, freed with the buffer. Check ok() before use.
template <typename T>
class ScratchBuffer {
 public:
  ScratchBuffer(Int32 n, const char* file, Int line)
      : data_(n > 0 ? static_cast<T*>(SystemInterface::Alloc(Int(n) * Int(sizeof(T)), file, line)) : nullptr) {}
  ~ScratchBuffer() { SystemInterface::Free(data_); }
  ScratchBuffer(const ScratchBuffer&) = delete;
  ScratchBuffer& operator=(const ScratchBuffer&) = delete;

  Bool ok() const { return data_ != nullptr; }
  T* get() const { return data_; }
  T& operator[](Int32 i) const { return data_[i]; }

 private:
  T* data_;
};

// Scratch of one chain operation: n T on the stack for a chain of at most kInline points (every
// chain a head builds; the host allocator's call costs more than the shaping of a short chain),
// else a ScratchBuffer. Check ok() before use.
template <typename T>
class ChainScratch {
 public:
  static constexpr Int32 kInline = 32;

  ChainScratch(Int32 n, const char* file, Int line)
      : heap_(n > kInline ? n : 0, file, line), data_(n > kInline ? heap_.get() : reinterpret_cast<T*>(local_)) {}
  ChainScratch(const ChainScratch&) = delete;
  ChainScratch& operator=(const ChainScratch&) = delete;

  Bool ok() const { return data_ != nullptr; }
  T* get() const { return data_; }
  T& operator[](Int32 i) const { return data_[i]; }

 private:
  // Raw storage: T is written before it is read, so the short case costs no initialisation.
  alignas(T) unsigned char local_[kInline * sizeof(T)];
  ScratchBuffer<T> heap_;
  T* data_;
};
