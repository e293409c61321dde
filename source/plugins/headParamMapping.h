#pragma once
// How the head object's parameter container maps to a HeadParamSet. The region tables say which id
// belongs to which field and how it is stored; the container holds what the object shows (full
// sizes for fields stored half, radians for angles, the head size as one Vector of full sizes).
#include "curveStock.h"
#include "headParamSet.h"
#include "host/basecontainer.h"
#include "host/types.h"
#include "paramTable.h"

// Description ids of Ohead beyond the region fields (1000-1551).
enum OheadDescId : Int32 {
  OHEAD_EYE_SURROUND_RESET = 1064,
  OHEAD_STAGE_LIST1 = 1552,
  OHEAD_STAGE_LIST2 = 1553,
  OHEAD_STAGE_LIST3 = 1554,
  OHEAD_STAGE_LIST4 = 1555,
  OHEAD_STAGE_LIST5 = 1556,
  OHEAD_STAGE_LIST6 = 1557,
  OHEAD_STAGE_LIST7 = 1558,
  OHEAD_FIX = 1559,
  OHEAD_RESET = 1560,
  OHEAD_EXPORT_DEFAULTS = 1561,
  OHEAD_RIG_LINK = 1562,
  OHEAD_SPLINE_GUI_SIZE = 1563,
};

// The value the container holds for a Float field's stored value, and back.
Float ShownValue(const FieldRow& row, Float stored);
Float StoredValue(const FieldRow& row, Float shown);

// The region reader: every field and curve row of table from bc into record (absent ids read as
// 0, false, 0 or the zero vector; an absent curve as an empty one).
void ReadRegionParams(const BaseContainer& bc, const RegionTable& table, void* record);
// The region writer: every row that is not read-only; a curve slot without a curve leaves its
// parameter as it was.
void WriteRegionParams(BaseContainer& bc, const RegionTable& table, const void* record);

// The fifteen region readers in record order, the ratio sums rebuilt right after each region that
// keeps them, then buildStageLimit from the stage lists. record must have been constructed.
void ReadHeadParams(const BaseContainer& bc, HeadParamSet& record);
// The same, each curve taken from stock's spares while it has any (see curveStock.h); the stock
// makes its room first.
void ReadHeadParams(const BaseContainer& bc, HeadParamSet& record, CurveStock& stock);
// ReadHeadParams without the curves: every curve slot of record stays as it was. For readers that
// need only the scalars (the rig's eye placement): each curve read costs a curve of its own.
void ReadHeadFields(const BaseContainer& bc, HeadParamSet& record);
// What ReadHeadFields reads, taken from the record from (read from a container) instead: to then
// holds what ReadHeadFields on that container gives it.
void CopyHeadFields(const HeadParamSet& from, HeadParamSet& to);
// The fifteen region writers in record order; the stage lists only when initMode is 1.
void WriteHeadParams(BaseContainer& bc, const HeadParamSet& record, Bool initMode);
// The same for a record that is not used afterwards: a curve the record alone holds moves into the
// container instead of being copied, and its slot is left empty.
void WriteHeadParams(BaseContainer& bc, HeadParamSet&& record, Bool initMode);
// For a record that is not used afterwards: moves each curve of record whose parameter holds no curve
// into the container, leaving every other parameter as it is. True when every curve parameter then
// holds a curve (with an empty record: whether they all do).
Bool FillMissingCurves(BaseContainer& bc, HeadParamSet&& record);
