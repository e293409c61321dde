#pragma once
// The eyeball record in tests: a record with the defaults, and field-by-field equality.
#include "eyeballParams.h"

inline EyeballParams DefaultEyeballParams() {
  EyeballParams p;
  p.SetDefaults();
  return p;
}

// Field-by-field equality (the record has padding, so no memcmp).
inline bool SameEyeballRecord(const EyeballParams& a, const EyeballParams& b) {
  return a.ringSegments == b.ringSegments && a.showSclera == b.showSclera && a.eyeballRadius == b.eyeballRadius &&
         a.scleraLatStep == b.scleraLatStep && a.showIris == b.showIris && a.irisRadius == b.irisRadius &&
         a.irisSphereRadius == b.irisSphereRadius && a.irisRows == b.irisRows && a.pupilDepth == b.pupilDepth &&
         a.pupilFadeRows == b.pupilFadeRows && a.pupilFadeExponent == b.pupilFadeExponent &&
         a.showPupil == b.showPupil && a.pupilRadius == b.pupilRadius && a.pupilLatStep == b.pupilLatStep &&
         a.showCornea == b.showCornea && a.corneaBaseRadius == b.corneaBaseRadius &&
         a.corneaSphereRadius == b.corneaSphereRadius && a.corneaRows == b.corneaRows;
}
