// The host program's OBJ files shade as the host shows the objects: the rig's head and eyes and the
// eyeball alone carry a phong tag (angle limit on, 60 degrees) and are written smooth, with a normal
// at every corner; a head built alone carries none and is written flat. Read back as a reader
// reads them, in the file's frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/fileText.h"
#include "support/hostProgram.h"

namespace {
struct Vec {
  double x = 0, y = 0, z = 0;
};
Vec operator-(const Vec& a, const Vec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double length(const Vec& a) { return std::sqrt(dot(a, a)); }
double degrees(const Vec& a, const Vec& b) {
  return std::acos(std::clamp(dot(a, b) / (length(a) * length(b)), -1.0, 1.0)) * 180.0 / std::numbers::pi;
}

struct Corner {
  int point;   // within the object
  int normal;  // across the file, -1 for none
};

struct Object {
  std::string name;
  std::vector<Vec> points;
  std::vector<std::vector<Corner>> faces;
  std::vector<std::string> shading;
};

struct File {
  std::vector<Object> objects;
  std::vector<Vec> normals;
};

File readObj(const std::string& text) {
  File file;
  std::istringstream in(text);
  int base = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "o") {
      if (!file.objects.empty()) base += static_cast<int>(file.objects.back().points.size());
      file.objects.emplace_back();
      words >> file.objects.back().name;
    } else if (file.objects.empty()) {
      continue;
    } else if (key == "v" || key == "vn") {
      Vec v;
      words >> v.x >> v.y >> v.z;
      (key == "v" ? file.objects.back().points : file.normals).push_back(v);
    } else if (key == "s") {
      file.objects.back().shading.emplace_back();
      words >> file.objects.back().shading.back();
    } else if (key == "f") {
      std::vector<Corner> face;
      for (std::string word; words >> word;) {
        const size_t slash = word.find("//");
        face.push_back(
            {std::stoi(word) - 1 - base, slash == std::string::npos ? -1 : std::stoi(word.substr(slash + 2)) - 1});
      }
      file.objects.back().faces.push_back(face);
    }
  }
  return file;
}

// A face's normal by the right-hand rule along its corners as written (Newell's).
Vec faceNormal(const Object& o, const std::vector<Corner>& face) {
  Vec n;
  for (size_t k = 0; k < face.size(); ++k) {
    const Vec& a = o.points[static_cast<size_t>(face[k].point)];
    const Vec& b = o.points[static_cast<size_t>(face[(k + 1) % face.size()].point)];
    n = {n.x + (a.y - b.y) * (a.z + b.z), n.y + (a.z - b.z) * (a.x + b.x), n.z + (a.x - b.x) * (a.y + b.y)};
  }
  const double l = length(n);
  return {n.x / l, n.y / l, n.z / l};
}

// The file's four decimals and the faces' own rounding leave this much room: at the angle's limit
// (degrees) and in a normal's length.
constexpr double kSlack = 0.01;
constexpr double kLengthSlack = 2e-4;

// Checks one smooth object against its tag's angle: every corner has a unit normal within the angle
// of its face; at an edge sharper than the angle the two faces' corners differ; a point whose faces
// all lie within the angle of each other has one normal. Answers how many edges are sharper.
int expectShadedByTheAngle(const File& file, const Object& o, double angle) {
  SCOPED_TRACE(o.name);
  EXPECT_EQ(o.shading, std::vector<std::string>{"1"});
  std::vector<Vec> normalOf(o.faces.size());
  std::map<int, std::vector<std::pair<size_t, int>>> cornersAt;  // point -> (face, normal)
  std::map<std::pair<int, int>, std::vector<size_t>> edgeFaces;
  for (size_t f = 0; f < o.faces.size(); ++f) {
    normalOf[f] = faceNormal(o, o.faces[f]);
    const std::vector<Corner>& face = o.faces[f];
    for (size_t k = 0; k < face.size(); ++k) {
      const Corner& c = face[k];
      EXPECT_GE(c.normal, 0) << "face " << f;
      if (c.normal < 0 || static_cast<size_t>(c.normal) >= file.normals.size()) return 0;
      const Vec& n = file.normals[static_cast<size_t>(c.normal)];
      EXPECT_NEAR(length(n), 1.0, kLengthSlack);
      EXPECT_LE(degrees(n, normalOf[f]), angle + kSlack) << "face " << f;
      cornersAt[c.point].push_back({f, c.normal});
      const int a = c.point, b = face[(k + 1) % face.size()].point;
      edgeFaces[{std::min(a, b), std::max(a, b)}].push_back(f);
    }
  }
  int hardEdges = 0;
  for (const auto& [edge, faces] : edgeFaces) {
    if (faces.size() != 2 || degrees(normalOf[faces[0]], normalOf[faces[1]]) <= angle + kSlack) continue;
    ++hardEdges;
    for (int p : {edge.first, edge.second}) {
      std::set<int> normals;
      for (const auto& [f, n] : cornersAt[p])
        if (f == faces[0] || f == faces[1]) normals.insert(n);
      EXPECT_EQ(normals.size(), 2u) << "edge " << edge.first << "-" << edge.second << " is sharper than the angle";
    }
  }
  int smoothPoints = 0;
  for (const auto& [p, corners] : cornersAt) {
    bool within = true;
    for (const auto& [f, n] : corners)
      for (const auto& [g, m] : corners) within = within && degrees(normalOf[f], normalOf[g]) < angle - kSlack;
    if (!within) continue;
    ++smoothPoints;
    std::set<int> normals;
    for (const auto& [f, n] : corners) normals.insert(n);
    EXPECT_EQ(normals.size(), 1u) << "point " << p << ": its faces all meet within the angle";
  }
  EXPECT_GT(smoothPoints, static_cast<int>(o.points.size()) / 2) << "mostly smooth";
  return hardEdges;
}

const Object* find(const File& file, const std::string& name) {
  for (const Object& o : file.objects)
    if (o.name == name) return &o;
  return nullptr;
}
}  // namespace

TEST(SmoothShadingObj, TheRigsHeadAndEyesAreShadedByTheirTags) {
  const ObjProgramRun rig = RunHostProgramWritingObj("rig");
  ASSERT_EQ(rig.run.exitCode, 0) << rig.run.output;
  const File file = readObj(rig.obj);
  ASSERT_EQ(file.objects.size(), 3u);
  for (const Object& o : file.objects) {
    const int hardEdges = expectShadedByTheAngle(file, o, 60.0);
    if (o.name == "Head") {
      EXPECT_GT(hardEdges, 0) << "the head has edges sharper than 60 degrees to keep hard";
    }
  }

  // The head is shown whole, mirrored across x = 0 from its half: the normals at the points on the
  // plane are the mirror images of each other, so the middle shows no crease where it is smooth.
  const Object* head = find(file, "Head");
  ASSERT_NE(head, nullptr);
  std::map<int, std::set<int>> onPlane;
  for (const std::vector<Corner>& face : head->faces)
    for (const Corner& c : face)
      if (head->points[static_cast<size_t>(c.point)].x == 0.0) onPlane[c.point].insert(c.normal);
  ASSERT_GT(onPlane.size(), 30u);
  size_t oneNormal = 0;
  for (const auto& [p, normals] : onPlane) {
    for (int n : normals) {
      const Vec& v = file.normals[static_cast<size_t>(n)];
      bool imaged = false;
      for (int m : normals) {
        const Vec& w = file.normals[static_cast<size_t>(m)];
        imaged = imaged || length(Vec{-v.x, v.y, v.z} - w) < 1e-6;
      }
      EXPECT_TRUE(imaged) << "point " << p << ": a normal without its mirror image";
    }
    if (normals.size() == 1) {
      ++oneNormal;
      EXPECT_EQ(file.normals[static_cast<size_t>(*normals.begin())].x, 0.0) << "point " << p;
    }
  }
  EXPECT_GT(oneNormal, onPlane.size() / 2) << "the middle is mostly smooth";
}

TEST(SmoothShadingObj, TheEyeballIsShadedByItsTagAndAHeadAloneIsFlat) {
  const ObjProgramRun eye = RunHostProgramWritingObj("eyeball");
  ASSERT_EQ(eye.run.exitCode, 0) << eye.run.output;
  const File file = readObj(eye.obj);
  ASSERT_EQ(file.objects.size(), 1u);
  expectShadedByTheAngle(file, file.objects[0], 60.0);

  const ObjProgramRun head = RunHostProgramWritingObj("head");
  ASSERT_EQ(head.run.exitCode, 0) << head.run.output;
  EXPECT_TRUE(LinesStartingWith(head.obj, "vn ").empty());
  EXPECT_TRUE(LinesStartingWith(head.obj, "s ").empty());
  EXPECT_FALSE(Contains(head.obj, "//"));
}
