#include "roundedLimit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "host/degrees.h"

namespace {
// v rounded up or down to a multiple of 10^place, through its decimal text so that the result is
// the double nearest that text.
Float roundedTo(Float v, Int32 place, Bool up) {
  const Float unit = std::pow(10.0, place);
  const Float steps = up ? std::ceil(v / unit - 1e-9) : std::floor(v / unit + 1e-9);
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", place < 0 ? -place : 0, steps * unit);
  return std::strtod(text, nullptr) + 0.0;  // no -0
}
}  // namespace

Float Inward(Float edge, Float def, const DescribedParam& p) {
  if (edge == def) return edge;
  if (p.type == "LONG") return edge < def ? std::ceil(edge - 1e-9) : std::floor(edge + 1e-9);
  const Float e = p.degrees ? RadiansToDegrees(edge) : edge, d = p.degrees ? RadiansToDegrees(def) : def;
  const Bool up = e < d;  // a lower edge rounds up toward the default, an upper one down
  const Int32 lead = static_cast<Int32>(std::floor(std::log10(std::fmax(std::fabs(e), std::fabs(d)))));
  for (Int32 place = lead - 2; place >= lead - 17; --place) {
    const Float r = roundedTo(e, place, up);
    // Short of the default itself, which would leave the side no room; an edge that is a decimal
    // already may sit a rounding error beyond it.
    const Float slack = 1e-9 * std::pow(10.0, place);
    if (up ? (r >= e - slack && r < d) : (r <= e + slack && r > d)) return p.degrees ? DegreesToRadians(r) : r;
  }
  return def;
}
