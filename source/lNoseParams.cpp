/*
 * Region 7, the lower nose, as one table: no field rows yet and a banner-only header, read by the
 * defaults and the export.
 */
#include "lNoseParams.h"

#include "headerFormat.h"

namespace {
using namespace headerItem;
constexpr HeaderItem kHeader[] = {
    Banner(),
};
}  // namespace

constinit const RegionTable LNoseParams::kTable = {7, "LNose", "鼻下部", {}, {}, kHeader};

void LNoseParams::SetDefaults() { ApplyDefaults(kTable, this); }

Bool LNoseParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
