#pragma once
// Cutting polygons along edge paths, melting polygon groups and extruding polygons.
#include "exObjectCore.h"

template <typename T>
class PgObjUniteOperator : public virtual exPolygonObjectCore {
 protected:
  PgObjUniteOperator() : exBaseObjectCore(kBasePart) {}
};
