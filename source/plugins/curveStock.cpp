/*
 * Keeps spare host curves on a stack that is sized once from the record's curve tables. TakeBack
 * pushes each record curve through Put, which empties it or frees it, and Take pops one for the
 * next read.
 */
#include "curveStock.h"

#include <type_traits>

#include "host/memory.h"
#include "paramTable.h"

CurveStock::~CurveStock() {
  while (count_ > 0) SplineData::Free(spares_[--count_]);
  SystemInterface::Free(spares_);
}

SplineData* CurveStock::Take() { return count_ > 0 ? spares_[--count_] : nullptr; }

void CurveStock::Put(SplineData* curve) {
  if (!curve) return;
  // Until MakeRoomFor succeeds, capacity_ is 0, so every curve given here is freed.
  if (count_ == capacity_) {
    SplineData::Free(curve);
    return;
  }
  // A spare keeps no knots alive: the parameter's curve may be replaced before the next read.
  curve->DeleteAllPoints();
  spares_[count_++] = curve;
}

void CurveStock::MakeRoomFor(const HeadParamSet& record) {
  // Sized only once, so a later record with more curves still finds the old capacity.
  if (spares_) return;
  Int32 curves = 0;
  record.ForEachRegion([&curves](const auto& region) {
    curves += static_cast<Int32>(std::remove_cvref_t<decltype(region)>::kTable.curves.size());
  });
  if (curves <= 0) return;
  spares_ = static_cast<SplineData**>(
      SystemInterface::Alloc(static_cast<Int>(curves) * static_cast<Int>(sizeof(SplineData*)), __FILE__, __LINE__));
  capacity_ = spares_ ? curves : 0;
}

void CurveStock::TakeBack(HeadParamSet& record) {
  record.ForEachRegion([this](auto& region) {
    for (const CurveRow& row : std::remove_cvref_t<decltype(region)>::kTable.curves)
      Put(CurveOf(row, &region).TakeData());
  });
}
