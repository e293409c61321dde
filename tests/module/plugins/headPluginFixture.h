#pragma once
// An Ohead registered with the host, in a document, and the ways a user changes it: setting a
// parameter (with the host's MSG_DESCRIPTION_VALIDATE) and pressing a button (MSG_DESCRIPTION_COMMAND).
#include <gtest/gtest.h>

#include <string>

#include "host/host.h"
#include "host/splinedata.h"
#include "objHead.h"
#include "pluginIds.h"
#include "pluginObjectFixture.h"
#include "resourceStrings.h"

class HeadPlugin : public PluginObjectTest {
 protected:
  HeadPlugin() : PluginObjectTest(RegisterObjHead, ID_OHEAD, "My Head") {}

  ObjHeadData* data() { return static_cast<ObjHeadData*>(op_->GetNodeData()); }
  // The host's message after a parameter was set; the user's edits carry flag 0x10.
  Bool announce(Int32 id, Int32 flags = 0x10) {
    const DescID descId(id);
    DescriptionPostSetValue set;
    set.flags = flags;
    set.descid = &descId;
    return op_->Message(MSG_DESCRIPTION_VALIDATE, &set);
  }
  void userSets(Int32 id, Int32 value) {
    bc()->SetInt32(id, value);
    announce(id);
  }
  Bool enabled(Int32 id) { return data()->GetDEnabling(op_, DescID(id), GeData(), DESCFLAGS_ENABLE::NONE, nullptr); }
};

// "" when the two curves have the same knots (positions, tangents, flags, interpolation), else the
// first difference.
inline std::string CurveDifference(const SplineData* a, const SplineData* b) {
  if (!a || !b) return a == b ? "" : "one curve is missing";
  if (a->GetKnotCount() != b->GetKnotCount())
    return "knot counts " + std::to_string(a->GetKnotCount()) + " and " + std::to_string(b->GetKnotCount());
  for (Int32 k = 0; k < a->GetKnotCount(); ++k) {
    const CustomSplineKnot* x = a->GetKnot(k);
    const CustomSplineKnot* y = b->GetKnot(k);
    if (!(x->vPos == y->vPos) || !(x->vTangentLeft == y->vTangentLeft) || !(x->vTangentRight == y->vTangentRight) ||
        x->lFlagsSettings != y->lFlagsSettings || x->interpol != y->interpol)
      return "knot " + std::to_string(k);
  }
  return "";
}

// "" when the two container values are the same (curves knot by knot), else how they differ.
inline std::string DataDifference(const GeData& a, const GeData& b) {
  if (a.GetType() != b.GetType()) return "types differ";
  switch (a.GetType()) {
    case DA::LONG:
      return a.GetInt32() == b.GetInt32() ? "" : std::to_string(a.GetInt32()) + " vs " + std::to_string(b.GetInt32());
    case DA::REAL:
      return a.GetFloat() == b.GetFloat() ? "" : std::to_string(a.GetFloat()) + " vs " + std::to_string(b.GetFloat());
    case DA::VECTOR:
      return a.GetVector() == b.GetVector() ? "" : "vectors differ";
    case DA::STRING:
      return a.GetString() == b.GetString() ? "" : "texts differ";
    case DA::LINK:
      return a.GetLink() == b.GetLink() ? "" : "links differ";
    case DA::CUSTOMDATA:
      return CurveDifference(dynamic_cast<const SplineData*>(a.GetCustomData()),
                             dynamic_cast<const SplineData*>(b.GetCustomData()));
    case DA::NIL:
      return "";
  }
  return "";
}
