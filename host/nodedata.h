#pragma once
// Plug-in data: the module's objects behind plug-in nodes. The host calls the virtual operations;
// a plug-in overrides those it needs. Unhandled messages answer true, unnamed ids are enabled.
#include "host/basecontainer.h"
#include "host/descid.h"
#include "host/types.h"

class GeListNode;
class BaseObject;
class BaseDocument;
class BaseThread;
class Description;
class PriorityList;

struct HierarchyHelp {};

enum class DESCFLAGS_DESC : Int32 { NONE = 0, LOADED = 2 };
enum class DESCFLAGS_ENABLE : Int32 { NONE = 0 };
enum class EXECUTIONFLAGS : Int32 { NONE = 0 };
enum class EXECUTIONRESULT : Int32 { OK = 0, USERBREAK = 1, OUTOFMEMORY = 2 };

class HOST_API BaseData {
 public:
  virtual ~BaseData() = default;
};

class HOST_API NodeData : public BaseData {
 public:
  virtual Bool Init(GeListNode* node);
  virtual Bool Message(GeListNode* node, Int32 type, void* data);
  virtual Bool GetDDescription(GeListNode* node, Description* description, DESCFLAGS_DESC& flags);
  virtual Bool GetDEnabling(GeListNode* node, const DescID& id, const GeData& value, DESCFLAGS_ENABLE flags,
                            const BaseContainer* itemdesc);

  // The node this data object belongs to (set by the host).
  GeListNode* Get() const { return node_; }
  void SetNode(GeListNode* node) { node_ = node; }

 private:
  GeListNode* node_ = nullptr;
};

class HOST_API ObjectData : public NodeData {
 public:
  // Generators (info flag 4) answer their generated object; the host owns it afterwards.
  virtual BaseObject* GetVirtualObjects(BaseObject* op, HierarchyHelp* hh);
  virtual Bool AddToExecution(BaseObject* op, PriorityList* list);
  virtual EXECUTIONRESULT Execute(BaseObject* op, BaseDocument* doc, BaseThread* bt, Int32 priority,
                                  EXECUTIONFLAGS flags);
};

using DataAllocator = NodeData*();
