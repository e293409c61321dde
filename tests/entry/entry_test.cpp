// The module loaded as the host loads it: entry protocol, declarations and registration.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/host.h"
#include "host/loader.h"
#include "support/leakCheckedTest.h"

namespace {
// Loading, using and closing the module gives back every host block.
class LoadedModule : public LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    // Clearing before the open means each test sees only what this module registers, not what an
    // earlier test left.
    hostplugins::Clear();
    std::string error;
    ASSERT_TRUE(loader_.Open(QV_MODULE_PATH, &error)) << error;
    hostfiles::SetPluginPath(Filename(String(QV_PLUGIN_DIR)));
  }
  void TearDown() override {
    // The module is closed before the leak check runs, so whatever its unloading gives back is
    // counted; registrations are cleared for the next test.
    loader_.Close();
    hostplugins::Clear();
    LeakCheckedTest::TearDown();
  }
  // The defaults make an init the module accepts, so each refusal test changes just one argument;
  // the version is stamped into the shared table on every call.
  Int32 init(Int32 version = HOST_API_VERSION, const char* path = QV_PLUGIN_DIR) {
    table_.version = version;
    return loader_.Call(ENTRY_INIT, &table_, const_cast<char*>(path));
  }
  Int32 message(Int32 id) { return loader_.Call(ENTRY_MESSAGE, MessageIdArgument(id), nullptr); }
  std::vector<Int32> registeredIds() {
    std::vector<Int32> ids;
    for (const auto& p : hostplugins::Registered()) ids.push_back(p.id);
    return ids;
  }

  ModuleLoader loader_;
  // Reused across init calls; only its version field is rewritten each time.
  HostTable table_;
};
}  // namespace

TEST_F(LoadedModule, AnswersEachCallOfTheProtocol) {
  // Message answers depend on an accepted init, since without one no resources are kept and
  // message 1 answers -1.
  ASSERT_EQ(init(), 1);
  struct Row {
    Int32 type;
    Int32 messageId;
    Int32 answer;
  } rows[] = {
      {ENTRY_MESSAGE, 1, 1},  {ENTRY_MESSAGE, 0, 1},  {ENTRY_MESSAGE, 1001, 1}, {ENTRY_MESSAGE, 2, -1},
      {ENTRY_MESSAGE, 999, -1}, {ENTRY_INIT_VERSION, 0, 5}, {ENTRY_START, 0, 1},  {0, 0, -1},
      {5, 0, -1},             {7, 0, -1},             {ENTRY_END, 0, 1},
  };
  for (const Row& r : rows) {
    // Message rows pass their id through MessageIdArgument; every other type is called with no
    // arguments.
    const Int32 got = r.type == ENTRY_MESSAGE ? message(r.messageId) : loader_.Call(r.type);
    EXPECT_EQ(got, r.answer) << "type " << r.type << " message " << r.messageId;
  }
}

TEST_F(LoadedModule, RefusesAnOldTableOrAMissingPath) {
  // An old table version, a null or empty path, and a null table are each refused with -3.
  EXPECT_EQ(init(20041), -3);
  EXPECT_EQ(init(HOST_API_VERSION, nullptr), -3);
  EXPECT_EQ(init(HOST_API_VERSION, ""), -3);
  EXPECT_EQ(loader_.Call(ENTRY_INIT, nullptr, const_cast<char*>(QV_PLUGIN_DIR)), -3);
  EXPECT_EQ(message(1), -1);  // nothing kept, so no resources to load
  EXPECT_EQ(init(), 1);       // a refused call does not count
  EXPECT_EQ(message(1), 1);
  // Balances the one accepted init so the test leaves nothing kept.
  loader_.Call(ENTRY_END);
}

TEST_F(LoadedModule, OnlyTheBalancingEndFreesResourcesAndPath) {
  const Int live = hostmem::LiveCount();
  EXPECT_EQ(init(), 1);
  EXPECT_EQ(init(), 1);
  EXPECT_EQ(init(), 1);
  EXPECT_EQ(hostmem::LiveCount(), live + 1);  // the kept path
  // Inits are counted: the first two ends leave messages working, and only the third, balancing
  // end makes message 1 fail and returns the kept path's block.
  for (int end = 1; end <= 3; ++end) {
    EXPECT_EQ(loader_.Call(ENTRY_END), 1);
    EXPECT_EQ(message(1), end < 3 ? 1 : -1) << "after end " << end;
  }
  EXPECT_EQ(hostmem::LiveCount(), live);
  EXPECT_EQ(loader_.Call(ENTRY_END), 1);  // an unbalanced end does nothing
}

TEST_F(LoadedModule, RegistersTheThreePluginsInOrder) {
  std::string error;
  ASSERT_TRUE(loader_.Start(&error)) << error;
  const auto plugins = hostplugins::Registered();
  ASSERT_EQ(plugins.size(), 3u);
  struct Expected {
    Int32 id;
    Int32 info;
    const char* description;
  } expected[] = {{1033465, 4, "Oeyeball"}, {1033839, 0x8800, "OheadBld"}, {1033840, 4, "Ohead"}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(plugins[i].id, expected[i].id);
    EXPECT_EQ(plugins[i].info, expected[i].info);
    EXPECT_EQ(plugins[i].description, String(expected[i].description));
    // The icon file name is the description with ".tif"; a positive width shows the icon was
    // actually loaded.
    EXPECT_EQ(plugins[i].iconFile, String(std::string(expected[i].description) + ".tif"));
    EXPECT_GT(plugins[i].iconWidth, 0);
    // A non-empty name shows the name string came from the module's string table.
    EXPECT_FALSE(plugins[i].name.IsEmpty());
  }
}

TEST_F(LoadedModule, RegistrationStopsAtTheFirstFailure) {
  const std::vector<Int32> all = {1033465, 1033839, 1033840};
  ASSERT_EQ(init(), 1);
  ASSERT_EQ(message(1), 1);
  for (int failing = 1; failing <= 3; ++failing) {
    // Cleared on every pass, so the ids seen are only this pass's registrations.
    hostplugins::Clear();
    hostplugins::FailRegistrationOn(failing);
    EXPECT_EQ(loader_.Call(ENTRY_START), 0) << "failing registration " << failing;
    // Registration n fails: Start answers 0 and exactly the n-1 plug-ins before it stay
    // registered, none after.
    EXPECT_EQ(registeredIds(), std::vector<Int32>(all.begin(), all.begin() + failing - 1));
  }
  // Reset, so the end call and later tests register normally.
  hostplugins::FailRegistrationOn(0);
  loader_.Call(ENTRY_END);
}

TEST_F(LoadedModule, PluginDataIsZeroAndFreedWithItsObject) {
  std::string error;
  ASSERT_TRUE(loader_.Start(&error)) << error;
  const Int live = hostmem::LiveCount();
  for (Int32 id : {1033465, 1033839, 1033840}) {
    BaseObject* op = BaseObject::Alloc(id);
    ASSERT_NE(op, nullptr) << id;
    EXPECT_EQ(op->GetType(), id);
    EXPECT_NE(op->GetNodeData(), nullptr);
    // The node data must point back to the object that owns it.
    EXPECT_EQ(op->GetNodeData()->Get(), op);
    BaseObject::Free(op);
  }
  hostmem::FailAllocationAfter(2);  // the object, then its data
  EXPECT_EQ(BaseObject::Alloc(1033465), nullptr);
  hostmem::FailAllocationAfter(0);
  // The live count returning to its start checks that the failed allocation left no block behind.
  EXPECT_EQ(hostmem::LiveCount(), live);
}

TEST_F(LoadedModule, DeclaresBothModulesWithTheirDependencyKeys) {
  const auto declared = hostmodules::Declared();
  const ModuleDeclaration* plugin = nullptr;
  const ModuleDeclaration* toolkit = nullptr;
  // Both modules are found by identifier, in whatever order they were declared.
  for (const ModuleDeclaration* d : declared) {
    if (std::strcmp(d->identifier, "net.tarvizel.host-plugins.Quorventa") == 0) plugin = d;
    if (std::strcmp(d->identifier, "net.tarvizel.host-plugins.lumbrane") == 0) toolkit = d;
  }
  ASSERT_NE(plugin, nullptr);
  ASSERT_NE(toolkit, nullptr);
  EXPECT_EQ(plugin->flags, 0u);
  EXPECT_EQ(toolkit->flags, 0x1000u);
  EXPECT_STREQ(plugin->unit.name, "register");
  EXPECT_EQ(plugin->unit.flags, 0x100u);
  EXPECT_STREQ(plugin->unit.header, "core/errorbase");
  for (const ModuleDeclaration* d : {plugin, toolkit}) {
    ASSERT_EQ(d->dependencyCount, 2);
    EXPECT_STREQ(d->dependencies[0].identifier, "net.host.application.framework");
    EXPECT_EQ(d->dependencies[0].key, 528633010091531ull);
    EXPECT_STREQ(d->dependencies[1].identifier, "net.host.core.framework");
    EXPECT_EQ(d->dependencies[1].key, 412903617238436ull);
    EXPECT_EQ(d->dependencies[1].key >> 44, 23u);
  }
  EXPECT_NE(loader_.FindSymbol("g_privateBinary"), nullptr);
  EXPECT_NE(loader_.FindSymbol("g_CpuYieldDelegate"), nullptr);
  // Closing the module must withdraw both declarations.
  loader_.Close();
  EXPECT_TRUE(hostmodules::Declared().empty());
}
