/*
 * Region 8, the nose wings, as one table: no field rows yet and a banner-only header, read by the
 * defaults and the export.
 */
#include "lNoseWParams.h"

#include "headerFormat.h"

namespace {
using namespace headerItem;
constexpr HeaderItem kHeader[] = {
    Banner(),
};
}  // namespace

constinit const RegionTable LNoseWParams::kTable = {8, "LNoseW", "鼻翼部", {}, {}, kHeader};

void LNoseWParams::SetDefaults() { ApplyDefaults(kTable, this); }

Bool LNoseWParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
