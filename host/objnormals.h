#pragma once
// The normals the OBJ writer gives the corners of an object shown smooth (one with a phong tag), as
// the host shades it: a corner's normal averages the normals of the written faces around its point
// that lie within the tag's angle of its own face's normal (all of them when the angle limit is
// off), so that faces across an edge sharper than the angle keep their own.
//
// Everything is in the file's frame (the host's z negated, each face's corners in the file's order,
// see objwriter.h), so a face's normal by the right-hand rule points out of the mesh. A face's normal
// is its outline's (Newell's method, so an n-gon and a bent quad get a sound one) and weighs by the
// face's area: a face split into smaller ones weighs as much as before. Hidden faces, not written,
// do not count.
//
// Faces without a usable normal (no area, or a coordinate that is not finite) count for no corner;
// each of their own corners takes the average of all usable faces around its point. A corner whose
// average vanishes (faces that cancel) takes its face's normal, and one with nothing usable at all
// the file's +z (toward the face). So every normal is finite and of unit length.
//
// Each point's distinct normals are kept once, points in index order and each point's in the order
// of its faces in the file: a mesh smooth everywhere has one normal per point.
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

  // Unit length, in the file's frame.
  const std::vector<Vector>& normals() const { return normals_; }
  // The normals (indices into normals()) of the corners of the face standing at polygon i, in the
  // file's corner order; only for a written face.
  const Int32* CornersOf(Int32 polygon) const {
    return cornerNormal_.data() + faceFirst_[static_cast<size_t>(polygon)];
  }

 private:
  std::vector<Vector> normals_;
  std::vector<Int32> faceFirst_;     // per polygon: its face's first corner, -1 for none written
  std::vector<Int32> cornerNormal_;  // per written corner, faces in the file's order
};
