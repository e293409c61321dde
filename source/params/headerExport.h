#pragma once
// The header export of a whole record with what it did: the fifteen region files written into the
// folder defaultParams beside the module, each replacing its earlier file only once it is complete.
#include <string>
#include <vector>

#include "headParamSet.h"

struct HeaderExportReport {
  // The exported value that is not finite ("cmDefTempleRto = inf"); nothing was written.
  std::string nonFinite;
  // The folder or file that could not be written, and why.
  std::string failedPath;
  std::string reason;
  // The header files replaced before the failure (or all fifteen), by name, in export order.
  std::vector<std::string> replaced;
};

// The first value the export would write that is not finite: a field's (a vector's part named after
// it) or a curve knot's position or tangent. False, name untouched, when every value is finite.
Bool FindNonFiniteExportValue(const HeadParamSet& record, std::string& name);

// The suffix of the file a header is written into before it replaces the header itself.
inline constexpr const char* kPartialSuffix = ".partial";

// Writes the fifteen header files (HeadParamSet::ExportDefaultParams) and fills report. Refuses a
// record with a value that is not finite before anything is created or written. The first file that
// cannot be written ends the export: it and the later files keep what they held, and no partial
// file is left beside them.
Bool ExportHeaderFiles(const HeadParamSet& record, HeaderExportReport& report);
