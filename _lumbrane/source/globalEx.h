#pragma once
// The geometry toolkit's umbrella header.
#include "host/host.h"
#include "moduleDeclaration.h"
