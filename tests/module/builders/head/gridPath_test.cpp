// Cut paths over region-grid cells on a strip of two quads: the new points go to their cells, and a
// path that reads an unset cell, writes outside its grid or adds fewer points than it records
// fails without writing a cell.
#include "gridPath.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "support/leakCheckedTest.h"
#include "support/meshCheck.h"
#include "support/meshFixture.h"

namespace {
using namespace gridpath;

// Points 0, 1, 2 along the bottom, 3, 4, 5 along the top; grid M0 holds them in rows 0 and 2 and
// leaves row 1 for the cut between them.
class GridPathTest : public LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    Make();
  }
  // A fresh strip and grid.
  void Make() {
    head_.reset();
    op_ = MakeMesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}, {{0, 3, 4, 1}, {1, 4, 5, 2}});
    ASSERT_NE(op_, nullptr);
    head_ = std::make_unique<HeadObject>(op_.get(), params_);
    point2DMap& grid = head_->regionGrids[0];
    ASSERT_TRUE(grid.Init(3, 3, 3, 3));
    for (Int32 c = 0; c < 3; ++c) {
      grid.rows[0].data[c] = c;
      grid.rows[2].data[c] = 3 + c;
    }
  }
  void TearDown() override {
    head_.reset();
    op_.reset();
    LeakCheckedTest::TearDown();
  }
  static constexpr GridPath Across(GridSpec middle, Cell middleInto = M(0, 1, 1)) {
    return Open({Cut(M(0, 0, 0), M(0, 2, 0), Frac(0.5)), CutInto(M(0, 0, 1), M(0, 2, 1), middle, middleInto),
                 Cut(M(0, 0, 2), M(0, 2, 2), Frac(0.5))});
  }
  std::vector<Int32> Row1() const {
    const point1DMap& row = head_->regionGrids[0].rows[1];
    return {row.data[0], row.data[1], row.data[2]};
  }

  HeadParamSet params_{1};
  PolygonObjectPtr op_;
  std::unique_ptr<HeadObject> head_;
};

TEST_F(GridPathTest, NewPointsGoToTheirCells) {
  static_assert(PathFits(Across(Frac(0.5))) && Across(Frac(0.5)).Capacity() == 3);
  ASSERT_TRUE(CutGridPath(*head_, Across(Frac(0.25))));
  EXPECT_EQ(Row1(), (std::vector<Int32>{6, 7, 8}));
  EXPECT_EQ(op_->GetPointR()[7], Vector(1, 0.25, 0));
  EXPECT_EQ(op_->GetPolygonCount(), 4);
  EXPECT_EQ(CheckMesh(op_.get()), "");
}

TEST_F(GridPathTest, AnUnsetCellOrACellOutsideTheGridFailsBeforeAnyCut) {
  const std::vector<std::function<void(GridPath&)>> faults = {
      [this](GridPath&) { head_->regionGrids[0].rows[2].data[1] = -1; },                 // an edge end
      [](GridPath& p) { p.edges[1].into[0] = M(0, 1, 3); },                              // beyond the row
      [](GridPath& p) { p.edges[1].into[1] = M(4, 0, 0); },                              // a grid not made
      [](GridPath& p) { p.edges[1].spec = PointSpec(CUTKIND_COPY_POINT, M(0, 1, 0)); },  // an unset point
  };
  for (size_t i = 0; i < faults.size(); ++i) {
    SCOPED_TRACE(i);
    Make();
    GridPath path = Across(Frac(0.5));
    faults[i](path);
    const MeshSnapshot before = TakeSnapshot(op_.get());
    EXPECT_FALSE(CutGridPath(*head_, path));
    EXPECT_EQ(TakeSnapshot(op_.get()), before);
    EXPECT_EQ(Row1(), (std::vector<Int32>{-1, -1, -1}));
  }
}

TEST_F(GridPathTest, APathThatAddsFewerPointsThanItRecordsWritesNoCell) {
  // The middle cut falls on the edge's end, point 4: the path adds two points for three cells.
  GridPath path = Across(Frac(1.0));
  EXPECT_FALSE(CutGridPath(*head_, path));
  EXPECT_EQ(op_->GetPointCount(), 8) << "the cuts were made";
  EXPECT_EQ(Row1(), (std::vector<Int32>{-1, -1, -1}));
  EXPECT_EQ(CheckMesh(op_.get()), "");
}

TEST_F(GridPathTest, CellReadsAndWritesStayInsideTheGrid) {
  EXPECT_EQ(CellPoint(*head_, M(0, 2, 2)), 5);
  EXPECT_EQ(CellPoint(*head_, M(0, 1, 0)), -1);
  EXPECT_EQ(CellPoint(*head_, M(0, 3, 0)), -1);
  EXPECT_EQ(CellPoint(*head_, M(1, 0, 0)), -1);
  EXPECT_FALSE(SetCell(*head_, M(0, 0, 3), 9));
  EXPECT_FALSE(CopyCell(*head_, M(0, 1, 0), M(0, 1, 1)));
  EXPECT_TRUE(CopyCell(*head_, M(0, 1, 0), M(0, 0, 2)));
  EXPECT_EQ(Row1(), (std::vector<Int32>{2, -1, -1}));
  Int32 out[2];
  EXPECT_FALSE(CellPoints(*head_, {M(0, 0, 0), M(0, 1, 1)}, out));
}
}  // namespace
