// The main job's scene as a user opens it: `rig --obj` read back as a viewer reads it, right-handed
// with y up and the face toward +z. The head stands whole (its holder mirrors the generated half)
// with its faces turned outward, every object has a group of its own, and the eyes look out of the
// face at the gaze target.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/host.h"
#include "host/shownobjects.h"
#include "support/crossingFaces.h"
#include "support/fanTriangles.h"
#include "support/hostProgram.h"
#include "tools/hostSession.h"
#include "tools/pluginScene.h"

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
      for (std::string corner; words >> corner;) face.push_back(std::stoi(corner) - 1 - base);  // v or v//vn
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

Point minus(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point cross(const Point& a, const Point& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double degreesBetween(const Point& a, const Point& b) {
  return std::acos(std::clamp(dot(a, b) / std::sqrt(dot(a, a) * dot(b, b)), -1.0, 1.0)) * 180.0 / M_PI;
}

// The eye's centre: the centre of the sphere its sclera lies on (least squares over the sclera's
// points: |p|^2 = 2 c.p + k, solved by elimination).
Point centre(const ObjObject& o) {
  double m[4][5] = {};
  std::set<int> sclera;
  for (int f : o.groupFaces.at("Sclera"))
    sclera.insert(o.faces[static_cast<size_t>(f)].begin(), o.faces[static_cast<size_t>(f)].end());
  for (int i : sclera) {
    const Point& p = o.points[static_cast<size_t>(i)];
    const double row[5] = {2 * p.x, 2 * p.y, 2 * p.z, 1.0, dot(p, p)};
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 5; ++c) m[r][c] += row[r] * row[c];
  }
  for (int k = 0; k < 4; ++k)  // the normal equations are positive definite: no pivoting needed
    for (int r = 0; r < 4; ++r)
      if (r != k)
        for (int c = 4; c >= k; --c) m[r][c] -= m[r][k] / m[k][k] * m[k][c];
  return {m[0][4] / m[0][0], m[1][4] / m[1][1], m[2][4] / m[2][2]};
}

// Where the eye looks: from its centre through the middle of its pupil (both on its axis).
Point lineOfSight(const ObjObject& eye) { return minus(mean(eye, eye.groupFaces.at("Pupil")), centre(eye)); }

// The volume the faces enclose, by the right-hand rule: positive when they face outward. An open
// border is closed by a fan from its points' middle.
double enclosedVolume(const ObjObject& o) {
  const auto tetra = [](const Point& a, const Point& b, const Point& c) { return dot(a, cross(b, c)) / 6.0; };
  double volume = 0.0;
  std::set<std::pair<int, int>> edges;
  for (const std::vector<int>& f : o.faces)
    for (size_t k = 0; k < f.size(); ++k) {
      edges.insert({f[k], f[(k + 1) % f.size()]});
      if (k >= 2)
        volume += tetra(o.points[static_cast<size_t>(f[0])], o.points[static_cast<size_t>(f[k - 1])],
                        o.points[static_cast<size_t>(f[k])]);
    }
  std::vector<std::pair<int, int>> border;
  for (const auto& e : edges)
    if (!edges.count({e.second, e.first})) border.push_back(e);
  Point middle{0, 0, 0};
  for (const auto& e : border) {
    const Point& p = o.points[static_cast<size_t>(e.first)];
    middle = {middle.x + p.x / static_cast<double>(border.size()), middle.y + p.y / static_cast<double>(border.size()),
              middle.z + p.z / static_cast<double>(border.size())};
  }
  for (const auto& e : border)
    volume += tetra(middle, o.points[static_cast<size_t>(e.second)], o.points[static_cast<size_t>(e.first)]);
  return volume;
}
}  // namespace

// Every OBJ the host program writes names its frame on its first line.
TEST(RigSceneObj, EveryFileNamesItsFrame) {
  for (const char* command : {"rig", "head", "eyeball"}) {
    SCOPED_TRACE(command);
    const ObjProgramRun r = RunHostProgramWritingObj(command);
    ASSERT_EQ(r.run.exitCode, 0) << r.run.output;
    EXPECT_EQ(r.obj.substr(0, r.obj.find('\n')), "# right-handed, y up, face toward +z (the host's z negated)");
  }
}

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

  // Its faces turn outward, and its face looks toward +z: the frontmost point is on the middle plane
  // (the nose), in front of the eyes, and the eye named left stands on the head's left, at +x.
  EXPECT_GT(enclosedVolume(*head), 2000.0);
  const Point front = *std::max_element(head->points.begin(), head->points.end(),
                                        [](const Point& a, const Point& b) { return a.z < b.z; });
  EXPECT_EQ(front.x, 0.0);
  const ObjObject* left = find(objects, "Eye_Left");
  ASSERT_NE(left, nullptr);
  const Point leftCentre = centre(*left);
  EXPECT_GT(leftCentre.x, 2.0);
  EXPECT_GT(front.z, leftCentre.z + 3.0);
  EXPECT_GT(enclosedVolume(*left), 0.0);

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

  // Each cornea stands in front of its eye's centre (toward +z), a little toward the middle.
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
    EXPECT_GT(cornea.z, c.z + 1.0);
    EXPECT_GT(eye.towardMiddle * (cornea.x - c.x), 0.0);
    EXPECT_NEAR(cornea.y, c.y, 0.1);
  }
}

// The gaze target is the point the eyes look at in the file's frame: for targets 150 units away and
// more, ahead, to either side, up and down, each eye's line of sight is within 1.5 degrees of the
// line from its centre to the target. A near target makes the eyes converge in front of the face.
TEST(RigSceneObj, TheEyesLookAtTheGazeTarget) {
  const Point targets[] = {{0, 0, 150}, {150, 0, 150}, {-150, 0, 150}, {0, 150, 150}, {0, -150, 150}};
  for (const Point& t : targets) {
    std::ostringstream set;
    set << "rig --set OHEADBLD_GAZE_TARGET=" << t.x << "," << t.y << "," << t.z;
    SCOPED_TRACE(set.str());
    const ObjProgramRun rig = RunHostProgramWritingObj(set.str());
    ASSERT_EQ(rig.run.exitCode, 0) << rig.run.output;
    const std::vector<ObjObject> objects = readObj(rig.obj);
    for (const char* name : {"Eye_Left", "Eye_Right"}) {
      const ObjObject* eye = find(objects, name);
      ASSERT_NE(eye, nullptr) << name;
      EXPECT_LT(degreesBetween(lineOfSight(*eye), minus(t, centre(*eye))), 1.5) << name;
    }
  }

  const ObjProgramRun rig = RunHostProgramWritingObj("rig --set OHEADBLD_GAZE_TARGET=0,0,60");
  ASSERT_EQ(rig.run.exitCode, 0) << rig.run.output;
  const std::vector<ObjObject> objects = readObj(rig.obj);
  const ObjObject* left = find(objects, "Eye_Left");
  const ObjObject* right = find(objects, "Eye_Right");
  ASSERT_TRUE(left && right);
  const Point l = lineOfSight(*left), r = lineOfSight(*right);
  EXPECT_LT(l.x, 0.0);
  EXPECT_GT(r.x, 0.0);
  // The lines of sight cross the middle plane at one point, in front of the face and near the
  // target: the turn measures the target's z from the head's origin, so they cross that far beyond
  // it as the eyes stand in front of the origin (6.7 units).
  const Point lc = centre(*left), rc = centre(*right);
  const double crossing = lc.z - lc.x / l.x * l.z;
  EXPECT_NEAR(rc.z - rc.x / r.x * r.z, crossing, 1e-6);
  EXPECT_GT(crossing, 60.0);
  EXPECT_LT(crossing, 60.0 + lc.z + 0.1);
}

// Read as a reader cuts its faces, a fan of triangles from each face's first corner, every file holds
// the triangles of what the host shows, each turned over: no bent quad is cut along the other
// diagonal. The same scene built here gives the host's side: a polygon a b c d cut as a-b-c and
// a-c-d, an n-gon as a fan from its outline's first corner.
TEST(RigSceneObj, AReaderCutsEveryFaceAsTheHostDoes) {
  HostSession session;
  std::string error;
  ASSERT_TRUE(session.Start(QV_MODULE_PATH, &error)) << error;
  const struct {
    const char* command;
    const char* description;
  } cases[] = {{"head", "Ohead"}, {"eyeball", "Oeyeball"}, {"rig", "OheadBld"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const ObjProgramRun run = RunHostProgramWritingObj(c.command);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.output;
    const std::vector<ObjObject> objects = readObj(run.obj);

    PluginScene scene;
    ASSERT_TRUE(scene.Create(c.description, &error)) << error;
    RunExecutionPass(scene.Document());
    RunGeneratePass(scene.Document());
    ExecutePasses(scene.Document());
    const ShownObjects shown(scene.Document());
    ASSERT_TRUE(shown.Complete());
    ASSERT_EQ(objects.size(), shown.Entries().size());
    for (size_t k = 0; k < objects.size(); ++k) {
      SCOPED_TRACE(objects[k].name);
      const PolygonObject* mesh = shown.Entries()[k].mesh;
      ASSERT_EQ(objects[k].points.size(), static_cast<size_t>(mesh->GetPointCount()));
      const std::vector<IndexTriangle> file = FanTriangles(objects[k].faces, false);
      const std::vector<IndexTriangle> host = FanTriangles(ShownFaces(mesh), true);
      std::vector<IndexTriangle> fileOnly;
      std::set_difference(file.begin(), file.end(), host.begin(), host.end(), std::back_inserter(fileOnly));
      EXPECT_EQ(file.size(), host.size());
      EXPECT_TRUE(fileOnly.empty()) << fileOnly.size() << " of the file's triangles are not the host's";
    }
  }
}
