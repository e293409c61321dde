/*
 * Creates tags of the class their type needs and copies them through a virtual Clone: each Clone
 * allocates its own class, copies name and container through CopyBaseTo, and then adds its own
 * state. Materials are allocated and freed here too.
 */
#include "host/basetag.h"

#include "host/memory.h"
#include "host/typeids.h"

BaseTag* BaseTag::Alloc(Int32 type) {
  // Both selection types share one class; every unlisted type gets a plain BaseTag.
  switch (type) {
    case Tpolygonselection:
    case Tpointselection:
      return HOST_NEW(SelectionTag, type);
    case Ttexture:
      return HOST_NEW(TextureTag);
    default:
      return HOST_NEW(BaseTag, type);
  }
}

void BaseTag::Free(BaseTag*& tag) {
  HostDelete(tag);
  tag = nullptr;
}

void BaseTag::CopyBaseTo(BaseTag* dest) const {
  dest->SetName(GetName());
  dest->SetData(GetData());
}

BaseTag* BaseTag::Clone() const {
  // The copy has no object until InsertTag sets one.
  BaseTag* copy = HOST_NEW(BaseTag, GetType());
  if (copy) CopyBaseTo(copy);
  return copy;
}

BaseTag* SelectionTag::Clone() const {
  SelectionTag* copy = HOST_NEW(SelectionTag, GetType());
  if (!copy) return nullptr;
  CopyBaseTo(copy);
  // CopyTo replaces the new copy's empty selection.
  selection_.CopyTo(copy->GetBaseSelect());
  return copy;
}

void TextureTag::SetMaterial(BaseMaterial* mat) { GetDataInstance()->SetLink(TEXTURETAG_MATERIAL, mat); }

BaseMaterial* TextureTag::GetMaterial() const { return GetDataInstance()->GetMaterialLink(TEXTURETAG_MATERIAL, nullptr); }

BaseTag* TextureTag::Clone() const {
  TextureTag* copy = HOST_NEW(TextureTag);
  if (copy) CopyBaseTo(copy);
  return copy;
}

BaseMaterial* BaseMaterial::Alloc() { return HOST_NEW(BaseMaterial); }

void BaseMaterial::Free(BaseMaterial*& mat) {
  HostDelete(mat);
  mat = nullptr;
}
