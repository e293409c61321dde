#pragma once
// The eyeball clearance: keeps eyelid points in front of the eyeball. A stage builds one on its
// stack from the builder's own record and asks it for the depth limit of a point.
#include "globalEx.h"

struct HeadParamSet;

struct EyeballClearance {
  // centre is the record's eyeball centre; radius is the eyeball radius plus the eyelid
  // clearance, plus the eyelid thickness when withEyelid is exactly 1; the eye line and the eye
  // corners' ramp as the record holds them now. params must outlive the record (it is the
  // builder's own record), and a change to it counts from the next Init.
  void Init(const HeadParamSet& params, Bool withEyelid);

  // The z limit (the face looks toward -z) of a point at x: the eye line's depth minus the eye
  // corners' ramp, and within the sphere's x range the sphere's front surface when that lies
  // further forward. With clamp, *y is first pulled into the sphere's outline at x; without it, a
  // y outside the outline gets the eye-line limit alone. *inside (may be null) tells whether the
  // sphere was looked at.
  Float ClampDepth(Float x, Float* y, Bool clamp, Bool* inside) const;

  Vector centre;
  Float radius = 0.0;
  Float xMin = 0.0;
  Float xMax = 0.0;
  const HeadParamSet* params = nullptr;
  // Taken once: each costs the skull angles' cosines, and a stage asks for many points.
  RangeMap eyeLine;
  RangeMap corners;  // x to the eye corners' depth, from the nose bridge to the outer eye socket
};
