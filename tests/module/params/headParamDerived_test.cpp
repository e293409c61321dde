// Geometry derived from the head record: the outer eye-socket line, the eye base line, the eye
// line's depth, the eyeball centre, the lip point widths and the jaw's lower-edge depths. Expected
// values are written out from the default literals, in the order the stages rely on, and compared to
// the last bit; divisors that vanish must give finite answers.
#include <gtest/gtest.h>

#include <cmath>

#include "headParamSet.h"

namespace {
// Default literals the formulas read.
constexpr Float kTempleRto = 0.8;
constexpr Float kHalfWidth = 7.1;
constexpr Float kHalfDepth = 10.0;
constexpr Float kAngle1 = 0.4188790204786391;
constexpr Float kAngle2 = 0.3839724354387525;
constexpr Float kEyeSktOu = 2.1;
constexpr Float kEyeCtIn = -1.8;
constexpr Float kEyeCtOu = -0.8;
constexpr Float kBrowTip = -0.2;
constexpr Float kNoseBridgeBtm = 1.3;
constexpr Float kBrowBtmToEyeBL = 2.3;
constexpr Float kEyeIn = 1.5;
constexpr Float kEyeballR = 1.6;
constexpr Float kEyeballH = 0.2;
constexpr Float kEyeballD = 0.7;
constexpr Float kLips = 2.6;

Float SinAsCos(Float a) { return std::cos(1.5707963267948966 - a); }

Float DefaultSocketOuterX() {
  return kTempleRto * kHalfWidth / SinAsCos(kAngle1 + kAngle2) * SinAsCos(kAngle1) + kEyeSktOu;
}

Float DefaultEyeLineDepth(Float x) {
  const Float inLength = DefaultSocketOuterX() - kNoseBridgeBtm;
  const Float outStart = kEyeCtIn + kBrowTip;
  const Float outLength = (outStart + kEyeCtOu) - outStart;
  return -kHalfDepth - ((x - kNoseBridgeBtm) * outLength / inLength + outStart);
}

Bool IsFinite(const Vector& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST(HeadParamDerived, EyeGeometryOfTheDefaults) {
  const HeadParamSet r(1);
  const Float outerX = DefaultSocketOuterX();
  EXPECT_EQ(outerX, 5.311645082870319);
  EXPECT_EQ(r.EyeSocketOuterX(), outerX);
  EXPECT_EQ(r.EyeBaseLineY(), -kBrowBtmToEyeBL);

  const struct {
    Float x;
    Float depth;
  } depths[] = {
      {kNoseBridgeBtm, -8.0},
      {outerX, -7.2},
      {3.1, -7.641045015136363},
      // Outside the range the line goes on.
      {0.0, DefaultEyeLineDepth(0.0)},
      {8.0, DefaultEyeLineDepth(8.0)},
  };
  for (const auto& d : depths) {
    EXPECT_EQ(DefaultEyeLineDepth(d.x), d.depth) << d.x;
    EXPECT_EQ(r.EyeLineDepthAt(d.x), d.depth) << d.x;
  }
  // At the nose bridge the map adds exactly its start.
  EXPECT_EQ(r.EyeLineDepthAt(kNoseBridgeBtm), -kHalfDepth - (kEyeCtIn + kBrowTip));
  EXPECT_GT(DefaultEyeLineDepth(8.0), -7.2);

  Vector c(9, 9, 9);
  EXPECT_EQ(r.EyeballCenter(&c), &c);
  EXPECT_EQ(c.x, kEyeIn + kEyeballR);
  EXPECT_EQ(c.y, kEyeballH - kBrowBtmToEyeBL);
  EXPECT_EQ(c.z, DefaultEyeLineDepth(kEyeIn + kEyeballR) + kEyeballR - kEyeballD);
  EXPECT_EQ(c.x, 3.1);
  EXPECT_EQ(c.y, -2.0999999999999996);
  EXPECT_EQ(c.z, -6.741045015136364);
}

// The seven lip lines, each with its own ratio block.
using LipWidth = Float (HeadParamSet::*)(Int32) const;
const struct LipLine {
  const char* label;
  LipWidth width;
  Float MouthFields::*ratios[5];
  Float defaults[5];
} kLipLines[] = {
    {"UprLipOu",
     &HeadParamSet::UprLipOuPtWidth,
     {&MouthFields::cmW_DefUprLipOuPt1, &MouthFields::cmW_DefUprLipOuPt2, &MouthFields::cmW_DefUprLipOuPt3,
      &MouthFields::cmW_DefUprLipOuPt4, &MouthFields::cmW_DefUprLipOuPt5},
     {0.7, 1.0, 1.4, 1.0, 1.0}},
    {"UprLipMd",
     &HeadParamSet::UprLipMdPtWidth,
     {&MouthFields::cmW_DefUprLipMdPt1, &MouthFields::cmW_DefUprLipMdPt2, &MouthFields::cmW_DefUprLipMdPt3,
      &MouthFields::cmW_DefUprLipMdPt4, &MouthFields::cmW_DefUprLipMdPt5},
     {0.9, 1.0, 1.4, 1.0, 0.9}},
    {"UprLipIn",
     &HeadParamSet::UprLipInPtWidth,
     {&MouthFields::cmW_DefUprLipInPt1, &MouthFields::cmW_DefUprLipInPt2, &MouthFields::cmW_DefUprLipInPt3,
      &MouthFields::cmW_DefUprLipInPt4, &MouthFields::cmW_DefUprLipInPt5},
     {0.7, 1.0, 1.4, 1.0, 1.0}},
    {"LwrLipIn",
     &HeadParamSet::LwrLipInPtWidth,
     {&MouthFields::cmW_DefLwrLipInPt1, &MouthFields::cmW_DefLwrLipInPt2, &MouthFields::cmW_DefLwrLipInPt3,
      &MouthFields::cmW_DefLwrLipInPt4, &MouthFields::cmW_DefLwrLipInPt5},
     {0.95, 1.0, 0.9, 0.9, 0.8}},
    {"LwrLipMd",
     &HeadParamSet::LwrLipMdPtWidth,
     {&MouthFields::cmW_DefLwrLipMdPt1, &MouthFields::cmW_DefLwrLipMdPt2, &MouthFields::cmW_DefLwrLipMdPt3,
      &MouthFields::cmW_DefLwrLipMdPt4, &MouthFields::cmW_DefLwrLipMdPt5},
     {1.1, 1.1, 1.0, 1.0, 0.6}},
    {"LwrLipOu",
     &HeadParamSet::LwrLipOuPtWidth,
     {&MouthFields::cmW_DefLwrLipOuPt1, &MouthFields::cmW_DefLwrLipOuPt2, &MouthFields::cmW_DefLwrLipOuPt3,
      &MouthFields::cmW_DefLwrLipOuPt4, &MouthFields::cmW_DefLwrLipOuPt5},
     {0.95, 0.95, 1.0, 1.0, 0.6}},
    {"LwrLipArd",
     &HeadParamSet::LwrLipArdPtWidth,
     {&MouthFields::cmW_DefLwrLipArdPt1, &MouthFields::cmW_DefLwrLipArdPt2, &MouthFields::cmW_DefLwrLipArdPt3,
      &MouthFields::cmW_DefLwrLipArdPt4, &MouthFields::cmW_DefLwrLipArdPt5},
     {0.95, 0.95, 1.0, 1.0, 0.6}},
};

void SetLipRatios(HeadParamSet& r, const LipLine& line, const Float (&ratios)[5]) {
  for (Int32 k = 0; k < 5; ++k) r.mouth.*line.ratios[k] = ratios[k];
  r.mouth.UpdateRatioSums();
}

// Width of point i: the running sum times the half mouth width, then divided by the total.
TEST(HeadParamDerived, LipWidthsOfTheDefaults) {
  const HeadParamSet r(1);
  for (const LipLine& line : kLipLines) {
    Float sums[6] = {0.0};
    for (Int32 k = 0; k < 5; ++k) sums[k + 1] = sums[k] + line.defaults[k];
    for (Int32 i = 0; i <= 5; ++i) EXPECT_EQ((r.*line.width)(i), sums[i] * kLips / sums[5]) << line.label << " " << i;
    EXPECT_EQ((r.*line.width)(0), 0.0) << line.label;
    EXPECT_DOUBLE_EQ((r.*line.width)(5), kLips) << line.label;
  }
}

// Each line reads its own block: line b gets ratios b + 1, 1, 1, 1, 1, so point 1 lies at
// (b + 1) / (b + 5) of the width. The fixed ratios give simple fractions.
TEST(HeadParamDerived, LipWidthsFollowTheirOwnRatios) {
  HeadParamSet r(1);
  for (Int32 b = 0; b < 7; ++b) SetLipRatios(r, kLipLines[b], {b + 1.0, 1, 1, 1, 1});
  for (Int32 b = 0; b < 7; ++b) {
    EXPECT_EQ((r.*kLipLines[b].width)(1), (b + 1.0) * kLips / (b + 5.0)) << kLipLines[b].label;
  }

  const struct {
    Float ratios[5];
    Int32 point;
    Float fraction;
  } cases[] = {
      {{1, 1, 1, 1, 1}, 2, 0.4},
      {{2, 1, 1, 1, 0}, 1, 0.4},
      {{2, 1, 1, 1, 0}, 4, 1.0},
  };
  for (const LipLine& line : kLipLines) {
    for (const auto& c : cases) {
      SetLipRatios(r, line, c.ratios);
      EXPECT_DOUBLE_EQ((r.*line.width)(c.point), c.fraction * kLips) << line.label << " " << c.point;
    }
  }
}

// Blocks summing to 0 would divide 0 by 0: their points are spaced evenly over the half width.
TEST(HeadParamDerived, LipRatiosSummingToZeroSpaceThePointsEvenly) {
  const Float zeroSums[][5] = {{0, 0, 0, 0, 0}, {1, -1, 2, -2, 0}};
  HeadParamSet r(1);
  for (const LipLine& line : kLipLines) {
    for (const auto& ratios : zeroSums) {
      SetLipRatios(r, line, ratios);
      for (Int32 i = 0; i <= 5; ++i) EXPECT_EQ((r.*line.width)(i), i * kLips / 5) << line.label << " " << i;
    }
  }
}

TEST(HeadParamDerived, JawLowerEdgeDepths) {
  HeadParamSet r(1);
  // Defaults 0.8, 1.2, 0.9, 1.0: (last - first) * S_i / T + first.
  const Float ratios[4] = {0.8, 1.2, 0.9, 1.0};
  Float sums[5] = {0.0};
  for (Int32 k = 0; k < 4; ++k) sums[k + 1] = sums[k] + ratios[k];
  const Float ends[][2] = {{0, 10}, {-3.7, 1.9}, {2.5, -6.3}, {4, 4}};
  for (const auto& e : ends) {
    for (Int32 i = 0; i <= 4; ++i) {
      EXPECT_EQ(r.LJawCorpusLwrPtDepth(i, e[0], e[1]), (e[1] - e[0]) * sums[i] / sums[4] + e[0]) << e[0] << " " << i;
    }
    EXPECT_EQ(r.LJawCorpusLwrPtDepth(0, e[0], e[1]), e[0]);
  }

  const struct {
    Float ratios[4];
    Int32 point;
    Float depth;  // between 0 and 10
  } cases[] = {
      {{1, 1, 2, 4}, 2, 2.5},
      {{1, 1, 2, 4}, 4, 10.0},
      // Ratios summing to 0 space the points evenly.
      {{0, 0, 0, 0}, 1, 2.5},
      {{0, 0, 0, 0}, 3, 7.5},
      {{2, -2, 1, -1}, 2, 5.0},
  };
  for (const auto& c : cases) {
    r.lJaw.cmD_LJawCorpusLwrPt1 = c.ratios[0];
    r.lJaw.cmD_LJawCorpusLwrPt2 = c.ratios[1];
    r.lJaw.cmD_LJawCorpusLwrPt3 = c.ratios[2];
    r.lJaw.cmD_LJawCorpusLwrPt4 = c.ratios[3];
    r.lJaw.UpdateRatioSums();
    EXPECT_EQ(r.LJawCorpusLwrPtDepth(c.point, 0, 10), c.depth) << c.ratios[0] << " " << c.point;
    // Offset ends: the same fraction of the way from first.
    EXPECT_EQ(r.LJawCorpusLwrPtDepth(c.point, -2, 8), c.depth - 2) << c.ratios[0] << " " << c.point;
  }
}

// Head angles summing to 0: the sine in the divisor is computed as cos(pi/2 - 0), which is
// 6.123233995736766e-17 and not 0, so the socket line stays finite and equal to the formula (for
// two zero angles the quotient cancels to about the temple width).
TEST(HeadParamDerived, HeadAnglesSummingToZeroStayFinite) {
  EXPECT_EQ(SinAsCos(0.0), 6.123233995736766e-17);
  const Float angles[][2] = {{0.0, 0.0}, {0.4, -0.4}, {-0.3, 0.3}};
  for (const auto& a : angles) {
    HeadParamSet r(1);
    r.general.cmDefSubAngle1 = a[0];
    r.general.cmDefSubAngle2 = a[1];
    const Float outerX = r.EyeSocketOuterX();
    EXPECT_TRUE(std::isfinite(outerX)) << a[0];
    EXPECT_EQ(outerX, kTempleRto * kHalfWidth / SinAsCos(a[0] + a[1]) * SinAsCos(a[0]) + kEyeSktOu) << a[0];
    Vector c;
    r.EyeballCenter(&c);
    EXPECT_TRUE(IsFinite(c)) << a[0];
    for (Float x : {0.0, kNoseBridgeBtm, 3.1, outerX})
      EXPECT_TRUE(std::isfinite(r.EyeLineDepthAt(x))) << a[0] << " " << x;
  }
  HeadParamSet r(1);
  r.general.cmDefSubAngle1 = 0.0;
  r.general.cmDefSubAngle2 = 0.0;
  EXPECT_DOUBLE_EQ(r.EyeSocketOuterX(), kTempleRto * kHalfWidth + kEyeSktOu);
}

// When the outer eye-socket line falls on the nose bridge's half width the eye line's range is empty:
// the line keeps the depth of its inner end everywhere, and the eyeball centre stays finite.
TEST(HeadParamDerived, EmptyEyeLineRangeKeepsTheInnerDepth) {
  HeadParamSet r(1);
  r.uNose.cmW_DefNoseBridgeBtm = r.EyeSocketOuterX();
  const Float inner = -kHalfDepth - (kEyeCtIn + kBrowTip);
  for (Float x : {-1.0, 0.0, kNoseBridgeBtm, 3.1, r.EyeSocketOuterX(), 20.0})
    EXPECT_EQ(r.EyeLineDepthAt(x), inner) << x;
  Vector c;
  r.EyeballCenter(&c);
  EXPECT_TRUE(IsFinite(c));
  EXPECT_EQ(c.z, inner + kEyeballR - kEyeballD);
}
}  // namespace
