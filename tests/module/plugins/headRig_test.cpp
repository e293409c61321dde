// The head rig's hierarchy: what its first re-layout makes and how it is set up, when the execution
// call lays out again, how a missing member comes back, what an allocation failure leaves for the
// next pass, which links it accepts, and which parameters it enables.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "acceptedLink.h"
#include "headParamMapping.h"
#include "headRigFixture.h"
#include "host/prioritylist.h"

namespace {
// The phong angle the head is expected to carry, also passed to the scratch SetPhong call when its
// allocations are measured; it is compared with exact equality, so the rig must write this exact
// value.
constexpr Float kSixtyDegrees = 1.0471975511965976;
// Expected value of both the editor and the render mode of the root and the holder.
constexpr Int32 kMemberMode = 2;

// The rig as a complete first re-layout leaves it: one object per member, in place, set up.
void ExpectCompleteRig(BaseObject* rig, const RigMembers& m, const BaseDocument* doc) {
  // An ASSERT here returns only from this helper, so callers must check HasFatalFailure before
  // they use the members again.
  ASSERT_NE(m.root, nullptr);
  ASSERT_NE(m.holder, nullptr);
  ASSERT_NE(m.head, nullptr);
  ASSERT_NE(m.eyeNeg, nullptr);
  ASSERT_NE(m.eyePos, nullptr);
  // Six is the rig plus its five members; a duplicate or an object left over from an earlier pass
  // raises the count.
  EXPECT_EQ(doc->CollectObjects().size(), 6u) << "the rig and its five members, nothing left over";

  // One expected row per member: type, parent and name, with the member's label for failure
  // messages. The root and holder are expected to have empty names.
  struct Row {
    const char* what;
    BaseObject* member;
    Int32 type;
    BaseObject* parent;
    const char* name;
  };
  const Row rows[] = {
      {"root", m.root, kRigRootType, rig, ""},
      {"holder", m.holder, kRigHolderType, m.root, ""},
      {"head", m.head, ID_OHEAD, m.holder, "Head"},
      {"eye at -x", m.eyeNeg, ID_OEYEBALL, rig, "Eye Right"},
      {"eye at +x", m.eyePos, ID_OEYEBALL, rig, "Eye Left"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.member->GetType(), r.type) << r.what;
    EXPECT_EQ(r.member->GetUp(), r.parent) << r.what;
    EXPECT_EQ(r.member->GetName().Str(), r.name) << r.what;
  }
  // Each new member goes first under its parent, and the -x eye is made before the +x eye.
  EXPECT_EQ(rig->GetDown(), m.eyePos);
  // Children read from the front in the reverse of the order they were made: eyePos (made last),
  // then eyeNeg, then root (made before both eyes).
  EXPECT_EQ(m.eyePos->GetNext(), m.eyeNeg);
  EXPECT_EQ(m.eyeNeg->GetNext(), m.root);

  // Only the two auxiliary members have their modes checked; the head and eyes are not checked
  // here.
  for (BaseObject* aux : {m.root, m.holder}) {
    EXPECT_EQ(aux->GetEditorMode(), kMemberMode);
    EXPECT_EQ(aux->GetRenderMode(), kMemberMode);
    EXPECT_TRUE(aux->GetDeformMode()) << "deform mode comes back on at the end of the re-layout";
  }
  // Exactly one such tag: a second setup that added another would fail this.
  ASSERT_EQ(TagsOfType(m.holder, kRigHolderTagType).size(), 1u);

  // The head links back to the rig that built it.
  EXPECT_EQ(m.head->GetDataInstance()->GetObjectLink(OHEAD_RIG_LINK, doc), rig);
  const BaseTag* phong = m.head->GetTag(Tphong);
  ASSERT_NE(phong, nullptr);
  EXPECT_TRUE(phong->GetDataInstance()->GetBool(PHONGTAG_PHONG_ANGLELIMIT));
  EXPECT_EQ(phong->GetDataInstance()->GetFloat(PHONGTAG_PHONG_ANGLE), kSixtyDegrees);
}

TEST_F(HeadRig, FirstRelayoutInAnEmptySceneBuildsAndSetsUpTheWholeRig) {
  // Checked before the first pass, so the rig is built from its default gaze target.
  EXPECT_EQ(bc()->GetVector(OHEADBLD_GAZE_TARGET), Vector(0.0, 0.0, 200.0));
  EXPECT_EQ(execute(), EXECUTIONRESULT::OK);
  const RigMembers m = members();
  ExpectCompleteRig(op_, m, doc_);
  // Stop if a member pointer was null, since the reads below would dereference it.
  if (HasFatalFailure()) return;

  const BaseContainer& root = *m.root->GetDataInstance();
  EXPECT_EQ(root.GetInt32(1003), 2102);
  EXPECT_EQ(root.GetInt32(1000), 1);
  EXPECT_EQ(root.GetInt32(1001), 2);
  EXPECT_EQ(root.GetInt32(1002), 2001);

  const BaseContainer& holder = *m.holder->GetDataInstance();
  EXPECT_EQ(holder.GetInt32(1000), 1);
  EXPECT_TRUE(holder.GetBool(1001));
  EXPECT_EQ(holder.GetFloat(1002), 0.01);
  EXPECT_TRUE(holder.GetBool(1003));
  // Preset to values other than the expected ones, so the checks show that GetColorProperties
  // overwrote them.
  ObjectColorProperties color;
  color.usecolor = 7;
  color.xray = true;
  m.holder->GetColorProperties(&color);
  EXPECT_EQ(color.usecolor, 0);
  EXPECT_EQ(color.color, Vector(1.0, 1.0, 1.0));
  EXPECT_FALSE(color.xray);

  const BaseContainer& tag = *m.holder->GetTag(kRigHolderTagType)->GetDataInstance();
  EXPECT_TRUE(tag.GetBool(1007));
  EXPECT_EQ(tag.GetInt32(1000), 1);
  // The default -1 tells an absent entry apart from a stored 0.
  EXPECT_EQ(tag.GetInt32(1013, -1), 0);

  for (BaseObject* eye : {m.eyeNeg, m.eyePos})
    EXPECT_EQ(eye->GetDataInstance()->GetFloat(OEYEBALL_DIAMETER), 3.2) << "twice the head's eyeball radius";
}

// Where an eye stands decides whether a re-layout ran: every re-layout puts it back.
struct EyeProbe {
  // The marker position assumes a re-layout never puts an eye at (99, 99, 99).
  BaseObject* eye;
  void Displace() const { eye->SetRelPos(Vector(99.0, 99.0, 99.0)); }
  bool RelaidOut() const { return !(eye->GetRelPos() == Vector(99.0, 99.0, 99.0)); }
};

TEST_F(HeadRig, LastDirtyIsTheCountBeforeTheRelayoutSoTheRigsOwnLinksCauseOneMore) {
  // The container's change count before the rig has written anything.
  const UInt32 before = bc()->GetDirty();
  ASSERT_EQ(execute(), EXECUTIONRESULT::OK);
  // lastDirty keeps the count read before the re-layout, not the count after the rig set its
  // links.
  EXPECT_EQ(data()->lastDirty, before);
  const UInt32 afterLinks = bc()->GetDirty();
  // Each of the five SetLink calls raises the count by one, giving before + 5.
  EXPECT_EQ(afterLinks, before + 5) << "one change per link the rig set";

  const EyeProbe probe{members().eyePos};
  probe.Displace();
  // The count (afterLinks) now differs from lastDirty (before), so this pass lays out again and
  // stores afterLinks.
  ASSERT_EQ(execute(), EXECUTIONRESULT::OK);
  EXPECT_TRUE(probe.RelaidOut()) << "the links raised the count: one more re-layout";
  EXPECT_EQ(data()->lastDirty, afterLinks);

  probe.Displace();
  // The count and lastDirty now agree, so the eye stays at the marker.
  ASSERT_EQ(execute(), EXECUTIONRESULT::OK);
  EXPECT_FALSE(probe.RelaidOut()) << "an unchanged container does no re-layout";

  // The head's message lays out at once and leaves the count alone.
  EXPECT_TRUE(relayoutMessage());
  EXPECT_TRUE(probe.RelaidOut());
  EXPECT_EQ(data()->lastDirty, afterLinks);

  // Writing the rig's own parameter raises the count above afterLinks, so the next execution lays
  // out again.
  bc()->SetVector(OHEADBLD_GAZE_TARGET, Vector(0.0, 10.0, 200.0));
  probe.Displace();
  ASSERT_EQ(execute(), EXECUTIONRESULT::OK);
  EXPECT_TRUE(probe.RelaidOut()) << "the rig's own parameter changed";
}

TEST_F(HeadRig, MessageSevenBuildsAFreshRigWithoutTouchingLastDirty) {
  EXPECT_TRUE(relayoutMessage());
  ExpectCompleteRig(op_, members(), doc_);
  // The message does not write lastDirty, so it keeps its starting 0.
  EXPECT_EQ(data()->lastDirty, 0u);
}

TEST_F(HeadRig, ADeletedEyeComesBackAloneAtTheNextRelayout) {
  // The first pass builds the rig and sets its links; the second lays out once more because of
  // them. After both, the container is settled.
  ASSERT_EQ(execute(), EXECUTIONRESULT::OK);
  ASSERT_EQ(execute(), EXECUTIONRESULT::OK);
  const RigMembers m = members();
  // Recorded so the test can show that members still linked are not set up again.
  const UInt32 rootDirty = m.root->GetDataInstance()->GetDirty();
  const UInt32 holderDirty = m.holder->GetDataInstance()->GetDirty();

  BaseObject* gone = m.eyeNeg;
  // Once the eye is freed, the link no longer resolves to an object.
  BaseObject::Free(gone);
  EXPECT_EQ(link(OHEADBLD_LINK_EYE_NEG), nullptr);
  // The container has not changed, so nothing is rebuilt: one eyeball remains.
  ASSERT_EQ(execute(), EXECUTIONRESULT::OK);
  EXPECT_EQ(link(OHEADBLD_LINK_EYE_NEG), nullptr) << "the rig's container did not change";
  EXPECT_EQ(objectsOfType(ID_OEYEBALL), 1u);

  // A parameter change forces a re-layout, which recreates only the missing eye.
  bc()->SetVector(OHEADBLD_GAZE_TARGET, Vector(0.0, 0.0, 150.0));
  ASSERT_EQ(execute(), EXECUTIONRESULT::OK);
  const RigMembers after = members();
  ASSERT_NE(after.eyeNeg, nullptr);
  EXPECT_EQ(after.eyeNeg->GetName().Str(), "Eye Right");
  EXPECT_EQ(after.eyeNeg->GetUp(), op_);
  EXPECT_EQ(after.root, m.root);
  EXPECT_EQ(after.holder, m.holder);
  EXPECT_EQ(after.head, m.head);
  EXPECT_EQ(after.eyePos, m.eyePos);
  EXPECT_EQ(objectCount(), 6u);
  EXPECT_EQ(m.root->GetDataInstance()->GetDirty(), rootDirty) << "linked members are not set up again";
  EXPECT_EQ(m.holder->GetDataInstance()->GetDirty(), holderDirty);
  EXPECT_EQ(TagsOfType(m.holder, kRigHolderTagType).size(), 1u);
}

// The allocations of one step, measured on their own: what the rig asks of the host for it.
Int allocationsOf(const std::function<void()>& step) {
  // The counter is reset just before the step, so only the step's own allocation calls are
  // counted.
  hostmem::ResetCounter();
  step();
  return hostmem::AllocationCalls();
}

Int allocationsOfObject(Int32 type) {
  return allocationsOf([type] {
    BaseObject* op = BaseObject::Alloc(type);
    BaseObject::Free(op);
  });
}

TEST_F(HeadRig, AFailedAllocationAnswersOutOfMemoryAndTheNextPassCompletesTheRig) {
  // The tag and phong steps need an object to act on. The scratch object is allocated before the
  // counter is reset, so its own allocation is not counted.
  BaseObject* scratch = BaseObject::Alloc(Onull);
  ASSERT_NE(scratch, nullptr);
  const Int tag = allocationsOf([scratch] { scratch->MakeTag(kRigHolderTagType); });
  const Int phong = allocationsOf([scratch] { scratch->SetPhong(true, true, kSixtyDegrees); });
  BaseObject::Free(scratch);
  const Int root = allocationsOfObject(kRigRootType);
  const Int holder = allocationsOfObject(kRigHolderType);
  const Int head = allocationsOfObject(ID_OHEAD);
  const Int eye = allocationsOfObject(ID_OEYEBALL);

  // The first allocation of each step in a first re-layout, and the links set before it fails.
  struct Row {
    const char* what;
    Int failAt;
    Int linksBefore;
  };
  // Running sums give the first allocation of each step, in the order the rig makes them. For
  // example, with root 2, holder 3, tag 1, head 4, phong 2 and eye 5, the steps start at calls 1,
  // 3, 6, 7, 13 and 18. The phong allocations fall between the head and the -x eye.
  const Int rootAt = 1;
  const Int holderAt = rootAt + root;
  const Int tagAt = holderAt + holder;
  const Int headAt = tagAt + tag;
  const Int eyeNegAt = headAt + head + phong;
  const Int eyePosAt = eyeNegAt + eye;
  const Row rows[] = {
      {"root", rootAt, 0}, {"holder", holderAt, 1},    {"holder's tag", tagAt, 1},
      {"head", headAt, 2}, {"eye at -x", eyeNegAt, 3}, {"eye at +x", eyePosAt, 4},
  };
  const Int32 linkOrder[] = {OHEADBLD_LINK_ROOT, OHEADBLD_LINK_HOLDER, OHEADBLD_LINK_HEAD, OHEADBLD_LINK_EYE_NEG,
                             OHEADBLD_LINK_EYE_POS};

  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Each row starts from a fresh document and rig.
    TearDown();
    SetUp();
    hostmem::FailAllocationAfter(r.failAt);
    const EXECUTIONRESULT answer = execute();
    const Int calls = hostmem::AllocationCalls();
    // Passing 0 before the follow-up pass, which must succeed, keeps the failure from reaching it.
    hostmem::FailAllocationAfter(0);
    // Compares the raw value of the failed pass's answer.
    EXPECT_EQ(static_cast<Int32>(answer), 2);
    EXPECT_GE(calls, r.failAt);
    // A failed pass leaves lastDirty at 0, so the next pass lays out again.
    EXPECT_EQ(data()->lastDirty, 0u);
    // Only links set before the failing step point to an object, in link order.
    for (Int k = 0; k < 5; ++k) EXPECT_EQ(link(linkOrder[k]) != nullptr, k < r.linksBefore) << "link " << linkOrder[k];
    // Members made but not yet linked are not left in the scene.
    EXPECT_EQ(objectCount(), static_cast<size_t>(1 + r.linksBefore)) << "only linked members stay in the scene";
    for (Int32 id : {OHEADBLD_LINK_ROOT, OHEADBLD_LINK_HOLDER}) {
      if (BaseObject* aux = link(id)) {
        EXPECT_TRUE(aux->GetDeformMode()) << id;
      }
    }

    // The follow-up pass completes the rig around the members that are already linked.
    EXPECT_EQ(execute(), EXECUTIONRESULT::OK);
    ExpectCompleteRig(op_, members(), doc_);
  }
}

TEST_F(HeadRig, HeadAndEyeLinksAcceptOnlyTheirTypes) {
  EXPECT_EQ(AcceptedLinkType(ID_OHEADBLD, OHEADBLD_LINK_HEAD), ID_OHEAD);
  EXPECT_EQ(AcceptedLinkType(ID_OHEADBLD, OHEADBLD_LINK_EYE_POS), ID_OEYEBALL);
  EXPECT_EQ(AcceptedLinkType(ID_OHEADBLD, OHEADBLD_LINK_EYE_NEG), ID_OEYEBALL);
  // For the root link, 0 is returned rather than a type.
  EXPECT_EQ(AcceptedLinkType(ID_OHEADBLD, OHEADBLD_LINK_ROOT), 0);

  // Objects of other types in the head and eye links are not taken as members, nor touched.
  BaseObject* notAHead = BaseObject::Alloc(ID_OEYEBALL);
  BaseObject* notAnEye = BaseObject::Alloc(Onull);
  ASSERT_NE(notAHead, nullptr);
  ASSERT_NE(notAnEye, nullptr);
  doc_->InsertObject(notAHead, nullptr, nullptr);
  doc_->InsertObject(notAnEye, nullptr, nullptr);
  // Objects of the wrong type are placed in the head and +x eye links before the first pass.
  bc()->SetLink(OHEADBLD_LINK_HEAD, notAHead);
  bc()->SetLink(OHEADBLD_LINK_EYE_POS, notAnEye);
  // Recorded to show that the eyeball sitting in the head link is not set up as a member.
  const Float diameter = notAHead->GetDataInstance()->GetFloat(OEYEBALL_DIAMETER);

  ASSERT_EQ(execute(), EXECUTIONRESULT::OK);
  const RigMembers m = members();
  ASSERT_NE(m.head, nullptr);
  ASSERT_NE(m.eyePos, nullptr);
  EXPECT_EQ(m.head->GetType(), ID_OHEAD);
  EXPECT_EQ(m.eyePos->GetType(), ID_OEYEBALL);
  EXPECT_EQ(notAHead->GetUp(), nullptr);
  EXPECT_EQ(notAHead->GetDataInstance()->GetFloat(OEYEBALL_DIAMETER), diameter);
  EXPECT_EQ(notAnEye->GetRelPos(), Vector());
  EXPECT_FALSE(notAnEye->GetDataInstance()->Contains(OEYEBALL_DIAMETER));
}

TEST_F(HeadRig, EnablingRules) {
  struct Row {
    Int32 id;
    Bool withoutHead;
    Bool headWithPhong;
    Bool headWithoutPhong;
  };
  // Expected enabled state for each id without a head, with the rig's head and its phong tag, and
  // with that tag removed. 1006 and 1007 are never enabled, ADD_PHONG is disabled only while the
  // head has its phong tag, and the other ids stay enabled in all three states.
  const Row rows[] = {
      {1006, false, false, false},
      {1007, false, false, false},
      {OHEADBLD_ADD_PHONG, true, false, true},
      {OHEADBLD_GAZE_TARGET, true, true, true},
      {OHEADBLD_LINK_HEAD, true, true, true},
      {OHEADBLD_FRAME_HEAD, true, true, true},
      {4711, true, true, true},
  };
  for (const Row& r : rows) EXPECT_EQ(enabled(r.id), r.withoutHead) << r.id << " without a head";
  ASSERT_EQ(execute(), EXECUTIONRESULT::OK);
  for (const Row& r : rows) EXPECT_EQ(enabled(r.id), r.headWithPhong) << r.id << " with the rig's head";
  // Removing the phong tag gives the third state.
  members().head->KillTag(Tphong);
  for (const Row& r : rows) EXPECT_EQ(enabled(r.id), r.headWithoutPhong) << r.id << " with the head's phong gone";

  // The button puts the tag back, with the rig's angle.
  EXPECT_TRUE(press(OHEADBLD_ADD_PHONG));
  const BaseTag* phong = members().head->GetTag(Tphong);
  ASSERT_NE(phong, nullptr);
  EXPECT_EQ(phong->GetDataInstance()->GetFloat(PHONGTAG_PHONG_ANGLE), kSixtyDegrees);
  // With the tag back, the button is disabled again.
  EXPECT_FALSE(enabled(OHEADBLD_ADD_PHONG));
}

TEST_F(HeadRig, JoinsTheExecutionPassAtItsPriority) {
  PriorityList list;
  // Adds exactly one entry for the rig, at priority 2000 with no flags.
  EXPECT_TRUE(data()->AddToExecution(op_, &list));
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.Entries()[0].node, op_);
  EXPECT_EQ(list.Entries()[0].priority, 2000);
  EXPECT_EQ(list.Entries()[0].flags, EXECUTIONFLAGS::NONE);
}
}  // namespace
