/*
 * Checks the host's matrix helpers: inversion, heading-pitch-bank angles to and from matrices,
 * turning a direction into angles, and a child object's global matrix built from its parent's.
 * Results are compared component by component within a tolerance, since rotations and inversions
 * round.
 */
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

// When a matrix has no inverse, MatrixInverse gives the default Matrix() and drops the offset too;
// a zero v3 makes the determinant zero.
TEST(MatrixInverse, SingularMatrixGivesIdentity) {
  Matrix m;
  m.off = Vector(1, 2, 3);
  m.v3 = Vector(0, 0, 0);
  EXPECT_EQ(MatrixInverse(m), Matrix());
}

TEST(MatrixInverse, UndoesAnAffineMatrix) {
  const Matrix m = ComposeMatrix(Vector(4, -2, 7), Vector(0.3, -0.4, 1.1), Vector(2, 1, 0.5));
  const Vector p(1.5, -3, 8);
  // The inverse is tried on either side of m, and both products must act as the identity on p.
  expectNear(MatrixInverse(m) * (m * p), p);
  expectNear((m * MatrixInverse(m)) * p, p);
}

// The host's left-handed convention: each angle on its own, a quarter turn, and where it takes the
// axes; then the nesting heading * pitch * bank.
TEST(Rotation, PositiveAnglesTurnTheLeftHandedWay) {
  const Float q = M_PI / 2;
  const struct {
    const char* what;
    Vector hpb;
    Vector axis;
    Vector turned;
  } cases[] = {
      {"heading: +z toward -x", {q, 0, 0}, {0, 0, 1}, {-1, 0, 0}},
      {"heading: +x toward +z", {q, 0, 0}, {1, 0, 0}, {0, 0, 1}},
      {"pitch: +y toward -z", {0, q, 0}, {0, 1, 0}, {0, 0, -1}},
      {"pitch: +z toward +y", {0, q, 0}, {0, 0, 1}, {0, 1, 0}},
      {"bank: +x toward -y", {0, 0, q}, {1, 0, 0}, {0, -1, 0}},
      {"bank: +y toward +x", {0, 0, q}, {0, 1, 0}, {1, 0, 0}},
      // Bank first, then pitch, then heading: +x banks to -y, pitches to +z, heads to -x.
      {"nesting", {q, q, q}, {1, 0, 0}, {-1, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    expectNear(HPBToMatrix(c.hpb).TransformVector(c.axis), c.turned);
  }
  // v3 is where the matrix sends +z: with h = 0.3 and p = -0.7, heading puts -sin(h) on x and
  // cos(h) on z, and pitch scales both by cos(p) and lifts y to sin(p).
  const Float h = 0.3, p = -0.7;
  expectNear(HPBToMatrix(Vector(h, p, 0)).v3,
             Vector(-std::sin(h) * std::cos(p), std::sin(p), std::cos(h) * std::cos(p)));
}

TEST(Rotation, VectorToHPBTurnsTheZAxisTowardTheDirection) {
  const Vector directions[] = {{-20, 0, 30}, {1, 0, 0}, {0, 0, -1}, {3, 4, -5}, {0, -2, 0}, {0.1, 9, 0.2}};
  for (const Vector& d : directions) {
    const Vector hpb = VectorToHPB(d);
    // A direction fixes only heading and pitch, so bank is left exactly zero.
    EXPECT_EQ(hpb.z, 0.0);
    // Angles carry no length, so the turned z axis is compared with the unit direction.
    expectNear(HPBToMatrix(hpb).v3, d.GetNormalized());
  }
}

TEST(Rotation, MatrixToHPBRoundTrips) {
  const Vector rotations[] = {{0.7, -0.2, 0.4}, {-2.5, 1.1, -0.3}, {0, 0, 2.9}, {3.0, -1.4, -2.2}};
  // Every pitch lies inside ±π/2 and every angle inside ±π, so the angles read back can equal the
  // ones put in.
  for (const Vector& hpb : rotations) expectNear(MatrixToHPB(HPBToMatrix(hpb)), hpb);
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
  // The parent's heading turns (0, 0, 1) into (-1, 0, 0), which is added to (10, 0, 0).
  child->SetRelPos(Vector(0, 0, 1));
  expectNear(child->GetMg().off, Vector(9, 0, 0));  // the parent's heading turns its +z toward -x
  const Matrix wanted = ComposeMatrix(Vector(1, 2, 3), Vector(0.2, 0.1, 0), Vector(1, 1, 1));
  // Setting the global matrix under a turned parent goes through the parent's inverse; reading it
  // back checks that round trip.
  child->SetMg(wanted);
  expectNear(child->GetMg().off, wanted.off);
  expectNear(child->GetMg().v3, wanted.v3);
  BaseDocument::Free(doc);
}
