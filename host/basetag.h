#pragma once
// Tags: data attached to an object. Selection tags carry a selection, texture tags a material link.
#include "host/baseselect.h"
#include "host/basenode.h"
#include "host/types.h"

class BaseObject;
class BaseMaterial;

class HOST_API BaseTag : public BaseList2D {
 public:
  explicit BaseTag(Int32 type) : BaseList2D(type) {}
  // A tag of the given type (a selection or texture tag for those types); null when out of memory.
  static BaseTag* Alloc(Int32 type);
  static void Free(BaseTag*& tag);

  BaseObject* GetObject() const { return object_; }
  void SetObject(BaseObject* op) { object_ = op; }
  // Tags that hold an object's own arrays are "variable" and are not copied to generated objects.
  virtual Bool IsVariable() const { return false; }
  // A copy with the same name and container (and own data); null when out of memory.
  virtual BaseTag* Clone() const;

 protected:
  void CopyBaseTo(BaseTag* dest) const;

 private:
  BaseObject* object_ = nullptr;
};

class HOST_API SelectionTag : public BaseTag {
 public:
  explicit SelectionTag(Int32 type) : BaseTag(type) {}
  BaseSelect* GetBaseSelect() { return &selection_; }
  const BaseSelect* GetBaseSelect() const { return &selection_; }
  BaseTag* Clone() const override;

 private:
  BaseSelect selection_;
};

class HOST_API TextureTag : public BaseTag {
 public:
  TextureTag() : BaseTag(5616) {}
  void SetMaterial(BaseMaterial* mat);
  BaseMaterial* GetMaterial() const;
  BaseTag* Clone() const override;
};

class HOST_API BaseMaterial : public BaseList2D {
 public:
  BaseMaterial() : BaseList2D(5703) {}
  static BaseMaterial* Alloc();
  static void Free(BaseMaterial*& mat);
};
