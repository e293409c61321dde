// Reading the neck grids' cells and cutting paths the way the neck stages do, on a strip of three
// quads.
#include <gtest/gtest.h>

#include "stageCut.h"
#include "support/leakCheckedTest.h"
#include "support/meshFixture.h"

namespace {
using namespace headpath;

class NeckCellsTest : public LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    op_ = MakeMesh({}, {});
    head_ = std::make_unique<HeadObject>(op_.get(), params_);
    MeshBlockInfo info;
    ASSERT_TRUE(head_->AddRingGrid(1, 3, false, false, &info));  // rings 0 and 1 of four points
    for (Int32 i = 0; i < 8; ++i) *head_->GetPointW(i) = Vector(i % 4, i / 4, 0.0);
    head_->baseRings = RingSet{0, 2, 4, false, -1, -1};  // B(r, j) is point 4r + j
  }
  void TearDown() override {
    head_.reset();
    op_.reset();
    LeakCheckedTest::TearDown();
  }

  HeadParamSet params_{1};
  PolygonObjectPtr op_;
  std::unique_ptr<HeadObject> head_;
};

TEST_F(NeckCellsTest, CellsOutsideTheGridReadUnsetAndAreNotWritten) {
  point2DMap& g = head_->neckGrids[0];
  ASSERT_TRUE(g.Init(2, 3, 2, 4));  // two rows of two columns, room for more
  EXPECT_TRUE(g.SetUsedEntry(1, 1, 5));
  EXPECT_EQ(g.UsedEntry(1, 1), 5);
  EXPECT_EQ(head_->PointOf(N(0, 1, 1)), 5);
  // Inside the capacities but outside the rows and columns in use; then outside everything.
  for (const auto& [r, c] : {std::pair{2, 0}, std::pair{0, 2}, std::pair{-1, 0}, std::pair{0, -1}, std::pair{9, 9}}) {
    EXPECT_FALSE(g.SetUsedEntry(r, c, 3));
    EXPECT_EQ(g.UsedEntry(r, c), -1);
  }
  EXPECT_EQ(head_->PointOf(N(0, 0, 0)), -1);  // set up but unset
  EXPECT_EQ(head_->PointOf(N(3, 0, 0)), -1);  // no such grid
  EXPECT_EQ(head_->PointOf(kNoPoint), -1);
  head_->baseRings.endPole = 7;
  EXPECT_EQ(head_->PointOf(E), 7);

  const StagePoint cells[] = {N(0, 1, 1), kNoPoint};
  Int32 out[2];
  EXPECT_TRUE(head_->NeighboursOf(cells, out));
  EXPECT_EQ(out[1], -1);
  EXPECT_FALSE(head_->PointsOf(cells, out));
  const StagePoint unset[] = {N(0, 0, 0)};
  EXPECT_FALSE(head_->NeighboursOf(unset, out));
}

TEST_F(NeckCellsTest, PathsCutOnlyWhenEveryPointIsSetAndAddTheirPoints) {
  const MeshSnapshot before = TakeSnapshot(op_.get());
  Int32 q[2] = {-1, -1};
  // An unset landmark slot as an edge end, then as the existing point of a cut.
  EXPECT_FALSE(
      head_->CutStagePath(Open({Hand(B(0, 0), B(1, 0), Fraction(0.5)), Hand(L(0), B(1, 1), Fraction(0.5))}), q));
  EXPECT_FALSE(
      head_->CutStagePath(Open({Hand(B(0, 0), B(1, 0), Fraction(0.5)), Hand(B(0, 1), B(1, 1), AtPoint(L(0)))}), q));
  EXPECT_EQ(TakeSnapshot(op_.get()), before);

  const StagePath path = Open(
      {Hand(B(0, 0), B(1, 0), Fraction(0.5)), Hand(B(0, 1), B(1, 1), Fraction(0.5)), Hand(B(0, 2), B(1, 2), kAtEnd)});
  ASSERT_TRUE(head_->CutStagePath(path, q));
  EXPECT_EQ(q[0], 8);
  EXPECT_EQ(q[1], 9);
  EXPECT_EQ(op_->GetPointCount(), 10);
}

TEST_F(NeckCellsTest, PathThatAddsFewerPointsThanItsCellsFails) {
  // The first cut falls on its edge's start: no new point, so the recorded indices would shift.
  const StagePath path = Open({Hand(B(0, 0), B(1, 0), Fraction(0.0)), Hand(B(0, 1), B(1, 1), Fraction(0.5))});
  Int32 q[2];
  EXPECT_FALSE(head_->CutStagePath(path, q));
}

}  // namespace
