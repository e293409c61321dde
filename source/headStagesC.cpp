// Stage group C: the side head (stages 19-38).
#include "headObject.h"

// Its stages come later; until then the group has nothing to run.
Bool HeadObject::BuildSideHead() { return true; }
