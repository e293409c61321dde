// The temple's three vertical lines and the eyebrow line, shaped by their region curves.
#include <iterator>

#include "chainShaping.h"
#include "stageCut.h"

using namespace headpath;

namespace {
constexpr Int32 kSkull = 1;   // M1
constexpr Int32 kTemple = 2;  // M2
constexpr Int32 kBrow = 4;    // M4
constexpr Int32 kTempleLines = 3;
// The eyebrow: from the brow grid down column 0 of the skull grid.
constexpr StagePoint kEyebrow[] = {M(kBrow, 1, 0),  M(kSkull, 1, 0), M(kSkull, 2, 0),
                                   M(kSkull, 3, 0), M(kSkull, 4, 0), M(kSkull, 5, 0)};
}  // namespace

Bool HeadObject::ShapeTempleCurves() {
  const point2DMap& temple = regionGrids[kTemple];
  const TempleParams& t = paramSet.temple;
  const Int32 n = temple.rowCount;
  for (Int32 c = 0; c < kTempleLines; ++c) {
    ChainScratch<Int32> chain(n, __FILE__, __LINE__);
    if (!chain.ok() || !temple.CopyColumnRange(0, n, c, chain.get(), false)) return false;
    ShapeChainByCurve(n, chain.get(), 2, 0, &t.cmDefTempleUZXC_[c], false);
    ShapeChainByCurve(n, chain.get(), 2, 1, &t.cmDefTempleUZYC_[c], false);
  }
  return true;
}

Bool HeadObject::ShapeEyebrow() {
  constexpr Int32 n = static_cast<Int32>(std::size(kEyebrow));
  Int32 chain[n];
  if (!PointsOf(kEyebrow, chain)) return false;
  const EBrowParams& b = paramSet.eBrow;
  if (!OffsetChainByCurveArc(n, chain, 0, &b.cmDefEyebrowLXC_, false)) return false;
  OffsetChainByCurve(n, chain, 0, 1, &b.cmDefEyebrowXYC_, false);
  OffsetChainByCurve(n, chain, 0, 2, &b.cmDefEyebrowXZC_, true);
  return true;
}
