#include "roundedLimit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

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
  if (p.type == "LONG" || edge == def) return edge;
  const Float scale = p.degrees ? 180.0 / std::numbers::pi : 1.0;
  const Float e = edge * scale, d = def * scale;
  const Bool up = e < d;  // a lower edge rounds up toward the default, an upper one down
  const Int32 lead = static_cast<Int32>(std::floor(std::log10(std::fmax(std::fabs(e), std::fabs(d)))));
  for (Int32 place = lead - 2; place >= lead - 17; --place) {
    const Float r = roundedTo(e, place, up);
    // Short of the default itself, which would leave the side no room; an edge that is a decimal
    // already may sit a rounding error beyond it.
    const Float slack = 1e-9 * std::pow(10.0, place);
    if (up ? (r >= e - slack && r < d) : (r <= e + slack && r > d)) return r / scale;
  }
  return def;
}
