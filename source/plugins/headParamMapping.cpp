#include "headParamMapping.h"

#include <type_traits>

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

void readField(const BaseContainer& bc, const FieldRow& row, void* record) {
  if (row.id < 0) return;
  if (row.part != VectorPart::None) {
    Vector v = bc.GetVector(row.id, Vector());
    FloatOf(row, record) = StoredValue(row, component(v, row.part));
    return;
  }
  switch (row.ref.kind) {
    case FieldKind::Float:
      FloatOf(row, record) = StoredValue(row, bc.GetFloat(row.id, 0.0));
      break;
    case FieldKind::Bool:
      BoolOf(row, record) = bc.GetBool(row.id, false);
      break;
    case FieldKind::Int32:
      Int32Of(row, record) = bc.GetInt32(row.id, 0);
      break;
    case FieldKind::Vector:
      VectorOf(row, record) = bc.GetVector(row.id, Vector()) * (1.0 / scaleOf(row));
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

void readCurve(const BaseContainer& bc, const CurveRow& row, void* record) {
  if (row.id < 0) return;
  const auto* curve = static_cast<const SplineData*>(bc.GetCustomDataType(row.id, CUSTOMDATATYPE_SPLINE));
  // A slot that gets no use-count slot stays empty; nothing is reported.
  CurveOf(row, record).AssignFrom(curve);
}

void writeCurve(BaseContainer& bc, const CurveRow& row, const void* record) {
  if (row.id < 0) return;
  const SplineData* curve = CurveOf(row, record).GetData();
  if (!curve) return;
  const GeData value = GeData::FromCustomData(*curve);
  // Out of memory: the parameter keeps what it had rather than losing its curve.
  if (value.GetType() != DA::CUSTOMDATA) return;
  bc.SetData(row.id, value);
}

template <class Region>
void readRegion(const BaseContainer& bc, Region& region) {
  ReadRegionParams(bc, Region::kTable, &region);
  // The running ratio sums are not parameters: rebuild them from the ratios just read.
  if constexpr (requires { region.UpdateRatioSums(); }) region.UpdateRatioSums();
}
}  // namespace

Float ShownValue(const FieldRow& row, Float stored) { return stored * scaleOf(row); }
Float StoredValue(const FieldRow& row, Float shown) { return row.storage == Storage::Half ? shown * 0.5 : shown; }

void ReadRegionParams(const BaseContainer& bc, const RegionTable& table, void* record) {
  for (const FieldRow& row : table.fields) readField(bc, row, record);
  for (const CurveRow& row : table.curves) readCurve(bc, row, record);
}

void WriteRegionParams(BaseContainer& bc, const RegionTable& table, const void* record) {
  for (const FieldRow& row : table.fields) writeField(bc, table, row, record);
  for (const CurveRow& row : table.curves) writeCurve(bc, row, record);
}

void ReadHeadParams(const BaseContainer& bc, HeadParamSet& record) {
  record.ForEachRegion([&bc](auto& region) { readRegion(bc, region); });
  record.buildStageLimit = ReadBuildStageLimit(bc);
}

void WriteHeadParams(BaseContainer& bc, const HeadParamSet& record, Bool initMode) {
  record.ForEachRegion(
      [&bc](const auto& region) { WriteRegionParams(bc, std::remove_cvref_t<decltype(region)>::kTable, &region); });
  if (initMode) WriteBuildStageLimit(bc, record.buildStageLimit);
}
