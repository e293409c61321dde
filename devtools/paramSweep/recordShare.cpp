#include "recordShare.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

namespace {
// The limits of p as "MIN a MAX b" gives them.
Bool limitsOf(const DescribedParam& p, Float& min, Float& max) {
  const size_t a = p.limits.find("MIN "), b = p.limits.find("MAX ");
  if (a == std::string::npos || b == std::string::npos) return false;
  min = std::strtod(p.limits.c_str() + a + 4, nullptr);
  max = std::strtod(p.limits.c_str() + b + 4, nullptr);
  return min < max;
}
}  // namespace

void MeasureRecordShare(const std::vector<DescribedParam>& params, Int32 records, std::uint64_t seed,
                        const std::function<std::string(const std::vector<RecordValue>&)>& judge) {
  std::vector<const DescribedParam*> drawable;
  Float min = 0.0, max = 0.0;
  for (const DescribedParam& p : params)
    if (limitsOf(p, min, max)) drawable.push_back(&p);
  std::mt19937_64 engine(seed);
  std::uniform_real_distribution<Float> unit(0.0, 1.0);
  Int32 unsound = 0, refused = 0;
  std::map<std::string, Int32> byNumber, byGroup;
  for (Int32 r = 0; r < records; ++r) {
    const size_t count = 1 + static_cast<size_t>(unit(engine) * 20.0);
    std::vector<const DescribedParam*> chosen = drawable;
    std::shuffle(chosen.begin(), chosen.end(), engine);
    chosen.resize(std::min(count, chosen.size()));
    std::vector<RecordValue> record;
    for (const DescribedParam* p : chosen) {
      limitsOf(*p, min, max);
      Float v = min + (max - min) * unit(engine);
      if (p->type == "LONG") v = std::floor(min + (max - min + 1.0) * unit(engine));
      record.emplace_back(p, std::min(v, max));
    }
    const std::string why = judge(record);
    if (why.empty()) continue;
    // The build's check names the rule the values break together: no head, no unsound one.
    if (why == "refused") {
      ++refused;
      continue;
    }
    ++unsound;
    // The values it needs: each goes back to its default while the record stays unsound.
    for (size_t k = record.size(); k-- > 0 && record.size() > 1;) {
      std::vector<RecordValue> fewer = record;
      fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(k));
      if (const std::string w = judge(fewer); !w.empty() && w != "refused") record = fewer;
    }
    std::string group;
    for (const RecordValue& v : record) {
      ++byNumber[ParamLabel(*v.first)];
      group += (group.empty() ? "" : " + ") + ParamLabel(*v.first);
    }
    ++byGroup[group];
    std::printf("unsound record %d (%s): needs %s\n", r, why.c_str(), group.c_str());
    std::fflush(stdout);
  }
  std::printf("%d of %d records unsound (%.1f %%), %d refused by the build's check, seed %llu\n", unsound, records,
              100.0 * unsound / records, refused, static_cast<unsigned long long>(seed));
  const auto ranked = [](const std::map<std::string, Int32>& counts, const char* what) {
    std::vector<std::pair<Int32, std::string>> list;
    for (const auto& [name, n] : counts) list.emplace_back(n, name);
    std::sort(list.rbegin(), list.rend());
    for (const auto& [n, name] : list) std::printf("%s %d %s\n", what, n, name.c_str());
  };
  ranked(byNumber, "NUMBER");
  ranked(byGroup, "GROUP");
}
