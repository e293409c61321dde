#include "host/objnormals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/basetag.h"
#include "host/heapgrowth.h"
#include "host/typeids.h"

namespace {
// Toward the face: the normal of a corner with no usable face around its point.
constexpr Vector kFallback(0.0, 0.0, 1.0);

// Squared lengths outside these count as no length: a face whose area lies beyond about 1e-140 or
// 1e140 has no usable normal, and a sum of them none that can be scaled without losing its
// direction.
constexpr Float kLeastSquared = 1e-280;
constexpr Float kMostSquared = 1e280;

// v scaled to unit length; false when it has none (see above; not finite neither).
inline bool Unit(const Vector& v, Vector* out) {
  const Float squared = v.GetSquaredLength();
  if (!(squared >= kLeastSquared && squared <= kMostSquared)) return false;  // NaN too
  *out = v * (1.0 / std::sqrt(squared));
  return true;
}

// As written: a zero part is "0", never "-0".
Vector Written(Vector n) {
  n.x += 0.0;
  n.y += 0.0;
  n.z += 0.0;
  return n;
}

// Calls f for each written face, in file order.
template <typename F>
void ForWrittenFaces(const ObjectFaces& faces, const FaceOrder& order, F&& f) {
  const bool ngons = faces.HasNgons();
  for (const FaceOrder::Group& group : order.groups())
    for (Int32 i = group.first; i >= 0; i = order.Next(i)) {
      ObjectFaces::Face face{i, -1};
      if (ngons) faces.At(i, &face);
      f(face);
    }
}

// The area vector of a face in the object's space along its corners in the file's order, twice its
// area: a triangle's or quad's from its diagonals, an n-gon's by Newell's method along its outline.
Vector FaceArea(const ObjectFaces& faces, const ObjectFaces::Face& face, const Vector* points) {
  if (face.record < 0) {
    const CPolygon& p = faces.PolygonAt(face.polygon);
    if (p.c == p.d) return Cross(points[p.c] - points[p.a], points[p.b] - points[p.a]);  // a c b
    return Cross(points[p.c] - points[p.a], points[p.b] - points[p.d]);                  // a d c b
  }
  Vector sum;
  Int32 first = -1, last = -1;
  const auto edge = [&sum, points](Int32 from, Int32 to) {
    const Vector& a = points[from];
    const Vector& b = points[to];
    sum += Vector((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
  };
  faces.ForCorners(face, [&](Int32 c) {
    if (last >= 0)
      edge(last, c);
    else
      first = c;
    last = c;
  });
  if (last >= 0) edge(last, first);
  return sum;
}

bool Usable(const Vector& area) {
  const Float squared = area.GetSquaredLength();
  return squared >= kLeastSquared && squared <= kMostSquared;
}

// The normal of a corner of face own (its area vector; zero when it has no usable normal) at a
// point, from the area vectors and directions of the point's faces: the faces within the angle of
// its own (least: the cosine) count, all usable ones when it has no normal of its own.
Vector SmoothedNormal(const std::vector<Vector>& areas, const std::vector<Vector>& units, size_t own, Float least) {
  const Vector& mine = units[own];
  const bool usable = areas[own] != Vector();
  Vector sum;
  for (size_t g = 0; g < areas.size(); ++g)
    if (!usable || Dot(units[g], mine) >= least) sum += areas[g];
  Vector n;
  if (!Unit(sum, &n)) n = usable ? mine : kFallback;
  return Written(n);
}
}  // namespace

std::optional<ObjPhong> PhongOf(const BaseObject& op) {
  const BaseTag* tag = op.GetTag(Tphong);
  if (!tag) return std::nullopt;
  const BaseContainer* data = tag->GetDataInstance();
  return ObjPhong{data->GetBool(PHONGTAG_PHONG_ANGLELIMIT), data->GetFloat(PHONGTAG_PHONG_ANGLE)};
}

ObjectNormals::ObjectNormals(const ObjectFaces& faces, const FaceOrder& order, const Matrix& world,
                             const ObjPhong& phong) {
  const PolygonObject& op = faces.object();
  const auto pointCount = static_cast<size_t>(op.GetPointCount());
  const Vector* points = op.GetPointR();
  const bool limited = phong.angleLimit && phong.angle < std::numbers::pi;
  const Float angle = std::max(phong.angle, 0.0);
  const Float least = limited ? std::cos(angle) : -2.0;

  // A face's area vector in the file's frame: the cofactor matrix of the world matrix with z negated
  // carries a face's area vector to that of its image, so the points need not be moved.
  const Vector a1(world.v1.x, world.v1.y, -world.v1.z);
  const Vector a2(world.v2.x, world.v2.y, -world.v2.z);
  const Vector a3(world.v3.x, world.v3.y, -world.v3.z);
  const Vector c1 = Cross(a2, a3), c2 = Cross(a3, a1), c3 = Cross(a1, a2);
  const auto areaOf = [&](const ObjectFaces::Face& face) {
    const Vector n = FaceArea(faces, face, points);
    return c1 * n.x + c2 * n.y + c3 * n.z;
  };

  // The room first, then its pages made present in one request: page by page, their first touches
  // cost more than the work (see heapgrowth.h).
  // Each written face's area vector in file order, worked out once: the test below reads it again.
  std::vector<Mean> faceAreas;
  faceAreas.reserve(static_cast<size_t>(op.GetPolygonCount()));
  mean_.reserve(pointCount);
  pointNormal_.reserve(pointCount);
  PrefaultHeapGrowth();
  mean_.assign(pointCount, Mean{0.0f, 0.0f, 0.0f});
  pointNormal_.assign(pointCount, 0);  // 0 while a point may have one normal, -1 once it has not

  // Each point's sum of its faces' area vectors; a point with a face without a usable normal is
  // worked out corner by corner (as is a point without faces, which has no corner).
  ForWrittenFaces(faces, order, [&](const ObjectFaces::Face& face) {
    const Vector area = areaOf(face);
    if (Usable(area)) {
      const Mean a{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.z)};
      faceAreas.push_back(a);
      faces.ForCorners(face, [&](Int32 c) {
        Mean& m = mean_[static_cast<size_t>(c)];
        m = {m.x + a.x, m.y + a.y, m.z + a.z};
      });
    } else {
      faceAreas.push_back({0.0f, 0.0f, 0.0f});  // its corners are worked out one by one anyway
      faces.ForCorners(face, [&](Int32 c) { pointNormal_[static_cast<size_t>(c)] = -1; });
    }
  });
  for (size_t p = 0; p < pointCount; ++p)
    if (pointNormal_[p] == 0) {
      Mean& m = mean_[p];
      Vector unit;
      if (Unit(Vector(m.x, m.y, m.z), &unit))
        m = {static_cast<float>(unit.x), static_cast<float>(unit.y), static_cast<float>(unit.z)};
      else
        pointNormal_[p] = -1;
    }

  // A point has one normal, its mean, when each of its faces lies within half the angle of it:
  // a.m >= cos(angle / 2) |a| for the face's area vector a and the unit mean m.
  if (limited) {
    // In single precision, as the sums are: a point this test passes near its edge has faces that
    // all meet within the angle all the same.
    const auto leastToMean = static_cast<float>(std::cos(angle / 2.0));
    const float leastSquared = leastToMean * leastToMean;
    const Mean* area = faceAreas.data();
    ForWrittenFaces(faces, order, [&](const ObjectFaces::Face& face) {
      const Mean a = *area++;
      const float squared = leastSquared * (a.x * a.x + a.y * a.y + a.z * a.z);
      faces.ForCorners(face, [&](Int32 c) {
        const Mean& m = mean_[static_cast<size_t>(c)];
        const float along = a.x * m.x + a.y * m.y + a.z * m.z;
        if (along < 0.0f || along * along < squared) pointNormal_[static_cast<size_t>(c)] = -1;
      });
    });
  }
  bool anyApart = false;
  for (size_t p = 0; p < pointCount; ++p) {
    if (pointNormal_[p] < 0) {
      anyApart = true;
      continue;
    }
    pointNormal_[p] = pointNormals_++;
    Mean& m = mean_[p];
    m = {m.x + 0.0f, m.y + 0.0f, m.z + 0.0f};  // no "-0" in the file
  }
  if (!anyApart) return;

  // The other points' corners, by point and then in file order.
  struct Corner {
    Int32 point;
    Int32 face;  // in file order
    Int32 k;
    ObjectFaces::Face at;
    bool operator<(const Corner& o) const {
      return point != o.point ? point < o.point : face != o.face ? face < o.face : k < o.k;
    }
  };
  std::vector<Corner> corners;
  Int32 faceNumber = 0;
  ForWrittenFaces(faces, order, [&](const ObjectFaces::Face& face) {
    Int32 k = 0;
    faces.ForCorners(face, [&](Int32 c) {
      if (pointNormal_[static_cast<size_t>(c)] < 0) corners.push_back({c, faceNumber, k, face});
      ++k;
    });
    ++faceNumber;
  });
  std::sort(corners.begin(), corners.end());
  std::vector<Vector> areas, units;  // a point's faces, in the order of its corners
  for (auto first = corners.begin(); first != corners.end();) {
    auto last = first;
    areas.clear();
    units.clear();
    for (; last != corners.end() && last->point == first->point; ++last) {
      Vector area = areaOf(last->at), unit;
      if (!Usable(area) || !Unit(area, &unit)) area = unit = Vector();
      areas.push_back(area);
      units.push_back(unit);
    }
    const size_t own = apartNormals_.size();
    for (auto c = first; c != last; ++c) {
      const Vector n = SmoothedNormal(areas, units, static_cast<size_t>(c - first), least);
      size_t at = own;
      while (at < apartNormals_.size() && !(apartNormals_[at] == n)) ++at;
      if (at == apartNormals_.size()) apartNormals_.push_back(n);
      apartCorners_.push_back({c->at.polygon, c->k, pointNormals_ + static_cast<Int32>(at)});
    }
    first = last;
  }
  std::sort(apartCorners_.begin(), apartCorners_.end(), [](const ApartCorner& a, const ApartCorner& b) {
    return a.polygon != b.polygon ? a.polygon < b.polygon : a.k < b.k;
  });
}

Int32 ObjectNormals::ApartNormal(Int32 polygon, Int32 k) const {
  const auto at = std::lower_bound(apartCorners_.begin(), apartCorners_.end(), ApartCorner{polygon, k, 0},
                                   [](const ApartCorner& a, const ApartCorner& b) {
                                     return a.polygon != b.polygon ? a.polygon < b.polygon : a.k < b.k;
                                   });
  return at != apartCorners_.end() && at->polygon == polygon && at->k == k ? at->normal : 0;
}
