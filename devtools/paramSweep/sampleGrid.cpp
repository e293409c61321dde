/*
 * Builds the values a parameter sweep tries. SampleValues merges fixed grids with the default into
 * one sorted list, and EvenlyBetween steps evenly across a range.
 */
#include "sampleGrid.h"

#include <algorithm>
#include <cmath>

#include "host/degrees.h"

std::vector<Float> SampleValues(const DescribedParam& p, Float def) {
  std::vector<Float> v{def};
  if (p.type == "LONG") {
    for (Float x : {-100.0, -10.0, -2.0, -1.0, 0.0,  1.0,  2.0,  3.0,   4.0,   5.0,   6.0,    8.0,    10.0,
                    12.0,   16.0,  17.0, 18.0, 20.0, 32.0, 50.0, 100.0, 200.0, 500.0, 1000.0, 1001.0, 2000.0})
      v.push_back(x);
  } else if (p.degrees) {
    for (Int32 d = -180; d <= 180; d += 5) v.push_back(DegreesToRadians(d));
    for (Float d : {-2.0, -1.0, -0.1, 0.1, 1.0, 2.0}) v.push_back(DegreesToRadians(d));
  } else {
    for (Float m : {-8.0, -4.0, -2.0, -1.0, -0.5, 0.0, 0.25, 0.5, 0.9, 1.1, 1.5, 2.0, 4.0, 8.0}) v.push_back(def * m);
    for (Float x : {0.0, 1e-6, 0.01, 0.1, 0.25, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0}) {
      v.push_back(x);
      v.push_back(-x);
    }
  }
  // Sorting first lets unique drop each repeat, such as def times 0 beside the literal 0 and -0,
  // which compare equal.
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

std::vector<Float> EvenlyBetween(const DescribedParam& p, Float min, Float max) {
  std::vector<Float> out;
  const Bool counts = p.type == "LONG" && max - min <= 100.0;
  // For a count from -10 to 10, n is 20, giving 21 whole values one apart; wider spans take 400
  // steps, rounded below for counts.
  const Int32 n = counts ? static_cast<Int32>(max - min) : 400;
  for (Int32 k = 0; k <= n; ++k) {
    const Float v = min + (max - min) * k / n;
    out.push_back(p.type == "LONG" ? std::round(v) : v);
  }
  return out;
}
