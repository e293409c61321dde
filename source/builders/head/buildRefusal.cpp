#include "buildRefusal.h"

#include "doubleEyelid.h"

namespace {
// The fold's loops are cut across the columns between its two ends: it needs one at least.
constexpr Int32 kDoubleEyelidMinColumns = 3;
}  // namespace

std::string HeadBuildRefusal(const HeadParamSet& record) {
  const EyeParams& e = record.eye;
  // The fold runs along the surround rings from its first column to a later one, on a cut path.
  const Int32 begin = e.cmDefDblEyelidBegin;
  const Int32 end = e.cmdefDblEyelidEnd;
  if (e.cmDefDblEyelid && (!DoubleEyelidRangeValid(begin, end) || end - begin + 1 < kDoubleEyelidMinColumns))
    return "the double eyelid runs from cmDefDblEyelidBegin " + std::to_string(begin) + " to cmdefDblEyelidEnd " +
           std::to_string(end) + ", which must be a column of 0.." + std::to_string(kDoubleEyelidLastColumn) + " " +
           std::to_string(kDoubleEyelidMinColumns - 1) + " to " + std::to_string(kDoubleEyelidMaxColumns - 1) +
           " columns after it: change cmDefDblEyelidBegin or cmdefDblEyelidEnd";
  return "";
}
