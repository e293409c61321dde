/*
 * Region 2, the brow, as one table: no field rows yet and a banner-only header, read by both the
 * defaults and the export.
 */
#include "eBrowParams.h"

#include "headerFormat.h"

namespace {
using namespace headerItem;
constexpr HeaderItem kHeader[] = {
    Banner(),
};
}  // namespace

constinit const RegionTable EBrowParams::kTable = {2, "EBrow", "眉部", {}, {}, kHeader};

void EBrowParams::SetDefaults() { ApplyDefaults(kTable, this); }

Bool EBrowParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
