#pragma once
// A hand-made polygon object wrapped in a PolygonObjectEx; every test checks that the host gets
// all its memory back.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "globalEx.h"
#include "support/leakCheckedTest.h"
#include "support/meshFixture.h"

class WrappedMeshTest : public LeakCheckedTest {
 protected:
  void TearDown() override {
    hostmem::FailAllocationAfter(0);
    ex.reset();
    op.reset();
    LeakCheckedTest::TearDown();
  }
  void Make(const std::vector<Vector>& points, const std::vector<CPolygon>& polygons) {
    ex.reset();
    op = MakeMesh(points, polygons);
    ASSERT_TRUE(op);
    ex.emplace(op.get());
  }
  // Melts the polygons into one n-gon with the host's own command (fixture building).
  void MeltByHost(const std::vector<Int32>& polygons) {
    SelectPolygons(op.get(), polygons);
    ASSERT_TRUE(RunCommand(op.get(), MCOMMAND_MELT, MODELINGCOMMANDMODE::POLYGONSELECTION));
    op->GetPolygonS()->DeselectAll();
  }
  Vector P(Int32 i) const { return op->GetPointR()[i]; }

  PolygonObjectPtr op;
  std::optional<PolygonObjectEx> ex;
};
