#include "headParamMapping.h"

#include <map>
#include <type_traits>
#include <utility>

#include "host/splinedata.h"
#include "stageLists.h"
#include "vectorAxis.h"

namespace {
Float scaleOf(const FieldRow& row) { return row.storage == Storage::Half ? 2.0 : 1.0; }

Float& component(Vector& v, VectorPart part) { return AxisRef(v, static_cast<Int32>(part)); }

// The Vector parameter that the part rows with row's id make up, at shown size.
Vector assembledVector(const RegionTable& table, const FieldRow& row, const void* record) {
  Vector v;
  for (const FieldRow& r : table.fields)
    if (r.id == row.id && r.part != VectorPart::None && r.mapping == Mapping::ReadWrite)
      component(v, r.part) = ShownValue(r, FloatOf(r, const_cast<void*>(record)));
  return v;
}

// True for the first part row of its id: the one that writes the whole Vector.
Bool firstPartOfId(const RegionTable& table, const FieldRow& row) {
  for (const FieldRow& r : table.fields) {
    if (&r == &row) return true;
    if (r.id == row.id && r.part != VectorPart::None) return false;
  }
  return false;
}

// Looks up ids that mostly come in rising order, as a region's rows do: a lookup first tries the
// entries just after the one found last and searches the container only when none of them is it.
// Each getter answers what the container's getter of the same name answers.
class EntryReader {
 public:
  explicit EntryReader(const BaseContainer& bc) : entries_(bc.Entries()), next_(entries_.begin()) {}

  Float GetFloat(Int32 id) {
    const GeData* d = Find(id);
    return d && IsNumber(*d) ? d->GetFloat() : 0.0;
  }
  Bool GetBool(Int32 id) {
    const GeData* d = Find(id);
    return d && IsNumber(*d) ? d->GetBool() : false;
  }
  Int32 GetInt32(Int32 id) {
    const GeData* d = Find(id);
    return d && IsNumber(*d) ? d->GetInt32() : 0;
  }
  Vector GetVector(Int32 id) {
    const GeData* d = Find(id);
    return d && d->GetType() == DA::VECTOR ? d->GetVector() : Vector();
  }
  const SplineData* GetCurve(Int32 id) {
    const GeData* d = Find(id);
    const CustomDataType* data = d ? d->GetCustomData() : nullptr;
    return data && data->GetCustomDataTypeId() == CUSTOMDATATYPE_SPLINE ? static_cast<const SplineData*>(data)
                                                                        : nullptr;
  }

 private:
  using Entries = std::map<Int32, GeData>;
  static constexpr int kSteps = 4;

  static Bool IsNumber(const GeData& d) { return d.GetType() == DA::LONG || d.GetType() == DA::REAL; }

  const GeData* Find(Int32 id) {
    // A few steps forward pass the entries that lie between two rows (a region's curves sit among
    // its fields); anything further is searched.
    for (int step = 0; step < kSteps && next_ != entries_.end() && next_->first < id; ++step) ++next_;
    if (next_ == entries_.end() || next_->first != id) next_ = entries_.lower_bound(id);
    if (next_ == entries_.end() || next_->first != id) return nullptr;
    return &(next_++)->second;
  }

  const Entries& entries_;
  Entries::const_iterator next_;
};

void readField(EntryReader& bc, const FieldRow& row, void* record) {
  if (row.id < 0) return;
  if (row.part != VectorPart::None) {
    Vector v = bc.GetVector(row.id);
    FloatOf(row, record) = StoredValue(row, component(v, row.part));
    return;
  }
  switch (row.ref.kind) {
    case FieldKind::Float:
      FloatOf(row, record) = StoredValue(row, bc.GetFloat(row.id));
      break;
    case FieldKind::Bool:
      BoolOf(row, record) = bc.GetBool(row.id);
      break;
    case FieldKind::Int32:
      Int32Of(row, record) = bc.GetInt32(row.id);
      break;
    case FieldKind::Vector:
      VectorOf(row, record) = bc.GetVector(row.id) * (1.0 / scaleOf(row));
      break;
  }
}

void writeField(BaseContainer& bc, const RegionTable& table, const FieldRow& row, const void* record) {
  if (row.id < 0 || row.mapping == Mapping::ReadOnly) return;
  void* at = const_cast<void*>(record);
  if (row.part != VectorPart::None) {
    if (firstPartOfId(table, row)) bc.SetVector(row.id, assembledVector(table, row, record));
    return;
  }
  switch (row.ref.kind) {
    case FieldKind::Float:
      bc.SetFloat(row.id, ShownValue(row, FloatOf(row, at)));
      break;
    case FieldKind::Bool:
      bc.SetBool(row.id, BoolOf(row, at));
      break;
    case FieldKind::Int32:
      bc.SetInt32(row.id, Int32Of(row, at));
      break;
    case FieldKind::Vector:
      bc.SetVector(row.id, VectorOf(row, at) * scaleOf(row));
      break;
  }
}

void readCurve(EntryReader& bc, const CurveRow& row, void* record, CurveStock* stock) {
  if (row.id < 0) return;
  // A slot that gets no use-count slot stays empty; nothing is reported.
  SplineData* spare = stock ? stock->Take() : nullptr;
  CurveOf(row, record).AssignFrom(bc.GetCurve(row.id), spare);
  if (spare) stock->Put(spare);
}

void writeCurve(BaseContainer& bc, const CurveRow& row, const void* record) {
  if (row.id < 0) return;
  const SplineData* curve = CurveOf(row, record).GetData();
  if (!curve) return;
  GeData value = GeData::FromCustomData(*curve);
  // Out of memory: the parameter keeps what it had rather than losing its curve.
  if (value.GetType() != DA::CUSTOMDATA) return;
  bc.SetData(row.id, std::move(value));
}

// The field readField fills at row, copied from the record from to the record to.
void copyField(const FieldRow& row, const void* from, void* to) {
  if (row.id < 0) return;
  void* source = const_cast<void*>(from);
  if (row.part != VectorPart::None) {
    FloatOf(row, to) = FloatOf(row, source);
    return;
  }
  switch (row.ref.kind) {
    case FieldKind::Float:
      FloatOf(row, to) = FloatOf(row, source);
      break;
    case FieldKind::Bool:
      BoolOf(row, to) = BoolOf(row, source);
      break;
    case FieldKind::Int32:
      Int32Of(row, to) = Int32Of(row, source);
      break;
    case FieldKind::Vector:
      VectorOf(row, to) = VectorOf(row, source);
      break;
  }
}

// The field rows of table, then its curve rows when withCurves is set (their curves taken from
// stock where it has spares).
void readRegionRows(const BaseContainer& bc, const RegionTable& table, void* record, Bool withCurves,
                    CurveStock* stock = nullptr) {
  EntryReader reader(bc);
  for (const FieldRow& row : table.fields) readField(reader, row, record);
  if (!withCurves) return;
  for (const CurveRow& row : table.curves) readCurve(reader, row, record, stock);
}

// writeCurve for a record that is not used afterwards: a curve the record alone holds needs no copy,
// the container takes it over.
void moveCurve(BaseContainer& bc, const CurveRow& row, void* record) {
  if (row.id < 0) return;
  if (SplineData* owned = CurveOf(row, record).TakeData()) {
    bc.SetData(row.id, GeData::AdoptCustomData(owned));
    return;
  }
  writeCurve(bc, row, record);
}

Bool holdsCurve(const BaseContainer& bc, Int32 id) { return EntryReader(bc).GetCurve(id) != nullptr; }

// The field rows of table, then its curve rows by writeCurveRow: writeCurve, or moveCurve for a
// record that is not used afterwards.
template <class Record, class CurveWriter>
void writeRegionRows(BaseContainer& bc, const RegionTable& table, Record* record, CurveWriter writeCurveRow) {
  for (const FieldRow& row : table.fields) writeField(bc, table, row, record);
  for (const CurveRow& row : table.curves) writeCurveRow(bc, row, record);
}

// The fifteen region writers in record order; the stage lists only with initMode.
template <class Record, class CurveWriter>
void writeHead(BaseContainer& bc, Record& record, Bool initMode, CurveWriter writeCurveRow) {
  record.ForEachRegion([&](auto& region) {
    writeRegionRows(bc, std::remove_cvref_t<decltype(region)>::kTable, &region, writeCurveRow);
  });
  if (initMode) WriteBuildStageLimit(bc, record.buildStageLimit);
}

// The running ratio sums are not parameters: rebuilt from the ratios just read.
template <class Region>
void updateRatioSums(Region& region) {
  if constexpr (requires { region.UpdateRatioSums(); }) region.UpdateRatioSums();
}

template <class Region>
void readRegion(const BaseContainer& bc, Region& region, Bool withCurves, CurveStock* stock) {
  readRegionRows(bc, Region::kTable, &region, withCurves, stock);
  updateRatioSums(region);
}

// The fifteen region readers in record order, then the stage limit from the stage lists.
void readHead(const BaseContainer& bc, HeadParamSet& record, Bool withCurves, CurveStock* stock = nullptr) {
  record.ForEachRegion([&bc, withCurves, stock](auto& region) { readRegion(bc, region, withCurves, stock); });
  record.buildStageLimit = ReadBuildStageLimit(bc);
}
}  // namespace

Float ShownValue(const FieldRow& row, Float stored) { return stored * scaleOf(row); }
Float StoredValue(const FieldRow& row, Float shown) { return row.storage == Storage::Half ? shown * 0.5 : shown; }

void ReadRegionParams(const BaseContainer& bc, const RegionTable& table, void* record) {
  readRegionRows(bc, table, record, true);
}

void WriteRegionParams(BaseContainer& bc, const RegionTable& table, const void* record) {
  writeRegionRows(bc, table, record, writeCurve);
}

void ReadHeadParams(const BaseContainer& bc, HeadParamSet& record) { readHead(bc, record, true); }

void ReadHeadParams(const BaseContainer& bc, HeadParamSet& record, CurveStock& stock) {
  stock.MakeRoomFor(record);
  readHead(bc, record, true, &stock);
}

void ReadHeadFields(const BaseContainer& bc, HeadParamSet& record) { readHead(bc, record, false); }

void CopyHeadFields(const HeadParamSet& from, HeadParamSet& to) {
  to.ForEachRegion([&from](auto& region) {
    using Region = std::remove_cvref_t<decltype(region)>;
    // Each region type occurs once in a record: the visit picks from's region of the same type.
    from.ForEachRegion([&region](const auto& source) {
      if constexpr (std::is_same_v<std::remove_cvref_t<decltype(source)>, Region>) {
        for (const FieldRow& row : Region::kTable.fields) copyField(row, &source, &region);
        updateRatioSums(region);
      }
    });
  });
  to.buildStageLimit = from.buildStageLimit;
}

void WriteHeadParams(BaseContainer& bc, const HeadParamSet& record, Bool initMode) {
  writeHead(bc, record, initMode, writeCurve);
}

void WriteHeadParams(BaseContainer& bc, HeadParamSet&& record, Bool initMode) {
  writeHead(bc, record, initMode, moveCurve);
}

Bool FillMissingCurves(BaseContainer& bc, HeadParamSet&& record) {
  Bool complete = true;
  record.ForEachRegion([&bc, &complete](auto& region) {
    for (const CurveRow& row : std::remove_cvref_t<decltype(region)>::kTable.curves) {
      if (row.id < 0) continue;
      if (!holdsCurve(bc, row.id)) moveCurve(bc, row, &region);
      complete = complete && holdsCurve(bc, row.id);
    }
  });
  return complete;
}
