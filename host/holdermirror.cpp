/*
 * Builds a mesh mirrored across the holder's x = 0 plane. Points are taken into the holder's
 * frame. Points within joinDistance of the plane snap to it and are shared; every other point gets
 * a negated-x copy appended after the originals. Each polygon with a corner off the plane gets a
 * reversed-order image appended. The polygon selection, the n-gon records and the polygon
 * selection tags are extended with these images, and phong tags are copied. MirroringHolder finds
 * the nearest ancestor holder whose mirror setting is 1.
 */
#include "host/holdermirror.h"

#include <cmath>
#include <utility>
#include <vector>

#include "host/basetag.h"
#include "host/memory.h"
#include "host/typeids.h"

namespace {
// Marks a polygon that has no image: all of its corners lie on the plane, or a corner is out of
// range.
constexpr Int32 kNoImage = -1;

// The image of p with image[k] for corner k, in reverse corner order from its first corner:
// a, d, c, b for a quad and a, c, b for a triangle. Its side n - 1 - k is p's side k reversed.
CPolygon reversedImage(const CPolygon& p, const std::vector<Int32>& image) {
  const auto at = [&image](Int32 i) { return image[static_cast<size_t>(i)]; };
  // A triangle is stored with c == d. For example, (a,b,c,d) becomes (a',d',c',b') and (a,b,c,c)
  // becomes (a',c',b').
  if (p.c == p.d) return CPolygon(at(p.a), at(p.c), at(p.b));
  return CPolygon(at(p.a), at(p.d), at(p.c), at(p.b));
}

// Guards the pointImage lookups that use corner indices.
bool cornersIn(const CPolygon& p, Int32 points) {
  for (Int32 k = 0; k < hostmesh::CornerCount(p); ++k)
    if (p[k] < 0 || p[k] >= points) return false;
  return true;
}

// The record of the images of record's members: its loop walked backwards, each side reversed. False
// when a member has no image or an entry is not a side of its polygon.
bool mirroredRecord(const Pgon& record, const CPolygon* polygons, Int32 count, const std::vector<Int32>& polygonImage,
                    Pgon* out) {
  out->edges.clear();
  std::vector<Int32> met;
  // Walking backwards and reversing each side keeps the loop consistent with the images. For
  // example, quad side 0 (a to b) maps to side 3 of (a',d',c',b'), which runs from b' to a'.
  for (auto e = record.edges.rbegin(); e != record.edges.rend(); ++e) {
    const Int32 p = Pgon::EdgePolygon(*e);
    // A record containing inner-edge entries is not mirrored.
    if ((*e & Pgon::kInnerEdgeBit) != 0 || p >= count) return false;
    const Int32 image = polygonImage[static_cast<size_t>(p)];
    const Int32 sides = hostmesh::CornerCount(polygons[p]);
    const Int32 side = Pgon::EdgeSide(*e);
    if (image == kNoImage || side >= sides) return false;
    bool first = true;
    // Every later entry of an image already met gets kNotFirstBit. met is scanned linearly.
    for (Int32 m : met) first = first && m != image;
    if (first) met.push_back(image);
    const UInt32 entry = (static_cast<UInt32>(image) << Pgon::kPolygonShift) | static_cast<UInt32>(sides - 1 - side);
    out->edges.push_back(first ? entry : entry | Pgon::kNotFirstBit);
  }
  return true;
}
}  // namespace

const BaseObject* MirroringHolder(const BaseObject* op) {
  // The search starts at op's parent, so op is never its own holder, and the nearest matching
  // ancestor wins.
  for (const GeListNode* up = op ? op->GeListNode::GetUp() : nullptr; up; up = up->GetUp()) {
    const auto* holder = dynamic_cast<const BaseObject*>(up);
    if (holder && holder->GetType() == Origholder && holder->GetDataInstance()->GetInt32(ORIGHOLDER_MIRROR) == 1)
      return holder;
  }
  return nullptr;
}

PolygonObject* MirrorAcrossPlane(const PolygonObject& mesh, const Matrix& toHolder, Bool join, Float joinDistance) {
  const Int32 pointCount = mesh.GetPointCount();
  const Int32 polygonCount = mesh.GetPolygonCount();
  const Vector* points = mesh.GetPointR();
  const CPolygon* polygons = mesh.GetPolygonR();

  // Where each point's image goes (the point itself when joined), and each polygon's.
  std::vector<Vector> placed(static_cast<size_t>(pointCount));
  std::vector<Int32> pointImage(static_cast<size_t>(pointCount));
  Int32 points2 = pointCount;
  for (Int32 i = 0; i < pointCount; ++i) {
    Vector q = toHolder * points[i];
    // For example, with joinDistance 0.01, a point at q.x = 0.004 is set to x = 0 and keeps its
    // own index, so both halves share it.
    const bool joined = join && std::fabs(q.x) <= joinDistance;
    if (joined) q.x = 0.0;
    placed[static_cast<size_t>(i)] = q;
    // Points that are not joined take consecutive indices from pointCount. With 4 points and one
    // of them joined, the images are 4, 5 and 6.
    pointImage[static_cast<size_t>(i)] = joined ? i : points2++;
  }
  std::vector<Int32> polygonImage(static_cast<size_t>(polygonCount), kNoImage);
  Int32 polygons2 = polygonCount;
  for (Int32 j = 0; j < polygonCount; ++j) {
    const CPolygon& p = polygons[j];
    if (!cornersIn(p, pointCount)) continue;
    bool offPlane = false;
    for (Int32 k = 0; k < hostmesh::CornerCount(p); ++k)
      offPlane = offPlane || pointImage[static_cast<size_t>(p[k])] != p[k];
    if (offPlane) polygonImage[static_cast<size_t>(j)] = polygons2++;
  }

  // Originals keep their indices and the images follow them.
  PolygonObject* out = PolygonObject::Alloc(points2, polygons2);
  if (!out) return nullptr;
  Vector* outPoints = out->GetPointW();
  for (Int32 i = 0; i < pointCount; ++i) {
    const Vector& q = placed[static_cast<size_t>(i)];
    outPoints[i] = q;
    const Int32 image = pointImage[static_cast<size_t>(i)];
    // Output points stay in the holder's frame; the image negates x there.
    if (image != i) outPoints[image] = Vector(-q.x, q.y, q.z);
  }
  CPolygon* outPolygons = out->GetPolygonW();
  for (Int32 j = 0; j < polygonCount; ++j) {
    outPolygons[j] = polygons[j];
    const Int32 image = polygonImage[static_cast<size_t>(j)];
    if (image != kNoImage) outPolygons[image] = reversedImage(polygons[j], pointImage);
  }
  // A selection of mesh's polygons, and of their images beside them.
  const auto withImages = [&polygonImage, polygonCount](const BaseSelect& selection) {
    std::vector<Int32> indices;
    for (Int32 i : selection.GetIndices()) {
      // Relies on ascending indices and stops at the first index past the mesh's polygons.
      if (i >= polygonCount) break;  // ascending
      indices.push_back(i);
      if (polygonImage[static_cast<size_t>(i)] != kNoImage) indices.push_back(polygonImage[static_cast<size_t>(i)]);
    }
    return indices;
  };
  out->GetPolygonH()->SetIndices(withImages(*mesh.GetPolygonH()));

  std::vector<Pgon>& records = out->GetNgonBase()->Records();
  const std::vector<Pgon>& own = mesh.GetNgonBase()->Records();
  // Original records come first and images are appended; a record that cannot be mirrored just
  // gets no image.
  records = own;
  for (const Pgon& record : own) {
    Pgon image;
    if (mirroredRecord(record, polygons, polygonCount, polygonImage, &image)) records.push_back(std::move(image));
  }

  for (const BaseTag* tag : mesh.GetTags()) {
    const auto* selection = dynamic_cast<const SelectionTag*>(tag);
    const bool polygonSelection = selection && tag->GetType() == Tpolygonselection;
    // Tags other than polygon selections and phong are not carried over.
    if (!polygonSelection && tag->GetType() != Tphong) continue;
    BaseTag* copy = tag->Clone();
    if (!copy) {
      // A failed clone frees the whole result and answers null rather than a partial mesh.
      HostDelete(out);
      return nullptr;
    }
    if (polygonSelection)
      static_cast<SelectionTag*>(copy)->GetBaseSelect()->SetIndices(withImages(*selection->GetBaseSelect()));
    // Each copy goes after the last tag, which keeps the source order.
    out->InsertTag(copy, out->GetTags().empty() ? nullptr : out->GetTags().back());
  }
  return out;
}
