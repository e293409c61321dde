// The header export of a whole record: the fifteen region files into one folder beside the module.
#include "headerExport.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <type_traits>

#include "cFormat.h"
#include "headerFormat.h"

namespace {
std::string ValueOf(Float v) {
  std::string s;
  AppendFormatC(s, "%g", v);
  return s;
}

// The first non-finite value among the exported fields and curves of one region table.
Bool FindNonFiniteIn(const RegionTable& table, const void* record, std::string& name) {
  void* rec = const_cast<void*>(record);
  for (const FieldRow& row : table.fields) {
    if (row.form == ValueForm::None || row.form == ValueForm::Literal) continue;
    if (row.ref.kind == FieldKind::Float) {
      const Float v = FloatOf(row, rec);
      if (std::isfinite(v)) continue;
      name = std::string(row.name) + " = " + ValueOf(v);
      return true;
    }
    if (row.ref.kind == FieldKind::Vector) {
      const Vector& v = VectorOf(row, rec);
      const Float parts[] = {v.x, v.y, v.z};
      const char* const axes[] = {"x", "y", "z"};
      for (int i = 0; i < 3; ++i) {
        if (std::isfinite(parts[i])) continue;
        name = std::string(row.name) + "." + axes[i] + " = " + ValueOf(parts[i]);
        return true;
      }
    }
  }
  for (const CurveRow& row : table.curves) {
    const SplineData* data = CurveOf(row, record).GetData();
    if (!data) continue;
    for (Int32 k = 0; k < data->GetKnotCount(); ++k) {
      const CustomSplineKnot* knot = data->GetKnot(k);
      if (!knot) continue;
      const Float values[] = {knot->vPos.x,         knot->vPos.y,          knot->vTangentLeft.x,
                              knot->vTangentLeft.y, knot->vTangentRight.x, knot->vTangentRight.y};
      for (Float v : values) {
        if (std::isfinite(v)) continue;
        char curve[kCurveNameSize];
        FormatCurveName(curve, row.pattern, row.number);
        name = std::string("the curve ") + curve + ", knot " + std::to_string(k) + " = " + ValueOf(v);
        return true;
      }
    }
  }
  return false;
}

// Writes the region's text into a file beside target, which replaces target only once it is complete
// and closed: a full disk or any other failure leaves the earlier file as it was, and the partial
// file is removed.
Bool ReplaceRegionHeader(const RegionTable& table, const void* record, const Filename& target, std::string& reason) {
  const Filename partial(target.GetString() + String(kPartialSuffix));
  const std::string partialPath = partial.GetSystemPath();
  if (WriteRegionHeaderTo(table, record, partial, &reason)) {
    errno = 0;
    if (std::rename(partialPath.c_str(), target.GetSystemPath().c_str()) == 0) return true;
    reason = SystemReason("it could not be replaced");
  }
  // unlink, not remove: a folder in the partial file's place is not the export's to delete.
  ::unlink(partialPath.c_str());
  return false;
}
}  // namespace

Bool FindNonFiniteExportValue(const HeadParamSet& record, std::string& name) {
  Bool found = false;
  record.ForEachRegion([&](const auto& region) {
    found = found || FindNonFiniteIn(std::remove_cvref_t<decltype(region)>::kTable, &region, name);
  });
  return found;
}

Bool ExportHeaderFiles(const HeadParamSet& record, HeaderExportReport& report) {
  report = HeaderExportReport{};
  // A value that is not finite would be written as "inf" or "nan", which no compiler takes.
  if (FindNonFiniteExportValue(record, report.nonFinite)) return false;
  const String pluginPath = GeGetPluginPath().GetString();
  // Without the module's folder the name would be "\defaultParams" alone, a folder at the root.
  if (pluginPath.IsEmpty()) {
    report.reason = "the module's folder is not known";
    return false;
  }
  const String folder = pluginPath + String::FromUtf8("\\defaultParams");
  if (!GeFExist(Filename(folder), true)) {
    errno = 0;
    if (!GeFCreateDir(Filename(folder))) {
      report.failedPath = Filename(folder).GetSystemPath();
      report.reason = SystemReason("the folder could not be created");
      return false;
    }
  }
  Bool ok = true;
  // Each region's file in record order; after the first failure no later one is written.
  record.ForEachRegion([&](const auto& region) {
    if (!ok) return;
    const RegionTable& table = std::remove_cvref_t<decltype(region)>::kTable;
    const Filename target(folder + HeaderFileName(table));
    ok = ReplaceRegionHeader(table, &region, target, report.reason);
    if (ok)
      report.replaced.push_back(target.GetFileString().Str());
    else
      report.failedPath = target.GetSystemPath();
  });
  return ok;
}

Bool HeadParamSet::ExportDefaultParams() const {
  HeaderExportReport report;
  return ExportHeaderFiles(*this, report);
}
