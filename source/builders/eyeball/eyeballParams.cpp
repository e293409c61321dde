#include "eyeballParams.h"

#include <cmath>
#include <numbers>

namespace {
constexpr Float kFiveDegrees = 0.08726646259971647;
constexpr Float kDefaultIrisRadius = 0.64;
constexpr Float kDefaultPupilRadius = 0.165;

// A radius that can bound another: finite and positive.
Bool usableRadius(Float r) { return std::isfinite(r) && r > 0.0; }
}  // namespace

void EyeballParams::SetDefaults() {
  ringSegments = 72;
  showSclera = true;
  eyeballRadius = 1.4;
  scleraLatStep = kFiveDegrees;
  showIris = true;
  irisRadius = kDefaultIrisRadius;
  irisSphereRadius = 2.1;
  irisRows = 12;
  pupilDepth = -0.06;
  pupilFadeRows = 4;
  pupilFadeExponent = 2;
  showPupil = true;
  pupilRadius = kDefaultPupilRadius;
  pupilLatStep = kFiveDegrees;
  showCornea = true;
  corneaBaseRadius = 0.64;
  corneaSphereRadius = 1.1;
  corneaRows = 8;
}

Bool EyeballParams::Validate(Bool clamp, Bool* changed, Relation* broken,
                             const std::function<void(Relation)>& onBroken) {
  if (changed) *changed = false;
  Relation first = Relation::kNone;
  // A violated check rejects the record, or, when clamping, the field takes its bound and the later
  // checks see it. A bound that is itself no usable value (a radius not finite or not positive, an
  // iris row count outside the builder's limits) is not copied: that would only spread the fault
  // into more fields. The field is then left as it is and the record stays rejected.
  auto clampTo = [&](Relation relation, auto& field, auto bound, Bool usableBound) {
    if (onBroken) onBroken(relation);
    if (!clamp || !usableBound) {
      if (first == Relation::kNone) first = relation;
      return;
    }
    field = bound;
    if (changed) *changed = true;
  };
  if (irisRadius > eyeballRadius)
    clampTo(Relation::kIrisWithinEyeball, irisRadius, eyeballRadius, usableRadius(eyeballRadius));
  if (irisRadius > irisSphereRadius)
    clampTo(Relation::kIrisWithinIrisSphere, irisSphereRadius, irisRadius, usableRadius(irisRadius));
  // A pupil as wide as the iris, or nearly, would turn the iris inside out or crowd its rings onto
  // one another; it is brought back to the share of the iris it has in the defaults.
  if (pupilRadius > irisRadius * kMaxPupilShare)
    clampTo(Relation::kPupilWithinIris, pupilRadius, irisRadius * (kDefaultPupilRadius / kDefaultIrisRadius),
            usableRadius(irisRadius));
  if (pupilFadeRows > irisRows)
    clampTo(Relation::kFadeWithinIrisRows, pupilFadeRows, irisRows, irisRows >= 1 && irisRows <= kMaxGridCount);
  if (corneaBaseRadius < irisRadius) {
    clampTo(Relation::kCorneaBaseAroundIris, corneaBaseRadius, irisRadius, usableRadius(irisRadius));
  } else if (corneaBaseRadius > eyeballRadius) {
    clampTo(Relation::kCorneaBaseWithinEyeball, corneaBaseRadius, eyeballRadius, usableRadius(eyeballRadius));
  }
  if (corneaBaseRadius > corneaSphereRadius)
    clampTo(Relation::kCorneaBaseWithinSphere, corneaSphereRadius, corneaBaseRadius, usableRadius(corneaBaseRadius));
  if (broken) *broken = first;
  return first == Relation::kNone;
}

Bool EyeballParams::InBuildLimits() const {
  // Written as !(value > bound) so that NaN fails too.
  const Float radii[] = {eyeballRadius, irisRadius,       irisSphereRadius,
                         pupilRadius,   corneaBaseRadius, corneaSphereRadius};
  for (Float r : radii)
    if (!(r > 0.0)) return false;
  if (ringSegments > kMaxGridCount || irisRows > kMaxGridCount || corneaRows > kMaxGridCount) return false;
  return ringSegments >= 3 && irisRows >= 1 && corneaRows >= 2 && pupilFadeExponent >= 0 &&
         scleraLatStep >= kMinLatStep && pupilLatStep >= kMinLatStep && pupilLatStep < std::numbers::pi / 2;
}
