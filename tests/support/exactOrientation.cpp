#include "exactOrientation.h"

#include <cmath>
#include <vector>

// Needs the rounded operations as written: a fused multiply-add made by the compiler would change
// the error terms below (the build compiles this file with -ffp-contract=off).
namespace {
// A number held exactly as a sum of doubles of increasing magnitude that do not overlap (zeros may
// sit between them); its sign is the sign of its largest nonzero part.
using Expansion = std::vector<Float>;

// a + b = sum + err exactly.
void twoSum(Float a, Float b, Float& sum, Float& err) {
  sum = a + b;
  const Float bv = sum - a;
  const Float av = sum - bv;
  err = (a - av) + (b - bv);
}

// a * b = product + err exactly.
void twoProduct(Float a, Float b, Float& product, Float& err) {
  product = a * b;
  err = std::fma(a, b, -product);
}

// e + b: b is carried up through e's parts, each leaving its rounding error behind (zeros dropped,
// which keeps the parts apart and the expansion short).
Expansion grow(const Expansion& e, Float b) {
  Expansion out;
  out.reserve(e.size() + 1);
  Float q = b;
  for (const Float part : e) {
    Float err = 0.0;
    twoSum(q, part, q, err);
    if (err != 0.0) out.push_back(err);
  }
  if (q != 0.0 || out.empty()) out.push_back(q);
  return out;
}

Expansion add(Expansion e, const Expansion& f) {
  for (const Float part : f) e = grow(e, part);
  return e;
}

Expansion negated(Expansion e) {
  for (Float& part : e) part = -part;
  return e;
}

Expansion multiply(const Expansion& e, const Expansion& f) {
  Expansion out{0.0};
  for (const Float a : e)
    for (const Float b : f) {
      Float product = 0.0, err = 0.0;
      twoProduct(a, b, product, err);
      out = grow(grow(out, err), product);
    }
  return out;
}

// a - b exactly.
Expansion difference(Float a, Float b) { return grow(Expansion{a}, -b); }

Int32 signOf(const Expansion& e) {
  for (auto it = e.rbegin(); it != e.rend(); ++it)
    if (*it != 0.0) return *it > 0.0 ? 1 : -1;
  return 0;
}

// The determinant of the rows u, v, w, each given exactly.
Int32 exactSign(const Expansion (&u)[3], const Expansion (&v)[3], const Expansion (&w)[3]) {
  const auto minor = [&](int i, int j) {
    return add(multiply(v[i], w[j]), negated(multiply(v[j], w[i])));
  };
  const Expansion det =
      add(add(multiply(u[0], minor(1, 2)), multiply(u[1], minor(2, 0))), multiply(u[2], minor(0, 1)));
  return signOf(det);
}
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
  const Expansion u[3] = {difference(b.x, a.x), difference(b.y, a.y), difference(b.z, a.z)};
  const Expansion v[3] = {difference(c.x, a.x), difference(c.y, a.y), difference(c.z, a.z)};
  const Expansion w[3] = {difference(d.x, a.x), difference(d.y, a.y), difference(d.z, a.z)};
  return exactSign(u, v, w);
}
