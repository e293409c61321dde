#pragma once
// The host's debug output: diagnostics for the developer (assertions at unload, for example).
#include "host/hoststring.h"
#include "host/types.h"

// Writes text and a line feed to the standard error stream in one call, so that lines written on
// several threads at once stay whole.
HOST_API void GeConsoleOut(const String& text);
