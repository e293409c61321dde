#include "host/objwriter.h"

#include <algorithm>
#include <string>

#include "host/basefile.h"
#include "host/basetag.h"
#include "host/objtext.h"
#include "host/typeids.h"

namespace {
// A name usable as one word of an "o" or "g" line.
std::string Word(const String& name, const char* fallback) {
  std::string out = name.Str();
  for (char& ch : out)
    if (static_cast<unsigned char>(ch) <= ' ') ch = '_';
  return out.empty() ? fallback : out;
}

// The faces of one object, read straight from its polygon array. An n-gon is one face at its lowest
// member; a record whose outline cannot be read is left out (its members are plain polygons), and a
// polygon listed by several records belongs to the last. Holds two entries per n-gon member and
// nothing per plain polygon.
class ObjectFaces {
 public:
  struct Face {
    Int32 polygon = -1;
    Int32 record = -1;  // -1: a plain polygon
  };

  explicit ObjectFaces(const PolygonObject& op) : op_(op), polygons_(op.GetPolygonR()) {
    const Int32 count = op.GetPolygonCount();
    const std::vector<Pgon>& records = op.GetNgonBase()->Records();
    for (size_t r = 0; r < records.size(); ++r)
      if (Readable(records[r], count))
        for (UInt32 e : records[r].edges) owners_.push_back({Pgon::EdgePolygon(e), static_cast<Int32>(r)});
    std::sort(owners_.begin(), owners_.end(), ByPolygon);
    size_t kept = 0;  // the last record of each polygon
    for (size_t k = 0; k < owners_.size(); ++k)
      if (k + 1 == owners_.size() || owners_[k + 1].polygon != owners_[k].polygon) owners_[kept++] = owners_[k];
    owners_.resize(kept);
    members_ = owners_;
    std::sort(members_.begin(), members_.end(), ByRecord);
  }

  // The face that stands at polygon i; false when i is an n-gon member other than the lowest.
  bool At(Int32 i, Face* face) const {
    face->polygon = i;
    face->record = RecordOf(i);
    return face->record < 0 || Members(face->record).first->polygon == i;
  }

  const CPolygon& PolygonAt(Int32 i) const { return polygons_[i]; }

  template <typename F>
  bool AnyMember(const Face& face, F&& pred) const {
    if (face.record < 0) return pred(face.polygon);
    const auto [first, last] = Members(face.record);
    for (const Link* m = first; m != last; ++m)
      if (pred(m->polygon)) return true;
    return false;
  }

  template <typename F>
  void ForCorners(const Face& face, F&& f) const {
    if (face.record < 0) {
      const CPolygon& p = polygons_[face.polygon];
      for (Int32 k = 0; k < hostmesh::CornerCount(p); ++k) f(p[k]);
      return;
    }
    for (UInt32 e : op_.GetNgonBase()->Records()[static_cast<size_t>(face.record)].edges)
      f(hostmesh::SideStart(polygons_[Pgon::EdgePolygon(e)], Pgon::EdgeSide(e)));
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

  bool Readable(const Pgon& record, Int32 count) const {
    for (UInt32 e : record.edges) {
      const Int32 p = Pgon::EdgePolygon(e);
      if ((e & Pgon::kInnerEdgeBit) != 0 || p >= count || Pgon::EdgeSide(e) >= hostmesh::CornerCount(polygons_[p]))
        return false;
    }
    return true;
  }
  Int32 RecordOf(Int32 i) const {
    if (owners_.empty()) return -1;
    const auto it = std::lower_bound(owners_.begin(), owners_.end(), Link{i, -1}, ByPolygon);
    return it != owners_.end() && it->polygon == i ? it->record : -1;
  }
  // Never empty for a record some polygon belongs to.
  std::pair<const Link*, const Link*> Members(Int32 r) const {
    const auto first = std::lower_bound(members_.begin(), members_.end(), r,
                                        [](const Link& a, Int32 record) { return a.record < record; });
    auto last = first;
    while (last != members_.end() && last->record == r) ++last;
    const Link* data = members_.data();
    return {data + (first - members_.begin()), data + (last - members_.begin())};
  }

  const PolygonObject& op_;
  const CPolygon* polygons_;
  std::vector<Link> owners_;   // by polygon
  std::vector<Link> members_;  // by record, then polygon
};

// True when every written face of op names points op has.
bool FacesInRange(const PolygonObject& op) {
  const ObjectFaces faces(op);
  const Int32 points = op.GetPointCount();
  bool ok = true;
  ObjectFaces::Face face;
  for (Int32 i = 0; i < op.GetPolygonCount() && ok; ++i)
    if (faces.At(i, &face))
      faces.ForCorners(face, [&](Int32 c) { ok = ok && c >= 0 && c < points; });
  return ok;
}

void PutVertices(const WavefrontObjEntry& entry, ObjText& out) {
  const Vector* points = entry.object->GetPointR();
  const Int32 count = entry.object->GetPointCount();
  for (Int32 i = 0; i < count && out.ok(); ++i) {
    const Vector p = entry.world * points[i];
    char* at = out.Room(3 * (ObjText::kNumberRoom + 1) + 2);
    *at++ = 'v';
    *at++ = ' ';
    at = ObjText::Number(at, p.x);
    *at++ = ' ';
    at = ObjText::Number(at, p.y);
    *at++ = ' ';
    at = ObjText::Number(at, p.z);
    *at++ = '\n';
    out.Commit(at);
  }
}

void PutFace(const ObjectFaces& faces, const ObjectFaces::Face& face, Int64 base, ObjText& out) {
  if (face.record < 0) {  // a plain polygon: one reservation for the whole line
    const CPolygon& p = faces.PolygonAt(face.polygon);
    const Int32 n = hostmesh::CornerCount(p);
    char* at = out.Room(2 + 4 * (ObjText::kNumberRoom + 1));
    *at++ = 'f';
    for (Int32 k = 0; k < n; ++k) {
      *at++ = ' ';
      at = ObjText::Index(at, base + p[k] + 1);
    }
    *at++ = '\n';
    out.Commit(at);
    return;
  }
  out.Put('f');
  faces.ForCorners(face, [&](Int32 c) {
    char* at = out.Room(ObjText::kNumberRoom + 1);
    *at++ = ' ';
    out.Commit(ObjText::Index(at, base + c + 1));
  });
  out.Put('\n');
}

// The groups of one object's faces: a face's group is named by the tags that select it (any of an
// n-gon's members), "default" when none does. Faces are chained per group in polygon order, so the
// groups can be written one after the other without a scan of every face per group.
class FaceGroups {
 public:
  FaceGroups(const PolygonObject& op, const std::vector<const SelectionTag*>& tags)
      : tags_(tags), words_((tags.size() + 63) / 64), key_(words_), next_(static_cast<size_t>(op.GetPolygonCount()), -1) {
    for (const SelectionTag* tag : tags) tagWords_.push_back(Word(tag->GetName(), "selection"));
  }

  // Adds the face standing at polygon face.polygon (faces come in polygon order).
  void Add(const ObjectFaces& faces, const ObjectFaces::Face& face) {
    std::fill(key_.begin(), key_.end(), 0);
    for (size_t t = 0; t < tags_.size(); ++t) {
      const BaseSelect* sel = tags_[t]->GetBaseSelect();
      if (faces.AnyMember(face, [sel](Int32 p) { return sel->IsSelected(p); })) key_[t / 64] |= UInt64{1} << (t % 64);
    }
    Group& g = groups_[static_cast<size_t>(GroupOf())];
    if (g.last < 0)
      g.first = face.polygon;
    else
      next_[static_cast<size_t>(g.last)] = face.polygon;
    g.last = face.polygon;
  }

  // Writes each group's line and its faces, groups in the order of their first face.
  void Put(const ObjectFaces& faces, Int64 base, ObjText& out) const {
    ObjectFaces::Face face;
    for (const Group& g : groups_) {
      out.Put("g ");
      out.Put(g.name);
      out.Put('\n');
      for (Int32 i = g.first; i >= 0 && out.ok(); i = next_[static_cast<size_t>(i)]) {
        faces.At(i, &face);
        PutFace(faces, face, base, out);
      }
    }
  }

 private:
  struct Group {
    std::string name;
    Int32 first = -1;
    Int32 last = -1;
  };

  // The group of the tag set in key_; faces in different sets can share a group by its name.
  Int32 GroupOf() {
    const size_t sets = setGroup_.size();
    for (size_t k = 0; k < sets; ++k) {
      const size_t s = (lastSet_ + k) % sets;  // the previous face's set first
      if (std::equal(key_.begin(), key_.end(), setKeys_.begin() + static_cast<std::ptrdiff_t>(s * words_))) {
        lastSet_ = s;
        return setGroup_[s];
      }
    }
    std::string name;
    for (size_t t = 0; t < tags_.size(); ++t)
      if ((key_[t / 64] >> (t % 64)) & 1) name += (name.empty() ? "" : " ") + tagWords_[t];
    if (name.empty()) name = "default";
    Int32 group = -1;
    for (size_t g = 0; g < groups_.size() && group < 0; ++g)
      if (groups_[g].name == name) group = static_cast<Int32>(g);
    if (group < 0) {
      group = static_cast<Int32>(groups_.size());
      groups_.push_back({std::move(name)});
    }
    setKeys_.insert(setKeys_.end(), key_.begin(), key_.end());
    setGroup_.push_back(group);
    lastSet_ = sets;
    return group;
  }

  const std::vector<const SelectionTag*>& tags_;
  std::vector<std::string> tagWords_;
  size_t words_;
  std::vector<UInt64> key_;      // the tags selecting the face at hand, one bit each
  std::vector<UInt64> setKeys_;  // every tag set met, words_ words each
  std::vector<Int32> setGroup_;
  size_t lastSet_ = 0;
  std::vector<Group> groups_;
  std::vector<Int32> next_;  // per polygon: the next face of its group, -1 at the end
};

void PutFaces(const PolygonObject& op, Int64 base, ObjText& out) {
  const ObjectFaces faces(op);
  const BaseSelect* hidden = op.GetPolygonH();
  const auto isHidden = [hidden](Int32 p) { return hidden->IsSelected(p); };
  std::vector<const SelectionTag*> tags;
  for (const BaseTag* tag : op.GetTags())
    if (tag->GetType() == Tpolygonselection)
      if (const auto* sel = dynamic_cast<const SelectionTag*>(tag)) tags.push_back(sel);
  ObjectFaces::Face face;
  if (tags.empty()) {
    for (Int32 i = 0; i < op.GetPolygonCount() && out.ok(); ++i)
      if (faces.At(i, &face) && !faces.AnyMember(face, isHidden)) PutFace(faces, face, base, out);
    return;
  }
  FaceGroups groups(op, tags);
  for (Int32 i = 0; i < op.GetPolygonCount(); ++i)
    if (faces.At(i, &face) && !faces.AnyMember(face, isHidden)) groups.Add(faces, face);
  groups.Put(faces, base, out);
}
}  // namespace

Bool WriteWavefrontObj(const std::vector<WavefrontObjEntry>& entries, const Filename& file, String* reason) {
  auto fail = [reason](const std::string& why) {
    if (reason) *reason = String(why);
    return false;
  };
  // Everything that can make the entries unwritable is checked before the file is touched.
  for (size_t e = 0; e < entries.size(); ++e) {
    if (!entries[e].object) return fail("entry " + std::to_string(e) + " has no object");
    if (!FacesInRange(*entries[e].object))
      return fail("object " + Word(entries[e].name, "object") + " has a polygon naming a point it does not have");
  }

  BaseFile* handle = BaseFile::Alloc();
  if (!handle) return fail("out of memory");
  const std::string path = file.GetSystemPath();
  if (!handle->Open(file, FILEOPEN::WRITE)) {
    BaseFile::Free(handle);
    return fail("cannot open " + path + " for writing");
  }
  bool ok = true;
  {
    ObjText out(handle);
    Int64 base = 0;  // vertices written before this object
    for (size_t e = 0; e < entries.size() && out.ok(); ++e) {
      out.Put("o ");
      out.Put(Word(entries[e].name, "object"));
      out.Put('\n');
      PutVertices(entries[e], out);
      PutFaces(*entries[e].object, base, out);
      base += entries[e].object->GetPointCount();
    }
    ok = out.Flush();
  }
  ok = handle->Close() && ok;
  BaseFile::Free(handle);
  if (!ok) return fail("cannot write " + path);
  return true;
}
