// The head rig's eyes and camera: where the eyes stand, how large they are and where they look,
// before and after the head's first build; what a head with invalid parameters leaves; and the
// button that frames the head with the editor camera.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "headParamSet.h"
#include "headRigFixture.h"
#include "host/generate.h"

namespace {
constexpr Float kHalfPi = 1.5707963267948966;
constexpr Int32 kBrowToEyeBaseLine = 1041;  // cmL_DefBrowBtmToEyeBL of Ohead

// The default head's eyeball centre with the given effective outer eye-socket width.
Vector DefaultEyeballCentre(Float effectiveEyeSocketWidth) {
  HeadParamSet record(1);
  record.general.effectiveVCEyeSktOu = effectiveEyeSocketWidth;
  Vector c;
  record.EyeballCenter(&c);
  return c;
}

struct EyePose {
  Vector position;
  Vector rotation;
};

// Where the rig puts the eyes for centre c (head space, unmoved hierarchy) and gaze target t.
EyePose ExpectedPosEye(const Vector& c, const Vector& t) {
  return {c, Vector(kHalfPi - std::atan2(t.z, t.x - c.x), std::atan2(t.z, t.y - c.y), 0.0)};
}
EyePose ExpectedNegEye(const Vector& c, const Vector& t) {
  return {Vector(-c.x, c.y, c.z), Vector(kHalfPi - std::atan2(t.z, t.x + c.x), std::atan2(t.z, t.y - c.y), 0.0)};
}

void ExpectPose(const BaseObject* eye, const EyePose& p, const char* what) {
  EXPECT_EQ(eye->GetRelPos(), p.position) << what;
  EXPECT_EQ(eye->GetRelRot(), p.rotation) << what;
}

TEST_F(HeadRig, EyesSitInTheHeadsSocketsBeforeAndAfterItsFirstBuild) {
  ASSERT_EQ(execute(), EXECUTIONRESULT::OK);
  const RigMembers m = members();
  ASSERT_NE(m.head, nullptr);
  const Vector target(0.0, 0.0, 200.0);

  // Before any build the head keeps no eye-socket width.
  const Vector c0 = DefaultEyeballCentre(0.0);
  EXPECT_EQ(c0.x, 3.1);
  EXPECT_EQ(c0.y, -2.0999999999999996);
  ExpectPose(m.eyePos, ExpectedPosEye(c0, target), "+x before the build");
  ExpectPose(m.eyeNeg, ExpectedNegEye(c0, target), "-x before the build");
  EXPECT_EQ(m.eyePos->GetRelRot().x, kHalfPi - std::atan2(200.0, -3.1));
  EXPECT_EQ(m.eyeNeg->GetRelRot().x, kHalfPi - std::atan2(200.0, 3.1));

  // The head's build tells the rig, which places the eyes by the width that build applied.
  ASSERT_NE(GenerateObject(m.head), nullptr);
  const Float width = static_cast<ObjHeadData*>(m.head->GetNodeData())->lastEffectiveVCEyeSktOu;
  EXPECT_NE(width, 0.0);
  const Vector c1 = DefaultEyeballCentre(width);
  EXPECT_NE(c1.z, c0.z) << "the eye depth follows the width";
  ExpectPose(m.eyePos, ExpectedPosEye(c1, target), "+x after the build");
  ExpectPose(m.eyeNeg, ExpectedNegEye(c1, target), "-x after the build");
  for (BaseObject* eye : {m.eyeNeg, m.eyePos}) EXPECT_EQ(eye->GetDataInstance()->GetFloat(OEYEBALL_DIAMETER), 3.2);
}

TEST_F(HeadRig, TheTurnTakesTheTargetAndTheCentreAsTheyStand) {
  ASSERT_EQ(execute(), EXECUTIONRESULT::OK);
  const RigMembers m = members();
  const Vector c = DefaultEyeballCentre(0.0);

  // The eye's position follows the head through the hierarchy; the turn keeps using the centre in
  // the head's own space and the target in the rig's.
  m.holder->SetRelPos(Vector(0.0, 10.0, 0.0));
  const Vector targets[] = {Vector(10.0, 5.0, 100.0), Vector(-30.0, 0.0, 50.0)};
  for (const Vector& t : targets) {
    bc()->SetVector(OHEADBLD_GAZE_TARGET, t);
    ASSERT_EQ(execute(), EXECUTIONRESULT::OK);
    const EyePose pos = ExpectedPosEye(c, t);
    const EyePose neg = ExpectedNegEye(c, t);
    EXPECT_EQ(m.eyePos->GetRelRot(), pos.rotation);
    EXPECT_EQ(m.eyeNeg->GetRelRot(), neg.rotation);
    EXPECT_DOUBLE_EQ(m.eyePos->GetRelPos().y, c.y + 10.0);
    EXPECT_DOUBLE_EQ(m.eyeNeg->GetRelPos().y, c.y + 10.0);
    EXPECT_DOUBLE_EQ(m.eyeNeg->GetRelPos().x, -c.x);
  }
}

// Turned by the rig in the host's convention, each eye's axis (local +y, where its cornea stands)
// points out of the face, toward -z, and a little toward the middle: the two lines of sight meet in
// the middle plane 200 units in front of the eyes. A target moved sideways or up turns both eyes
// that way.
TEST_F(HeadRig, EyesLookOutOfTheFaceAndFollowTheTarget) {
  ASSERT_EQ(execute(), EXECUTIONRESULT::OK);
  const RigMembers m = members();
  struct Gaze {
    Vector pos, neg;  // the axes of the eyes at +x and at -x
  };
  const auto gazeAt = [&](const Vector& target) {
    bc()->SetVector(OHEADBLD_GAZE_TARGET, target);
    EXPECT_EQ(execute(), EXECUTIONRESULT::OK);
    return Gaze{m.eyePos->GetMg().v2.GetNormalized(), m.eyeNeg->GetMg().v2.GetNormalized()};
  };
  const Gaze ahead = gazeAt(Vector(0.0, 0.0, 200.0));
  EXPECT_LT(ahead.pos.z, -0.99);
  EXPECT_LT(ahead.neg.z, -0.99);
  EXPECT_LT(ahead.pos.x, 0.0);
  EXPECT_GT(ahead.neg.x, 0.0);
  EXPECT_NEAR(ahead.pos.x, -ahead.neg.x, 1e-15);
  const Vector c = m.eyePos->GetMg().off;
  const Float toMiddle = -c.x / ahead.pos.x;
  EXPECT_NEAR(toMiddle * ahead.pos.z, -200.0, 1e-9) << "where the line of sight crosses x = 0";

  const struct {
    const char* what;
    Vector target;
    Float Vector::*along;
    Float sign;
  } moves[] = {
      {"toward +x", {50.0, 0.0, 200.0}, &Vector::x, 1.0},
      {"toward -x", {-50.0, 0.0, 200.0}, &Vector::x, -1.0},
      {"up", {0.0, 50.0, 200.0}, &Vector::y, 1.0},
      {"down", {0.0, -50.0, 200.0}, &Vector::y, -1.0},
  };
  for (const auto& move : moves) {
    SCOPED_TRACE(move.what);
    const Gaze g = gazeAt(move.target);
    EXPECT_GT(move.sign * (g.pos.*move.along - ahead.pos.*move.along), 0.1);
    EXPECT_GT(move.sign * (g.neg.*move.along - ahead.neg.*move.along), 0.1);
    EXPECT_LT(g.pos.z, -0.9);
    EXPECT_LT(g.neg.z, -0.9);
  }
}

TEST_F(HeadRig, AHeadWithInvalidParametersLeavesTheEyesWhereTheyAre) {
  ASSERT_EQ(execute(), EXECUTIONRESULT::OK);
  const RigMembers m = members();
  for (BaseObject* eye : {m.eyeNeg, m.eyePos}) {
    eye->SetRelPos(Vector(1.0, 2.0, 3.0));
    eye->SetRelRot(Vector(0.1, 0.2, 0.3));
    eye->GetDataInstance()->SetFloat(OEYEBALL_DIAMETER, 9.0);
  }
  m.head->GetDataInstance()->SetFloat(kBrowToEyeBaseLine, 6.0);

  EXPECT_TRUE(data()->Relayout(op_)) << "the re-layout itself succeeds";
  EXPECT_FALSE(data()->PlaceEyes(op_, m.head, m.eyeNeg, m.eyePos, Vector(0.0, 0.0, 200.0)));
  // Neither is a head of another type, nor an eye slot holding something that is no eyeball, touched.
  EXPECT_TRUE(data()->PlaceEyes(op_, m.root, m.eyeNeg, m.eyePos, Vector(0.0, 0.0, 200.0)));
  for (BaseObject* eye : {m.eyeNeg, m.eyePos}) {
    EXPECT_EQ(eye->GetRelPos(), Vector(1.0, 2.0, 3.0));
    EXPECT_EQ(eye->GetRelRot(), Vector(0.1, 0.2, 0.3));
    EXPECT_EQ(eye->GetDataInstance()->GetFloat(OEYEBALL_DIAMETER), 9.0);
  }

  m.head->GetDataInstance()->SetFloat(kBrowToEyeBaseLine, 2.3);
  EXPECT_TRUE(data()->PlaceEyes(op_, m.head, m.root, m.holder, Vector(0.0, 0.0, 200.0)));
  // Id 1002 is the diameter only on an eyeball; the root and holder keep their own values.
  EXPECT_EQ(m.holder->GetRelPos(), Vector());
  EXPECT_EQ(m.holder->GetDataInstance()->GetFloat(OEYEBALL_DIAMETER), 0.01);
  EXPECT_EQ(m.root->GetDataInstance()->GetInt32(OEYEBALL_DIAMETER), 2001);
  EXPECT_TRUE(data()->PlaceEyes(op_, m.head, nullptr, nullptr, Vector(0.0, 0.0, 200.0)));
}

// Eye parameters that pass the check but put the centre at infinity or NaN would give the eyes a
// non-finite place or size (and the scene non-finite coordinates): they stay.
TEST_F(HeadRig, NonFiniteEyePlacementsLeaveTheEyesWhereTheyAre) {
  ASSERT_EQ(execute(), EXECUTIONRESULT::OK);
  const RigMembers m = members();
  constexpr Float kNaN = std::numeric_limits<Float>::quiet_NaN();
  constexpr Float kInf = std::numeric_limits<Float>::infinity();
  constexpr Int32 kEyeballRadius = 1043;  // cmR_DefEyeball, shown as the diameter
  constexpr Int32 kEyeballDepth = 1045;   // cmD_DefEyeball
  const struct {
    const char* what;
    Vector target;
    Int32 headId;
    Float headValue;
  } cases[] = {
      {"infinite eyeball radius", Vector(0.0, 0.0, 200.0), kEyeballRadius, kInf},
      {"NaN eyeball depth", Vector(0.0, 0.0, 200.0), kEyeballDepth, kNaN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BaseContainer& head = *m.head->GetDataInstance();
    const Float kept = c.headId ? head.GetFloat(c.headId) : 0.0;
    if (c.headId) head.SetFloat(c.headId, c.headValue);
    for (BaseObject* eye : {m.eyeNeg, m.eyePos}) {
      eye->SetRelPos(Vector(1.0, 2.0, 3.0));
      eye->SetRelRot(Vector(0.1, 0.2, 0.3));
      eye->GetDataInstance()->SetFloat(OEYEBALL_DIAMETER, 9.0);
    }
    EXPECT_FALSE(data()->PlaceEyes(op_, m.head, m.eyeNeg, m.eyePos, c.target));
    bc()->SetVector(OHEADBLD_GAZE_TARGET, c.target);
    EXPECT_TRUE(data()->Relayout(op_)) << "the re-layout itself succeeds";
    for (BaseObject* eye : {m.eyeNeg, m.eyePos}) {
      EXPECT_EQ(eye->GetRelPos(), Vector(1.0, 2.0, 3.0));
      EXPECT_EQ(eye->GetRelRot(), Vector(0.1, 0.2, 0.3));
      EXPECT_EQ(eye->GetDataInstance()->GetFloat(OEYEBALL_DIAMETER), 9.0);
    }
    if (c.headId) head.SetFloat(c.headId, kept);
  }
}

// A gaze target that is not finite (a stored scene can carry one) gives no direction: the eyes are
// still placed in their sockets and sized, and look straight ahead, as at a point right in front.
TEST_F(HeadRig, ANonFiniteGazeTargetTurnsTheEyesStraightAhead) {
  ASSERT_EQ(execute(), EXECUTIONRESULT::OK);
  const RigMembers m = members();
  constexpr Float kNaN = std::numeric_limits<Float>::quiet_NaN();
  constexpr Float kInf = std::numeric_limits<Float>::infinity();
  const Vector c = DefaultEyeballCentre(0.0);
  const Vector straightAhead(0.0, 1.5707963267948966, 0.0);
  ASSERT_EQ(ExpectedPosEye(c, Vector(c.x, c.y, 200.0)).rotation, straightAhead);
  const Vector targets[] = {Vector(kNaN, 0.0, 0.0), Vector(0.0, 0.0, kNaN), Vector(kInf, 0.0, 200.0),
                            Vector(0.0, -kInf, 200.0), Vector(kNaN, kNaN, kNaN)};
  for (const Vector& t : targets) {
    SCOPED_TRACE(testing::Message() << t.x << ", " << t.y << ", " << t.z);
    for (BaseObject* eye : {m.eyeNeg, m.eyePos}) {
      eye->SetRelPos(Vector());
      eye->SetRelRot(Vector());
      eye->GetDataInstance()->SetFloat(OEYEBALL_DIAMETER, 9.0);
    }
    EXPECT_TRUE(data()->PlaceEyes(op_, m.head, m.eyeNeg, m.eyePos, t));
    EXPECT_EQ(m.eyePos->GetRelPos(), c);
    EXPECT_EQ(m.eyeNeg->GetRelPos(), Vector(-c.x, c.y, c.z));
    for (BaseObject* eye : {m.eyeNeg, m.eyePos}) {
      EXPECT_EQ(eye->GetRelRot(), straightAhead);
      EXPECT_EQ(eye->GetDataInstance()->GetFloat(OEYEBALL_DIAMETER), 3.2);
      eye->SetRelPos(Vector());
    }
    // The same through the stored target and the re-layout.
    bc()->SetVector(OHEADBLD_GAZE_TARGET, t);
    EXPECT_EQ(execute(), EXECUTIONRESULT::OK);
    EXPECT_EQ(m.eyePos->GetRelPos(), c);
    EXPECT_EQ(m.eyeNeg->GetRelPos(), Vector(-c.x, c.y, c.z));
  }
}

TEST_F(HeadRig, FrameHeadPutsTheEditorCameraInFrontOfTheHead) {
  ASSERT_EQ(execute(), EXECUTIONRESULT::OK);
  BaseObject* camera = doc_->GetActiveBaseDraw()->GetEditorCamera();
  BaseObject* head = members().head;

  // Head at the origin, unturned.
  EXPECT_TRUE(press(OHEADBLD_FRAME_HEAD));
  EXPECT_EQ(camera->GetRelPos(), Vector(20.0, -3.0, -30.0));
  EXPECT_EQ(camera->GetRelRot(), VectorToHPB(Vector(-20.0, 0.0, 30.0)));
  EXPECT_NEAR(camera->GetRelRot().x, std::atan2(20.0, 30.0), 1e-15) << "turning +z toward -x is a positive heading";
  EXPECT_NEAR((HPBToMatrix(camera->GetRelRot()).v3 - Vector(-20.0, 0.0, 30.0).GetNormalized()).GetLength(), 0.0, 1e-15);

  // A moved and turned head: the camera stands at the same place relative to the head and looks
  // along the head's own (-20, 0, 30), so through the head at its (0, -3, 0).
  op_->SetRelPos(Vector(40.0, 15.0, -70.0));
  op_->SetRelRot(Vector(0.7, -0.2, 0.1));
  EXPECT_TRUE(press(OHEADBLD_FRAME_HEAD));
  const Matrix m = head->GetMg();
  const Vector at = m * Vector(20.0, -3.0, -30.0);
  EXPECT_NEAR((camera->GetRelPos() - at).GetLength(), 0.0, 1e-12);
  const Vector view = HPBToMatrix(camera->GetRelRot()).v3;
  const Vector towardHead = (m * Vector(0.0, -3.0, 0.0) - at).GetNormalized();
  EXPECT_NEAR((view - towardHead).GetLength(), 0.0, 1e-12);
}

TEST_F(HeadRig, FrameHeadWithoutHeadOrActiveDocumentDoesNothing) {
  BaseObject* camera = doc_->GetActiveBaseDraw()->GetEditorCamera();
  camera->SetRelPos(Vector(1.0, 2.0, 3.0));
  EXPECT_TRUE(press(OHEADBLD_FRAME_HEAD)) << "no head yet";
  EXPECT_EQ(camera->GetRelPos(), Vector(1.0, 2.0, 3.0));

  ASSERT_EQ(execute(), EXECUTIONRESULT::OK);
  SetActiveDocument(nullptr);
  EXPECT_TRUE(press(OHEADBLD_FRAME_HEAD));
  EXPECT_EQ(camera->GetRelPos(), Vector(1.0, 2.0, 3.0));
  EXPECT_EQ(camera->GetRelRot(), Vector());
}
}  // namespace
