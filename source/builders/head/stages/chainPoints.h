#pragma once
// The point chains that the nose and mouth stages shape by curves, read from path points.
#include <span>

#include "stageCut.h"

namespace headpath {

// Contract: out holds chain.size() entries. Writes the chain's point indices into out; false when a
// landmark slot of the chain is unset or when its two ends lie at one coordinate on axis (0 x, 1 y,
// 2 z): the chain then has no parameter along that axis, and a shaping by it would divide by zero.
Bool ChainPoints(const HeadObject& head, std::span<const StagePoint> chain, Int32 axis, Int32* out);

}  // namespace headpath
