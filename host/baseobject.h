#pragma once
// Scene objects: hierarchy, tags, placement (position, rotation, scale relative to the parent),
// modes and colour properties, and the generator cache.
//
// Cache and dirty state: GetDirty(DATA) grows whenever the object's container or its own data
// changes. The generate pass keeps what a generator answered as its cache and remembers the
// data dirty count at that moment; IsDirty(DATA) is true while the count differs from it.
#include <vector>

#include "host/basenode.h"
#include "host/basetag.h"
#include "host/matrix.h"
#include "host/nodedata.h"
#include "host/typeids.h"
#include "host/types.h"

enum class DIRTYFLAGS : Int32 { NONE = 0, MATRIX = 2, DATA = 4, SELECT = 8, CACHE = 16 };

struct ObjectColorProperties {
  Int32 usecolor = 0;
  Vector color{1, 1, 1};
  Bool xray = false;
};

class HOST_API BaseObject : public BaseList2D {
 public:
  explicit BaseObject(Int32 type) : BaseList2D(type) {}
  ~BaseObject() override;

  // An object of a built-in type, or of a registered object plug-in (its data allocated and
  // initialised); null when out of memory, when the type is unknown or when Init fails.
  static BaseObject* Alloc(Int32 type);
  // Frees the object with its children, tags and cache; sets the pointer to null.
  static void Free(BaseObject*& op);

  BaseObject* GetUp() const { return static_cast<BaseObject*>(GeListNode::GetUp()); }
  BaseObject* GetDown() const { return static_cast<BaseObject*>(GeListNode::GetDown()); }
  BaseObject* GetNext() const { return static_cast<BaseObject*>(GeListNode::GetNext()); }
  BaseObject* GetPred() const { return static_cast<BaseObject*>(GeListNode::GetPred()); }

  // Tags. A new tag goes first when pred is null, else right after pred.
  BaseTag* MakeTag(Int32 type, BaseTag* pred = nullptr);
  Bool InsertTag(BaseTag* tag, BaseTag* pred = nullptr);
  // Frees the nr-th tag of that type (counting from 0), if there is one.
  void KillTag(Int32 type, Int32 nr = 0);
  BaseTag* GetTag(Int32 type, Int32 nr = 0) const;
  BaseTag* GetFirstTag() const { return tags_.empty() ? nullptr : tags_.front(); }
  const std::vector<BaseTag*>& GetTags() const { return tags_; }
  // Phong on: a phong tag (made when missing) with the angle limit and angle; off: none.
  Bool SetPhong(Bool on, Bool anglelimit, Float angle);
  // Copies this object's tags onto dest: visible != 0 copies the ordinary tags, variable != 0
  // also the variable ones. All copies are made before any is attached. 1 on success, 0 when out
  // of memory (dest unchanged).
  Int32 CopyTagsTo(BaseObject* dest, Int32 visible, Int32 variable, Int32 hierarchical, void* trans);

  // Placement relative to the parent.
  Vector GetRelPos() const { return pos_; }
  void SetRelPos(const Vector& v) { pos_ = v; }
  Vector GetRelRot() const { return rot_; }
  void SetRelRot(const Vector& v) { rot_ = v; }
  Vector GetRelScale() const { return scale_; }
  void SetRelScale(const Vector& v) { scale_ = v; }
  Matrix GetMl() const;
  void SetMl(const Matrix& m);
  // Global matrix: the parents' local matrices composed with this one.
  Matrix GetMg() const;
  void SetMg(const Matrix& m);

  Int32 GetEditorMode() const { return editorMode_; }
  void SetEditorMode(Int32 mode) { editorMode_ = mode; }
  Int32 GetRenderMode() const { return renderMode_; }
  void SetRenderMode(Int32 mode) { renderMode_ = mode; }
  Bool GetDeformMode() const { return deformMode_; }
  void SetDeformMode(Bool on) { deformMode_ = on; }
  void GetColorProperties(ObjectColorProperties* p) const { if (p) *p = color_; }
  void SetColorProperties(const ObjectColorProperties* p) { if (p) color_ = *p; }

  // Generator cache (owned by the object).
  BaseObject* GetCache(HierarchyHelp* hh = nullptr) const;
  // True when the generator must build again: no cache yet.
  Bool CheckCache(HierarchyHelp* hh = nullptr) const;
  Bool IsDirty(DIRTYFLAGS flags) const;
  UInt32 GetDirty(DIRTYFLAGS flags) const;
  void SetDirty(DIRTYFLAGS flags);
  // Keeps result as the cache (freeing a replaced one) and marks the data as seen.
  void StoreCache(BaseObject* result);
  // Takes the cache out without freeing it.
  BaseObject* TakeCache();

 private:
  std::vector<BaseTag*> tags_;
  Vector pos_{0, 0, 0};
  Vector rot_{0, 0, 0};
  Vector scale_{1, 1, 1};
  Int32 editorMode_ = MODE_UNDEF;
  Int32 renderMode_ = MODE_UNDEF;
  Bool deformMode_ = true;
  ObjectColorProperties color_;
  BaseObject* cache_ = nullptr;
  UInt32 ownDataDirty_ = 0;
  UInt32 matrixDirty_ = 0;
  UInt32 dataDirtyAtCache_ = 0;
};

// Allocation factory for built-in object types with classes of their own (polygon objects);
// answers null for a type it does not make.
using BuiltinObjectFactory = BaseObject* (*)(Int32 type);
HOST_API void RegisterBuiltinObjectFactory(BuiltinObjectFactory f);
