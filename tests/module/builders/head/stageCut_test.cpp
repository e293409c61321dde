// Cut paths over region-grid cells on a strip of two quads: the new points go to their cells, and a
// path that reads an unset cell, writes outside its grid or adds fewer points than it records
// fails without writing a cell.
#include "stageCut.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "support/leakCheckedTest.h"
#include "support/meshCheck.h"
#include "support/meshFixture.h"

namespace {
using namespace headpath;

// Points 0, 1, 2 along the bottom, 3, 4, 5 along the top; grid M0 holds them in rows 0 and 2 and
// leaves row 1 for the cut between them.
class StagePathTest : public LeakCheckedTest {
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
  static constexpr StagePath Across(PathSpec middle, StagePoint middleInto = M(0, 1, 1)) {
    return Open({Cut(M(0, 0, 0), M(0, 2, 0), Fraction(0.5)), CutInto(M(0, 0, 1), M(0, 2, 1), middle, middleInto),
                 Cut(M(0, 0, 2), M(0, 2, 2), Fraction(0.5))});
  }
  std::vector<Int32> Row1() const {
    const point1DMap& row = head_->regionGrids[0].rows[1];
    return {row.data[0], row.data[1], row.data[2]};
  }

  HeadParamSet params_{1};
  PolygonObjectPtr op_;
  std::unique_ptr<HeadObject> head_;
};

TEST_F(StagePathTest, NewPointsGoToTheirCells) {
  static_assert(PathFits(Across(Fraction(0.5))) && Across(Fraction(0.5)).Capacity() == 3);
  ASSERT_TRUE(head_->CutStagePath(Across(Fraction(0.25))));
  EXPECT_EQ(Row1(), (std::vector<Int32>{6, 7, 8}));
  EXPECT_EQ(op_->GetPointR()[7], Vector(1, 0.25, 0));
  EXPECT_EQ(op_->GetPolygonCount(), 4);
  EXPECT_EQ(CheckMesh(op_.get()), "");
}

TEST_F(StagePathTest, AnUnsetCellOrACellOutsideTheGridFailsBeforeAnyCut) {
  const std::vector<std::function<void(StagePath&)>> faults = {
      [this](StagePath&) { head_->regionGrids[0].rows[2].data[1] = -1; },                 // an edge end
      [](StagePath& p) { p.edges[1].into[0] = M(0, 1, 3); },                              // beyond the row
      [](StagePath& p) { p.edges[1].into[1] = M(4, 0, 0); },                              // a grid not made
      [](StagePath& p) { p.edges[1].spec = PointSpec(CUTKIND_COPY_POINT, M(0, 1, 0)); },  // an unset point
  };
  for (size_t i = 0; i < faults.size(); ++i) {
    SCOPED_TRACE(i);
    Make();
    StagePath path = Across(Fraction(0.5));
    faults[i](path);
    const MeshSnapshot before = TakeSnapshot(op_.get());
    EXPECT_FALSE(head_->CutStagePath(path));
    EXPECT_EQ(TakeSnapshot(op_.get()), before);
    EXPECT_EQ(Row1(), (std::vector<Int32>{-1, -1, -1}));
  }
}

TEST_F(StagePathTest, APathThatAddsFewerPointsThanItRecordsWritesNoCell) {
  // The middle cut falls on the edge's end, point 4: the path adds two points for three cells.
  StagePath path = Across(Fraction(1.0));
  EXPECT_FALSE(head_->CutStagePath(path));
  EXPECT_EQ(op_->GetPointCount(), 8) << "the cuts were made";
  EXPECT_EQ(Row1(), (std::vector<Int32>{-1, -1, -1}));
  EXPECT_EQ(CheckMesh(op_.get()), "");
}

TEST_F(StagePathTest, CellReadsAndWritesStayInsideTheGrid) {
  EXPECT_EQ(head_->PointOf(M(0, 2, 2)), 5);
  EXPECT_EQ(head_->PointOf(M(0, 1, 0)), -1);
  EXPECT_EQ(head_->PointOf(M(0, 3, 0)), -1);
  EXPECT_EQ(head_->PointOf(M(1, 0, 0)), -1);
  EXPECT_FALSE(head_->Record(M(0, 0, 3), 9));
  EXPECT_FALSE(head_->CopyPoint(M(0, 1, 0), M(0, 1, 1)));
  EXPECT_TRUE(head_->CopyPoint(M(0, 1, 0), M(0, 0, 2)));
  EXPECT_EQ(Row1(), (std::vector<Int32>{2, -1, -1}));
  Int32 out[2];
  EXPECT_FALSE(head_->PointsOf({M(0, 0, 0), M(0, 1, 1)}, out));
}

// Every kind of name resolves in one place: its point, or -1 when it is unset or outside its grid,
// line or table.
TEST_F(StagePathTest, EveryKindOfNameResolvesToItsPointOrToNone) {
  HeadObject& h = *head_;
  h.landmarks[7] = 4;
  h.baseRings = RingSet{0, 2, 3, true, -1, 5};
  ASSERT_TRUE(h.regionLines[1].Init(2, 2));
  const Int32 line[] = {1, -1};
  h.regionLines[1].WriteRange(0, 2, line, false);
  ASSERT_TRUE(h.neckGrids[2].Init(1, 1, 2, 2));
  h.neckGrids[2].rows[0].data[1] = 3;
  const struct {
    StagePoint name;
    Int32 point;
  } cases[] = {
      {L(7), 4},
      {L(8), -1},
      {L(HeadObject::kLandmarkCount), -1},
      {B(1, 2), 5},
      {E, 5},
      {M(0, 2, 1), 4},
      {M(0, 1, 1), -1},
      {M(14, 0, 0), -1},
      {N(2, 0, 1), 3},
      {N(2, 0, 2), -1},
      {N(0, 0, 0), -1},
      {Line(1, 0), 1},
      {Line(1, 1), -1},
      {Line(0, 0), -1},
      {Line(2, 0), -1},
      {kNoPoint, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(h.PointOf(c.name), c.point) << static_cast<Int32>(c.name.kind);

  Int32 out[3];
  EXPECT_TRUE(h.NeighboursOf(std::vector<StagePoint>{L(7), kNoPoint, E}, out));
  EXPECT_EQ((std::vector<Int32>(out, out + 3)), (std::vector<Int32>{4, -1, 5}));
  EXPECT_FALSE(h.NeighboursOf(std::vector<StagePoint>{L(7), L(8)}, out)) << "a set name must name a point";
}

// A path whose new points go back to the stage lists them in path order, and only those its cuts
// make.
TEST_F(StagePathTest, HandedBackPointsAreListedInPathOrder) {
  constexpr StagePath path = Open({Hand(M(0, 0, 0), M(0, 2, 0), Fraction(0.5)), Hand(M(0, 0, 1), M(0, 2, 1), kAtEnd),
                                   Hand(M(0, 0, 2), M(0, 2, 2), Fraction(0.5))});
  static_assert(PathFits(path) && path.Capacity() == 2);
  Int32 q[2] = {-1, -1};
  ASSERT_TRUE(head_->CutStagePath(path, q));
  EXPECT_EQ(q[0], 6);
  EXPECT_EQ(q[1], 7);
  EXPECT_EQ(Row1(), (std::vector<Int32>{-1, -1, -1})) << "no cell is written";
  EXPECT_EQ(CheckMesh(op_.get()), "");
}

}  // namespace
