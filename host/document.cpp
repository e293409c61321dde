/*
 * Keeps a document's object tree, its materials and its one view, plus the process-wide active
 * document pointer. Top-level objects form a list that starts at firstObject_. InsertObject places
 * an object after a predecessor, under a parent, or first at the top level. UnlinkTopLevel and
 * LinkTopLevelAfter keep firstObject_ current as nodes leave or join that list. The destructor
 * deletes the top-level objects one at a time, then the materials and the view, and finally clears
 * the active pointer if it names this document.
 */
#include "host/document.h"

#include "host/memory.h"
#include "host/typeids.h"

namespace {
// A function-local static, so one pointer is shared by GetActiveDocument, SetActiveDocument and
// the destructor.
BaseDocument*& activeDocument() {
  static BaseDocument* doc = nullptr;
  return doc;
}

// Preorder: each object is pushed before its children (GetDown), then its next sibling follows.
// The recursion depth grows with nesting.
void collect(BaseObject* op, std::vector<BaseObject*>& out) {
  for (; op; op = op->GetNext()) {
    out.push_back(op);
    collect(op->GetDown(), out);
  }
}
}  // namespace

BaseDraw::BaseDraw() : camera_(BaseObject::Alloc(Ocamera)) {}

BaseDraw::~BaseDraw() { BaseObject::Free(camera_); }

BaseDocument::BaseDocument() : BaseList2D(Tbasedocument) {
  view_ = HOST_NEW(BaseDraw);
  // A view whose editor camera failed to allocate is dropped, so GetActiveBaseDraw answers null
  // rather than a view without a camera.
  if (view_ && !view_->GetEditorCamera()) {
    HostDelete(view_);
    view_ = nullptr;
  }
}

BaseDocument::~BaseDocument() {
  // The loop ends only once Remove takes op out of the top-level list and firstObject_ moves on.
  while (firstObject_) {
    BaseObject* op = firstObject_;
    op->Remove();
    HostDelete(op);
  }
  for (BaseMaterial* mat : materials_) HostDelete(mat);
  materials_.clear();
  HostDelete(view_);
  // Without this, GetActiveDocument could answer a freed document.
  if (activeDocument() == this) activeDocument() = nullptr;
}

BaseDocument* BaseDocument::Alloc() { return HOST_NEW(BaseDocument); }

void BaseDocument::Free(BaseDocument*& doc) {
  HostDelete(doc);
  doc = nullptr;
}

void BaseDocument::InsertObject(BaseObject* op, BaseObject* parent, BaseObject* pred) {
  if (!op) return;
  if (pred) {
    op->InsertAfter(pred);
  } else if (parent) {
    op->InsertUnder(parent);
  } else {
    // Detaches op from wherever it was, then links it as the first top-level object.
    op->Remove();
    LinkTopLevelAfter(op, nullptr);
  }
}

void BaseDocument::InsertMaterial(BaseMaterial* mat) {
  if (mat) materials_.push_back(mat);
}

std::vector<BaseObject*> BaseDocument::CollectObjects() const {
  std::vector<BaseObject*> out;
  collect(firstObject_, out);
  return out;
}

void BaseDocument::UnlinkTopLevel(GeListNode* node) {
  if (firstObject_ == node) firstObject_ = static_cast<BaseObject*>(node->GetNext());
}

void BaseDocument::LinkTopLevelAfter(GeListNode* node, GeListNode* pred) {
  node->SetDocumentOfRoot(this);
  // With pred null, the node goes in front of the current first object and becomes the head.
  node->LinkTopLevel(pred, pred ? pred->GetNext() : firstObject_);
  if (!pred) firstObject_ = static_cast<BaseObject*>(node);
}

BaseDocument* GetActiveDocument() { return activeDocument(); }
void SetActiveDocument(BaseDocument* doc) { activeDocument() = doc; }
