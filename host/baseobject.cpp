/*
 * Builds scene objects and keeps their tags, local placement and generator cache. Alloc tries the
 * registered built-in factories first, then an object plug-in's allocator and Init, then the plain
 * built-in types. Tags live in a vector the object owns, in insertion order, and each inserted tag
 * is pointed back at its object. Global matrices are derived by walking up the parents on every
 * call. The data dirty count that StoreCache records is what IsDirty compares against.
 */
#include "host/baseobject.h"

#include <algorithm>
#include <mutex>

#include "host/memory.h"
#include "host/plugins.h"
#include "host/typeids.h"

namespace {
// A function-local static is built on first call, so factories registered from other files' static
// initialisers find it already constructed.
std::vector<BuiltinObjectFactory>& factories() {
  static std::vector<BuiltinObjectFactory> f;
  return f;
}

bool isPlainBuiltinType(Int32 type) {
  // Objects the host can make without a class of their own (null-like helpers, cameras, the
  // auxiliary types the rig asks for).
  return type == Onull || type == Ocamera || type == Origroot || type == Origholder;
}
}  // namespace

void RegisterBuiltinObjectFactory(BuiltinObjectFactory f) {
  auto& list = factories();
  // Registering the same function twice keeps one entry, and earlier registrations are asked first
  // in Alloc.
  if (std::find(list.begin(), list.end(), f) == list.end()) list.push_back(f);
}

BaseObject::~BaseObject() {
  for (BaseTag* tag : tags_) HostDelete(tag);
  tags_.clear();
  HostDelete(cache_);
  cache_ = nullptr;
}

BaseObject* BaseObject::Alloc(Int32 type) {
  // The first factory that answers non-null wins, so a type a factory makes never reaches the
  // plug-in lookup.
  for (BuiltinObjectFactory f : factories())
    if (BaseObject* op = f(type)) return op;
  if (const PluginInfo* plugin = hostplugins::Find(type)) {
    BaseObject* op = HOST_NEW(BaseObject, type);
    if (!op) return nullptr;
    NodeData* data = plugin->allocator ? plugin->allocator() : nullptr;
    if (!data) {
      HostDelete(op);
      return nullptr;
    }
    // The data is attached before Init runs, so Init can reach it through op; every failure path
    // frees op and yields null.
    op->SetNodeData(data);
    if (!data->Init(op)) {
      HostDelete(op);
      return nullptr;
    }
    return op;
  }
  if (isPlainBuiltinType(type)) return HOST_NEW(BaseObject, type);
  return nullptr;
}

void BaseObject::Free(BaseObject*& op) {
  HostDelete(op);
  op = nullptr;
}

BaseTag* BaseObject::MakeTag(Int32 type, BaseTag* pred) {
  BaseTag* tag = BaseTag::Alloc(type);
  if (!tag) return nullptr;
  InsertTag(tag, pred);
  return tag;
}

Bool BaseObject::InsertTag(BaseTag* tag, BaseTag* pred) {
  if (!tag) return false;
  auto at = tags_.begin();
  if (pred) {
    auto it = std::find(tags_.begin(), tags_.end(), pred);
    // A pred that is not among the tags leaves the insert at the front, as a null pred does.
    if (it != tags_.end()) at = it + 1;
  }
  tags_.insert(at, tag);
  tag->SetObject(this);
  return true;
}

void BaseObject::KillTag(Int32 type, Int32 nr) {
  BaseTag* tag = GetTag(type, nr);
  if (!tag) return;
  // GetTag found the tag in tags_, so this find cannot miss.
  tags_.erase(std::find(tags_.begin(), tags_.end(), tag));
  HostDelete(tag);
}

BaseTag* BaseObject::GetTag(Int32 type, Int32 nr) const {
  for (BaseTag* tag : tags_)
    if (tag->GetType() == type && nr-- == 0) return tag;
  return nullptr;
}

Bool BaseObject::SetPhong(Bool on, Bool anglelimit, Float angle) {
  if (!on) {
    // Only the first phong tag is freed.
    KillTag(Tphong);
    return true;
  }
  BaseTag* tag = GetTag(Tphong);
  if (!tag) tag = MakeTag(Tphong);
  if (!tag) return false;
  tag->GetDataInstance()->SetBool(PHONGTAG_PHONG_ANGLELIMIT, anglelimit);
  tag->GetDataInstance()->SetFloat(PHONGTAG_PHONG_ANGLE, angle);
  return true;
}

Int32 BaseObject::CopyTagsTo(BaseObject* dest, Int32 visible, Int32 variable, Int32, void*) {
  if (!dest) return 0;
  std::vector<BaseTag*> copies;
  for (BaseTag* tag : tags_) {
    // A variable tag is copied by the variable flag alone, and any other tag by the visible flag
    // alone.
    const bool wanted = tag->IsVariable() ? variable != 0 : visible != 0;
    if (!wanted) continue;
    BaseTag* copy = tag->Clone();
    if (!copy) {
      for (BaseTag* c : copies) HostDelete(c);
      return 0;
    }
    copies.push_back(copy);
  }
  // Copies go after dest's existing tags in this object's order, each inserted right after the
  // previous copy.
  BaseTag* pred = dest->tags_.empty() ? nullptr : dest->tags_.back();
  for (BaseTag* c : copies) {
    dest->InsertTag(c, pred);
    pred = c;
  }
  return 1;
}

Matrix BaseObject::GetMl() const { return ComposeMatrix(pos_, rot_, scale_); }

void BaseObject::SetMl(const Matrix& m) {
  pos_ = m.off;
  // Scale is the length of each axis vector: an axis of (2, 0, 0) gives scale x 2.
  scale_ = Vector(m.v1.GetLength(), m.v2.GetLength(), m.v3.GetLength());
  rot_ = MatrixToHPB(m);
  ++matrixDirty_;
}

Matrix BaseObject::GetMg() const {
  const BaseObject* parent = dynamic_cast<const BaseObject*>(GeListNode::GetUp());
  // dynamic_cast yields null for a parent that is not a BaseObject, which then counts as no
  // parent; the ancestors' matrices are recomputed on each call.
  return parent ? parent->GetMg() * GetMl() : GetMl();
}

void BaseObject::SetMg(const Matrix& m) {
  const BaseObject* parent = dynamic_cast<const BaseObject*>(GeListNode::GetUp());
  // Solves parent global times local equals m for the local matrix.
  SetMl(parent ? MatrixInverse(parent->GetMg()) * m : m);
}

BaseObject* BaseObject::GetCache(HierarchyHelp*) const { return cache_; }

// Only the absence of a cache counts; the dirty counts play no part here.
Bool BaseObject::CheckCache(HierarchyHelp*) const { return cache_ == nullptr; }

UInt32 BaseObject::GetDirty(DIRTYFLAGS flags) const {
  switch (flags) {
    case DIRTYFLAGS::DATA:
      // A container change and SetDirty(DATA) both raise the sum.
      return GetDataInstance()->GetDirty() + ownDataDirty_;
    case DIRTYFLAGS::MATRIX:
      return matrixDirty_;
    default:
      return 0;
  }
}

Bool BaseObject::IsDirty(DIRTYFLAGS flags) const {
  // Compares with the count StoreCache recorded; any other flag reports false.
  if (flags == DIRTYFLAGS::DATA) return GetDirty(DIRTYFLAGS::DATA) != dataDirtyAtCache_;
  return false;
}

void BaseObject::SetDirty(DIRTYFLAGS flags) {
  if (flags == DIRTYFLAGS::DATA) ++ownDataDirty_;
  if (flags == DIRTYFLAGS::MATRIX) ++matrixDirty_;
}

void BaseObject::StoreCache(BaseObject* result) {
  // Storing the current cache again keeps it alive; a different one replaces the old, which is
  // freed.
  if (cache_ != result) HostDelete(cache_);
  cache_ = result;
  // Recording the count here makes IsDirty(DATA) false until the next data change.
  dataDirtyAtCache_ = GetDirty(DIRTYFLAGS::DATA);
}

BaseObject* BaseObject::TakeCache() {
  // The caller owns the returned object, and CheckCache reports true afterwards.
  BaseObject* c = cache_;
  cache_ = nullptr;
  return c;
}
