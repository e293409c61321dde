/*
 * Region 6 of the head parameters: its static table, whose header lists only a banner, drives both
 * the defaults and the export.
 */
#include "uNoseParams.h"

#include "headerFormat.h"

namespace {
using namespace headerItem;
constexpr HeaderItem kHeader[] = {
    Banner(),
};
}  // namespace

constinit const RegionTable UNoseParams::kTable = {6, "UNose", "鼻上部", {}, {}, kHeader};

void UNoseParams::SetDefaults() { ApplyDefaults(kTable, this); }

Bool UNoseParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
