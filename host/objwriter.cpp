#include "host/objwriter.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "host/basefile.h"
#include "host/objfaces.h"
#include "host/objnormals.h"
#include "host/objtext.h"
#include "host/orderedPieces.h"

namespace {
// On a busy machine a thread costs a few tenths of a millisecond to start and to join, and the
// file writes slow down while threads run beside them: only outputs of about ten megabytes and more
// (256 pieces at the default sizes) gain from them. More than a few would mostly wait for the file.
constexpr size_t kPiecesForThreads = 256;
constexpr unsigned kMaxThreads = 3;
constexpr Int32 kMostSlotsPerPiece = Int32{1} << 30;

struct ObjectPlan {
  const WavefrontObjEntry* entry;
  const ObjectFaces* faces;
  FaceOrder order;
  Int64 base;                    // vertices written before this object
  bool fastCorners;              // every vertex (and normal) index of the object takes the fast way
  const ObjectNormals* normals;  // null: shown flat
  Int64 normalBase;              // normals written before this object
  std::string_view shading;      // the "s" line before the object's faces, if any
};

// A run of one object's vertex lines (the first carries its "o" line), of its normal lines, or of
// its faces in file order (with the "g" line of each group that starts inside).
enum class PieceKind : Int32 { kVertices, kNormals, kFaces };
struct Piece {
  Int32 object;
  PieceKind kind;
  Int32 first;  // the first point or normal slot (objnormals.h), or the polygon of the first face
  Int32 count;
  Int32 group;  // faces: the group of the first face
};

void PutVertices(const ObjectPlan& plan, const Piece& piece, ObjText& out) {
  const WavefrontObjEntry& entry = *plan.entry;
  if (piece.first == 0) {
    if (piece.object == 0) out.Put(kWavefrontObjFrameLine);
    out.Put("o ");
    out.Put(ObjWord(entry.name, "object"));
    out.Put('\n');
  }
  const Vector* points = entry.object->GetPointR();
  const Int32 end = piece.first + piece.count;  // a local: the text's stores may alias any memory
  for (Int32 i = piece.first; i < end; ++i) {
    const Vector p = entry.world * points[i];
    char* at = out.Room(3 * (ObjText::kNumberRoom + 1) + 2);
    *at++ = 'v';
    *at++ = ' ';
    at = ObjText::Number(at, p.x);
    *at++ = ' ';
    at = ObjText::Number(at, p.y);
    *at++ = ' ';
    at = ObjText::Number(at, 0.0 - p.z);  // a zero stays "0", not "-0"
    *at++ = '\n';
    out.Commit(at);
  }
}

void PutNormals(const ObjectPlan& plan, const Piece& piece, ObjText& out) {
  const ObjectNormals& normals = *plan.normals;
  const Int32 end = piece.first + piece.count;
  for (Int32 i = piece.first; i < end; ++i) {
    Vector n;
    if (!normals.SlotNormal(i, &n)) continue;
    char* at = out.Room(3 * (ObjText::kNumberRoom + 1) + 3);
    *at++ = 'v';
    *at++ = 'n';
    *at++ = ' ';
    at = ObjText::UnitPart(at, n.x);
    *at++ = ' ';
    at = ObjText::UnitPart(at, n.y);
    *at++ = ' ';
    at = ObjText::UnitPart(at, n.z);
    *at++ = '\n';
    out.Commit(at);
  }
}

// A face of an object shown smooth: each corner as vertex//normal.
void PutSmoothFace(const ObjectFaces& faces, const ObjectFaces::Face& face, const ObjectPlan& plan, ObjText& out) {
  const ObjectNormals& normals = *plan.normals;
  const Int64 first = plan.base + 1;
  const Int64 firstNormal = plan.normalBase + 1;
  const Int32 polygon = face.polygon;
  if (face.record < 0 && plan.fastCorners) {
    const CPolygon& p = faces.PolygonAt(polygon);
    const Int32 n = hostmesh::CornerCount(p);
    const bool quad = n == 4;
    const Int32 third = quad ? p.c : p.b;
    const Int64 corners[4] = {first + p.a, first + p.d, first + third, first + p.b};
    const Int64 cornerNormals[4] = {firstNormal + normals.CornerNormal(polygon, 0, p.a),
                                    firstNormal + normals.CornerNormal(polygon, 1, p.d),
                                    firstNormal + normals.CornerNormal(polygon, 2, third),
                                    firstNormal + normals.CornerNormal(polygon, quad ? 3 : 2, quad ? p.b : third)};
    char* at = out.Room(2 + 4 * (2 * ObjText::kNumberRoom + 3));
    *at = 'f';
    at = ObjText::SpacedCornerPairs(at + 1, corners, cornerNormals, n);
    *at++ = '\n';
    out.Commit(at);
    return;
  }
  out.Put('f');
  Int32 k = 0;
  faces.ForCorners(face, [&](Int32 c) {
    char* at = out.Room(2 * ObjText::kNumberRoom + 3);
    *at++ = ' ';
    at = ObjText::Index(at, first + c);
    *at++ = '/';
    *at++ = '/';
    out.Commit(ObjText::Index(at, firstNormal + normals.CornerNormal(polygon, k++, c)));
  });
  out.Put('\n');
}

void PutFace(const ObjectFaces& faces, const ObjectFaces::Face& face, Int64 base, bool fastCorners, ObjText& out) {
  if (face.record < 0) {  // a plain polygon: one reservation for the whole line
    const CPolygon& p = faces.PolygonAt(face.polygon);
    const Int64 first = base + 1;
    const Int32 n = hostmesh::CornerCount(p);
    char* at = out.Room(2 + 4 * (ObjText::kNumberRoom + 1));
    *at = 'f';
    // The first corner kept, the rest reversed: a d c b, a triangle's a c b (its d is its c; the
    // fourth, b again, is not kept). A reader's fan from the first corner then cuts a bent quad along
    // the host's diagonal a-c. Each way builds its own copy of them: with one copy before the branch
    // GCC keeps it in memory and the fast way loses its registers (1.5% more instructions).
    const bool quad = n == 4;
    if (fastCorners) {
      const Int64 corners[4] = {first + p.a, first + p.d, first + (quad ? p.c : p.b), first + p.b};
      at = ObjText::SpacedCorners(at + 1, corners, n);
    } else {
      const Int64 corners[4] = {first + p.a, first + p.d, first + (quad ? p.c : p.b), first + p.b};
      at = ObjText::SpacedIndices(at + 1, corners, n);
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

void PutFaces(const ObjectPlan& plan, const Piece& piece, ObjText& out) {
  // Locals for what the loop reads again and again: the text's stores may alias any memory.
  const ObjectFaces& faces = *plan.faces;
  const FaceOrder& order = plan.order;
  const bool ngons = faces.HasNgons();
  const bool fastCorners = plan.fastCorners;
  const Int64 base = plan.base;
  const bool smooth = plan.normals != nullptr;
  size_t group = static_cast<size_t>(piece.group);
  Int32 groupStart = order.groups()[group].first;
  Int32 i = piece.first;
  if (group == 0 && i == groupStart) out.Put(plan.shading);
  for (Int32 n = piece.count; n > 0; --n) {
    if (i < 0) i = groupStart = order.groups()[++group].first;
    if (i == groupStart) out.Put(order.groups()[group].line);
    ObjectFaces::Face face{i, -1};
    if (ngons) faces.At(i, &face);
    if (smooth)
      PutSmoothFace(faces, face, plan, out);
    else
      PutFace(faces, face, base, fastCorners, out);
    i = order.Next(i);
  }
}

// The pieces of one object, in file order.
void AddPieces(const ObjectPlan& plan, Int32 object, const WavefrontObjSplit& split, std::vector<Piece>& pieces) {
  const Int32 points = plan.entry->object->GetPointCount();
  const Int32 step = std::max(split.pointsPerPiece, 1);
  Int32 first = 0;
  do {  // an object without points still has its "o" line
    const Int32 count = std::min(step, points - first);
    pieces.push_back({object, PieceKind::kVertices, first, count, 0});
    first += count;
  } while (first < points);
  if (plan.normals) {
    // A normal's line is about half a point's, and a smooth face's twice a flat one's: pieces of
    // about the same size as the others, so that the file takes no more writes than it must.
    const Int32 slots = plan.normals->Slots();
    const Int32 normalStep = step > kMostSlotsPerPiece / 2 ? kMostSlotsPerPiece : 2 * step;
    for (first = 0; first < slots; first += normalStep)
      pieces.push_back({object, PieceKind::kNormals, first, std::min(normalStep, slots - first), 0});
  }

  const Int32 faceStep = std::max(split.facesPerPiece, 1);
  const std::vector<FaceOrder::Group>& groups = plan.order.groups();
  Piece piece{object, PieceKind::kFaces, -1, 0, 0};
  for (size_t g = 0; g < groups.size(); ++g)
    for (Int32 i = groups[g].first; i >= 0;) {
      if (piece.count == 0) {
        piece.first = i;
        piece.group = static_cast<Int32>(g);
      }
      // On to the piece's last face or the group's, whichever comes first.
      Int32 left = faceStep - piece.count;
      for (; i >= 0 && left > 0; --left) i = plan.order.Next(i);
      piece.count = faceStep - left;
      if (left == 0) {
        pieces.push_back(piece);
        piece.count = 0;
      }
    }
  if (piece.count > 0) pieces.push_back(piece);
}

// The pieces the entries make at most (hidden faces and n-gon members make fewer).
size_t PieceEstimate(const std::vector<WavefrontObjEntry>& entries, const std::vector<std::optional<ObjPhong>>& phongs,
                     const WavefrontObjSplit& split) {
  const auto per = [](Int32 count, Int32 step) { return static_cast<size_t>(count / step + (count % step != 0)); };
  size_t pieces = 0;
  for (size_t e = 0; e < entries.size(); ++e) {
    const PolygonObject& op = *entries[e].object;
    const size_t points = per(op.GetPointCount(), std::max(split.pointsPerPiece, 1));
    // A smooth object's normals are about as many as its points.
    pieces += std::max<size_t>(points, 1) + (phongs[e] ? points : 0) +
              per(op.GetPolygonCount(), std::max(split.facesPerPiece, 1));
  }
  return pieces;
}

int ThreadsFor(size_t pieces, const WavefrontObjSplit& split) {
  if (split.threads >= 0) return split.threads;
  if (pieces < kPiecesForThreads) return 0;
  const unsigned cores = std::thread::hardware_concurrency();
  const unsigned threads = std::min({cores > 1 ? cores - 1 : 0u, kMaxThreads, static_cast<unsigned>(pieces - 1)});
  return static_cast<int>(threads);
}

// Room for a typical piece, so that the texts seldom grow.
size_t PieceBytes(const std::vector<std::optional<ObjPhong>>& phongs, const WavefrontObjSplit& split) {
  constexpr size_t kVertexLine = 64;
  constexpr size_t kFaceLine = 32;
  constexpr size_t kSmoothFaceLine = 56;  // each corner vertex//normal
  constexpr size_t kMost = size_t{1} << 20;
  const bool smooth = std::any_of(phongs.begin(), phongs.end(), [](const auto& phong) { return phong.has_value(); });
  const size_t vertices = static_cast<size_t>(std::max(split.pointsPerPiece, 1)) * kVertexLine;
  const size_t faces = static_cast<size_t>(std::max(split.facesPerPiece, 1)) * (smooth ? kSmoothFaceLine : kFaceLine);
  return std::min(std::max(vertices, faces), kMost);
}
}  // namespace

Bool WriteWavefrontObj(const std::vector<WavefrontObjEntry>& entries, const Filename& file, String* reason) {
  return WriteWavefrontObj(entries, file, reason, WavefrontObjSplit());
}

Bool WriteWavefrontObj(const std::vector<WavefrontObjEntry>& entries, const Filename& file, String* reason,
                       const WavefrontObjSplit& split) {
  auto fail = [reason](const std::string& why) {
    if (reason) *reason = String(why);
    return false;
  };
  // Everything that can make the entries unwritable is checked before the file is touched.
  std::vector<ObjectFaces> faces;
  faces.reserve(entries.size());
  std::vector<std::optional<ObjPhong>> phongs;  // each object's shading: smooth by its phong tag, or flat
  phongs.reserve(entries.size());
  for (size_t e = 0; e < entries.size(); ++e) {
    if (!entries[e].object) return fail("entry " + std::to_string(e) + " has no object");
    if (!faces.emplace_back(*entries[e].object).CornersInRange())
      return fail("object " + ObjWord(entries[e].name, "object") + " has a polygon naming a point it does not have");
    phongs.push_back(PhongOf(*entries[e].object));
  }

  // The threads start now, so that they are up by the time the first pieces are planned.
  const int threads = ThreadsFor(PieceEstimate(entries, phongs, split), split);
  OrderedPieces run(threads, 2 * (static_cast<size_t>(threads) + 1), PieceBytes(phongs, split));

  BaseFile* handle = BaseFile::Alloc();
  if (!handle) return fail("out of memory");
  const std::string path = file.GetSystemPath();
  errno = 0;
  if (!handle->Open(file, FILEOPEN::WRITE)) {
    const int error = errno;  // the system's reason, before anything else can change it
    BaseFile::Free(handle);
    return fail("cannot open " + path + " for writing" +
                (error != 0 ? ": " + std::generic_category().message(error) : std::string()));
  }
  std::vector<ObjectPlan> plans;
  plans.reserve(entries.size());
  std::vector<ObjectNormals> normals;
  normals.reserve(entries.size());  // the plans point into it
  std::vector<Piece> pieces;
  Int64 base = 0;
  Int64 normalBase = 0;
  bool smoothBefore = false;  // the "s" state a reader carries from object to object
  for (size_t e = 0; e < entries.size(); ++e) {
    const WavefrontObjEntry& entry = entries[e];
    const Int32 points = entry.object->GetPointCount();
    // Among several objects, one without selection tags gets a group of its own: a reader that
    // carries the group across "o" lines would otherwise file its faces under the last one before.
    std::string ownGroup;
    if (entries.size() > 1) ownGroup = "g " + ObjWord(entry.name, "object") + "\n";
    FaceOrder order(faces[e], std::move(ownGroup));
    const ObjectNormals* smooth = nullptr;
    if (phongs[e]) smooth = &normals.emplace_back(faces[e], order, entry.world, *phongs[e]);
    const Int64 normalCount = smooth ? smooth->Count() : 0;
    // A flat object after a smooth one says so: the "s" state carries on across "o" lines.
    const std::string_view shading = smooth ? "s 1\n" : smoothBefore ? "s off\n" : "";
    if (!order.groups().empty()) smoothBefore = smooth != nullptr;  // the line comes with the first face
    const bool fastCorners =
        base + points <= ObjText::kLastCornerIndex && normalBase + normalCount <= ObjText::kLastCornerIndex;
    plans.push_back({&entry, &faces[e], std::move(order), base, fastCorners, smooth, normalBase, shading});
    AddPieces(plans.back(), static_cast<Int32>(e), split, pieces);
    base += points;
    normalBase += normalCount;
  }

  const auto format = [&](size_t i, ObjText& text) {
    const Piece& piece = pieces[i];
    const ObjectPlan& plan = plans[static_cast<size_t>(piece.object)];
    switch (piece.kind) {
      case PieceKind::kVertices:
        PutVertices(plan, piece, text);
        break;
      case PieceKind::kNormals:
        PutNormals(plan, piece, text);
        break;
      case PieceKind::kFaces:
        PutFaces(plan, piece, text);
        break;
    }
  };
  std::vector<std::string_view> parts;
  const auto put = [handle, &parts](std::span<const ObjText* const> texts) {
    parts.clear();
    for (const ObjText* text : texts) parts.emplace_back(text->Bytes(), text->ByteCount());
    return handle->WriteParts(parts);
  };
  bool ok = run.Run(pieces.size(), format, put);
  ok = handle->Close() && ok;
  BaseFile::Free(handle);
  if (!ok) return fail("cannot write " + path);
  return true;
}
