#include "buildRefusal.h"

#include "doubleEyelid.h"
#include "paramNames.h"

namespace {
// The fold's loops are cut across the columns between its two ends: it needs one at least.
constexpr Int32 kDoubleEyelidMinColumns = 3;
constexpr Int32 kDoubleEyelidBeginId = 1087;
constexpr Int32 kDoubleEyelidEndId = 1088;
}  // namespace

std::string HeadBuildRefusal(const HeadParamSet& record) {
  const EyeParams& e = record.eye;
  // The fold runs along the surround rings from its first column to a later one, on a cut path.
  const Int32 begin = e.cmDefDblEyelidBegin;
  const Int32 end = e.cmdefDblEyelidEnd;
  if (e.cmDefDblEyelid && (!DoubleEyelidRangeValid(begin, end) || end - begin + 1 < kDoubleEyelidMinColumns))
    return "the double eyelid runs from " + HeadParamName(kDoubleEyelidBeginId) + " " + std::to_string(begin) + " to " +
           HeadParamName(kDoubleEyelidEndId) + " " + std::to_string(end) + ", but its last column must lie " +
           std::to_string(kDoubleEyelidMinColumns - 1) + " to " + std::to_string(kDoubleEyelidMaxColumns - 1) +
           " columns after its first, both among the columns 0.." + std::to_string(kDoubleEyelidLastColumn) +
           ": change cmDefDblEyelidBegin or cmdefDblEyelidEnd";
  return "";
}

std::string HeadRefusal(HeadParamSet& record) {
  std::string refusal;
  if (record.Validate(false, nullptr, &refusal)) return HeadBuildRefusal(record);
  // FIX leaves what the build's own relations read as it is: they are named with the check's.
  const std::string build = HeadBuildRefusal(record);
  return build.empty() ? refusal : refusal + "; and " + build;
}
