#pragma once
// The tables that describe a region record of the head parameters. A region keeps its fields as
// real named members (the build stages read them by name, curve families as arrays); its table says
// for each field where it lives in the record, its description id, how the record stores it, its
// default and its define line in the region's header file, and for each curve slot its name, id,
// knot count and default knots. A list of header items gives the header file's content in order.
// The defaults, the parameter mapping, the object description and the header export all read the
// same tables, so they cannot disagree.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "globalEx.h"

enum class FieldKind : std::uint8_t { Float, Bool, Int32, Vector };

// How the record holds a value that the object shows: as it is; at half its size (the object and
// the header file show twice the stored value); in radians (shown in degrees).
enum class Storage : std::uint8_t { AsIs, Half, Radians };

// The component of a Vector parameter that a Float field holds (id 1000 carries three fields), or
// None for a field with an id of its own.
enum class VectorPart : std::int8_t { None = -1, X = 0, Y = 1, Z = 2 };

// What a Float or Vector field measures as the object shows it: a length in scene units, or a
// ratio (fractions, exponents, factors). Angles (Storage::Radians) and Int32 counts need no row.
enum class Measure : std::uint8_t { Length, Ratio };

// How the parameter mapping uses a field's id: read and written, or only read (a second field that
// is filled from an id another field writes).
enum class Mapping : std::uint8_t { ReadWrite, ReadOnly };

// The value text of a define line (see headerFormat.h).
enum class ValueForm : std::uint8_t {
  None,      // the field has no define line
  Plain,     // "% .03f" of the stored Float
  Half,      // "(% .03f*0.5)" of twice the stored Float
  Paren,     // "(% .03f)" of the stored Float
  Rad,       // "Rad(% .03f)" of the stored angle in degrees
  Vector,    // "Vector(% .03f, % .03f, % .03f)" of the stored Vector
  BoolText,  // "%s": "true" when the field's byte is 1, else "false"
  Int,       // "%d" of the stored Int32
  Literal,   // the row's literal text; the stored value is not written
};

// Where a row's value lives: the record's address in, the member's address out.
using MemberAccess = void* (*)(void* record);

namespace paramtable {
template <class M>
struct MemberTraits;
template <class C, class T>
struct MemberTraits<T C::*> {
  using Record = C;
  using Type = T;
};
template <auto M>
using RecordOf = typename MemberTraits<decltype(M)>::Record;
template <auto M>
using TypeOf = typename MemberTraits<decltype(M)>::Type;

template <class T>
constexpr FieldKind KindOf() {
  if constexpr (std::is_same_v<T, Float>)
    return FieldKind::Float;
  else if constexpr (std::is_same_v<T, Bool>)
    return FieldKind::Bool;
  else if constexpr (std::is_same_v<T, Int32>)
    return FieldKind::Int32;
  else {
    static_assert(std::is_same_v<T, Vector>, "a field is a Float, Bool, Int32 or Vector");
    return FieldKind::Vector;
  }
}

// Record is the type the tables are handed: the member's class, or a class derived from it that
// holds the member in a base.
template <auto M, class Record = RecordOf<M>>
void* MemberAt(void* record) {
  static_assert(std::is_base_of_v<RecordOf<M>, Record>, "the member belongs to the record");
  return &(static_cast<Record*>(record)->*M);
}
template <auto M, Int32 I>
void* ElementAt(void* record) {
  static_assert(I >= 0 && I < static_cast<Int32>(std::extent_v<TypeOf<M>>), "index outside the array");
  return &(static_cast<RecordOf<M>*>(record)->*M)[I];
}
}  // namespace paramtable

// A field's kind and where it lives; the kind follows the member's type, so the two cannot differ.
struct FieldRef {
  FieldKind kind;
  MemberAccess at;
};
// The field of a plain member (Record as for paramtable::MemberAt), and of element I of an array
// member.
template <auto M, class Record = paramtable::RecordOf<M>>
inline constexpr FieldRef ParamRef{paramtable::KindOf<paramtable::TypeOf<M>>(), &paramtable::MemberAt<M, Record>};
template <auto M, Int32 I>
inline constexpr FieldRef ParamRefAt{paramtable::KindOf<std::remove_extent_t<paramtable::TypeOf<M>>>(),
                                     &paramtable::ElementAt<M, I>};

// A field row's name and member, spelled once: the define name is the member's name.
// clang-format off
#define PARAM_FIELD(Record, member) #member, ParamRef<&Record::member, Record>
// clang-format on

// The curve slot of a plain member (Record as for paramtable::MemberAt), and of element I of an
// array member.
template <auto M, class Record = paramtable::RecordOf<M>>
inline constexpr MemberAccess CurveSlot = [] {
  static_assert(std::is_same_v<paramtable::TypeOf<M>, SplineDataDC>, "a curve slot is a SplineDataDC");
  return &paramtable::MemberAt<M, Record>;
}();
template <auto M, Int32 I>
inline constexpr MemberAccess CurveSlotAt = [] {
  static_assert(std::is_same_v<std::remove_extent_t<paramtable::TypeOf<M>>, SplineDataDC>,
                "a curve family is an array of SplineDataDC");
  return &paramtable::ElementAt<M, I>;
}();

// A default: a Float, Bool or Int32 in x, or a whole Vector.
struct DefaultValue {
  Vector v;
  constexpr DefaultValue() = default;
  constexpr DefaultValue(Float x) : v(x, 0.0, 0.0) {}  // NOLINT: rows write plain numbers
  constexpr DefaultValue(const Vector& a) : v(a) {}    // NOLINT
};

// One field of a region record and its define line "#define", a blank, the name, tabsAfterName
// tabs, the value text, tabsAfterValue tabs, "//\t", the comment, a line feed. The tab counts are
// copied from the region's table as given, not computed: several lines break the alignment rule.
struct FieldRow {
  const char* name;  // the define name, which is also the member's name
  FieldRef ref;
  Int32 id;  // description id on the head object; -1 for none
  Storage storage;
  DefaultValue def;  // as stored: a half for Storage::Half, radians for Storage::Radians
  ValueForm form;
  std::uint8_t tabsAfterName;
  std::uint8_t tabsAfterValue;
  const char* comment;  // UTF-8; null: the line ends after the value, without tabs or "//"
  // The object's English label: the point or value the field moves and along which axis, in what
  // the object shows (a stored half by its full size). Null only for a field without an id.
  const char* label = nullptr;
  Measure measure = Measure::Length;
  // The rare cases, set through the modifiers below.
  VectorPart part = VectorPart::None;
  Mapping mapping = Mapping::ReadWrite;
  const char* literal = nullptr;  // the value text of ValueForm::Literal
  Bool tabAfterDefine = false;    // "#define" followed by a tab instead of a blank

  constexpr FieldRow Part(VectorPart p) const {
    FieldRow r = *this;
    r.part = p;
    return r;
  }
  constexpr FieldRow ReadOnly() const {
    FieldRow r = *this;
    r.mapping = Mapping::ReadOnly;
    return r;
  }
  constexpr FieldRow Literal(const char* text) const {
    FieldRow r = *this;
    r.literal = text;
    return r;
  }
  constexpr FieldRow TabAfterDefine() const {
    FieldRow r = *this;
    r.tabAfterDefine = true;
    return r;
  }
};

inline constexpr Int32 kMaxCurveKnots = 5;
inline constexpr Int32 kMaxTangentFixes = 6;

// A tangent that differs from the default rule: the left (L) or right (R) tangent of knot k,
// knots counted from 0.
struct TangentFix {
  enum class Side : std::uint8_t { None, Left, Right };
  Side side = Side::None;
  Int32 knot = 0;
  Vector2d t;
};
constexpr TangentFix TanL(Int32 knot, Float x, Float y) { return {TangentFix::Side::Left, knot, {x, y}}; }
constexpr TangentFix TanR(Int32 knot, Float x, Float y) { return {TangentFix::Side::Right, knot, {x, y}}; }

// The default knots of a curve row: written out in the row, or one of the shared lists below.
struct KnotList {
  Vector2d at[kMaxCurveKnots];

  constexpr KnotList() = default;
  constexpr KnotList(std::initializer_list<Vector2d> knots) {  // NOLINT: rows write the knots in braces
    Int32 k = 0;
    for (const Vector2d& knot : knots) at[k++] = knot;
  }
  template <std::size_t N>
  constexpr KnotList(const Vector2d (&knots)[N]) {  // NOLINT: rows name a shared list
    static_assert(N <= kMaxCurveKnots, "a curve has at most kMaxCurveKnots knots");
    for (std::size_t k = 0; k < N; ++k) at[k] = knots[k];
  }
  constexpr const Vector2d& operator[](Int32 k) const { return at[k]; }
};

// Flat default curves (every knot at height 0) that several regions share, by knot count, with the
// knot places as the tables write them.
inline constexpr Vector2d kFlatKnots3[] = {{0.0, 0.0}, {0.5, 0.0}, {1.0, 0.0}};
inline constexpr Vector2d kFlatKnots4[] = {{0.0, 0.0}, {0.333, 0.0}, {0.666, 0.0}, {1.0, 0.0}};
inline constexpr Vector2d kFlatKnots5[] = {{0.0, 0.0}, {0.25, 0.0}, {0.5, 0.0}, {0.75, 0.0}, {1.0, 0.0}};

// One curve parameter. Its define prefix is pattern with number in place of a "%d" (the loop index
// of a curve family), formed into a 32-byte buffer. Default tangents: the first knot (0, 0) and
// (0.1, 0), every inner knot (-0.1, 0) and (0.1, 0), the last knot (-0.1, 0) and (0, 0), except
// where fixes say otherwise. Slots that carry no parameter have no row.
struct CurveRow {
  const char* pattern;
  Int32 number;
  MemberAccess at;
  Int32 id;
  Int32 knotCount;  // of the default and of the export, which fails on another count
  KnotList knots;
  TangentFix fixes[kMaxTangentFixes];
};

// One element of a header file (headerFormat.h gives the text of each kind). Each item is one write
// unless it is joined to the item before it.
struct HeaderItem {
  enum class Kind : std::uint8_t { Banner, Section, SubSection, Heading, EmptyLine, Defines, Curve, Fixed };
  Kind kind;
  const char* text;   // title, heading or fixed line (UTF-8); a "%d" in it takes number
  Int32 number;       // also the "%d" of a curve's pattern
  const char* first;  // Defines: the first field; Curve: the curve's pattern
  const char* last;   // Defines: the last field (rows without a define line in between are skipped)
  Bool joined = false;
  // The English name of a section, sub-section or heading (the object's group), or of a curve
  // block's curve; a "%d" in it takes number. Null for a curve block named by its group alone.
  const char* english = nullptr;

  constexpr HeaderItem Joined() const {
    HeaderItem i = *this;
    i.joined = true;
    return i;
  }
};

namespace paramtable {
// How many header items a part of a header list holds: one item, or a group of N.
template <class Part>
inline constexpr std::size_t kItemCount = 1;
template <std::size_t N>
inline constexpr std::size_t kItemCount<std::array<HeaderItem, N>> = N;
}  // namespace paramtable

// Builders of header items, to be read like the region's file description.
namespace headerItem {
// The banner with the region's title followed by "パラメータ".
constexpr HeaderItem Banner() { return {HeaderItem::Kind::Banner, nullptr, 0, nullptr, nullptr}; }
// Each title comes with its English name (see HeaderItem::english).
constexpr HeaderItem Section(const char* title, const char* english, Int32 number = 0) {
  return {HeaderItem::Kind::Section, title, number, nullptr, nullptr, false, english};
}
constexpr HeaderItem SubSection(const char* title, const char* english, Int32 number = 0) {
  return {HeaderItem::Kind::SubSection, title, number, nullptr, nullptr, false, english};
}
constexpr HeaderItem Heading(const char* title, const char* english, Int32 number = 0) {
  return {HeaderItem::Kind::Heading, title, number, nullptr, nullptr, false, english};
}
constexpr HeaderItem EmptyLine() { return {HeaderItem::Kind::EmptyLine, nullptr, 0, nullptr, nullptr}; }
// The define lines of the fields first to last, in table order.
constexpr HeaderItem Defines(const char* first, const char* last) {
  return {HeaderItem::Kind::Defines, nullptr, 0, first, last};
}
constexpr HeaderItem Define(const char* field) { return Defines(field, field); }
// The curve block of the curve (pattern, number) under its heading (null: the block alone), with
// the line feed after the block; english names the curve (null: its group names it).
constexpr HeaderItem CurveBlock(const char* heading, const char* english, const char* pattern, Int32 number = 0) {
  return {HeaderItem::Kind::Curve, heading, number, pattern, nullptr, false, english};
}
// A line given literally (without its line feed, which the writer adds).
constexpr HeaderItem FixedLine(const char* text) { return {HeaderItem::Kind::Fixed, text, 0, nullptr, nullptr}; }

// One curve of a curve group: the heading of its block and its pattern.
struct GroupCurve {
  const char* heading;
  const char* english;
  const char* pattern;
};
// The header items of one row or column of a curve family: a subsection titled title (number takes
// its "%d"), then the curve block of each curve (pattern, number) under its heading.
template <std::size_t N>
constexpr std::array<HeaderItem, N + 1> CurveGroup(const char* title, const char* english, Int32 number,
                                                   const GroupCurve (&curves)[N]) {
  std::array<HeaderItem, N + 1> items{};
  items[0] = SubSection(title, english, number);
  for (std::size_t k = 0; k < N; ++k)
    items[k + 1] = CurveBlock(curves[k].heading, curves[k].english, curves[k].pattern, number);
  return items;
}

// Header items and curve groups in order, as one list.
template <class... Parts>
constexpr auto HeaderList(const Parts&... parts) {
  std::array<HeaderItem, (paramtable::kItemCount<Parts> + ...)> items{};
  std::size_t at = 0;
  const auto append = [&items, &at]<class Part>(const Part& part) {
    if constexpr (std::is_same_v<Part, HeaderItem>)
      items[at++] = part;
    else
      for (const HeaderItem& item : part) items[at++] = item;
  };
  (append(parts), ...);
  return items;
}
}  // namespace headerItem

// Everything the tables say about one region record.
struct RegionTable {
  Int32 number;         // its place in HeadParamSet (1-15), also the number of its header file
  const char* word;     // "General", ...: part of the record's type name and of its file name
  const char* title;    // UTF-8; the banner shows it followed by "パラメータ"
  const char* english;  // the region's English name, the object's outermost group
  std::span<const FieldRow> fields;
  std::span<const CurveRow> curves;
  std::span<const HeaderItem> header;
};

// Index of the field named name, or -1.
Int32 FindField(const RegionTable& table, const char* name);
// Index of the curve row (pattern, number), or -1.
Int32 FindCurve(const RegionTable& table, const char* pattern, Int32 number);

// Typed access to a row's member in record; the row's kind must match (it does for rows built with
// ParamRef and the curve accessors).
inline Float& FloatOf(const FieldRow& row, void* record) { return *static_cast<Float*>(row.ref.at(record)); }
inline Bool& BoolOf(const FieldRow& row, void* record) { return *static_cast<Bool*>(row.ref.at(record)); }
inline Int32& Int32Of(const FieldRow& row, void* record) { return *static_cast<Int32*>(row.ref.at(record)); }
inline Vector& VectorOf(const FieldRow& row, void* record) { return *static_cast<Vector*>(row.ref.at(record)); }
inline SplineDataDC& CurveOf(const CurveRow& row, void* record) { return *static_cast<SplineDataDC*>(row.at(record)); }
inline const SplineDataDC& CurveOf(const CurveRow& row, const void* record) {
  return *static_cast<const SplineDataDC*>(row.at(const_cast<void*>(record)));
}

// The default knots and tangents of a curve row, count = knotCount entries each.
void DefaultKnots(const CurveRow& row, Vector2d* positions, Vector2d* leftTangents, Vector2d* rightTangents);

// Writes every field default of the table into record and sets the default knots of every curve
// (fields first, then the curves in table order, which is the order they take use-count slots).
// A curve that gets no slot or no host curve stays empty; nothing is reported.
void ApplyDefaults(const RegionTable& table, void* record);
