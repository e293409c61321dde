/*
 * Region 10, the mouth, as one table: no field rows yet and a banner-only header, read by both the
 * defaults and the export.
 */
#include "mouthParams.h"

#include "headerFormat.h"

namespace {
using namespace headerItem;
constexpr HeaderItem kHeader[] = {
    Banner(),
};
}  // namespace

constinit const RegionTable MouthParams::kTable = {10, "Mouth", "口部", {}, {}, kHeader};

void MouthParams::SetDefaults() { ApplyDefaults(kTable, this); }

Bool MouthParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
