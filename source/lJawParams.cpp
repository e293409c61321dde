#include "lJawParams.h"

#include "headerFormat.h"

namespace {
using namespace headerItem;
constexpr HeaderItem kHeader[] = {
    Banner(),
};
}  // namespace

constinit const RegionTable LJawParams::kTable = {11, "LJaw", "下顎部", {}, {}, kHeader};

void LJawParams::SetDefaults() { ApplyDefaults(kTable, this); }

Bool LJawParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
