// A curve keeps the values it gave for as long as its knots stay as they are. A kept value must
// never outlive a change of the knots, must be the same for every curve sharing them, and must
// come out the same when several threads evaluate the curve at once.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "host/splinedata.h"

namespace {
using Interp = CustomSplineKnotInterpolation;

struct Knot {
  Float x, y, handle;  // handle: x length of both handles
  Interp interpol;
};

const std::vector<Knot> kCurve = {{0.0, 0.25, 0.1, Interp::BEZIER},
                                  {0.4, -0.5, 0.15, Interp::BEZIER},
                                  {0.7, 0.3, 0.0, Interp::CUBIC},
                                  {0.85, 0.1, 0.0, Interp::LINEAR},
                                  {1.0, 0.6, 0.2, Interp::BEZIER}};
const std::vector<Knot> kChanged = {
    {0.0, 0.2, 0.3, Interp::BEZIER}, {0.5, 0.5, 0.05, Interp::BEZIER}, {1.0, -0.4, 0.1, Interp::BEZIER}};

void Fill(SplineData& s, const std::vector<Knot>& knots) {
  ASSERT_TRUE(s.MakeKnots(static_cast<Int32>(knots.size()), Interp::BEZIER));
  for (size_t i = 0; i < knots.size(); ++i) {
    const Knot& k = knots[i];
    ASSERT_TRUE(s.SetKnot(static_cast<Int32>(i), Vector(k.x, k.y, 0.0), 0x10010, false, Vector(-k.handle, 0.05, 0.0),
                          Vector(k.handle, -0.05, 0.0), k.interpol));
  }
}

// More abscissas than a curve keeps, so that kept values are pushed out and found again.
std::vector<Float> Abscissas() {
  std::vector<Float> xs;
  for (int i = 1; i < 300; ++i) xs.push_back(i / 300.0);
  return xs;
}

std::vector<std::uint64_t> Bits(const SplineData& s, const std::vector<Float>& xs) {
  std::vector<std::uint64_t> out;
  for (Float x : xs) {
    const Vector p = s.GetPoint(x);
    out.push_back(std::bit_cast<std::uint64_t>(p.y) ^ (std::bit_cast<std::uint64_t>(p.x) * 3));
  }
  return out;
}

// What a curve of these knots gives when it has never been evaluated before.
std::vector<std::uint64_t> FreshBits(const std::vector<Knot>& knots, const std::vector<Float>& xs) {
  SplineData fresh;
  Fill(fresh, knots);
  return Bits(fresh, xs);
}

TEST(SplineDataKept, ValuesGivenAgainAreTheValuesFirstGiven) {
  const std::vector<Float> xs = Abscissas();
  SplineData s;
  Fill(s, kCurve);
  const std::vector<std::uint64_t> first = Bits(s, xs);
  EXPECT_EQ(Bits(s, xs), first);
  EXPECT_EQ(FreshBits(kCurve, xs), first);
}

// Every way a curve's knots change, after the curve was evaluated: its next values are those of a
// curve that was never evaluated.
TEST(SplineDataKept, NoKeptValueOutlivesAChangeOfTheKnots) {
  const std::vector<Float> xs = Abscissas();
  SplineData changed;
  Fill(changed, kChanged);
  std::vector<Knot> oneKnotMoved = kCurve;
  oneKnotMoved[1].y = 0.75;
  std::vector<Knot> oneKnotMore = kCurve;
  oneKnotMore.push_back({1.5, 0.0, 0.0, Interp::BEZIER});
  const struct {
    const char* what;
    std::function<void(SplineData&)> change;
    const std::vector<Knot>* now;
  } cases[] = {
      {"one knot set",
       [](SplineData& s) {
         ASSERT_TRUE(s.SetKnot(1, Vector(0.4, 0.75, 0.0), 0x10010, false, Vector(-0.15, 0.05, 0.0),
                               Vector(0.15, -0.05, 0.0), Interp::BEZIER));
       },
       &oneKnotMoved},
      {"one knot added", [](SplineData& s) { ASSERT_EQ(s.InsertKnot(1.5, 0.0, 0x10010), 5); }, &oneKnotMore},
      {"knots made anew", [](SplineData& s) { Fill(s, kChanged); }, &kChanged},
      {"cleared and refilled",
       [](SplineData& s) {
         s.DeleteAllPoints();
         Fill(s, kChanged);
       },
       &kChanged},
      {"assigned another curve", [&](SplineData& s) { s = changed; }, &kChanged},
      {"given another curve's knots", [&](SplineData& s) { ASSERT_TRUE(changed.CopyTo(&s)); }, &kChanged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SplineData s;
    Fill(s, kCurve);
    Bits(s, xs);
    c.change(s);
    EXPECT_EQ(Bits(s, xs), FreshBits(*c.now, xs));
  }
}

// Copies share their knots and what was kept for them; a copy written afterwards has its own.
TEST(SplineDataKept, CopiesGiveTheSameValuesUntilOneIsWritten) {
  const std::vector<Float> xs = Abscissas();
  SplineData a;
  Fill(a, kCurve);
  const std::vector<std::uint64_t> before = Bits(a, xs);
  SplineData b(a);
  EXPECT_EQ(Bits(b, xs), before);
  Fill(b, kChanged);
  EXPECT_EQ(Bits(b, xs), FreshBits(kChanged, xs));
  EXPECT_EQ(Bits(a, xs), before);
}

// Copies of one curve evaluated on several threads at once (one of them at a time uses what the
// knots keep, the others go without): every thread gets the values of a single thread.
TEST(SplineDataKept, ThreadsEvaluatingSharedKnotsAtOnceGetTheSameValues) {
  const std::vector<Float> xs = Abscissas();
  const std::vector<std::uint64_t> want = FreshBits(kCurve, xs);
  SplineData shared;
  Fill(shared, kCurve);
  constexpr int kThreads = 4;
  std::vector<SplineData> copies(kThreads, shared);
  std::vector<int> mismatches(kThreads, 0);
  std::vector<std::thread> threads;
  for (int k = 0; k < kThreads; ++k)
    threads.emplace_back([&, k] {
      for (int round = 0; round < 50; ++round)
        if (Bits(copies[static_cast<size_t>(k)], xs) != want) ++mismatches[static_cast<size_t>(k)];
    });
  for (std::thread& t : threads) t.join();
  for (int k = 0; k < kThreads; ++k) EXPECT_EQ(mismatches[static_cast<size_t>(k)], 0) << "thread " << k;
}
}  // namespace
