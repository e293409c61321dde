#include "polygonCornerIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace {
// What a full scan finds: the polygons holding point, by index.
std::set<Int32> scanned(const std::vector<CPolygon>& polygons, Int32 point) {
  std::set<Int32> found;
  for (size_t i = 0; i < polygons.size(); ++i) {
    const CPolygon& p = polygons[i];
    if (p.a == point || p.b == point || p.c == point || p.d == point) found.insert(static_cast<Int32>(i));
  }
  return found;
}

std::set<Int32> indexed(const PolygonCornerIndex& index, Int32 point) {
  std::set<Int32> found;
  index.ForEachAround(point, [&](Int32 id, const CPolygon&) {
    EXPECT_TRUE(found.insert(index.IndexOf(id)).second) << "polygon named twice round point " << point;
  });
  return found;
}

CPolygon randomPolygon(std::mt19937& rng, Int32 lowest, Int32 highest) {
  std::uniform_int_distribution<Int32> corner(lowest, highest);
  const CPolygon p(corner(rng), corner(rng), corner(rng), corner(rng));
  return rng() % 3 == 0 ? CPolygon(p.a, p.b, p.c) : p;
}

// Edits polygons at random (appends, replacements, removals), telling the index, and checks after
// every edit that it names exactly the polygons a full scan finds round each point, with the right
// indices, and that it stays built: the edits are followed, not rebuilt from scratch.
void FollowRandomEdits(std::mt19937& rng, std::vector<CPolygon> polygons, Int32 lowest, Int32 highest) {
  PolygonCornerIndex index;
  index.Build(polygons.data(), static_cast<Int32>(polygons.size()));
  for (int step = 0; step < 400; ++step) {
    const int kind = static_cast<int>(rng() % 3);
    if (kind == 0 || polygons.size() < 4) {
      const CPolygon p = randomPolygon(rng, lowest, highest);
      polygons.push_back(p);
      index.NoteAppended(p);
    } else if (kind == 1) {
      const auto i = static_cast<Int32>(rng() % polygons.size());
      polygons[static_cast<size_t>(i)] = randomPolygon(rng, lowest, highest);
      index.NoteReplaced(i, polygons[static_cast<size_t>(i)]);
    } else {
      std::set<Int32> removed;
      const size_t n = 1 + rng() % 3;
      while (removed.size() < n) removed.insert(static_cast<Int32>(rng() % polygons.size()));
      const std::vector<Int32> ascending(removed.begin(), removed.end());
      for (auto it = ascending.rbegin(); it != ascending.rend(); ++it) polygons.erase(polygons.begin() + *it);
      index.NoteRemoved(ascending.data(), static_cast<Int32>(ascending.size()));
    }
    ASSERT_TRUE(index.Describes(static_cast<Int32>(polygons.size()))) << "step " << step;
    for (Int32 point = lowest; point <= highest; ++point)
      ASSERT_EQ(indexed(index, point), scanned(polygons, point)) << "step " << step << ", point " << point;
    for (size_t i = 0; i < polygons.size(); ++i)
      ASSERT_EQ(index.Indexed(static_cast<Int32>(i)), polygons[i]) << "step " << step << ", polygon " << i;
  }
}
}  // namespace

// Points crowded with more polygons than a block holds and corners outside the table are included.
TEST(PolygonCornerIndex, FollowsAppendsReplacementsAndRemovalsAsAFullScanSeesThem) {
  std::mt19937 rng(1234);
  constexpr Int32 kPoints = 24;
  std::vector<CPolygon> polygons;
  for (int i = 0; i < 30; ++i) polygons.push_back(randomPolygon(rng, -2, kPoints + 40));  // some outside the table
  for (int i = 0; i < 12; ++i) polygons.push_back(CPolygon(3, 4, 5, 6));                  // a crowded point
  FollowRandomEdits(rng, polygons, -2, kPoints + 40);
}

// Corners drawn from a handful of points: polygons that repeat a corner anywhere, and replacements
// that keep, drop or add a repeated corner.
TEST(PolygonCornerIndex, FollowsPolygonsThatRepeatCorners) {
  std::mt19937 rng(99);
  std::vector<CPolygon> polygons;
  for (int i = 0; i < 6; ++i) polygons.push_back(randomPolygon(rng, 0, 3));
  FollowRandomEdits(rng, polygons, 0, 3);
}

// The n-gon records name their polygons round each point, and NgonsArePentagons tells whether every
// record is five outline sides of distinct, existing polygons.
TEST(PolygonCornerIndex, NotesWhichPolygonsBelongToWhichRecord) {
  // Two pentagons made of a quad and a triangle each, and a plain quad.
  std::vector<CPolygon> polygons = {CPolygon(0, 1, 2, 4), CPolygon(9, 9, 9, 9), CPolygon(4, 2, 3), CPolygon(5, 6, 7, 9),
                                    CPolygon(9, 7, 8)};
  auto record = [](std::initializer_list<std::pair<Int32, Int32>> sides) {
    Pgon r;
    Int32 last = -1;
    for (auto [polygon, side] : sides) {
      const UInt32 notFirst = polygon == last ? Pgon::kNotFirstBit : 0;
      r.edges.push_back(notFirst | (static_cast<UInt32>(polygon) << Pgon::kPolygonShift) | static_cast<UInt32>(side));
      last = polygon;
    }
    return r;
  };
  NgonBase base;
  base.Records().push_back(record({{0, 0}, {0, 1}, {2, 1}, {2, 2}, {0, 3}}));
  base.Records().push_back(record({{3, 0}, {3, 1}, {4, 1}, {4, 2}, {3, 3}}));

  PolygonCornerIndex index;
  index.Build(polygons.data(), static_cast<Int32>(polygons.size()));
  index.NoteNgons(base);
  EXPECT_TRUE(index.KnowsNgons(base));
  EXPECT_TRUE(index.NgonsArePentagons(static_cast<Int32>(polygons.size())));
  auto recordsRound = [&](Int32 point) {
    std::multiset<Int32> found;
    index.ForEachNgonAround(point, [&](Int32 r) { found.insert(r); });
    return found;
  };
  EXPECT_EQ(recordsRound(2), (std::multiset<Int32>{0, 0}));
  EXPECT_EQ(recordsRound(7), (std::multiset<Int32>{1, 1}));
  EXPECT_EQ(recordsRound(9), (std::multiset<Int32>{1, 1}));  // the plain polygon 1 belongs to none

  // A polygon appended after the noting belongs to no record; removing polygon 1 moves the members.
  const CPolygon appended(2, 10, 11, 12);
  polygons.push_back(appended);
  index.NoteAppended(appended);
  EXPECT_EQ(recordsRound(2), (std::multiset<Int32>{0, 0}));
  const Int32 removed = 1;
  index.NoteRemoved(&removed, 1);
  EXPECT_EQ(recordsRound(9), (std::multiset<Int32>{1, 1}));

  // A record that is not five entries, names a polygon past the end or claims a polygon of another
  // record is not a readable pentagon; the index tells once it has noted the records again. A record
  // more is seen without being told.
  const Int32 count = static_cast<Int32>(polygons.size()) - 1;
  for (const Pgon& odd : {record({{0, 0}}), record({{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 0}}),
                          record({{4, 0}, {4, 1}, {4, 2}, {4, 3}, {0, 0}})}) {
    index.NoteNgons(base);
    base.Records().push_back(odd);
    EXPECT_FALSE(index.KnowsNgons(base));
    index.NoteNgons(base);
    EXPECT_FALSE(index.NgonsArePentagons(count));
    base.Records().pop_back();
  }
  index.ForgetNgons();
  index.NoteNgons(base);
  EXPECT_TRUE(index.NgonsArePentagons(count));
}

namespace {
// A record naming the given polygons in turn, five entries unless told otherwise.
Pgon RecordOf(const std::vector<Int32>& members, size_t entries, bool innerSide) {
  Pgon r;
  for (size_t k = 0; k < entries; ++k) {
    const Int32 polygon = members[k * members.size() / entries];
    const UInt32 notFirst = k > 0 && Pgon::EdgePolygon(r.edges.back()) == polygon ? Pgon::kNotFirstBit : 0;
    r.edges.push_back(notFirst | (static_cast<UInt32>(polygon) << Pgon::kPolygonShift) | static_cast<UInt32>(k % 4));
  }
  if (innerSide) r.edges.back() |= Pgon::kInnerEdgeBit;
  return r;
}

// What reading every record finds: for each point, the record of each polygon round it (the last
// record naming a polygon wins), and whether the records are all readable pentagons.
struct NgonScan {
  std::vector<std::multiset<Int32>> roundPoint;
  bool pentagons = true;
};
NgonScan ScanNgons(const std::vector<CPolygon>& polygons, const NgonBase& base, Int32 points) {
  const auto count = static_cast<Int32>(polygons.size());
  std::vector<Int32> recordOf(polygons.size(), -1);
  NgonScan scan;
  for (Int32 r = 0; r < base.GetCount(); ++r) {
    const Pgon& record = base.GetNgons()[r];
    scan.pentagons = scan.pentagons && record.GetEdgeCount() == 5;
    for (UInt32 e : record.edges) {
      const Int32 polygon = Pgon::EdgePolygon(e);
      if ((e & Pgon::kInnerEdgeBit) != 0 || polygon >= count) {
        scan.pentagons = false;
        continue;
      }
      if (recordOf[static_cast<size_t>(polygon)] >= 0 && recordOf[static_cast<size_t>(polygon)] != r)
        scan.pentagons = false;
      recordOf[static_cast<size_t>(polygon)] = r;
    }
  }
  scan.roundPoint.resize(static_cast<size_t>(points));
  for (Int32 point = 0; point < points; ++point)
    for (Int32 i : scanned(polygons, point))
      if (recordOf[static_cast<size_t>(i)] >= 0)
        scan.roundPoint[static_cast<size_t>(point)].insert(recordOf[static_cast<size_t>(i)]);
  return scan;
}
}  // namespace

// The records change behind the index's back, the way the host's commands change them: appended,
// removed, rewritten in place with the same shape, or the whole table assigned; meanwhile polygons
// are appended and removed through the index. Each change is noticed, and once noted again the index
// names the records a full reading finds.
TEST(PolygonCornerIndex, NoticesEveryChangeOfTheRecordsAndFollowsIt) {
  std::mt19937 rng(7);
  constexpr Int32 kPoints = 12;
  std::vector<CPolygon> polygons;
  for (int i = 0; i < 20; ++i) polygons.push_back(randomPolygon(rng, 0, kPoints - 1));
  PolygonCornerIndex index;
  index.Build(polygons.data(), static_cast<Int32>(polygons.size()));
  NgonBase base;
  // Distinct polygons (one or two), mostly five outline entries.
  auto randomRecord = [&] {
    std::vector<Int32> members{static_cast<Int32>(rng() % polygons.size())};
    if (rng() % 2 == 0) members.push_back(static_cast<Int32>(rng() % polygons.size()));
    std::sort(members.begin(), members.end());
    members.erase(std::unique(members.begin(), members.end()), members.end());
    return RecordOf(members, rng() % 8 == 0 ? 4 : 5, rng() % 16 == 0);
  };
  for (int step = 0; step < 600; ++step) {
    const UInt64 before = base.Generation();
    const int kind = static_cast<int>(rng() % 6);
    if (kind == 0 || base.GetCount() == 0) {
      base.Append(randomRecord());
    } else if (kind == 1) {
      ASSERT_TRUE(base.Remove(static_cast<Int32>(rng() % static_cast<UInt32>(base.GetCount())), true));
    } else if (kind == 2) {
      // Same record count and entry count: only the polygons named change.
      Pgon& record = base.Records()[rng() % base.Records().size()];
      record = RecordOf({static_cast<Int32>(rng() % polygons.size())}, record.edges.size(), false);
    } else if (kind == 3) {
      NgonBase other = base;
      other.Records().push_back(randomRecord());
      std::swap(other.Records().front(), other.Records().back());
      other.Records().pop_back();
      base = other;
    } else if (kind == 4) {
      const CPolygon p = randomPolygon(rng, 0, kPoints - 1);
      polygons.push_back(p);
      index.NoteAppended(p);
    } else {
      // A polygon goes; records naming it go and the others are renumbered, as the host does.
      const auto removed = static_cast<Int32>(rng() % polygons.size());
      polygons.erase(polygons.begin() + removed);
      index.NoteRemoved(&removed, 1);
      std::vector<Pgon>& records = base.Records();
      std::erase_if(records, [removed](const Pgon& r) {
        return std::any_of(r.edges.begin(), r.edges.end(),
                           [removed](UInt32 e) { return Pgon::EdgePolygon(e) == removed; });
      });
      for (Pgon& r : records)
        for (UInt32& e : r.edges)
          if (Pgon::EdgePolygon(e) > removed) e -= 1u << Pgon::kPolygonShift;
    }
    if (kind < 4 || kind == 5) {
      ASSERT_NE(base.Generation(), before) << "step " << step;
      ASSERT_FALSE(index.KnowsNgons(base)) << "step " << step;
    }
    if (rng() % 3 == 0) continue;  // several changes may pile up before the next reading
    if (!index.KnowsNgons(base)) index.NoteNgons(base);
    const NgonScan scan = ScanNgons(polygons, base, kPoints);
    const auto count = static_cast<Int32>(polygons.size());
    ASSERT_EQ(index.NgonsArePentagons(count), scan.pentagons) << "step " << step;
    if (!scan.pentagons) continue;  // the searches read the records themselves then
    for (Int32 point = 0; point < kPoints; ++point) {
      std::multiset<Int32> found;
      index.ForEachNgonAround(point, [&](Int32 r) { found.insert(r); });
      ASSERT_EQ(found, scan.roundPoint[static_cast<size_t>(point)]) << "step " << step << ", point " << point;
    }
  }
}
