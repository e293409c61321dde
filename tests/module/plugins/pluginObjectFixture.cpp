/*
 * Registers one plug-in and builds a new document holding one named object of its type before each
 * test, then resets the host state afterwards. Tests reach that object through its container, its
 * buttons and one-off builds. SetUp's order matters: the plug-in path and resources come first,
 * the plug-in is registered next, and only then can the object be allocated.
 */
#include "pluginObjectFixture.h"

void PluginObjectTest::SetUp() {
  hostplugins::Clear();
  hostfiles::SetPluginPath(Filename(String(QV_PLUGIN_DIR)));
  ASSERT_TRUE(ModuleResource().Init(Filename(String(QV_PLUGIN_DIR))));
  ASSERT_TRUE(registerPlugin_()) << hostplugins::LastError();
  hostdialogs::ClearLog();
  doc_ = BaseDocument::Alloc();
  ASSERT_NE(doc_, nullptr);
  op_ = BaseObject::Alloc(type_);
  ASSERT_NE(op_, nullptr);
  op_->SetName(name_);
  doc_->InsertObject(op_, nullptr, nullptr);
}

void PluginObjectTest::TearDown() {
  // Undoes whatever a test may have switched on in the host: allocation and file failures, the
  // plug-in path and dialog answers. The document is freed while its plug-ins are still
  // registered.
  hostmem::FailAllocationAfter(0);
  hostfiles::ClearFailures();
  hostfiles::SetPluginPath(Filename(String(QV_PLUGIN_DIR)));
  BaseDocument::Free(doc_);
  hostplugins::Clear();
  ModuleResource().Free();
  hostdialogs::ClearLog();
  hostdialogs::SetDefaultAnswer(false);
}

Bool PluginObjectTest::press(Int32 button) const {
  DescriptionCommand command;
  command.id = DescID(button);
  return op_->Message(MSG_DESCRIPTION_COMMAND, &command);
}

BaseObject* PluginObjectTest::generateOnce() {
  HierarchyHelp hh;
  // The node data is cast to ObjectData unchecked, so type_ must name a generator plug-in.
  return static_cast<ObjectData*>(op_->GetNodeData())->GetVirtualObjects(op_, &hh);
}

std::vector<const BaseTag*> TagsOfType(const BaseObject* op, Int32 type) {
  std::vector<const BaseTag*> out;
  for (const BaseTag* t : op->GetTags())
    if (t->GetType() == type) out.push_back(t);
  return out;
}
