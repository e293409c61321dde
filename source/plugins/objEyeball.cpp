/*
 * Makes the eyeball generator: the node's container holds the parameters, which kParamRows maps
 * onto an EyeballParams record in both directions, and kPartRows names the four parts.
 * GetVirtualObjects either reuses the cache or calls BuildEyeball. That reads and validates the
 * record, builds the mesh with EyeballObject, and then adds a selection tag and a texture tag for
 * each part. ReadParams also stores the material links on this object, so it has to run before
 * AddPartTextures uses them. A refusal is printed once per object and forgotten after a successful
 * build or when the object is destroyed.
 */
#include "objEyeball.h"

#include <algorithm>
#include <cstdint>
#include <variant>

#include "eyeballObject.h"
#include "eyeballRefusal.h"
#include "pluginAlloc.h"
#include "pluginIds.h"
#include "refusalOnce.h"
#include "resourceStrings.h"

namespace {
constexpr Float kPhongAngle = 1.0471975511965976;  // 60 degrees

// How a parameter maps to its record field.
enum class Mapping { AsIs, Doubled, ChoiceItem };

// One container parameter. The variant's alternative selects the typed getter and setter. Doubled
// means the container holds a diameter where the record holds a radius. ChoiceItem means the
// container holds the record's value plus kFadeExponentItemOffset.
struct ParamRow {
  Int32 id;
  std::variant<Int32 EyeballParams::*, Bool EyeballParams::*, Float EyeballParams::*> field;
  Mapping mapping;
};

// In id order; the material links are read separately.
const ParamRow kParamRows[] = {
    {OEYEBALL_RING_SEGMENTS, &EyeballParams::ringSegments, Mapping::AsIs},
    {OEYEBALL_SHOW_SCLERA, &EyeballParams::showSclera, Mapping::AsIs},
    {OEYEBALL_DIAMETER, &EyeballParams::eyeballRadius, Mapping::Doubled},
    {OEYEBALL_SCLERA_LAT_STEP, &EyeballParams::scleraLatStep, Mapping::AsIs},
    {OEYEBALL_SHOW_IRIS, &EyeballParams::showIris, Mapping::AsIs},
    {OEYEBALL_IRIS_DIAMETER, &EyeballParams::irisRadius, Mapping::Doubled},
    {OEYEBALL_IRIS_SPHERE_DIAMETER, &EyeballParams::irisSphereRadius, Mapping::Doubled},
    {OEYEBALL_IRIS_ROWS, &EyeballParams::irisRows, Mapping::AsIs},
    {OEYEBALL_PUPIL_DEPTH, &EyeballParams::pupilDepth, Mapping::AsIs},
    {OEYEBALL_PUPIL_FADE_ROWS, &EyeballParams::pupilFadeRows, Mapping::AsIs},
    {OEYEBALL_PUPIL_FADE_EXPONENT, &EyeballParams::pupilFadeExponent, Mapping::ChoiceItem},
    {OEYEBALL_SHOW_PUPIL, &EyeballParams::showPupil, Mapping::AsIs},
    {OEYEBALL_PUPIL_DIAMETER, &EyeballParams::pupilRadius, Mapping::Doubled},
    {OEYEBALL_PUPIL_LAT_STEP, &EyeballParams::pupilLatStep, Mapping::AsIs},
    {OEYEBALL_SHOW_CORNEA, &EyeballParams::showCornea, Mapping::AsIs},
    {OEYEBALL_CORNEA_DIAMETER, &EyeballParams::corneaBaseRadius, Mapping::Doubled},
    {OEYEBALL_CORNEA_SPHERE_DIAMETER, &EyeballParams::corneaSphereRadius, Mapping::Doubled},
    {OEYEBALL_CORNEA_ROWS, &EyeballParams::corneaRows, Mapping::AsIs},
};

// The four parts in build order: selection tag name, texture tag name, the builder's selection,
// the material link and its id.
struct PartRow {
  Int32 selectionName;
  Int32 textureName;
  void (EyeballObject::*select)();
  BaseMaterial* ObjEyeballData::*material;
  Int32 materialId;
};

const PartRow kPartRows[] = {
    {IDS_SEL_SCLERA, IDS_TEX_SCLERA, &EyeballObject::SelectSclera, &ObjEyeballData::scleraMaterial,
     OEYEBALL_SCLERA_MATERIAL},
    {IDS_SEL_IRIS, IDS_TEX_IRIS, &EyeballObject::SelectIris, &ObjEyeballData::irisMaterial, OEYEBALL_IRIS_MATERIAL},
    {IDS_SEL_PUPIL, IDS_TEX_PUPIL, &EyeballObject::SelectPupil, &ObjEyeballData::pupilMaterial,
     OEYEBALL_PUPIL_MATERIAL},
    {IDS_SEL_CORNEA, IDS_TEX_CORNEA, &EyeballObject::SelectCornea, &ObjEyeballData::corneaMaterial,
     OEYEBALL_CORNEA_MATERIAL},
};

// v + d held to the Int32 range: a choice item far outside the items maps to an exponent the builder
// refuses rather than overflowing.
Int32 offsetClamped(Int32 v, Int32 d) {
  // The sum is formed in Int64 so it cannot overflow before the clamp. For example, INT32_MAX plus
  // 1199 becomes INT32_MAX.
  const Int64 r = static_cast<Int64>(v) + d;
  return static_cast<Int32>(std::clamp<Int64>(r, INT32_MIN, INT32_MAX));
}

// node must be a BaseList2D, because the cast is unchecked.
BaseContainer* dataOf(GeListNode* node) { return static_cast<BaseList2D*>(node)->GetDataInstance(); }
}  // namespace

// Removes any refusal remembered under this object's address so that it does not outlive the
// object.
ObjEyeballData::~ObjEyeballData() { ForgetRefusal(this); }

NodeData* ObjEyeballData::Alloc() { return AllocPluginData<ObjEyeballData>(__FILE__, __LINE__); }

// The init result is SetPhong's; the defaults are written whatever it returns.
Bool ObjEyeballData::Init(GeListNode* node) {
  EyeballParams params;
  params.SetDefaults();
  WriteParams(node, params);
  return static_cast<BaseObject*>(node)->SetPhong(true, true, kPhongAngle);
}

// Only the Fix and Reset buttons act. Every other message, and a command without data, is passed
// over with true.
Bool ObjEyeballData::Message(GeListNode* node, Int32 type, void* data) {
  if (type != MSG_DESCRIPTION_COMMAND || !data) return true;
  switch (static_cast<const DescriptionCommand*>(data)->id[0].id) {
    case OEYEBALL_FIX:
      FixParams(node);
      break;
    case OEYEBALL_RESET:
      if (QuestionDialog(GeLoadString(IDS_ASK_RESET_DEFAULTS))) WriteDefaults(node);
      break;
    default:
      break;
  }
  return true;
}

BaseObject* ObjEyeballData::GetVirtualObjects(BaseObject* op, HierarchyHelp* hh) {
  // Rebuilds when the cache check asks for it or the container changed. A null from BuildEyeball
  // is returned as it is.
  if (op->CheckCache(hh) || op->IsDirty(DIRTYFLAGS::DATA)) return BuildEyeball(op);
  return op->GetCache(hh);
}

void ObjEyeballData::WriteParams(GeListNode* node, const EyeballParams& params) {
  BaseContainer* bc = dataOf(node);
  for (const ParamRow& row : kParamRows) {
    if (auto* i = std::get_if<Int32 EyeballParams::*>(&row.field)) {
      const Int32 v = params.*(*i);
      // For example, exponent 2 is written as item 2 + 1199 = 1201.
      bc->SetInt32(row.id, row.mapping == Mapping::ChoiceItem ? offsetClamped(v, kFadeExponentItemOffset) : v);
    } else if (auto* b = std::get_if<Bool EyeballParams::*>(&row.field)) {
      bc->SetBool(row.id, params.*(*b));
    } else if (auto* f = std::get_if<Float EyeballParams::*>(&row.field)) {
      const Float v = params.*(*f);
      // For example, a radius of 0.5 is written as a diameter of 1.0.
      bc->SetFloat(row.id, row.mapping == Mapping::Doubled ? v * 2.0 : v);
    }
  }
}

void ObjEyeballData::ReadParams(GeListNode* node, EyeballParams& params) {
  const BaseContainer* bc = dataOf(node);
  for (const ParamRow& row : kParamRows) {
    if (auto* i = std::get_if<Int32 EyeballParams::*>(&row.field)) {
      const Int32 v = bc->GetInt32(row.id, 0);
      // The read undoes the write: item 1201 reads back as exponent 2. An absent id reads 0, which
      // gives -1199.
      params.*(*i) = row.mapping == Mapping::ChoiceItem ? offsetClamped(v, -kFadeExponentItemOffset) : v;
    } else if (auto* b = std::get_if<Bool EyeballParams::*>(&row.field)) {
      params.*(*b) = bc->GetBool(row.id, false);
    } else if (auto* f = std::get_if<Float EyeballParams::*>(&row.field)) {
      const Float v = bc->GetFloat(row.id, 0.0);
      params.*(*f) = row.mapping == Mapping::Doubled ? v / 2.0 : v;
    }
  }
  BaseDocument* doc = node->GetDocument();
  // The links are refreshed on every read and kept on this object for AddPartTextures; null where
  // no material is linked.
  for (const PartRow& part : kPartRows) this->*part.material = bc->GetMaterialLink(part.materialId, doc);
}

void ObjEyeballData::WriteDefaults(GeListNode* node) {
  EyeballParams params;
  params.SetDefaults();
  WriteParams(node, params);
}

void ObjEyeballData::FixParams(GeListNode* node) {
  EyeballParams params;
  ReadParams(node, params);
  Bool changed = false;
  // Validate with true may change params and reports whether it did. The container is written only
  // when something changed.
  params.Validate(true, &changed);
  if (changed) WriteParams(node, params);
}

PolygonObject* ObjEyeballData::BuildEyeball(BaseObject* op) {
  PolygonObject* poly = PolygonObject::Alloc(0, 0);
  if (!poly) return nullptr;
  EyeballParams params;
  ReadParams(op, params);
  // Validate with false only checks; params stays as it was read.
  Bool ok = params.Validate(false, nullptr);
  // The user learns on the console which relations the parameters break and what mends them, once.
  if (!ok) SayRefusalOnce(this, "Quorventa: the eyeball is not built: " + EyeballRefusal(params) + ".");
  // The builder lives only inside this block, so it is gone before poly may be freed below.
  if (ok) {
    EyeballObject builder(poly, params);
    ok = builder.Build();
    if (ok) {
      poly->SetName(op->GetName());
      // Fails on a missing tag or when CopyTagsTo does not return 1, so a half-tagged object is
      // never returned.
      ok = AddPartSelections(builder) && AddPartTextures(builder) && op->CopyTagsTo(poly, 1, 0, 0, nullptr) == 1;
    }
  }  // the builder ends here, before its object may be freed
  // Any failure frees poly, so the caller gets null and nothing stays allocated.
  if (!ok) {
    BaseObject* failed = poly;
    BaseObject::Free(failed);
    return nullptr;
  }
  // Clearing the refusal after a success lets a later refusal be printed again.
  ForgetRefusal(this);
  return poly;
}

Bool ObjEyeballData::AddPartSelections(EyeballObject& builder) {
  PolygonObject* poly = builder.PolygonOp();
  for (const PartRow& part : kPartRows) {
    auto* tag = static_cast<SelectionTag*>(poly->MakeTag(Tpolygonselection));
    if (!tag) return false;
    tag->SetName(GeLoadString(part.selectionName));
    (builder.*part.select)();
    if (!poly->GetPolygonS()->CopyTo(tag->GetBaseSelect())) return false;
  }
  // Clears both selections so the returned object carries no part still selected.
  builder.DeselectAllPoints();
  builder.DeselectAll();
  return true;
}

Bool ObjEyeballData::AddPartTextures(EyeballObject& builder) {
  PolygonObject* poly = builder.PolygonOp();
  for (const PartRow& part : kPartRows) {
    BaseMaterial* material = this->*part.material;
    // A part without a material gets no texture tag, and that is not a failure.
    if (!material) continue;
    auto* tag = static_cast<TextureTag*>(poly->MakeTag(Ttexture));
    if (!tag) return false;
    tag->SetName(GeLoadString(part.textureName));
    tag->SetMaterial(material);
    // Restricts the texture by the same string AddPartSelections used as the selection tag's name,
    // so both must keep using part.selectionName.
    tag->GetDataInstance()->SetString(TEXTURETAG_RESTRICTION, GeLoadString(part.selectionName));
  }
  return true;
}

Bool RegisterObjEyeball() {
  return RegisterObjectPluginRow(
      {ID_OEYEBALL, IDS_OEYEBALL, OBJECT_GENERATOR, ObjEyeballData::Alloc, "Oeyeball", "Oeyeball.tif"});
}
