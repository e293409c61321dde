// Stage group G: the neck (stages 105-112).
#include "headObject.h"

// Its stages come later; until then the group has nothing to run.
Bool HeadObject::BuildNeck() { return true; }
