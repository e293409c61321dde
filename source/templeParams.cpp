/*
 * Region 4 of the head parameters: its static table, whose header lists only a banner, drives both
 * the defaults and the export.
 */
#include "templeParams.h"

#include "headerFormat.h"

namespace {
using namespace headerItem;
constexpr HeaderItem kHeader[] = {
    Banner(),
};
}  // namespace

constinit const RegionTable TempleParams::kTable = {4, "Temple", "こめかみ部", {}, {}, kHeader};

void TempleParams::SetDefaults() { ApplyDefaults(kTable, this); }

Bool TempleParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
