#pragma once
// The geometry toolkit's umbrella header.
#include "host/host.h"
#include "moduleDeclaration.h"
#include "baseFileEx.h"
#include "cp932.h"
#include "splineDataEx.h"
#include "objectEx.h"
#include "mdlEllipsoid2.h"
#include "ringGridView.h"
