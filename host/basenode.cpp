/*
 * Keeps scene nodes in an intrusive tree: each node links to its parent, first child and both
 * siblings, while top-level nodes leave their list to the document through UnlinkTopLevel and
 * LinkTopLevelAfter. Every insert removes the node first, then links it. BaseList2D carries a
 * shared token pointing at itself that weak links observe.
 */
#include "host/basenode.h"

#include "host/document.h"
#include "host/memory.h"
#include "host/nodedata.h"

Bool HostAtom::Message(Int32, void*) { return true; }

GeListNode::~GeListNode() {
  Remove();
  // Children belong to their parent.
  while (firstChild_) {
    GeListNode* child = firstChild_;
    child->Remove();
    HostDelete(child);
  }
  HostDelete(nodeData_);
  nodeData_ = nullptr;
}

GeListNode* GeListNode::GetDownLast() const {
  GeListNode* n = firstChild_;
  while (n && n->next_) n = n->next_;
  return n;
}

void GeListNode::SetNodeData(NodeData* data) {
  if (nodeData_ == data) return;
  HostDelete(nodeData_);
  nodeData_ = data;
  if (data) data->SetNode(this);
}

void GeListNode::Remove() {
  if (pred_)
    pred_->next_ = next_;
  else if (parent_)
    parent_->firstChild_ = next_;
  else if (document_)
    document_->UnlinkTopLevel(this);
  if (next_) next_->pred_ = pred_;
  parent_ = next_ = pred_ = nullptr;
  document_ = nullptr;
}

void GeListNode::Link(GeListNode* parent, GeListNode* pred) {
  parent_ = parent;
  pred_ = pred;
  if (pred) {
    next_ = pred->next_;
    pred->next_ = this;
  } else {
    // With no pred, parent must be non-null; both insert-under paths check this before linking.
    next_ = parent->firstChild_;
    parent->firstChild_ = this;
  }
  if (next_) next_->pred_ = this;
}

void GeListNode::LinkTopLevel(GeListNode* pred, GeListNode* next) {
  parent_ = nullptr;
  pred_ = pred;
  next_ = next;
  if (pred) pred->next_ = this;
  if (next) next->pred_ = this;
}

void GeListNode::InsertUnder(GeListNode* parent) {
  if (!parent || parent == this) return;
  Remove();
  Link(parent, nullptr);
}

void GeListNode::InsertUnderLast(GeListNode* parent) {
  if (!parent || parent == this) return;
  Remove();
  Link(parent, parent->GetDownLast());
}

void GeListNode::InsertAfter(GeListNode* pred) {
  if (!pred || pred == this) return;
  Remove();
  if (pred->parent_) {
    Link(pred->parent_, pred);
  } else if (pred->document_) {
    pred->document_->LinkTopLevelAfter(this, pred);
  }
}

BaseDocument* GeListNode::GetDocument() const {
  const GeListNode* n = this;
  while (n->parent_) n = n->parent_;
  return n->document_;
}

Bool GeListNode::Message(Int32 type, void* data) {
  if (nodeData_) return nodeData_->Message(this, type, data);
  return HostAtom::Message(type, data);
}

BaseList2D::BaseList2D(Int32 type) : GeListNode(type), alive_(std::make_shared<BaseList2D*>(this)) {}

// Clearing the pointee, not just dropping this copy, makes every BaseLink still holding the token
// read null.
BaseList2D::~BaseList2D() { *alive_ = nullptr; }
