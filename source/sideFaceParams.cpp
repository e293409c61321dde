/*
 * Region 13 of the head parameters: its static table, whose header lists only a banner, drives
 * both the defaults and the header export.
 */
#include "sideFaceParams.h"

#include "headerFormat.h"

namespace {
using namespace headerItem;
constexpr HeaderItem kHeader[] = {
    Banner(),
};
}  // namespace

constinit const RegionTable SideFaceParams::kTable = {13, "SideFace", "側顔部", {}, {}, kHeader};

void SideFaceParams::SetDefaults() { ApplyDefaults(kTable, this); }

Bool SideFaceParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
