// The Ohead plug-in's generate call and what it hands on: the build sequence (tags, name, the kept
// eye-socket width), its failure paths, the message to the rig, the rig's read of the parameters,
// and the header export with its three outcomes.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "goldenFiles.h"
#include "headParamMapping.h"
#include "headPluginFixture.h"
#include "host/generate.h"
#include "splineDataEx.h"
#include "stageLists.h"
#include "support/fileText.h"
#include "support/fullCurveTable.h"
#include "support/meshCheck.h"
#include "support/testFolder.h"

namespace fs = std::filesystem;

namespace {
constexpr Int32 kBrowToEyeBaseLine = 1041;    // cmL_DefBrowBtmToEyeBL
constexpr Int32 kEyeSocketOuterWidth = 1029;  // cmW_DefVCEyeSktOu

// A stand-in for a plug-in that counts the relayout messages it is sent.
class RelayoutCounter : public ObjectData {
 public:
  static NodeData* Alloc() { return HOST_NEW(RelayoutCounter); }
  Bool Message(GeListNode*, Int32 type, void*) override {
    if (type != RelayoutMessage) return true;
    ++received;
    if (head) widthSeen = head->lastEffectiveVCEyeSktOu;
    return true;
  }
  Int32 received = 0;
  // The head whose kept eye-socket width the message should already carry, and that width.
  const ObjHeadData* head = nullptr;
  Float widthSeen = -1.0;
};

class HeadBuild : public HeadPlugin {
 protected:
  // A plug-in of type id whose data counts relayout messages, inserted into the document.
  BaseObject* counterObject(Int32 id) {
    if (!hostplugins::Find(id)) {
      EXPECT_TRUE(
          RegisterObjectPlugin(id, String("Counter"), 0, RelayoutCounter::Alloc, String("OheadBld"), nullptr, 0))
          << hostplugins::LastError();
    }
    BaseObject* op = BaseObject::Alloc(id);
    if (op) doc_->InsertObject(op, nullptr, nullptr);
    return op;
  }
  static RelayoutCounter* counter(BaseObject* op) { return static_cast<RelayoutCounter*>(op->GetNodeData()); }
  static Int32 received(BaseObject* op) { return counter(op)->received; }

  // An empty plug-in folder for the export, made afresh on each call and removed at the end.
  fs::path exportFolder() {
    exportFolder_.emplace("head_export");
    hostfiles::SetPluginPath(Filename(exportFolder_->folder()));
    return exportFolder_->path();
  }
  std::string lastMessage() {
    const auto log = hostdialogs::Log();
    return log.empty() || log.back().question ? std::string() : log.back().text.Str();
  }

  std::optional<TestFolder> exportFolder_;
};
}  // namespace

TEST_F(HeadBuild, DefaultHeadIsASoundMeshNamedAfterItsGenerator) {
  {
    OwnedObject result{generateOnce()};
    ASSERT_NE(result.poly(), nullptr);
    EXPECT_EQ(result.poly()->GetName(), String("My Head"));
    EXPECT_GT(result.poly()->GetPolygonCount(), 0);
    EXPECT_EQ(CheckMesh(result.poly()), "");
    EXPECT_TRUE(TagsOfType(result.op, Tphong).empty()) << "a generator without phong gives none";
  }
  // The generator keeps its record's host curves for the next build, and nothing more: another build
  // leaves as many blocks live.
  const Int kept = hostmem::LiveCount();
  {
    OwnedObject again{generateOnce()};
    ASSERT_NE(again.poly(), nullptr);
  }
  EXPECT_EQ(hostmem::LiveCount(), kept);
}

// What a generator keeps from its builds goes with it.
TEST_F(HeadBuild, AGeneratorGivesBackWhatItKeptFromItsBuildsWhenItGoes) {
  const Int before = hostmem::LiveCount();
  BaseObject* head = BaseObject::Alloc(ID_OHEAD);
  ASSERT_NE(head, nullptr);
  for (int build = 0; build < 2; ++build) {
    HierarchyHelp hh;
    OwnedObject result{static_cast<ObjectData*>(head->GetNodeData())->GetVirtualObjects(head, &hh)};
    ASSERT_NE(result.poly(), nullptr);
  }
  EXPECT_GT(hostmem::LiveCount(), before);
  BaseObject::Free(head);
  EXPECT_EQ(hostmem::LiveCount(), before);
}

TEST_F(HeadBuild, ResultCarriesTheGeneratorsPhongTagOnly) {
  ASSERT_TRUE(op_->SetPhong(true, true, 0.7));
  OwnedObject result{generateOnce()};
  ASSERT_NE(result.poly(), nullptr);
  const auto phong = TagsOfType(result.op, Tphong);
  ASSERT_EQ(phong.size(), 1u);
  EXPECT_EQ(phong[0]->GetDataInstance()->GetFloat(PHONGTAG_PHONG_ANGLE), 0.7);
}

TEST_F(HeadBuild, TheEffectiveEyeSocketWidthOfTheLastBuildIsKept) {
  bc()->SetFloat(kEyeSocketOuterWidth, 2.6);
  WriteBuildStageLimit(*bc(), 11);  // before stage 13, which may adjust the width
  HeadParamSet before(0);
  ASSERT_TRUE(data()->GetHeadParams(before));
  EXPECT_EQ(before.general.effectiveVCEyeSktOu, 0.0) << "no build yet";

  OwnedObject result{generateOnce()};
  ASSERT_NE(result.op, nullptr);
  EXPECT_EQ(data()->lastEffectiveVCEyeSktOu, 2.6);
  HeadParamSet after(0);
  ASSERT_TRUE(data()->GetHeadParams(after));
  EXPECT_EQ(after.general.effectiveVCEyeSktOu, 2.6);
  EXPECT_EQ(after.general.cmW_DefVCEyeSktOu, 2.6);

  // A rejected head keeps the width of the last build, and the rig gets no record.
  bc()->SetFloat(kEyeSocketOuterWidth, 3.0);
  bc()->SetFloat(kBrowToEyeBaseLine, 6.0);
  EXPECT_EQ(generateOnce(), nullptr);
  EXPECT_EQ(data()->lastEffectiveVCEyeSktOu, 2.6);
  HeadParamSet invalid(0);
  EXPECT_FALSE(data()->GetHeadParams(invalid));
}

TEST_F(HeadBuild, AWidthTheEyeSocketHasNoRoomForIsKeptAsTheBuildTookIt) {
  bc()->SetFloat(kEyeSocketOuterWidth, 50.0);
  WriteBuildStageLimit(*bc(), 13);
  OwnedObject result{generateOnce()};
  ASSERT_NE(result.op, nullptr);
  const Float kept = data()->lastEffectiveVCEyeSktOu;
  EXPECT_GT(kept, 0.0);
  EXPECT_LT(kept, 50.0);
  HeadParamSet after(0);
  ASSERT_TRUE(data()->GetHeadParams(after));
  EXPECT_EQ(after.general.effectiveVCEyeSktOu, kept);
  EXPECT_EQ(after.general.cmW_DefVCEyeSktOu, 50.0);
}

TEST_F(HeadBuild, StageListsLimitTheBuild) {
  WriteBuildStageLimit(*bc(), 0);
  OwnedObject first{generateOnce()};
  WriteBuildStageLimit(*bc(), 11);
  OwnedObject group{generateOnce()};
  ASSERT_NE(first.poly(), nullptr);
  ASSERT_NE(group.poly(), nullptr);
  EXPECT_LT(first.poly()->GetPointCount(), group.poly()->GetPointCount());
  EXPECT_EQ(CheckMesh(first.poly()), "");
  EXPECT_EQ(CheckMesh(group.poly()), "");
}

// A stage list holding no item of its own (a stored scene can carry any value) stands for no stage
// anybody picked: the head builds nothing rather than an empty or partial head under a wrong label.
TEST_F(HeadBuild, AStrayStageListItemBuildsNothing) {
  struct Case {
    Int32 id;
    Int32 item;
  };
  std::vector<Case> cases = {{1552, 0}, {1552, -1}, {1552, 1599}, {1553, 1649}, {1558, 1910}};
  for (const StageList& list : StageLists())
    for (Int32 stray : {0, -1}) cases.push_back({list.id, stray});
  for (const Case& c : cases) {
    WriteBuildStageLimit(*bc(), std::numeric_limits<Int32>::max());
    bc()->SetInt32(c.id, c.item);
    OwnedObject result{generateOnce()};
    EXPECT_EQ(result.op, nullptr) << c.id << " = " << c.item;
  }
  // A sentinel still set stands for its neighbour's nearest stage, and builds it.
  WriteBuildStageLimit(*bc(), std::numeric_limits<Int32>::max());
  bc()->SetInt32(1552, 1613);
  OwnedObject sentinel{generateOnce()};
  ASSERT_NE(sentinel.poly(), nullptr);
  EXPECT_EQ(CheckMesh(sentinel.poly()), "");
}

// Every allocation of a build made to fail, on a generator's first build (its record's curves
// allocated) and on a later one (the curves kept from the build before): nothing leaks, once the
// generator and its result are gone, and a failed copy of the phong tag (the last allocation) gives
// no head but keeps the build's width.
TEST_F(HeadBuild, FailedAllocationsLeakNothingAndAFailedTagCopyGivesNoHead) {
  ASSERT_TRUE(op_->SetPhong(true, true, 0.7));
  bc()->SetFloat(kEyeSocketOuterWidth, 2.4);
  WriteBuildStageLimit(*bc(), 11);
  // A generator of its own with the test object's parameters and tags, after builds clean builds;
  // then one build with allocation failAt failing (0: none). Answers the build's allocations.
  struct Build {
    BaseObject* result = nullptr;
    Float width = 0.0;
    Int calls = 0;
  };
  auto build = [this](int builds, Int failAt) {
    Build b;
    BaseObject* head = BaseObject::Alloc(ID_OHEAD);
    EXPECT_NE(head, nullptr);
    if (!head) return b;
    *head->GetDataInstance() = *bc();
    EXPECT_TRUE(head->SetPhong(true, true, 0.7));
    auto* headData = static_cast<ObjHeadData*>(head->GetNodeData());
    HierarchyHelp hh;
    for (int i = 0; i < builds; ++i) OwnedObject{headData->GetVirtualObjects(head, &hh)};
    hostmem::ResetCounter();
    hostmem::FailAllocationAfter(failAt);
    b.result = headData->GetVirtualObjects(head, &hh);
    hostmem::FailAllocationAfter(0);
    b.calls = hostmem::AllocationCalls();
    b.width = headData->lastEffectiveVCEyeSktOu;
    BaseObject::Free(head);
    return b;
  };
  for (const int earlier : {0, 1}) {
    SCOPED_TRACE(earlier == 0 ? "first build" : "later build");
    const Int baseline = hostmem::LiveCount();
    Build clean = build(earlier, 0);
    ASSERT_NE(clean.result, nullptr);
    BaseObject::Free(clean.result);
    ASSERT_EQ(hostmem::LiveCount(), baseline);
    for (Int n = 1; n <= clean.calls; ++n) {
      Build failed = build(earlier, n);
      // A curve that got no memory is read as an empty one, so some failures still give a head.
      if (failed.result) {
        EXPECT_EQ(CheckMesh(static_cast<PolygonObject*>(failed.result)), "") << "allocation " << n;
      }
      if (n == clean.calls) {
        // The last allocation is the copy of the generator's phong tag.
        EXPECT_EQ(failed.result, nullptr);
        EXPECT_EQ(failed.width, 2.4) << "the width of the build stays";
      }
      BaseObject::Free(failed.result);
      EXPECT_EQ(hostmem::LiveCount(), baseline) << "allocation " << n;
    }
  }
}

TEST_F(HeadBuild, OnlyALinkedHeadRigIsToldAfterEachBuild) {
  BaseObject* rig = counterObject(ID_OHEADBLD);
  ASSERT_NE(rig, nullptr);
  data()->SetHeadBldLink(rig);
  EXPECT_EQ(bc()->GetObjectLink(OHEAD_RIG_LINK, doc_), rig);
  {
    OwnedObject result{generateOnce()};
    ASSERT_NE(result.op, nullptr);
  }
  EXPECT_EQ(received(rig), 1);
  bc()->SetFloat(kBrowToEyeBaseLine, 6.0);
  EXPECT_EQ(generateOnce(), nullptr);
  EXPECT_EQ(received(rig), 1) << "a failed build tells nobody";

  // A link to some other object (set by hand or by a stored scene) gets no message.
  bc()->SetFloat(kBrowToEyeBaseLine, 2.3);
  BaseObject* other = counterObject(ID_OEYEBALL);
  ASSERT_NE(other, nullptr);
  bc()->SetLink(OHEAD_RIG_LINK, other);
  {
    OwnedObject result{generateOnce()};
    ASSERT_NE(result.op, nullptr);
  }
  EXPECT_EQ(received(other), 0);

  // Without a link the head builds and tells nobody.
  bc()->RemoveData(OHEAD_RIG_LINK);
  OwnedObject result{generateOnce()};
  EXPECT_NE(result.op, nullptr);
}

TEST_F(HeadBuild, TheRigIsToldAfterTheWidthIsKeptAndOnlyWhenTheTagsWereCopied) {
  ASSERT_TRUE(op_->SetPhong(true, true, 0.7));
  // A build before, untold: the builds below take the curves it kept, as every build after a first.
  OwnedObject{generateOnce()};
  BaseObject* rig = counterObject(ID_OHEADBLD);
  ASSERT_NE(rig, nullptr);
  data()->SetHeadBldLink(rig);
  counter(rig)->head = data();
  bc()->SetFloat(kEyeSocketOuterWidth, 2.4);
  WriteBuildStageLimit(*bc(), 11);
  hostmem::ResetCounter();
  BaseObject* clean = generateOnce();
  const Int calls = hostmem::AllocationCalls();
  ASSERT_NE(clean, nullptr);
  BaseObject::Free(clean);
  // The rig reads the width within the message: it is this build's, not the last one's.
  EXPECT_EQ(received(rig), 1);
  EXPECT_EQ(counter(rig)->widthSeen, 2.4);

  // The last allocation is the copy of the generator's phong tag: no head, so no message.
  bc()->SetFloat(kEyeSocketOuterWidth, 2.2);
  hostmem::FailAllocationAfter(calls);
  BaseObject* failed = generateOnce();
  hostmem::FailAllocationAfter(0);
  EXPECT_EQ(failed, nullptr);
  BaseObject::Free(failed);
  EXPECT_EQ(data()->lastEffectiveVCEyeSktOu, 2.2);
  EXPECT_EQ(received(rig), 1);
}

TEST_F(HeadBuild, TheCacheIsKeptUntilTheParametersChange) {
  ASSERT_TRUE(ExecutePasses(doc_));
  BaseObject* cache = op_->GetCache();
  ASSERT_NE(cache, nullptr);
  HierarchyHelp hh;
  EXPECT_EQ(data()->GetVirtualObjects(op_, &hh), cache);
  bc()->SetFloat(1001, 0.75);
  ASSERT_TRUE(ExecutePasses(doc_));
  EXPECT_NE(op_->GetCache(), nullptr);
  EXPECT_NE(op_->GetCache(), cache);
}

TEST_F(HeadBuild, ExportWritesTheFifteenHeadersOfTheObjectsParameters) {
  const fs::path folder = exportFolder();
  press(OHEAD_EXPORT_DEFAULTS);
  EXPECT_EQ(lastMessage(), GeLoadString(IDS_EXPORT_DONE).Str());
  Int32 files = 0;
  for (const auto& entry : fs::directory_iterator(folder / "defaultParams")) {
    ++files;
    // The defaults went through the container and back: each file is the region's golden file.
    const std::string name = entry.path().filename().string();
    if (fs::exists(GoldenPath(name))) {
      EXPECT_EQ(ReadFileText(entry.path()), GoldenFile(name)) << name;
    }
  }
  EXPECT_EQ(files, 15);
}

TEST_F(HeadBuild, ExportOfInvalidParametersWritesNothing) {
  const fs::path folder = exportFolder();
  bc()->SetFloat(kBrowToEyeBaseLine, 6.0);
  press(OHEAD_EXPORT_DEFAULTS);
  EXPECT_EQ(lastMessage(), GeLoadString(IDS_PARAMS_INVALID).Str());
  EXPECT_FALSE(fs::exists(folder / "defaultParams"));
}

// A failed export says what failed, where and why, and which files it had already replaced.
TEST_F(HeadBuild, ExportThatCannotWriteSaysWhatWhereAndWhy) {
  struct Case {
    hostfiles::Op op;
    Int n;
    const char* where;
    const char* detail;
  } cases[] = {
      {hostfiles::Op::CreateDir, 1, "defaultParams",
       ": the folder could not be created.\nNo header file was replaced."},
      {hostfiles::Op::Open, 1, "exHeadParams01_GeneralDef.h",
       ": the file could not be opened.\nNo header file was replaced."},
      {hostfiles::Op::Open, 3, "exHeadParams03_EyeDef.h",
       ": the file could not be opened.\nAlready replaced: exHeadParams01_GeneralDef.h, exHeadParams02_EBrowDef.h."},
      {hostfiles::Op::Write, 1, "exHeadParams01_GeneralDef.h", ": a write failed.\nNo header file was replaced."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const fs::path folder = exportFolder();
    hostdialogs::ClearLog();
    hostfiles::FailOn(c.op, c.n);
    press(OHEAD_EXPORT_DEFAULTS);
    hostfiles::ClearFailures();
    const std::string failed = GeLoadString(IDS_EXPORT_FAILED).Str() + "\n";
    const std::string path = c.op == hostfiles::Op::CreateDir ? (folder / "defaultParams").string()
                                                              : (folder / "defaultParams" / c.where).string();
    EXPECT_EQ(lastMessage(), failed + path + c.detail);
    EXPECT_EQ(hostdialogs::Log().size(), 1u);
  }
}

// A value that is not finite would be written as "inf" or "nan": the export refuses the record before
// anything is created, naming the value.
TEST_F(HeadBuild, ExportOfANonFiniteValueNamesItAndWritesNothing) {
  const fs::path folder = exportFolder();
  bc()->SetFloat(1001, std::numeric_limits<Float>::infinity());  // cmDefTempleRto
  press(OHEAD_EXPORT_DEFAULTS);
  EXPECT_EQ(lastMessage(), GeLoadString(IDS_EXPORT_FAILED).Str() +
                               "\ncmDefTempleRto = inf is not a finite number; nothing was written.");
  EXPECT_FALSE(fs::exists(folder / "defaultParams"));
}

// With every curve slot held by other builds the record is read without its curves: the export
// names the full table rather than a missing curve, writes nothing, and succeeds once slots are free.
TEST_F(HeadBuild, ExportWithTheCurveTableFullSaysSoAndWritesNothing) {
  const fs::path folder = exportFolder();
  {
    // Every slot held, and no memory for the table to grow by.
    FullCurveTable full;
    testing::internal::CaptureStderr();
    press(OHEAD_EXPORT_DEFAULTS);
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string message = GeLoadString(IDS_EXPORT_FAILED).Str() + "\nthe curve table is full: all " +
                                std::to_string(SplineDataEx::SlotCount()) +
                                " curve slots are in use and memory ran out for more. Nothing was written.";
    EXPECT_EQ(lastMessage(), message);
    EXPECT_NE(said.find("the curve table is full"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(folder / "defaultParams"));
  }
  press(OHEAD_EXPORT_DEFAULTS);
  EXPECT_EQ(lastMessage(), GeLoadString(IDS_EXPORT_DONE).Str());
}
