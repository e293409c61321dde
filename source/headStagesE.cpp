// Stage group E: region grids and the two refinements (stages 66-87).
#include "headObject.h"

// Its stages come later; until then the group has nothing to run.
Bool HeadObject::RefineMesh() { return true; }
