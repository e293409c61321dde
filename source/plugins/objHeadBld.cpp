#include "objHeadBld.h"

#include <cmath>

#include "acceptedLink.h"
#include "globalEx.h"
#include "headParamSet.h"
#include "host/prioritylist.h"
#include "objEyeball.h"
#include "objHead.h"
#include "pluginAlloc.h"
#include "pluginIds.h"
#include "resourceStrings.h"

// Bits 11 and 15: no generate operation; the rig works through execution.
constexpr Int32 kHeadBldInfo = 0x8800;

namespace {
constexpr Float kHalfPi = 1.5707963267948966;

// The ids that are always disabled.
constexpr Int32 kDisabledIds[] = {OHEADBLD_RESERVED_1006, OHEADBLD_RESERVED_1007};

// Where the editor camera stands and what it looks along, in the head's space.
constexpr Vector kCameraOffset{20.0, -3.0, -30.0};
constexpr Vector kCameraDirection{-20.0, 0.0, 30.0};

// One value the rig writes into a new member's container. The ids are parameters of the host's
// helper types (Origroot, Origholder, Trigholder); what they mean is the host's, so the rows keep
// the host's numbers and values as they are.
struct MemberSetting {
  enum class Kind { Int32, Bool, Float };
  Int32 id;
  Kind kind;
  Float value;
};

constexpr MemberSetting kRootSettings[] = {
    {1003, MemberSetting::Kind::Int32, 2102},
    {1000, MemberSetting::Kind::Int32, 1},
    {1001, MemberSetting::Kind::Int32, 2},
    {1002, MemberSetting::Kind::Int32, 2001},
};
constexpr MemberSetting kHolderSettings[] = {
    {1000, MemberSetting::Kind::Int32, 1},
    {1001, MemberSetting::Kind::Bool, 1},
    {1002, MemberSetting::Kind::Float, 0.01},
    {1003, MemberSetting::Kind::Bool, 1},
};
constexpr MemberSetting kHolderTagSettings[] = {
    {1007, MemberSetting::Kind::Bool, 1},
    {1000, MemberSetting::Kind::Int32, 1},
    {1013, MemberSetting::Kind::Int32, 0},
};

template <size_t N>
void writeSettings(BaseList2D* member, const MemberSetting (&settings)[N]) {
  BaseContainer* bc = member->GetDataInstance();
  for (const MemberSetting& s : settings) {
    switch (s.kind) {
      case MemberSetting::Kind::Int32:
        bc->SetInt32(s.id, static_cast<Int32>(s.value));
        break;
      case MemberSetting::Kind::Bool:
        bc->SetBool(s.id, s.value != 0.0);
        break;
      case MemberSetting::Kind::Float:
        bc->SetFloat(s.id, s.value);
        break;
    }
  }
}

// Editor and render mode shown as the host's "undefined", deform mode off until the re-layout ends.
void setMemberModes(BaseObject* member) {
  member->SetEditorMode(MODE_UNDEF);
  member->SetRenderMode(MODE_UNDEF);
  member->SetDeformMode(false);
}

void setUpRoot(BaseObject* root) {
  writeSettings(root, kRootSettings);
  setMemberModes(root);
}

void setUpHolder(BaseObject* holder, BaseTag* tag) {
  writeSettings(holder, kHolderSettings);
  const ObjectColorProperties color{0, Vector(1.0, 1.0, 1.0), false};
  holder->SetColorProperties(&color);
  setMemberModes(holder);
  writeSettings(tag, kHolderTagSettings);
}

// The root and holder made in one re-layout get their deform mode back when it ends, whether it
// completes or runs out of memory: a later re-layout takes them from their links and never sets
// them up again.
struct CreatedAuxiliaries {
  BaseObject* root = nullptr;
  BaseObject* holder = nullptr;

  Bool Finish(Bool ok) const {
    if (holder) holder->SetDeformMode(true);
    if (root) root->SetDeformMode(true);
    return ok;
  }
};

// An eye placed at centre c (the head's space): position in the rig's space, diameter, and the turn
// toward target. The angles deliberately take target in the rig's space and c in the head's, and
// target's z on its own: the rig's eyes have always been turned by exactly these numbers. A target
// that is not finite (a stored scene can carry one) gives no direction: the eye then looks straight
// ahead, as at a point straight in front of it. False, eye untouched, when the place, size or turn
// is still not finite (eye parameters far out of range): such an eye would put non-finite
// coordinates into the scene.
Bool placeEye(BaseObjectEx& rig, BaseObject* head, BaseObject* eye, const Vector& c, Float radius,
              const Vector& target) {
  const Vector aim = target.IsFinite() ? target : Vector(c.x, c.y, ObjHeadBld::DefaultGazeTarget.z);
  const Vector position = rig.MapPointFromObject(head, c);
  const Float diameter = 2.0 * radius;
  const Float h = kHalfPi - std::atan2(aim.z, aim.x - c.x);
  const Float p = std::atan2(aim.z, aim.y - c.y);
  const Vector rotation(h, p, 0.0);
  if (!position.IsFinite() || !std::isfinite(diameter) || !rotation.IsFinite()) return false;
  eye->SetRelPos(position);
  eye->GetDataInstance()->SetFloat(OEYEBALL_DIAMETER, diameter);
  eye->SetRelRot(rotation);
  return true;
}

Bool isEyeball(const BaseObject* op) { return op && op->GetType() == ID_OEYEBALL; }
}  // namespace

NodeData* ObjHeadBld::Alloc() { return AllocPluginData<ObjHeadBld>(__FILE__, __LINE__); }

Bool ObjHeadBld::Init(GeListNode* node) {
  static_cast<BaseList2D*>(node)->GetDataInstance()->SetVector(OHEADBLD_GAZE_TARGET, DefaultGazeTarget);
  return true;
}

Bool ObjHeadBld::Message(GeListNode* node, Int32 type, void* data) {
  auto* op = static_cast<BaseObject*>(node);
  if (type == RelayoutMessage) {
    Relayout(op);
  } else if (type == MSG_DESCRIPTION_COMMAND && data) {
    switch (static_cast<const DescriptionCommand*>(data)->id[0].id) {
      case OHEADBLD_ADD_PHONG:
        SetHeadPhong(op);
        break;
      case OHEADBLD_FRAME_HEAD:
        AimEditorCamera(op);
        break;
      default:
        break;
    }
  }
  return true;
}

Bool ObjHeadBld::GetDEnabling(GeListNode* node, const DescID& id, const GeData&, DESCFLAGS_ENABLE,
                              const BaseContainer*) {
  const Int32 i = id[0].id;
  for (Int32 disabled : kDisabledIds)
    if (i == disabled) return false;
  if (i == OHEADBLD_ADD_PHONG) {
    const BaseObject* head = GetAcceptedObjectLink(static_cast<BaseList2D*>(node), OHEADBLD_LINK_HEAD);
    return !head || !head->GetTag(Tphong);
  }
  return true;
}

Bool ObjHeadBld::AddToExecution(BaseObject* op, PriorityList* list) {
  list->Add(op, kExecutionPriority, EXECUTIONFLAGS::NONE);
  return true;
}

EXECUTIONRESULT ObjHeadBld::Execute(BaseObject* op, BaseDocument*, BaseThread*, Int32, EXECUTIONFLAGS) {
  // Read before the re-layout: the rig's own links raise the count, so one more re-layout follows.
  const UInt32 n = op->GetDataInstance()->GetDirty();
  if (n > lastDirty) {
    if (!Relayout(op)) return EXECUTIONRESULT::OUTOFMEMORY;
    lastDirty = n;
  }
  return EXECUTIONRESULT::OK;
}

Bool ObjHeadBld::Relayout(BaseObject* node) {
  const Vector target = node->GetDataInstance()->GetVector(OHEADBLD_GAZE_TARGET, Vector(0.0, 0.0, 0.0));
  return BuildRig(node, target);
}

Bool ObjHeadBld::BuildRig(BaseObject* node, const Vector& target) {
  BaseContainer* bc = node->GetDataInstance();
  CreatedAuxiliaries created;

  BaseObject* root = GetAcceptedObjectLink(node, OHEADBLD_LINK_ROOT);
  if (!root) {
    root = BaseObject::Alloc(Origroot);
    if (!root) return created.Finish(false);
    bc->SetLink(OHEADBLD_LINK_ROOT, root);
    root->InsertUnder(node);
    setUpRoot(root);
    created.root = root;
  }

  BaseObject* holder = GetAcceptedObjectLink(node, OHEADBLD_LINK_HOLDER);
  if (!holder) {
    holder = BaseObject::Alloc(Origholder);
    if (!holder) return created.Finish(false);
    // The tag first: a holder that could not get it is not kept, so the next re-layout makes both.
    BaseTag* tag = holder->MakeTag(Trigholder);
    if (!tag) {
      BaseObject::Free(holder);
      return created.Finish(false);
    }
    bc->SetLink(OHEADBLD_LINK_HOLDER, holder);
    holder->InsertUnder(root);
    setUpHolder(holder, tag);
    created.holder = holder;
  }

  BaseObject* head = GetAcceptedObjectLink(node, OHEADBLD_LINK_HEAD);
  if (!head) {
    head = BaseObject::Alloc(ID_OHEAD);
    if (!head) return created.Finish(false);
    bc->SetLink(OHEADBLD_LINK_HEAD, head);
    head->SetName(GeLoadString(IDS_RIG_HEAD));
    head->InsertUnder(holder);
    static_cast<ObjHeadData*>(head->GetNodeData())->SetHeadBldLink(node);
    SetHeadPhong(node);
  }

  // The linked eye, else a new one linked, named and put under the rig; null when out of memory.
  auto eye = [node, bc](Int32 linkId, Int32 nameId) {
    BaseObject* e = GetAcceptedObjectLink(node, linkId);
    if (e) return e;
    e = BaseObject::Alloc(ID_OEYEBALL);
    if (!e) return e;
    bc->SetLink(linkId, e);
    e->SetName(GeLoadString(nameId));
    e->InsertUnder(node);
    return e;
  };
  BaseObject* eyeNeg = eye(OHEADBLD_LINK_EYE_NEG, IDS_RIG_EYE_NEG);
  if (!eyeNeg) return created.Finish(false);
  BaseObject* eyePos = eye(OHEADBLD_LINK_EYE_POS, IDS_RIG_EYE_POS);
  if (!eyePos) return created.Finish(false);

  PlaceEyes(node, head, eyeNeg, eyePos, target);
  return created.Finish(true);
}

Bool ObjHeadBld::PlaceEyes(BaseObject* node, BaseObject* head, BaseObject* eyeNeg, BaseObject* eyePos,
                           const Vector& target) {
  // Only eyeballs are sized and placed: an object of another type has no diameter to set.
  if (!isEyeball(eyeNeg)) eyeNeg = nullptr;
  if (!isEyeball(eyePos)) eyePos = nullptr;
  if (!eyeNeg && !eyePos) return true;
  if (!head || head->GetType() != ID_OHEAD) return true;
  auto* headData = static_cast<ObjHeadData*>(head->GetNodeData());
  if (!headData) return false;

  HeadParamSet record(0);
  if (!headData->GetHeadParams(record)) return false;
  Vector c;
  record.EyeballCenter(&c);
  const Float r = record.eye.cmR_DefEyeball;

  BaseObjectEx rig(node);
  Bool placed = true;
  if (eyePos) placed = placeEye(rig, head, eyePos, c, r, target);
  c.x = -c.x;
  if (eyeNeg) placed = placeEye(rig, head, eyeNeg, c, r, target) && placed;
  return placed;
}

Bool ObjHeadBld::SetHeadPhong(BaseObject* node) {
  BaseObject* head = GetAcceptedObjectLink(node, OHEADBLD_LINK_HEAD);
  if (!head) return true;
  return head->SetPhong(true, true, kHeadPhongAngle);
}

Bool ObjHeadBld::AimEditorCamera(BaseObject* node) {
  const BaseObject* head = GetAcceptedObjectLink(node, OHEADBLD_LINK_HEAD);
  if (!head) return true;
  const BaseDocument* doc = GetActiveDocument();
  const BaseDraw* view = doc ? doc->GetActiveBaseDraw() : nullptr;
  BaseObject* camera = view ? view->GetEditorCamera() : nullptr;
  if (!camera) return true;
  const Matrix m = head->GetMg();
  camera->SetRelPos(m * kCameraOffset);
  // A direction: only the head's rotation applies, so a moved head is still looked at.
  camera->SetRelRot(VectorToHPB(m.TransformVector(kCameraDirection)));
  return true;
}

Bool RegisterObjHeadBld() {
  return RegisterObjectPluginRow(
      {ID_OHEADBLD, IDS_OHEADBLD, kHeadBldInfo, ObjHeadBld::Alloc, "OheadBld", "OheadBld.tif"});
}
