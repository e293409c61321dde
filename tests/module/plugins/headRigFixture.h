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
#include "pluginObjectFixture.h"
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

// The rig builds its members from the other two plug-ins.
inline Bool RegisterRigPlugins() { return RegisterObjEyeball() && RegisterObjHeadBld() && RegisterObjHead(); }

// The test's object op_ is the rig.
class HeadRig : public PluginObjectTest {
 protected:
  HeadRig() : PluginObjectTest(RegisterRigPlugins, ID_OHEADBLD, "Head Rig") {}
  void SetUp() override {
    PluginObjectTest::SetUp();
    SetActiveDocument(doc_);
  }
  void TearDown() override {
    SetActiveDocument(nullptr);
    PluginObjectTest::TearDown();
  }

  ObjHeadBld* data() const { return static_cast<ObjHeadBld*>(op_->GetNodeData()); }
  BaseObject* link(Int32 id) const { return bc()->GetObjectLink(id, doc_); }
  RigMembers members() const {
    return {link(OHEADBLD_LINK_ROOT), link(OHEADBLD_LINK_HOLDER), link(OHEADBLD_LINK_HEAD), link(OHEADBLD_LINK_EYE_NEG),
            link(OHEADBLD_LINK_EYE_POS)};
  }
  // The host's execution call of the rig.
  EXECUTIONRESULT execute() const {
    return data()->Execute(op_, doc_, nullptr, ObjHeadBld::kExecutionPriority, EXECUTIONFLAGS::NONE);
  }
  Bool relayoutMessage() const { return op_->Message(RelayoutMessage); }
  Bool enabled(Int32 id) const {
    return data()->GetDEnabling(op_, DescID(id), GeData(), DESCFLAGS_ENABLE::NONE, nullptr);
  }
  size_t objectsOfType(Int32 type) const {
    size_t n = 0;
    for (const BaseObject* op : doc_->CollectObjects()) n += op->GetType() == type ? 1 : 0;
    return n;
  }
  size_t objectCount() const { return doc_->CollectObjects().size(); }
};
