// Heads built at the same moment, as by a host that evaluates generators on several threads: the
// shared curve table's first chunk holds eight head builds with their rigs, the table grows for more,
// every build gives the same mesh, and a build that finds the table full (no memory to grow it) says
// so on the host console instead of failing without a word. A head made while the table is full
// builds nothing until it has taken its curves, then the same head.
#include <gtest/gtest.h>

#include <algorithm>
#include <latch>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "headParamMapping.h"
#include "headRigFixture.h"
#include "support/fullCurveTable.h"
#include "support/meshCheck.h"
#include "support/meshFixture.h"

namespace {
constexpr int kThreads = 8;

// A rig of its own in a document of its own, laid out once; its head is built on demand, and the
// build tells the rig, which reads the head's record again meanwhile. Without the rig: a head alone.
class OwnRig {
 public:
  explicit OwnRig(bool withRig = true) : doc_(BaseDocument::Alloc()) {
    if (!doc_) return;
    if (!withRig) {
      head_ = BaseObject::Alloc(ID_OHEAD);
      if (head_) doc_->InsertObject(head_, nullptr, nullptr);
      return;
    }
    rig_ = BaseObject::Alloc(ID_OHEADBLD);
    if (!rig_) return;
    doc_->InsertObject(rig_, nullptr, nullptr);
    auto* data = static_cast<ObjHeadBld*>(rig_->GetNodeData());
    data->Execute(rig_, doc_, nullptr, ObjHeadBld::kExecutionPriority, EXECUTIONFLAGS::NONE);
    head_ = rig_->GetDataInstance()->GetObjectLink(OHEADBLD_LINK_HEAD, doc_);
  }
  ~OwnRig() { BaseDocument::Free(doc_); }
  OwnRig(const OwnRig&) = delete;
  OwnRig& operator=(const OwnRig&) = delete;

  // The head's mesh as its generate call gives it; nullopt when it gives none.
  BaseObject* Head() const { return head_; }

  std::optional<MeshSnapshot> BuildHead() const {
    if (!head_) return std::nullopt;
    HierarchyHelp hh;
    OwnedObject result{static_cast<ObjectData*>(head_->GetNodeData())->GetVirtualObjects(head_, &hh)};
    if (!result.poly()) return std::nullopt;
    return TakeSnapshot(result.poly());
  }

 private:
  BaseDocument* doc_;
  BaseObject* rig_ = nullptr;
  BaseObject* head_ = nullptr;
};

Int32 SlotsInUse() {
  Int32 used = 0;
  for (Int32 s = 0; s < SplineDataEx::SlotCount(); ++s) used += SplineDataEx::UseCount(s) > 0 ? 1 : 0;
  return used;
}

using HeadBuildsAtOnce = HeadRig;

TEST_F(HeadBuildsAtOnce, EightThreadsBuildTheSameHeadWithTheirRigs) {
  std::optional<MeshSnapshot> expected;
  {
    const OwnRig rig;
    expected = rig.BuildHead();
  }
  ASSERT_TRUE(expected.has_value());
  ASSERT_GT(expected->polygons.size(), 0u);

  std::vector<std::optional<MeshSnapshot>> built(kThreads);
  std::latch ready(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      const OwnRig rig;
      ready.arrive_and_wait();  // the builds start together
      built[static_cast<size_t>(t)] = rig.BuildHead();
    });
  }
  for (std::thread& t : threads) t.join();
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_TRUE(built[static_cast<size_t>(t)].has_value()) << "thread " << t << " built no head";
    EXPECT_TRUE(*built[static_cast<size_t>(t)] == *expected) << "thread " << t << " built another mesh";
  }
  EXPECT_EQ(SlotsInUse(), 0) << "every build gave its curves back";
}

// One eighth of the table's first chunk is enough for a head build with its rig, so eight fit at once
// before the table grows.
TEST_F(HeadBuildsAtOnce, AnEighthOfTheCurveTableHoldsAHeadBuildWithItsRig) {
  const OwnRig rig;
  const std::optional<MeshSnapshot> expected = rig.BuildHead();
  ASSERT_TRUE(expected.has_value());
  const FullCurveTable others(SplineDataEx::kFirstChunkSlots / 8);
  const std::optional<MeshSnapshot> crowded = rig.BuildHead();
  ASSERT_TRUE(crowded.has_value());
  EXPECT_TRUE(*crowded == *expected);
}

TEST_F(HeadBuildsAtOnce, ABuildThatFindsTheCurveTableFullSaysSoOnTheConsole) {
  const OwnRig rig;
  const std::string message = "Quorventa: Head was not built: all " + std::to_string(SplineDataEx::SlotCount()) +
                              " curve slots are in use and memory ran out for more.\n";
  // Too few slots for the record it reads, and for the temporary curves of the build after a
  // complete read: both are refused in words, neither builds with curves left flat.
  for (const Int32 free : {10, 252}) {
    std::optional<FullCurveTable> others(std::in_place, free);
    ::testing::internal::CaptureStderr();
    const std::optional<MeshSnapshot> refused = rig.BuildHead();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), message) << free << " free slots";
    EXPECT_FALSE(refused.has_value()) << free << " free slots";
    others.reset();
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(rig.BuildHead().has_value()) << "built once the slots are free again";
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  }
}

// A head made while too few slots are free for its default curves gets none of the lacking ones: it
// says so, builds nothing while the table stays full, and once slots are free takes its curves and
// builds the very head a normal one builds.
TEST_F(HeadBuildsAtOnce, AHeadMadeWhileTheCurveTableIsFullBuildsOnlyOnceItHasItsCurves) {
  std::optional<MeshSnapshot> expected;
  {
    const OwnRig normal;
    expected = normal.BuildHead();
  }
  ASSERT_TRUE(expected.has_value());
  Int32 defaultCurves = 0;
  {
    const HeadParamSet defaults(1);
    defaultCurves = SlotsInUse();
  }
  const std::string slots =
      "all " + std::to_string(SplineDataEx::SlotCount()) + " curve slots are in use and memory ran out for more";
  struct Case {
    const char* label;
    bool withRig;
    Int32 free;  // slots left free while the head is made and first built
  };
  const Case cases[] = {
      {"a head, no slot free", false, 0},
      {"a head, one curve short", false, defaultCurves - 1},
      {"a rig's head, no slot free", true, 0},
      {"a rig's head, a hundred slots free", true, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::optional<FullCurveTable> others(std::in_place, c.free);
    ::testing::internal::CaptureStderr();
    const OwnRig made(c.withRig);
    made.Head()->SetName(String("Head"));  // as the rig names its head
    const std::optional<MeshSnapshot> early = made.BuildHead();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(early.has_value()) << "built without its curves";
    EXPECT_NE(said.find("Quorventa: a new head has no curves yet: " + slots), std::string::npos) << said;
    EXPECT_NE(said.find("Quorventa: Head was not built: " + slots), std::string::npos) << said;
    others.reset();
    ::testing::internal::CaptureStderr();
    const std::optional<MeshSnapshot> later = made.BuildHead();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(later.has_value()) << "not built once the slots are free";
    EXPECT_TRUE(*later == *expected) << "another head than a normal one";
  }
  EXPECT_EQ(SlotsInUse(), 0);
}

// Sixty-four threads making and building heads and rigs at once, as a host rendering on every core
// would: the curve table grows past its first chunk, every build gives the normal head and none says a
// word, each head builds the normal head again afterwards, and the table gives its chunks back.
TEST_F(HeadBuildsAtOnce, SixtyFourThreadsMakingHeadsAndRigsAllBuildTheNormalHead) {
  constexpr int kCrowd = 64;
  std::optional<MeshSnapshot> expected;
  {
    const OwnRig normal;
    expected = normal.BuildHead();
  }
  ASSERT_TRUE(expected.has_value());
  std::vector<std::unique_ptr<OwnRig>> rigs(kCrowd);
  std::vector<std::optional<MeshSnapshot>> built(kCrowd);
  std::vector<Int32> tableSeen(kCrowd);
  std::latch ready(kCrowd);
  std::vector<std::thread> threads;
  ::testing::internal::CaptureStderr();
  for (int t = 0; t < kCrowd; ++t) {
    threads.emplace_back([&, t] {
      const auto i = static_cast<size_t>(t);
      ready.arrive_and_wait();  // the heads are made and built together
      rigs[i] = std::make_unique<OwnRig>(t % 2 == 0);
      built[i] = rigs[i]->BuildHead();
      tableSeen[i] = SplineDataEx::SlotCount();
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  for (int t = 0; t < kCrowd; ++t) {
    const std::optional<MeshSnapshot>& b = built[static_cast<size_t>(t)];
    ASSERT_TRUE(b.has_value()) << "thread " << t << " built no head";
    EXPECT_TRUE(b->points == expected->points) << "thread " << t << " built other points";
    EXPECT_TRUE(b->polygons == expected->polygons) << "thread " << t << " built other polygons";
    EXPECT_TRUE(*b == *expected) << "thread " << t << " built another head";
  }
  EXPECT_GT(*std::max_element(tableSeen.begin(), tableSeen.end()), SplineDataEx::kFirstChunkSlots)
      << "the builds never needed more than the first chunk";
  for (int t = 0; t < kCrowd; ++t) {
    const std::optional<MeshSnapshot> again = rigs[static_cast<size_t>(t)]->BuildHead();
    ASSERT_TRUE(again.has_value()) << "thread " << t << "'s head";
    EXPECT_TRUE(*again == *expected) << "thread " << t << "'s head built another head later";
  }
  rigs.clear();
  EXPECT_EQ(SlotsInUse(), 0) << "every build gave its curves back";
  EXPECT_EQ(SplineDataEx::SlotCount(), SplineDataEx::kFirstChunkSlots) << "the grown chunks given back";
}

// The buttons that read the whole record wait for the curves too: while the table stays full they
// change nothing (rather than write flat curves, or keep old curves among reset defaults) and say so.
TEST_F(HeadBuildsAtOnce, ButtonsOfAHeadWithoutItsCurvesWaitForThem) {
  constexpr Int32 kHeadSize = 1000, kBrowToEyeBaseLine = 1041, kEyeSurroundOffset1 = 1056;
  struct Case {
    Int32 button;
    const char* name;
  } cases[] = {
      {OHEAD_FIX, "OHEAD_FIX"}, {OHEAD_EYE_SURROUND_RESET, "OHEAD_EYE_SURROUND_RESET"}, {OHEAD_RESET, "OHEAD_RESET"}};
  hostdialogs::SetDefaultAnswer(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<FullCurveTable> others(std::in_place);
    ::testing::internal::CaptureStderr();
    const OwnRig made(false);
    BaseObject* head = made.Head();
    head->SetName(String("Head"));
    BaseContainer& bc = *head->GetDataInstance();
    // A brow line FIX would move, an eye-surround offset the reset would clear.
    bc.SetVector(kHeadSize, Vector(14.2, 17.5, 20.0));
    bc.SetFloat(kBrowToEyeBaseLine, 4.5);
    bc.SetVector(kEyeSurroundOffset1, Vector(0.1, 0.0, 0.0));
    const size_t entries = bc.Entries().size();
    DescriptionCommand command;
    command.id = DescID(c.button);
    head->Message(MSG_DESCRIPTION_COMMAND, &command);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(std::string("Quorventa: Head: ") + c.name + " is not done: all "), std::string::npos) << said;
    EXPECT_EQ(bc.Entries().size(), entries) << "no curve written";
    EXPECT_EQ(bc.GetFloat(kBrowToEyeBaseLine), 4.5);
    EXPECT_EQ(bc.GetVector(kEyeSurroundOffset1).x, 0.1);
    EXPECT_FALSE(FillMissingCurves(bc, HeadParamSet(0))) << "still without its curves";
    others.reset();
    head->Message(MSG_DESCRIPTION_COMMAND, &command);
    EXPECT_TRUE(FillMissingCurves(bc, HeadParamSet(0))) << "every curve taken once slots are free";
    EXPECT_TRUE(bc.GetFloat(kBrowToEyeBaseLine) != 4.5 || bc.GetVector(kEyeSurroundOffset1).x != 0.1)
        << "the button did its work";
  }
}
}  // namespace
