// The header export of a whole record: the fifteen region files into one folder beside the module.
#include "headParamSet.h"

Bool HeadParamSet::ExportDefaultParams() const {
  const String pluginPath = GeGetPluginPath().GetString();
  // Without the module's folder the name would be "\defaultParams" alone, a folder at the root.
  if (pluginPath.IsEmpty()) return false;
  const String folder = pluginPath + String::FromUtf8("\\defaultParams");
  if (!GeFExist(Filename(folder), true) && !GeFCreateDir(Filename(folder))) return false;
  Bool ok = true;
  // Record order; after the first failure no later writer runs.
  ForEachRegion([&](const auto& region) { ok = ok && region.ExportDef(folder); });
  return ok;
}
