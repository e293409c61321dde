/*
 * Region 12, the back of the head, as one table: no field rows yet and a banner-only header, read
 * by the defaults and export.
 */
#include "headParams.h"

#include "headerFormat.h"

namespace {
using namespace headerItem;
constexpr HeaderItem kHeader[] = {
    Banner(),
};
}  // namespace

constinit const RegionTable HeadParams::kTable = {12, "Head", "頭部", {}, {}, kHeader};

void HeadParams::SetDefaults() { ApplyDefaults(kTable, this); }

Bool HeadParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
