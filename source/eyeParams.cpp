/*
 * Region 3, the eye, as one table: no field rows yet and a banner-only header, read by both the
 * defaults and the export.
 */
#include "eyeParams.h"

#include "headerFormat.h"

namespace {
using namespace headerItem;
constexpr HeaderItem kHeader[] = {
    Banner(),
};
}  // namespace

constinit const RegionTable EyeParams::kTable = {3, "Eye", "目部", {}, {}, kHeader};

void EyeParams::SetDefaults() { ApplyDefaults(kTable, this); }

Bool EyeParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
