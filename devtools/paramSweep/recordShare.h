#pragma once
// How often values that each lie within their limits fail together: random records of numbers drawn
// uniformly inside the description's limits (a VECTOR's parts one by one), or within a share of the
// way from each default toward its limits, each built with the rest at their defaults and judged.
// Each unsound record is cut down to the values it needs to stay unsound, so the numbers (and pairs)
// that take part in most failures show.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "describedParams.h"

// One value of a record: the number (or part) and what it is set to.
using RecordValue = std::pair<const DescribedParam*, Float>;

// Judges a record: "" for sound, "refused" when the build's check refuses it, else the faults.
using RecordJudge = std::function<std::string(const std::vector<RecordValue>&)>;

// How a record is drawn: 1 to most numbers, each anywhere from its default to reach of the way to
// either limit (1: anywhere inside the limits).
struct RecordDraw {
  Int32 most;
  Float reach;
};

inline constexpr RecordDraw kAnywhere{20, 1.0};
inline constexpr RecordDraw kHalfWay{10, 0.5};

struct UnsoundRecord {
  Int32 index;                     // which of the records drawn
  std::string why;                 // the faults of the record as drawn
  std::vector<RecordValue> needs;  // the values it needs to stay unsound
};

struct RecordShare {
  Int32 records = 0;
  Int32 refused = 0;
  std::vector<UnsoundRecord> unsound;
};

// Draws records from seed among params that have both limits and judges each; defaultOf gives a
// number's default.
RecordShare JudgeRecords(const std::vector<DescribedParam>& params, Int32 records, std::uint64_t seed, RecordDraw draw,
                         const std::function<Float(const DescribedParam&)>& defaultOf, const RecordJudge& judge);

// Prints each unsound record, the share, and which numbers and groups took part most.
void PrintRecordShare(const RecordShare& share, std::uint64_t seed, RecordDraw draw);
