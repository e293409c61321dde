#pragma once
// A Wavefront OBJ writer for polygon objects: the stand-in host's way to show what it would draw.
//
// Frame: OBJ's right-handed one, y up, the front (the host's -z) toward +z. A file of any entries
// starts with a comment line saying so (kWavefrontObjFrameLine); each point is transformed by the
// entry's world matrix and then has its z negated (a zero is written "0"), and each face keeps its
// first corner and has the others in reverse order (a b c d is written a d c b), so that a face's
// normal still points out of the mesh and a reader's fan of triangles from the first corner is the
// host's (a bent quad split along a-c). Nothing else of the host's convention changes.
//
// File layout: one "o" per entry, with every point of the object in index order (vertex k + 1 of
// the object is its point k, indices counting on across the file), written with 17 significant
// digits so that they read back exactly. Then the faces: an n-gon as one face along its record's
// outline (its member polygons not written on their own), each other polygon as a triangle or quad;
// hidden polygons are left out (an n-gon with any hidden member too). An n-gon stands at its lowest
// member in the polygon order.
//
// Shading: an object with a phong tag is shown smooth, as the host shades it. After its points come
// its normals ("vn" lines, unit length, in the file's frame, four decimals; numbered on across the
// file like the points), then "s 1" before its
// faces, and every corner of its faces is written vertex//normal. A corner's normal follows the
// tag: it averages, weighted by area, the normals of the written faces around its point that lie
// within the tag's angle of its own face's (all of them with the angle limit off), so that an edge
// sharper than the angle stays hard; each point's distinct normals are written once (objnormals.h
// has the numbering and what faces without an area get). An object without a phong tag is written
// flat as before: no normals, and no "s" line unless a smooth object before it in the file left
// "s 1" set, which "s off" ends.
//
// Groups: an object with polygon-selection tags has its faces grouped by them. A face's groups are
// the tags that select it (an n-gon: that select any of its members), in tag order; a face in several
// tags is written under one "g" line naming all of them (OBJ's way of putting an element in several
// groups), a face in none under "g default". Groups come in the order of their first face, and
// within a group the faces keep polygon order. Names have whitespace turned into '_'. An object
// without such tags gets a group named after the object when the file holds several objects (so no
// object's faces fall under the group the object before it left open), and no "g" line in a file
// of its own. Coordinates are written whatever they are, non-finite ones too.
#include <string_view>
#include <vector>

#include "host/filename.h"
#include "host/hoststring.h"
#include "host/matrix.h"
#include "host/pointobject.h"

// The first line of a file of any entries.
inline constexpr std::string_view kWavefrontObjFrameLine =
    "# right-handed, y up, face toward +z (the host's z negated)\n";

struct WavefrontObjEntry {
  const PolygonObject* object = nullptr;
  Matrix world;
  String name;
};

// Writes the entries into file. False with reason (when not null) when an entry has no object, a
// polygon names a point outside its object (both found before the file is opened), or the file
// cannot be opened or written (the writing stops at the first failed write). The text is formatted
// in pieces, on a few threads when the output is large enough to pay for them, and written in order
// from the calling thread; beside a few pieces the writer holds one index per polygon and two per
// n-gon member, and for each object shown smooth one normal and one index per point and a few
// numbers per corner where faces meet at an edge the angle keeps hard.
HOST_API Bool WriteWavefrontObj(const std::vector<WavefrontObjEntry>& entries, const Filename& file,
                                String* reason = nullptr);

// How the writer cuts its work: the file's bytes never depend on it. Threads are the ones besides
// the calling thread; -1 lets the writer choose from the machine and the size of the output.
struct WavefrontObjSplit {
  Int32 pointsPerPiece = 512;
  Int32 facesPerPiece = 1024;
  Int32 threads = -1;
};
HOST_API Bool WriteWavefrontObj(const std::vector<WavefrontObjEntry>& entries, const Filename& file, String* reason,
                                const WavefrontObjSplit& split);
