/*
 * Captures the objects of a document into a SceneState, compares two captures and writes one as
 * JSON. CaptureScene walks the objects in the order CollectObjects returns them and numbers each
 * by its place in the list. A parent is recorded by that number only if it was captured earlier.
 * The editor camera comes from the active document's view, not from doc. CompareScenes pairs
 * objects by that same index and reports only differences in their formatted text.
 */
#include "sceneState.h"

#include <map>

#include "host/degrees.h"
#include "host/generate.h"
#include "host/pointobject.h"
#include "numberText.h"
#include "tagTypeNames.h"

namespace {
// TagTypeName gives null for tag types it does not know, so those fall back to the decimal id,
// e.g. 1234 becomes "1234".
std::string tagTypeName(Int32 type) {
  const char* name = TagTypeName(type);
  return name ? name : std::to_string(type);
}

std::string objectTypeName(Int32 type) {
  // A registered plugin's description wins over the built-in names; only three built-in types get
  // a word.
  if (const PluginInfo* plugin = hostplugins::Find(type)) return plugin->description.Str();
  switch (type) {
    case Onull:
      return "null";
    case Ocamera:
      return "camera";
    case Opolygon:
      return "polygon";
    default:
      return std::to_string(type);
  }
}

std::vector<TagState> tagsOf(const BaseObject* op) {
  std::vector<TagState> out;
  for (const BaseTag* tag : op->GetTags())
    out.push_back({tag->GetType(), tagTypeName(tag->GetType()), tag->GetName().Str()});
  return out;
}

// A non-empty name is quoted right after its type name, so a "phong" tag and a "texture" tag named
// Mat give: phong texture"Mat". An empty list gives "-" so the comparison shows something rather
// than a blank.
std::string tagsText(const std::vector<TagState>& tags) {
  std::string out;
  for (const TagState& t : tags)
    out += (out.empty() ? "" : " ") + t.typeName + (t.name.empty() ? "" : "\"" + t.name + "\"");
  return out.empty() ? "-" : out;
}

// Only the type name and tag name are written; the numeric type is left out.
void writeTags(JsonWriter& w, const std::vector<TagState>& tags) {
  w.BeginArray();
  for (const TagState& t : tags) {
    w.BeginObject();
    w.Key("type");
    w.Text(t.typeName);
    w.Key("name");
    w.Text(t.name);
    w.EndObject();
  }
  w.EndArray();
}

// Heading, pitch and bank in degrees, each the shortest that converts back to the radians held.
Vector degreesOf(const Vector& radians) {
  return Vector(RadiansToDegrees(radians.x), RadiansToDegrees(radians.y), RadiansToDegrees(radians.z));
}

void writeVector(JsonWriter& w, const Vector& v) {
  w.BeginArray();
  w.Number(v.x);
  w.Number(v.y);
  w.Number(v.z);
  w.EndArray();
}
}  // namespace

SceneState CaptureScene(const BaseDocument* doc) {
  SceneState scene;
  // A null document gives an empty scene with hasCamera false.
  if (!doc) return scene;
  const std::vector<BaseObject*> objects = doc->CollectObjects();
  std::map<const BaseObject*, int> index;
  for (const BaseObject* op : objects) {
    ObjectState s;
    s.type = op->GetType();
    s.typeName = objectTypeName(s.type);
    s.name = op->GetName().Str();
    // A top-level object's parent is not in the map, and neither is a parent not yet captured;
    // both give -1.
    const auto parent = index.find(op->GetUp());
    s.parent = parent == index.end() ? -1 : parent->second;
    s.position = op->GetRelPos();
    s.rotation = degreesOf(op->GetRelRot());
    s.tags = tagsOf(op);
    s.generator = IsGenerator(op);
    // Filled only when the cache is a polygon object; otherwise built stays false. The bounds use
    // the object's global matrix, so they are in world space.
    if (const auto* poly = dynamic_cast<const PolygonObject*>(op->GetCache())) {
      s.generated = {true, CountsOf(*poly), BoundsOf(*poly, op->GetMg()), tagsOf(poly)};
    }
    // Recorded before the push, so the number equals the object's position in scene.objects.
    index[op] = static_cast<int>(scene.objects.size());
    scene.objects.push_back(s);
  }
  const BaseDocument* active = GetActiveDocument();
  const BaseDraw* view = active ? active->GetActiveBaseDraw() : nullptr;
  if (const BaseObject* camera = view ? view->GetEditorCamera() : nullptr) {
    scene.hasCamera = true;
    scene.cameraPosition = camera->GetRelPos();
    scene.cameraRotation = degreesOf(camera->GetRelRot());
  }
  return scene;
}

std::vector<SceneChange> CompareScenes(const SceneState& before, const SceneState& after) {
  std::vector<SceneChange> out;
  // Records a change only when the two texts differ.
  auto compare = [&out](const std::string& object, const char* what, const std::string& a, const std::string& b) {
    if (a != b) out.push_back({object, what, a, b});
  };
  // A change in the count is reported once under "scene". Pairing then runs over the shorter list
  // by index, so an inserted object shifts every later pair.
  if (before.objects.size() != after.objects.size())
    compare("scene", "objects", std::to_string(before.objects.size()), std::to_string(after.objects.size()));
  for (size_t i = 0; i < before.objects.size() && i < after.objects.size(); ++i) {
    const ObjectState& a = before.objects[i];
    const ObjectState& b = after.objects[i];
    // The label comes from the after state.
    compare(b.Label(), "position", VectorText(a.position), VectorText(b.position));
    compare(b.Label(), "rotation in degrees", VectorText(a.rotation), VectorText(b.rotation));
    compare(b.Label(), "tags", tagsText(a.tags), tagsText(b.tags));
  }
  // The camera is compared only when both captures have one; gaining or losing it is not reported.
  if (before.hasCamera && after.hasCamera) {
    compare("editor camera", "position", VectorText(before.cameraPosition), VectorText(after.cameraPosition));
    compare("editor camera", "rotation in degrees", VectorText(before.cameraRotation),
            VectorText(after.cameraRotation));
  }
  return out;
}

void WriteSceneJson(JsonWriter& w, const SceneState& scene) {
  w.BeginObject();
  w.Key("objects");
  w.BeginArray();
  for (const ObjectState& s : scene.objects) {
    w.BeginObject();
    w.Key("type");
    w.Integer(s.type);
    w.Key("typeName");
    w.Text(s.typeName);
    w.Key("name");
    w.Text(s.name);
    w.Key("parent");
    // -1 becomes JSON null.
    if (s.parent < 0)
      w.Null();
    else
      w.Integer(s.parent);
    w.Key("position");
    writeVector(w, s.position);
    w.Key("rotation");
    writeVector(w, s.rotation);
    w.Key("tags");
    writeTags(w, s.tags);
    // Non-generators get no "generated" key at all. A generator without a polygon cache gets null.
    if (s.generator) {
      w.Key("generated");
      if (!s.generated.built) {
        w.Null();
      } else {
        w.BeginObject();
        WriteMeshCounts(w, s.generated.counts);
        WriteMeshBounds(w, s.generated.bounds);
        w.Key("tags");
        writeTags(w, s.generated.tags);
        w.EndObject();
      }
    }
    w.EndObject();
  }
  w.EndArray();
  w.EndObject();
}
