#include "parameterText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "commandErrors.h"
#include "curveKnots.h"
#include "host/splinedata.h"
#include "numberText.h"
#include "parameterLimits.h"
#include "parameterUnits.h"

namespace {
bool parseInt32(const std::string& s, Int32& out) {
  if (s.empty() || HasSurroundingBlank(s)) return false;
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<Int32>(v);
  return true;
}

bool parseVector(const std::string& s, Vector& out) {
  const size_t a = s.find(',');
  const size_t b = a == std::string::npos ? a : s.find(',', a + 1);
  if (b == std::string::npos || s.find(',', b + 1) != std::string::npos) return false;
  return ReadTypedNumber(s.substr(0, a), out.x) && ReadTypedNumber(s.substr(a + 1, b - a - 1), out.y) &&
         ReadTypedNumber(s.substr(b + 1), out.z);
}

// Why the numbers of a value cannot be the entry's value ("" when they can): one number, or a
// vector's three, each checked against the entry's limits.
std::string valueProblem(const DescriptionEntry& e, const std::vector<Float>& numbers) {
  const char* const axes[] = {"x", "y", "z"};
  for (size_t i = 0; i < numbers.size(); ++i) {
    const std::string problem = LimitProblem(e, numbers[i], static_cast<Int32>(i));
    if (!problem.empty()) return numbers.size() == 1 ? problem : std::string("its ") + axes[i] + " is " + problem;
  }
  return std::string();
}

// The numbers a stored value holds for the limit check (a vector's three); none for types
// without limits or a value that is not stored.
std::vector<Float> numbersOf(const DescriptionEntry& e, const BaseContainer& bc) {
  if (!bc.GetDataPointer(e.id)) return {};
  const std::string& type = e.type.Str();
  if (type == "LONG" || type == "CYCLE") return {static_cast<Float>(bc.GetInt32(e.id))};
  if (type == "REAL") return {bc.GetFloat(e.id)};
  if (type == "VECTOR") {
    const Vector v = bc.GetVector(e.id);
    return {v.x, v.y, v.z};
  }
  return {};
}

// Every refusal of a value in one form: "parameter SYMBOL (id) cannot take 'VALUE': PROBLEM; allowed
// ALLOWED", the value with its control characters escaped.
std::string refusal(const DescriptionEntry& e, const std::string& value, const std::string& problem,
                    const std::string& allowed) {
  return "parameter " + e.symbol.Str() + " (" + std::to_string(e.id) + ") cannot take " + Quoted(value) + ": " +
         problem + "; allowed " + allowed;
}

// Why text could not be read as numbers (one, or a vector's three separated by commas): a blank
// around one of them, or else the text is not what is named.
std::string unreadable(const std::string& text, const char* what) {
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(',', start);
    if (HasSurroundingBlank(text.substr(start, end == std::string::npos ? end : end - start)))
      return "a blank before or after a number";
    if (end == std::string::npos) return what;
    start = end + 1;
  }
}

// The curve a curve parameter holds in bc, or null.
const SplineData* curveOf(const BaseContainer& bc, Int32 id) {
  return static_cast<const SplineData*>(bc.GetCustomDataType(id, CUSTOMDATATYPE_SPLINE));
}

// Sets a curve parameter from its knots, refused as a number is: the knots must be finite, rise in
// x and be as many as the curve the parameter holds (the module's record has a slot of that size).
bool applyCurve(const DescriptionEntry& e, BaseContainer& bc, const std::string& value, std::string* error) {
  const SplineData* current = curveOf(bc, e.id);
  if (!current) {
    *error = "parameter " + e.symbol.Str() + " (" + std::to_string(e.id) + ") holds no curve to set";
    return false;
  }
  const Int32 count = current->GetKnotCount();
  std::vector<CurveKnot> knots;
  std::string problem;
  if (ParseCurveKnots(value, knots, &problem)) problem = CurveKnotsProblem(knots, count);
  if (!problem.empty()) {
    *error = refusal(e, value, problem, std::to_string(count) + " knots rising in x, each x,y or x,y,lx,ly,rx,ry");
    return false;
  }
  SplineData* curve = MakeCurve(knots);
  if (!curve) {
    *error = "parameter " + e.symbol.Str() + " (" + std::to_string(e.id) + "): out of memory";
    return false;
  }
  bc.SetData(e.id, GeData::AdoptCustomData(curve));
  return true;
}
}  // namespace

const DescriptionEntry* FindParameter(const Description& description, const std::string& id) {
  Int32 number = 0;
  if (parseInt32(id, number)) return description.Find(number);
  for (const DescriptionEntry& e : description.Entries())
    if (e.symbol.Str() == id) return &e;
  return nullptr;
}

bool ApplyAssignment(const Description& description, const char* object, BaseContainer& bc,
                     const std::string& assignment, std::string* error) {
  const size_t eq = assignment.find('=');
  if (eq == std::string::npos) {
    *error = Quoted(assignment) + " is not ID=VALUE";
    return false;
  }
  const std::string id = assignment.substr(0, eq);
  const std::string value = assignment.substr(eq + 1);
  const DescriptionEntry* e = FindParameter(description, id);
  if (!e) {
    *error = "no parameter " + Quoted(id) +
             (object ? std::string(" (see `quorventa-host params ") + object + "` for the ids and symbols)" : "");
    return false;
  }
  const std::string& type = e->type.Str();
  // Refused as the attribute editor refuses it: the id, the symbol, the value and what is allowed.
  auto refuse = [&](const std::string& problem, const std::string& allowed) {
    *error = refusal(*e, value, problem, allowed);
    return false;
  };
  auto outside = [&](const std::vector<Float>& numbers) {
    const std::string problem = valueProblem(*e, numbers);
    if (problem.empty()) return false;
    *error = refusal(*e, value, problem, AllowedValues(*e));
    return true;
  };
  if (type == "LONG" || type == "CYCLE") {
    Int32 v = 0;
    if (!parseInt32(value, v)) return refuse(unreadable(value, "not a whole number"), AllowedValues(*e));
    if (outside({static_cast<Float>(v)})) return false;
    bc.SetInt32(e->id, v);
  } else if (type == "REAL") {
    Float v = 0.0;
    if (!ReadTypedNumber(value, v)) return refuse(unreadable(value, "not a number"), AllowedValues(*e));
    v = StoredNumber(*e, v);
    if (outside({v})) return false;
    bc.SetFloat(e->id, v);
  } else if (type == "BOOL") {
    if (value != "0" && value != "1") return refuse("neither 0 nor 1", "0 (off) or 1 (on)");
    bc.SetBool(e->id, value == "1");
  } else if (type == "VECTOR") {
    Vector v;
    if (!parseVector(value, v))
      return refuse(unreadable(value, "not three numbers x,y,z"),
                    std::string(HasPartLimits(e->settings) ? "x,y,z in " : "x,y,z, each ") + AllowedValues(*e));
    v = Vector(StoredNumber(*e, v.x), StoredNumber(*e, v.y), StoredNumber(*e, v.z));
    if (outside({v.x, v.y, v.z})) return false;
    bc.SetVector(e->id, v);
  } else if (type == "STRING") {
    bc.SetString(e->id, String(value));
  } else if (type == "SPLINE") {
    return applyCurve(*e, bc, value, error);
  } else {
    *error = "parameter " + e->symbol.Str() + " (" + std::to_string(e->id) + ") is a " + type + " and cannot be set";
    return false;
  }
  return true;
}

bool ApplyAssignments(const Description& description, const char* object, BaseContainer& bc,
                      const std::vector<std::string>& assignments, std::string* error) {
  for (const std::string& s : assignments)
    if (!ApplyAssignment(description, object, bc, s, error)) return false;
  return true;
}

std::string FormatParameter(const BaseContainer& bc, Int32 id) {
  const GeData* d = bc.GetDataPointer(id);
  if (!d) return "-";
  switch (d->GetType()) {
    case DA::LONG:
      return std::to_string(d->GetInt32());
    case DA::REAL:
      return NumberText(d->GetFloat());
    case DA::VECTOR:
      return VectorText(d->GetVector());
    case DA::STRING:
      return d->GetString().Str();
    case DA::LINK: {
      const BaseList2D* node = d->GetLink();
      return node ? node->GetName().Str() : "-";
    }
    default:
      return "-";
  }
}

std::string ShownParameter(const DescriptionEntry& e, const BaseContainer& bc) {
  const GeData* d = bc.GetDataPointer(e.id);
  if (d && e.type.Str() == "SPLINE") {
    const SplineData* curve = curveOf(bc, e.id);
    return curve ? CurveKnotsText(KnotsOf(*curve)) : "-";
  }
  if (!d || !ShownInDegrees(e)) return FormatParameter(bc, e.id);
  if (d->GetType() == DA::REAL) return ShownNumberText(e, d->GetFloat());
  if (d->GetType() == DA::VECTOR) {
    const Vector v = d->GetVector();
    return ShownNumberText(e, v.x) + "," + ShownNumberText(e, v.y) + "," + ShownNumberText(e, v.z);
  }
  return FormatParameter(bc, e.id);
}

std::string OutsideLimitsText(const DescriptionEntry& e, const BaseContainer& bc) {
  const std::string problem = valueProblem(e, numbersOf(e, bc));
  if (problem.empty()) return problem;
  return e.symbol.Str() + " (" + std::to_string(e.id) + ") = " + ShownParameter(e, bc) + ": " + problem + "; allowed " +
         AllowedValues(e);
}
