/*
 * Region 5, the cheek, as one table: no field rows yet and a banner-only header, read by both the
 * defaults and the export.
 */
#include "cheekParams.h"

#include "headerFormat.h"

namespace {
using namespace headerItem;
constexpr HeaderItem kHeader[] = {
    Banner(),
};
}  // namespace

constinit const RegionTable CheekParams::kTable = {5, "Cheek", "頬部", {}, {}, kHeader};

void CheekParams::SetDefaults() { ApplyDefaults(kTable, this); }

Bool CheekParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
