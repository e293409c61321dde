// Copies of a curve share its knots until one of them is written; a write never shows through to
// another copy, and copies may be changed and freed on different threads.
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "host/basecontainer.h"
#include "host/memory.h"
#include "host/splinedata.h"

namespace {
using Interp = CustomSplineKnotInterpolation;

// Knot values compared with the defaulted ==, so snapshots compare contents rather than pointers.
struct KnotValues {
  Vector pos, left, right;
  Int32 flags;
  Interp interpol;
  bool operator==(const KnotValues&) const = default;
};

// Copies every knot's values, so a snapshot stays valid after the curve's knots change or are
// freed.
std::vector<KnotValues> Snapshot(const SplineData* s) {
  std::vector<KnotValues> out;
  for (Int32 i = 0; i < s->GetKnotCount(); ++i) {
    const CustomSplineKnot* k = s->GetKnot(i);
    out.push_back({k->vPos, k->vTangentLeft, k->vTangentRight, k->lFlagsSettings, k->interpol});
  }
  return out;
}

// Three Bezier knots; knot i sits at (0.5 i, 0.25 - i), so knot 1 is at (0.5, -0.75). EXPECT is
// used because ASSERT cannot return a pointer, and callers check the result.
SplineData* ThreeKnots() {
  SplineData* s = SplineData::Alloc();
  EXPECT_TRUE(s && s->MakeKnots(3, Interp::BEZIER));
  for (Int32 i = 0; i < 3; ++i)
    EXPECT_TRUE(s->SetKnot(i, Vector(0.5 * i, 0.25 - i, 0), 0x10010, false, Vector(-0.1, 0.02 * i, 0),
                           Vector(0.1, -0.03, 0), Interp::BEZIER));
  return s;
}

// Each way of copying a curve, answering a new curve the caller frees with SplineData::Free.
const struct {
  const char* what;
  // Returns a curve holding the same knots as its argument.
  std::function<SplineData*(const SplineData&)> copy;
} kCopies[] = {
    {"Clone", [](const SplineData& s) { return static_cast<SplineData*>(s.Clone()); }},
    {"CopyTo",
     [](const SplineData& s) {
       // The target already has three knots of its own, so CopyTo has to replace existing knots.
       SplineData* d = ThreeKnots();
       EXPECT_TRUE(d && s.CopyTo(d));
       return d;
     }},
    {"container copy",
     [](const SplineData& s) {
       BaseContainer bc;
       bc.SetData(1, GeData::FromCustomData(s));
       // Copying the container is the copy under test.
       const BaseContainer copy = bc;
       // The stored curve is cloned so the result outlives the local containers.
       return static_cast<SplineData*>(copy.GetCustomDataType(1, CUSTOMDATATYPE_SPLINE)->Clone());
     }},
};

// Every operation that writes knots, each of which must succeed.
const struct {
  const char* what;
  // Writes the curve's knots and reports whether the write succeeded.
  std::function<bool(SplineData*)> write;
} kWrites[] = {
    {"SetKnot",
     [](SplineData* s) { return s->SetKnot(1, Vector(9, 9, 9), 1, true, Vector(1), Vector(2), Interp::LINEAR); }},
    {"InsertKnot", [](SplineData* s) { return s->InsertKnot(3.0, 4.0, 5) == 3; }},
    {"MakeKnots same count", [](SplineData* s) { return s->MakeKnots(3, Interp::CUBIC); }},
    {"MakeKnots more", [](SplineData* s) { return s->MakeKnots(7, Interp::LINEAR); }},
    {"MakeKnots none", [](SplineData* s) { return s->MakeKnots(0, Interp::LINEAR); }},
    {"DeleteAllPoints",
     [](SplineData* s) {
       s->DeleteAllPoints();
       // DeleteAllPoints reports nothing, so the lambda answers true.
       return true;
     }},
    {"CopyTo from another curve",
     [](SplineData* s) {
       SplineData* other = SplineData::Alloc();
       // InsertKnot on an empty curve returns index 0. After CopyTo, other is freed, so s must
       // hold the knots without it.
       const bool ok = other && other->InsertKnot(7.0, 8.0) == 0 && other->CopyTo(s);
       SplineData::Free(other);
       return ok;
     }},
};

// 3 ways of copying times 7 writes times 2 sides gives 42 cases.
TEST(SplineDataShare, CopiesShareUntilEitherIsWritten) {
  for (const auto& c : kCopies) {
    for (const auto& w : kWrites) {
      for (const bool writeTheCopy : {false, true}) {
        SCOPED_TRACE(testing::Message() << c.what << ", " << w.what
                                        << (writeTheCopy ? ", copy written" : ", original written"));
        SplineData* original = ThreeKnots();
        SplineData* copy = c.copy(*original);
        ASSERT_TRUE(original && copy);
        // Equal pointers show the copy shares the knots instead of duplicating them.
        EXPECT_EQ(copy->GetKnot(0), original->GetKnot(0)) << "the copy shares the knots";

        SplineData* written = writeTheCopy ? copy : original;
        SplineData* kept = writeTheCopy ? original : copy;
        const std::vector<KnotValues> before = Snapshot(kept);
        // Kept to show that the side not written keeps its storage, not just equal values.
        const CustomSplineKnot* keptKnot = kept->GetKnot(0);
        ASSERT_TRUE(w.write(written));
        EXPECT_EQ(Snapshot(kept), before) << "the other copy is as it was";
        EXPECT_EQ(kept->GetKnot(0), keptKnot) << "its knot pointers stay valid";
        EXPECT_NE(Snapshot(written), before) << "the write took effect";
        // After the write, the written side has its own storage, unless the write left it with no
        // knots.
        EXPECT_TRUE(written->GetKnotCount() == 0 || written->GetKnot(0) != keptKnot);

        SplineData::Free(original);
        SplineData::Free(copy);
      }
    }
  }
}

// A copy holds the knots alone once the original is gone, and may still be written.
TEST(SplineDataShare, ACopyOutlivesItsOriginal) {
  for (const auto& c : kCopies) {
    SCOPED_TRACE(c.what);
    SplineData* original = ThreeKnots();
    const std::vector<KnotValues> knots = Snapshot(original);
    SplineData* copy = c.copy(*original);
    ASSERT_TRUE(copy);
    SplineData::Free(original);
    EXPECT_EQ(Snapshot(copy), knots);
    // x = 0.5 is exactly knot 1, so the curve gives that knot's y, -0.75.
    EXPECT_EQ(copy->GetPoint(0.5).y, knots[1].pos.y);
    ASSERT_TRUE(copy->SetKnot(2, Vector(2, 2, 0), 0, false, Vector(), Vector(), Interp::LINEAR));
    // Writing knot 2 leaves knot 1 as it was.
    EXPECT_EQ(copy->GetKnot(1)->vPos, knots[1].pos);
    SplineData::Free(copy);
  }
}

// Two threads each write and free their own copies of one set of knots, and clone one curve that
// neither writes, at the same time; the sanitizers see every use of the shared knots.
TEST(SplineDataShare, CopiesAreChangedAndFreedOnTwoThreadsAtOnce) {
  const Int64 live = hostmem::LiveCount();
  SplineData* source = ThreeKnots();
  ASSERT_TRUE(source);
  const std::vector<KnotValues> knots = Snapshot(source);
  constexpr int kRounds = 300;
  std::vector<SplineData*> copies[2];
  for (auto& list : copies)
    for (int i = 0; i < kRounds; ++i) list.push_back(static_cast<SplineData*>(source->Clone()));
  SplineData* reader = static_cast<SplineData*>(source->Clone());
  // The copies and reader keep the knots after their source is freed.
  SplineData::Free(source);

  // Each thread writes only its own element, and the elements are read only after both joins.
  bool allAsExpected[2] = {false, false};
  auto work = [&](int t) {
    bool ok = true;
    for (int i = 0; i < kRounds; ++i) {
      SplineData* mine = copies[t][static_cast<size_t>(i)];
      // Once ok is false, the checks that follow are skipped, but the curve is still freed.
      ok = ok && mine && Snapshot(mine) == knots;
      // Thread t writes only knot t (0 or 1), so knot 2 must stay as it was.
      ok = ok && mine->SetKnot(t, Vector(t, i, 0), i, false, Vector(), Vector(), Interp::CUBIC);
      ok = ok && mine->GetKnot(t)->vPos == Vector(t, i, 0) && mine->GetKnot(2)->vPos == knots[2].pos;
      // Odd rounds also add a knot, which is expected at index 3.
      if (i % 2) ok = ok && mine->InsertKnot(i, t) == 3;
      SplineData::Free(mine);

      // Both threads clone reader at the same time; reader itself is never written.
      SplineData* clone = static_cast<SplineData*>(reader->Clone());
      ok = ok && clone && Snapshot(clone) == knots;
      if (clone && i % 3 == 0) clone->DeleteAllPoints();
      SplineData::Free(clone);
    }
    allAsExpected[t] = ok;
  };
  std::thread a(work, 0), b(work, 1);
  a.join();
  b.join();
  EXPECT_TRUE(allAsExpected[0]);
  EXPECT_TRUE(allAsExpected[1]);
  EXPECT_EQ(Snapshot(reader), knots);
  SplineData::Free(reader);
  // An equal count shows every copy, clone and the reader were released.
  EXPECT_EQ(hostmem::LiveCount(), live);
}
}  // namespace
