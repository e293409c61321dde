#include "eyeballRefusal.h"

#include <charconv>
#include <cmath>

namespace {
// One side of a relation: the parameter by its symbol and its label (the description's), and its
// value as the object shows it.
struct Side {
  const char* symbol;
  const char* label;
  Float (*value)(const EyeballParams& p);
};

struct RelationRow {
  EyeballParams::Relation relation;
  Side field;       // the value FIX changes
  const char* is;   // how it must stand to the other
  Side other;       // the value FIX takes the field's new value from
  const char* fix;  // what FIX does
};

constexpr Side kEyeball{"OEYEBALL_DIAMETER", "Diameter", [](const EyeballParams& p) { return p.eyeballRadius * 2.0; }};
constexpr Side kIris{"OEYEBALL_IRIS_DIAMETER", "Iris Diameter",
                     [](const EyeballParams& p) { return p.irisRadius * 2.0; }};
constexpr Side kIrisSphere{"OEYEBALL_IRIS_SPHERE_DIAMETER", "Iris Sphere Diameter",
                           [](const EyeballParams& p) { return p.irisSphereRadius * 2.0; }};
constexpr Side kPupil{"OEYEBALL_PUPIL_DIAMETER", "Pupil Diameter",
                      [](const EyeballParams& p) { return p.pupilRadius * 2.0; }};
constexpr Side kIrisRows{"OEYEBALL_IRIS_ROWS", "Iris Rows", [](const EyeballParams& p) { return Float(p.irisRows); }};
constexpr Side kFadeRows{"OEYEBALL_PUPIL_FADE_ROWS", "Pupil Fade Rows",
                         [](const EyeballParams& p) { return Float(p.pupilFadeRows); }};
constexpr Side kCornea{"OEYEBALL_CORNEA_DIAMETER", "Cornea Diameter",
                       [](const EyeballParams& p) { return p.corneaBaseRadius * 2.0; }};
constexpr Side kCorneaSphere{"OEYEBALL_CORNEA_SPHERE_DIAMETER", "Cornea Sphere Diameter",
                             [](const EyeballParams& p) { return p.corneaSphereRadius * 2.0; }};

using R = EyeballParams::Relation;
// The rows follow Validate's clamps: what each one sets, to what.
const RelationRow kRows[] = {
    {R::kIrisWithinEyeball, kIris, "at most", kEyeball, "set OEYEBALL_IRIS_DIAMETER to OEYEBALL_DIAMETER"},
    {R::kIrisWithinIrisSphere, kIrisSphere, "at least", kIris,
     "set OEYEBALL_IRIS_SPHERE_DIAMETER to OEYEBALL_IRIS_DIAMETER"},
    {R::kPupilWithinIris, kPupil, "at most 0.9 times", kIris,
     "set OEYEBALL_PUPIL_DIAMETER to the share of the iris it has by default"},
    {R::kFadeWithinIrisRows, kFadeRows, "at most", kIrisRows, "set OEYEBALL_PUPIL_FADE_ROWS to OEYEBALL_IRIS_ROWS"},
    {R::kCorneaBaseAroundIris, kCornea, "at least", kIris, "set OEYEBALL_CORNEA_DIAMETER to OEYEBALL_IRIS_DIAMETER"},
    {R::kCorneaBaseWithinEyeball, kCornea, "at most", kEyeball, "set OEYEBALL_CORNEA_DIAMETER to OEYEBALL_DIAMETER"},
    {R::kCorneaBaseWithinSphere, kCorneaSphere, "at least", kCornea,
     "set OEYEBALL_CORNEA_SPHERE_DIAMETER to OEYEBALL_CORNEA_DIAMETER"},
};

std::string numberText(Float v) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  return std::string(text, end);
}

std::string sideText(const Side& s, const EyeballParams& p) {
  return std::string(s.symbol) + " (\"" + s.label + "\") " + numberText(s.value(p));
}

std::string relationText(const EyeballParams& params, EyeballParams::Relation broken) {
  for (const RelationRow& row : kRows) {
    if (row.relation != broken) continue;
    const std::string rule = sideText(row.field, params) + " must be " + row.is + " " + sideText(row.other, params);
    // FIX copies the other side (or, for the pupil, a share of it) into the field; it cannot while
    // that value is no usable size or count, which only a stored scene holds.
    const Float bound = row.other.value(params);
    const Bool usable = row.relation == R::kFadeWithinIrisRows ? bound >= 1.0 && bound <= EyeballParams::kMaxGridCount
                                                               : std::isfinite(bound) && bound > 0.0;
    if (!usable) return rule + ": change " + row.other.symbol;
    return rule + ": press OEYEBALL_FIX to " + row.fix;
  }
  return "";
}
}  // namespace

std::string EyeballRefusal(const EyeballParams& params) {
  // Every relation FIX would meet, each with the values it would find then: the first as the record
  // holds it, a later one after FIX has mended those before it.
  EyeballParams probe = params;
  std::string text;
  probe.Validate(true, nullptr, nullptr,
                 [&](EyeballParams::Relation r) { text += (text.empty() ? "" : "; and ") + relationText(probe, r); });
  return text;
}
