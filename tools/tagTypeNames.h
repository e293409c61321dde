#pragma once
// The names the host program shows for the tag types it knows.
#include "host/host.h"

// "phong", "texture", "polygonselection" or "pointselection"; null for any other type.
const char* TagTypeName(Int32 type);
