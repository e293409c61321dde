#include "host/objnormals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/basetag.h"
#include "host/typeids.h"

namespace {
// Toward the face: the normal of a corner with no usable face around its point.
constexpr Vector kFallback(0.0, 0.0, 1.0);

// v scaled to unit length; false when it has none (zero or not finite). Scaled by its largest part
// first, so that neither tiny nor huge vectors lose their direction on the way.
struct FaceNormal {
  Vector unit;
  Float area = 0.0;  // twice the area; 0 for a face without a usable normal
};

// A corner of a point: its face (in file order) and its place among all written corners.
struct Incidence {
  Int32 face;
  Int32 corner;
};

bool Unit(const Vector& v, Vector* out) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
  const Float most = std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
  if (!(most > 0.0)) return false;
  const Vector s = v / most;
  *out = s / s.GetLength();
  return true;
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
  const auto forFaces = [&faces, &order](auto&& f) {
    for (const FaceOrder::Group& group : order.groups())
      for (Int32 i = group.first; i >= 0; i = order.Next(i)) {
        ObjectFaces::Face face{i, -1};
        if (faces.HasNgons()) faces.At(i, &face);
        f(face);
      }
  };

  // An area vector taken into the file's frame: the cofactor matrix of the world matrix with z
  // negated carries a face's area vector to that of its image, so the points need not be moved.
  const Vector a1(world.v1.x, world.v1.y, -world.v1.z);
  const Vector a2(world.v2.x, world.v2.y, -world.v2.z);
  const Vector a3(world.v3.x, world.v3.y, -world.v3.z);
  const Vector c1 = Cross(a2, a3), c2 = Cross(a3, a1), c3 = Cross(a1, a2);

  // Each written face's direction and area (Newell's vector along its corners in the file's order:
  // twice the area), and how many corners each point has.
  faceFirst_.assign(static_cast<size_t>(op.GetPolygonCount()), -1);
  std::vector<FaceNormal> faceNormals;
  faceNormals.reserve(static_cast<size_t>(op.GetPolygonCount()));
  std::vector<Int32> pointFirst(pointCount + 1, 0);
  Int32 corners = 0;
  forFaces([&](const ObjectFaces::Face& face) {
    faceFirst_[static_cast<size_t>(face.polygon)] = corners;
    Int32 first = -1, last = -1;
    Vector n;
    const auto edge = [&n, points](Int32 from, Int32 to) {
      const Vector& a = points[from];
      const Vector& b = points[to];
      n += Vector((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    };
    faces.ForCorners(face, [&](Int32 c) {
      if (last >= 0)
        edge(last, c);
      else
        first = c;
      last = c;
      ++pointFirst[static_cast<size_t>(c)];
      ++corners;
    });
    edge(last, first);
    FaceNormal& f = faceNormals.emplace_back();
    const Vector area = c1 * n.x + c2 * n.y + c3 * n.z;
    if (Unit(area, &f.unit)) f.area = area.GetLength();
  });

  // Each point's corners: counted, summed up to each point's end, then filled from the end, so that
  // pointFirst[p] ends at the first and a point's corners stand in reverse file order.
  for (size_t p = 1; p < pointCount; ++p) pointFirst[p] += pointFirst[p - 1];
  pointFirst[pointCount] = corners;
  std::vector<Incidence> pointCorners(static_cast<size_t>(corners));
  {
    Int32 face = 0, corner = 0;
    forFaces([&](const ObjectFaces::Face& f) {
      faces.ForCorners(f, [&](Int32 c) {
        pointCorners[static_cast<size_t>(--pointFirst[static_cast<size_t>(c)])] = {face, corner++};
      });
      ++face;
    });
  }

  // The faces within the angle of a corner's face count for it.
  const Float least = phong.angleLimit ? std::cos(std::clamp(phong.angle, 0.0, std::numbers::pi)) : -2.0;
  cornerNormal_.assign(static_cast<size_t>(corners), 0);
  normals_.reserve(pointCount);
  for (size_t p = 0; p < pointCount; ++p) {
    const Incidence* first = pointCorners.data() + pointFirst[p];
    const Incidence* last = pointCorners.data() + pointFirst[p + 1];
    const size_t own = normals_.size();  // this point's normals start here
    for (const Incidence* c = last; c-- != first;) {
      const FaceNormal& f = faceNormals[static_cast<size_t>(c->face)];
      const bool usable = f.area > 0.0;
      Vector sum;
      for (const Incidence* o = last; o-- != first;) {
        const FaceNormal& g = faceNormals[static_cast<size_t>(o->face)];
        if (!usable || Dot(g.unit, f.unit) >= least) sum += g.unit * g.area;
      }
      Vector n;
      if (!Unit(sum, &n)) n = usable ? f.unit : kFallback;
      n.x += 0.0;  // no "-0" in the file
      n.y += 0.0;
      n.z += 0.0;
      size_t k = own;
      while (k < normals_.size() && !(normals_[k] == n)) ++k;
      if (k == normals_.size()) normals_.push_back(n);
      cornerNormal_[static_cast<size_t>(c->corner)] = static_cast<Int32>(k);
    }
  }
}
