// `eyeball`: builds an Oeyeball in a document with the given parameters, runs the generate pass and
// shows the result (a summary, or one JSON object) and writes it as OBJ on request.
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "host/generate.h"
#include "host/objwriter.h"
#include "json.h"
#include "sceneArgs.h"

namespace {
const char* const kUsage =
    "usage: quorventa-host eyeball [--set ID=VALUE]... [--material PART]... [--obj FILE] [--json]\n"
    "  PART: sclera, iris, pupil or cornea\n";

struct EyeballArgs {
  std::vector<std::string> assignments;
  std::vector<std::string> materials;
  std::string objFile;
  bool json = false;
};

bool parseArgs(const std::vector<std::string>& args, EyeballArgs& out) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--set" && hasValue) {
      out.assignments.push_back(args[++i]);
    } else if (a == "--material" && hasValue) {
      out.materials.push_back(args[++i]);
    } else if (a == "--obj" && hasValue) {
      out.objFile = args[++i];
    } else if (a == "--json") {
      out.json = true;
    } else {
      return false;
    }
  }
  return true;
}

// Links a new material of the document to the part's material parameter (OEYEBALL_<PART>_MATERIAL).
bool linkMaterial(PluginScene& scene, const std::string& part, std::string* error) {
  std::string symbol = "OEYEBALL_";
  for (char c : part) symbol += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  symbol += "_MATERIAL";
  const DescriptionEntry* e = FindParameter(scene.Parameters(), symbol);
  if (!e || e->type.Str() != "LINK") {
    *error = "no eyeball part '" + part + "' (sclera, iris, pupil or cornea)";
    return false;
  }
  BaseMaterial* mat = BaseMaterial::Alloc();
  if (!mat) {
    *error = "out of memory";
    return false;
  }
  mat->SetName(String(part));
  scene.Document()->InsertMaterial(mat);
  scene.Object()->GetDataInstance()->SetLink(e->id, mat);
  return true;
}

const char* tagTypeName(Int32 type) {
  switch (type) {
    case Tpolygonselection:
      return "polygonselection";
    case Tpointselection:
      return "pointselection";
    case Ttexture:
      return "texture";
    case Tphong:
      return "phong";
    default:
      return "other";
  }
}

struct TagSummary {
  std::string type;
  std::string name;
  Int32 selected = -1;   // selection tags
  std::string material;  // texture tags ("" when unset)
  std::string restriction;
};

std::vector<TagSummary> summarizeTags(const BaseObject* op) {
  std::vector<TagSummary> out;
  for (const BaseTag* tag : op->GetTags()) {
    TagSummary t;
    t.type = tagTypeName(tag->GetType());
    t.name = tag->GetName().Str();
    if (const auto* sel = dynamic_cast<const SelectionTag*>(tag)) t.selected = sel->GetBaseSelect()->GetCount();
    if (const auto* tex = dynamic_cast<const TextureTag*>(tag)) {
      const BaseMaterial* mat = tex->GetMaterial();
      t.material = mat ? mat->GetName().Str() : "";
      t.restriction = tex->GetDataInstance()->GetString(TEXTURETAG_RESTRICTION).Str();
    }
    out.push_back(t);
  }
  return out;
}

void printJson(PolygonObject* result) {
  JsonWriter w;
  w.BeginObject();
  w.Key("built");
  w.Boolean(result != nullptr);
  if (result) {
    w.Key("name");
    w.Text(result->GetName().Str());
    w.Key("points");
    w.Integer(result->GetPointCount());
    w.Key("polygons");
    w.Integer(result->GetPolygonCount());
    w.Key("ngons");
    w.Integer(result->GetNgonCount());
    w.Key("hiddenPoints");
    w.Integer(result->GetPointH()->GetCount());
    w.Key("hiddenPolygons");
    w.Integer(result->GetPolygonH()->GetCount());
    w.Key("tags");
    w.BeginArray();
    for (const TagSummary& t : summarizeTags(result)) {
      w.BeginObject();
      w.Key("type");
      w.Text(t.type);
      w.Key("name");
      w.Text(t.name);
      if (t.selected >= 0) {
        w.Key("selected");
        w.Integer(t.selected);
      }
      if (t.type == "texture") {
        w.Key("material");
        if (t.material.empty())
          w.Null();
        else
          w.Text(t.material);
        w.Key("restriction");
        w.Text(t.restriction);
      }
      w.EndObject();
    }
    w.EndArray();
  }
  w.EndObject();
  std::printf("%s\n", w.Output().c_str());
}

void printSummary(PolygonObject* result) {
  std::printf("eyeball \"%s\": %d points, %d polygons, %d n-gons, hidden %d points and %d polygons\n",
              result->GetName().c_str(), result->GetPointCount(), result->GetPolygonCount(), result->GetNgonCount(),
              result->GetPointH()->GetCount(), result->GetPolygonH()->GetCount());
  for (const TagSummary& t : summarizeTags(result)) {
    std::printf("tag %s \"%s\"", t.type.c_str(), t.name.c_str());
    if (t.selected >= 0) std::printf(" selects %d", t.selected);
    if (t.type == "texture")
      std::printf(" material %s restricted to \"%s\"", t.material.empty() ? "-" : t.material.c_str(),
                  t.restriction.c_str());
    std::printf("\n");
  }
}

// Why the generator answered nothing: values outside their limits, else the record's validation.
void explainNoResult(const PluginScene& scene) {
  const auto outside = ParametersOutsideLimits(scene.Parameters(), *scene.Object()->GetDataInstance());
  std::fprintf(stderr, "quorventa-host: eyeball: no object was generated: ");
  if (outside.empty()) {
    std::fprintf(stderr,
                 "the parameters are inconsistent or produce no finite mesh "
                 "(press OEYEBALL_FIX to clamp them)\n");
    return;
  }
  std::fprintf(stderr, "parameters outside their limits:\n");
  for (const std::string& text : outside) std::fprintf(stderr, "  %s\n", text.c_str());
}
}  // namespace

int RunEyeball(HostSession&, const std::vector<std::string>& args) {
  EyeballArgs a;
  if (!parseArgs(args, a)) {
    std::fprintf(stderr, "%s", kUsage);
    return kExitUsage;
  }
  PluginScene scene;
  std::string error;
  if (!scene.Create("Oeyeball", &error)) {
    std::fprintf(stderr, "quorventa-host: eyeball: %s\n", error.c_str());
    return kExitModuleFailed;
  }
  for (const std::string& s : a.assignments) {
    if (!ApplyAssignment(scene.Parameters(), *scene.Object()->GetDataInstance(), s, &error)) {
      std::fprintf(stderr, "quorventa-host: eyeball: %s\n", error.c_str());
      return kExitUsage;
    }
  }
  for (const std::string& part : a.materials) {
    if (!linkMaterial(scene, part, &error)) {
      std::fprintf(stderr, "quorventa-host: eyeball: %s\n", error.c_str());
      return kExitUsage;
    }
  }

  ExecutePasses(scene.Document());
  auto* result = dynamic_cast<PolygonObject*>(scene.Object()->GetCache());
  if (!result) {
    if (a.json) printJson(nullptr);
    explainNoResult(scene);
    return kExitModuleFailed;
  }
  if (!a.objFile.empty()) {
    String reason;
    const std::vector<WavefrontObjEntry> entries{{result, scene.Object()->GetMg(), result->GetName()}};
    if (!WriteWavefrontObj(entries, Filename(String(a.objFile)), &reason)) {
      std::fprintf(stderr, "quorventa-host: eyeball: cannot write %s: %s\n", a.objFile.c_str(), reason.c_str());
      return kExitModuleFailed;
    }
  }
  if (a.json)
    printJson(result);
  else
    printSummary(result);
  return kExitOk;
}
