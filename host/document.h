#pragma once
// Documents: the top-level objects of a scene, its materials, and one view with its editor
// camera. One document can be the active one.
#include <vector>

#include "host/baseobject.h"
#include "host/basetag.h"
#include "host/types.h"

// A view of the document; its editor camera belongs to it.
class HOST_API BaseDraw {
 public:
  BaseDraw();
  ~BaseDraw();
  BaseDraw(const BaseDraw&) = delete;
  BaseDraw& operator=(const BaseDraw&) = delete;
  BaseObject* GetEditorCamera() const { return camera_; }

 private:
  BaseObject* camera_ = nullptr;
};

class HOST_API BaseDocument : public BaseList2D {
 public:
  BaseDocument();
  ~BaseDocument() override;
  static BaseDocument* Alloc();
  // Frees the document with all its objects and materials.
  static void Free(BaseDocument*& doc);

  // Inserts op under parent (top level when null), after pred (first when null).
  void InsertObject(BaseObject* op, BaseObject* parent, BaseObject* pred);
  BaseObject* GetFirstObject() const { return firstObject_; }
  void InsertMaterial(BaseMaterial* mat);
  const std::vector<BaseMaterial*>& GetMaterials() const { return materials_; }
  // The active view; null when the document has none (allocation failed).
  BaseDraw* GetActiveBaseDraw() const { return view_; }

  // Every object of the scene, depth first, parents before children.
  std::vector<BaseObject*> CollectObjects() const;

  // Host-internal: keeps the top-level list when a node leaves or joins it.
  void UnlinkTopLevel(GeListNode* node);
  void LinkTopLevelAfter(GeListNode* node, GeListNode* pred);

 private:
  BaseObject* firstObject_ = nullptr;
  std::vector<BaseMaterial*> materials_;
  BaseDraw* view_ = nullptr;
};

HOST_API BaseDocument* GetActiveDocument();
HOST_API void SetActiveDocument(BaseDocument* doc);
