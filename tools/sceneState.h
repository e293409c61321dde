#pragma once
// What a user sees of a scene: every object with its type, name, parent, placement and tags (and,
// for a generator, what it generated), and the active view's editor camera. The rig command lists
// it; the press command compares it before and after a button.
#include <string>
#include <vector>

#include "host/host.h"
#include "json.h"
#include "meshBounds.h"
#include "meshCounts.h"

struct TagState {
  Int32 type = 0;
  std::string typeName;  // "phong", "polygonselection", ... or the type id
  std::string name;
};

struct GeneratedState {
  bool built = false;
  MeshCounts counts;
  MeshBounds bounds;  // in world space
  std::vector<TagState> tags;
};

struct ObjectState {
  Int32 type = 0;
  std::string typeName;  // the plug-in's description name, a built-in's name, or the type id
  std::string name;
  int parent = -1;  // index in the scene list, -1 at the top level
  Vector position;  // relative to the parent
  Vector rotation;  // heading, pitch, bank relative to the parent, in degrees as a person reads them
  std::vector<TagState> tags;
  bool generator = false;
  GeneratedState generated;  // generators only

  // The name, or the type name for an object without one.
  std::string Label() const { return name.empty() ? typeName : name; }
};

struct SceneState {
  std::vector<ObjectState> objects;  // depth first, parents before children
  bool hasCamera = false;
  Vector cameraPosition;
  Vector cameraRotation;  // in degrees, as rotation
};

// The scene of doc and the editor camera of the active document's view.
SceneState CaptureScene(const BaseDocument* doc);

// One difference between two captures, as "what" of "object": before -> after.
struct SceneChange {
  std::string object;
  std::string what;
  std::string before;
  std::string after;
};
std::vector<SceneChange> CompareScenes(const SceneState& before, const SceneState& after);

// The scene's objects as one JSON object {"objects": [...]}.
void WriteSceneJson(JsonWriter& w, const SceneState& scene);
