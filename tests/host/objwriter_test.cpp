#include "host/objwriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/objtext.h"
#include "support/fanTriangles.h"
#include "support/fileText.h"
#include "support/meshFixture.h"
#include "support/testFolder.h"

namespace {
struct ObjFace {
  std::string group;
  std::vector<int> vertices;  // 1-based, as written
  bool operator==(const ObjFace&) const = default;
};

struct ObjFile {
  std::vector<std::string> objects;
  std::vector<Vector> vertices;
  std::vector<ObjFace> faces;
  std::vector<std::string> shading;  // the "s" lines
  size_t normals = 0;                // "vn" lines
};

Float Number(const std::string& word) {
  Float v = 0;
  const auto res = std::from_chars(word.data(), word.data() + word.size(), v);
  EXPECT_TRUE(res.ec == std::errc() && res.ptr == word.data() + word.size()) << word;
  return v;
}

// The file's frame: the host's point with z negated.
Vector InFileFrame(const Vector& v) { return Vector(v.x, v.y, -v.z); }

ObjFile Read(const std::filesystem::path& path) {
  ObjFile file;
  std::istringstream in(ReadFileText(path));
  std::string line;
  std::string group;
  for (bool first = true; std::getline(in, line); first = false) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (first) {
      EXPECT_EQ(line + "\n", kWavefrontObjFrameLine);
    } else if (key == "o") {
      std::string name;
      words >> name;
      file.objects.push_back(name);
      group.clear();
    } else if (key == "v") {
      std::string x, y, z;
      words >> x >> y >> z;
      file.vertices.emplace_back(Number(x), Number(y), Number(z));
    } else if (key == "g") {
      std::getline(words >> std::ws, group);
    } else if (key == "f") {
      ObjFace face{group, {}};
      for (std::string corner; words >> corner;) face.vertices.push_back(std::stoi(corner));  // v or v//vn
      file.faces.push_back(face);
    } else if (key == "vn") {
      ++file.normals;
    } else if (key == "s") {
      std::string state;
      words >> state;
      file.shading.push_back(state);
    } else {
      ADD_FAILURE() << "unexpected line: " << line;
    }
  }
  return file;
}

SelectionTag* AddSelectionTag(PolygonObject* op, const char* name, const std::vector<Int32>& polygons) {
  BaseTag* pred = op->GetTags().empty() ? nullptr : op->GetTags().back();
  auto* tag = static_cast<SelectionTag*>(op->MakeTag(Tpolygonselection, pred));
  tag->SetName(name);
  tag->GetBaseSelect()->SetIndices(polygons);
  return tag;
}
}  // namespace

// Written and read back: exact world coordinates in the file's frame (z negated; each face's first
// corner kept, the rest reversed), n-gons as one face, hidden polygons left out, groups from the
// selection tags, vertex indices counting on across objects.
TEST(WavefrontObj, RoundTrip) {
  const std::vector<Vector> headPoints = {{0.1, 1.0 / 3.0, -2.5e10}, {1e-300, 123456.789, -0.0},
                                          {2.0 / 7.0, -1e-17, 5.5},  {3, 4, 5},
                                          {-0.7, 0.25, 1e15},        {6.02214076e23, -1.0 / 9.0, 7}};
  PolygonObjectPtr head = MakeMesh(headPoints, {{0, 1, 2, 3}, {2, 1, 4}, {3, 2, 5}, {5, 2, 4}});
  SelectPolygons(head.get(), {0, 1});
  ASSERT_TRUE(RunCommand(head.get(), MCOMMAND_MELT, MODELINGCOMMANDMODE::POLYGONSELECTION));
  head->GetPolygonH()->SetIndices({2});
  Matrix world = HPBToMatrix(Vector(0.3, -0.2, 0.1));
  world.off = Vector(1.5, -2.25, 1e-3);

  PolygonObjectPtr eye = MakeMesh(LinePoints(4), {{0, 1, 2}, {0, 2, 3}, {1, 0, 3}});
  AddSelectionTag(eye.get(), "Iris", {0, 1});
  AddSelectionTag(eye.get(), "Pupil Core", {1});
  eye->MakeTag(Tphong);  // not a selection tag: no group of its own, but the eye is written smooth

  const TestFolder folder("objwriter");
  const std::string path = (folder.path() / "roundtrip.obj").string();
  String reason;
  ASSERT_TRUE(WriteWavefrontObj({{head.get(), world, "Head part"}, {eye.get(), Matrix(), "Eye"}},
                                Filename(path.c_str()), &reason))
      << reason.Str();
  const ObjFile file = Read(path);

  EXPECT_EQ(file.objects, (std::vector<std::string>{"Head_part", "Eye"}));
  ASSERT_EQ(file.vertices.size(), 10u);
  for (size_t i = 0; i < headPoints.size(); ++i) EXPECT_EQ(file.vertices[i], InFileFrame(world * headPoints[i])) << i;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(file.vertices[6 + static_cast<size_t>(i)], Vector(i, 0, 0));
  const std::vector<ObjFace> expected = {
      {"Head_part", {1, 4, 3, 5, 2}},  // the pentagon along its outline 0, 1, 4, 2, 3, turned
      {"Head_part", {6, 5, 3}},        // the hidden (3, 2, 5) is left out
      {"Iris", {7, 9, 8}},
      {"Iris Pupil_Core", {7, 10, 9}},
      {"default", {8, 10, 7}},
  };
  EXPECT_EQ(file.faces, expected);
  EXPECT_EQ(file.shading, std::vector<std::string>{"1"});
  EXPECT_GT(file.normals, 0u);
}

// The file in OBJ's right-handed frame, as text: the frame line first, then the host's points with z
// negated (a zero written "0" whatever its sign) and each face's first corner kept, the rest reversed;
// x and y as they are.
TEST(WavefrontObj, TheFileIsInTheRightHandedFrame) {
  PolygonObjectPtr op = MakeMesh({{1, 2, 0}, {-0.5, 0, -0.0}, {0, -3, -4}, {2, 1, 0.25}}, {{0, 1, 2, 3}, {0, 2, 1}});
  const TestFolder folder("objwriter");
  const std::string path = (folder.path() / "frame.obj").string();
  ASSERT_TRUE(WriteWavefrontObj({{op.get(), Matrix(), "Quad"}}, Filename(path.c_str())));
  EXPECT_EQ(ReadFileText(path), std::string(kWavefrontObjFrameLine) +
                                    "o Quad\n"
                                    "v 1 2 0\n"
                                    "v -0.5 0 0\n"
                                    "v 0 -3 4\n"
                                    "v 2 1 -0.25\n"
                                    "f 1 4 3 2\n"
                                    "f 1 2 3\n");
}

// A reader cuts each face into a fan of triangles from its first corner: read back so, the file holds
// the host's triangles, each turned over. A bent quad shows it: cut along the other diagonal it has
// another shape. Besides it a triangle, and a pentagon (an n-gon of a quad and a triangle) that the
// host cuts as a fan from its outline's first corner.
TEST(WavefrontObj, AReadersTrianglesAreTheHosts) {
  PolygonObjectPtr op =
      MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0.6}, {0, 1, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}, {4, 0.5, 0}},
               {{0, 1, 2, 3}, {1, 4, 2}, {4, 5, 6, 7}, {6, 5, 8}});
  SelectPolygons(op.get(), {2, 3});
  ASSERT_TRUE(RunCommand(op.get(), MCOMMAND_MELT, MODELINGCOMMANDMODE::POLYGONSELECTION));
  ASSERT_EQ(NgonOutline(op.get(), 0), (std::vector<Int32>{4, 5, 8, 6, 7}));
  const std::vector<std::vector<Int32>> hostTriangles = {{0, 1, 2}, {0, 2, 3},              // the bent quad
                                                         {1, 4, 2},                         // the triangle
                                                         {4, 5, 8}, {4, 8, 6}, {4, 6, 7}};  // the pentagon
  const TestFolder folder("objwriter");
  const std::string path = (folder.path() / "fans.obj").string();
  ASSERT_TRUE(WriteWavefrontObj({{op.get(), Matrix(), "Fans"}}, Filename(path.c_str())));
  std::vector<std::vector<Int32>> faces;
  for (ObjFace face : Read(path).faces) {
    for (int& v : face.vertices) --v;
    faces.push_back(face.vertices);
  }
  ASSERT_EQ(faces.size(), 3u);
  EXPECT_EQ(FanTriangles(faces, false), FanTriangles(hostTriangles, true));
}

// Among several objects each one's faces come under a group of its own, one without selection tags
// under a group named after it: a reader that carries the group across "o" lines files no object's
// faces under the object before. A file of one untagged object has no "g" line.
TEST(WavefrontObj, EveryObjectAmongSeveralHasAGroupOfItsOwn) {
  PolygonObjectPtr eye = MakeMesh(LinePoints(4), {{0, 1, 2}, {0, 2, 3}});
  AddSelectionTag(eye.get(), "Cornea", {1});
  PolygonObjectPtr head = MakeMesh(LinePoints(3), {{0, 1, 2}});
  PolygonObjectPtr empty = MakeMesh({}, {});
  PolygonObjectPtr neck = MakeMesh(LinePoints(4), {{0, 1, 2, 3}});
  const TestFolder folder("objwriter");
  const std::string path = (folder.path() / "groups.obj").string();
  ASSERT_TRUE(WriteWavefrontObj({{eye.get(), Matrix(), "Eye"},
                                 {head.get(), Matrix(), "Head"},
                                 {empty.get(), Matrix(), "Empty"},
                                 {neck.get(), Matrix(), "Neck part"}},
                                Filename(path.c_str())));
  // Each face with its object and the group a carrying reader puts it in.
  std::vector<std::string> faces;
  std::istringstream in(ReadFileText(path));
  std::string object, group;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("o ", 0) == 0) object = line.substr(2);
    if (line.rfind("g ", 0) == 0) group = line.substr(2);
    if (line.rfind("f ", 0) == 0) faces.push_back(object + ": " + group);
  }
  EXPECT_EQ(faces, (std::vector<std::string>{"Eye: default", "Eye: Cornea", "Head: Head", "Neck_part: Neck_part"}));

  const std::string alone = (folder.path() / "alone.obj").string();
  ASSERT_TRUE(WriteWavefrontObj({{head.get(), Matrix(), "Head"}}, Filename(alone.c_str())));
  EXPECT_EQ(LinesStartingWith(ReadFileText(alone), "g "), std::vector<std::string>{});
}

TEST(WavefrontObj, FailuresGiveAReason) {
  PolygonObjectPtr op = MakeMesh(LinePoints(3), {{0, 1, 2}});
  const TestFolder folder("objwriter");
  const std::string path = (folder.path() / "failures.obj").string();
  struct Case {
    const char* name;
    std::vector<WavefrontObjEntry> entries;
    bool failOpen;
  };
  PolygonObjectPtr broken = MakeMesh(LinePoints(3), {{0, 1, 5}});
  const std::vector<Case> cases = {
      {"entry without object", {{op.get(), Matrix(), "a"}, {nullptr, Matrix(), "b"}}, false},
      {"polygon naming a missing point", {{broken.get(), Matrix(), "a"}}, false},
      {"file cannot be opened", {{op.get(), Matrix(), "a"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.failOpen) hostfiles::FailOn(hostfiles::Op::Open, 1);
    String reason;
    EXPECT_FALSE(WriteWavefrontObj(c.entries, Filename(path.c_str()), &reason));
    hostfiles::ClearFailures();
    EXPECT_FALSE(reason.IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(path));  // nothing written
  }
}

// A file many times the writer's buffer, with an object name longer than the buffer: every vertex
// reads back exactly, and faces whose groups interleave in polygon order come out group by group.
// Tags with the same name, and a tag named "default", share a group with the faces named alike.
TEST(WavefrontObj, LargeFileWithInterleavedGroups) {
  constexpr int kPoints = 6000;
  std::vector<Vector> points;
  for (int i = 0; i < kPoints; ++i) points.emplace_back(i / 3.0, -1.0 / (i + 1), i * 1e-7);
  std::vector<CPolygon> triangles;
  for (int i = 0; i + 2 < kPoints; ++i) triangles.emplace_back(i, i + 1, i + 2);
  PolygonObjectPtr strip = MakeMesh(points, triangles);
  struct Tag {
    const char* name;
    bool (*selects)(int);
  };
  const std::vector<Tag> tags = {
      {"A", [](int i) { return i % 3 == 0; }},
      {"B", [](int i) { return i % 3 == 1 || i % 5 == 0; }},
      {"A", [](int i) { return i % 7 == 0; }},
      {"default", [](int i) { return i % 11 == 0; }},
  };
  for (const Tag& tag : tags) {
    std::vector<Int32> selected;
    for (int i = 0; i < static_cast<int>(triangles.size()); ++i)
      if (tag.selects(i)) selected.push_back(i);
    AddSelectionTag(strip.get(), tag.name, selected);
  }
  // The pentagon of two members, grouped through its higher member only.
  PolygonObjectPtr ngon = MakeMesh(LinePoints(6), {{0, 1, 2, 3}, {2, 1, 4}, {3, 2, 5}});
  SelectPolygons(ngon.get(), {0, 1});
  ASSERT_TRUE(RunCommand(ngon.get(), MCOMMAND_MELT, MODELINGCOMMANDMODE::POLYGONSELECTION));
  AddSelectionTag(ngon.get(), "Rim", {1});

  const std::string longName(100000, 'n');
  const TestFolder folder("objwriter");
  const std::string path = (folder.path() / "large.obj").string();
  String reason;
  ASSERT_TRUE(WriteWavefrontObj({{strip.get(), Matrix(), longName.c_str()}, {ngon.get(), Matrix(), "Ngon"}},
                                Filename(path.c_str()), &reason))
      << reason.Str();
  const ObjFile file = Read(path);

  EXPECT_EQ(file.objects, (std::vector<std::string>{longName, "Ngon"}));
  ASSERT_EQ(file.vertices.size(), static_cast<size_t>(kPoints + 6));
  for (int i = 0; i < kPoints; ++i)
    ASSERT_EQ(file.vertices[static_cast<size_t>(i)], InFileFrame(points[static_cast<size_t>(i)])) << i;
  std::vector<std::string> names;
  for (int i = 0; i < static_cast<int>(triangles.size()); ++i) {
    std::string name;
    for (const Tag& tag : tags)
      if (tag.selects(i)) name += (name.empty() ? "" : " ") + std::string(tag.name);
    names.push_back(name.empty() ? "default" : name);
  }
  std::vector<std::string> order;
  for (const std::string& name : names)
    if (std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
  std::vector<ObjFace> expected;
  for (const std::string& group : order)
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
      if (names[static_cast<size_t>(i)] == group) expected.push_back({group, {i + 1, i + 3, i + 2}});
  const int base = kPoints;
  expected.push_back({"Rim", {base + 1, base + 4, base + 3, base + 5, base + 2}});
  expected.push_back({"default", {base + 4, base + 6, base + 3}});
  EXPECT_EQ(file.faces, expected);
}

// A write that fails after the first buffer went out is reported, not taken for success.
TEST(WavefrontObj, FailedLaterWriteGivesAReason) {
  std::vector<Vector> points;
  for (int i = 0; i < 5000; ++i) points.emplace_back(i / 7.0, 0, 0);
  PolygonObjectPtr op = MakeMesh(points, {{0, 1, 2}});
  const TestFolder folder("objwriter");
  const std::string path = (folder.path() / "failedwrite.obj").string();
  hostfiles::FailOn(hostfiles::Op::Write, 2);
  String reason;
  EXPECT_FALSE(WriteWavefrontObj({{op.get(), Matrix(), "a"}}, Filename(path.c_str()), &reason));
  hostfiles::ClearFailures();
  EXPECT_NE(reason.Str().find("cannot write"), std::string::npos) << reason.Str();
}

namespace {
// A wavy grid of quads and triangles (side x side points) with n-gons melted from 2 x 2 blocks,
// hidden faces (one of them an n-gon member), and selection tags that overlap and interleave.
PolygonObjectPtr MakeSplitGrid(int side, bool tagged) {
  std::vector<Vector> points;
  for (int r = 0; r < side; ++r)
    for (int c = 0; c < side; ++c)
      points.emplace_back(c * 0.37, std::sin(r * 0.31) * std::cos(c * 0.17) * 1e3, r / -7.0);
  std::vector<CPolygon> polygons;
  for (int r = 0; r + 1 < side; ++r)
    for (int c = 0; c + 1 < side; ++c) {
      const Int32 p = r * side + c;
      if ((r + c) % 5 == 0) {  // two triangles
        polygons.emplace_back(p, p + 1, p + side + 1);
        polygons.emplace_back(p, p + side + 1, p + side);
      } else {
        polygons.emplace_back(p, p + 1, p + side + 1, p + side);
      }
    }
  PolygonObjectPtr op = MakeMesh(points, polygons);
  const auto at = [&](int r, int c) {
    return FindPolygon(op.get(), {r * side + c, r * side + c + 1, (r + 1) * side + c + 1, (r + 1) * side + c});
  };
  std::vector<Int32> ngonMembers;
  for (int r = 2; r + 2 < side; r += 9)
    for (int c = 1; c + 2 < side; c += 7) {
      const std::vector<Int32> block = {at(r, c), at(r, c + 1), at(r + 1, c), at(r + 1, c + 1)};
      if (std::find(block.begin(), block.end(), -1) != block.end()) continue;  // split into triangles
      SelectPolygons(op.get(), block);
      EXPECT_TRUE(RunCommand(op.get(), MCOMMAND_MELT, MODELINGCOMMANDMODE::POLYGONSELECTION));
      ngonMembers.push_back(block[3]);
    }
  EXPECT_GE(op->GetNgonCount(), 4);
  const auto count = static_cast<Int32>(op->GetPolygonCount());
  std::vector<Int32> hidden = {ngonMembers[1]};
  for (Int32 i = 3; i < count; i += 97) hidden.push_back(i);
  std::sort(hidden.begin(), hidden.end());
  op->GetPolygonH()->SetIndices(hidden);
  if (!tagged) return op;
  struct Tag {
    const char* name;
    bool (*selects)(Int32);
  };
  const std::vector<Tag> tags = {
      {"Upper lid", [](Int32 i) { return i % 3 == 0; }},
      {"Rim", [](Int32 i) { return i % 7 < 2; }},
      {"Upper lid", [](Int32 i) { return i > 400 && i < 900; }},
      {"Empty", [](Int32) { return false; }},
  };
  for (const Tag& tag : tags) {
    std::vector<Int32> selected;
    for (Int32 i = 0; i < count; ++i)
      if (tag.selects(i)) selected.push_back(i);
    AddSelectionTag(op.get(), tag.name, selected);
  }
  AddSelectionTag(op.get(), "Ngon member", {ngonMembers[0]});
  return op;
}

std::string WriteSplit(const std::vector<WavefrontObjEntry>& entries, const std::filesystem::path& path,
                       const WavefrontObjSplit& split) {
  String reason;
  EXPECT_TRUE(WriteWavefrontObj(entries, Filename(path.string().c_str()), &reason, split)) << reason.Str();
  return ReadFileText(path);
}
}  // namespace

// However the work is cut into pieces and spread over threads, the file holds the same bytes as
// when each object's vertices and faces are formatted in one piece on the calling thread.
TEST(WavefrontObj, PiecesAndThreadsKeepTheBytes) {
  PolygonObjectPtr grouped = MakeSplitGrid(40, true);
  PolygonObjectPtr plain = MakeSplitGrid(23, false);
  PolygonObjectPtr empty = MakeMesh({}, {});
  PolygonObjectPtr smooth = MakeSplitGrid(31, true);  // normals, smooth and hard, in pieces too
  ASSERT_TRUE(smooth->SetPhong(true, true, 0.5));
  Matrix world = HPBToMatrix(Vector(0.3, -0.2, 0.1));
  world.off = Vector(1.5, -2.25, 1e-3);
  const std::vector<WavefrontObjEntry> entries = {{grouped.get(), world, "Grouped"},
                                                  {empty.get(), Matrix(), "Empty"},
                                                  {smooth.get(), world, "Smooth"},
                                                  {plain.get(), Matrix(), "Plain"},
                                                  {grouped.get(), Matrix(), "Again"}};
  const TestFolder folder("objwriter");
  const std::string whole = WriteSplit(entries, folder.path() / "whole.obj", {1 << 30, 1 << 30, 0});
  ASSERT_GT(whole.size(), 100000u);
  ASSERT_NE(whole.find("\ns 1\n"), std::string::npos);
  ASSERT_NE(whole.find("\ns off\n"), std::string::npos);
  struct Case {
    const char* name;
    WavefrontObjSplit split;
  };
  const std::vector<Case> cases = {
      {"one line per piece, two threads", {1, 1, 2}},     {"small pieces, three threads", {7, 5, 3}},
      {"small pieces, calling thread only", {13, 11, 0}}, {"one thread besides the caller", {64, 33, 1}},
      {"default cut, threads forced", {512, 1024, 3}},    {"defaults", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(WriteSplit(entries, folder.path() / "split.obj", c.split) == whole);
  }
}

// A write that fails among many pieces stops the writing and is reported: what reached the file is
// the start of the whole text, nothing after the failed piece. A failed close is reported too, and
// a file that cannot be opened while the threads are already up gets nothing.
TEST(WavefrontObj, FailedWriteAmongPiecesGivesAReason) {
  PolygonObjectPtr grouped = MakeSplitGrid(30, true);
  const std::vector<WavefrontObjEntry> entries = {{grouped.get(), Matrix(), "Grouped"}};
  const TestFolder folder("objwriter");
  const std::string whole = WriteSplit(entries, folder.path() / "whole.obj", {1 << 30, 1 << 30, 0});
  struct Case {
    hostfiles::Op op;
    Int n;
    WavefrontObjSplit split;
    const char* reason;
  };
  const std::vector<Case> cases = {
      // Ready pieces go out together (at most a window of eight with three threads: over 300 pieces make
      // at least 40 writes), so the late failures stay below that.
      {hostfiles::Op::Write, 1, {7, 5, 3}, "cannot write"},  {hostfiles::Op::Write, 20, {7, 5, 3}, "cannot write"},
      {hostfiles::Op::Write, 35, {7, 5, 3}, "cannot write"}, {hostfiles::Op::Write, 40, {7, 5, 0}, "cannot write"},
      {hostfiles::Op::Close, 1, {7, 5, 3}, "cannot write"},  {hostfiles::Op::Open, 1, {7, 5, 3}, "cannot open"},
  };
  for (size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(testing::Message() << "op " << static_cast<int>(c.op) << " call " << c.n << " threads "
                                    << c.split.threads);
    const std::filesystem::path path = folder.path() / ("failed" + std::to_string(k) + ".obj");
    hostfiles::FailOn(c.op, c.n);
    String reason;
    EXPECT_FALSE(WriteWavefrontObj(entries, Filename(path.string().c_str()), &reason, c.split));
    hostfiles::ClearFailures();
    EXPECT_NE(reason.Str().find(c.reason), std::string::npos) << reason.Str();
    if (c.op == hostfiles::Op::Open) {
      EXPECT_FALSE(std::filesystem::exists(path));
      continue;
    }
    const std::string written = ReadFileText(path);
    if (c.op == hostfiles::Op::Write) {
      EXPECT_LT(written.size(), whole.size());
    }
    EXPECT_TRUE(written == whole.substr(0, written.size()));
  }
}

// Face indices of every length, and each side of every power of ten, as the library writes them:
// alone, and as the corners of quads and triangles (up to 2^26 the digits of four found together).
TEST(ObjText, IndicesMatchTheLibrary) {
  std::vector<Int64> cases = {1, 2, 9, 99999999, 100000000, 123456789012, 10608, 5709, 67108864, 67108865};
  for (Int64 p = 10; p <= 1000000000; p *= 10)
    for (Int64 v : {p - 1, p, p + 1}) cases.push_back(v);
  const auto library = [](Int64 v) {
    char text[32] = {};
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Int64 v = cases[i];
    char alone[64] = {};
    EXPECT_EQ(std::string(alone, ObjText::Index(alone, v)), library(v));
    const Int64 quad[4] = {v, cases[(i * 7 + 3) % cases.size()], cases[(i * 5 + 1) % cases.size()],
                           cases[(i * 3 + 2) % cases.size()]};
    const Int64 triangle[4] = {quad[0], quad[1], quad[2], quad[2]};
    for (const auto* corners : {&quad, &triangle}) {
      const Int32 n = corners == &quad ? 4 : 3;
      std::string expected;
      for (Int32 k = 0; k < n; ++k) expected += " " + library((*corners)[k]);
      char text[64] = {};
      EXPECT_EQ(std::string(text, ObjText::SpacedIndices(text, *corners, n)), expected);
      if (std::all_of(*corners, *corners + 4, [](Int64 c) { return c <= ObjText::kLastCornerIndex; })) {
        char fast[64] = {};
        EXPECT_EQ(std::string(fast, ObjText::SpacedCorners(fast, *corners, n)), expected);
      }
    }
  }
}

// A normal's parts: four decimals, rounded, without trailing zeros or "-0"; values that are no part
// of a unit vector give "0".
TEST(ObjText, UnitParts) {
  const struct {
    Float v;
    const char* text;
  } cases[] = {
      {0.0, "0"},          {-0.0, "0"},           {0.00004, "0"},   {-0.00004, "0"},
      {0.00005, "0.0001"}, {0.25, "0.25"},        {-0.25, "-0.25"}, {0.1, "0.1"},
      {0.12345, "0.1235"}, {-0.98765, "-0.9877"}, {0.99995, "1"},   {1.0, "1"},
      {-1.0, "-1"},        {0.0102, "0.0102"},    {1.5, "0"},       {std::nan(""), "0"},
  };
  for (const auto& c : cases) {
    char text[64] = {};
    EXPECT_EQ(std::string(text, ObjText::UnitPart(text, c.v)), c.text) << c.v;
  }
}
