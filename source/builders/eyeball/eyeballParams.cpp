#include "eyeballParams.h"

#include <numbers>

namespace {
constexpr Float kFiveDegrees = 0.08726646259971647;
}  // namespace

void EyeballParams::SetDefaults() {
  ringSegments = 72;
  showSclera = true;
  eyeballRadius = 1.4;
  scleraLatStep = kFiveDegrees;
  showIris = true;
  irisRadius = 0.64;
  irisSphereRadius = 2.1;
  irisRows = 12;
  pupilDepth = -0.06;
  pupilFadeRows = 4;
  pupilFadeExponent = 2;
  showPupil = true;
  pupilRadius = 0.165;
  pupilLatStep = kFiveDegrees;
  showCornea = true;
  corneaBaseRadius = 0.64;
  corneaSphereRadius = 1.1;
  corneaRows = 8;
}

Bool EyeballParams::Validate(Bool clamp, Bool* changed) {
  if (changed) *changed = false;
  // A violated check either rejects the record or, when clamping, takes its bound and goes on.
  auto clampTo = [&](auto& field, auto bound) {
    if (!clamp) return false;
    field = bound;
    if (changed) *changed = true;
    return true;
  };
  if (irisRadius > eyeballRadius && !clampTo(irisRadius, eyeballRadius)) return false;
  if (irisRadius > irisSphereRadius && !clampTo(irisSphereRadius, irisRadius)) return false;
  if (pupilFadeRows > irisRows && !clampTo(pupilFadeRows, irisRows)) return false;
  if (corneaBaseRadius < irisRadius) {
    if (!clampTo(corneaBaseRadius, irisRadius)) return false;
  } else if (corneaBaseRadius > eyeballRadius) {
    if (!clampTo(corneaBaseRadius, eyeballRadius)) return false;
  }
  if (corneaBaseRadius > corneaSphereRadius && !clampTo(corneaSphereRadius, corneaBaseRadius)) return false;
  return true;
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
