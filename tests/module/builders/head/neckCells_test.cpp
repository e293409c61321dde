// Reading the grids' cells and cutting the neck stages' paths, on a strip of three quads.
#include "stages/neckCells.h"

#include <gtest/gtest.h>

#include "headObject.h"
#include "support/leakCheckedTest.h"
#include "support/meshFixture.h"

namespace {

class NeckCellsTest : public LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    op_ = MakeMesh({}, {});
    head_ = std::make_unique<HeadObject>(op_.get(), params_);
    MeshBlockInfo info;
    ASSERT_TRUE(head_->AddRingGrid(1, 3, false, false, &info));  // rings 0 and 1 of four points
    for (Int32 i = 0; i < 8; ++i) *head_->GetPointW(i) = Vector(i % 4, i / 4, 0.0);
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
  EXPECT_EQ(neck::PointOf(*head_, neck::N(0, 1, 1)), 5);
  // Inside the capacities but outside the rows and columns in use; then outside everything.
  for (const auto& [r, c] : {std::pair{2, 0}, std::pair{0, 2}, std::pair{-1, 0}, std::pair{0, -1}, std::pair{9, 9}}) {
    EXPECT_FALSE(g.SetUsedEntry(r, c, 3));
    EXPECT_EQ(g.UsedEntry(r, c), -1);
  }
  EXPECT_EQ(neck::PointOf(*head_, neck::N(0, 0, 0)), -1);  // set up but unset
  EXPECT_EQ(neck::PointOf(*head_, neck::N(3, 0, 0)), -1);  // no such grid
  EXPECT_EQ(neck::PointOf(*head_, neck::kNone), -1);
  head_->baseRings.endPole = 7;
  EXPECT_EQ(neck::PointOf(*head_, neck::kE), 7);

  const neck::Cell cells[] = {neck::N(0, 1, 1), neck::kNone};
  Int32 out[2];
  EXPECT_TRUE(neck::NeighboursOf(*head_, cells, out));
  EXPECT_EQ(out[1], -1);
  EXPECT_FALSE(neck::ChainOf(*head_, cells, out));
  const neck::Cell unset[] = {neck::N(0, 0, 0)};
  EXPECT_FALSE(neck::NeighboursOf(*head_, unset, out));
}

TEST_F(NeckCellsTest, PathsCutOnlyWhenEveryPointIsSetAndAddTheirPoints) {
  const MeshSnapshot before = TakeSnapshot(op_.get());
  Int32 q[2] = {-1, -1};
  {
    neck::Path path;
    path.Add(0, 4, neck::At(0.5));
    path.Add(-1, 5, neck::At(0.5));
    EXPECT_FALSE(path.Cut(*head_, 1, q));
  }
  {
    neck::Path path;
    path.Add(0, 4, neck::At(0.5));
    path.Add(1, 5, neck::Existing(-1));
    EXPECT_FALSE(path.Cut(*head_, 1, q));
  }
  EXPECT_EQ(TakeSnapshot(op_.get()), before);

  neck::Path path;
  path.Add(0, 4, neck::At(0.5));
  path.Add(1, 5, neck::At(0.5));
  path.Add(2, 6, neck::kAtEnd);
  ASSERT_TRUE(path.Cut(*head_, 2, q));
  EXPECT_EQ(q[0], 8);
  EXPECT_EQ(q[1], 9);
  EXPECT_EQ(op_->GetPointCount(), 10);
}

TEST_F(NeckCellsTest, PathThatAddsFewerPointsThanItsCellsFails) {
  // The first cut falls on its edge's start: no new point, so the recorded indices would shift.
  neck::Path path;
  path.Add(0, 4, neck::At(0.0));
  path.Add(1, 5, neck::At(0.5));
  Int32 q[2];
  EXPECT_FALSE(path.Cut(*head_, 2, q));
}

}  // namespace
