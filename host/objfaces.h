#pragma once
// The faces of one polygon object as the OBJ writer writes them, and their order in the file.
//
// ObjectFaces reads straight from the polygon array: an n-gon is one face at its lowest member; a
// record whose outline cannot be read is left out (its members are plain polygons), and a polygon
// listed by several records belongs to the last. It holds two entries per n-gon member and nothing
// per plain polygon, and is only read once built (several threads may read it at once).
//
// FaceOrder puts the written faces (hidden ones left out) into their groups and chains each group's
// faces in polygon order; groups come in the order of their first face. It holds one index per
// polygon and one entry per distinct set of selection tags met.
#include <string>
#include <utility>
#include <vector>

#include "host/pointobject.h"

class ObjectFaces {
 public:
  struct Face {
    Int32 polygon = -1;
    Int32 record = -1;  // -1: a plain polygon
  };

  explicit ObjectFaces(const PolygonObject& op);

  const PolygonObject& object() const { return op_; }
  // False when every face is a plain polygon (and FaceOf(i) is i).
  bool HasNgons() const { return !owners_.empty(); }
  // The face that stands at polygon i; false when i is an n-gon member other than the lowest.
  bool At(Int32 i, Face* face) const {
    face->polygon = i;
    face->record = owners_.empty() ? -1 : RecordOf(i);
    return face->record < 0 || Members(face->record).first->polygon == i;
  }
  // The polygon the face of polygon i stands at (i itself unless i is an n-gon member).
  Int32 FaceOf(Int32 i) const {
    const Int32 r = owners_.empty() ? -1 : RecordOf(i);
    return r < 0 ? i : Members(r).first->polygon;
  }
  // True when every written face names points the object has.
  bool CornersInRange() const;

  const CPolygon& PolygonAt(Int32 i) const { return polygons_[i]; }

  template <typename F>
  void ForMembers(const Face& face, F&& f) const {
    if (face.record < 0) {
      f(face.polygon);
      return;
    }
    const auto [first, last] = Members(face.record);
    for (const Link* m = first; m != last; ++m) f(m->polygon);
  }

  // Calls f for every n-gon member that is not the polygon its face stands at.
  template <typename F>
  void ForLaterMembers(F&& f) const {
    for (size_t k = 0; k < members_.size(); ++k)
      if (k > 0 && members_[k - 1].record == members_[k].record) f(members_[k].polygon);
  }

  // Calls f for the face's corners in the file's order: the polygon's or the n-gon outline's first
  // corner, then the others in reverse order (the file's frame is mirrored in z, see objwriter.h).
  template <typename F>
  void ForCorners(const Face& face, F&& f) const {
    if (face.record < 0) {
      const CPolygon& p = polygons_[face.polygon];
      f(p[0]);
      for (Int32 k = hostmesh::CornerCount(p); --k > 0;) f(p[k]);
      return;
    }
    const std::vector<UInt32>& edges = op_.GetNgonBase()->Records()[static_cast<size_t>(face.record)].edges;
    const auto start = [this](UInt32 e) {
      return hostmesh::SideStart(polygons_[Pgon::EdgePolygon(e)], Pgon::EdgeSide(e));
    };
    f(start(edges.front()));
    for (auto e = edges.rbegin(); e + 1 != edges.rend(); ++e) f(start(*e));
  }

 private:
  struct Link {
    Int32 polygon;
    Int32 record;
  };
  static bool ByPolygon(const Link& a, const Link& b) {
    return a.polygon != b.polygon ? a.polygon < b.polygon : a.record < b.record;
  }
  static bool ByRecord(const Link& a, const Link& b) {
    return a.record != b.record ? a.record < b.record : a.polygon < b.polygon;
  }

  bool Readable(const Pgon& record, Int32 count) const;
  Int32 RecordOf(Int32 i) const;
  // Never empty for a record some polygon belongs to.
  std::pair<const Link*, const Link*> Members(Int32 r) const;

  const PolygonObject& op_;
  const CPolygon* polygons_;
  std::vector<Link> owners_;   // by polygon
  std::vector<Link> members_;  // by record, then polygon
};

class FaceOrder {
 public:
  struct Group {
    std::string line;  // "g names\n"; for an object without selection tags, the line it was given
    Int32 first = -1;  // the polygon of the group's first face
  };

  // Groups by op's polygon-selection tags; an object without any gets one group with untaggedLine
  // (empty: no line).
  explicit FaceOrder(const ObjectFaces& faces, std::string untaggedLine = {});

  const std::vector<Group>& groups() const { return groups_; }
  // The polygon of the next face of the same group, -1 after the last.
  Int32 Next(Int32 polygon) const { return next_[static_cast<size_t>(polygon)]; }

 private:
  std::vector<Group> groups_;
  std::vector<Int32> next_;
};

// A name usable as one word of an "o" or "g" line.
std::string ObjWord(const String& name, const char* fallback);
