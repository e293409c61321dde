#pragma once
// Plug-in data behind the head generator Ohead.
#include "curveStock.h"
#include "headParamSet.h"
#include "host/host.h"
#include "host/pointobject.h"

class ObjHeadData : public ObjectData {
 public:
  static constexpr UInt32 kDefaultSplineGuiSize = 180;

  static NodeData* Alloc();
  // Forgets the refusal it said, so that another head may say the same line.
  ~ObjHeadData() override;

  // Sets splineGuiSize to 180, then writes the defaults with the stage lists at none.
  Bool Init(GeListNode* node) override;
  // MSG_DESCRIPTION_VALIDATE (a parameter was set, only with DESCFLAGS_USERCHANGE): the stage-list
  // chaining and the editor size; MSG_DESCRIPTION_COMMAND: the buttons. Always true.
  Bool Message(GeListNode* node, Int32 type, void* data) override;
  // The registered description, with the spline-editor settings on every curve parameter.
  Bool GetDDescription(GeListNode* node, Description* description, DESCFLAGS_DESC& flags) override;
  // The double-eyelid columns follow their switch, the septum tip size its switch, and each stage
  // list is enabled only while the other six are at none.
  Bool GetDEnabling(GeListNode* node, const DescID& id, const GeData& value, DESCFLAGS_ENABLE flags,
                    const BaseContainer* itemdesc) override;
  // The cache while it is valid, else BuildHead.
  BaseObject* GetVirtualObjects(BaseObject* op, HierarchyHelp* hh) override;

  // A reaction to a parameter the user set (first level of its id).
  void OnParameterChanged(GeListNode* node, Int32 id);
  // Reads the node's parameters into record, which must have been constructed (normally without
  // defaults).
  void ReadParams(GeListNode* node, HeadParamSet& record);
  // Writes record into the node's parameters: the stage lists only with initMode, the editor size
  // always. The curves record alone holds move into the parameters (their slots are left empty).
  void WriteParams(GeListNode* node, HeadParamSet&& record, Bool initMode);
  // The defaults written; initMode false keeps the stage lists. A new head whose default curves find
  // the shared curve table full is written without them and takes them later (TakeMissingCurves),
  // saying so on the console; a reset that finds it full changes nothing and says so.
  void WriteDefaults(GeListNode* node, Bool initMode);
  // True when the head holds every curve, taking the default of each it lacks: a head created
  // while the curve table was full builds nothing until this succeeds.
  Bool TakeMissingCurves(GeListNode* node);
  // Clamps the parameters; writes them back only when something changed.
  void FixParams(GeListNode* node);
  // Sets the eight eye-surround offsets to zero; nothing else changes.
  void ResetEyeSurround(GeListNode* node);
  // Validates and writes the header files; shows one of three messages. A failed export's message
  // names the value it refused, or the file it could not write with the reason and the files
  // already replaced, and goes to the host's console as well.
  void ExportDefaults(GeListNode* node);
  // A new polygon object with the head; null (nothing left allocated) when anything fails, the
  // deciding stage list holding no item of its own among them. The caller owns the result.
  PolygonObject* BuildHead(BaseObject* op);
  // Sends the linked rig RelayoutMessage; only a head rig is ever sent it.
  void NotifyHeadBld(GeListNode* node);
  // Called by a rig on the head it created: links the head to rig.
  void SetHeadBldLink(BaseObject* rig);
  // Fills out (constructed without defaults) with this head's parameter fields and the effective
  // eye-socket width of the last build; false when they fail the validation. The curves are not
  // read (out's curve slots stay as they were): the rig places its eyes by the fields alone, and
  // the validation looks at no curve.
  Bool GetHeadParams(HeadParamSet& out);

  // Size of the spline editor on every curve parameter; follows OHEAD_SPLINE_GUI_SIZE.
  UInt32 splineGuiSize = 0;
  // Effective outer eye-socket width of the last successful build (the rig places eyes by it).
  Float lastEffectiveVCEyeSktOu = 0.0;

 private:
  // The buttons that read the whole record: false, with a console line when the curve table is
  // full, while the head lacks curves it cannot take yet (button names the button).
  Bool ReadyForButton(GeListNode* node, const char* button);

  // Some curve parameter holds no curve (the table was full when the defaults were written).
  Bool curvesMissing = false;
  // The record's host curves, kept from one build for the next.
  CurveStock curveStock_;
  // While a successful build tells its rig: its record and the container's dirty count it was read
  // at. GetHeadParams copies the fields from it while the count is still that.
  const HeadParamSet* builtRecord_ = nullptr;
  UInt32 builtRecordDirty_ = 0;
  // Takes the container's editor size into splineGuiSize when it holds one; answers splineGuiSize.
  UInt32 SyncSplineGuiSize(const BaseContainer& bc);
};

// The message a head sends its rig after each successful build (no data).
constexpr Int32 RelayoutMessage = 7;

Bool RegisterObjHead();
