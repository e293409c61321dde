// A curve's block of #define lines for the header export.
#include <string>

#include "cFormat.h"
#include "cp932.h"
#include "host/memory.h"
#include "splineDataEx.h"

namespace {
// The formats as the header files show them (UTF-8 here, code page 932 once converted).
constexpr const char* kMiddlePositionFormat = "#define %s%s%d \tXY(% .03f, % .03f)\t//\t中間%d点の値\n";
// Takes the name, tangent suffix, middle suffix, knot number, left x and y, right x and y, then
// the number again for the comment; the space flag puts a blank where a minus sign would be.
constexpr const char* kMiddleTangentFormat =
    "#define %s%s%s%d\tTAN(TANL(% .03f, % .03f), TANR(% .03f, % .03f))\t//\t中間%d点の接線値\n";
// Eight lines, the last without a newline: start, knot 1, the numbered middle positions, stop,
// then the matching tangents. The two bare %s receive the lines already built from
// kMiddlePositionFormat and kMiddleTangentFormat.
constexpr const char* kBlockFormat =
    "#define %s%s  \tXY(% .03f, % .03f)\t//\t開始点の値\n"
    "#define %s%s%s \tXY(% .03f, % .03f)\t//\t中間%s点の値\n"
    "%s"
    "#define %s%s  \tXY(% .03f, % .03f)\t//\t停止点の値\n"
    "#define %s%s%s \tTAN(TANL(% .03f, % .03f), TANR(% .03f, % .03f))\t//\t開始点の接線値\n"
    "#define %s%s%s%s\tTAN(TANL(% .03f, % .03f), TANR(% .03f, % .03f))\t//\t中間%s点の接線値\n"
    "%s"
    "#define %s%s%s \tTAN(TANL(% .03f, % .03f), TANR(% .03f, % .03f))\t//\t停止点の接線値";
}  // namespace

// Knot 0 is the start, knot 1 the first middle, knots 2 .. count - 2 the numbered middles and
// count - 1 the stop. On success out holds a host block with the text and its zero, and its length
// counts that zero.
Bool SplineDataEx::WriteCurveDefines(Int32 count, CurveDefineText& out, const char* name, const char* suffixB,
                                     const char* suffixM, const char* suffixE, const char* suffixT) const {
  if (!data || count < 3 || count != data->GetKnotCount()) return false;
  if (!name || !suffixB || !suffixM || !suffixE || !suffixT) return false;
  std::string middleFormat, tangentFormat, blockFormat;
  // The formats are converted on every call because the header bytes must be code page 932; a
  // character missing from the conversion table fails the whole export.
  if (!ToCp932(kMiddlePositionFormat, middleFormat) || !ToCp932(kMiddleTangentFormat, tangentFormat) ||
      !ToCp932(kBlockFormat, blockFormat))
    return false;

  const CustomSplineKnot* first = data->GetKnot(0);
  const CustomSplineKnot* second = data->GetKnot(1);
  const CustomSplineKnot* last = data->GetKnot(count - 1);
  if (!first || !second || !last) return false;

  std::string middlePositions, middleTangents;
  // Example: count 5 writes knots 2 and 3 here, while knot 1 goes into the block and knot 4 is the
  // stop.
  for (Int32 k = 2; k <= count - 2; ++k) {
    const CustomSplineKnot* knot = data->GetKnot(k);
    if (!knot) return false;
    const Vector &p = knot->vPos, &l = knot->vTangentLeft, &r = knot->vTangentRight;
    if (!AppendFormatC(middlePositions, middleFormat.c_str(), name, suffixM, k, p.x, p.y, k) ||
        !AppendFormatC(middleTangents, tangentFormat.c_str(), name, suffixT, suffixM, k, l.x, l.y, r.x, r.y, k))
      return false;
  }
  // With three knots the single middle knot has no number: a blank keeps its name aligned.
  const char* middleNumber = count == 3 ? " " : "1";
  // In the comment the lone middle knot has no number at all.
  const char* middleCommentNumber = count == 3 ? "" : "1";

  const Vector &p0 = first->vPos, &l0 = first->vTangentLeft, &r0 = first->vTangentRight;
  const Vector &p1 = second->vPos, &l1 = second->vTangentLeft, &r1 = second->vTangentRight;
  const Vector &pn = last->vPos, &ln = last->vTangentLeft, &rn = last->vTangentRight;
  std::string block;
  if (!AppendFormatC(block, blockFormat.c_str(),                                                         //
                     name, suffixB, p0.x, p0.y,                                                          //
                     name, suffixM, middleNumber, p1.x, p1.y, middleCommentNumber,                       //
                     middlePositions.c_str(),                                                            //
                     name, suffixE, pn.x, pn.y,                                                          //
                     name, suffixT, suffixB, l0.x, l0.y, r0.x, r0.y,                                     //
                     name, suffixT, suffixM, middleNumber, l1.x, l1.y, r1.x, r1.y, middleCommentNumber,  //
                     middleTangents.c_str(),                                                             //
                     name, suffixT, suffixE, ln.x, ln.y, rn.x, rn.y))
    return false;

  // The size includes the terminating zero, and that is the length reported.
  const Int size = static_cast<Int>(block.size()) + 1;
  char* text = static_cast<char*>(SystemInterface::Alloc(size, __FILE__, __LINE__));
  if (!text) return false;
  block.copy(text, block.size());
  // block.copy writes no zero, so it is added here.
  text[block.size()] = '\0';
  // Ownership of text passes to out; every failure before this point leaves out untouched.
  out.text = text;
  out.length = static_cast<Int32>(size);
  return true;
}
