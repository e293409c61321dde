#include <gtest/gtest.h>

#include <cmath>

#include "host/host.h"

namespace {
void expectNear(const Vector& a, const Vector& b, double tol = 1e-12) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST(MatrixInverse, SingularMatrixGivesIdentity) {
  Matrix m;
  m.off = Vector(1, 2, 3);
  m.v3 = Vector(0, 0, 0);
  EXPECT_EQ(MatrixInverse(m), Matrix());
}

TEST(MatrixInverse, UndoesAnAffineMatrix) {
  const Matrix m = ComposeMatrix(Vector(4, -2, 7), Vector(0.3, -0.4, 1.1), Vector(2, 1, 0.5));
  const Vector p(1.5, -3, 8);
  expectNear(MatrixInverse(m) * (m * p), p);
  expectNear((m * MatrixInverse(m)) * p, p);
}

TEST(Rotation, VectorToHPBTurnsTheZAxisTowardTheDirection) {
  const Vector directions[] = {{-20, 0, 30}, {1, 0, 0}, {0, 0, -1}, {3, 4, -5}, {0, -2, 0}, {0.1, 9, 0.2}};
  for (const Vector& d : directions) {
    const Vector hpb = VectorToHPB(d);
    EXPECT_EQ(hpb.z, 0.0);
    expectNear(HPBToMatrix(hpb).v3, d.GetNormalized());
  }
}

TEST(Rotation, MatrixToHPBRoundTrips) {
  const Vector hpb(0.7, -0.2, 0.4);
  expectNear(MatrixToHPB(HPBToMatrix(hpb)), hpb);
}

TEST(BaseObject, GlobalMatrixComposesTheParents) {
  BaseDocument* doc = BaseDocument::Alloc();
  BaseObject* parent = BaseObject::Alloc(Onull);
  BaseObject* child = BaseObject::Alloc(Onull);
  ASSERT_TRUE(doc && parent && child);
  doc->InsertObject(parent, nullptr, nullptr);
  child->InsertUnder(parent);
  parent->SetRelPos(Vector(10, 0, 0));
  parent->SetRelRot(Vector(M_PI / 2, 0, 0));
  child->SetRelPos(Vector(0, 0, 1));
  expectNear(child->GetMg().off, Vector(11, 0, 0));
  const Matrix wanted = ComposeMatrix(Vector(1, 2, 3), Vector(0.2, 0.1, 0), Vector(1, 1, 1));
  child->SetMg(wanted);
  expectNear(child->GetMg().off, wanted.off);
  expectNear(child->GetMg().v3, wanted.v3);
  BaseDocument::Free(doc);
}
