#pragma once
// A curve parameter's knots as the command line takes and shows them: "x,y;x,y;..." in knot order,
// where a knot may carry its left and right tangents as "x,y,lx,ly,rx,ry". A knot with tangents
// shapes its segment as the curve editor's Bezier knots do; one without is a plain knot that the
// curve passes through smoothly with slopes of its own (as the module fills a curve from points).
#include <string>
#include <vector>

#include "host/host.h"
#include "host/splinedata.h"
#include "json.h"

struct CurveKnot {
  Float x = 0.0;
  Float y = 0.0;
  bool hasTangents = false;
  Float leftX = 0.0, leftY = 0.0, rightX = 0.0, rightY = 0.0;  // relative to the knot
};

// The knots of text; false when it is not knots of two or six numbers each, with why in *problem
// (may be null), naming the knot counted from 1: "knot 2 is not x,y or x,y,lx,ly,rx,ry". The
// numbers are read as ReadTypedNumber reads them ("nan" and "inf" included, so that
// CurveKnotsProblem can name a non-finite one).
bool ParseCurveKnots(const std::string& text, std::vector<CurveKnot>& out, std::string* problem = nullptr);

// Why knots cannot replace a curve that holds count knots ("" when they can): a number that is not
// finite, x not rising from knot to knot, or another number of knots. Knots are counted from 1.
std::string CurveKnotsProblem(const std::vector<CurveKnot>& knots, Int32 count);

// A new curve of the knots (the caller owns it); null when out of memory.
SplineData* MakeCurve(const std::vector<CurveKnot>& knots);

// The knots of a curve; a knot shows tangents unless it is a plain knot without them.
std::vector<CurveKnot> KnotsOf(const SplineData& curve);

// The knots as ParseCurveKnots reads them, numbers in the shortest text that reads back exactly.
std::string CurveKnotsText(const std::vector<CurveKnot>& knots);

// The knots as a JSON array of [x, y] or [x, y, lx, ly, rx, ry].
void WriteCurveKnots(JsonWriter& w, const std::vector<CurveKnot>& knots);
