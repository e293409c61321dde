// `eyeball`: builds an Oeyeball in a document with the given parameters, runs the generate pass and
// shows the result (a summary, or one JSON object) and writes it as OBJ on request.
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "commandErrors.h"
#include "commandOptions.h"
#include "commandScene.h"
#include "commands.h"
#include "generatedObject.h"
#include "json.h"
#include "meshBounds.h"
#include "meshCounts.h"
#include "objOutput.h"
#include "parameterText.h"
#include "tagTypeNames.h"

namespace {
// Printed after any reason whenever the arguments cannot be parsed.
const char* const kUsage =
    "usage: quorventa-host eyeball [--set ID=VALUE]... [--material PART]... [--obj FILE] [--json]\n"
    "  PART: sclera, iris, pupil or cornea\n";

// Filled by parseArgs; an empty objFile means no OBJ is written, and each listed material part is
// linked in the order given.
struct EyeballArgs {
  std::vector<std::string> assignments;
  std::vector<std::string> materials;
  std::string objFile;
  bool json = false;
};

// The vector fields take the repeatable options, and --json sets its flag.
bool parseArgs(const std::vector<std::string>& args, std::string* error, EyeballArgs& out) {
  return ParseCommandOptions(
      args,
      {{"--set", &out.assignments}, {"--material", &out.materials}, {"--obj", &out.objFile}, {"--json", &out.json}},
      nullptr, error);
}

// Links a new material of the document to the part's material parameter (OEYEBALL_<PART>_MATERIAL).
bool linkMaterial(PluginScene& scene, const std::string& part, std::string* error) {
  // The part name is upper-cased into the parameter symbol, so "iris" looks up
  // OEYEBALL_IRIS_MATERIAL; the cast through unsigned char keeps toupper's argument in range for
  // bytes above 127.
  std::string symbol = "OEYEBALL_";
  for (char c : part) symbol += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  symbol += "_MATERIAL";
  const DescriptionEntry* e = FindParameter(scene.Parameters(), symbol);
  // An unknown part, or a parameter of that name that is not a link, is refused with the typed
  // part quoted.
  if (!e || e->type.Str() != "LINK") {
    *error = "no eyeball part " + Quoted(part) + " (sclera, iris, pupil or cornea)";
    return false;
  }
  // Alloc can answer null, which is reported rather than dereferenced.
  BaseMaterial* mat = BaseMaterial::Alloc();
  if (!mat) {
    *error = "out of memory";
    return false;
  }
  mat->SetName(String(part));
  // The material is put into the document before the link is set, so the parameter names a
  // material the document holds.
  scene.Document()->InsertMaterial(mat);
  scene.Object()->GetDataInstance()->SetLink(e->id, mat);
  return true;
}

// selected stays -1 for tags that are not selection tags, which the printers use to leave it out;
// material and restriction are only filled for texture tags.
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
    // Tag types TagTypeName does not know are shown as "other".
    const char* typeName = TagTypeName(tag->GetType());
    t.type = typeName ? typeName : "other";
    t.name = tag->GetName().Str();
    // A selection tag with nothing selected still reports 0, which is printed, since only -1 is
    // skipped.
    if (const auto* sel = dynamic_cast<const SelectionTag*>(tag)) t.selected = sel->GetBaseSelect()->GetCount();
    if (const auto* tex = dynamic_cast<const TextureTag*>(tag)) {
      const BaseMaterial* mat = tex->GetMaterial();
      // A texture tag without a material gets "", shown as null in JSON and "-" in the summary.
      t.material = mat ? mat->GetName().Str() : "";
      t.restriction = tex->GetDataInstance()->GetString(TEXTURETAG_RESTRICTION).Str();
    }
    out.push_back(t);
  }
  return out;
}

// With a null result the output is just {"built":false}, so a JSON reader still gets one object
// when nothing was built.
void printJson(PolygonObject* result, const Matrix& world) {
  JsonWriter w;
  w.BeginObject();
  w.Key("built");
  w.Boolean(result != nullptr);
  if (result) {
    w.Key("name");
    w.Text(result->GetName().Str());
    WriteMeshCounts(w, CountsOf(*result));
    WriteMeshBounds(w, BoundsOf(*result, world));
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
      // The texture fields hang on the name TagTypeName gives, not on the cast that filled them.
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

// One line of name, counts and bounds, then one line per tag, such as: tag texture "T" material -
// restricted to "".
void printSummary(PolygonObject* result, const Matrix& world) {
  std::printf("eyeball \"%s\": %s, %s\n", result->GetName().c_str(), MeshCountsText(CountsOf(*result)).c_str(),
              MeshBoundsText(BoundsOf(*result, world)).c_str());
  for (const TagSummary& t : summarizeTags(result)) {
    std::printf("tag %s \"%s\"", t.type.c_str(), t.name.c_str());
    if (t.selected >= 0) std::printf(" selects %d", t.selected);
    if (t.type == "texture")
      std::printf(" material %s restricted to \"%s\"", t.material.empty() ? "-" : t.material.c_str(),
                  t.restriction.c_str());
    std::printf("\n");
  }
}
}  // namespace

int RunEyeball(HostSession&, const std::vector<std::string>& args) {
  EyeballArgs a;
  std::string reason;
  if (!parseArgs(args, &reason, a)) return UsageError(kUsage, reason);
  PluginScene scene;
  const int setUp = SetUpCommandScene(scene, "eyeball", "Oeyeball", a.assignments, SetBy::kValue);
  if (setUp != kExitOk) return setUp;
  std::string error;
  // The first part that cannot be linked stops the command with the usage exit code before
  // anything is generated.
  for (const std::string& part : a.materials)
    if (!linkMaterial(scene, part, &error)) return CommandFailed("eyeball", error, kExitUsage);

  // Null means nothing was built; the explanation then tells why, ahead of the module failure
  // code.
  PolygonObject* result = GenerateObject(scene);
  if (!result) {
    if (a.json) printJson(nullptr, scene.Object()->GetMg());
    ExplainNothingGenerated("eyeball", scene, "the parameters are inconsistent or produce no finite mesh");
    return kExitModuleFailed;
  }
  // The OBJ is written before anything is shown, and a failed write returns without printing the
  // result.
  if (!a.objFile.empty() && !WriteObjFile("eyeball", {{result, scene.Object()->GetMg(), result->GetName()}}, a.objFile))
    return kExitModuleFailed;
  if (a.json)
    printJson(result, scene.Object()->GetMg());
  else
    printSummary(result, scene.Object()->GetMg());
  return kExitOk;
}
