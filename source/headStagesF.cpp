// Stage group F: detail shaping (stages 88-104).
#include "headObject.h"

// Its stages come later; until then the group has nothing to run.
Bool HeadObject::ShapeDetails() { return true; }
