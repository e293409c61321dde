#pragma once
// How often values that each lie within their limits fail together: random records of 1 to 20
// numbers drawn uniformly inside the description's limits (a VECTOR's parts one by one), each built
// with the rest at their defaults and judged. Each unsound record is cut down to the values it
// needs to stay unsound, so the numbers (and pairs) that take part in most failures show.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "describedParams.h"

// One value of a record: the number (or part) and what it is set to.
using RecordValue = std::pair<const DescribedParam*, Float>;

// Draws records from seed, judges each by judge ("" for sound), and prints the share of unsound
// records and which numbers and pairs took part in them.
void MeasureRecordShare(const std::vector<DescribedParam>& params, Int32 records, std::uint64_t seed,
                        const std::function<std::string(const std::vector<RecordValue>&)>& judge);
