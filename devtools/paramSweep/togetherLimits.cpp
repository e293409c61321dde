#include "togetherLimits.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "host/degrees.h"
#include "roundedLimit.h"
#include "sampleGrid.h"

namespace {
// A round draws this many records; its seeds follow one another from kFirstSeed, apart from the
// seeds a user measures with.
constexpr Int32 kRoundRecords = 1200;
constexpr std::uint64_t kFirstSeed = 1000;
constexpr Int32 kMaxRounds = 60;
// A side is narrowed to this share of the way to the value that broke.
constexpr Float kShortOf = 0.9;

// A number's narrowing: how far each side reaches, as a share of the way from its default to its
// edge alone.
struct Narrowing {
  DescribedParam* param;
  Float def;
  AloneLimit alone;
  Float reachMin = 1.0;
  Float reachMax = 1.0;

  // The limits at these reaches, rounded toward the default.
  void Write() const {
    const auto edge = [this](Float end, Float reach) {
      return reach == 1.0 ? end : Inward(def + reach * (end - def), def, *param);
    };
    param->min = edge(alone.min, reachMin);
    param->max = edge(alone.max, reachMax);
  }
};
}  // namespace

std::map<std::string, AloneLimit> ReadSweepLimits(const std::string& path) {
  std::map<std::string, AloneLimit> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string tag, id, label;
    AloneLimit l{};
    if (!(words >> tag >> id >> label >> l.min >> l.max) || tag != "LIMIT") continue;
    out[label] = l;  // as shown: an angle in degrees
  }
  return out;
}

void NarrowTogether(std::vector<DescribedParam>& params, const std::map<std::string, AloneLimit>& alone,
                    const std::map<std::string, Float>& defaults, Float target, const RecordJudge& judge) {
  std::vector<Narrowing> narrowings;
  std::map<const DescribedParam*, size_t> byParam;
  for (DescribedParam& p : params) {
    const auto a = alone.find(ParamLabel(p));
    const auto d = defaults.find(ParamLabel(p));
    if (a == alone.end() || d == defaults.end()) continue;
    AloneLimit l = a->second;
    if (p.degrees) l = {DegreesToRadians(l.min), DegreesToRadians(l.max)};
    byParam[&p] = narrowings.size();
    narrowings.push_back({&p, d->second, l});
  }
  for (Int32 round = 0; round < kMaxRounds; ++round) {
    for (const Narrowing& n : narrowings) n.Write();
    const RecordShare share = JudgeRecords(params, kRoundRecords, kFirstSeed + round, judge);
    const Float unsound = static_cast<Float>(share.unsound.size()) / share.records;
    std::printf("round %d: %zu of %d records unsound (%.1f %%)\n", round, share.unsound.size(), share.records,
                100.0 * unsound);
    std::fflush(stdout);
    if (unsound <= target) break;
    for (const UnsoundRecord& u : share.unsound) {
      Narrowing* widest = nullptr;
      Float* side = nullptr;
      Float reach = 0.0;
      for (const auto& [p, v] : u.needs) {
        const auto at = byParam.find(p);
        if (at == byParam.end()) continue;
        Narrowing& n = narrowings[at->second];
        const Float end = v < n.def ? n.alone.min : n.alone.max;
        if (v == n.def || end == n.def) continue;
        const Float r = (v - n.def) / (end - n.def);
        if (r > reach) {
          reach = r;
          widest = &n;
          side = v < n.def ? &n.reachMin : &n.reachMax;
        }
      }
      if (widest) *side = std::fmin(*side, kShortOf * reach);
    }
  }
  // A narrowed edge lies where the sweep may not have tried a value alone; the range is checked alone
  // again as the sweep checks one, and a side with a value that fails is drawn in further.
  for (Narrowing& n : narrowings) {
    for (Int32 tries = 0; tries < 20; ++tries) {
      n.Write();
      Float bad = n.def;
      for (const Float v : EvenlyBetween(*n.param, *n.param->min, *n.param->max))
        if (v != n.def && !judge({{n.param, v}}).empty()) {
          bad = v;
          break;
        }
      if (bad == n.def) break;
      Float& reach = bad < n.def ? n.reachMin : n.reachMax;
      reach = kShortOf * (bad - n.def) / ((bad < n.def ? n.alone.min : n.alone.max) - n.def);
    }
  }
  for (const Narrowing& n : narrowings) {
    const DescribedParam& p = *n.param;
    const Float min = *p.min, max = *p.max;
    const Bool narrowed = n.reachMin < 1.0 || n.reachMax < 1.0;
    std::printf("LIMIT %d %s %s %s%s%s%s%s\n", p.id, ParamLabel(p).c_str(), Shown(p, min).c_str(),
                Shown(p, max).c_str(), narrowed ? " alone " : "", narrowed ? Shown(p, n.alone.min).c_str() : "",
                narrowed ? " " : "", narrowed ? Shown(p, n.alone.max).c_str() : "");
  }
  std::fflush(stdout);
}
