#include "host/splinedata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "host/basecontainer.h"
#include "host/memory.h"

namespace {
using Interp = CustomSplineKnotInterpolation;

struct KnotSpec {
  Float x, y;
  Vector left, right;
};

// Owns a curve for one test.
class Curve {
 public:
  Curve() : s_(SplineData::Alloc()) {}
  ~Curve() { SplineData::Free(s_); }
  Curve(const Curve&) = delete;
  Curve& operator=(const Curve&) = delete;
  SplineData* operator->() const { return s_; }
  SplineData* get() const { return s_; }

  Curve& Set(const std::vector<KnotSpec>& knots, Interp interp) {
    EXPECT_TRUE(s_->MakeKnots(static_cast<Int32>(knots.size()), interp));
    for (Int32 i = 0; i < static_cast<Int32>(knots.size()); ++i) {
      const KnotSpec& k = knots[static_cast<size_t>(i)];
      EXPECT_TRUE(s_->SetKnot(i, Vector(k.x, k.y, 0), 0, false, k.left, k.right, interp));
    }
    return *this;
  }

 private:
  SplineData* s_;
};

// The default tangent rule of the parameter curves: (0.1, 0) out of a knot, (-0.1, 0) into it.
std::vector<KnotSpec> DefaultLike(std::vector<std::pair<Float, Float>> points, Float handle = 0.1) {
  std::vector<KnotSpec> out;
  for (size_t i = 0; i < points.size(); ++i) {
    KnotSpec k{points[i].first, points[i].second, Vector(-handle, 0, 0), Vector(handle, 0, 0)};
    if (i == 0) k.left = Vector();
    if (i + 1 == points.size()) k.right = Vector();
    out.push_back(k);
  }
  return out;
}

TEST(SplineData, KnotsAndOutsideTheRangeAnswerTheKnotValues) {
  for (Interp interp : {Interp::BEZIER, Interp::LINEAR, Interp::CUBIC}) {
    SCOPED_TRACE(static_cast<int>(interp));
    Curve c;
    c.Set(DefaultLike({{0.0, 0.3}, {0.25, -0.7}, {0.5, 1.1}, {1.0, 0.125}}), interp);
    const struct {
      Float x, y;
    } cases[] = {{0.0, 0.3},  {0.25, -0.7},  {0.5, 1.1},   {1.0, 0.125},
                 {-0.5, 0.3}, {-1e300, 0.3}, {1.5, 0.125}, {1e300, 0.125}};
    for (const auto& k : cases) EXPECT_EQ(c->GetPoint(k.x).y, k.y) << "x = " << k.x;
  }
}

TEST(SplineData, DegenerateCurvesAndNonFiniteAbscissas) {
  Curve empty;
  EXPECT_EQ(empty->GetPoint(0.4).y, 0.0);
  EXPECT_EQ(empty->GetPoint(std::numeric_limits<Float>::quiet_NaN()).y, 0.0);

  Curve one;
  one.Set({{0.5, 0.75, Vector(), Vector()}}, Interp::BEZIER);
  for (Float x : {-3.0, 0.5, 7.0}) EXPECT_EQ(one->GetPoint(x).y, 0.75);

  Curve c;
  c.Set(DefaultLike({{0.0, 0.2}, {0.5, 0.9}, {1.0, -0.4}}), Interp::BEZIER);
  for (Float x : {std::numeric_limits<Float>::quiet_NaN(), std::numeric_limits<Float>::infinity(),
                  -std::numeric_limits<Float>::infinity()}) {
    const Vector p = c->GetPoint(x);
    EXPECT_TRUE(p.IsFinite());
    EXPECT_EQ(p.y, 0.2);
  }
}

// Bezier segments whose value is known in closed form: handles along the chord give the chord itself;
// a segment symmetric under (x, y) -> (x0 + x1 - x, y0 + y1 - y) passes through its centre.
TEST(SplineData, BezierSegmentsAreSolvedForTheAbscissa) {
  Curve chord;
  chord.Set({{0.0, 0.0, Vector(), Vector(0.25, 0.5, 0)}, {0.75, 1.5, Vector(-0.25, -0.5, 0), Vector()}},
            Interp::BEZIER);
  for (Float x : {0.01, 0.1, 0.3, 0.375, 0.6, 0.74}) {
    const Vector p = chord->GetPoint(x);
    EXPECT_DOUBLE_EQ(p.x, x);
    EXPECT_NEAR(p.y, 2.0 * x, 1e-12) << "x = " << x;
  }

  Curve symmetric;
  symmetric.Set({{0.2, -1.0, Vector(), Vector(0.3, 0.0, 0)}, {1.2, 3.0, Vector(-0.3, 0.0, 0), Vector()}},
                Interp::BEZIER);
  EXPECT_NEAR(symmetric->GetPoint(0.7).y, 1.0, 1e-12);
  // The default curves have flat handles: the value eases in and out, staying between the knots.
  EXPECT_LT(symmetric->GetPoint(0.3).y, 0.0);
  EXPECT_GT(symmetric->GetPoint(0.3).y, -1.0);
}

// A handle straight up or down (no x length) keeps x monotonic, so it shapes the segment like any
// other (one default curve ends on such a handle). With both handles vertical x(u) = 3u^2 - 2u^3,
// so x = 0.5 is u = 0.5, where y = 3/8 (right.y + left.y) above the knots' y.
TEST(SplineData, VerticalHandlesShapeTheSegment) {
  const struct { Float rightY, leftY, want; } cases[] = {{0.0, -3.0, -1.125}, {2.0, 0.0, 0.75}, {2.0, -3.0, -0.375}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.rightY << ", " << k.leftY);
    Curve c;
    c.Set({{0.0, 0.0, Vector(), Vector(0, k.rightY, 0)}, {1.0, 0.0, Vector(0, k.leftY, 0), Vector()}}, Interp::BEZIER);
    EXPECT_NEAR(c->GetPoint(0.5).y, k.want, 1e-12);
  }
}

// Handles of 0.6 on spans of 0.5 would make x run back inside each segment; evaluation shortens them
// so that y stays a function of x, and the stored tangents are left as they were.
TEST(SplineData, LongHandlesAreShortenedSoXStaysMonotonic) {
  Curve c;
  c.Set(DefaultLike({{0.0, 0.0}, {0.5, 1.0}, {1.0, 0.0}}, 0.6), Interp::BEZIER);
  Float previous = 0.0;
  for (int i = 1; i < 1000; ++i) {
    const Float x = i / 1000.0;
    const Vector p = c->GetPoint(x);
    EXPECT_DOUBLE_EQ(p.x, x);
    ASSERT_GE(p.y, 0.0) << "x = " << x;
    ASSERT_LE(p.y, 1.0) << "x = " << x;
    if (x <= 0.5)
      ASSERT_GE(p.y, previous) << "rising half, x = " << x;
    else
      ASSERT_LE(p.y, previous) << "falling half, x = " << x;
    previous = p.y;
  }
  // Shortened just enough, x'(u) touches 0 at the middle of each span, so y is steep there and the
  // solve is only as good as the cube root of the rounding.
  EXPECT_NEAR(c->GetPoint(0.25).y, 0.5, 1e-5);
  EXPECT_NEAR(c->GetPoint(0.1).y, c->GetPoint(0.9).y, 1e-12) << "mirror symmetry about x = 0.5";
  EXPECT_EQ(c->GetKnot(1)->vTangentLeft, Vector(-0.6, 0, 0));
  EXPECT_EQ(c->GetKnot(1)->vTangentRight, Vector(0.6, 0, 0));
}

// Plain knots (the smoothing operations): a monotone cubic does not overshoot flat or step data, and
// knots sharing an x never divide by zero.
TEST(SplineData, PlainKnotsInterpolateMonotonically) {
  Curve step;
  step.Set({{0, 0, {}, {}}, {1, 0, {}, {}}, {2, 1, {}, {}}, {3, 1, {}, {}}, {4, 3, {}, {}}}, Interp::CUBIC);
  Float previous = 0.0;
  for (int i = 0; i <= 400; ++i) {
    const Float y = step->GetPoint(i / 100.0).y;
    ASSERT_GE(y, previous) << "x = " << i / 100.0;
    previous = y;
  }
  EXPECT_EQ(step->GetPoint(0.5).y, 0.0);
  EXPECT_EQ(step->GetPoint(2.5).y, 1.0);

  Curve shared;
  shared.Set({{0, 0, {}, {}}, {1, 1, {}, {}}, {1, 2, {}, {}}, {2, 3, {}, {}}}, Interp::CUBIC);
  for (Float x : {0.5, 0.999, 1.0, 1.001, 1.5}) EXPECT_TRUE(shared->GetPoint(x).IsFinite()) << "x = " << x;
  EXPECT_EQ(shared->GetPoint(1.0).y, 1.0);

  // Unnormalised abscissas (angles), falling data.
  Curve angles;
  angles.Set({{-3.0, 5.0, {}, {}}, {0.5, 2.0, {}, {}}, {6.0, -1.0, {}, {}}}, Interp::CUBIC);
  EXPECT_GT(angles->GetPoint(-1.0).y, 2.0);
  EXPECT_LT(angles->GetPoint(-1.0).y, 5.0);
}

TEST(SplineData, FlatZeroCurveIsExactlyZeroEverywhere) {
  for (Interp interp : {Interp::BEZIER, Interp::LINEAR, Interp::CUBIC}) {
    Curve c;
    c.Set(DefaultLike({{0.0, 0.0}, {0.3, 0.0}, {0.3, 0.0}, {0.7, 0.0}, {1.0, 0.0}}), interp);
    for (int i = -10; i <= 110; ++i) ASSERT_EQ(c->GetPoint(i / 100.0 + 1e-3).y, 0.0) << static_cast<int>(interp);
  }
}

TEST(SplineData, KnotsReadBackExactlyAndCopiesAreIndependent) {
  Curve c;
  ASSERT_TRUE(c->MakeKnots(2, Interp::CUBIC));
  EXPECT_EQ(c->GetKnotCount(), 2);
  const Vector pos(0.1 + 0.2, -1.0 / 3.0, 7.0), left(-0.1, 0.069, 0.5), right(0.094, -1e-17, -2.0);
  ASSERT_TRUE(c->SetKnot(1, pos, 0x10010, true, left, right, Interp::BEZIER));
  EXPECT_FALSE(c->SetKnot(2, pos, 0, false, left, right, Interp::BEZIER));
  EXPECT_FALSE(c->SetKnot(-1, pos, 0, false, left, right, Interp::BEZIER));
  const CustomSplineKnot* k = c->GetKnot(1);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->vPos, pos);
  EXPECT_EQ(k->lFlagsSettings, 0x10010);
  EXPECT_EQ(k->vTangentLeft, left);
  EXPECT_EQ(k->vTangentRight, right);
  EXPECT_EQ(k->interpol, Interp::BEZIER);
  EXPECT_EQ(c->GetKnot(0)->interpol, Interp::CUBIC);
  EXPECT_EQ(c->GetKnot(2), nullptr);

  EXPECT_FALSE(c->MakeKnots(-1, Interp::BEZIER));
  EXPECT_EQ(c->GetKnotCount(), 2) << "a refused request leaves the curve unchanged";

  Curve copy;
  ASSERT_TRUE(c->CopyTo(copy.get()));
  EXPECT_FALSE(c->CopyTo(nullptr));
  c->DeleteAllPoints();
  EXPECT_EQ(c->GetKnotCount(), 0);
  ASSERT_EQ(copy->GetKnotCount(), 2);
  EXPECT_EQ(copy->GetKnot(1)->vTangentRight, right);
  EXPECT_EQ(copy->InsertKnot(2.0, 4.0, 3), 2);
  EXPECT_EQ(copy->GetKnot(2)->vPos, Vector(2.0, 4.0, 0.0));
}

// Growing knot by knot (past the room a block was given), shrinking and copying between counts
// keeps every knot as set, in both directions of a copy.
TEST(SplineData, KnotsSurviveGrowingShrinkingAndCopyingAcrossCounts) {
  auto knotAt = [](Int32 i) { return Vector(i * 0.5, -i * 0.25, i); };
  auto expectKnots = [&](const SplineData* s, Int32 count, const char* what) {
    ASSERT_EQ(s->GetKnotCount(), count) << what;
    for (Int32 i = 0; i < count; ++i) {
      EXPECT_EQ(s->GetKnot(i)->vPos, knotAt(i)) << what << " knot " << i;
      EXPECT_EQ(s->GetKnot(i)->lFlagsSettings, i) << what << " knot " << i;
    }
    EXPECT_EQ(s->GetKnot(count), nullptr) << what;
  };
  for (Int32 count : {0, 1, 4, 5, 6, 7, 12}) {
    SCOPED_TRACE(count);
    Curve c;
    for (Int32 i = 0; i < count; ++i) ASSERT_EQ(c->InsertKnot(knotAt(i).x, knotAt(i).y, i), i);
    for (Int32 i = 0; i < count; ++i)
      ASSERT_TRUE(c->SetKnot(i, knotAt(i), i, false, Vector(i), Vector(-i), Interp::LINEAR));
    expectKnots(c.get(), count, "inserted");

    for (Int32 other : {0, 3, 5, 6, 9}) {
      Curve into;
      ASSERT_TRUE(into->MakeKnots(other, Interp::CUBIC));
      ASSERT_TRUE(c->CopyTo(into.get()));
      expectKnots(into.get(), count, "copied over another count");
      if (count > 0) {
        EXPECT_EQ(into->GetKnot(count - 1)->vTangentRight, Vector(-(count - 1)));
      }
    }
    CustomDataType* clone = c->Clone();
    ASSERT_NE(clone, nullptr);
    expectKnots(static_cast<SplineData*>(clone), count, "cloned");
    clone->Destroy();

    // Made again at another count: every knot blank, of the new interpolation.
    for (Int32 other : {2, 8, 5}) {
      ASSERT_TRUE(c->MakeKnots(other, Interp::CUBIC));
      ASSERT_EQ(c->GetKnotCount(), other);
      for (Int32 i = 0; i < other; ++i) {
        EXPECT_EQ(c->GetKnot(i)->vPos, Vector());
        EXPECT_EQ(c->GetKnot(i)->vTangentLeft, Vector());
        EXPECT_EQ(c->GetKnot(i)->interpol, Interp::CUBIC);
      }
    }
    c->DeleteAllPoints();
    EXPECT_EQ(c->GetKnotCount(), 0);
    EXPECT_EQ(c->InsertKnot(1.0, 2.0), 0);
    EXPECT_EQ(c->GetKnot(0)->vPos, Vector(1.0, 2.0, 0.0));
    EXPECT_EQ(c->GetKnot(0)->vTangentRight, Vector());
    EXPECT_EQ(c->GetKnot(0)->interpol, Interp::BEZIER);
  }
}

TEST(SplineData, ContainerKeepsItsOwnCopy) {
  const Int64 live = hostmem::LiveCount();
  {
    Curve c;
    c.Set(DefaultLike({{0.0, 0.5}, {1.0, -0.5}}), Interp::BEZIER);
    BaseContainer bc;
    bc.SetData(7, GeData::FromCustomData(*c.get()));
    c->DeleteAllPoints();

    auto* stored = static_cast<SplineData*>(bc.GetCustomDataType(7, CUSTOMDATATYPE_SPLINE));
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->GetKnotCount(), 2);
    EXPECT_EQ(stored->GetKnot(1)->vPos, Vector(1.0, -0.5, 0.0));
    EXPECT_EQ(stored->GetKnot(0)->vTangentRight, Vector(0.1, 0, 0));
    EXPECT_EQ(bc.GetCustomDataType(8, CUSTOMDATATYPE_SPLINE), nullptr);

    BaseContainer copy = bc;
    auto* copied = static_cast<SplineData*>(copy.GetCustomDataType(7, CUSTOMDATATYPE_SPLINE));
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, stored);
    EXPECT_EQ(copied->GetKnotCount(), 2);
  }
  EXPECT_EQ(hostmem::LiveCount(), live);
}

TEST(SplineData, OutOfMemoryGivesNoCurve) {
  const Int64 live = hostmem::LiveCount();
  hostmem::FailAllocationAfter(1);
  EXPECT_EQ(SplineData::Alloc(), nullptr);

  Curve c;
  c.Set(DefaultLike({{0.0, 1.0}, {1.0, 2.0}}), Interp::BEZIER);
  hostmem::FailAllocationAfter(1);
  const GeData d = GeData::FromCustomData(*c.get());
  EXPECT_EQ(d.GetCustomData(), nullptr);
  hostmem::FailAllocationAfter(0);
  EXPECT_EQ(hostmem::LiveCount(), live + 1) << "only the test's own curve is alive";
}
}  // namespace
