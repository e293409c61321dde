#pragma once
// Limits for values that go together. Each number's own limits (where it builds sound with the rest
// at their defaults) still let values fail together: about one in four random records of 1 to 20
// numbers, each within its limits, folds or crosses faces, mostly through pairs in the lips, nose and
// jaw, and no few numbers make most of it. Rounds of random
// records narrow, for each unsound record, the one side among the values it needs that lies farthest
// toward its own edge, to just short of that value: the least range that rules the record out.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "describedParams.h"
#include "recordShare.h"

// A number's edges where it builds sound alone, in the unit the description holds.
struct AloneLimit {
  Float min;
  Float max;
};

// The "LIMIT id label min max ..." lines of a sweep's output, by label; empty when unreadable.
std::map<std::string, AloneLimit> ReadSweepLimits(const std::string& path);

// Narrows the limits of params (those alone has) until a round of records is unsound at most
// target of the time, and prints each round and a LIMIT line per number. defaults by label.
void NarrowTogether(std::vector<DescribedParam>& params, const std::map<std::string, AloneLimit>& alone,
                    const std::map<std::string, Float>& defaults, Float target, const RecordJudge& judge);
