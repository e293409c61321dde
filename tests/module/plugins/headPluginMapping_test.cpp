// The head object's parameter mapping: the id table of the regions, a full round trip of the
// default record through a container, the stage lists and the ratio sums rebuilt on reading.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "headParamMapping.h"
#include "headParamSet.h"
#include "headPluginFixture.h"
#include "host/memory.h"
#include "stageLists.h"

namespace {
constexpr Int32 kAll = std::numeric_limits<Int32>::max();
constexpr Int32 kSkippedIds[] = {1064, 1196, 1361};

// The id range of each region, by its number in the record.
struct RegionRange {
  Int32 number;
  Int32 first;
  Int32 last;
};
constexpr RegionRange kRegionRanges[] = {
    {1, 1000, 1037},  {2, 1038, 1040},  {3, 1041, 1132},  {4, 1133, 1144},  {5, 1145, 1150},
    {6, 1151, 1166},  {7, 1167, 1218},  {8, 1219, 1253},  {9, 1254, 1279},  {10, 1280, 1375},
    {11, 1376, 1412}, {12, 1413, 1442}, {13, 1443, 1464}, {14, 1465, 1481}, {15, 1482, 1551},
};

template <class F>
void forEachTable(F&& f) {
  const HeadParamSet record(0);
  record.ForEachRegion([&](const auto& region) { f(std::remove_cvref_t<decltype(region)>::kTable); });
}

bool isSkipped(Int32 id) {
  for (Int32 s : kSkippedIds)
    if (s == id) return true;
  return false;
}
}  // namespace

TEST(HeadParamIds, EveryIdOfEachRegionBelongsToOneParameter) {
  std::map<Int32, std::string> owner;  // id -> the parameter that reads and writes it
  Int32 curveIds = 0;
  forEachTable([&](const RegionTable& table) {
    const RegionRange* range = nullptr;
    for (const RegionRange& r : kRegionRanges)
      if (r.number == table.number) range = &r;
    ASSERT_NE(range, nullptr) << table.word;
    auto claim = [&](Int32 id, const std::string& name) {
      EXPECT_GE(id, range->first) << name << " lies outside region " << table.word;
      EXPECT_LE(id, range->last) << name << " lies outside region " << table.word;
      EXPECT_FALSE(isSkipped(id)) << name << " uses the skipped id " << id;
      const auto [it, fresh] = owner.emplace(id, name);
      EXPECT_TRUE(fresh) << "id " << id << " is used by " << it->second << " and " << name;
    };
    for (const FieldRow& row : table.fields) {
      if (row.id < 0 || row.mapping == Mapping::ReadOnly) continue;
      // The parts of one Vector parameter share its id.
      if (row.part != VectorPart::None && row.part != VectorPart::X) continue;
      claim(row.id, row.name);
    }
    for (const CurveRow& row : table.curves) {
      ++curveIds;
      claim(row.id, row.pattern + std::to_string(row.number));
    }
  });
  EXPECT_EQ(curveIds, 250);
  for (const RegionRange& r : kRegionRanges)
    for (Int32 id = r.first; id <= r.last; ++id)
      EXPECT_TRUE(owner.count(id) != 0 || isSkipped(id)) << "no parameter has id " << id;
}

TEST(HeadParamIds, SecondFieldsAndVectorPartsMapToAParameterOfTheirOwnRegion) {
  forEachTable([&](const RegionTable& table) {
    for (const FieldRow& row : table.fields) {
      if (row.mapping != Mapping::ReadOnly && row.part == VectorPart::None) continue;
      Int32 writers = 0;
      for (const FieldRow& other : table.fields)
        writers += other.id == row.id && other.mapping == Mapping::ReadWrite && other.part == row.part;
      EXPECT_EQ(writers, 1) << row.name;
    }
  });
}

namespace {
bool sameBits(Float a, Float b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// The region of record that table describes.
const void* regionOf(const HeadParamSet& record, const RegionTable& table) {
  const void* found = nullptr;
  record.ForEachRegion([&](const auto& region) {
    if (std::remove_cvref_t<decltype(region)>::kTable.number == table.number) found = &region;
  });
  return found;
}

// Every field row of the region at got holds the bits of the same row at want.
void expectSameFields(const RegionTable& table, const void* got, const void* want) {
  void* a = const_cast<void*>(got);
  void* b = const_cast<void*>(want);
  for (const FieldRow& row : table.fields) {
    SCOPED_TRACE(row.name);
    switch (row.ref.kind) {
      case FieldKind::Float:
        EXPECT_TRUE(sameBits(FloatOf(row, a), FloatOf(row, b)));
        break;
      case FieldKind::Bool:
        EXPECT_EQ(BoolOf(row, a), BoolOf(row, b));
        break;
      case FieldKind::Int32:
        EXPECT_EQ(Int32Of(row, a), Int32Of(row, b));
        break;
      case FieldKind::Vector: {
        const Vector u = VectorOf(row, a), v = VectorOf(row, b);
        EXPECT_TRUE(sameBits(u.x, v.x) && sameBits(u.y, v.y) && sameBits(u.z, v.z));
        break;
      }
    }
  }
}
}  // namespace

TEST(HeadParamMapping, DefaultRecordRoundTripsThroughAFreshContainer) {
  const HeadParamSet defaults(1);
  BaseContainer first;
  WriteHeadParams(first, defaults, true);

  // The head size is one Vector of full sizes although the record keeps halves.
  EXPECT_EQ(first.GetVector(1000), Vector(14.2, 21.0, 20.0));
  for (Int32 id : kSkippedIds) EXPECT_FALSE(first.Contains(id)) << id;
  EXPECT_EQ(first.GetFloat(1029), defaults.general.cmW_DefVCEyeSktOu);

  HeadParamSet read(0);
  ReadHeadParams(first, read);
  EXPECT_EQ(read.buildStageLimit, kAll);
  EXPECT_EQ(read.general.effectiveVCEyeSktOu, read.general.cmW_DefVCEyeSktOu);
  Int32 curves = 0;
  read.ForEachRegion([&](auto& region) {
    const RegionTable& table = std::remove_cvref_t<decltype(region)>::kTable;
    const void* want = regionOf(defaults, table);
    expectSameFields(table, &region, want);
    for (const CurveRow& row : table.curves) {
      ++curves;
      const SplineData* got = CurveOf(row, static_cast<const void*>(&region)).GetData();
      ASSERT_NE(got, nullptr) << row.pattern << row.number;
      EXPECT_EQ(got->GetKnotCount(), row.knotCount) << row.pattern << row.number;
      EXPECT_EQ(CurveDifference(got, CurveOf(row, static_cast<const void*>(want)).GetData()), "")
          << row.pattern << row.number;
    }
  });
  EXPECT_EQ(curves, 250);
  // The running sums are no parameters: the reader rebuilt them.
  EXPECT_EQ(read.mouth.uprLipOuSums.ratioTotal, defaults.mouth.uprLipOuSums.ratioTotal);
  EXPECT_EQ(read.lJaw.corpusLwrSums.ratioTotal, defaults.lJaw.corpusLwrSums.ratioTotal);

  // Written back, the record reproduces every value of the first container.
  BaseContainer second;
  WriteHeadParams(second, read, true);
  ASSERT_EQ(second.Entries().size(), first.Entries().size());
  for (const auto& [id, value] : first.Entries()) {
    const GeData* other = second.GetDataPointer(id);
    ASSERT_NE(other, nullptr) << id;
    EXPECT_EQ(DataDifference(value, *other), "") << "id " << id;
  }
}

// Written by move, a record gives the container the same entries as written by copy; the curves
// the record alone holds are handed over (the container holds those very curves, the record's slots
// are empty), and curves another record shares are copied and stay with both records.
TEST(HeadParamMapping, AMovedRecordGivesTheSameEntriesAndHandsOverItsOwnCurves) {
  const HeadParamSet defaults(1);
  BaseContainer copied;
  WriteHeadParams(copied, defaults, true);

  for (const bool shared : {false, true}) {
    SCOPED_TRACE(shared ? "shared" : "alone");
    HeadParamSet own(1);             // holds each of its curves alone
    HeadParamSet sharing(defaults);  // shares every curve with defaults
    HeadParamSet& source = shared ? sharing : own;
    std::vector<const SplineData*> curves;
    source.ForEachRegion([&](auto& region) {
      for (const CurveRow& row : std::remove_cvref_t<decltype(region)>::kTable.curves)
        curves.push_back(CurveOf(row, &region).GetData());
    });
    BaseContainer moved;
    WriteHeadParams(moved, std::move(source), true);
    ASSERT_EQ(moved.Entries().size(), copied.Entries().size());
    for (const auto& [id, value] : copied.Entries()) {
      const GeData* other = moved.GetDataPointer(id);
      ASSERT_NE(other, nullptr) << id;
      EXPECT_EQ(DataDifference(value, *other), "") << "id " << id;
    }
    std::size_t i = 0;
    source.ForEachRegion([&](auto& region) {
      for (const CurveRow& row : std::remove_cvref_t<decltype(region)>::kTable.curves) {
        const SplineData* inContainer =
            static_cast<const SplineData*>(moved.GetCustomDataType(row.id, CUSTOMDATATYPE_SPLINE));
        const SplineData* before = curves[i++];
        if (shared) {
          EXPECT_NE(inContainer, before) << row.id;
          EXPECT_EQ(CurveOf(row, &region).GetData(), before) << row.id;
        } else {
          EXPECT_EQ(inContainer, before) << row.id;
          EXPECT_EQ(CurveOf(row, &region).GetData(), nullptr) << row.id;
        }
      }
    });
  }
}

TEST(HeadParamMapping, StoredHalvesAndAnglesKeepTheirShownValue) {
  // Values whose halves are exact: what the user set comes back exactly.
  BaseContainer bc;
  HeadParamSet defaults(1);
  WriteHeadParams(bc, defaults, true);
  bc.SetVector(1000, Vector(15.3, 21.7, 19.1));
  bc.SetFloat(1042, 3.3);   // cmW_DefEyeIn, stored half
  bc.SetFloat(1003, 0.5);   // cmDefSubAngle1, radians in the container and the record
  bc.SetFloat(1029, 2.75);  // read into two fields
  HeadParamSet read(0);
  ReadHeadParams(bc, read);
  EXPECT_EQ(read.general.cmDefXSize, 15.3 * 0.5);
  EXPECT_EQ(read.general.cmDefYSize, 21.7 * 0.5);
  EXPECT_EQ(read.general.cmDefZSize, 19.1 * 0.5);
  EXPECT_EQ(read.eye.cmW_DefEyeIn, 1.65);
  EXPECT_EQ(read.general.cmDefSubAngle1, 0.5);
  EXPECT_EQ(read.general.cmW_DefVCEyeSktOu, 2.75);
  EXPECT_EQ(read.general.effectiveVCEyeSktOu, 2.75);

  // The second field of 1029 is never written: the first alone decides.
  read.general.effectiveVCEyeSktOu = 9.0;
  BaseContainer out;
  WriteHeadParams(out, read, false);
  EXPECT_EQ(out.GetVector(1000), Vector(15.3, 21.7, 19.1));
  EXPECT_EQ(out.GetFloat(1042), 3.3);
  EXPECT_EQ(out.GetFloat(1029), 2.75);
  // Without initMode the stage lists are not written.
  for (const StageList& list : StageLists()) EXPECT_FALSE(out.Contains(list.id)) << list.id;
}

TEST(HeadParamMapping, RatioSumsFollowTheRatiosRead) {
  BaseContainer bc;
  const HeadParamSet defaults(1);
  WriteHeadParams(bc, defaults, true);
  const RegionTable& mouth = MouthParams::kTable;
  const RegionTable& lJaw = LJawParams::kTable;
  const Int32 lip = FindField(mouth, "cmW_DefUprLipOuPt1");
  const Int32 jaw = FindField(lJaw, "cmD_LJawCorpusLwrPt1");
  ASSERT_GE(lip, 0);
  ASSERT_GE(jaw, 0);
  const Float lipRatio = FloatOf(mouth.fields[static_cast<size_t>(lip)], const_cast<MouthParams*>(&defaults.mouth));
  const Float jawRatio = FloatOf(lJaw.fields[static_cast<size_t>(jaw)], const_cast<LJawParams*>(&defaults.lJaw));
  bc.SetFloat(mouth.fields[static_cast<size_t>(lip)].id, lipRatio + 3.0);
  bc.SetFloat(lJaw.fields[static_cast<size_t>(jaw)].id, jawRatio + 5.0);
  HeadParamSet read(0);
  ReadHeadParams(bc, read);
  EXPECT_EQ(read.mouth.uprLipOuSums.ratioSums[1], lipRatio + 3.0);
  EXPECT_EQ(read.mouth.uprLipOuSums.ratioTotal, defaults.mouth.uprLipOuSums.ratioTotal + 3.0);
  EXPECT_EQ(read.lJaw.corpusLwrSums.ratioSums[1], jawRatio + 5.0);
  EXPECT_EQ(read.lJaw.corpusLwrSums.ratioTotal, defaults.lJaw.corpusLwrSums.ratioTotal + 5.0);
}

TEST(HeadParamMapping, AbsentIdsReadAsTheirDefaults) {
  const BaseContainer empty;
  HeadParamSet read(0);
  ReadHeadParams(empty, read);
  EXPECT_EQ(read.general.cmDefXSize, 0.0);
  EXPECT_EQ(read.eye.cmDefDblEyelid, false);
  EXPECT_EQ(read.eye.cmDefEyeArd1, Vector());
  // List 1 reads as item 0: no stage runs.
  EXPECT_EQ(read.buildStageLimit, -1601);
  // A missing curve is an empty one.
  const SplineData* curve = read.general.cmDefLJawZXC_.GetData();
  EXPECT_TRUE(curve == nullptr || curve->GetKnotCount() == 0);
}

TEST(StageLists, ReadGivesTheStageOfTheFirstListNotAtNone) {
  struct Case {
    std::map<Int32, Int32> items;  // lists not at none
    Int32 limit;
  } cases[] = {
      {{}, kAll},
      {{{1554, 1710}}, 27},
      {{{1552, 1601}}, 0},
      {{{1552, 1612}}, 11},
      {{{1558, 1909}}, 112},
      {{{1553, 1655}, {1554, 1710}}, 15},  // two lists set: the lower-numbered wins
      {{{1552, 1613}}, 12},                // a sentinel gives the neighbouring list's nearest stage
      {{{1553, 1651}}, 11},
      {{{1557, 1869}}, 105},
      {{{1558, 1901}}, 104},
  };
  for (const Case& c : cases) {
    BaseContainer bc;
    for (const StageList& list : StageLists()) bc.SetInt32(list.id, list.none);
    for (const auto& [id, item] : c.items) bc.SetInt32(id, item);
    EXPECT_EQ(ReadBuildStageLimit(bc), c.limit) << "first list " << (c.items.empty() ? 0 : c.items.begin()->first);
  }
  BaseContainer far;
  far.SetInt32(1552, std::numeric_limits<Int32>::min());
  EXPECT_EQ(ReadBuildStageLimit(far), std::numeric_limits<Int32>::min());
}

// Only the list that decides (the first not at none) counts, and it must hold one of its own items:
// a stage or a sentinel. Anything else, an absent list (read as 0) included, is a stray item.
TEST(StageLists, TheDecidingListMustHoldOneOfItsItems) {
  struct Case {
    std::map<Int32, Int32> items;  // lists not at none
    bool holdsAnItem;
  } cases[] = {
      {{}, true},
      {{{1552, 1601}}, true},
      {{{1552, 1612}}, true},
      {{{1552, 1613}}, true},  // list 1's next sentinel
      {{{1552, 0}}, false},
      {{{1552, -1}}, false},
      {{{1552, 1599}}, false},
      {{{1552, 1614}}, false},
      {{{1553, 1651}}, true},  // list 2's previous sentinel
      {{{1553, 1649}}, false},
      {{{1553, 1660}}, false},
      {{{1558, 1901}}, true},
      {{{1558, 1909}}, true},
      {{{1558, 1910}}, false},
      {{{1552, 1605}, {1554, 0}}, true},  // list 1 decides; list 3's value is not read
      {{{1553, 1649}, {1554, 1710}}, false},
  };
  for (const Case& c : cases) {
    BaseContainer bc;
    for (const StageList& list : StageLists()) bc.SetInt32(list.id, list.none);
    for (const auto& [id, item] : c.items) bc.SetInt32(id, item);
    EXPECT_EQ(DecidingStageListHoldsAnItem(bc), c.holdsAnItem)
        << (c.items.empty() ? 0 : c.items.begin()->first) << " = " << (c.items.empty() ? 0 : c.items.begin()->second);
  }
  // 0 and -1 in each of lists 2 to 7; and a container without the lists.
  for (const StageList& list : StageLists()) {
    for (Int32 stray : {0, -1}) {
      BaseContainer bc;
      for (const StageList& other : StageLists()) bc.SetInt32(other.id, other.none);
      bc.SetInt32(list.id, stray);
      EXPECT_FALSE(DecidingStageListHoldsAnItem(bc)) << list.id << " = " << stray;
    }
  }
  EXPECT_FALSE(DecidingStageListHoldsAnItem(BaseContainer()));
}

TEST(StageLists, WriteSetsOneListAndTheOthersToNone) {
  struct Case {
    Int32 limit;
    Int32 id;  // the list that holds it (0: none)
    Int32 item;
  } cases[] = {
      {kAll, 0, 0},     {-5, 1552, 1596},  {0, 1552, 1601},   {11, 1552, 1612},  {12, 1553, 1652}, {18, 1553, 1658},
      {19, 1554, 1702}, {38, 1554, 1721},  {39, 1555, 1752},  {65, 1555, 1778},  {66, 1556, 1802}, {87, 1556, 1823},
      {88, 1557, 1852}, {104, 1557, 1868}, {105, 1558, 1902}, {112, 1558, 1909},
  };
  for (const Case& c : cases) {
    BaseContainer bc;
    WriteBuildStageLimit(bc, c.limit);
    for (const StageList& list : StageLists())
      EXPECT_EQ(bc.GetInt32(list.id, -1), list.id == c.id ? c.item : list.none) << c.limit << " list " << list.id;
  }
  // Every stage a list offers reads back as written (-1 would be item 1600, list 1's none item).
  for (Int32 n = 0; n <= 112; ++n) {
    BaseContainer bc;
    WriteBuildStageLimit(bc, n);
    EXPECT_EQ(ReadBuildStageLimit(bc), n);
  }
}

namespace {
using FloatField = Float& (*)(HeadParamSet&);
using CurveField = SplineDataDC& (*)(HeadParamSet&);

// A container written from the default record, the state every real head starts from.
BaseContainer defaultContainer() {
  const HeadParamSet defaults(1);
  BaseContainer bc;
  WriteHeadParams(bc, defaults, true);
  return bc;
}

// A two-knot curve whose second knot's y marks where it came from.
void setMarkedCurve(BaseContainer& bc, Int32 id, Float marker) {
  SplineData* curve = SplineData::Alloc();
  ASSERT_NE(curve, nullptr);
  curve->InsertKnot(0.0, 0.0);
  curve->InsertKnot(1.0, marker);
  bc.SetData(id, GeData::FromCustomData(*curve));
  SplineData::Free(curve);
}

Float markerOf(const SplineData* curve) {
  return curve && curve->GetKnotCount() == 2 ? curve->GetKnot(1)->vPos.y : -1.0;
}
}  // namespace

// Ids sampled from every region, each with the field it stands for: a field wired to a
// neighbour's id would survive a round trip, so the fields are named here, not taken from tables.
TEST(HeadParamMapping, SampledIdsReachTheirOwnFieldsAtTheirScale) {
  struct Case {
    Int32 id;
    FloatField field;
    Float shown;   // in the container
    Float stored;  // in the record: half of the shown value for widths stored half
  } cases[] = {
      {1003, [](HeadParamSet& r) -> Float& { return r.general.cmDefSubAngle1; }, 0.75, 0.75},
      {1028, [](HeadParamSet& r) -> Float& { return r.general.cmH_DefLJawBtmOu; }, -0.45, -0.45},
      {1034, [](HeadParamSet& r) -> Float& { return r.general.cmD_DefUJawOu; }, -1.5, -1.5},
      {1043, [](HeadParamSet& r) -> Float& { return r.eye.cmR_DefEyeball; }, 3.5, 1.75},
      {1065, [](HeadParamSet& r) -> Float& { return r.eye.cmW_CanthusIn; }, 0.35, 0.35},
      {1090, [](HeadParamSet& r) -> Float& { return r.eye.cmD_DefDblEyelid; }, -0.09, -0.09},
      {1138, [](HeadParamSet& r) -> Float& { return r.temple.cmD_DefTempleMd; }, -1.7, -1.7},
      {1150, [](HeadParamSet& r) -> Float& { return r.cheek.cmD_DefCheekOuCt; }, -0.5, -0.5},
      {1152, [](HeadParamSet& r) -> Float& { return r.uNose.cmW_DefNoseBridgeBtm; }, 2.75, 1.375},
      {1157, [](HeadParamSet& r) -> Float& { return r.uNose.cmD_DorsumNasi2Tip; }, -0.25, -0.25},
      {1185, [](HeadParamSet& r) -> Float& { return r.lNose.cmL_NoseSeptumTTipRv; }, 0.125, 0.125},
      {1204, [](HeadParamSet& r) -> Float& { return r.lNose.cmW_DefNostrilBtmCt; }, 0.0625, 0.0625},
      {1218, [](HeadParamSet& r) -> Float& { return r.lNose.cmInnerNoseBtmRatio; }, 0.5, 0.5},
      {1233, [](HeadParamSet& r) -> Float& { return r.lNoseW.cmW_DefNoseWingY5Z6; }, 2.5, 1.25},
      {1259, [](HeadParamSet& r) -> Float& { return r.uJaw.cmH_DefPltrmHlwOu; }, 0.0625, 0.0625},
      {1263, [](HeadParamSet& r) -> Float& { return r.uJaw.cmDefOuterNasolabial; }, 0.25, 0.25},
      {1294, [](HeadParamSet& r) -> Float& { return r.mouth.cmW_DefUprLipOuPt5; }, 1.25, 1.25},
      {1360, [](HeadParamSet& r) -> Float& { return r.mouth.cmW_DefLwrLipArdPt5; }, 0.75, 0.75},
      {1370, [](HeadParamSet& r) -> Float& { return r.mouth.cmW_DefOral; }, 9.0, 4.5},
      {1375, [](HeadParamSet& r) -> Float& { return r.mouth.cmD_OralUDAgl; }, 0.3, 0.3},
      {1385, [](HeadParamSet& r) -> Float& { return r.lJaw.cmD_LJawCorpusLwrPt4; }, 1.5, 1.5},
      {1389, [](HeadParamSet& r) -> Float& { return r.lJaw.cmW_DefChinBtm; }, 4.5, 2.25},
      {1420, [](HeadParamSet& r) -> Float& { return r.head.cmHeadRadiusV[7]; }, 1.125, 1.125},
      {1421, [](HeadParamSet& r) -> Float& { return r.head.cmHeadRadiusU[0]; }, 0.875, 0.875},
      {1438, [](HeadParamSet& r) -> Float& { return r.head.cmHeadRadiusU[17]; }, 1.0625, 1.0625},
      {1482, [](HeadParamSet& r) -> Float& { return r.neck.cmDefNeckFrBkAngle; }, 0.1, 0.1},
      {1490, [](HeadParamSet& r) -> Float& { return r.neck.cmW_LwrSMLwr; }, 8.5, 4.25},
      {1498, [](HeadParamSet& r) -> Float& { return r.neck.cmW_DefLwrThroatOu; }, 0.375, 0.375},
      {1520, [](HeadParamSet& r) -> Float& { return r.neck.cmD_NapeHollow[0]; }, 0.03125, 0.03125},
      {1524, [](HeadParamSet& r) -> Float& { return r.neck.cmD_NapeHollow[4]; }, 0.015625, 0.015625},
  };
  for (const Case& c : cases) {
    BaseContainer bc = defaultContainer();
    bc.SetFloat(c.id, c.shown);
    HeadParamSet read(0);
    ReadHeadParams(bc, read);
    EXPECT_EQ(c.field(read), c.stored) << "id " << c.id;

    // The writer puts the field, at its shown size, back under the same id.
    c.field(read) = c.stored * 2.0;
    BaseContainer out;
    WriteHeadParams(out, read, false);
    EXPECT_EQ(out.GetFloat(c.id), c.shown * 2.0) << "id " << c.id;
  }
}

TEST(HeadParamMapping, SampledSwitchesAndIndicesReachTheirOwnFields) {
  BaseContainer bc = defaultContainer();
  // The defaults are true, true, true, true, 0 and 8: every sampled value differs from them.
  bc.SetBool(1086, false);
  bc.SetBool(1184, false);
  bc.SetBool(1286, false);
  bc.SetBool(1325, false);
  bc.SetInt32(1087, 3);
  bc.SetInt32(1088, 5);
  HeadParamSet read(0);
  ReadHeadParams(bc, read);
  EXPECT_FALSE(read.eye.cmDefDblEyelid);
  EXPECT_FALSE(read.lNose.cmNoseSeptumTTipRv);
  EXPECT_FALSE(read.mouth.showUprMouthInterior);
  EXPECT_FALSE(read.mouth.showLwrMouthInterior);
  EXPECT_EQ(read.eye.cmDefDblEyelidBegin, 3);
  EXPECT_EQ(read.eye.cmdefDblEyelidEnd, 5);

  read.mouth.showLwrMouthInterior = true;
  read.eye.cmdefDblEyelidEnd = 7;
  BaseContainer out;
  WriteHeadParams(out, read, false);
  EXPECT_FALSE(out.GetBool(1286, true));
  EXPECT_TRUE(out.GetBool(1325, false));
  EXPECT_EQ(out.GetInt32(1087, -1), 3);
  EXPECT_EQ(out.GetInt32(1088, -1), 7);
}

TEST(HeadParamMapping, SampledCurveIdsReachTheirOwnSlots) {
  struct Case {
    Int32 id;
    CurveField slot;
  } cases[] = {
      {1014, [](HeadParamSet& r) -> SplineDataDC& { return r.general.cmDefSideHeadFrZXC_; }},
      {1037, [](HeadParamSet& r) -> SplineDataDC& { return r.general.cmDefLJawZXC_; }},
      {1039, [](HeadParamSet& r) -> SplineDataDC& { return r.eBrow.cmDefEyebrowXYC_; }},
      {1091, [](HeadParamSet& r) -> SplineDataDC& { return r.eye.cmDefEyeSktRdLPC_[0]; }},
      {1113, [](HeadParamSet& r) -> SplineDataDC& { return r.eye.cmDefEyeUSktArdLYC_[1]; }},  // upper ring 2, LY
      {1132, [](HeadParamSet& r) -> SplineDataDC& { return r.eye.cmDefEyeLSktArdLZC_[3]; }},  // lower ring 4, LZ
      {1142, [](HeadParamSet& r) -> SplineDataDC& { return r.temple.cmDefTempleUZYC_[1]; }},
      {1162, [](HeadParamSet& r) -> SplineDataDC& { return r.uNose.cmDefDorsumNasiY_LPyC_[1]; }},
      {1197, [](HeadParamSet& r) -> SplineDataDC& { return r.lNose.cmDefNoseSepV_ZYC_[0]; }},
      {1199, [](HeadParamSet& r) -> SplineDataDC& { return r.lNose.cmDefNoseSepV_ZXC_[1]; }},
      {1213, [](HeadParamSet& r) -> SplineDataDC& { return r.lNose.cmDefNostril_ZXC_[1]; }},
      {1246, [](HeadParamSet& r) -> SplineDataDC& { return r.lNoseW.cmDefNoseWgY_LPyC_[3]; }},
      {1258, [](HeadParamSet& r) -> SplineDataDC& { return r.uJaw.cmDefPltrmHlwInYZC_; }},
      {1277, [](HeadParamSet& r) -> SplineDataDC& { return r.uJaw.cmDefFaceVUprYZC_[3]; }},
      {1323, [](HeadParamSet& r) -> SplineDataDC& { return r.mouth.cmDefULipArdXLC_; }},
      {1369, [](HeadParamSet& r) -> SplineDataDC& { return r.mouth.cmDefLLipArdXZC_; }},
      {1404, [](HeadParamSet& r) -> SplineDataDC& { return r.lJaw.cmDefFaceULZC_[4]; }},
      {1411, [](HeadParamSet& r) -> SplineDataDC& { return r.lJaw.cmDefFaceVLPC_[3]; }},
      {1441, [](HeadParamSet& r) -> SplineDataDC& { return r.head.cmDefSHVAXC_[2]; }},
      {1460, [](HeadParamSet& r) -> SplineDataDC& { return r.sideFace.cmDefSideFaceVYXC_[1]; }},
      {1468, [](HeadParamSet& r) -> SplineDataDC& { return r.btmFace.cmDefBtmFaceUZXC_[1]; }},
      {1470, [](HeadParamSet& r) -> SplineDataDC& { return r.btmFace.cmDefBtmFaceU10eZYC_; }},
      {1478, [](HeadParamSet& r) -> SplineDataDC& { return r.btmFace.cmDefBtmFaceVXZC_[3]; }},
      {1500, [](HeadParamSet& r) -> SplineDataDC& { return r.neck.cmFrNeckU_XYC_[0]; }},
      {1519, [](HeadParamSet& r) -> SplineDataDC& { return r.neck.cmSdNeckU_ZXC_[3]; }},
      {1551, [](HeadParamSet& r) -> SplineDataDC& { return r.neck.cmUprNeckU_ZXC_[4]; }},
  };
  for (const Case& c : cases) {
    BaseContainer bc = defaultContainer();
    const Float marker = c.id / 1000.0;
    setMarkedCurve(bc, c.id, marker);
    HeadParamSet read(0);
    ReadHeadParams(bc, read);
    EXPECT_EQ(markerOf(c.slot(read).GetData()), marker) << "id " << c.id;
  }
}

TEST(HeadParamMapping, TheThreeIdsWithoutAFieldAreNeverTouched) {
  BaseContainer bc = defaultContainer();
  setMarkedCurve(bc, 1196, 0.5);
  bc.SetFloat(1064, 4.0);
  bc.SetFloat(1361, 4.0);
  HeadParamSet read(0);
  ReadHeadParams(bc, read);
  // The columella's ZX slot of V0 has no parameter: it stays an empty handle.
  EXPECT_EQ(read.lNose.cmDefNoseSepV_ZXC_[0].GetData(), nullptr);
  BaseContainer out;
  WriteHeadParams(out, read, true);
  for (Int32 id : kSkippedIds) EXPECT_FALSE(out.Contains(id)) << id;
  // Written over a container that holds them, they keep what they held.
  WriteHeadParams(bc, read, true);
  EXPECT_EQ(bc.GetFloat(1064), 4.0);
  EXPECT_EQ(bc.GetFloat(1361), 4.0);
  EXPECT_EQ(markerOf(static_cast<const SplineData*>(bc.GetCustomDataType(1196, CUSTOMDATATYPE_SPLINE))), 0.5);
}

namespace {
// What the container's own getters answer for a row: the reader must answer the same.
Float expectedFloat(const BaseContainer& bc, const FieldRow& row) {
  if (row.part == VectorPart::None) return StoredValue(row, bc.GetFloat(row.id, 0.0));
  const Vector v = bc.GetVector(row.id, Vector());
  return StoredValue(row, row.part == VectorPart::X ? v.x : row.part == VectorPart::Y ? v.y : v.z);
}

// The entry a pass stores at an id: every kind of value, so that each row meets entries of its own
// kind, of the other kinds and none at all.
void storeEntry(BaseContainer& bc, Int32 id, int kind) {
  switch (kind) {
    case 0:
      break;  // absent
    case 1:
      bc.SetInt32(id, id - 1200);
      break;
    case 2:
      bc.SetFloat(id, id * -0.37);
      break;
    case 3:
      bc.SetFloat(id, std::numeric_limits<Float>::quiet_NaN());
      break;
    case 4:
      bc.SetFloat(id, 1e300);
      break;
    case 5:
      bc.SetVector(id, Vector(id * 0.5, -1.0, 3.25));
      break;
    case 6:
      bc.SetString(id, String("text"));
      break;
    case 7:
      bc.SetLink(id, nullptr);
      break;
    default:
      setMarkedCurve(bc, id, id / 1000.0);
      break;
  }
}
constexpr int kEntryKinds = 9;

// Every region id holding an entry of some kind, the kinds shifted by pass; stored last id first.
BaseContainer mixedContainer(int pass) {
  BaseContainer bc;
  forEachTable([&](const RegionTable& table) {
    for (std::size_t i = table.fields.size() + table.curves.size(); i-- > 0;) {
      const Int32 id = i < table.fields.size() ? table.fields[i].id : table.curves[i - table.fields.size()].id;
      if (id >= 0) storeEntry(bc, id, (id + pass) % kEntryKinds);
    }
  });
  return bc;
}
}  // namespace

// The reader walks the container in id order instead of looking each id up; whatever kind of entry
// an id holds, or none, every field and curve reads exactly what the container's getters answer.
// The entries go in out of order, and each pass gives every id another kind.
TEST(HeadParamMapping, EveryRowReadsWhatTheContainersGettersAnswer) {
  for (int pass = 0; pass < kEntryKinds; ++pass) {
    SCOPED_TRACE(pass);
    const BaseContainer bc = mixedContainer(pass);
    HeadParamSet read(0);
    ReadHeadParams(bc, read);
    read.ForEachRegion([&](auto& region) {
      const RegionTable& table = std::remove_cvref_t<decltype(region)>::kTable;
      for (const FieldRow& row : table.fields) {
        if (row.id < 0) continue;
        SCOPED_TRACE(row.name);
        switch (row.ref.kind) {
          case FieldKind::Float:
            EXPECT_TRUE(sameBits(FloatOf(row, &region), expectedFloat(bc, row)));
            break;
          case FieldKind::Bool:
            EXPECT_EQ(BoolOf(row, &region), bc.GetBool(row.id, false));
            break;
          case FieldKind::Int32:
            EXPECT_EQ(Int32Of(row, &region), bc.GetInt32(row.id, 0));
            break;
          case FieldKind::Vector:
            EXPECT_EQ(VectorOf(row, &region), bc.GetVector(row.id, Vector()) * (1.0 / (row.storage == Storage::Half ? 2.0 : 1.0)));
            break;
        }
      }
      for (const CurveRow& row : table.curves) {
        if (row.id < 0) continue;
        const auto* stored = static_cast<const SplineData*>(bc.GetCustomDataType(row.id, CUSTOMDATATYPE_SPLINE));
        const SplineData* got = CurveOf(row, &region).GetData();
        ASSERT_NE(got, nullptr) << row.id;
        EXPECT_EQ(got->GetKnotCount(), stored ? stored->GetKnotCount() : 0) << row.id;
        EXPECT_EQ(markerOf(got), markerOf(stored)) << row.id;
      }
    });
  }
}

// The field reader, and the copy of the fields of a record the full reader read, give every field,
// ratio sum and the stage limit exactly as the full reader does, from every kind of entry, without
// asking the host for memory; every curve slot stays as it was (the reader's fresh record: empty).
TEST(HeadParamMapping, TheFieldReaderAndTheFieldCopyReadWhatTheFullReaderReadsButNoCurve) {
  struct Way {
    const char* name;
    Int32 defaults;  // of the record filled
    void (*fill)(const BaseContainer& bc, const HeadParamSet& full, HeadParamSet& out);
  };
  const Way ways[] = {
      {"field reader", 0, [](const BaseContainer& bc, const HeadParamSet&, HeadParamSet& out) { ReadHeadFields(bc, out); }},
      {"field copy", 1, [](const BaseContainer&, const HeadParamSet& full, HeadParamSet& out) { CopyHeadFields(full, out); }},
  };
  for (const Way& way : ways) {
    for (int pass = 0; pass < kEntryKinds; ++pass) {
      SCOPED_TRACE(std::string(way.name) + " " + std::to_string(pass));
      const BaseContainer bc = mixedContainer(pass);
      HeadParamSet full(0);
      ReadHeadParams(bc, full);
      HeadParamSet fields(way.defaults);
      std::vector<const SplineData*> curvesBefore;
      fields.ForEachRegion([&](auto& region) {
        for (const CurveRow& row : std::remove_cvref_t<decltype(region)>::kTable.curves)
          curvesBefore.push_back(CurveOf(row, &region).GetData());
      });
      hostmem::ResetCounter();
      way.fill(bc, full, fields);
      EXPECT_EQ(hostmem::AllocationCalls(), 0);
      EXPECT_EQ(fields.buildStageLimit, full.buildStageLimit);
      EXPECT_TRUE(sameBits(fields.mouth.lwrLipArdSums.ratioTotal, full.mouth.lwrLipArdSums.ratioTotal));
      EXPECT_TRUE(sameBits(fields.lJaw.corpusLwrSums.ratioTotal, full.lJaw.corpusLwrSums.ratioTotal));
      std::size_t curve = 0;
      fields.ForEachRegion([&](auto& region) {
        const RegionTable& table = std::remove_cvref_t<decltype(region)>::kTable;
        expectSameFields(table, &region, regionOf(full, table));
        for (const CurveRow& row : table.curves) EXPECT_EQ(CurveOf(row, &region).GetData(), curvesBefore[curve++]) << row.id;
      });
    }
  }
}

namespace {
Int32 curveRowsWithIds() {
  Int32 n = 0;
  forEachTable([&n](const RegionTable& table) {
    for (const CurveRow& row : table.curves) n += row.id >= 0 ? 1 : 0;
  });
  return n;
}
}  // namespace

// Reads with a stock of spare curves, each after the record before went back to it, hold what a plain
// read holds: curves that appear, go or change between reads, none left from an earlier read. Once
// the stock has spares a read asks the host for no memory.
TEST(HeadParamMapping, AReadWithSpareCurvesHoldsWhatAPlainReadHolds) {
  CurveStock stock;
  for (int pass = 0; pass < kEntryKinds + 2; ++pass) {
    SCOPED_TRACE(pass);
    BaseContainer bc = mixedContainer(pass % kEntryKinds);
    // The last passes: every curve present, with a value that changes from pass to pass.
    if (pass >= kEntryKinds)
      forEachTable([&](const RegionTable& table) {
        for (const CurveRow& row : table.curves)
          if (row.id >= 0) setMarkedCurve(bc, row.id, pass + row.id / 1e4);
      });
    HeadParamSet plain(0), spared(0);
    ReadHeadParams(bc, plain);
    const Bool hadSpares = stock.Count() > 0;
    hostmem::ResetCounter();
    ReadHeadParams(bc, spared, stock);
    if (hadSpares) {
      EXPECT_EQ(hostmem::AllocationCalls(), 0);
    }
    EXPECT_EQ(stock.Count(), 0);
    spared.ForEachRegion([&](auto& region) {
      const RegionTable& table = std::remove_cvref_t<decltype(region)>::kTable;
      const void* want = regionOf(plain, table);
      for (const CurveRow& row : table.curves) {
        const SplineData* got = CurveOf(row, &region).GetData();
        const SplineData* expected = CurveOf(row, want).GetData();
        ASSERT_EQ(got == nullptr, expected == nullptr) << row.id;
        if (!got) continue;
        EXPECT_EQ(got->GetKnotCount(), expected->GetKnotCount()) << row.id;
        EXPECT_EQ(markerOf(got), markerOf(expected)) << row.id;
      }
    });
    stock.TakeBack(spared);
    EXPECT_EQ(stock.Count(), curveRowsWithIds());
  }
}

// The stock takes back only the curves a record alone holds; without room for them (out of memory
// when the read made it) it frees them, and the next read makes room.
TEST(HeadParamMapping, TheStockTakesBackTheCurvesARecordAloneHolds) {
  const Int live = hostmem::LiveCount();
  {
    const BaseContainer bc = defaultContainer();
    CurveStock stock;
    HeadParamSet record(0);
    hostmem::FailAllocationAfter(1);  // the stock's room, made by the read
    ReadHeadParams(bc, record, stock);
    hostmem::FailAllocationAfter(0);
    EXPECT_NE(record.eye.cmDefUEyelidXYC_.GetData(), nullptr);
    stock.TakeBack(record);
    EXPECT_EQ(stock.Count(), 0);
    EXPECT_EQ(record.eye.cmDefUEyelidXYC_.GetData(), nullptr);
    ReadHeadParams(bc, record, stock);
    std::optional<HeadParamSet> sharing(record);
    stock.TakeBack(record);
    EXPECT_EQ(stock.Count(), 0);
    EXPECT_NE(record.eye.cmDefUEyelidXYC_.GetData(), nullptr);
    sharing.reset();
    stock.TakeBack(record);
    EXPECT_EQ(stock.Count(), curveRowsWithIds());
  }
  EXPECT_EQ(hostmem::LiveCount(), live) << "host blocks leaked";
}
