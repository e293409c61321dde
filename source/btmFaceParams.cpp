/*
 * Defines region 14's table, whose header layout holds only a banner; defaults and header export
 * both run through that table.
 */
#include "btmFaceParams.h"

#include "headerFormat.h"

namespace {
using namespace headerItem;
constexpr HeaderItem kHeader[] = {
    Banner(),
};
}  // namespace

constinit const RegionTable BtmFaceParams::kTable = {14, "BtmFace", "底顔部", {}, {}, kHeader};

void BtmFaceParams::SetDefaults() { ApplyDefaults(kTable, this); }

Bool BtmFaceParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
