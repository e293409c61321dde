/*
 * Fans each face from its first corner (a face under three corners yields none), reverses each
 * triangle when turned, and returns them all sorted.
 */
#include "support/fanTriangles.h"

#include <algorithm>
#include <utility>

std::vector<IndexTriangle> FanTriangles(const std::vector<std::vector<Int32>>& faces, bool turned) {
  std::vector<IndexTriangle> out;
  for (const std::vector<Int32>& f : faces)
    for (size_t k = 1; k + 1 < f.size(); ++k) {
      IndexTriangle t = {f[0], f[k], f[k + 1]};
      if (turned) std::swap(t[1], t[2]);
      // Rotation keeps the cyclic order, so {5, 2, 7} becomes {2, 7, 5}, never the reversed
      // triangle.
      std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
      out.push_back(t);
    }
  std::sort(out.begin(), out.end());
  return out;
}
