#pragma once
// The normals the OBJ writer gives the corners of an object shown smooth (one with a phong tag), as
// the host shades it: a corner's normal averages the normals of the written faces around its point
// that lie within the tag's angle of its own face's normal (all of them when the angle limit is
// off), so that faces across an edge sharper than the angle keep their own.
//
// Everything is in the file's frame (the host's z negated, each face's corners in the file's order,
// see objwriter.h), so a face's normal by the right-hand rule points out of the mesh. A face's normal
// is its area vector's direction (a triangle's or quad's from its diagonals, an n-gon's by Newell's
// method along its outline), and a face weighs by its area: a face split into smaller ones weighs as
// much as before. Hidden faces, not written, do not count.
//
// Faces without a usable normal (no area, one beyond about 1e-140 or 1e140, or a coordinate that is
// not finite) count for no corner; each of their own corners takes the average of all usable faces
// around its point. A corner whose average vanishes (faces that cancel) takes its face's normal, and
// one with nothing usable at all the file's +z (toward the face). So every normal is finite and of
// unit length.
//
// Numbering: first one normal for each point whose faces all lie within half the angle of their
// mean (then every two lie within the angle of each other, and every corner there takes the same),
// in point order; then the distinct normals of each other point, points in order, each point's in
// the order of its corners in the file. A mesh smooth everywhere has one normal per point. Besides
// one single-precision vector and one index per point, an object holds a few numbers per corner of
// the other points.
#include <optional>
#include <vector>

#include "host/baseobject.h"
#include "host/matrix.h"
#include "host/objfaces.h"
#include "host/types.h"

// What the phong tag asks: the angle (radians) applies only with the limit on.
struct ObjPhong {
  bool angleLimit = false;
  Float angle = 0.0;
};

// The settings of op's phong tag; none when op shows flat.
std::optional<ObjPhong> PhongOf(const BaseObject& op);

class ObjectNormals {
 public:
  // The normals of the faces order writes, their points taken by world into the host's world.
  ObjectNormals(const ObjectFaces& faces, const FaceOrder& order, const Matrix& world, const ObjPhong& phong);

  // The normals in their order are those of the slots from 0 to Slots() - 1 that have one: slot i
  // below the point count is point i's (if it has one normal), each later one a normal of the other
  // points. Unit length, in the file's frame.
  Int32 Slots() const { return static_cast<Int32>(pointNormal_.size() + apartNormals_.size()); }
  // False when the slot has no normal.
  bool SlotNormal(Int32 slot, Vector* normal) const {
    const auto i = static_cast<size_t>(slot);
    if (i >= pointNormal_.size()) {
      *normal = apartNormals_[i - pointNormal_.size()];
      return true;
    }
    if (pointNormal_[i] < 0) return false;
    const Mean& m = mean_[i];
    *normal = Vector(m.x, m.y, m.z);
    return true;
  }
  Int32 Count() const { return pointNormals_ + static_cast<Int32>(apartNormals_.size()); }

  // The normal (0-based, in the order above) of corner k, at point, of the face standing at polygon,
  // corners counted in the file's order.
  Int32 CornerNormal(Int32 polygon, Int32 k, Int32 point) const {
    const Int32 n = pointNormal_[static_cast<size_t>(point)];
    return n >= 0 ? n : ApartNormal(polygon, k);
  }

 private:
  struct ApartCorner {
    Int32 polygon;
    Int32 k;
    Int32 normal;
  };
  Int32 ApartNormal(Int32 polygon, Int32 k) const;

  // Single precision, as a reader holds a normal: fresh memory is dear on a virtual machine, where
  // each page's first touch costs a trip to the machine below.
  struct Mean {
    float x, y, z;
  };
  std::vector<Mean> mean_;          // per point: its normal, where it has one
  std::vector<Int32> pointNormal_;  // per point: its normal's number, -1 for none or several
  Int32 pointNormals_ = 0;
  std::vector<Vector> apartNormals_;
  std::vector<ApartCorner> apartCorners_;  // by polygon and corner
};
