// The execution pass: objects join through AddToExecution, run in priority order before the
// generate pass, and objects that a pass creates or frees are handled without touching freed memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/generate.h"
#include "host/host.h"
#include "host/prioritylist.h"

namespace {
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

std::string NameOf(const GeListNode* node) { return static_cast<const BaseList2D*>(node)->GetName().Str(); }

// Joins the execution pass at its priority (or not at all with -1) and logs its runs. An action may
// be attached to the run.
class Expression : public ObjectData {
 public:
  explicit Expression(Int32 p) : priority(p) {}
  Bool AddToExecution(BaseObject* op, PriorityList* list) override {
    if (priority < 0) return false;
    return list->Add(op, priority, EXECUTIONFLAGS::NONE);
  }
  EXECUTIONRESULT Execute(BaseObject* op, BaseDocument* doc, BaseThread*, Int32 p, EXECUTIONFLAGS) override {
    Log().push_back("execute " + NameOf(op) + " " + std::to_string(p) + (doc == op->GetDocument() ? "" : " elsewhere"));
    if (onExecute) onExecute(op);
    return EXECUTIONRESULT::OK;
  }
  Int32 priority;
  void (*onExecute)(BaseObject* op) = nullptr;
};

// A generator that logs its generate calls and answers nothing.
constexpr Int32 kLoggingGenerator = 1099001;
class LoggingGenerator : public ObjectData {
 public:
  static NodeData* Alloc() { return HOST_NEW(LoggingGenerator); }
  BaseObject* GetVirtualObjects(BaseObject* op, HierarchyHelp*) override {
    Log().push_back("generate " + NameOf(op));
    return nullptr;
  }
};

class ExecutionPass : public testing::Test {
 protected:
  void SetUp() override {
    Log().clear();
    hostplugins::Clear();
    hostfiles::SetPluginPath(Filename(String(QV_PLUGIN_DIR)));
    ASSERT_TRUE(RegisterObjectPlugin(kLoggingGenerator, String("Logging"), OBJECT_GENERATOR, LoggingGenerator::Alloc,
                                     String("OheadBld"), nullptr, 0))
        << hostplugins::LastError();
    doc_ = BaseDocument::Alloc();
    ASSERT_NE(doc_, nullptr);
  }
  void TearDown() override {
    BaseDocument::Free(doc_);
    hostplugins::Clear();
    Log().clear();
    EXPECT_EQ(hostmem::LiveCount(), 0);
  }

  // A top-level object with an Expression of that priority, after the objects added before.
  BaseObject* AddExpression(const char* name, Int32 priority) {
    BaseObject* op = HOST_NEW(BaseObject, Onull);
    auto* data = HOST_NEW(Expression, priority);
    EXPECT_TRUE(op && data);
    op->SetNodeData(data);
    op->SetName(name);
    doc_->InsertObject(op, nullptr, last_);
    last_ = op;
    return op;
  }
  static Expression* ExpressionOf(BaseObject* op) { return static_cast<Expression*>(op->GetNodeData()); }

  BaseDocument* doc_ = nullptr;
  BaseObject* last_ = nullptr;
};

TEST_F(ExecutionPass, RunsByAscendingPriorityAndEqualPrioritiesInSceneOrder) {
  AddExpression("a", 3000);
  AddExpression("b", 1000);
  AddExpression("none", -1);
  AddExpression("c", 2000);
  AddExpression("d", 1000);
  RunExecutionPass(doc_);
  EXPECT_EQ(Log(), (std::vector<std::string>{"execute b 1000", "execute d 1000", "execute c 2000", "execute a 3000"}));
}

TEST_F(ExecutionPass, ObjectsMadeDuringThePassWaitForTheNextAndFreedOnesAreSkipped) {
  BaseObject* maker = AddExpression("maker", 1000);
  AddExpression("victim", 2000);
  // Makes a new expression under itself that would run first, and frees the victim.
  ExpressionOf(maker)->onExecute = [](BaseObject* op) {
    if (op->GetDown()) return;
    BaseObject* child = HOST_NEW(BaseObject, Onull);
    child->SetNodeData(HOST_NEW(Expression, 10));
    child->SetName("child");
    child->InsertUnder(op);
    BaseObject* victim = op->GetNext();
    BaseObject::Free(victim);
  };
  RunExecutionPass(doc_);
  EXPECT_EQ(Log(), (std::vector<std::string>{"execute maker 1000"}));
  Log().clear();
  RunExecutionPass(doc_);
  EXPECT_EQ(Log(), (std::vector<std::string>{"execute child 10", "execute maker 1000"}));
}

TEST_F(ExecutionPass, ExecutionComesFirstAndItsObjectsAreGeneratedInTheSamePass) {
  BaseObject* maker = AddExpression("maker", 2000);
  ExpressionOf(maker)->onExecute = [](BaseObject* op) {
    if (op->GetDown()) return;
    BaseObject* generator = BaseObject::Alloc(kLoggingGenerator);
    generator->SetName("made");
    generator->InsertUnder(op);
  };
  BaseObject* existing = BaseObject::Alloc(kLoggingGenerator);
  ASSERT_NE(existing, nullptr);
  existing->SetName("existing");
  doc_->InsertObject(existing, nullptr, nullptr);

  EXPECT_TRUE(ExecutePasses(doc_));
  EXPECT_EQ(Log(), (std::vector<std::string>{"execute maker 2000", "generate existing", "generate made"}));
  EXPECT_FALSE(ExecutePasses(nullptr));
}
}  // namespace
