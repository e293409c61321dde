/*
 * Converts a curve parameter's knots between command-line text, a list of CurveKnot and the host's
 * SplineData. ParseCurveKnots only splits the text and reads the numbers. CurveKnotsProblem then
 * checks the knots against the curve they replace, before MakeCurve builds a new curve. KnotsOf
 * reads a curve back. CurveKnotsText and WriteCurveKnots print knots through numbersOf, so a knot
 * shows two or six numbers in both forms.
 */
#include "curveKnots.h"

#include <cmath>

#include "numberText.h"

namespace {
// The flags the module gives a knot with tangents.
constexpr Int32 kTangentKnotFlags = 0x10010;

// Keeps empty pieces: "1,2;" gives "1,2" and "", and an empty text gives one empty piece, which
// ParseCurveKnots then refuses as neither two nor six fields.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// Two numbers for a plain knot, six for one with tangents, in the order both the text and the JSON
// forms use.
std::vector<Float> numbersOf(const CurveKnot& k) {
  if (!k.hasTangents) return {k.x, k.y};
  return {k.x, k.y, k.leftX, k.leftY, k.rightX, k.rightY};
}
}  // namespace

bool ParseCurveKnots(const std::string& text, std::vector<CurveKnot>& out, std::string* problem) {
  out.clear();
  auto refuse = [problem, &out](const std::string& why) {
    // out holds the knots accepted so far, so out.size() + 1 names the knot being read, counted
    // from 1.
    if (problem) *problem = "knot " + std::to_string(out.size() + 1) + " " + why;
    return false;
  };
  for (const std::string& knotText : split(text, ';')) {
    const std::vector<std::string> fields = split(knotText, ',');
    if (fields.size() != 2 && fields.size() != 6) return refuse("is not x,y or x,y,lx,ly,rx,ry");
    // Zeroed so that a two-field knot leaves its tangent numbers at zero.
    Float n[6] = {};
    for (size_t i = 0; i < fields.size(); ++i) {
      if (HasSurroundingBlank(fields[i])) return refuse("holds a blank before or after a number");
      if (!ReadTypedNumber(fields[i], n[i])) return refuse("holds something that is not a number");
    }
    out.push_back({n[0], n[1], fields.size() == 6, n[2], n[3], n[4], n[5]});
  }
  return true;
}

std::string CurveKnotsProblem(const std::vector<CurveKnot>& knots, Int32 count) {
  for (size_t i = 0; i < knots.size(); ++i)
    for (Float v : numbersOf(knots[i]))
      if (!std::isfinite(v)) return "knot " + std::to_string(i + 1) + " holds a number that is not finite";
  // x must rise strictly. Equal x at knots 2 and 3 gives "the x of knot 3 is not above the x of
  // knot 2"; a NaN x has already been refused by the check above.
  for (size_t i = 1; i < knots.size(); ++i)
    if (!(knots[i].x > knots[i - 1].x))
      return "the x of knot " + std::to_string(i + 1) + " is not above the x of knot " + std::to_string(i);
  // The count is checked last, so a non-finite or unordered knot is reported even when the count
  // is wrong too.
  if (knots.size() != static_cast<size_t>(count)) return std::to_string(knots.size()) + " knots given";
  return std::string();
}

SplineData* MakeCurve(const std::vector<CurveKnot>& knots) {
  SplineData* curve = SplineData::Alloc();
  if (!curve) return nullptr;
  // On any failure the half-built curve is freed and null returned, so the caller owns a curve
  // only on success.
  if (!curve->MakeKnots(static_cast<Int32>(knots.size()), CustomSplineKnotInterpolation::BEZIER)) {
    SplineData::Free(curve);
    return nullptr;
  }
  for (size_t i = 0; i < knots.size(); ++i) {
    const CurveKnot& k = knots[i];
    // A knot with tangents is set as Bezier with the module's tangent flags; a plain knot is set
    // as cubic with zero tangents and no flags, which KnotsOf reads as plain.
    const bool set = k.hasTangents
                         ? curve->SetKnot(static_cast<Int32>(i), Vector(k.x, k.y, 0.0), kTangentKnotFlags, false,
                                          Vector(k.leftX, k.leftY, 0.0), Vector(k.rightX, k.rightY, 0.0),
                                          CustomSplineKnotInterpolation::BEZIER)
                         : curve->SetKnot(static_cast<Int32>(i), Vector(k.x, k.y, 0.0), 0, false, Vector(), Vector(),
                                          CustomSplineKnotInterpolation::CUBIC);
    if (!set) {
      SplineData::Free(curve);
      return nullptr;
    }
  }
  return curve;
}

std::vector<CurveKnot> KnotsOf(const SplineData& curve) {
  std::vector<CurveKnot> out;
  for (Int32 i = 0; i < curve.GetKnotCount(); ++i) {
    const CustomSplineKnot* k = curve.GetKnot(i);
    // Only a cubic knot with both tangents zero reads back as plain, so plain knots given to
    // MakeCurve show without tangents again.
    const bool plain = k->interpol == CustomSplineKnotInterpolation::CUBIC && k->vTangentLeft == Vector() &&
                       k->vTangentRight == Vector();
    out.push_back(
        {k->vPos.x, k->vPos.y, !plain, k->vTangentLeft.x, k->vTangentLeft.y, k->vTangentRight.x, k->vTangentRight.y});
  }
  return out;
}

std::string CurveKnotsText(const std::vector<CurveKnot>& knots) {
  std::string text;
  for (size_t i = 0; i < knots.size(); ++i) {
    if (i) text += ';';
    const std::vector<Float> numbers = numbersOf(knots[i]);
    for (size_t n = 0; n < numbers.size(); ++n) text += (n ? "," : "") + NumberText(numbers[n]);
  }
  return text;
}

void WriteCurveKnots(JsonWriter& w, const std::vector<CurveKnot>& knots) {
  w.BeginArray();
  for (const CurveKnot& k : knots) {
    w.BeginArray();
    for (Float v : numbersOf(k)) w.Number(v);
    w.EndArray();
  }
  w.EndArray();
}
