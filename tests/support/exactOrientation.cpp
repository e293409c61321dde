#include "exactOrientation.h"

#include <cmath>

// Needs the rounded operations as written: a fused multiply-add made by the compiler would change
// the error terms below (the build compiles this file with -ffp-contract=off).
namespace {
// A number held exactly as a sum of doubles of increasing magnitude that do not overlap; its sign is
// the sign of its largest part. The determinant of exact differences needs at most 192 parts.
struct Expansion {
  static constexpr Int32 kCapacity = 192;
  Float part[kCapacity];
  Int32 count = 0;
};

// a + b = sum + err exactly.
void twoSum(Float a, Float b, Float& sum, Float& err) {
  sum = a + b;
  const Float bv = sum - a;
  const Float av = sum - bv;
  err = (a - av) + (b - bv);
}

// e + b into out: b is carried up through e's parts, each leaving its rounding error behind (zeros
// dropped, which keeps the parts apart and the expansion short).
void grow(const Expansion& e, Float b, Expansion& out) {
  Float q = b;
  Int32 n = 0;
  for (Int32 i = 0; i < e.count; ++i) {
    Float err = 0.0;
    twoSum(q, e.part[i], q, err);
    if (err != 0.0) out.part[n++] = err;
  }
  if (q != 0.0 || n == 0) out.part[n++] = q;
  out.count = n;
}

void addInto(Expansion& e, const Expansion& f) {
  Expansion next;
  for (Int32 i = 0; i < f.count; ++i) {
    grow(e, f.part[i], next);
    e = next;
  }
}

void multiply(const Expansion& e, const Expansion& f, Expansion& out) {
  out.count = 1;
  out.part[0] = 0.0;
  Expansion next;
  for (Int32 i = 0; i < e.count; ++i)
    for (Int32 j = 0; j < f.count; ++j) {
      const Float product = e.part[i] * f.part[j];
      const Float err = std::fma(e.part[i], f.part[j], -product);  // exact: a * b = product + err
      grow(out, err, next);
      grow(next, product, out);
    }
}

// a - b exactly.
Expansion difference(Float a, Float b) {
  Expansion one, out;
  one.part[0] = a;
  one.count = 1;
  grow(one, -b, out);
  return out;
}

Int32 signOf(const Expansion& e) {
  for (Int32 i = e.count - 1; i >= 0; --i)
    if (e.part[i] != 0.0) return e.part[i] > 0.0 ? 1 : -1;
  return 0;
}

// The determinant of the rows u, v, w, each given exactly.
Int32 exactSign(const Expansion (&u)[3], const Expansion (&v)[3], const Expansion (&w)[3]) {
  Expansion det, term, a, b;
  det.count = 0;
  for (Int32 i = 0; i < 3; ++i) {
    const Int32 j = (i + 1) % 3, k = (i + 2) % 3;
    // u[i] (v[j] w[k] - v[k] w[j])
    multiply(v[j], w[k], a);
    multiply(v[k], w[j], b);
    for (Int32 n = 0; n < b.count; ++n) b.part[n] = -b.part[n];
    addInto(a, b);
    multiply(u[i], a, term);
    addInto(det, term);
  }
  return signOf(det);
}

bool allEqual(Float a, Float b, Float c, Float d) { return a == b && a == c && a == d; }
}  // namespace

Int32 Orientation(const Vector& a, const Vector& b, const Vector& c, const Vector& d) {
  const Float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
  const Float vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
  const Float wx = d.x - a.x, wy = d.y - a.y, wz = d.z - a.z;
  const Float m0 = vy * wz - vz * wy, m1 = vz * wx - vx * wz, m2 = vx * wy - vy * wx;
  const Float det = ux * m0 + uy * m1 + uz * m2;
  // The rounded determinant, differences included, is off by less than about 7 units of the last
  // place of its permanent; beyond a bound of 16 its sign is right.
  const Float permanent = std::fabs(ux) * (std::fabs(vy * wz) + std::fabs(vz * wy)) +
                          std::fabs(uy) * (std::fabs(vz * wx) + std::fabs(vx * wz)) +
                          std::fabs(uz) * (std::fabs(vx * wy) + std::fabs(vy * wx));
  const Float bound = 16.0 * 0x1p-53 * permanent;
  if (det > bound) return 1;
  if (det < -bound) return -1;
  // Four points in one plane of constant x, y or z (the head's middle plane holds many).
  if (allEqual(a.x, b.x, c.x, d.x) || allEqual(a.y, b.y, c.y, d.y) || allEqual(a.z, b.z, c.z, d.z)) return 0;
  const Expansion u[3] = {difference(b.x, a.x), difference(b.y, a.y), difference(b.z, a.z)};
  const Expansion v[3] = {difference(c.x, a.x), difference(c.y, a.y), difference(c.z, a.z)};
  const Expansion w[3] = {difference(d.x, a.x), difference(d.y, a.y), difference(d.z, a.z)};
  return exactSign(u, v, w);
}
