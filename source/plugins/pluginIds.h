#pragma once
// Plug-in ids of the module's three object types.
#include "host/types.h"

constexpr Int32 ID_OEYEBALL = 1033465;
constexpr Int32 ID_OHEADBLD = 1033839;
constexpr Int32 ID_OHEAD = 1033840;
