/*
 * Region 11, the lower jaw, as one table whose single field row, cmT_DefChin, drives both the
 * defaults and the exported header.
 */
#include "lJawParams.h"

#include "headerFormat.h"

namespace {
using J = LJawParams;
using S = Storage;
using F = ValueForm;

constexpr FieldRow kFields[] = {
    {PARAM_FIELD(J, cmT_DefChin), 1387, S::AsIs, 0.5, F::Plain, 4, 3, "厚み(Y)"},
};

using namespace headerItem;
// The header defines cmT_DefChin after the banner, so a field row added above needs its own Define
// here.
constexpr HeaderItem kHeader[] = {
    Banner(),
    Define("cmT_DefChin"),
};
}  // namespace

constinit const RegionTable LJawParams::kTable = {11, "LJaw", "下顎部", kFields, {}, kHeader};

void LJawParams::SetDefaults() { ApplyDefaults(kTable, this); }

Bool LJawParams::ExportDef(const String& folder) const { return WriteRegionHeader(kTable, this, folder); }
