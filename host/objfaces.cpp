#include "host/objfaces.h"

#include <algorithm>
#include <cstring>

#include "host/basetag.h"
#include "host/typeids.h"

std::string ObjWord(const String& name, const char* fallback) {
  std::string out = name.Str();
  for (char& ch : out)
    if (static_cast<unsigned char>(ch) <= ' ') ch = '_';
  return out.empty() ? fallback : out;
}

ObjectFaces::ObjectFaces(const PolygonObject& op) : op_(op), polygons_(op.GetPolygonR()) {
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

bool ObjectFaces::CornersInRange() const {
  const auto points = static_cast<UInt32>(op_.GetPointCount());
  const Int32 count = op_.GetPolygonCount();
  // Every written corner is a corner of some polygon: when all of those are in range, so are they.
  // A polygon's four corners are compared at once.
  bool outside = false;
#if defined(__GNUC__)
  using Corners = UInt32 __attribute__((vector_size(sizeof(CPolygon))));
  using Mask = Int32 __attribute__((vector_size(sizeof(CPolygon))));
  static_assert(sizeof(CPolygon) == 4 * sizeof(Int32), "a polygon is its four corners");
  const Corners limit = Corners{} + points;
  Mask inside = ~Mask{};
  for (Int32 i = 0; i < count; ++i) {
    Corners corners;
    std::memcpy(&corners, &polygons_[i], sizeof corners);
    inside &= corners < limit;
  }
  outside = (inside[0] & inside[1] & inside[2] & inside[3]) == 0;
#else
  for (Int32 i = 0; i < count; ++i) {
    const CPolygon& p = polygons_[i];
    outside |= (static_cast<UInt32>(p.a) >= points) | (static_cast<UInt32>(p.b) >= points) |
               (static_cast<UInt32>(p.c) >= points) | (static_cast<UInt32>(p.d) >= points);
  }
#endif
  if (!outside) return true;
  // Else only the corners that are written count (an n-gon's outline, not its inner corners).
  bool ok = true;
  Face face;
  for (Int32 i = 0; i < count && ok; ++i)
    if (At(i, &face)) ForCorners(face, [&](Int32 c) { ok = ok && static_cast<UInt32>(c) < points; });
  return ok;
}

bool ObjectFaces::Readable(const Pgon& record, Int32 count) const {
  for (UInt32 e : record.edges) {
    const Int32 p = Pgon::EdgePolygon(e);
    if ((e & Pgon::kInnerEdgeBit) != 0 || p >= count || Pgon::EdgeSide(e) >= hostmesh::CornerCount(polygons_[p]))
      return false;
  }
  return true;
}

Int32 ObjectFaces::RecordOf(Int32 i) const {
  const auto it = std::lower_bound(owners_.begin(), owners_.end(), Link{i, -1}, ByPolygon);
  return it != owners_.end() && it->polygon == i ? it->record : -1;
}

std::pair<const ObjectFaces::Link*, const ObjectFaces::Link*> ObjectFaces::Members(Int32 r) const {
  const auto first = std::lower_bound(members_.begin(), members_.end(), r,
                                      [](const Link& a, Int32 record) { return a.record < record; });
  auto last = first;
  while (last != members_.end() && last->record == r) ++last;
  const Link* data = members_.data();
  return {data + (first - members_.begin()), data + (last - members_.begin())};
}

namespace {
// A set of selection tags: its last tag added to a set of earlier tags, so sets grow one tag at a
// time, in tag order. Set 0 holds no tag.
struct TagSet {
  Int32 parent;
  Int32 tag;
};

// Moves each face that tag selects (face of each selected polygon, by faceOf) from its set to that
// set with the tag added, making the bigger sets as they are first needed. A tag makes at most as
// many new sets as there are, so the loop needs no growing array.
template <typename FaceOf>
void AddTag(const std::vector<Int32>& selected, Int32 tag, Int32 count, FaceOf faceOf, Int32* faceSet,
            std::vector<TagSet>& sets) {
  const size_t before = sets.size();
  std::vector<Int32> added(before, -1);  // per set: the set with the tag added
  sets.resize(2 * before);
  TagSet* const set = sets.data();
  Int32* const bigger = added.data();
  Int32 made = static_cast<Int32>(before);
  for (Int32 p : selected) {
    if (p >= count) break;  // ascending
    Int32& s = faceSet[faceOf(p)];
    if (set[s].tag == tag) continue;  // another member of the same n-gon
    if (bigger[s] < 0) {
      bigger[s] = made;
      set[made++] = {s, tag};
    }
    s = bigger[s];
  }
  sets.resize(static_cast<size_t>(made));
}
}  // namespace

FaceOrder::FaceOrder(const ObjectFaces& faces, std::string untaggedLine) {
  const PolygonObject& op = faces.object();
  const Int32 count = op.GetPolygonCount();
  std::vector<const SelectionTag*> tags;
  for (const BaseTag* tag : op.GetTags())
    if (tag->GetType() == Tpolygonselection)
      if (const auto* sel = dynamic_cast<const SelectionTag*>(tag)) tags.push_back(sel);

  // First next_ holds, per face, the set of tags that select it (any of an n-gon's members), with one
  // more entry at the end that takes the link from each group's start (see below).
  std::vector<TagSet> sets = {{-1, -1}};
  next_.assign(static_cast<size_t>(count) + 1, 0);
  Int32* const next = next_.data();
  const auto faceOf = [&faces](Int32 p) { return faces.FaceOf(p); };
  const auto itself = [](Int32 p) { return p; };  // without n-gons
  for (size_t t = 0; t < tags.size(); ++t) {
    const std::vector<Int32> selected = tags[t]->GetBaseSelect()->GetIndices();
    const auto tag = static_cast<Int32>(t);
    if (faces.HasNgons())
      AddTag(selected, tag, count, faceOf, next, sets);
    else
      AddTag(selected, tag, count, itself, next, sets);
  }
  // Faces not written: hidden ones (an n-gon with any hidden member) and n-gon members that are
  // not where their face stands.
  for (Int32 p : op.GetPolygonH()->GetIndices()) {
    if (p >= count) break;
    next[faces.FaceOf(p)] = -1;
  }
  faces.ForLaterMembers([next](Int32 p) { next[p] = -1; });

  // The "g" line of each set; sets named alike share a line, and with it a group.
  std::vector<std::string> lines;
  std::vector<Int32> setLine(sets.size());
  std::vector<std::string> tagWords;
  for (const SelectionTag* tag : tags) tagWords.push_back(ObjWord(tag->GetName(), "selection"));
  for (size_t s = 0; s < sets.size(); ++s) {
    std::string line = untaggedLine;
    if (!tags.empty()) {
      std::vector<Int32> inSet;
      for (size_t k = s; k > 0; k = static_cast<size_t>(sets[k].parent)) inSet.push_back(sets[k].tag);
      std::string name;
      for (auto t = inSet.rbegin(); t != inSet.rend(); ++t)
        name += (name.empty() ? "" : " ") + tagWords[static_cast<size_t>(*t)];
      line = "g " + (name.empty() ? std::string("default") : name) + "\n";
    }
    const auto same = std::find(lines.begin(), lines.end(), line);
    setLine[s] = static_cast<Int32>(same - lines.begin());
    if (same == lines.end()) lines.push_back(std::move(line));
  }

  // Then each face joins its set's group (a group per line, numbered as their first faces come), and
  // next_ turns into the chains: an entry is read before any later face rewrites it, and the faces
  // not written hold -1 already. A new group's last face is the spare entry at the end, so that
  // linking never tests for a first face.
  const size_t most = lines.size();
  std::vector<Int32> setGroup(sets.size(), -1);
  std::vector<Int32> lineGroup(most, -1);
  std::vector<Int32> groupLine(most);
  std::vector<Int32> groupFirst(most);
  std::vector<Int32> last(most);  // per group: its last face so far
  Int32 groupCount = 0;
  for (Int32 i = 0; i < count; ++i) {
    const Int32 set = next[i];
    if (set < 0) continue;
    Int32 group = setGroup[static_cast<size_t>(set)];
    if (group < 0) {
      const Int32 line = setLine[static_cast<size_t>(set)];
      group = lineGroup[static_cast<size_t>(line)];
      if (group < 0) {
        group = groupCount++;
        lineGroup[static_cast<size_t>(line)] = group;
        groupLine[static_cast<size_t>(group)] = line;
        groupFirst[static_cast<size_t>(group)] = i;
        last[static_cast<size_t>(group)] = count;
      }
      setGroup[static_cast<size_t>(set)] = group;
    }
    Int32& end = last[static_cast<size_t>(group)];
    next[end] = i;
    end = i;
  }
  groups_.reserve(static_cast<size_t>(groupCount));
  for (size_t g = 0; g < static_cast<size_t>(groupCount); ++g) {
    next[last[g]] = -1;
    groups_.push_back({std::move(lines[static_cast<size_t>(groupLine[g])]), groupFirst[g]});
  }
  next_.pop_back();
}
