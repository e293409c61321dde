// Edits one after another in a rig's scene, as a user makes them: each value set, announced and the
// scene evaluated until it settles. A head keeps its curves and the rig reads the fields of the build
// that told it, from one edit to the next; after every edit the head must be the head a new object
// builds from the same parameters, and the eyes where a re-layout from the parameters puts them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "headParamMapping.h"
#include "headRigFixture.h"
#include "host/generate.h"
#include "support/meshFixture.h"

namespace {
// An edit: the parameter named name set to its value before the sequence times factor (a curve: its
// middle knot's height times factor); 1 sets it back.
struct Edit {
  const char* name;
  Float factor;
};

// The description id of the field or curve named name; -1 when there is none.
Int32 idOf(const char* name) {
  Int32 id = -1;
  HeadParamSet({}).ForEachRegion([&](const auto& region) {
    const RegionTable& table = std::remove_cvref_t<decltype(region)>::kTable;
    for (const FieldRow& row : table.fields)
      if (std::strcmp(row.name, name) == 0) id = row.id;
    for (const CurveRow& row : table.curves)
      if (std::strcmp(row.pattern, name) == 0) id = row.id;
  });
  return id;
}

// The eye as the rig placed it.
struct EyePlacement {
  Matrix mg;
  Float diameter;
  bool operator==(const EyePlacement& o) const { return mg == o.mg && diameter == o.diameter; }
};

class HeadEditSequence : public HeadRig {
 protected:
  // Evaluates the scene until a pass rebuilds nothing; false when it does not settle.
  Bool settle() {
    for (int pass = 0; pass < 8; ++pass) {
      const RigMembers m = members();
      const BaseObject* before[3] = {m.head ? m.head->GetCache() : nullptr, m.eyeNeg ? m.eyeNeg->GetCache() : nullptr,
                                     m.eyePos ? m.eyePos->GetCache() : nullptr};
      ExecutePasses(doc_);
      const RigMembers n = members();
      if (n.head && n.head->GetCache() == before[0] && n.eyeNeg->GetCache() == before[1] &&
          n.eyePos->GetCache() == before[2] && before[0])
        return true;
    }
    return false;
  }

  // Sets the parameter as the edit asks, from start (the head's container before the sequence).
  void apply(const Edit& edit, const BaseContainer& start) {
    BaseObject* head = members().head;
    BaseContainer* bc = head->GetDataInstance();
    const Int32 id = idOf(edit.name);
    ASSERT_GE(id, 0) << edit.name;
    const GeData* was = start.GetDataPointer(id);
    ASSERT_NE(was, nullptr) << edit.name;
    if (was->GetType() == DA::CUSTOMDATA) {
      const auto* curve = static_cast<const SplineData*>(start.GetCustomDataType(id, CUSTOMDATATYPE_SPLINE));
      ASSERT_NE(curve, nullptr);
      GeData changed = GeData::FromCustomData(*curve);
      auto* knots = static_cast<SplineData*>(changed.GetCustomData());
      const CustomSplineKnot k = *knots->GetKnot(1);
      ASSERT_TRUE(knots->SetKnot(1, Vector(k.vPos.x, k.vPos.y * edit.factor, k.vPos.z), k.lFlagsSettings, false,
                                 k.vTangentLeft, k.vTangentRight, k.interpol));
      bc->SetData(id, std::move(changed));
    } else {
      bc->SetFloat(id, was->GetFloat() * edit.factor);
    }
    const DescID changedId(id);
    DescriptionPostSetValue set;
    set.flags = DESCFLAGS_USERCHANGE;
    set.descid = &changedId;
    head->Message(MSG_DESCRIPTION_VALIDATE, &set);
  }

  std::vector<EyePlacement> eyes() const {
    std::vector<EyePlacement> out;
    const RigMembers m = members();
    for (const BaseObject* eye : {m.eyeNeg, m.eyePos})
      out.push_back({eye->GetMg(), eye->GetDataInstance()->GetFloat(OEYEBALL_DIAMETER)});
    return out;
  }
};

// A head object of its own with the parameters of head (without the link to its rig), built once.
MeshSnapshot freshBuild(const BaseObject* head) {
  BaseObject* fresh = BaseObject::Alloc(ID_OHEAD);
  EXPECT_NE(fresh, nullptr);
  if (!fresh) return {};
  *fresh->GetDataInstance() = *head->GetDataInstance();
  fresh->GetDataInstance()->RemoveData(OHEAD_RIG_LINK);
  const OwnedObject built{static_cast<ObjHeadData*>(fresh->GetNodeData())->BuildHead(fresh)};
  MeshSnapshot mesh;
  EXPECT_NE(built.poly(), nullptr);
  if (built.poly()) mesh = TakeSnapshot(built.poly());
  BaseObject::Free(fresh);
  return mesh;
}

TEST_F(HeadEditSequence, EveryEditGivesTheHeadAndEyesOfItsParameters) {
  struct Sequence {
    const char* what;
    std::vector<Edit> edits;
  };
  const Sequence sequences[] = {
      {"a field, another, the first back", {{"cmDefTempleRto", 1.1}, {"cmL_DefNeck", 0.95}, {"cmDefTempleRto", 1.0}}},
      {"a curve, a field, the curve back", {{"cmDefSideHeadFrZXC_", 1.2}, {"cmDefTempleRto", 1.1}, {"cmDefSideHeadFrZXC_", 1.0}}},
      {"one curve again and again", {{"cmDefUEyelidXYC_", 0.9}, {"cmDefUEyelidXYC_", 1.1}, {"cmDefUEyelidXYC_", 1.0}}},
      {"the eyeball radius, a curve, the radius back",
       {{"cmR_DefEyeball", 1.1}, {"cmDefSideHeadFrZXC_", 1.2}, {"cmR_DefEyeball", 1.0}}},
  };
  ASSERT_TRUE(settle());
  for (const Sequence& sequence : sequences) {
    SCOPED_TRACE(sequence.what);
    const BaseContainer start = *members().head->GetDataInstance();
    for (std::size_t step = 0; step < sequence.edits.size(); ++step) {
      SCOPED_TRACE(step);
      apply(sequence.edits[step], start);
      ASSERT_TRUE(settle());
      const BaseObject* head = members().head;
      const auto* built = dynamic_cast<const PolygonObject*>(head->GetCache());
      ASSERT_NE(built, nullptr);
      EXPECT_TRUE(TakeSnapshot(built) == freshBuild(head)) << "the head differs from a new head's";
      const std::vector<EyePlacement> placed = eyes();
      ASSERT_TRUE(relayoutMessage());  // a re-layout outside a build reads the parameters afresh
      EXPECT_TRUE(eyes() == placed) << "the eyes differ from a re-layout's";
    }
  }
}
}  // namespace
