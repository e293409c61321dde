#include "host/objwriter.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "host/basefile.h"
#include "host/basetag.h"
#include "host/typeids.h"

namespace {
// A name usable as one word of an "o" or "g" line.
std::string Word(const String& name, const char* fallback) {
  std::string out = name.Str();
  for (char& ch : out)
    if (static_cast<unsigned char>(ch) <= ' ') ch = '_';
  return out.empty() ? fallback : out;
}

void AppendNumber(std::string& text, Float v) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::general, 17);
  text.append(buf, res.ptr);
}

struct Face {
  std::vector<Int32> corners;
  std::vector<Int32> members;  // the polygons it stands for
};

// The faces of op in polygon order; false when a polygon names a point outside the object.
bool CollectFaces(const PolygonObject& op, std::vector<Face>* faces) {
  const CPolygon* polygons = op.GetPolygonR();
  const Int32 count = op.GetPolygonCount();
  std::vector<Int32> ngonOf(static_cast<size_t>(count), -1);
  std::vector<std::vector<Int32>> outlines;
  for (const Pgon& record : op.GetNgonBase()->Records()) {
    std::vector<Int32> outline;
    if (!hostmesh::ReadRecordOutline(record, polygons, count, &outline)) continue;  // members written plain
    for (Int32 p : hostmesh::RecordMembers(record))
      ngonOf[static_cast<size_t>(p)] = static_cast<Int32>(outlines.size());
    outlines.push_back(std::move(outline));
  }
  std::vector<bool> ngonWritten(outlines.size(), false);
  for (Int32 i = 0; i < count; ++i) {
    Face face;
    const Int32 ngon = ngonOf[static_cast<size_t>(i)];
    if (ngon >= 0) {
      if (ngonWritten[static_cast<size_t>(ngon)]) continue;
      ngonWritten[static_cast<size_t>(ngon)] = true;
      face.corners = outlines[static_cast<size_t>(ngon)];
      for (Int32 p = i; p < count; ++p)
        if (ngonOf[static_cast<size_t>(p)] == ngon) face.members.push_back(p);
    } else {
      for (Int32 k = 0; k < hostmesh::CornerCount(polygons[i]); ++k) face.corners.push_back(polygons[i][k]);
      face.members.push_back(i);
    }
    for (Int32 c : face.corners)
      if (c < 0 || c >= op.GetPointCount()) return false;
    const BaseSelect* hidden = op.GetPolygonH();
    if (std::any_of(face.members.begin(), face.members.end(), [hidden](Int32 p) { return hidden->IsSelected(p); }))
      continue;
    faces->push_back(std::move(face));
  }
  return true;
}

// The group line of each face ("" for all when op has no polygon-selection tag).
std::vector<std::string> GroupNames(const PolygonObject& op, const std::vector<Face>& faces) {
  std::vector<const SelectionTag*> tags;
  for (const BaseTag* tag : op.GetTags())
    if (tag->GetType() == Tpolygonselection)
      if (const auto* sel = dynamic_cast<const SelectionTag*>(tag)) tags.push_back(sel);
  std::vector<std::string> names(faces.size());
  if (tags.empty()) return names;
  for (size_t f = 0; f < faces.size(); ++f) {
    for (const SelectionTag* tag : tags) {
      const auto& members = faces[f].members;
      if (std::none_of(members.begin(), members.end(), [tag](Int32 p) { return tag->GetBaseSelect()->IsSelected(p); }))
        continue;
      if (!names[f].empty()) names[f] += ' ';
      names[f] += Word(tag->GetName(), "selection");
    }
    if (names[f].empty()) names[f] = "default";
  }
  return names;
}
}  // namespace

Bool WriteWavefrontObj(const std::vector<WavefrontObjEntry>& entries, const Filename& file, String* reason) {
  auto fail = [reason](const std::string& why) {
    if (reason) *reason = String(why);
    return false;
  };
  std::string text;
  Int32 base = 0;  // vertices written before this object
  for (size_t e = 0; e < entries.size(); ++e) {
    const PolygonObject* op = entries[e].object;
    if (!op) return fail("entry " + std::to_string(e) + " has no object");
    std::vector<Face> faces;
    if (!CollectFaces(*op, &faces))
      return fail("object " + Word(entries[e].name, "object") + " has a polygon naming a point it does not have");
    text += "o " + Word(entries[e].name, "object") + "\n";
    for (Int32 i = 0; i < op->GetPointCount(); ++i) {
      const Vector p = entries[e].world * op->GetPointR()[i];
      text += "v ";
      AppendNumber(text, p.x);
      text += ' ';
      AppendNumber(text, p.y);
      text += ' ';
      AppendNumber(text, p.z);
      text += '\n';
    }
    const std::vector<std::string> groups = GroupNames(*op, faces);
    std::vector<std::string> order;  // groups by their first face
    for (const std::string& g : groups)
      if (std::find(order.begin(), order.end(), g) == order.end()) order.push_back(g);
    for (const std::string& g : order) {
      if (!g.empty()) text += "g " + g + "\n";
      for (size_t f = 0; f < faces.size(); ++f) {
        if (groups[f] != g) continue;
        text += 'f';
        for (Int32 c : faces[f].corners) text += ' ' + std::to_string(base + c + 1);
        text += '\n';
      }
    }
    base += op->GetPointCount();
  }

  BaseFile* out = BaseFile::Alloc();
  if (!out) return fail("out of memory");
  const std::string path = file.GetSystemPath();
  bool ok = out->Open(file, FILEOPEN::WRITE);
  if (!ok) {
    BaseFile::Free(out);
    return fail("cannot open " + path + " for writing");
  }
  ok = out->WriteBytes(text.data(), static_cast<Int>(text.size()));
  ok = out->Close() && ok;
  BaseFile::Free(out);
  if (!ok) return fail("cannot write " + path);
  return true;
}
