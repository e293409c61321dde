#include "objHead.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "buildRefusal.h"
#include "headObject.h"
#include "headParamMapping.h"
#include "headStageGroups.h"
#include "headerExport.h"
#include "middlePlane.h"
#include "pluginAlloc.h"
#include "pluginIds.h"
#include "refusalOnce.h"
#include "resourceStrings.h"
#include "stageLists.h"

namespace {
// Ids whose curve parameters get the spline-editor settings.
constexpr Int32 kFirstCurveId = 1000;
constexpr Int32 kLastCurveId = 1962;

// The spline-editor settings of every curve parameter, in the order they are written.
struct SplineGuiKey {
  enum class Kind { Bool, Int32, Float, Size };
  Int32 key;
  Kind kind;
  Float value;
};
constexpr SplineGuiKey kSplineGuiKeys[] = {
    {10000, SplineGuiKey::Kind::Bool, 1},      {10001, SplineGuiKey::Kind::Bool, 1},
    {10014, SplineGuiKey::Kind::Int32, 1},     {10015, SplineGuiKey::Kind::Int32, 1},
    {10012, SplineGuiKey::Kind::Bool, 1},      {10013, SplineGuiKey::Kind::Bool, 1},
    {10002, SplineGuiKey::Kind::Bool, 1},      {10003, SplineGuiKey::Kind::Bool, 1},
    {10016, SplineGuiKey::Kind::Int32, 120},   {10017, SplineGuiKey::Kind::Size, 0},
    {10004, SplineGuiKey::Kind::Bool, 1},      {10005, SplineGuiKey::Kind::Bool, 1},
    {10006, SplineGuiKey::Kind::Float, 0.0},   {10007, SplineGuiKey::Kind::Float, 1.0},
    {10008, SplineGuiKey::Kind::Float, 0.001},
};

// Parameters enabled only while a Bool parameter is on.
struct SwitchedParam {
  Int32 id;
  Int32 switchId;
};
constexpr SwitchedParam kSwitchedParams[] = {
    {1087, 1086},  // cmDefDblEyelidBegin: cmDefDblEyelid
    {1088, 1086},  // cmdefDblEyelidEnd: cmDefDblEyelid
    {1185, 1184},  // cmL_NoseSeptumTTipRv: cmNoseSeptumTTipRv
};

// What a failed export did, in lines for the user: the value it refused, or the folder or file it
// could not write with the system's reason, and the files it had already replaced.
std::string exportFailureDetails(const HeaderExportReport& report) {
  if (!report.nonFinite.empty()) return report.nonFinite + " is not a finite number; nothing was written.";
  std::string text = (report.failedPath.empty() ? std::string() : report.failedPath + ": ") + report.reason + ".";
  if (report.replaced.empty()) return text + "\nNo header file was replaced.";
  text += "\nAlready replaced:";
  for (std::size_t i = 0; i < report.replaced.size(); ++i) text += (i == 0 ? " " : ", ") + report.replaced[i];
  return text + ".";
}

BaseContainer* dataOf(GeListNode* node) { return static_cast<BaseList2D*>(node)->GetDataInstance(); }

// Why a curve could not be had: every slot of the table is in use, and the host gave no memory to
// grow it. Who holds the slots is not known: this build, others beside it, or heads kept in scenes.
std::string curveMemoryRanOut() {
  return "all " + std::to_string(SplineDataEx::SlotCount()) + " curve slots are in use and memory ran out for more";
}

void writeSplineGuiSettings(BaseContainer& settings, UInt32 size) {
  for (const SplineGuiKey& k : kSplineGuiKeys) {
    switch (k.kind) {
      case SplineGuiKey::Kind::Bool:
        settings.SetBool(k.key, k.value != 0.0);
        break;
      case SplineGuiKey::Kind::Int32:
        settings.SetInt32(k.key, static_cast<Int32>(k.value));
        break;
      case SplineGuiKey::Kind::Float:
        settings.SetFloat(k.key, k.value);
        break;
      case SplineGuiKey::Kind::Size:
        settings.SetInt32(k.key, static_cast<Int32>(size));
        break;
    }
  }
}
}  // namespace

ObjHeadData::~ObjHeadData() { ForgetRefusal(this); }

NodeData* ObjHeadData::Alloc() { return AllocPluginData<ObjHeadData>(__FILE__, __LINE__); }

Bool ObjHeadData::Init(GeListNode* node) {
  splineGuiSize = kDefaultSplineGuiSize;
  WriteDefaults(node, true);
  return true;
}

Bool ObjHeadData::Message(GeListNode* node, Int32 type, void* data) {
  if (!data) return true;
  if (type == MSG_DESCRIPTION_VALIDATE) {
    const auto* set = static_cast<const DescriptionPostSetValue*>(data);
    if ((set->flags & DESCFLAGS_USERCHANGE) != 0 && set->descid) OnParameterChanged(node, (*set->descid)[0].id);
    return true;
  }
  if (type != MSG_DESCRIPTION_COMMAND) return true;
  switch (static_cast<const DescriptionCommand*>(data)->id[0].id) {
    case OHEAD_EYE_SURROUND_RESET:
      ResetEyeSurround(node);
      break;
    case OHEAD_FIX:
      FixParams(node);
      break;
    case OHEAD_RESET:
      if (QuestionDialog(GeLoadString(IDS_ASK_RESET_DEFAULTS))) WriteDefaults(node, false);
      break;
    case OHEAD_EXPORT_DEFAULTS:
      ExportDefaults(node);
      break;
    default:
      break;
  }
  return true;
}

Bool ObjHeadData::GetDDescription(GeListNode* node, Description* description, DESCFLAGS_DESC& flags) {
  if (!node || !description || !description->LoadDescription(node->GetType())) return false;
  const UInt32 size = SyncSplineGuiSize(*dataOf(node));
  std::vector<Int32> curveIds;
  for (const DescriptionEntry& e : description->Entries())
    if (e.id >= kFirstCurveId && e.id <= kLastCurveId && e.type.Str() == "SPLINE") curveIds.push_back(e.id);
  for (Int32 id : curveIds)
    if (BaseContainer* settings = description->GetParameterI(DescID(id))) writeSplineGuiSettings(*settings, size);
  flags = DESCFLAGS_DESC::LOADED;
  return true;
}

Bool ObjHeadData::GetDEnabling(GeListNode* node, const DescID& id, const GeData&, DESCFLAGS_ENABLE,
                               const BaseContainer*) {
  const BaseContainer& bc = *dataOf(node);
  const Int32 i = id[0].id;
  for (const SwitchedParam& p : kSwitchedParams)
    if (p.id == i) return bc.GetBool(p.switchId, false);
  const Int32 k = FindStageList(i);
  if (k >= 0) return OtherStageListsAtNone(bc, k);
  return true;
}

BaseObject* ObjHeadData::GetVirtualObjects(BaseObject* op, HierarchyHelp* hh) {
  if (op->CheckCache(hh) || op->IsDirty(DIRTYFLAGS::DATA)) return BuildHead(op);
  return op->GetCache(hh);
}

void ObjHeadData::OnParameterChanged(GeListNode* node, Int32 id) {
  BaseContainer& bc = *dataOf(node);
  const Int32 k = FindStageList(id);
  if (k >= 0) {
    StageListMove move;
    if (StageListChaining(k, bc.GetInt32(id), move)) {
      bc.SetInt32(move.ownId, move.ownValue);
      bc.SetInt32(move.otherId, move.otherValue);
    }
    return;
  }
  if (id == OHEAD_SPLINE_GUI_SIZE) splineGuiSize = static_cast<UInt32>(bc.GetInt32(id));
}

void ObjHeadData::ReadParams(GeListNode* node, HeadParamSet& record) { ReadHeadParams(*dataOf(node), record); }

void ObjHeadData::WriteParams(GeListNode* node, HeadParamSet&& record, Bool initMode) {
  BaseContainer& bc = *dataOf(node);
  WriteHeadParams(bc, std::move(record), initMode);
  // The container's size is the user's: a size this object has not seen yet (a stored scene) wins.
  bc.SetInt32(OHEAD_SPLINE_GUI_SIZE, static_cast<Int32>(SyncSplineGuiSize(bc)));
}

void ObjHeadData::WriteDefaults(GeListNode* node, Bool initMode) {
  const UInt32 refusedBefore = SplineDataEx::RefusedOnThisThread();
  HeadParamSet record(1);
  const Bool complete = SplineDataEx::RefusedOnThisThread() == refusedBefore;
  // A reset would keep the old curves where defaults are lacking: a mix of both is no head's.
  if (!complete && !initMode) {
    GeConsoleOut(String("Quorventa: " + static_cast<BaseList2D*>(node)->GetName().Str() +
                        ": OHEAD_RESET is not done: " + curveMemoryRanOut() + "."));
    return;
  }
  WriteParams(node, std::move(record), initMode);
  // A curve parameter left without a curve would read as a flat curve: the head takes the lacking
  // defaults before it builds or reads its record.
  curvesMissing = !FillMissingCurves(*dataOf(node), HeadParamSet(0));
  if (!complete)
    GeConsoleOut(String("Quorventa: a new head has no curves yet: " + curveMemoryRanOut() +
                        "; it takes them, and builds, once slots are free."));
}

Bool ObjHeadData::TakeMissingCurves(GeListNode* node) {
  if (!curvesMissing) return true;
  curvesMissing = !FillMissingCurves(*dataOf(node), HeadParamSet(1));
  return !curvesMissing;
}

Bool ObjHeadData::ReadyForButton(GeListNode* node, const char* button) {
  const UInt32 refusedBefore = SplineDataEx::RefusedOnThisThread();
  if (TakeMissingCurves(node)) return true;
  if (SplineDataEx::RefusedOnThisThread() != refusedBefore)
    GeConsoleOut(String("Quorventa: " + static_cast<BaseList2D*>(node)->GetName().Str() + ": " + button +
                        " is not done: " + curveMemoryRanOut() + "."));
  return false;
}

void ObjHeadData::FixParams(GeListNode* node) {
  if (!ReadyForButton(node, "OHEAD_FIX")) return;
  HeadParamSet record(0);
  ReadParams(node, record);
  Bool changed = false;
  record.Validate(true, &changed);
  if (changed) WriteParams(node, std::move(record), false);
}

void ObjHeadData::ResetEyeSurround(GeListNode* node) {
  if (!ReadyForButton(node, "OHEAD_EYE_SURROUND_RESET")) return;
  HeadParamSet record(0);
  ReadParams(node, record);
  EyeParams& eye = record.eye;
  for (Vector* offset : {&eye.cmDefEyeArd1, &eye.cmDefEyeArd2, &eye.cmDefEyeArd3, &eye.cmDefEyeArd4, &eye.cmDefEyeArd5,
                         &eye.cmDefEyeArd6, &eye.cmDefEyeArd7, &eye.cmDefEyeArd8})
    *offset = Vector(0.0, 0.0, 0.0);
  WriteParams(node, std::move(record), false);
}

void ObjHeadData::ExportDefaults(GeListNode* node) {
  if (!ReadyForButton(node, "OHEAD_EXPORT_DEFAULTS")) return;
  const UInt32 refusedBefore = SplineDataEx::RefusedOnThisThread();
  HeadParamSet record(0);
  ReadParams(node, record);
  // A curve that finds the table full is read without knots, which the export cannot write: the
  // user is told that, not that a curve is missing.
  if (SplineDataEx::RefusedOnThisThread() != refusedBefore) {
    const std::string details = "the curve table is full: " + curveMemoryRanOut() + ". Nothing was written.";
    MessageDialog(GeLoadString(IDS_EXPORT_FAILED) + String("\n" + details));
    GeConsoleOut(String("Quorventa: " + GeLoadString(IDS_EXPORT_FAILED).Str() + " " + details));
    return;
  }
  if (!record.Validate(false, nullptr)) {
    MessageDialog(GeLoadString(IDS_PARAMS_INVALID));
    return;
  }
  HeaderExportReport report;
  if (ExportHeaderFiles(record, report)) {
    MessageDialog(GeLoadString(IDS_EXPORT_DONE));
    return;
  }
  // The user is told what failed and where; the console keeps the same for the log.
  const std::string details = exportFailureDetails(report);
  MessageDialog(GeLoadString(IDS_EXPORT_FAILED) + String("\n" + details));
  GeConsoleOut(String("Quorventa: " + GeLoadString(IDS_EXPORT_FAILED).Str() + " " + details));
}

PolygonObject* ObjHeadData::BuildHead(BaseObject* op) {
  PolygonObject* poly = PolygonObject::Alloc(0, 0);
  if (!poly) return nullptr;
  Bool ok = false;
  // A curve that finds the shared table full is left empty (flat): a record read so is not built, nor
  // a head still lacking curves it could not take, and none of them, nor a build whose temporary
  // curves find no slot, fails without a word.
  const UInt32 refusedBefore = SplineDataEx::RefusedOnThisThread();
  std::string note;  // about a head that is built, said once while it holds, as a refusal is
  {
    const Bool holdsCurves = TakeMissingCurves(op);
    HeadParamSet record(0);
    if (holdsCurves) ReadHeadParams(*dataOf(op), record, curveStock_);
    const UInt32 readAtDirty = dataOf(op)->GetDirty();
    const Bool curvesRead = holdsCurves && SplineDataEx::RefusedOnThisThread() == refusedBefore;
    // A record that breaks a rule is not built; the console tells the user which rule and what mends
    // it, once while the head stays refused (a rig evaluates it on every pass).
    std::string refusal;
    if (curvesRead) refusal = HeadRefusal(record);
    if (!refusal.empty()) SayRefusalOnce(this, "Quorventa: the head is not built: " + refusal + ".");
    if (curvesRead && DecidingStageListHoldsAnItem(*dataOf(op)) && refusal.empty()) {
      HeadObject builder(poly, record);
      Bool built = builder.Build();
      // Values that each keep the half behind the middle plane can together push it through. A build
      // stopped early is there to show what its stages made, and later stages may bring the points
      // back: it is kept, and says where they lie.
      if (const MiddlePlaneCrossing beyond = PointsBeyondMiddlePlane(*poly); built && beyond.count > 0) {
        char least[32];
        std::snprintf(least, sizeof least, "%.6g", beyond.least);
        const std::string where = std::to_string(beyond.count) + (beyond.count == 1 ? " point" : " points") +
                                  " of its half " + (beyond.count == 1 ? "lies" : "lie") +
                                  " beyond the middle plane (x down to " + least + ")";
        if (record.buildStageLimit < kHeadStageCount - 1) {
          note = "Quorventa: the head is built up to stage " + std::to_string(record.buildStageLimit) +
                 " only, and at this stage " + where + ".";
        } else {
          SayRefusalOnce(this, "Quorventa: the head is not built: " + where +
                                   ", where values that each lie within their limits meet: change the last values "
                                   "set back toward their defaults (OHEAD_FIX does not mend this).");
          built = false;
        }
      }
      // Values that pass every rule can still meet in a stage that cannot go on with them together;
      // a stage whose temporary curves found no slot is told below instead.
      if (!built && builder.failedStage >= 0 && SplineDataEx::RefusedOnThisThread() == refusedBefore)
        SayRefusalOnce(this, "Quorventa: the head is not built: its build stops at stage " +
                                 std::to_string(builder.failedStage) +
                                 ", where values that each lie within their limits do not go together: change the "
                                 "last values set back toward their defaults (OHEAD_FIX does not mend this).");
      if (built) {
        lastEffectiveVCEyeSktOu = builder.paramSet.general.effectiveVCEyeSktOu;
        // Without the builder's own phong tag the result carries the generator's, if it has one.
        poly->KillTag(Tphong);
        if (op->CopyTagsTo(poly, 1, 0, 0, nullptr) == 1) {
          poly->SetName(op->GetName());
          // The rig asks for the fields just read while it re-lays out.
          builtRecord_ = &record;
          builtRecordDirty_ = readAtDirty;
          NotifyHeadBld(op);
          builtRecord_ = nullptr;
          ok = true;
        }
      }
    }
    curveStock_.TakeBack(record);  // once the builder, which shares the curves, is gone
  }                                // the builder and the record end here, before their object may be freed
  if (!ok) {
    if (SplineDataEx::RefusedOnThisThread() != refusedBefore)
      GeConsoleOut(String("Quorventa: " + op->GetName().Str() + " was not built: " + curveMemoryRanOut() + "."));
    BaseObject* failed = poly;
    BaseObject::Free(failed);
    return nullptr;
  }
  if (note.empty())
    ForgetRefusal(this);
  else
    SayRefusalOnce(this, note);
  return poly;
}

void ObjHeadData::NotifyHeadBld(GeListNode* node) {
  BaseObject* rig = dataOf(node)->GetObjectLink(OHEAD_RIG_LINK, node->GetDocument());
  // A link to anything but a head rig (set by hand or by a stored scene) is not told.
  if (rig && rig->GetType() == ID_OHEADBLD) rig->Message(RelayoutMessage);
}

void ObjHeadData::SetHeadBldLink(BaseObject* rig) {
  if (GeListNode* node = Get()) dataOf(node)->SetLink(OHEAD_RIG_LINK, rig);
}

Bool ObjHeadData::GetHeadParams(HeadParamSet& out) {
  GeListNode* node = Get();
  if (!node) return false;
  const BaseContainer& bc = *dataOf(node);
  if (builtRecord_ && bc.GetDirty() == builtRecordDirty_)
    CopyHeadFields(*builtRecord_, out);
  else
    ReadHeadFields(bc, out);
  if (!out.Validate(false, nullptr)) return false;
  out.general.effectiveVCEyeSktOu = lastEffectiveVCEyeSktOu;
  return true;
}

UInt32 ObjHeadData::SyncSplineGuiSize(const BaseContainer& bc) {
  const GeData* size = bc.GetDataPointer(OHEAD_SPLINE_GUI_SIZE);
  if (size && size->GetType() == DA::LONG) splineGuiSize = static_cast<UInt32>(size->GetInt32());
  return splineGuiSize;
}

Bool RegisterObjHead() {
  return RegisterObjectPluginRow({ID_OHEAD, IDS_OHEAD, OBJECT_GENERATOR, ObjHeadData::Alloc, "Ohead", "Ohead.tif"});
}
