// An object with a phong tag written smooth: "s 1", a normal at every face corner (v//vn), each
// averaging the faces around its point that lie within the tag's angle of the corner's own face.
// Read back as a reader reads the file, in its frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/objwriter.h"
#include "support/fileText.h"
#include "support/meshFixture.h"
#include "support/testFolder.h"

namespace {
struct Corner {
  int vertex;  // 0-based across the file
  int normal;  // 0-based across the file; -1 when the corner has none
};

struct File {
  std::vector<Vector> vertices;
  std::vector<Vector> normals;
  std::vector<std::vector<Corner>> faces;
  std::vector<std::string> shading;  // the "s" lines, in order
};

File Read(const std::string& path) {
  File file;
  std::istringstream in(ReadFileText(path));
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "v" || key == "vn") {
      Vector v;
      words >> v.x >> v.y >> v.z;
      (key == "v" ? file.vertices : file.normals).push_back(v);
    } else if (key == "s") {
      file.shading.emplace_back();
      words >> file.shading.back();
    } else if (key == "f") {
      std::vector<Corner> face;
      for (std::string word; words >> word;) {
        const size_t slash = word.find("//");
        face.push_back({std::stoi(word) - 1, slash == std::string::npos ? -1 : std::stoi(word.substr(slash + 2)) - 1});
      }
      file.faces.push_back(face);
    }
  }
  return file;
}

Vector Unit(const Vector& v) { return v / v.GetLength(); }

// A face's normal by the right-hand rule along its corners as written (Newell's).
Vector FaceNormal(const File& file, const std::vector<Corner>& face) {
  Vector n;
  for (size_t k = 0; k < face.size(); ++k) {
    const Vector& a = file.vertices[static_cast<size_t>(face[k].vertex)];
    const Vector& b = file.vertices[static_cast<size_t>(face[(k + 1) % face.size()].vertex)];
    n += Vector((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
  }
  return Unit(n);
}

double Degrees(const Vector& a, const Vector& b) {
  return std::acos(std::clamp(Dot(a, b), -1.0, 1.0)) * 180.0 / std::numbers::pi;
}

// The file holds four decimals.
constexpr double kPart = 6e-5;
constexpr double kLength = 2e-4;
constexpr double kDegrees = 0.01;

void ExpectNear(const Vector& got, const Vector& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, kPart) << what;
  EXPECT_NEAR(got.y, want.y, kPart) << what;
  EXPECT_NEAR(got.z, want.z, kPart) << what;
}

// Every corner has a normal of unit length within angle degrees of its face's normal.
void ExpectSoundNormals(const File& file, double angle) {
  for (size_t f = 0; f < file.faces.size(); ++f)
    for (const Corner& c : file.faces[f]) {
      ASSERT_GE(c.normal, 0) << "face " << f;
      ASSERT_LT(static_cast<size_t>(c.normal), file.normals.size()) << "face " << f;
      const Vector& n = file.normals[static_cast<size_t>(c.normal)];
      EXPECT_NEAR(n.GetLength(), 1.0, kLength) << "face " << f;
      EXPECT_LE(Degrees(n, FaceNormal(file, file.faces[f])), angle + kDegrees) << "face " << f;
    }
}

// A cube of side 2 about the origin, each face turned outward by the right-hand rule; point i lies
// at (x, y, z) = ±1 with bit 0, 1, 2 of i for +x, +y, +z.
PolygonObjectPtr MakeCube() {
  std::vector<Vector> points;
  for (int i = 0; i < 8; ++i) points.emplace_back(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
  return MakeMesh(points, {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}});
}

// A shallow dome of 3 x 3 quads: neighbouring faces meet at far less than 60 degrees.
PolygonObjectPtr MakeDome() {
  std::vector<Vector> points;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      points.emplace_back(c - 1.5, r - 1.5, -0.1 * ((c - 1.5) * (c - 1.5) + (r - 1.5) * (r - 1.5)));
  std::vector<CPolygon> quads;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) quads.emplace_back(r * 4 + c, r * 4 + c + 1, r * 4 + c + 5, r * 4 + c + 4);
  return MakeMesh(points, quads);
}

File WriteAndRead(const std::vector<WavefrontObjEntry>& entries, const char* name) {
  const TestFolder folder("objnormals");
  const std::string path = (folder.path() / name).string();
  String reason;
  EXPECT_TRUE(WriteWavefrontObj(entries, Filename(path.c_str()), &reason)) << reason.Str();
  return Read(path);
}

const Float k60 = 60.0 * std::numbers::pi / 180.0;
}  // namespace

// The cube as the tag sets it: at 60 degrees every corner keeps its face's normal (three per point,
// each pointing out of the cube); with the limit off, or at more than the cube's 90 degrees, each
// point has one, out along its diagonal. The dome, all of whose faces meet within 60 degrees, has
// one normal per point. Turned and moved, the normals turn with the faces, in the file's frame.
TEST(ObjNormals, TheTagsAngleDecidesWhichFacesAPointAverages) {
  Matrix turned = HPBToMatrix(Vector(0.4, -0.3, 0.2));
  turned.off = Vector(3, -2, 5);
  const struct Case {
    const char* name;
    PolygonObjectPtr (*make)();
    bool angleLimit;
    Float angle;
    Matrix world;
    size_t normals;
    bool ownFaces;  // every corner's normal is its face's
  } cases[] = {
      {"cube at 60", MakeCube, true, k60, Matrix(), 24, true},
      {"cube at 60, turned", MakeCube, true, k60, turned, 24, true},
      {"cube, limit off", MakeCube, false, k60, Matrix(), 8, false},
      {"cube at 100", MakeCube, true, 100.0 * std::numbers::pi / 180.0, Matrix(), 8, false},
      {"dome at 60", MakeDome, true, k60, turned, 16, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PolygonObjectPtr op = c.make();
    ASSERT_TRUE(op->SetPhong(true, c.angleLimit, c.angle));
    const File file = WriteAndRead({{op.get(), c.world, "Shape"}}, "shape.obj");
    EXPECT_EQ(file.shading, std::vector<std::string>{"1"});
    EXPECT_EQ(file.normals.size(), c.normals);
    ExpectSoundNormals(file, c.angleLimit && c.angle < std::numbers::pi ? c.angle * 180.0 / std::numbers::pi : 180.0);
    Vector middle;  // of the points, in the file's frame
    for (const Vector& v : file.vertices) middle += v / static_cast<Float>(file.vertices.size());
    std::set<std::pair<int, int>> pointNormals;
    for (const std::vector<Corner>& face : file.faces)
      for (const Corner& corner : face) {
        const Vector& n = file.normals[static_cast<size_t>(corner.normal)];
        pointNormals.insert({corner.vertex, corner.normal});
        if (c.ownFaces) ExpectNear(n, FaceNormal(file, face), "a corner keeps its face's normal");
        if (c.make == MakeCube && !c.ownFaces)
          ExpectNear(n, Unit(file.vertices[static_cast<size_t>(corner.vertex)] - middle), "out along the diagonal");
      }
    EXPECT_EQ(pointNormals.size(), c.normals) << "each normal belongs to one point and is written once";
  }
}

// The normal averages the faces weighted by their area: a point where a large face meets a small one
// leans toward the large one's normal.
TEST(ObjNormals, FacesWeighByTheirArea) {
  // Two faces bent 40 degrees apart along the edge of points 1 and 2: a 1 x 1 square, a 4 x 1 strip.
  const Float s = std::sin(40.0 * std::numbers::pi / 180.0), k = std::cos(40.0 * std::numbers::pi / 180.0);
  PolygonObjectPtr op = MakeMesh({{-1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {-1, 1, 0}, {4 * k, 0, 4 * s}, {4 * k, 1, 4 * s}},
                                 {{0, 1, 2, 3}, {1, 4, 5, 2}});
  ASSERT_TRUE(op->SetPhong(true, true, k60));
  const File file = WriteAndRead({{op.get(), Matrix(), "Bend"}}, "bend.obj");
  ExpectSoundNormals(file, 60.0);
  const Vector small = FaceNormal(file, file.faces[0]), large = FaceNormal(file, file.faces[1]);
  ASSERT_EQ(file.faces[0][1].vertex, 3) << "the square as written: 0 3 2 1";
  EXPECT_EQ(file.normals[static_cast<size_t>(file.faces[0][1].normal)], small) << "point 3 lies on the square alone";
  ExpectNear(file.normals[static_cast<size_t>(file.faces[0][2].normal)], Unit(small + 4.0 * large), "area weighted");
}

// Hidden faces are not written and count for no corner: with the cube's top hidden and the limit
// off, a top corner averages the two sides it still has.
TEST(ObjNormals, HiddenFacesDoNotCount) {
  PolygonObjectPtr op = MakeCube();
  op->GetPolygonH()->SetIndices({5});  // +z
  ASSERT_TRUE(op->SetPhong(true, false, 0.0));
  const File file = WriteAndRead({{op.get(), Matrix(), "Box"}}, "box.obj");
  ASSERT_EQ(file.faces.size(), 5u);
  ExpectSoundNormals(file, 180.0);
  for (const std::vector<Corner>& face : file.faces)
    for (const Corner& corner : face)
      if (corner.vertex == 7)  // (1, 1, 1), in the file at z = -1
        ExpectNear(file.normals[static_cast<size_t>(corner.normal)], Unit(Vector(1, 1, 0)), "the sides' mean");
}

// An n-gon is one face along its outline and gets one normal from it; the flat object after a smooth
// one says "s off", as a reader carries "s 1" on across objects, and has no normals.
TEST(ObjNormals, NgonsAndFlatObjectsAmongSmoothOnes) {
  PolygonObjectPtr plate =
      MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0.5, 0}}, {{0, 1, 2, 3}, {1, 4, 2}});
  SelectPolygons(plate.get(), {0, 1});
  ASSERT_TRUE(RunCommand(plate.get(), MCOMMAND_MELT, MODELINGCOMMANDMODE::POLYGONSELECTION));
  ASSERT_TRUE(plate->SetPhong(true, true, k60));
  PolygonObjectPtr flat = MakeCube();
  PolygonObjectPtr cube = MakeCube();
  ASSERT_TRUE(cube->SetPhong(true, true, k60));

  const File file = WriteAndRead(
      {{plate.get(), Matrix(), "Plate"}, {flat.get(), Matrix(), "Flat"}, {cube.get(), Matrix(), "Cube"}}, "three.obj");
  EXPECT_EQ(file.shading, (std::vector<std::string>{"1", "off", "1"}));
  ASSERT_EQ(file.faces.size(), 13u);
  ASSERT_EQ(file.faces[0].size(), 5u) << "the n-gon along its outline";
  for (const Corner& corner : file.faces[0])
    EXPECT_EQ(file.normals[static_cast<size_t>(corner.normal)], Vector(0, 0, -1));
  for (size_t f = 1; f < 7; ++f)
    for (const Corner& corner : file.faces[f]) EXPECT_EQ(corner.normal, -1) << "the flat cube";
  EXPECT_EQ(file.normals.size(), 5u + 24u) << "the cube's normals number on after the plate's";
  File cubeOnly = file;
  cubeOnly.faces.assign(file.faces.begin() + 7, file.faces.end());
  ExpectSoundNormals(cubeOnly, 60.0);

  // Alone, a flat object's file is as before: no "s" line, no normals.
  const File alone = WriteAndRead({{flat.get(), Matrix(), "Flat"}}, "flat.obj");
  EXPECT_TRUE(alone.shading.empty());
  EXPECT_TRUE(alone.normals.empty());
}

// Never a normal that is not finite or not of unit length: a face without area (its points in a
// line) counts for no corner, and its own corners take the mean of the usable faces around their
// point, or the file's +z where there is none; so do the corners of a face with a point that is not
// finite. Two faces on the same points facing away from each other cancel with the limit off: each
// corner then keeps its own face's normal.
TEST(ObjNormals, FacesWithoutAUsableNormal) {
  const Float nan = std::numeric_limits<Float>::quiet_NaN();
  PolygonObjectPtr op = MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {5, 5, nan}, {6, 5, 0}},
                                 {{0, 1, 2, 3}, {0, 4, 1}, {5, 6, 4}});
  ASSERT_TRUE(op->SetPhong(true, true, k60));
  const File file = WriteAndRead({{op.get(), Matrix(), "Odd"}}, "odd.obj");
  ASSERT_EQ(file.faces.size(), 3u);
  for (const Vector& n : file.normals) {
    EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z));
    EXPECT_NEAR(n.GetLength(), 1.0, kLength);
  }
  const Vector square = FaceNormal(file, file.faces[0]);
  for (const Corner& corner : file.faces[0]) EXPECT_EQ(file.normals[static_cast<size_t>(corner.normal)], square);
  for (const std::vector<Corner>& face : {file.faces[1], file.faces[2]})
    for (const Corner& corner : face) {
      const Vector want = corner.vertex <= 1 ? square : Vector(0, 0, 1);  // 0 and 1 lie on the square
      EXPECT_EQ(file.normals[static_cast<size_t>(corner.normal)], want) << "point " << corner.vertex;
    }

  PolygonObjectPtr sheet = MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2, 3}, {0, 3, 2, 1}});
  ASSERT_TRUE(sheet->SetPhong(true, false, 0.0));
  const File both = WriteAndRead({{sheet.get(), Matrix(), "Sheet"}}, "sheet.obj");
  ExpectSoundNormals(both, 0.0);
  EXPECT_EQ(both.normals.size(), 8u);
}
