#include "host/objfaces.h"

#include <algorithm>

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
  bool all = true;
  for (Int32 i = 0; i < count; ++i) {
    const CPolygon& p = polygons_[i];
    all = all && static_cast<UInt32>(p.a) < points && static_cast<UInt32>(p.b) < points &&
          static_cast<UInt32>(p.c) < points && static_cast<UInt32>(p.d) < points;
  }
  if (all) return true;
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

FaceOrder::FaceOrder(const ObjectFaces& faces) {
  const PolygonObject& op = faces.object();
  const Int32 count = op.GetPolygonCount();
  std::vector<const SelectionTag*> tags;
  for (const BaseTag* tag : op.GetTags())
    if (tag->GetType() == Tpolygonselection)
      if (const auto* sel = dynamic_cast<const SelectionTag*>(tag)) tags.push_back(sel);

  // First next_ holds, per face, the set of tags that select it (any of an n-gon's members). A set
  // is its last tag added to a set of earlier tags, so sets grow one tag at a time, in tag order.
  struct TagSet {
    Int32 parent;
    Int32 tag;
  };
  std::vector<TagSet> sets = {{-1, -1}};  // 0: no tag
  next_.assign(static_cast<size_t>(count), 0);
  std::vector<Int32> added;  // per set: the set with the tag at hand added
  for (size_t t = 0; t < tags.size(); ++t) {
    const auto tag = static_cast<Int32>(t);
    added.assign(sets.size(), -1);
    for (Int32 p : tags[t]->GetBaseSelect()->GetIndices()) {
      if (p >= count) break;  // ascending
      Int32& set = next_[static_cast<size_t>(faces.FaceOf(p))];
      if (sets[static_cast<size_t>(set)].tag == tag) continue;  // another member of the same n-gon
      Int32& bigger = added[static_cast<size_t>(set)];
      if (bigger < 0) {
        bigger = static_cast<Int32>(sets.size());
        sets.push_back({set, tag});
      }
      set = bigger;
    }
  }
  // Faces not written: hidden ones (an n-gon with any hidden member) and n-gon members that are
  // not where their face stands.
  for (Int32 p : op.GetPolygonH()->GetIndices()) {
    if (p >= count) break;
    next_[static_cast<size_t>(faces.FaceOf(p))] = -1;
  }
  faces.ForLaterMembers([this](Int32 p) { next_[static_cast<size_t>(p)] = -1; });

  // Then each face joins its set's group (sets named alike share one), and next_ turns into the
  // chains: an entry is read before any later face rewrites it.
  std::vector<Int32> setGroup(sets.size(), -1);
  std::vector<Int32> last;  // per group: its last face so far
  std::vector<std::string> tagWords;
  for (const SelectionTag* tag : tags) tagWords.push_back(ObjWord(tag->GetName(), "selection"));
  for (Int32 i = 0; i < count; ++i) {
    const Int32 set = next_[static_cast<size_t>(i)];
    next_[static_cast<size_t>(i)] = -1;
    if (set < 0) continue;
    Int32& group = setGroup[static_cast<size_t>(set)];
    if (group < 0) {
      std::string line;
      if (!tags.empty()) {
        std::vector<Int32> inSet;
        for (Int32 s = set; s > 0; s = sets[static_cast<size_t>(s)].parent) inSet.push_back(sets[static_cast<size_t>(s)].tag);
        std::string name;
        for (auto t = inSet.rbegin(); t != inSet.rend(); ++t)
          name += (name.empty() ? "" : " ") + tagWords[static_cast<size_t>(*t)];
        line = "g " + (name.empty() ? std::string("default") : name) + "\n";
      }
      const auto same = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) { return g.line == line; });
      group = static_cast<Int32>(same - groups_.begin());
      if (same == groups_.end()) {
        groups_.push_back({std::move(line), i});
        last.push_back(-1);
      }
    }
    Int32& end = last[static_cast<size_t>(group)];
    if (end >= 0) next_[static_cast<size_t>(end)] = i;
    end = i;
  }
}
