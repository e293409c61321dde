#include "host/basecontainer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "host/basenode.h"
#include "host/baseobject.h"
#include "host/basetag.h"

BaseLink::BaseLink(BaseList2D* target) {
  if (target) target_ = target->GetAliveToken();
}

BaseList2D* BaseLink::Get() const {
  auto alive = target_.lock();
  return alive ? *alive : nullptr;
}

CustomDataHolder::CustomDataHolder(const CustomDataHolder& o) : data_(o.data_ ? o.data_->Clone() : nullptr) {}

CustomDataHolder& CustomDataHolder::operator=(const CustomDataHolder& o) {
  if (this != &o) {
    CustomDataType* copy = o.data_ ? o.data_->Clone() : nullptr;
    if (data_) data_->Destroy();
    data_ = copy;
  }
  return *this;
}

CustomDataHolder& CustomDataHolder::operator=(CustomDataHolder&& o) noexcept {
  if (this != &o) {
    if (data_) data_->Destroy();
    data_ = o.data_;
    o.data_ = nullptr;
  }
  return *this;
}

CustomDataHolder::~CustomDataHolder() {
  if (data_) data_->Destroy();
}

bool GeData::SameValue(const GeData& o) const {
  if (value_.index() != o.value_.index()) return false;
  // Numbers compare by their bits, so a stored NaN equals itself and -0 differs from 0.
  const auto sameBits = [](Float a, Float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  switch (GetType()) {
    case DA::NIL:
      return true;
    case DA::LONG:
      return std::get<Int32>(value_) == std::get<Int32>(o.value_);
    case DA::REAL:
      return sameBits(std::get<Float>(value_), std::get<Float>(o.value_));
    case DA::VECTOR: {
      const Vector& a = std::get<Vector>(value_);
      const Vector& b = std::get<Vector>(o.value_);
      return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z);
    }
    case DA::STRING:
      return std::get<String>(value_) == std::get<String>(o.value_);
    case DA::LINK:
      return std::get<BaseLink>(value_) == std::get<BaseLink>(o.value_);
    case DA::CUSTOMDATA:
      return false;  // custom data is not compared: a set of it is always a change
  }
  return false;
}

GeData GeData::FromCustomData(const CustomDataType& d) { return AdoptCustomData(d.Clone()); }

GeData GeData::AdoptCustomData(CustomDataType* owned) {
  GeData g;
  if (owned) g.value_ = CustomDataHolder(owned);
  return g;
}

Int32 GeData::GetInt32() const {
  if (auto p = std::get_if<Int32>(&value_)) return *p;
  if (auto p = std::get_if<Float>(&value_)) {
    // A stored scene may hold any real where an integer belongs: NaN reads as 0, the rest is cut
    // toward zero and held inside the Int32 range (a plain cast of those is undefined).
    if (std::isnan(*p)) return 0;
    return static_cast<Int32>(std::clamp(std::trunc(*p), static_cast<Float>(INT32_MIN), static_cast<Float>(INT32_MAX)));
  }
  return 0;
}

Float GeData::GetFloat() const {
  if (auto p = std::get_if<Float>(&value_)) return *p;
  if (auto p = std::get_if<Int32>(&value_)) return *p;
  return 0.0;
}

Vector GeData::GetVector() const {
  if (auto p = std::get_if<Vector>(&value_)) return *p;
  return Vector();
}

String GeData::GetString() const {
  if (auto p = std::get_if<String>(&value_)) return *p;
  return String();
}

BaseList2D* GeData::GetLink() const {
  if (auto p = std::get_if<BaseLink>(&value_)) return p->Get();
  return nullptr;
}

CustomDataType* GeData::GetCustomData() const {
  if (auto p = std::get_if<CustomDataHolder>(&value_)) return p->Get();
  return nullptr;
}

const GeData* BaseContainer::GetDataPointer(Int32 id) const {
  auto it = values_.find(id);
  return it == values_.end() ? nullptr : &it->second;
}

GeData BaseContainer::GetData(Int32 id) const {
  const GeData* d = GetDataPointer(id);
  return d ? *d : GeData();
}

Int32 BaseContainer::GetInt32(Int32 id, Int32 preset) const {
  const GeData* d = GetDataPointer(id);
  return d && (d->GetType() == DA::LONG || d->GetType() == DA::REAL) ? d->GetInt32() : preset;
}

Float BaseContainer::GetFloat(Int32 id, Float preset) const {
  const GeData* d = GetDataPointer(id);
  return d && (d->GetType() == DA::LONG || d->GetType() == DA::REAL) ? d->GetFloat() : preset;
}

Bool BaseContainer::GetBool(Int32 id, Bool preset) const {
  const GeData* d = GetDataPointer(id);
  return d && (d->GetType() == DA::LONG || d->GetType() == DA::REAL) ? d->GetBool() : preset;
}

Vector BaseContainer::GetVector(Int32 id, const Vector& preset) const {
  const GeData* d = GetDataPointer(id);
  return d && d->GetType() == DA::VECTOR ? d->GetVector() : preset;
}

String BaseContainer::GetString(Int32 id, const String& preset) const {
  const GeData* d = GetDataPointer(id);
  return d && d->GetType() == DA::STRING ? d->GetString() : preset;
}

BaseList2D* BaseContainer::GetLink(Int32 id, const BaseDocument*, Int32 instanceOf) const {
  const GeData* d = GetDataPointer(id);
  BaseList2D* target = d ? d->GetLink() : nullptr;
  if (target && instanceOf != 0 && !target->IsInstanceOf(instanceOf)) return nullptr;
  return target;
}

BaseObject* BaseContainer::GetObjectLink(Int32 id, const BaseDocument* doc) const {
  return dynamic_cast<BaseObject*>(GetLink(id, doc));
}

BaseMaterial* BaseContainer::GetMaterialLink(Int32 id, const BaseDocument* doc) const {
  return dynamic_cast<BaseMaterial*>(GetLink(id, doc));
}

CustomDataType* BaseContainer::GetCustomDataType(Int32 id, Int32 type) const {
  const GeData* d = GetDataPointer(id);
  CustomDataType* data = d ? d->GetCustomData() : nullptr;
  return data && data->GetCustomDataTypeId() == type ? data : nullptr;
}

namespace {
// Stores GeData(v) under id; false when the entry already held that value.
template <class Arg>
bool StoreValue(std::map<Int32, GeData>& values, Int32 id, Arg&& v) {
  // Containers are mostly filled in rising id order (a record is written region by region): an id
  // past the last one goes in at the end without a search.
  if (values.empty() || values.rbegin()->first < id) {
    values.emplace_hint(values.end(), id, std::forward<Arg>(v));
    return true;
  }
  const auto it = values.lower_bound(id);
  if (it == values.end() || it->first != id) {
    values.emplace_hint(it, id, std::forward<Arg>(v));
    return true;
  }
  // Storing what is already there is no change: generators that read this container keep their
  // caches, so a rig that places its eyes again at the same size does not rebuild them.
  GeData value(std::forward<Arg>(v));
  if (it->second.SameValue(value)) return false;
  it->second = std::move(value);
  return true;
}
}  // namespace

template <class T>
void BaseContainer::Set(Int32 id, const T& v) {
  if (StoreValue(values_, id, v)) ++dirty_;
}

void BaseContainer::Set(Int32 id, GeData&& v) {
  if (StoreValue(values_, id, std::move(v))) ++dirty_;
}

template void BaseContainer::Set(Int32, const Int32&);
template void BaseContainer::Set(Int32, const Float&);
template void BaseContainer::Set(Int32, const Vector&);
template void BaseContainer::Set(Int32, const String&);
template void BaseContainer::Set(Int32, const BaseLink&);
template void BaseContainer::Set(Int32, const GeData&);

Bool BaseContainer::RemoveData(Int32 id) {
  if (values_.erase(id) == 0) return false;
  ++dirty_;
  return true;
}

void BaseContainer::FlushAll() {
  values_.clear();
  ++dirty_;
}
