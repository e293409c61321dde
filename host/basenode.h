#pragma once
// The node classes every scene element derives from: atoms answer messages, list nodes form the
// hierarchy and may carry plug-in data, 2-D list nodes have a name and a parameter container.
#include <memory>

#include "host/basecontainer.h"
#include "host/hoststring.h"
#include "host/types.h"

class NodeData;
class BaseDocument;

// Messages between nodes (the data each carries is given with it).
constexpr Int32 MSG_POINTS_CHANGED = 1;     // VariableChanged*
constexpr Int32 MSG_POLYGONS_CHANGED = 2;   // VariableChanged*
constexpr Int32 MSG_UPDATE = 5;             // no data; sent after a mesh was changed
constexpr Int32 MSG_DESCRIPTION_VALIDATE = 17;   // DescriptionPostSetValue*
constexpr Int32 MSG_DESCRIPTION_COMMAND = 18;    // DescriptionCommand*

class HOST_API HostAtom {
 public:
  explicit HostAtom(Int32 type) : type_(type) {}
  virtual ~HostAtom() = default;
  HostAtom(const HostAtom&) = delete;
  HostAtom& operator=(const HostAtom&) = delete;

  // The node's type: the plug-in id for plug-in nodes.
  Int32 GetType() const { return type_; }
  Bool IsInstanceOf(Int32 type) const { return type_ == type; }
  // Answers true for a message nobody handles.
  virtual Bool Message(Int32 type, void* data = nullptr);

 private:
  Int32 type_;
};

class HOST_API GeListNode : public HostAtom {
 public:
  explicit GeListNode(Int32 type) : HostAtom(type) {}
  ~GeListNode() override;

  GeListNode* GetUp() const { return parent_; }
  GeListNode* GetDown() const { return firstChild_; }
  GeListNode* GetNext() const { return next_; }
  GeListNode* GetPred() const { return pred_; }
  GeListNode* GetDownLast() const;
  // Moves the node (out of wherever it stands) to be the first child of parent.
  void InsertUnder(GeListNode* parent);
  // Moves the node to be the last child of parent.
  void InsertUnderLast(GeListNode* parent);
  // Moves the node to stand right after pred, under pred's parent.
  void InsertAfter(GeListNode* pred);
  // Takes the node out of its hierarchy (its children go with it).
  void Remove();

  // The plug-in data of a plug-in node, owned by the node; null for built-in types.
  NodeData* GetNodeData() const { return nodeData_; }
  void SetNodeData(NodeData* data);
  // The document this node's topmost ancestor lives in, or null.
  BaseDocument* GetDocument() const;
  void SetDocumentOfRoot(BaseDocument* doc) { document_ = doc; }
  // Host-internal: links a top-level node between pred and next.
  void LinkTopLevel(GeListNode* pred, GeListNode* next);

  Bool Message(Int32 type, void* data = nullptr) override;

 private:
  void Link(GeListNode* parent, GeListNode* pred);

  GeListNode* parent_ = nullptr;
  GeListNode* firstChild_ = nullptr;
  GeListNode* next_ = nullptr;
  GeListNode* pred_ = nullptr;
  NodeData* nodeData_ = nullptr;
  BaseDocument* document_ = nullptr;  // set on top-level nodes of a document
};

class HOST_API BaseList2D : public GeListNode {
 public:
  explicit BaseList2D(Int32 type);
  ~BaseList2D() override;

  String GetName() const { return name_; }
  void SetName(const String& name) { name_ = name; }
  BaseContainer* GetDataInstance() { return &data_; }
  const BaseContainer* GetDataInstance() const { return &data_; }
  BaseContainer GetData() const { return data_; }
  void SetData(const BaseContainer& bc) { data_ = bc; }

  // Weak links observe this token; it is cleared when the node is destroyed.
  std::shared_ptr<BaseList2D*> GetAliveToken() const { return alive_; }

 private:
  String name_;
  BaseContainer data_;
  std::shared_ptr<BaseList2D*> alive_;
};
