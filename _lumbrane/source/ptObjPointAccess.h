#pragma once
// Point access of PtObjBaseOperator: reading, setting and moving single points by index.
//
// Every call asks the host for the point array again, so the operations stay valid after other
// operations resized the object. No index is checked: i and j must lie in 0 .. point count - 1.
// Operations on two points read point j before they write point i, so i may equal j.
#include <cmath>

#include "host/pointobject.h"
#include "host/vector.h"

template <typename T>
class PtObjPointAccess {
 public:
  const Vector* GetPointR(Int32 i) const { return Object()->GetPointR() + i; }
  Vector* GetPointW(Int32 i) { return Object()->GetPointW() + i; }

  Float GetPointX(Int32 i) const { return GetPointR(i)->x; }
  Float GetPointY(Int32 i) const { return GetPointR(i)->y; }
  Float GetPointZ(Int32 i) const { return GetPointR(i)->z; }

  void SetPointX(Int32 i, Float v) { GetPointW(i)->x = v; }
  void SetPointY(Int32 i, Float v) { GetPointW(i)->y = v; }
  void SetPointZ(Int32 i, Float v) { GetPointW(i)->z = v; }
  void SetPointXY(Int32 i, Float x, Float y) {
    Vector* p = GetPointW(i);
    p->x = x;
    p->y = y;
  }
  void SetPointXZ(Int32 i, Float x, Float z) {
    Vector* p = GetPointW(i);
    p->x = x;
    p->z = z;
  }

  void AddPointX(Int32 i, Float d) { GetPointW(i)->x += d; }
  void AddPointY(Int32 i, Float d) { GetPointW(i)->y += d; }
  void AddPointZ(Int32 i, Float d) { GetPointW(i)->z += d; }

  void MovePoint(Int32 i, const Vector& d) { *GetPointW(i) += d; }
  void MovePointXYZ(Int32 i, Float dx, Float dy, Float dz) { *GetPointW(i) += Vector(dx, dy, dz); }
  // The z offset comes first in the argument list.
  void MovePointZY(Int32 i, Float dz, Float dy) {
    Vector* p = GetPointW(i);
    p->z += dz;
    p->y += dy;
  }
  void SetPointXMoveYZ(Int32 i, Float x, Float dy, Float dz) {
    Vector* p = GetPointW(i);
    p->x = x;
    p->y += dy;
    p->z += dz;
  }

  void SetPointRelative(Int32 i, Int32 j, const Vector& d) {
    const Vector from = *GetPointR(j);
    *GetPointW(i) = from + d;
  }
  void SetPointRelativeXYZ(Int32 i, Int32 j, Float dx, Float dy, Float dz) {
    SetPointRelative(i, j, Vector(dx, dy, dz));
  }
  void SetPointZRelative(Int32 i, Int32 j, Float dz) {
    const Float z = GetPointZ(j);
    SetPointZ(i, z + dz);
  }

  void CopyPointX(Int32 i, Int32 j) { SetPointX(i, GetPointX(j)); }
  void CopyPointY(Int32 i, Int32 j) { SetPointY(i, GetPointY(j)); }
  void CopyPointZ(Int32 i, Int32 j) { SetPointZ(i, GetPointZ(j)); }
  void CopyPointXZ(Int32 i, Int32 j) { SetPointXZ(i, GetPointX(j), GetPointZ(j)); }

  Float PointDistance(Int32 i, Int32 j) const { return (*GetPointR(j) - *GetPointR(i)).GetLength(); }
  // x of j minus x of i, or its magnitude when signedResult is false.
  Float PointDistanceX(Int32 i, Int32 j, Bool signedResult) const {
    const Float d = GetPointX(j) - GetPointX(i);
    return signedResult ? d : std::fabs(d);
  }

 protected:
  PtObjPointAccess() = default;
  ~PtObjPointAccess() = default;

 private:
  PointObject* Object() const { return static_cast<const T&>(*this).PointOp(); }
};
