// Every number the head, the eyeball and the head rig show, at its minimum and at its maximum (each
// part of a vector on its own), the others at their defaults: the object builds, and the mesh judge
// the limits were chosen by finds it sound against the build of the defaults with the same whole
// numbers. The limits are read
// from the descriptions as the host shows them, so a limit added or changed is walked too. The walk
// is split into shards that run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "headRigFixture.h"
#include "host/description.h"
#include "host/host.h"
#include "pluginIds.h"
#include "pluginObjectFixture.h"
#include "support/meshSoundness.h"

namespace {
// One end of one number: a REAL or LONG, or one part of a VECTOR.
struct LimitEnd {
  const DescriptionEntry* entry;
  Int32 part;  // 0..2 of a VECTOR, else 0
  Bool max;
  Float value;
  std::string text() const {
    return entry->symbol.Str() + (entry->type.Str() == "VECTOR" ? std::string(".") + "xyz"[part] : "") + " at its " +
           (max ? "maximum " : "minimum ") + std::to_string(value);
  }
};

std::vector<LimitEnd> limitEnds(const Description& description) {
  std::vector<LimitEnd> out;
  for (const DescriptionEntry& e : description.Entries()) {
    const std::string type = e.type.Str();
    if (type != "REAL" && type != "LONG" && type != "VECTOR") continue;
    for (Int32 part = 0; part < (type == "VECTOR" ? 3 : 1); ++part)
      for (const Bool max : {false, true})
        if (e.settings.Contains(max ? DESC_MAX : DESC_MIN))
          out.push_back({&e, part, max, DescriptionLimit(e.settings, max ? DESC_MAX : DESC_MIN, part)});
  }
  return out;
}

// Writes the end's value into bc as the editor would.
void setEnd(BaseContainer& bc, const LimitEnd& end) {
  const std::string type = end.entry->type.Str();
  if (type == "LONG") {
    bc.SetInt32(end.entry->id, static_cast<Int32>(end.value));
  } else if (type == "VECTOR") {
    Vector v = bc.GetVector(end.entry->id);
    (end.part == 0 ? v.x : end.part == 1 ? v.y : v.z) = end.value;
    bc.SetVector(end.entry->id, v);
  } else {
    bc.SetFloat(end.entry->id, end.value);
  }
}

constexpr int kShards = 6;

// The ends of this shard: every kShards-th, so each shard gets parameters of every region.
template <typename Check>
void walk(const Description& description, int shard, Check check) {
  const std::vector<LimitEnd> ends = limitEnds(description);
  ASSERT_FALSE(ends.empty());
  for (size_t k = static_cast<size_t>(shard); k < ends.size(); k += kShards) {
    const std::string why = check(ends[k]);
    EXPECT_EQ(why, "") << ends[k].text();
  }
}

// A generator object of one type, built with one end set at a time.
class GeneratorLimits : public PluginObjectTest, public testing::WithParamInterface<int> {
 protected:
  GeneratorLimits(Bool (*registerPlugin)(), Int32 type, MeshKind kind)
      : PluginObjectTest(registerPlugin, type, "Walked"), type_(type), kind_(kind) {}

  void walkAll() {
    {
      const OwnedObject def{generateOnce()};
      ASSERT_NE(def.poly(), nullptr);
      reference_ = TakeReference(def.poly(), kind_);
    }
    Description description;
    ASSERT_TRUE(description.LoadDescription(type_));
    walk(description, GetParam(), [&](const LimitEnd& end) {
      const BaseContainer saved = *bc();
      setEnd(*bc(), end);
      keepTogether(description, end);
      const OwnedObject result{generateOnce()};
      *bc() = saved;
      if (!result.poly()) return std::string("no object");
      // A whole number chooses the columns the mesh uses: with the rest at their defaults, the build
      // is its own baseline.
      const Bool count = end.entry->type.Str() == "LONG";
      const ReferenceMesh own = count ? TakeReference(result.poly(), kind_) : ReferenceMesh();
      return Unsoundness(result.poly(), count ? own : reference_, kind_ == MeshKind::Eyeball);
    });
  }

  // What the other numbers must do for this end to be tried alone: nothing for the head.
  virtual void keepTogether(const Description&, const LimitEnd&) {}

 private:
  Int32 type_;
  MeshKind kind_;
  ReferenceMesh reference_;
};

class HeadLimits : public GeneratorLimits {
 protected:
  HeadLimits() : GeneratorLimits(RegisterObjHead, ID_OHEAD, MeshKind::HeadHalf) {}
};

// The eyeball's diameters are scales of it: one at a limit takes the other lengths along by the same
// factor, so that the eyeball is the default one at another size. Its fade rows lie within its iris
// rows: the partner follows the end walked.
class EyeballLimitEnds : public GeneratorLimits {
 protected:
  EyeballLimitEnds() : GeneratorLimits(RegisterObjEyeball, ID_OEYEBALL, MeshKind::Eyeball) {}

  void keepTogether(const Description& description, const LimitEnd& end) override {
    const Int32 id = end.entry->id;
    if (id == OEYEBALL_IRIS_ROWS)
      bc()->SetInt32(OEYEBALL_PUPIL_FADE_ROWS, std::min(bc()->GetInt32(OEYEBALL_PUPIL_FADE_ROWS), bc()->GetInt32(id)));
    if (id == OEYEBALL_PUPIL_FADE_ROWS)
      bc()->SetInt32(OEYEBALL_IRIS_ROWS, std::max(bc()->GetInt32(OEYEBALL_IRIS_ROWS), bc()->GetInt32(id)));
    if (end.entry->symbol.Str().find("DIAMETER") == std::string::npos) return;
    BaseObject* fresh = BaseObject::Alloc(ID_OEYEBALL);
    ASSERT_NE(fresh, nullptr);
    const Float scale = end.value / fresh->GetDataInstance()->GetFloat(id);
    for (const DescriptionEntry& e : description.Entries()) {
      const auto unit = e.attributes.find("UNIT");
      if (e.id != id && e.type.Str() == "REAL" && unit != e.attributes.end() && unit->second == "LENGTH")
        bc()->SetFloat(e.id, fresh->GetDataInstance()->GetFloat(e.id) * scale);
    }
    BaseObject::Free(fresh);
  }
};
}  // namespace

TEST_P(HeadLimits, EveryNumberBuildsASoundHeadAtEitherLimit) { walkAll(); }
INSTANTIATE_TEST_SUITE_P(Shard, HeadLimits, testing::Range(0, kShards));

TEST_P(EyeballLimitEnds, EveryNumberBuildsASoundEyeballAtEitherLimit) { walkAll(); }
INSTANTIATE_TEST_SUITE_P(Shard, EyeballLimitEnds, testing::Range(0, 1));

namespace {
// A rig in a new scene, evaluated as the host does with one of its numbers at a limit: every object
// stays placed at finite matrices, and the head and eyes it builds are sound against those of the
// defaults.
class RigLimits : public HeadRig {
 protected:
  // "" when the scene is sound; with takeReferences, its meshes become the references instead.
  std::string evaluate(const LimitEnd* end, Bool takeReferences) {
    BaseDocument* doc = BaseDocument::Alloc();
    BaseObject* rig = BaseObject::Alloc(ID_OHEADBLD);
    doc->InsertObject(rig, nullptr, nullptr);
    if (end) setEnd(*rig->GetDataInstance(), *end);
    RunExecutionPass(doc);
    RunGeneratePass(doc);
    ExecutePasses(doc);
    std::string why;
    for (const BaseObject* op : doc->CollectObjects()) {
      const Matrix& m = op->GetMg();
      if (!(m.off.IsFinite() && m.v1.IsFinite() && m.v2.IsFinite() && m.v3.IsFinite()))
        why = op->GetName().Str() + " is placed at a non-finite matrix";
      const auto* mesh = dynamic_cast<const PolygonObject*>(op->GetCache());
      if (!mesh || !why.empty()) continue;
      const Bool head = op->GetType() == ID_OHEAD;
      if (takeReferences) {
        (head ? head_ : eye_) = TakeReference(mesh, head ? MeshKind::HeadHalf : MeshKind::Eyeball);
        continue;
      }
      if (std::string fault = Unsoundness(mesh, head ? head_ : eye_, false); !fault.empty())
        why = op->GetName().Str() + ": " + fault;
    }
    BaseDocument::Free(doc);
    return why;
  }

  ReferenceMesh head_, eye_;
};
}  // namespace

TEST_F(RigLimits, EveryNumberEvaluatesASoundSceneAtEitherLimit) {
  ASSERT_EQ(evaluate(nullptr, true), "");
  ASSERT_GT(head_.polygonCount, 0);
  ASSERT_GT(eye_.polygonCount, 0);
  Description description;
  ASSERT_TRUE(description.LoadDescription(ID_OHEADBLD));
  for (const LimitEnd& end : limitEnds(description)) EXPECT_EQ(evaluate(&end, false), "") << end.text();
}
