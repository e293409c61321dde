// The Oeyeball plug-in registered with the host: its parameters, buttons, generated object and tags,
// the host's generate pass over it, and every failure path of a build.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "eyeballRecordTesting.h"
#include "host/generate.h"
#include "host/host.h"
#include "host/pointobject.h"
#include "objEyeball.h"
#include "pluginIds.h"
#include "pluginObjectFixture.h"
#include "resourceStrings.h"

namespace {
// Five degrees in radians, the latitude step the sclera and the pupil show by default.
constexpr Float kFiveDegrees = 0.08726646259971647;

class EyeballPlugin : public PluginObjectTest {
 protected:
  EyeballPlugin() : PluginObjectTest(RegisterObjEyeball, ID_OEYEBALL, "Left Eye") {}

  // The static_cast relies on the fixture having made the object from ID_OEYEBALL, so that its
  // node data is an ObjEyeballData.
  ObjEyeballData* data() { return static_cast<ObjEyeballData*>(op_->GetNodeData()); }
  // Inserts the named material into the fixture's document, so the document that holds the
  // generator also holds the linked material.
  BaseMaterial* newMaterial(const char* name) {
    BaseMaterial* mat = BaseMaterial::Alloc();
    mat->SetName(name);
    doc_->InsertMaterial(mat);
    return mat;
  }
};

// Gives the first polygon selection tag with exactly this name, or nullptr when no such tag
// exists; the part tags are told apart only by their loaded names.
const SelectionTag* selectionTagNamed(const BaseObject* op, const String& name) {
  for (const BaseTag* t : TagsOfType(op, Tpolygonselection))
    if (t->GetName() == name) return static_cast<const SelectionTag*>(t);
  return nullptr;
}
}  // namespace

TEST_F(EyeballPlugin, NewEyeballShowsTheDefaults) {
  struct Row {
    Int32 id;
    GeData shown;
  } rows[] = {
      {OEYEBALL_RING_SEGMENTS, GeData(Int32(72))},
      {OEYEBALL_SHOW_SCLERA, GeData(Int32(1))},
      {OEYEBALL_DIAMETER, GeData(2.8)},
      {OEYEBALL_SCLERA_LAT_STEP, GeData(kFiveDegrees)},
      {OEYEBALL_SHOW_IRIS, GeData(Int32(1))},
      {OEYEBALL_IRIS_DIAMETER, GeData(1.28)},
      {OEYEBALL_IRIS_SPHERE_DIAMETER, GeData(4.2)},
      {OEYEBALL_IRIS_ROWS, GeData(Int32(12))},
      {OEYEBALL_PUPIL_DEPTH, GeData(-0.06)},
      {OEYEBALL_PUPIL_FADE_ROWS, GeData(Int32(4))},
      {OEYEBALL_PUPIL_FADE_EXPONENT, GeData(Int32(1201))},
      {OEYEBALL_SHOW_PUPIL, GeData(Int32(1))},
      {OEYEBALL_PUPIL_DIAMETER, GeData(0.33)},
      {OEYEBALL_PUPIL_LAT_STEP, GeData(kFiveDegrees)},
      {OEYEBALL_SHOW_CORNEA, GeData(Int32(1))},
      {OEYEBALL_CORNEA_DIAMETER, GeData(1.28)},
      {OEYEBALL_CORNEA_SPHERE_DIAMETER, GeData(2.2)},
      {OEYEBALL_CORNEA_ROWS, GeData(Int32(8))},
  };
  for (const Row& r : rows) {
    const GeData* v = bc()->GetDataPointer(r.id);
    ASSERT_NE(v, nullptr) << r.id;
    EXPECT_EQ(v->GetType(), r.shown.GetType()) << r.id;
    // Int32 items and floats are compared through their own getter, and floats are compared
    // exactly, because each default is written as the same literal the row holds.
    if (r.shown.GetType() == DA::LONG)
      EXPECT_EQ(v->GetInt32(), r.shown.GetInt32()) << r.id;
    else
      EXPECT_EQ(v->GetFloat(), r.shown.GetFloat()) << r.id;
  }
  // A new eyeball holds no material link at all; this is not the same as a link that is present
  // but empty.
  for (Int32 link :
       {OEYEBALL_SCLERA_MATERIAL, OEYEBALL_IRIS_MATERIAL, OEYEBALL_PUPIL_MATERIAL, OEYEBALL_CORNEA_MATERIAL})
    EXPECT_FALSE(bc()->Contains(link)) << link;

  const BaseTag* phong = op_->GetTag(Tphong);
  ASSERT_NE(phong, nullptr);
  EXPECT_TRUE(phong->GetDataInstance()->GetBool(PHONGTAG_PHONG_ANGLELIMIT));
  // Both the angle limit and the exact angle value the generator's own phong tag stores.
  EXPECT_EQ(phong->GetDataInstance()->GetFloat(PHONGTAG_PHONG_ANGLE), 1.0471975511965976);
}

// The description names every parameter with the container type the plug-in writes.
TEST_F(EyeballPlugin, DescriptionMatchesTheContainer) {
  Description desc;
  ASSERT_TRUE(desc.LoadDescription(ID_OEYEBALL));
  // Walks every id from the first parameter to the reset button; each id in that range must have a
  // description entry, so the ids are taken to be contiguous.
  for (Int32 id = OEYEBALL_RING_SEGMENTS; id <= OEYEBALL_RESET; ++id) {
    const DescriptionEntry* e = desc.Find(id);
    ASSERT_NE(e, nullptr) << id;
    const std::string type = e->type.Str();
    // Links and buttons are not checked against the container: a new object holds no link, and
    // buttons store no value.
    if (type == "LINK" || type == "BUTTON") continue;
    const GeData* v = bc()->GetDataPointer(id);
    ASSERT_NE(v, nullptr) << e->symbol.Str();
    // A REAL entry must be a float item; every other checked type, LONG and the show toggles
    // alike, must be an Int32 item.
    EXPECT_EQ(v->GetType(), type == "REAL" ? DA::REAL : DA::LONG) << e->symbol.Str();
  }
  EXPECT_EQ(desc.Find(OEYEBALL_FIX)->type, String("BUTTON"));
  EXPECT_EQ(desc.Find(OEYEBALL_RESET)->type, String("BUTTON"));
  EXPECT_EQ(desc.Find(OEYEBALL_CORNEA_MATERIAL)->type, String("LINK"));
}

TEST_F(EyeballPlugin, ParametersRoundTripThroughTheContainer) {
  EyeballParams p{};
  p.ringSegments = 48;
  p.showSclera = false;
  p.eyeballRadius = 1.25;
  p.scleraLatStep = 0.1;
  p.showIris = true;
  p.irisRadius = 0.6;
  p.irisSphereRadius = 2.5;
  p.irisRows = 9;
  p.pupilDepth = -0.04;
  p.pupilFadeRows = 3;
  p.pupilFadeExponent = 3;
  p.showPupil = false;
  p.pupilRadius = 0.2;
  p.pupilLatStep = 0.15;
  p.showCornea = true;
  p.corneaBaseRadius = 0.7;
  p.corneaSphereRadius = 1.3;
  p.corneaRows = 6;
  // Radii are written doubled to show diameters: eyeballRadius 1.25 becomes 2.5, irisSphereRadius
  // 2.5 becomes 5.0, and corneaBaseRadius 0.7 becomes 1.4.
  data()->WriteParams(op_, p);
  // Shown at full size; the choice item is the exponent + 1199.
  EXPECT_EQ(bc()->GetFloat(OEYEBALL_DIAMETER), 2.5);
  EXPECT_EQ(bc()->GetFloat(OEYEBALL_IRIS_SPHERE_DIAMETER), 5.0);
  EXPECT_EQ(bc()->GetFloat(OEYEBALL_CORNEA_DIAMETER), 1.4);
  // Fade exponent 3 is shown as choice item 3 + 1199 = 1202.
  EXPECT_EQ(bc()->GetInt32(OEYEBALL_PUPIL_FADE_EXPONENT), 1202);
  EXPECT_EQ(bc()->GetBool(OEYEBALL_SHOW_SCLERA), false);
  EXPECT_EQ(bc()->GetFloat(OEYEBALL_SCLERA_LAT_STEP), 0.1);

  EyeballParams back{};
  data()->ReadParams(op_, back);
  // Reading the container back must give the record that was written, so the doubling and the item
  // offset both undo exactly.
  EXPECT_TRUE(SameEyeballRecord(back, p));
}

TEST_F(EyeballPlugin, AbsentParametersReadAsZero) {
  // An empty container stands for a record whose every parameter is absent.
  op_->SetData(BaseContainer());
  EyeballParams p;
  p.SetDefaults();
  // SetDefaults runs first to show that ReadParams overwrites each field and keeps no default: an
  // absent item reads as 0, so the exponent becomes 0 - 1199 = -1199.
  data()->ReadParams(op_, p);
  EXPECT_EQ(p.pupilFadeExponent, -1199) << "no choice item";
  EXPECT_EQ(p.ringSegments, 0);
  EXPECT_EQ(p.eyeballRadius, 0.0);
  EXPECT_FALSE(p.showSclera);
  // The all-zero record fails validation, so generation gives null; freeing null must also be
  // accepted.
  BaseObject* result = generateOnce();
  EXPECT_EQ(result, nullptr);
  BaseObject::Free(result);
}

TEST_F(EyeballPlugin, DefaultGenerateMakesFourPartTags) {
  const Int baseline = hostmem::LiveCount();
  {
    OwnedObject result{generateOnce()};
    PolygonObject* poly = result.poly();
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->GetName(), String("Left Eye"));
    EXPECT_EQ(poly->GetPointCount(), 4827);
    EXPECT_EQ(poly->GetPolygonCount(), 4968);
    struct Part {
      Int32 name;
      Int32 polygons;
    } parts[] = {{IDS_SEL_SCLERA, 2232}, {IDS_SEL_IRIS, 864}, {IDS_SEL_PUPIL, 1296}, {IDS_SEL_CORNEA, 576}};
    // Exactly four selection tags, one per part, with polygon counts 2232 + 864 + 1296 + 576 =
    // 4968, the whole polygon count.
    EXPECT_EQ(TagsOfType(poly, Tpolygonselection).size(), 4u);
    for (const Part& part : parts) {
      const SelectionTag* tag = selectionTagNamed(poly, GeLoadString(part.name));
      ASSERT_NE(tag, nullptr) << GeLoadString(part.name).Str();
      EXPECT_EQ(tag->GetBaseSelect()->GetCount(), part.polygons) << GeLoadString(part.name).Str();
    }
    // The iris tag holds the iris grid and its bridge row, nothing else.
    const auto iris = selectionTagNamed(poly, GeLoadString(IDS_SEL_IRIS))->GetBaseSelect()->GetIndices();
    // The iris indices run from 2232 to 3095, which is 864 polygons placed straight after the
    // sclera's 2232.
    EXPECT_EQ(iris.front(), 2232);
    EXPECT_EQ(iris.back(), 3095);
    EXPECT_TRUE(TagsOfType(poly, Ttexture).empty());
    // The generator's phong tag comes along.
    ASSERT_EQ(TagsOfType(poly, Tphong).size(), 1u);
    EXPECT_EQ(poly->GetTag(Tphong)->GetDataInstance()->GetFloat(PHONGTAG_PHONG_ANGLE), 1.0471975511965976);
    // The part selections live only in the tags.
    EXPECT_EQ(poly->GetPointS()->GetCount(), 0);
    EXPECT_EQ(poly->GetPolygonS()->GetCount(), 0);
    EXPECT_EQ(poly->GetPointH()->GetCount(), 0);
    EXPECT_EQ(poly->GetPolygonH()->GetCount(), 0);
  }
  EXPECT_EQ(hostmem::LiveCount(), baseline);
}

TEST_F(EyeballPlugin, EachMaterialLinkGivesOneTextureTagRestrictedToItsPart) {
  struct Part {
    Int32 link;
    BaseMaterial* ObjEyeballData::*field;
    Int32 textureName;
    Int32 selectionName;
  } parts[] = {
      {OEYEBALL_SCLERA_MATERIAL, &ObjEyeballData::scleraMaterial, IDS_TEX_SCLERA, IDS_SEL_SCLERA},
      {OEYEBALL_IRIS_MATERIAL, &ObjEyeballData::irisMaterial, IDS_TEX_IRIS, IDS_SEL_IRIS},
      {OEYEBALL_PUPIL_MATERIAL, &ObjEyeballData::pupilMaterial, IDS_TEX_PUPIL, IDS_SEL_PUPIL},
      {OEYEBALL_CORNEA_MATERIAL, &ObjEyeballData::corneaMaterial, IDS_TEX_CORNEA, IDS_SEL_CORNEA},
  };
  for (const Part& part : parts) {
    SCOPED_TRACE(GeLoadString(part.selectionName).Str());
    // All four links are removed before each pass, because the container keeps the link set in the
    // previous pass.
    for (const Part& other : parts) bc()->RemoveData(other.link);
    BaseMaterial* mat = newMaterial("Wet");
    bc()->SetLink(part.link, mat);
    OwnedObject result{generateOnce()};
    ASSERT_NE(result.poly(), nullptr);
    const auto textures = TagsOfType(result.op, Ttexture);
    // One material link gives exactly one texture tag; the parts without a link get none.
    ASSERT_EQ(textures.size(), 1u);
    const auto* tex = static_cast<const TextureTag*>(textures[0]);
    EXPECT_EQ(tex->GetName(), GeLoadString(part.textureName));
    EXPECT_EQ(tex->GetMaterial(), mat);
    EXPECT_EQ(tex->GetDataInstance()->GetString(TEXTURETAG_RESTRICTION), GeLoadString(part.selectionName));
    EXPECT_NE(selectionTagNamed(result.op, GeLoadString(part.selectionName)), nullptr);
    // The data object keeps the links of its last read.
    for (const Part& other : parts) EXPECT_EQ(data()->*other.field, other.link == part.link ? mat : nullptr);
  }
}

TEST_F(EyeballPlugin, ResetAsksFirst) {
  bc()->SetFloat(OEYEBALL_DIAMETER, 5.0);
  bc()->SetInt32(OEYEBALL_IRIS_ROWS, 20);
  // The dirty counter changes with every write, so an unchanged counter proves that the answer
  // "no" wrote nothing.
  const UInt32 dirty = bc()->GetDirty();

  // With the default answer set to false, the question is asked once and declined.
  hostdialogs::SetDefaultAnswer(false);
  EXPECT_TRUE(press(OEYEBALL_RESET));
  auto log = hostdialogs::Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(log[0].question);
  EXPECT_EQ(log[0].text, GeLoadString(IDS_ASK_RESET_DEFAULTS));
  EXPECT_FALSE(log[0].text.IsEmpty());
  EXPECT_EQ(bc()->GetDirty(), dirty) << "answered no: nothing written";
  EXPECT_EQ(bc()->GetFloat(OEYEBALL_DIAMETER), 5.0);

  hostdialogs::ClearLog();
  // The scripted answer true accepts the reset, which puts back the defaults (2.8 and 12) for
  // every parameter and not just the two that were changed.
  hostdialogs::ScriptAnswers({true});
  EXPECT_TRUE(press(OEYEBALL_RESET));
  EXPECT_EQ(hostdialogs::Log().size(), 1u);
  EXPECT_EQ(bc()->GetFloat(OEYEBALL_DIAMETER), 2.8);
  EXPECT_EQ(bc()->GetInt32(OEYEBALL_IRIS_ROWS), 12);
  EyeballParams read{};
  EyeballParams defaults;
  defaults.SetDefaults();
  data()->ReadParams(op_, read);
  EXPECT_TRUE(SameEyeballRecord(read, defaults));
}

TEST_F(EyeballPlugin, FixClampsOnlyWhatIsInvalid) {
  // A valid record: nothing is written.
  const UInt32 dirty = bc()->GetDirty();
  // Pressing FIX on a valid record must neither write nor ask; an unchanged dirty counter and an
  // empty dialog log prove both.
  EXPECT_TRUE(press(OEYEBALL_FIX));
  EXPECT_EQ(bc()->GetDirty(), dirty);
  EXPECT_TRUE(hostdialogs::Log().empty()) << "the fix asks nothing";

  // Iris wider than the eyeball: no object until fixed; the fix clamps the iris and the cornea.
  bc()->SetFloat(OEYEBALL_IRIS_DIAMETER, 4.0);
  // An iris diameter of 4.0 against an eyeball of 2.8 generates nothing.
  EXPECT_EQ(GenerateObject(op_), nullptr);
  EXPECT_TRUE(press(OEYEBALL_FIX));
  // The fix clamps the iris to 2.8 and raises the cornea base and cornea sphere from 1.28 and 2.2
  // to 2.8 as well, while the iris sphere keeps 4.2.
  EXPECT_EQ(bc()->GetFloat(OEYEBALL_IRIS_DIAMETER), 2.8);
  EXPECT_EQ(bc()->GetFloat(OEYEBALL_CORNEA_DIAMETER), 2.8);
  EXPECT_EQ(bc()->GetFloat(OEYEBALL_CORNEA_SPHERE_DIAMETER), 2.8);
  EXPECT_EQ(bc()->GetFloat(OEYEBALL_IRIS_SPHERE_DIAMETER), 4.2);
  EXPECT_NE(GenerateObject(op_), nullptr);
}

// A pupil as wide as the iris or wider generates nothing; the fix brings it inside the iris and the
// eyeball is generated again. A diameter that is no usable value is never copied into the fields it
// bounds: the fix leaves them as they were.
TEST_F(EyeballPlugin, FixBringsThePupilInsideTheIrisAndSpreadsNoUnusableDiameter) {
  const Float nan = std::numeric_limits<Float>::quiet_NaN();
  const Float inf = std::numeric_limits<Float>::infinity();
  struct Case {
    const char* name;
    Int32 id;
    Float value;
    Float fixedPupilDiameter;  // 0: the fix writes nothing and nothing is generated after it
  } cases[] = {
      {"pupil as wide as the iris", OEYEBALL_PUPIL_DIAMETER, 1.28, 0.33},
      {"pupil wider than the iris", OEYEBALL_PUPIL_DIAMETER, 2.0, 0.33},
      {"pupil wider than the eyeball", OEYEBALL_PUPIL_DIAMETER, 5.0, 0.33},
      {"pupil infinite", OEYEBALL_PUPIL_DIAMETER, inf, 0.33},
      {"diameter negative", OEYEBALL_DIAMETER, -1.0, 0.0},
      {"diameter NaN", OEYEBALL_DIAMETER, nan, 0.0},
      {"iris diameter negative", OEYEBALL_IRIS_DIAMETER, -1.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // saved is the valid container restored after each case; before holds the broken value and is
    // what the untouched fields are compared with.
    const BaseContainer saved = *bc();
    bc()->SetFloat(c.id, c.value);
    const BaseContainer before = *bc();
    EXPECT_EQ(GenerateObject(op_), nullptr);
    const UInt32 dirty = bc()->GetDirty();
    EXPECT_TRUE(press(OEYEBALL_FIX));
    // In every clamping case, even an infinite pupil, the fix gives the pupil back its default
    // 0.33 and leaves the iris at 1.28.
    if (c.fixedPupilDiameter > 0.0) {
      EXPECT_NEAR(bc()->GetFloat(OEYEBALL_PUPIL_DIAMETER), c.fixedPupilDiameter, 1e-12);
      EXPECT_EQ(bc()->GetFloat(OEYEBALL_IRIS_DIAMETER), 1.28);
      EXPECT_NE(GenerateObject(op_), nullptr);
    } else {
      EXPECT_EQ(bc()->GetDirty(), dirty) << "nothing written";
      for (Int32 id : {OEYEBALL_DIAMETER, OEYEBALL_IRIS_DIAMETER, OEYEBALL_IRIS_SPHERE_DIAMETER,
                       OEYEBALL_PUPIL_DIAMETER, OEYEBALL_CORNEA_DIAMETER, OEYEBALL_CORNEA_SPHERE_DIAMETER}) {
        const Float was = before.GetFloat(id);
        const Float now = bc()->GetFloat(id);
        // NaN never compares equal to itself, so a field that was NaN counts as unchanged when it
        // is still NaN.
        EXPECT_TRUE(now == was || (std::isnan(now) && std::isnan(was))) << id << ": " << was << " became " << now;
      }
      EXPECT_EQ(GenerateObject(op_), nullptr);
    }
    // The container is restored after each case, so no case inherits the previous case's broken or
    // fixed values.
    op_->SetData(saved);
  }
}

TEST_F(EyeballPlugin, OtherMessagesChangeNothing) {
  const UInt32 dirty = bc()->GetDirty();
  DescriptionCommand other;
  other.id = DescID(OEYEBALL_DIAMETER);
  // A command for a non-button id and a null command are both accepted and do nothing.
  EXPECT_TRUE(op_->Message(MSG_DESCRIPTION_COMMAND, &other));
  EXPECT_TRUE(op_->Message(MSG_DESCRIPTION_COMMAND, nullptr));
  const DescID id(OEYEBALL_DIAMETER);
  // A validate message for a parameter must write nothing and ask nothing, as the checks of the
  // dirty counter and the log show.
  DescriptionPostSetValue set{0x10, &id};
  EXPECT_TRUE(op_->Message(MSG_DESCRIPTION_VALIDATE, &set));
  EXPECT_EQ(bc()->GetDirty(), dirty);
  EXPECT_TRUE(hostdialogs::Log().empty());
}

// Every host allocation of a build is essential: failing any one of them (the polygon object, a
// resize, a selection or texture tag, a copy of the generator's tags) answers null and leaves
// nothing allocated.
TEST_F(EyeballPlugin, EveryFailedAllocationAnswersNullWithoutLeaks) {
  bc()->SetLink(OEYEBALL_PUPIL_MATERIAL, newMaterial("Black"));
  // The extra selection tag makes the build copy a second generator tag next to the phong tag; the
  // result then has 4 part tags plus this copy, 5 in all.
  ASSERT_NE(op_->MakeTag(Tpolygonselection), nullptr);  // one more tag for the copy
  const Int baseline = hostmem::LiveCount();
  hostmem::ResetCounter();
  BaseObject* clean = generateOnce();
  const Int calls = hostmem::AllocationCalls();
  ASSERT_NE(clean, nullptr);
  EXPECT_EQ(TagsOfType(clean, Ttexture).size(), 1u);
  EXPECT_EQ(TagsOfType(clean, Tpolygonselection).size(), 5u);
  BaseObject::Free(clean);
  ASSERT_EQ(hostmem::LiveCount(), baseline);
  // The minimum is 1 + 2 + 4 + 1 + 2 = 10 allocations, following the breakdown in the message.
  ASSERT_GE(calls, 1 + 2 + 4 + 1 + 2) << "object, its one resize (points and polygons), tags, copies";

  // Makes each allocation of the clean build fail once, from the first to the last; each case must
  // give null and leave the live count at baseline.
  for (Int n = 1; n <= calls; ++n) {
    hostmem::FailAllocationAfter(n);
    BaseObject* result = generateOnce();
    // The failure injection is turned off before Free and before the next pass, so cleanup never
    // meets an injected failure.
    hostmem::FailAllocationAfter(0);
    EXPECT_EQ(result, nullptr) << "allocation " << n << " of " << calls << " failed";
    BaseObject::Free(result);
    EXPECT_EQ(hostmem::LiveCount(), baseline) << "allocation " << n;
  }
  // Injecting the failure only after the last counted call lets the build succeed, which confirms
  // that calls counted every allocation the build makes.
  hostmem::FailAllocationAfter(calls + 1);
  BaseObject* result = generateOnce();
  hostmem::FailAllocationAfter(0);
  EXPECT_NE(result, nullptr);
  BaseObject::Free(result);
}

TEST_F(EyeballPlugin, StructurallyInvalidParametersGenerateNothing) {
  const Float nan = std::numeric_limits<Float>::quiet_NaN();
  struct Case {
    const char* name;
    Int32 id;
    GeData value;  // a NIL value removes the entry
  } cases[] = {
      {"2 ring segments", OEYEBALL_RING_SEGMENTS, GeData(Int32(2))},
      {"0 iris rows", OEYEBALL_IRIS_ROWS, GeData(Int32(0))},
      {"1 cornea row", OEYEBALL_CORNEA_ROWS, GeData(Int32(1))},
      {"sclera step 0", OEYEBALL_SCLERA_LAT_STEP, GeData(0.0)},
      {"pupil step 90 degrees", OEYEBALL_PUPIL_LAT_STEP, GeData(1.5707963267948966)},
      {"diameter 0", OEYEBALL_DIAMETER, GeData(0.0)},
      {"pupil diameter negative", OEYEBALL_PUPIL_DIAMETER, GeData(-0.33)},
      {"no fade exponent item", OEYEBALL_PUPIL_FADE_EXPONENT, GeData()},
      {"fade exponent item below the range", OEYEBALL_PUPIL_FADE_EXPONENT, GeData(Int32(INT32_MIN))},
      {"pupil depth NaN", OEYEBALL_PUPIL_DEPTH, GeData(nan)},
  };
  const Int baseline = hostmem::LiveCount();
  for (const Case& c : cases) {
    const BaseContainer saved = *bc();
    // A NIL case value removes the item, which tests an absent parameter rather than a wrong one.
    if (c.value.GetType() == DA::NIL)
      bc()->RemoveData(c.id);
    else
      bc()->SetData(c.id, c.value);
    EXPECT_EQ(GenerateObject(op_), nullptr) << c.name;
    EXPECT_EQ(hostmem::LiveCount(), baseline) << c.name;
    // Each case starts again from the valid defaults, so only one parameter is invalid at a time.
    op_->SetData(saved);
  }
  EXPECT_NE(GenerateObject(op_), nullptr) << "the restored defaults build";
}

// The host's generate pass keeps a generator's answer as its cache and asks again only when the
// object's data changed; a null answer leaves nothing shown.
TEST_F(EyeballPlugin, GeneratePassCachesTheEyeball) {
  BaseObject* helper = BaseObject::Alloc(Onull);
  doc_->InsertObject(helper, nullptr, nullptr);
  // A null object is no generator, so the pass gives it no cache.
  EXPECT_FALSE(IsGenerator(helper));
  EXPECT_TRUE(IsGenerator(op_));

  ASSERT_TRUE(ExecutePasses(doc_));
  BaseObject* first = op_->GetCache();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(helper->GetCache(), nullptr);
  const Int live = hostmem::LiveCount();

  ASSERT_TRUE(ExecutePasses(doc_));
  // Unchanged data keeps the same cache pointer and allocates nothing new.
  EXPECT_EQ(op_->GetCache(), first) << "unchanged data: the cache is kept";
  EXPECT_EQ(hostmem::LiveCount(), live);

  bc()->SetInt32(OEYEBALL_RING_SEGMENTS, 36);
  ASSERT_TRUE(ExecutePasses(doc_));
  auto* second = dynamic_cast<PolygonObject*>(op_->GetCache());
  ASSERT_NE(second, nullptr);
  // The expression evaluates to 2415 points at 36 segments, compared with 4827 at the default 72.
  EXPECT_EQ(second->GetPointCount(), (2233 - 1) / 2 + 1 + 864 / 2 + (1225 - 1) / 2 + 1 + (505 - 1) / 2 + 1);
  EXPECT_EQ(hostmem::LiveCount(), live) << "the replaced cache was freed";

  bc()->SetInt32(OEYEBALL_CORNEA_ROWS, 1);
  ASSERT_TRUE(ExecutePasses(doc_));
  // One cornea row fails the build, so the old cache is freed and nothing replaces it; the live
  // count falls below the earlier level.
  EXPECT_EQ(op_->GetCache(), nullptr) << "nothing shown";
  EXPECT_LT(hostmem::LiveCount(), live);
  // A pass without a document reports failure.
  EXPECT_FALSE(ExecutePasses(nullptr));
}

// The description's limits keep a user inside the builder's: each limit's own value is accepted and
// the first value beyond the builder's bound is refused.
TEST_F(EyeballPlugin, DescriptionLimitsMatchTheBuildLimits) {
  Description desc;
  ASSERT_TRUE(desc.LoadDescription(ID_OEYEBALL));
  struct Row {
    Int32 id;
    Int32 setting;  // DESC_MIN or DESC_MAX
    void (*set)(EyeballParams&, Float shown);
    Float beyond;  // the first shown value the builder refuses
  } rows[] = {
      {OEYEBALL_RING_SEGMENTS, DESC_MIN, [](EyeballParams& p, Float v) { p.ringSegments = Int32(v); }, 2},
      {OEYEBALL_RING_SEGMENTS, DESC_MAX, [](EyeballParams& p, Float v) { p.ringSegments = Int32(v); }, 1001},
      {OEYEBALL_IRIS_ROWS, DESC_MAX, [](EyeballParams& p, Float v) { p.irisRows = Int32(v); }, 1001},
      {OEYEBALL_CORNEA_ROWS, DESC_MAX, [](EyeballParams& p, Float v) { p.corneaRows = Int32(v); }, 1001},
      {OEYEBALL_IRIS_ROWS, DESC_MIN, [](EyeballParams& p, Float v) { p.irisRows = Int32(v); }, 0},
      {OEYEBALL_CORNEA_ROWS, DESC_MIN, [](EyeballParams& p, Float v) { p.corneaRows = Int32(v); }, 1},
      {OEYEBALL_PUPIL_FADE_EXPONENT, DESC_MIN,
       [](EyeballParams& p, Float v) { p.pupilFadeExponent = Int32(v) - kFadeExponentItemOffset; }, 1198},
      {OEYEBALL_SCLERA_LAT_STEP, DESC_MIN, [](EyeballParams& p, Float v) { p.scleraLatStep = v; }, 0},
      {OEYEBALL_PUPIL_LAT_STEP, DESC_MIN, [](EyeballParams& p, Float v) { p.pupilLatStep = v; }, 0},
      {OEYEBALL_PUPIL_LAT_STEP, DESC_MAX, [](EyeballParams& p, Float v) { p.pupilLatStep = v; }, 1.5707963267948966},
      {OEYEBALL_DIAMETER, DESC_MIN, [](EyeballParams& p, Float v) { p.eyeballRadius = v / 2; }, 0},
      {OEYEBALL_IRIS_DIAMETER, DESC_MIN, [](EyeballParams& p, Float v) { p.irisRadius = v / 2; }, 0},
      {OEYEBALL_IRIS_SPHERE_DIAMETER, DESC_MIN, [](EyeballParams& p, Float v) { p.irisSphereRadius = v / 2; }, 0},
      {OEYEBALL_PUPIL_DIAMETER, DESC_MIN, [](EyeballParams& p, Float v) { p.pupilRadius = v / 2; }, 0},
      {OEYEBALL_CORNEA_DIAMETER, DESC_MIN, [](EyeballParams& p, Float v) { p.corneaBaseRadius = v / 2; }, 0},
      {OEYEBALL_CORNEA_SPHERE_DIAMETER, DESC_MIN, [](EyeballParams& p, Float v) { p.corneaSphereRadius = v / 2; }, 0},
  };
  for (const Row& r : rows) {
    const DescriptionEntry* e = desc.Find(r.id);
    ASSERT_NE(e, nullptr) << r.id;
    // Each listed parameter must state the minimum or maximum under test in its description
    // settings.
    ASSERT_TRUE(e->settings.Contains(r.setting)) << e->symbol.Str();
    EyeballParams p;
    p.SetDefaults();
    // The limit is read as a float even for counts and turned back into the record's own unit:
    // halved for diameters, and offset for the exponent item.
    r.set(p, e->settings.GetFloat(r.setting));
    EXPECT_TRUE(p.InBuildLimits()) << e->symbol.Str() << " at its limit";
    p.SetDefaults();
    r.set(p, r.beyond);
    // One step beyond must fail, for example item 1198 minus the 1199 offset, which gives exponent
    // -1.
    EXPECT_FALSE(p.InBuildLimits()) << e->symbol.Str() << " = " << r.beyond;
  }
}
