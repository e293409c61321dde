/*
 * Init reads the record once into a centre, a widened radius, the sphere's x span and two range
 * maps; ClampDepth then reads only these and never recomputes them. The eye line's depth less the
 * corners' ramp is the limit everywhere, and inside the sphere's x span the sphere's front surface
 * tightens it.
 */
#include "eyeballClearance.h"

#include <algorithm>
#include <cmath>

#include "headParamSet.h"
#include "scalarMaps.h"

void EyeballClearance::Init(const HeadParamSet& p, Bool withEyelid) {
  p.EyeballCenter(&centre);
  radius = p.eye.cmR_DefEyeball + p.eye.cmL_DefEyelidClearance;
  if (withEyelid == 1) radius += p.eye.cmT_DefEyelid;
  xMin = centre.x - radius;
  xMax = centre.x + radius;
  params = &p;
  eyeLine = p.EyeLineMap();
  corners.inStart = p.uNose.cmW_DefNoseBridgeBtm;
  corners.inLength = p.EyeSocketOuterX() - corners.inStart;
  corners.outStart = p.eye.cmD_CanthusIn;
  corners.outLength = p.eye.cmD_CanthusOu - p.eye.cmD_CanthusIn;
}

Float EyeballClearance::ClampDepth(Float x, Float* y, Bool clamp, Bool* inside) const {
  const Float limit = params->EyeLineDepthAt(x, eyeLine) - MapRange(x, corners);
  if (inside) *inside = false;

  // This is an open interval: a point exactly at xMin or xMax, or an x that is NaN, gets the
  // eye-line limit alone.
  if (!(xMin < x && x < xMax)) return limit;
  const Float h = HalfChord(radius, x - centre.x);
  if (h == 0.0) return limit;
  Float d = *y - centre.y;
  if (clamp) {
    d = std::clamp(d, -h, h);
    *y = centre.y + d;
  } else if (std::fabs(d) > h) {
    return limit;  // above or below the sphere
  }
  if (inside) *inside = true;
  // h·cos(asin(d/h)) is the depth from the centre to the front of the circle of radius h; for h =
  // 1 and d = 0.6 it is 0.8, so the sphere limit is centre.z − 0.8. std::min keeps whichever limit
  // lies further toward −z.
  const Float sphere = centre.z - h * std::cos(std::asin(std::clamp(d / h, -1.0, 1.0)));
  return std::min(sphere, limit);
}
