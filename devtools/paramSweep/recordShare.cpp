/*
 * Draws seeded random records of values for the numbers that have ranges, judges each with the
 * caller's judge, then prints tallies. JudgeRecords counts refused records without keeping them,
 * and cuts each unsound record down by dropping values while the judge still reports a fault other
 * than "refused". PrintRecordShare then counts how often each number and each group of kept values
 * appears and ranks them. All randomness comes from one engine seeded once.
 */
#include "recordShare.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

RecordShare JudgeRecords(const std::vector<DescribedParam>& params, Int32 records, std::uint64_t seed, RecordDraw draw,
                         const std::function<Float(const DescribedParam&)>& defaultOf, const RecordJudge& judge) {
  std::vector<const DescribedParam*> drawable;
  for (const DescribedParam& p : params)
    if (HasRange(p)) drawable.push_back(&p);
  std::mt19937_64 engine(seed);
  std::uniform_real_distribution<Float> unit(0.0, 1.0);
  RecordShare share;
  share.records = records;
  for (Int32 r = 0; r < records; ++r) {
    // unit lies in [0, 1), so count runs from 1 to most: with most 20 and a draw of 0.37, count is
    // 1 + 7 = 8.
    const size_t count = 1 + static_cast<size_t>(unit(engine) * draw.most);
    std::vector<const DescribedParam*> chosen = drawable;
    std::shuffle(chosen.begin(), chosen.end(), engine);
    // With fewer drawable numbers than count, every one of them is taken.
    chosen.resize(std::min(count, chosen.size()));
    std::vector<RecordValue> record;
    for (const DescribedParam* p : chosen) {
      const Float def = defaultOf(*p);
      // A reach of 1 returns the limit itself; otherwise, with def 2, limit 10 and reach 0.5, the
      // bound is 6.
      const auto toward = [&](Float limit) { return draw.reach == 1.0 ? limit : def + draw.reach * (limit - def); };
      const Float min = toward(*p->min), max = toward(*p->max);
      Float v = min + (max - min) * unit(engine);
      // A LONG draws a whole number evenly: min 1.2 and max 4.8 give floor(2 + 3u), so 2, 3 or 4.
      if (p->type == "LONG") v = std::floor(std::ceil(min) + (std::floor(max) - std::ceil(min) + 1.0) * unit(engine));
      record.emplace_back(p, std::min(v, max));
    }
    const std::string why = judge(record);
    if (why.empty()) continue;
    // The build's check names the rule the values break together: no head, no unsound one.
    if (why == "refused") {
      ++share.refused;
      continue;
    }
    // The values it needs: each goes back to its default while the record stays unsound.
    for (size_t k = record.size(); k-- > 0 && record.size() > 1;) {
      std::vector<RecordValue> fewer = record;
      fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(k));
      // A drop is kept whenever the smaller record is still unsound for any fault, not only the
      // first one.
      if (const std::string w = judge(fewer); !w.empty() && w != "refused") record = fewer;
    }
    share.unsound.push_back({r, why, record});
  }
  return share;
}

void PrintRecordShare(const RecordShare& share, std::uint64_t seed, RecordDraw draw) {
  std::map<std::string, Int32> byNumber, byGroup;
  for (const UnsoundRecord& u : share.unsound) {
    std::string group, values;
    for (const RecordValue& v : u.needs) {
      ++byNumber[ParamLabel(*v.first)];
      group += (group.empty() ? "" : " + ") + ParamLabel(*v.first);
      char text[48];
      std::snprintf(text, sizeof text, "=%.17g", v.second);
      values += (values.empty() ? "" : " ") + ParamLabel(*v.first) + text;
    }
    // The group key joins the labels in record order.
    ++byGroup[group];
    // The values as the description holds them (radians for an angle).
    std::printf("unsound record %d (%s): needs %s; values %s\n", u.index, u.why.c_str(), group.c_str(), values.c_str());
  }
  const Int32 unsound = static_cast<Int32>(share.unsound.size());
  std::printf(
      "%d of %d records of 1 to %d numbers, each up to %g of the way to a limit, unsound (%.1f %%), %d refused "
      "by the build's check, seed %llu\n",
      unsound, share.records, draw.most, draw.reach, 100.0 * unsound / share.records, share.refused,
      static_cast<unsigned long long>(seed));
  const auto ranked = [](const std::map<std::string, Int32>& counts, const char* what) {
    std::vector<std::pair<Int32, std::string>> list;
    for (const auto& [name, n] : counts) list.emplace_back(n, name);
    // Reverse iterators sort descending: the highest count comes first, and ties fall in reverse
    // label order.
    std::sort(list.rbegin(), list.rend());
    for (const auto& [n, name] : list) std::printf("%s %d %s\n", what, n, name.c_str());
  };
  ranked(byNumber, "NUMBER");
  ranked(byGroup, "GROUP");
  std::fflush(stdout);
}
