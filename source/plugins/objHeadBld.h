#pragma once
// Plug-in data behind the head rig OheadBld: no generator. When executed it makes the members of
// its hierarchy that are missing (a root, a holder with its tag, an Ohead, two Oeyeballs), keeps
// them through its links, and places, sizes and turns the eyes from the head's eye parameters and
// the gaze target. The head tells its rig after every build (RelayoutMessage), and the rig then
// lays out again at once.
#include "host/host.h"

// Description ids of OheadBld.
enum OheadBldDescId : Int32 {
  OHEADBLD_GAZE_TARGET = 1000,
  OHEADBLD_LINK_ROOT = 1001,
  OHEADBLD_LINK_HOLDER = 1002,
  OHEADBLD_LINK_HEAD = 1003,
  OHEADBLD_LINK_EYE_POS = 1004,
  OHEADBLD_LINK_EYE_NEG = 1005,
  // Always disabled; nothing reads or writes them.
  OHEADBLD_RESERVED_1006 = 1006,
  OHEADBLD_RESERVED_1007 = 1007,
  OHEADBLD_ADD_PHONG = 1009,
  OHEADBLD_FRAME_HEAD = 1010,
};

class ObjHeadBld : public ObjectData {
 public:
  // The gaze target after Init: the point the eyes look at, x toward the head's left, y up and z
  // ahead of the face (toward the rig's -z); its z is at least 15 (the description's limit).
  static constexpr Vector DefaultGazeTarget{0.0, 0.0, 200.0};
  // Where the rig runs among the scene's expressions.
  static constexpr Int32 kExecutionPriority = 2000;
  // The head's phong angle (60 degrees).
  static constexpr Float kHeadPhongAngle = 1.0471975511965976;

  static NodeData* Alloc();

  // Sets the gaze target to DefaultGazeTarget.
  Bool Init(GeListNode* node) override;
  // RelayoutMessage: Relayout; MSG_DESCRIPTION_COMMAND: the two buttons. Always true.
  Bool Message(GeListNode* node, Int32 type, void* data) override;
  // The two reserved ids never; the phong button only while the linked head has no phong tag.
  Bool GetDEnabling(GeListNode* node, const DescID& id, const GeData& value, DESCFLAGS_ENABLE flags,
                    const BaseContainer* itemdesc) override;
  // Joins the execution pass at kExecutionPriority.
  Bool AddToExecution(BaseObject* op, PriorityList* list) override;
  // Lays out again when the rig's own parameters changed since the last successful re-layout;
  // OUTOFMEMORY (lastDirty kept, so the next pass tries again) when that fails.
  EXECUTIONRESULT Execute(BaseObject* op, BaseDocument* doc, BaseThread* bt, Int32 priority,
                          EXECUTIONFLAGS flags) override;

  // BuildRig toward the gaze target.
  Bool Relayout(BaseObject* node);
  // Makes the missing members (linked, named, inserted and set up) and places the eyes. False when
  // a member or the holder's tag cannot be allocated; the members made so far stay linked in the
  // scene and the next re-layout completes the rig.
  Bool BuildRig(BaseObject* node, const Vector& target);
  // Sizes the eyes from the head's eyeball radius, puts them at the head's eyeball centre (mirrored
  // for eyeNeg) and turns them toward target; a target that is not finite turns them straight
  // ahead. True without doing anything when both eyes are absent or head is no Ohead; false, eyes
  // untouched, when the head's parameters fail its check. An eye whose place, size or turn would not
  // be finite is left untouched, and the answer is false.
  Bool PlaceEyes(BaseObject* node, BaseObject* head, BaseObject* eyeNeg, BaseObject* eyePos, const Vector& target);
  // A 60-degree phong tag on the linked head; false only when that tag cannot be made.
  Bool SetHeadPhong(BaseObject* node);
  // Moves the active view's editor camera in front of the linked head, looking at it. Does nothing
  // without a head, an active document, a view or a camera. Always true.
  Bool AimEditorCamera(BaseObject* node);

  // The container's dirty count at the start of the last successful re-layout.
  UInt32 lastDirty = 0;
};

Bool RegisterObjHeadBld();
