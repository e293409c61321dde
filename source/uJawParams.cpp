/*
 * Region 9 of the head parameters: its static table, whose header lists only a banner, drives both
 * the defaults and the export.
 */
#include "uJawParams.h"

#include "headerFormat.h"

namespace {
using namespace headerItem;
constexpr HeaderItem kHeader[] = {
    Banner(),
};
}  // namespace

constinit const RegionTable UJawParams::kTable = {9, "UJaw", "上顎部", {}, {}, kHeader};

void UJawParams::SetDefaults() { ApplyDefaults(kTable, this); }

Bool UJawParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
