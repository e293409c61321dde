// Stage group D: face loops, brow, eye, nose and mouth (stages 39-65).
#include "headObject.h"

// Its stages come later; until then the group has nothing to run.
Bool HeadObject::BuildFeatures() { return true; }
