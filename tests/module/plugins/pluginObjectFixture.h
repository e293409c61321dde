#pragma once
// An object of one of the module's plug-ins in a new document, the plug-in registered with the
// host, and the ways a user and the host reach it: its container, its buttons and a build.
#include <gtest/gtest.h>

#include <vector>

#include "host/host.h"
#include "resourceStrings.h"

class PluginObjectTest : public testing::Test {
 protected:
  // registerPlugin registers the plug-in whose objects have type; the test's object is named name.
  PluginObjectTest(Bool (*registerPlugin)(), Int32 type, const char* name)
      : registerPlugin_(registerPlugin), type_(type), name_(name) {}
  void SetUp() override;
  void TearDown() override;

  BaseContainer* bc() const { return op_->GetDataInstance(); }
  Bool press(Int32 button) const;
  // Builds without touching the cache; the caller owns the answer.
  BaseObject* generateOnce();

  BaseDocument* doc_ = nullptr;
  BaseObject* op_ = nullptr;

 private:
  Bool (*registerPlugin_)();
  Int32 type_;
  const char* name_;
};

// A generated object the test owns until the end of its scope.
struct OwnedObject {
  BaseObject* op;
  ~OwnedObject() { BaseObject::Free(op); }
  PolygonObject* poly() const { return dynamic_cast<PolygonObject*>(op); }
};

// The tags of op of that type, in their order.
std::vector<const BaseTag*> TagsOfType(const BaseObject* op, Int32 type);
