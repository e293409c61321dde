// Stage group B: landmark depths (stages 12-18).
#include "headObject.h"

// Its stages come later; until then the group has nothing to run.
Bool HeadObject::PlaceLandmarks() { return true; }
