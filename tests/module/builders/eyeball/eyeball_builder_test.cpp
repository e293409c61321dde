// The eyeball builder on a fresh polygon object: the default eye's layout (blocks, rings, bridge
// corners, selections), its geometry, the depth fade, the extra cornea ring, hiding, and records
// the builder must refuse.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <set>
#include <vector>

#include "eyeballObject.h"
#include "eyeballRecordTesting.h"
#include "support/meshCheck.h"
#include "support/meshFixture.h"

namespace {
using Block = std::array<Int32, 11>;

Block fields(const MeshBlockInfo& b) {
  return {b.firstPoint,    b.pointCount,   b.startPole,    b.endPole,     b.firstRingPoint, b.ringCount,
          b.pointsPerRing, b.firstPolygon, b.polygonCount, b.polygonRows, b.polygonsPerRow};
}

// A polygon object with a builder over it; the builder is destroyed before the object.
class Eye {
 public:
  explicit Eye(const EyeballParams& p) : poly_(PolygonObject::Alloc(0, 0)), builder_(poly_.get(), p) {}
  EyeballObject& builder() { return builder_; }
  PolygonObject* poly() { return poly_.get(); }
  Vector point(Int32 i) { return poly_->GetPointR()[i]; }
  // Point j of ring r of a part.
  Vector ringPoint(const RingSet& rings, Int32 r, Int32 j) {
    return point(rings.firstRingPoint + r * rings.pointsPerRing + j);
  }
  const CPolygon& polygon(Int32 i) { return poly_->GetPolygonR()[i]; }

 private:
  PolygonObjectPtr poly_;
  EyeballObject builder_;
};

std::vector<Int32> range(Int32 first, Int32 count) {
  std::vector<Int32> v;
  for (Int32 i = 0; i < count; ++i) v.push_back(first + i);
  return v;
}

std::vector<Int32> join(std::vector<Int32> a, const std::vector<Int32>& b) {
  a.insert(a.end(), b.begin(), b.end());
  std::set<Int32> s(a.begin(), a.end());
  return {s.begin(), s.end()};
}

Float distance(const Vector& a, const Vector& b) { return (a - b).GetLength(); }
}  // namespace

// Counts of the default eye: sclera 31 rings + pole, iris 12 rings, cup 17 rings + pole, cornea
// 7 rings + pole, 72 segments; bridges one row each.
TEST(EyeballBuilder, DefaultEyeLayout) {
  Eye eye(DefaultEyeballParams());
  EyeballObject& b = eye.builder();
  ASSERT_TRUE(b.Build());
  EXPECT_EQ(b.scleraRingCount, 31);
  EXPECT_EQ(b.corneaBaseRing, 30);
  EXPECT_FALSE(b.extraCorneaRing);
  EXPECT_EQ(b.pupilRowCount, 18);
  EXPECT_EQ(b.irisRingCount, 12);
  EXPECT_EQ(b.corneaRingCount, 8);
  EXPECT_EQ(eye.poly()->GetPointCount(), 2233 + 864 + 1225 + 505);
  EXPECT_EQ(eye.poly()->GetPolygonCount(), 2232 + 792 + 72 + 1224 + 72 + 504 + 72);

  struct Row {
    const char* name;
    const MeshBlockInfo& block;
    Block expected;
  } rows[] = {
      {"sclera", b.scleraBlock, {0, 2233, 0, -1, 1, 31, 72, 0, 2232, 31, 72}},
      {"iris", b.irisBlock, {2233, 864, -1, -1, 2233, 12, 72, 2232, 792, 11, 72}},
      {"iris-sclera bridge", b.irisScleraBridge, {-1, 0, -1, -1, -1, 0, 0, 3024, 72, 1, 72}},
      {"pupil", b.pupilBlock, {3097, 1225, -1, 4321, 3097, 17, 72, 3096, 1224, 17, 72}},
      {"pupil-iris bridge", b.pupilIrisBridge, {-1, 0, -1, -1, -1, 0, 0, 4320, 72, 1, 72}},
      {"cornea", b.corneaBlock, {4322, 505, -1, 4826, 4322, 7, 72, 4392, 504, 7, 72}},
      {"cornea-sclera bridge", b.corneaScleraBridge, {-1, 0, -1, -1, -1, 0, 0, 4896, 72, 1, 72}},
  };
  for (const Row& r : rows) EXPECT_EQ(fields(r.block), r.expected) << r.name;
  EXPECT_TRUE(b.scleraRings.closed && b.irisRings.closed && b.pupilRings.closed && b.corneaRings.closed);

  // Bridges run along their own part's ring first: (a i, a i+1, b i+1, b i), closing at i = 71.
  struct Quad {
    Int32 index;
    CPolygon corners;
  } quads[] = {
      {3024, {2233, 2234, 2162, 2161}},  // iris ring 0 to sclera ring 30 (the iris ring)
      {3095, {2304, 2233, 2161, 2232}},
      {4320, {3097, 3098, 3026, 3025}},  // cup ring 0 to iris ring 11 (the pupil ring)
      {4391, {3168, 3097, 3025, 3096}},
      {4896, {4322, 4323, 2162, 2161}},  // cornea ring 0 to sclera ring 30
      {4967, {4393, 4322, 2161, 2232}},
      // The sclera's pole fan and the cornea's end fan.
      {0, {0, 1, 2, 2}},
      {4392 + 6 * 72 + 5, {4322 + 6 * 72 + 5, 4826, 4322 + 6 * 72 + 6, 4322 + 6 * 72 + 6}},
  };
  for (const Quad& q : quads) EXPECT_EQ(eye.polygon(q.index), q.corners) << "polygon " << q.index;

  // Sound within each shell: sclera, iris and cup share a consistent winding; so does the cornea with
  // the ring it stands on. (The cornea stands on the iris ring, which has three rows of quads.)
  const std::vector<Vector> points = PointsOf(eye.poly());
  const std::vector<CPolygon> polygons = PolygonsOf(eye.poly());
  PolygonObjectPtr inner = MakeMesh(points, {polygons.begin(), polygons.begin() + 4392});
  PolygonObjectPtr cornea = MakeMesh(points, {polygons.begin() + 4392, polygons.end()});
  EXPECT_EQ(CheckMesh(inner.get()), "");
  EXPECT_EQ(CheckMesh(cornea.get()), "");
}

TEST(EyeballBuilder, DefaultEyeGeometry) {
  Eye eye(DefaultEyeballParams());
  EyeballObject& b = eye.builder();
  ASSERT_TRUE(b.Build());
  const Float kTol = 1e-12;
  const Vector origin;
  EXPECT_EQ(eye.point(0), Vector(0, -1.4, 0));
  // Ring point k at angle k * 5 degrees from +x toward +z.
  const Vector ring29 = eye.ringPoint(b.scleraRings, 29, 18);  // regular ring 30: latitude 60 degrees
  EXPECT_NEAR(ring29.x, 0.0, kTol);
  EXPECT_NEAR(ring29.y, 1.4 * std::sin(std::numbers::pi / 3), kTol);
  EXPECT_NEAR(ring29.z, 0.7, kTol);
  const Vector irisRing = eye.ringPoint(b.scleraRings, 30, 0);
  EXPECT_NEAR(irisRing.x, 0.64, kTol);
  EXPECT_NEAR(irisRing.z, 0.0, kTol);
  EXPECT_NEAR(distance(irisRing, origin), 1.4, kTol) << "the iris ring lies on the sclera";
  for (Int32 r = 0; r < 31; ++r)
    for (Int32 j : {0, 7, 40}) EXPECT_NEAR(distance(eye.ringPoint(b.scleraRings, r, j), origin), 1.4, kTol);

  const Vector irisCentre(0, b.irisCentreY, 0);
  EXPECT_NEAR(distance(irisRing, irisCentre), 2.1, kTol) << "the iris ring lies on the iris sphere";
  for (Int32 r = 0; r < 8; ++r)  // the rings before the fade
    EXPECT_NEAR(distance(eye.ringPoint(b.irisRings, r, 3), irisCentre), 2.1, kTol) << "iris ring " << r;
  const Vector pupilRing = eye.ringPoint(b.irisRings, 11, 0);
  EXPECT_NEAR(pupilRing.x, 0.165, kTol);
  EXPECT_DOUBLE_EQ(pupilRing.y, b.pupilRingHeight);
  EXPECT_NEAR(b.pupilRingHeight, 2.1 * std::sin(std::acos(0.165 / 2.1)) + b.irisCentreY - 0.06, kTol);

  const Vector cupCentre(0, b.pupilRingHeight, 0);
  for (Int32 r = 0; r < 17; ++r)
    EXPECT_NEAR(distance(eye.ringPoint(b.pupilRings, r, 11), cupCentre), 0.165, kTol) << "cup ring " << r;
  EXPECT_NEAR(eye.ringPoint(b.pupilRings, 0, 0).y, b.pupilRingHeight - 0.165 * std::sin(b.pupilStep), kTol);
  EXPECT_EQ(eye.point(b.pupilBlock.endPole), Vector(0, b.pupilRingHeight - 0.165, 0));

  const Vector corneaCentre(0, b.corneaCentreY, 0);
  EXPECT_NEAR(distance(irisRing, corneaCentre), 1.1, kTol) << "the cornea stands on the iris ring";
  for (Int32 r = 0; r < 7; ++r)
    EXPECT_NEAR(distance(eye.ringPoint(b.corneaRings, r, 30), corneaCentre), 1.1, kTol) << "cornea ring " << r;
  EXPECT_EQ(eye.point(b.corneaBlock.endPole), Vector(0, b.corneaCentreY + 1.1, 0));
  EXPECT_GT(b.corneaCentreY + 1.1, b.irisRingHeight);
}

// Builds one after another with different segment counts: each ring is laid out by its own count
// (the segment angles are kept from build to build), exactly as a first build of that count lays it.
TEST(EyeballBuilder, EachSegmentCountGetsItsOwnAngles) {
  auto firstRing = [](Int32 segments) {
    EyeballParams p = DefaultEyeballParams();
    p.ringSegments = segments;
    Eye eye(p);
    EXPECT_TRUE(eye.builder().Build());
    std::vector<Vector> ring;
    for (Int32 j = 0; j < segments; ++j) ring.push_back(eye.ringPoint(eye.builder().scleraRings, 0, j));
    return ring;
  };
  const std::vector<Vector> first72 = firstRing(72);
  for (Int32 segments : {36, 5, 72}) {
    const std::vector<Vector> ring = firstRing(segments);
    ASSERT_EQ(ring.size(), static_cast<size_t>(segments));
    const Float radius = std::hypot(ring[0].x, ring[0].z);
    for (Int32 j = 0; j < segments; ++j) {
      const Float a = j * (2 * std::numbers::pi / segments);
      EXPECT_NEAR(ring[static_cast<size_t>(j)].x, radius * std::cos(a), 1e-12) << segments << " " << j;
      EXPECT_NEAR(ring[static_cast<size_t>(j)].z, radius * std::sin(a), 1e-12) << segments << " " << j;
    }
  }
  EXPECT_EQ(firstRing(72), first72);
}

// The pupil depth fades over the rings before the pupil ring as depth x ((fade - i) / fade)^exponent,
// in floating point (an integer ratio would drop every step).
TEST(EyeballBuilder, PupilDepthFades) {
  struct Case {
    Int32 fadeRows;
    Int32 exponent;
    std::vector<Float> offsets;  // per iris ring 0..11
  } cases[] = {
      {4, 2, {0, 0, 0, 0, 0, 0, 0, 0, -0.06 / 16, -0.06 * 4 / 16, -0.06 * 9 / 16, -0.06}},
      {4, 1, {0, 0, 0, 0, 0, 0, 0, 0, -0.06 / 4, -0.06 * 2 / 4, -0.06 * 3 / 4, -0.06}},
      {4, 0, {0, 0, 0, 0, 0, 0, 0, 0, -0.06, -0.06, -0.06, -0.06}},
      {1, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -0.06}},
      // All 12 rows (what clamping 13 fade rows leaves): the fade reaches iris ring 0.
      {12, 2, {}},
  };
  for (Case& c : cases) {
    if (c.offsets.empty())
      for (Int32 r = 0; r < 12; ++r) c.offsets.push_back(-0.06 * std::pow((r + 1) / 12.0, 2));
    SCOPED_TRACE(testing::Message() << "fade rows " << c.fadeRows << " exponent " << c.exponent);
    EyeballParams flat = DefaultEyeballParams();
    flat.pupilDepth = 0.0;
    flat.pupilFadeRows = c.fadeRows;
    EyeballParams deep = flat;
    deep.pupilDepth = -0.06;
    deep.pupilFadeExponent = c.exponent;
    Eye a(flat), b(deep);
    ASSERT_TRUE(a.builder().Build());
    ASSERT_TRUE(b.builder().Build());
    for (Int32 r = 0; r < 12; ++r) {
      for (Int32 j : {0, 25}) {
        const Vector pa = a.ringPoint(a.builder().irisRings, r, j);
        const Vector pb = b.ringPoint(b.builder().irisRings, r, j);
        EXPECT_NEAR(pb.y - pa.y, c.offsets[static_cast<size_t>(r)], 1e-15) << "iris ring " << r;
        EXPECT_EQ(pb.x, pa.x);
        EXPECT_EQ(pb.z, pa.z);
      }
    }
  }
}

TEST(EyeballBuilder, PupilDepthZeroKeepsTheIrisOnItsSphere) {
  EyeballParams p = DefaultEyeballParams();
  p.pupilDepth = 0.0;
  Eye eye(p);
  EyeballObject& b = eye.builder();
  ASSERT_TRUE(b.Build());
  const Vector centre(0, b.irisCentreY, 0);
  for (Int32 r = 0; r < 12; ++r)
    EXPECT_NEAR(distance(eye.ringPoint(b.irisRings, r, 5), centre), 2.1, 1e-12) << "iris ring " << r;
  EXPECT_NEAR(eye.ringPoint(b.irisRings, 11, 0).x, 0.165, 1e-15);
}

// A cornea base between two regular rings gets a sclera ring of its own; the regular rings after
// it move up one index.
TEST(EyeballBuilder, ExtraCorneaRingShiftsTheScleraRings) {
  EyeballParams p = DefaultEyeballParams();
  p.corneaBaseRadius = 0.8;
  Eye eye(p);
  EyeballObject& b = eye.builder();
  ASSERT_TRUE(b.Build());
  EXPECT_TRUE(b.extraCorneaRing);
  EXPECT_EQ(b.corneaBaseRing, 29);
  EXPECT_EQ(b.scleraRingCount, 32);
  EXPECT_EQ(b.scleraBlock.pointCount, 2305);
  const Float deg = std::numbers::pi / 180;
  auto radiusAt = [&](Int32 ring) { return eye.ringPoint(b.scleraRings, ring, 0).x; };
  EXPECT_NEAR(radiusAt(28), 1.4 * std::cos(55 * deg), 1e-12);  // regular ring 29
  EXPECT_NEAR(radiusAt(29), 0.8, 1e-15);                       // the cornea base
  EXPECT_NEAR(eye.ringPoint(b.scleraRings, 29, 0).y, b.corneaBaseHeight, 1e-15);
  EXPECT_NEAR(radiusAt(30), 1.4 * std::cos(60 * deg), 1e-12);  // regular ring 30, moved up
  EXPECT_NEAR(radiusAt(31), 0.64, 1e-15);                      // the iris ring
  EXPECT_NEAR(b.corneaBaseAngle / deg, 55.15, 0.01);
  // The cornea is bridged to its own ring, the iris to the last one.
  const Int32 base = b.scleraRings.firstRingPoint + 29 * 72;
  const Int32 iris = b.scleraRings.firstRingPoint + 31 * 72;
  EXPECT_EQ(eye.polygon(b.corneaScleraBridge.firstPolygon).d, base);
  EXPECT_EQ(eye.polygon(b.irisScleraBridge.firstPolygon).d, iris);
}

// Hiding follows its table as written: a hidden part's polygons (and its bridge's) go into the
// hidden-polygon selection, its points are deselected in the hidden-point selection, and the rings it
// shares with shown parts are selected there.
TEST(EyeballBuilder, HiddenPartsFollowTheHideTable) {
  // Default layout: sclera polygons 0..2231, iris 2232..3095 with its bridge, cup 3096..4391 with
  // its bridge, cornea 4392..4967 with its bridge; the iris ring is sclera points 2161..2232, the
  // pupil ring iris points 3025..3096.
  const auto scleraPolygons = range(0, 2232);
  const auto irisPolygons = range(2232, 864);
  const auto pupilPolygons = range(3096, 1296);
  const auto corneaPolygons = range(4392, 576);
  const auto irisRing = range(2161, 72);
  const auto pupilRing = range(3025, 72);
  struct Case {
    const char* name;
    bool sclera, iris, pupil, cornea;
    std::vector<Int32> hiddenPolygons;
    std::vector<Int32> hiddenPoints;
  } cases[] = {
      {"all shown", true, true, true, true, {}, {}},
      {"sclera off", false, true, true, true, scleraPolygons, irisRing},
      {"iris off", true, false, true, true, irisPolygons, pupilRing},
      {"pupil off", true, true, false, true, pupilPolygons, {}},
      {"cornea off", true, true, true, false, corneaPolygons, {}},
      {"sclera and cornea off", false, true, true, false, join(scleraPolygons, corneaPolygons), irisRing},
      {"sclera and iris off", false, false, true, true, join(scleraPolygons, irisPolygons), join(irisRing, pupilRing)},
      {"all off", false, false, false, false, range(0, 4968), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EyeballParams p = DefaultEyeballParams();
    p.showSclera = c.sclera;
    p.showIris = c.iris;
    p.showPupil = c.pupil;
    p.showCornea = c.cornea;
    Eye eye(p);
    ASSERT_TRUE(eye.builder().Build());
    EXPECT_EQ(eye.poly()->GetPolygonH()->GetIndices(), c.hiddenPolygons);
    EXPECT_EQ(eye.poly()->GetPointH()->GetIndices(), c.hiddenPoints);
    // Hiding leaves the part selections whole.
    eye.builder().SelectSclera();
    EXPECT_EQ(eye.poly()->GetPolygonS()->GetCount(), 2232);
    EXPECT_EQ(eye.poly()->GetPointS()->GetCount(), 2233);
  }
}

TEST(EyeballBuilder, PartSelectionsReplaceEachOther) {
  Eye eye(DefaultEyeballParams());
  EyeballObject& b = eye.builder();
  ASSERT_TRUE(b.Build());
  struct Case {
    const char* name;
    void (EyeballObject::*select)();
    std::vector<Int32> points;
    std::vector<Int32> polygons;
  } cases[] = {
      {"sclera", &EyeballObject::SelectSclera, range(0, 2233), range(0, 2232)},
      {"iris", &EyeballObject::SelectIris, range(2233, 864), range(2232, 864)},
      {"pupil", &EyeballObject::SelectPupil, range(3097, 1225), range(3096, 1296)},
      {"cornea", &EyeballObject::SelectCornea, range(4322, 505), range(4392, 576)},
  };
  for (const Case& c : cases) {
    (b.*c.select)();
    EXPECT_EQ(eye.poly()->GetPointS()->GetIndices(), c.points) << c.name;
    EXPECT_EQ(eye.poly()->GetPolygonS()->GetIndices(), c.polygons) << c.name;
  }
  EXPECT_EQ(eye.poly()->GetPointH()->GetCount(), 0);
  EXPECT_EQ(eye.poly()->GetPolygonH()->GetCount(), 0);
}

TEST(EyeballBuilder, SmallestEyeInsideTheLimits) {
  EyeballParams p = DefaultEyeballParams();
  p.ringSegments = 3;
  p.irisRows = 1;
  p.pupilFadeRows = 1;
  p.corneaRows = 2;
  p.pupilLatStep = 1.5;  // one ring and the pole
  Eye eye(p);
  EyeballObject& b = eye.builder();
  ASSERT_TRUE(b.Build());
  EXPECT_EQ(b.irisBlock.pointCount, 3);  // the pupil ring only
  EXPECT_EQ(b.irisBlock.polygonCount, 0);
  EXPECT_EQ(b.pupilRowCount, 2);
  EXPECT_EQ(b.corneaBlock.pointCount, 4);
  EXPECT_EQ(eye.poly()->GetPolygonCount(), b.scleraBlock.polygonCount + 3 + 3 + 3 + 3 + 3);
  const auto polygons = PolygonsOf(eye.poly());
  PolygonObjectPtr inner =
      MakeMesh(PointsOf(eye.poly()), {polygons.begin(), polygons.begin() + b.corneaBlock.firstPolygon});
  EXPECT_EQ(CheckMesh(inner.get()), "");
}

// A pupil brought inside the iris by clamping builds an iris whose rings narrow from the iris ring
// to the pupil ring: none is turned inside out, and the shells are sound.
TEST(EyeballBuilder, APupilClampedInsideTheIrisBuildsAnIrisThatNarrowsInward) {
  for (const Float pupil : {0.64, 1.0, 2.0}) {
    SCOPED_TRACE(pupil);
    EyeballParams p = DefaultEyeballParams();
    p.pupilRadius = pupil;
    ASSERT_TRUE(p.Validate(true, nullptr));
    Eye eye(p);
    EyeballObject& b = eye.builder();
    ASSERT_TRUE(b.Build());
    auto radius = [](const Vector& v) { return std::hypot(v.x, v.z); };
    Float outer = radius(eye.ringPoint(b.scleraRings, b.scleraRings.ringCount - 1, 0));
    EXPECT_DOUBLE_EQ(outer, p.irisRadius);
    for (Int32 r = 0; r < b.irisRings.ringCount; ++r) {
      const Float inner = radius(eye.ringPoint(b.irisRings, r, 0));
      EXPECT_LT(inner, outer) << "iris ring " << r;
      outer = inner;
    }
    const auto polygons = PolygonsOf(eye.poly());
    PolygonObjectPtr inner =
        MakeMesh(PointsOf(eye.poly()), {polygons.begin(), polygons.begin() + b.corneaBlock.firstPolygon});
    EXPECT_EQ(CheckMesh(inner.get()), "");
  }
}

// Records the builder cannot build: outside its limits, an index plan that does not fit, or a
// coordinate that comes out non-finite. Build answers false and nothing crashes.
TEST(EyeballBuilder, RefusesRecordsItCannotBuild) {
  const Float nan = std::numeric_limits<Float>::quiet_NaN();
  const Float inf = std::numeric_limits<Float>::infinity();
  struct Case {
    const char* name;
    std::function<void(EyeballParams&)> change;
  } cases[] = {
      {"2 ring segments", [](EyeballParams& p) { p.ringSegments = 2; }},
      {"0 iris rows", [](EyeballParams& p) { p.irisRows = 0; }},
      {"1 cornea row", [](EyeballParams& p) { p.corneaRows = 1; }},
      {"sclera step 0", [](EyeballParams& p) { p.scleraLatStep = 0; }},
      {"pupil step negative", [](EyeballParams& p) { p.pupilLatStep = -0.1; }},
      {"pupil step just under 90 degrees: no cup ring", [](EyeballParams& p) { p.pupilLatStep = 1.5707958; }},
      {"eyeball radius 0", [](EyeballParams& p) { p.eyeballRadius = 0; }},
      {"iris radius negative", [](EyeballParams& p) { p.irisRadius = -0.64; }},
      {"fade exponent -1199", [](EyeballParams& p) { p.pupilFadeExponent = -1199; }},
      {"sclera step too fine for an Int32 ring count", [](EyeballParams& p) { p.scleraLatStep = 1e-300; }},
      {"segments too many for an Int32 point count", [](EyeballParams& p) { p.ringSegments = INT32_MAX; }},
      {"pupil depth NaN", [nan](EyeballParams& p) { p.pupilDepth = nan; }},
      {"eyeball radius infinite", [inf](EyeballParams& p) { p.eyeballRadius = inf; }},
      {"fade rows beyond the iris (unvalidated)", [](EyeballParams& p) { p.pupilFadeRows = 20; }},
      {"cornea base far inside the iris (unvalidated)", [](EyeballParams& p) { p.corneaBaseRadius = 0.5; }},
      {"pupil as wide as the iris (unvalidated)", [](EyeballParams& p) { p.pupilRadius = p.irisRadius; }},
      {"pupil wider than the iris (unvalidated)", [](EyeballParams& p) { p.pupilRadius = 1.0; }},
      // So flat a cap that its rings round onto one another.
      {"iris sphere 1e300", [](EyeballParams& p) { p.irisSphereRadius = 1e300; }},
      {"cornea sphere 1e300", [](EyeballParams& p) { p.corneaSphereRadius = 1e300; }},
      {"cornea sphere 1e16", [](EyeballParams& p) { p.corneaSphereRadius = 1e16; }},
  };
  for (const Case& c : cases) {
    EyeballParams p = DefaultEyeballParams();
    c.change(p);
    Eye eye(p);
    EXPECT_FALSE(eye.builder().Build()) << c.name;
  }
}

TEST(EyeballBuilder, MarksTheObjectChanged) {
  Eye eye(DefaultEyeballParams());
  const UInt32 before = eye.poly()->GetDirty(DIRTYFLAGS::DATA);
  ASSERT_TRUE(eye.builder().Build());
  EXPECT_GT(eye.poly()->GetDirty(DIRTYFLAGS::DATA), before);
}
