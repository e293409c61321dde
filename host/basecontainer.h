#pragma once
// Parameter containers: values by id. A get of an absent id (or of an entry of another kind)
// answers the caller's default. Every change raises the dirty count, which never goes down; a
// set that stores the value already there is no change.
// Links are weak: a link whose target was freed reads null.
#include <map>
#include <memory>
#include <utility>
#include <variant>

#include "host/customdata.h"
#include "host/hoststring.h"
#include "host/types.h"
#include "host/vector.h"

class BaseList2D;
class BaseObject;
class BaseMaterial;
class BaseDocument;

// A weak reference to a node.
class HOST_API BaseLink {
 public:
  BaseLink() = default;
  explicit BaseLink(BaseList2D* target);
  BaseList2D* Get() const;
  bool operator==(const BaseLink& o) const { return Get() == o.Get(); }

 private:
  std::weak_ptr<BaseList2D*> target_;
};

// Owns one CustomDataType; copies clone it.
class HOST_API CustomDataHolder {
 public:
  CustomDataHolder() = default;
  explicit CustomDataHolder(CustomDataType* owned) : data_(owned) {}
  CustomDataHolder(const CustomDataHolder& o);
  CustomDataHolder& operator=(const CustomDataHolder& o);
  CustomDataHolder(CustomDataHolder&& o) noexcept : data_(o.data_) { o.data_ = nullptr; }
  CustomDataHolder& operator=(CustomDataHolder&& o) noexcept;
  ~CustomDataHolder();
  CustomDataType* Get() const { return data_; }
  bool operator==(const CustomDataHolder& o) const { return data_ == o.data_; }

 private:
  CustomDataType* data_ = nullptr;
};

enum class DA { NIL, LONG, REAL, VECTOR, STRING, LINK, CUSTOMDATA };

class HOST_API GeData {
 public:
  GeData() = default;
  GeData(Int32 v) : value_(v) {}  // NOLINT
  GeData(Float v) : value_(v) {}  // NOLINT
  GeData(const Vector& v) : value_(v) {}  // NOLINT
  GeData(const String& v) : value_(v) {}  // NOLINT
  GeData(const BaseLink& v) : value_(v) {}  // NOLINT
  // Takes a copy of the custom data (Clone); empty when out of memory.
  static GeData FromCustomData(const CustomDataType& d);
  // Takes over owned, an object made by Clone or by its type's Alloc, which the GeData then frees
  // (Destroy); nothing is copied. Null gives an empty GeData.
  static GeData AdoptCustomData(CustomDataType* owned);

  DA GetType() const { return static_cast<DA>(value_.index()); }
  Int32 GetInt32() const;
  Float GetFloat() const;
  Bool GetBool() const { return GetInt32() != 0; }
  Vector GetVector() const;
  String GetString() const;
  BaseList2D* GetLink() const;
  CustomDataType* GetCustomData() const;
  // Same kind and same value (numbers bit for bit, links to the same node); custom data never.
  bool SameValue(const GeData& o) const;

 private:
  std::variant<std::monostate, Int32, Float, Vector, String, BaseLink, CustomDataHolder> value_;
};

class HOST_API BaseContainer {
 public:
  BaseContainer() = default;

  Int32 GetInt32(Int32 id, Int32 preset = 0) const;
  Float GetFloat(Int32 id, Float preset = 0.0) const;
  Bool GetBool(Int32 id, Bool preset = false) const;
  Vector GetVector(Int32 id, const Vector& preset = Vector()) const;
  String GetString(Int32 id, const String& preset = String()) const;
  // The linked node, or null when unset or freed; with instanceOf != 0 only a node of that type.
  BaseList2D* GetLink(Int32 id, const BaseDocument* doc, Int32 instanceOf = 0) const;
  BaseObject* GetObjectLink(Int32 id, const BaseDocument* doc) const;
  BaseMaterial* GetMaterialLink(Int32 id, const BaseDocument* doc) const;
  // The stored custom data of that type (owned by the container), or null.
  CustomDataType* GetCustomDataType(Int32 id, Int32 type) const;
  // The entry, or null when absent.
  const GeData* GetDataPointer(Int32 id) const;
  GeData GetData(Int32 id) const;

  void SetInt32(Int32 id, Int32 v) { Set(id, v); }
  void SetFloat(Int32 id, Float v) { Set(id, v); }
  void SetBool(Int32 id, Bool v) { Set(id, static_cast<Int32>(v ? 1 : 0)); }
  void SetVector(Int32 id, const Vector& v) { Set(id, v); }
  void SetString(Int32 id, const String& v) { Set(id, v); }
  void SetLink(Int32 id, BaseList2D* target) { Set(id, BaseLink(target)); }
  void SetData(Int32 id, const GeData& v) { Set(id, v); }
  // Moves v in (custom data is kept, not copied).
  void SetData(Int32 id, GeData&& v) { Set(id, std::move(v)); }
  Bool RemoveData(Int32 id);
  void FlushAll();

  // Grows with every change.
  UInt32 GetDirty() const { return dirty_; }
  Bool Contains(Int32 id) const { return values_.count(id) != 0; }
  const std::map<Int32, GeData>& Entries() const { return values_; }

 private:
  // Stores GeData(v) under id. A new entry's value is made in its place, so a number or vector is
  // not moved through a GeData on its way in (objects set every parameter they have this way).
  // T: Int32, Float, Vector, String, BaseLink or GeData (instantiated in the source file).
  template <class T>
  void Set(Int32 id, const T& v);
  void Set(Int32 id, GeData&& v);

  std::map<Int32, GeData> values_;
  UInt32 dirty_ = 0;
};
