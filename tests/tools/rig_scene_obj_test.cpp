// The main job's scene as a user opens it: `rig --obj` read back as a viewer reads it, with y up and
// the face toward -z. The head stands whole (its holder mirrors the generated half), every object
// has a group of its own, and the eyes look out of the face.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/hostProgram.h"

namespace {
struct Point {
  double x, y, z;
  auto operator<=>(const Point&) const = default;
};

struct ObjObject {
  std::string name;
  std::vector<Point> points;
  std::vector<std::vector<int>> faces;                 // 0-based within the object
  std::vector<std::string> faceGroups;                 // the group a reader carrying groups gives each face
  bool groupBeforeFirstFace = false;                   // a "g" line inside the object before its first face
  std::map<std::string, std::vector<int>> groupFaces;  // faces by group
};

double number(const std::string& word) {
  double v = 0;
  std::from_chars(word.data(), word.data() + word.size(), v);
  return v;
}

// The objects of an OBJ text. The group is carried across "o" lines, as some readers do.
std::vector<ObjObject> readObj(const std::string& text) {
  std::vector<ObjObject> objects;
  std::istringstream in(text);
  std::string group;
  int base = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "o") {
      if (!objects.empty()) base += static_cast<int>(objects.back().points.size());
      objects.push_back({});
      words >> objects.back().name;
      continue;
    }
    if (objects.empty()) continue;
    ObjObject& o = objects.back();
    if (key == "v") {
      std::string x, y, z;
      words >> x >> y >> z;
      o.points.push_back({number(x), number(y), number(z)});
    } else if (key == "g") {
      std::getline(words >> std::ws, group);
      if (o.faces.empty()) o.groupBeforeFirstFace = true;
    } else if (key == "f") {
      std::vector<int> face;
      for (int v; words >> v;) face.push_back(v - 1 - base);
      o.groupFaces[group].push_back(static_cast<int>(o.faces.size()));
      o.faces.push_back(face);
      o.faceGroups.push_back(group);
    }
  }
  return objects;
}

const ObjObject* find(const std::vector<ObjObject>& objects, const std::string& name) {
  for (const ObjObject& o : objects)
    if (o.name == name) return &o;
  return nullptr;
}

Point mean(const ObjObject& o, const std::vector<int>& faces) {
  std::set<int> corners;
  for (int f : faces) corners.insert(o.faces[static_cast<size_t>(f)].begin(), o.faces[static_cast<size_t>(f)].end());
  Point m{0, 0, 0};
  for (int i : corners) {
    m.x += o.points[static_cast<size_t>(i)].x;
    m.y += o.points[static_cast<size_t>(i)].y;
    m.z += o.points[static_cast<size_t>(i)].z;
  }
  const double n = static_cast<double>(corners.size());
  return {m.x / n, m.y / n, m.z / n};
}

// The eye's centre: the middle of its points' box (the eyeball is a sphere with its parts on it).
Point centre(const ObjObject& o) {
  Point lo = o.points.front(), hi = o.points.front();
  for (const Point& p : o.points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  return {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2};
}
}  // namespace

TEST(RigSceneObj, TheHeadIsWholeAndClosedButForTheNeck) {
  const ObjProgramRun rig = RunHostProgramWritingObj("rig");
  ASSERT_EQ(rig.run.exitCode, 0) << rig.run.output;
  const std::vector<ObjObject> objects = readObj(rig.obj);
  const ObjObject* head = find(objects, "Head");
  ASSERT_NE(head, nullptr);
  ASSERT_EQ(head->points.size(), 1547u) << "810 points twice, less the 73 on the middle plane";
  ASSERT_EQ(head->faces.size(), 1548u);

  // Every point with its mirror twin.
  const std::set<Point> points(head->points.begin(), head->points.end());
  for (const Point& p : head->points) EXPECT_TRUE(points.count({-p.x, p.y, p.z})) << p.x << " " << p.y << " " << p.z;

  // Each edge in at most two faces, in opposite directions (the mirrored half faces the same way as
  // the generated one); the border is one loop of 34 edges, symmetric, at the bottom of the neck.
  std::map<std::pair<int, int>, int> directed;
  for (const std::vector<int>& f : head->faces)
    for (size_t k = 0; k < f.size(); ++k) ++directed[{f[k], f[(k + 1) % f.size()]}];
  std::map<int, int> borderNext;
  for (const auto& [edge, count] : directed) {
    EXPECT_EQ(count, 1) << "edge " << edge.first << "-" << edge.second << " in the same direction twice";
    if (!directed.count({edge.second, edge.first})) borderNext[edge.first] = edge.second;
  }
  ASSERT_EQ(borderNext.size(), 34u);
  int at = borderNext.begin()->first, steps = 0;
  do {
    ASSERT_TRUE(borderNext.count(at));
    at = borderNext[at];
    ++steps;
  } while (at != borderNext.begin()->first && steps <= 34);
  EXPECT_EQ(steps, 34) << "one loop";
  double lowest = head->points.front().y, highest = lowest;
  for (const Point& p : head->points) {
    lowest = std::min(lowest, p.y);
    highest = std::max(highest, p.y);
  }
  double highestBorder = lowest;
  for (const auto& [from, to] : borderNext) {
    const Point& p = head->points[static_cast<size_t>(from)];
    highestBorder = std::max(highestBorder, p.y);
    EXPECT_TRUE(points.count({-p.x, p.y, p.z}));
  }
  EXPECT_LT(highestBorder - lowest, 0.15 * (highest - lowest)) << "the open border is the neck's lower end";

  // The generated half is the head command's, point for point and face for face, first in the file.
  const ObjProgramRun alone = RunHostProgramWritingObj("head");
  ASSERT_EQ(alone.run.exitCode, 0) << alone.run.output;
  const std::vector<ObjObject> half = readObj(alone.obj);
  ASSERT_EQ(half.size(), 1u);
  ASSERT_EQ(half[0].points.size(), 810u);
  EXPECT_FALSE(half[0].groupBeforeFirstFace) << "alone, the head has no group line";
  EXPECT_TRUE(std::equal(half[0].points.begin(), half[0].points.end(), head->points.begin()));
  EXPECT_TRUE(std::equal(half[0].faces.begin(), half[0].faces.end(), head->faces.begin()));
}

TEST(RigSceneObj, EveryObjectHasAGroupOfItsOwnAndTheEyesLookOutOfTheFace) {
  const ObjProgramRun rig = RunHostProgramWritingObj("rig");
  ASSERT_EQ(rig.run.exitCode, 0) << rig.run.output;
  const std::vector<ObjObject> objects = readObj(rig.obj);
  ASSERT_EQ(objects.size(), 3u);
  for (const ObjObject& o : objects) EXPECT_TRUE(o.groupBeforeFirstFace) << o.name;
  const ObjObject* head = find(objects, "Head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(std::set<std::string>(head->faceGroups.begin(), head->faceGroups.end()), std::set<std::string>{"Head"});

  // Each cornea stands in front of its eye's centre (toward -z), a little toward the middle.
  const struct {
    const char* name;
    double towardMiddle;
  } eyes[] = {{"Eye_Left", -1.0}, {"Eye_Right", 1.0}};
  for (const auto& eye : eyes) {
    SCOPED_TRACE(eye.name);
    const ObjObject* o = find(objects, eye.name);
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->groupFaces.count("Cornea"));
    const Point c = centre(*o);
    const Point cornea = mean(*o, o->groupFaces.at("Cornea"));
    EXPECT_LT(cornea.z, c.z - 1.0);
    EXPECT_GT(eye.towardMiddle * (cornea.x - c.x), 0.0);
    EXPECT_NEAR(cornea.y, c.y, 0.1);
  }
}
