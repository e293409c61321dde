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

CPolygon randomPolygon(std::mt19937& rng, Int32 points) {
  std::uniform_int_distribution<Int32> corner(-2, points + 40);  // some corners outside the table
  const CPolygon p(corner(rng), corner(rng), corner(rng), corner(rng));
  return rng() % 3 == 0 ? CPolygon(p.a, p.b, p.c) : p;
}
}  // namespace

// After every kind of edit the index names exactly the polygons a full scan finds round each point,
// with the right indices, and it stays built: the edits are followed, not rebuilt from scratch.
// Points crowded with more polygons than a block holds and corners outside the table are included.
TEST(PolygonCornerIndex, FollowsAppendsReplacementsAndRemovalsAsAFullScanSeesThem) {
  std::mt19937 rng(1234);
  constexpr Int32 kPoints = 24;
  std::vector<CPolygon> polygons;
  for (int i = 0; i < 30; ++i) polygons.push_back(randomPolygon(rng, kPoints));
  for (int i = 0; i < 12; ++i) polygons.push_back(CPolygon(3, 4, 5, 6));  // a crowded point
  PolygonCornerIndex index;
  index.Build(polygons.data(), static_cast<Int32>(polygons.size()));

  for (int step = 0; step < 400; ++step) {
    const int kind = static_cast<int>(rng() % 3);
    if (kind == 0 || polygons.size() < 4) {
      const CPolygon p = randomPolygon(rng, kPoints);
      polygons.push_back(p);
      index.NoteAppended(p);
    } else if (kind == 1) {
      const auto i = static_cast<Int32>(rng() % polygons.size());
      polygons[static_cast<size_t>(i)] = randomPolygon(rng, kPoints);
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
    for (Int32 point = -2; point < kPoints + 41; ++point)
      ASSERT_EQ(indexed(index, point), scanned(polygons, point)) << "step " << step << ", point " << point;
    for (size_t i = 0; i < polygons.size(); ++i)
      ASSERT_EQ(index.Indexed(static_cast<Int32>(i)), polygons[i]) << "step " << step << ", polygon " << i;
  }
}
