/*
 * Region 15, the neck, as one table: no field rows yet and a banner-only header, read by both the
 * defaults and the export.
 */
#include "neckParams.h"

#include "headerFormat.h"

namespace {
using namespace headerItem;
constexpr HeaderItem kHeader[] = {
    Banner(),
};
}  // namespace

constinit const RegionTable NeckParams::kTable = {15, "Neck", "首部", {}, {}, kHeader};

void NeckParams::SetDefaults() { ApplyDefaults(kTable, this); }

Bool NeckParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
