#pragma once
// A head rig (OheadBld) in an otherwise empty active document, with the three object plug-ins
// registered, and the ways the host and a user reach it: the execution call, the relayout message,
// buttons and the enabling callback.
#include <gtest/gtest.h>

#include <cstddef>

#include "host/host.h"
#include "objEyeball.h"
#include "objHead.h"
#include "objHeadBld.h"
#include "pluginIds.h"
#include "resourceStrings.h"

// Host types of the rig's auxiliary members.
constexpr Int32 kRigRootType = 1007455;
constexpr Int32 kRigHolderType = 5142;
constexpr Int32 kRigHolderTagType = 5613;

// The five members as the rig's links name them (null when a link reads none).
struct RigMembers {
  BaseObject* root;
  BaseObject* holder;
  BaseObject* head;
  BaseObject* eyeNeg;
  BaseObject* eyePos;
};

class HeadRig : public testing::Test {
 protected:
  void SetUp() override {
    hostplugins::Clear();
    hostfiles::SetPluginPath(Filename(String(QV_PLUGIN_DIR)));
    ASSERT_TRUE(ModuleResource().Init(Filename(String(QV_PLUGIN_DIR))));
    ASSERT_TRUE(RegisterObjEyeball()) << hostplugins::LastError();
    ASSERT_TRUE(RegisterObjHeadBld()) << hostplugins::LastError();
    ASSERT_TRUE(RegisterObjHead()) << hostplugins::LastError();
    doc_ = BaseDocument::Alloc();
    ASSERT_NE(doc_, nullptr);
    SetActiveDocument(doc_);
    rig_ = BaseObject::Alloc(ID_OHEADBLD);
    ASSERT_NE(rig_, nullptr);
    rig_->SetName("Head Rig");
    doc_->InsertObject(rig_, nullptr, nullptr);
  }
  void TearDown() override {
    hostmem::FailAllocationAfter(0);
    SetActiveDocument(nullptr);
    BaseDocument::Free(doc_);
    hostplugins::Clear();
    ModuleResource().Free();
  }

  ObjHeadBld* data() const { return static_cast<ObjHeadBld*>(rig_->GetNodeData()); }
  BaseContainer* bc() const { return rig_->GetDataInstance(); }
  BaseObject* link(Int32 id) const { return bc()->GetObjectLink(id, doc_); }
  RigMembers members() const {
    return {link(OHEADBLD_LINK_ROOT), link(OHEADBLD_LINK_HOLDER), link(OHEADBLD_LINK_HEAD), link(OHEADBLD_LINK_EYE_NEG),
            link(OHEADBLD_LINK_EYE_POS)};
  }
  // The host's execution call of the rig.
  EXECUTIONRESULT execute() const {
    return data()->Execute(rig_, doc_, nullptr, ObjHeadBld::kExecutionPriority, EXECUTIONFLAGS::NONE);
  }
  Bool relayoutMessage() const { return rig_->Message(RelayoutMessage); }
  Bool press(Int32 button) const {
    DescriptionCommand command;
    command.id = DescID(button);
    return rig_->Message(MSG_DESCRIPTION_COMMAND, &command);
  }
  Bool enabled(Int32 id) const {
    return data()->GetDEnabling(rig_, DescID(id), GeData(), DESCFLAGS_ENABLE::NONE, nullptr);
  }
  size_t objectsOfType(Int32 type) const {
    size_t n = 0;
    for (const BaseObject* op : doc_->CollectObjects()) n += op->GetType() == type ? 1 : 0;
    return n;
  }
  size_t objectCount() const { return doc_->CollectObjects().size(); }

  BaseDocument* doc_ = nullptr;
  BaseObject* rig_ = nullptr;
};

inline size_t TagCount(const BaseObject* op, Int32 type) {
  size_t n = 0;
  for (const BaseTag* t : op->GetTags()) n += t->GetType() == type ? 1 : 0;
  return n;
}
