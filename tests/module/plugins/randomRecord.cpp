/*
 * Draws random parameter records from a description's numeric parameters and turns them into
 * container values and text. NumericParams reads each REAL, LONG, BOOL, CYCLE and VECTOR entry
 * with its limits, its choice items and a given container's value. DrawRecord then draws a
 * Profile, moves some values near their defaults or anywhere in their range, overwrites a few with
 * hostile ones and marks any that landed on the default. Every draw comes from one RandomSource,
 * so the seed that RunSeed gives a run fixes its whole record.
 */
#include "randomRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr Int32 kInt32Min = std::numeric_limits<Int32>::min();
constexpr Int32 kInt32Max = std::numeric_limits<Int32>::max();

// The choice items of an ITEMS text ("1600 None;1601 Stage 0;...").
std::vector<Int32> itemsOf(const std::string& text) {
  std::vector<Int32> items;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(start, end - start);
    char* rest = nullptr;
    const long v = std::strtol(item.c_str(), &rest, 10);
    // strtol reads only the leading number, so "1601 Stage 0" gives 1601; an item that does not
    // start with a number adds nothing.
    if (rest != item.c_str()) items.push_back(static_cast<Int32>(v));
    // After the last item, end is text.size(), so start passes the end and the loop stops; a
    // trailing ';' adds no item.
    start = end + 1;
  }
  return items;
}

Int32 toInt32(double v) {
  // Saturates instead of overflowing. NaN fails the first test and gives kInt32Min, and +inf gives
  // kInt32Max. Between them the value is rounded half away from zero, so 2.5 gives 3.
  if (!(v > static_cast<double>(kInt32Min))) return kInt32Min;
  if (!(v < static_cast<double>(kInt32Max))) return kInt32Max;
  return static_cast<Int32>(std::lround(v));
}

// How one record strays from the defaults.
struct Profile {
  double share;        // chance that a parameter is drawn at all
  double spread;       // largest relative move from the default
  double rangeShare;   // chance that a drawn parameter with both limits is drawn anywhere inside them
  double choiceShare;  // chance that a drawn choice takes a random item, a drawn switch flips
  int hostile;         // how many values are hostile
};

Profile drawProfile(RandomSource& random) {
  constexpr double kShares[] = {1.0, 0.25, 0.05};
  constexpr double kSpreads[] = {0.02, 0.1, 0.25, 0.5};
  Profile p{};
  // Records range from every parameter moved by at most 2% to one parameter in twenty moved by up
  // to half. hostile is 0 in about seven records of ten, else 1 to 3.
  p.share = kShares[random.Below(3)];
  p.spread = kSpreads[random.Below(4)];
  // Now and then every drawn value comes from anywhere in its parameter's range: the limits must
  // hold at their far ends too, not only near the defaults.
  constexpr double kRangeShares[] = {0.1, 0.1, 0.5, 1.0};
  p.rangeShare = kRangeShares[random.Below(4)];
  p.choiceShare = 0.05;
  p.hostile = random.Chance(0.3) ? 1 + static_cast<int>(random.Below(3)) : 0;
  return p;
}

double clampTo(const RandomParam& p, double v, int part = 0) {
  // Only the limits the description holds are applied. part picks a vector's component; scalars
  // use part 0.
  if (p.hasMin) v = std::max(v, p.partMin[part]);
  if (p.hasMax) v = std::min(v, p.partMax[part]);
  return v;
}

double nearReal(double d, double spread, RandomSource& random) {
  // Moves d by up to spread of its own size, so 10 with spread 0.1 lands between 9 and 11. A zero
  // default has no size to scale, so it moves by up to spread itself.
  const double move = spread * random.Between(-1.0, 1.0);
  return d != 0.0 ? d * (1.0 + move) : move;
}

GeData nearValue(const RandomParam& p, const Profile& profile, RandomSource& random) {
  // Chance is called only for parameters with both limits, and before the type is looked at.
  // Moving or dropping this draw changes every later value drawn from the same seed.
  const bool inRange = p.hasMin && p.hasMax && random.Chance(profile.rangeShare);
  if (p.type == "REAL") {
    if (inRange) return GeData(random.Between(p.min, p.max));
    return GeData(clampTo(p, nearReal(p.initial.GetFloat(), profile.spread, random)));
  }
  if (p.type == "LONG") {
    if (inRange) {
      // Counts spread over orders of magnitude: mostly small, now and then the largest allowed.
      const double low = std::log(std::max(p.min, 0.0) + 1.0);
      const double high = std::log(std::max(p.max, 0.0) + 1.0);
      return GeData(toInt32(clampTo(p, std::exp(random.Between(low, high)) - 1.0)));
    }
    const double d = p.initial.GetInt32();
    // A zero default becomes 0, 1 or 2. Otherwise the default is scaled and then rounded, so 4
    // with spread 0.1 spans 3.6 to 4.4 and always gives 4, which DrawRecord then marks as default.
    const double v =
        d != 0.0 ? d * (1.0 + profile.spread * random.Between(-1.0, 1.0)) : static_cast<double>(random.Below(3));
    return GeData(toInt32(clampTo(p, v)));
  }
  if (p.type == "BOOL") {
    const Int32 d = p.initial.GetInt32() != 0 ? 1 : 0;
    // A switch flips with chance six times choiceShare, 0.3 with the fixed 0.05. Any non-zero
    // default counts as on.
    return GeData(random.Chance(profile.choiceShare * 6.0) ? 1 - d : d);
  }
  if (p.type == "CYCLE") {
    if (!p.items.empty() && random.Chance(profile.choiceShare)) return GeData(p.items[random.Below(p.items.size())]);
    return p.initial;
  }
  // Only VECTOR reaches here, since NumericParams keeps no other type. Each component uses its own
  // part's limits.
  if (inRange)
    return GeData(Vector(random.Between(p.partMin[0], p.partMax[0]), random.Between(p.partMin[1], p.partMax[1]),
                         random.Between(p.partMin[2], p.partMax[2])));
  const Vector d = p.initial.GetVector();
  return GeData(Vector(clampTo(p, nearReal(d.x, profile.spread, random), 0),
                       clampTo(p, nearReal(d.y, profile.spread, random), 1),
                       clampTo(p, nearReal(d.z, profile.spread, random), 2)));
}

double hostileReal(const RandomParam& p, double d, RandomSource& random) {
  // Thirteen candidates: zero, sign flips, magnitudes near the double limits, infinities, NaN, a
  // millionfold default, and values a random distance past each limit. A minimum of 0 gives
  // between -0.002 and -2. Without a limit, the last two become -d and 100·d.
  const double candidates[] = {0.0,
                               -d,
                               -1.0,
                               1e-300,
                               -1e-300,
                               1e300,
                               -1e300,
                               kInf,
                               -kInf,
                               kNaN,
                               d * 1e6,
                               p.hasMin ? p.min - (std::fabs(p.min) + 1.0) * random.Between(0.001, 2.0) : -d,
                               p.hasMax ? p.max + (std::fabs(p.max) + 1.0) * random.Between(0.001, 2.0) : d * 100.0};
  return candidates[random.Below(std::size(candidates))];
}

GeData hostileValue(const RandomParam& p, RandomSource& random) {
  if (p.type == "REAL") return GeData(hostileReal(p, p.initial.GetFloat(), random));
  if (p.type == "VECTOR") {
    Vector v = p.initial.GetVector();
    // Only one random component is replaced; the other two keep their defaults. hostileReal checks
    // it against p.min and p.max, the extremes over all three parts, not that part's own limits.
    double* component[] = {&v.x, &v.y, &v.z};
    double* c = component[random.Below(3)];
    *c = hostileReal(p, *c, random);
    return GeData(v);
  }
  const Int32 d = p.initial.GetInt32();
  if (p.type == "BOOL") {
    // Every candidate lies outside 0 and 1.
    const Int32 candidates[] = {2, -1, kInt32Min, kInt32Max};
    return GeData(candidates[random.Below(std::size(candidates))]);
  }
  if (p.type == "CYCLE") {
    // Items 1600 to 1603 give 1599 and 1604 as the values just outside them; with no items, both
    // bounds come from the default.
    const Int32 low = p.items.empty() ? d : *std::min_element(p.items.begin(), p.items.end());
    const Int32 high = p.items.empty() ? d : *std::max_element(p.items.begin(), p.items.end());
    const Int32 candidates[] = {low - 1, high + 1, 0, -1, kInt32Min, kInt32Max, toInt32(random.Between(-1e4, 1e4))};
    return GeData(candidates[random.Below(std::size(candidates))]);
  }
  // LONG: also a stored real where a whole number belongs.
  const Int32 candidates[] = {0,
                              -1,
                              -d,
                              kInt32Min,
                              kInt32Max,
                              toInt32(static_cast<double>(d) * 1000.0),
                              p.hasMin ? toInt32(p.min - 1.0) : -d,
                              p.hasMax ? toInt32(p.max + 1.0) : d * 2};
  // One time in five the container gets a REAL at this LONG's id, such as 4.5 for a default of 4.
  if (random.Chance(0.2)) return GeData(static_cast<double>(d) + 0.5);
  return GeData(candidates[random.Below(std::size(candidates))]);
}

bool sameValue(const GeData& a, const GeData& b) {
  // Different types never match, so a LONG replaced by a REAL keeps its mark. A NaN never equals a
  // NaN default here. Types other than the three below always match.
  if (a.GetType() != b.GetType()) return false;
  switch (a.GetType()) {
    case DA::LONG:
      return a.GetInt32() == b.GetInt32();
    case DA::REAL:
      return a.GetFloat() == b.GetFloat();
    case DA::VECTOR:
      return a.GetVector() == b.GetVector();
    default:
      return true;
  }
}

std::string number(double v) {
  char text[40];
  // %.17g prints enough digits to read the same double back, so 0.1 prints as 0.10000000000000001.
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}
}  // namespace

// Shifts the engine's number right by 11 bits and scales it by 2^-53. For a 64-bit engine, that is
// its top 53 bits as a double in [0, 1) with no rounding.
double RandomSource::Unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

std::uint64_t RandomSource::Below(std::uint64_t n) {
  // Truncating Unit()·n gives 0 to n-1. The min guards a product rounded up to n for large n, and
  // n of 0 gives 0.
  return std::min(n - 1, static_cast<std::uint64_t>(Unit() * static_cast<double>(n)));
}

std::uint64_t RunSeed(std::uint64_t seed, std::uint64_t salt, std::uint64_t run) {
  // splitmix64 over the three numbers: neighbouring runs get unrelated engines.
  std::uint64_t z = seed ^ (salt * 0xD1B54A32D192ED03ull) ^ ((run + 1) * 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::vector<RandomParam> NumericParams(const Description& description, const BaseContainer& initial) {
  std::vector<RandomParam> out;
  for (const DescriptionEntry& e : description.Entries()) {
    const std::string type = e.type.Str();
    if (type != "REAL" && type != "LONG" && type != "BOOL" && type != "CYCLE" && type != "VECTOR") continue;
    RandomParam p;
    p.id = e.id;
    p.symbol = e.symbol.Str();
    p.type = type;
    // initial comes from the container passed in, so a new object's container yields its defaults.
    p.initial = initial.GetData(e.id);
    p.hasMin = e.settings.Contains(DESC_MIN);
    p.hasMax = e.settings.Contains(DESC_MAX);
    for (int part = 0; part < 3; ++part) {
      p.partMin[part] = DescriptionLimit(e.settings, DESC_MIN, part);
      p.partMax[part] = DescriptionLimit(e.settings, DESC_MAX, part);
    }
    // hasMin and hasMax gate every use of these limits in this file.
    p.min = std::min({p.partMin[0], p.partMin[1], p.partMin[2]});
    p.max = std::max({p.partMax[0], p.partMax[1], p.partMax[2]});
    const auto items = e.attributes.find("ITEMS");
    if (items != e.attributes.end()) p.items = itemsOf(items->second);
    out.push_back(p);
  }
  return out;
}

RandomRecord DrawRecord(const std::vector<RandomParam>& params, RandomSource& random) {
  const Profile profile = drawProfile(random);
  RandomRecord record;
  // Each record holds pointers into params, one value per parameter in params' order, so params
  // must outlive its records unchanged; the index k below relies on that order.
  for (const RandomParam& p : params) {
    if (random.Chance(profile.share))
      record.values.push_back({&p, nearValue(p, profile, random), "near"});
    else
      record.values.push_back({&p, p.initial, "default"});
  }
  for (int i = 0; i < profile.hostile && !params.empty(); ++i) {
    // Picks are independent, so one parameter can be hit twice and keep only its last value.
    const size_t k = random.Below(params.size());
    record.values[k].value = hostileValue(params[k], random);
    record.values[k].how = "hostile";
  }
  // A value drawn near the default may have landed on it.
  for (size_t k = 0; k < params.size(); ++k)
    if (sameValue(record.values[k].value, params[k].initial)) record.values[k].how = "default";
  return record;
}

bool RandomRecord::Hostile() const {
  for (const RecordValue& v : values)
    if (std::string(v.how) == "hostile") return true;
  return false;
}

void RandomRecord::ApplyTo(BaseContainer& bc) const {
  // Writes every value, defaults included, so a used container gets the listed parameters reset.
  // Parameters the record does not list are left as they were.
  for (const RecordValue& v : values) bc.SetData(v.param->id, v.value);
}

std::string RandomRecord::Text() const {
  // Lists only values not at their default, then counts the rest: 40 values with 3 moved end with
  // "(37) at its default".
  std::string text;
  size_t kept = 0;
  for (const RecordValue& v : values) {
    if (std::string(v.how) == "default") {
      ++kept;
      continue;
    }
    text +=
        "  " + std::to_string(v.param->id) + " " + v.param->symbol + " = " + ValueText(v.value) + " (" + v.how + ")\n";
  }
  text += "  every other of the " + std::to_string(values.size()) + " numeric parameters (" + std::to_string(kept) +
          ") at its default\n";
  return text;
}

std::string ValueText(const GeData& value) {
  switch (value.GetType()) {
    case DA::LONG:
      return std::to_string(value.GetInt32());
    case DA::REAL:
      return number(value.GetFloat());
    case DA::VECTOR: {
      const Vector v = value.GetVector();
      return number(v.x) + "," + number(v.y) + "," + number(v.z);
    }
    default:
      // Any other stored type prints as "(none)".
      return "(none)";
  }
}
