#pragma once
// The eyeball's parameter record: defaults, validation and the limits the builder needs.
#include <functional>

#include "host/types.h"

// Plain record (no constructor, copied by value); the plug-in shows the six radii as diameters.
struct EyeballParams {
  Int32 ringSegments;   // points per ring in every part
  Bool showSclera;      // parts are visible in the editor when 1
  Float eyeballRadius;  // radius of the sclera sphere
  Float scleraLatStep;  // radians between sclera rings
  Bool showIris;
  Float irisRadius;         // radius of the iris ring, the sclera's opening
  Float irisSphereRadius;   // sphere the iris lies on
  Int32 irisRows;           // iris rings, the pupil ring included
  Float pupilDepth;         // height offset of the pupil ring along the axis (negative: inward)
  Int32 pupilFadeRows;      // rings before the pupil ring over which the depth fades out
  Int32 pupilFadeExponent;  // exponent of that fade
  Bool showPupil;
  Float pupilRadius;   // radius of the pupil ring and of the cup behind it
  Float pupilLatStep;  // radians between cup rings
  Bool showCornea;
  Float corneaBaseRadius;    // radius of the sclera ring the cornea stands on
  Float corneaSphereRadius;  // sphere of the cornea's dome
  Int32 corneaRows;          // cornea rings, the top pole counting as one

  // The relations between the radii and the row counts that Validate checks, in its order.
  enum class Relation {
    kNone,
    kIrisWithinEyeball,        // iris radius <= eyeball radius
    kIrisWithinIrisSphere,     // iris radius <= iris sphere radius
    kPupilWithinIris,          // pupil radius <= kMaxPupilShare x iris radius
    kFadeWithinIrisRows,       // pupil fade rows <= iris rows
    kCorneaBaseAroundIris,     // cornea base radius >= iris radius
    kCorneaBaseWithinEyeball,  // cornea base radius <= eyeball radius
    kCorneaBaseWithinSphere,   // cornea base radius <= cornea sphere radius
  };
  // The widest pupil, as a share of the iris: the iris's rings between them stay apart.
  static constexpr Float kMaxPupilShare = 0.9;

  void SetDefaults();
  // Checks the relations between the radii and the fade rows, in a fixed order (the pupil stays
  // inside the iris among them). A violation answers false unless clamp is set; then the bound is
  // taken, *changed (may be null) becomes true and the later checks see the clamped values. A bound
  // that is no usable value itself (a radius not finite or not positive, iris rows outside the
  // builder's limits) is never copied: that field is left as it is and the answer is false.
  // Without clamp the record is never changed. On a false answer *broken (may be null) is the first
  // relation left broken. onBroken (may be empty) hears each broken relation as it is found, while
  // the record still holds the values that break it.
  Bool Validate(Bool clamp, Bool* changed, Relation* broken = nullptr,
                const std::function<void(Relation)>& onBroken = {});
  // The most segments, iris rows or cornea rows the builder takes: the object's own maximum,
  // checked here as well because a stored scene can carry any value and a count far above it
  // would allocate gigabytes.
  static constexpr Int32 kMaxGridCount = 1000;
  // The smallest latitude step the builder takes (0.1 degrees, the object's minimum): a smaller
  // step would make as many rings as a count far above kMaxGridCount (1800 sclera rings at most).
  static constexpr Float kMinLatStep = 0.0017453292519943296;

  // The limits the builder's grids and index plan need and Validate does not check: segments from
  // 3, iris rows from 1, cornea rows from 2, each at most kMaxGridCount; latitude steps from
  // kMinLatStep with the cup's below 90 degrees, radii > 0, a fade exponent >= 0. NaN fails every
  // limit.
  Bool InBuildLimits() const;
};

static_assert(sizeof(EyeballParams) == 128, "EyeballParams keeps its 128-byte layout");
