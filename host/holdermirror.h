#pragma once
// The holder helper type (Origholder) as the stand-in host shows it: the objects generated under a
// holder whose setting ORIGHOLDER_MIRROR is 1 are shown together with their mirror images across
// the holder's plane x = 0, each as one mesh in the holder's space. With ORIGHOLDER_JOIN on, a
// point within ORIGHOLDER_JOIN_DISTANCE of the plane is joined with its image: it is put on the
// plane and both halves share it, so a half modelled up to the plane shows as one closed whole.
// The generators' own objects are left as they are; only what the host shows changes.
#include "host/baseobject.h"
#include "host/matrix.h"
#include "host/pointobject.h"
#include "host/types.h"

constexpr Int32 ORIGHOLDER_MIRROR = 1000;         // Int32: 1 mirrors across x = 0; any other value does not
constexpr Int32 ORIGHOLDER_JOIN = 1001;           // Bool: join the points near the plane with their images
constexpr Int32 ORIGHOLDER_JOIN_DISTANCE = 1002;  // Float: how far from the plane a point is joined (inclusive)

// The nearest holder above op that mirrors; null when there is none.
HOST_API const BaseObject* MirroringHolder(const BaseObject* op);

// A new polygon object in the holder's space holding mesh (taken there by toHolder) and its mirror
// image across x = 0; null when out of memory. Points: mesh's in index order (a joined one with
// x := 0), then the image of each point not joined, in the same order. Polygons: mesh's, then the
// image of each polygon with a corner off the plane (its corners in reverse order, so the image
// faces the mirrored way), in the same order; a polygon naming a point mesh lacks gets no image.
// The hidden polygons, n-gon records and polygon-selection tags cover both halves; a phong tag is
// copied as it is, so the whole is shaded as the half is.
HOST_API PolygonObject* MirrorAcrossPlane(const PolygonObject& mesh, const Matrix& toHolder, Bool join,
                                          Float joinDistance);
