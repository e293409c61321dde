/*
 * Tests the host's object tree, tags, tracked memory, scripted dialogs and active document. The
 * hostmem counters are shared by every test, so each test frees everything it allocates before it
 * ends. A LiveCount of 0 at the end of one test therefore depends on the tests before it having
 * left nothing live. Any allocation failure a test switches on must be switched off again before
 * the later tests allocate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "host/host.h"

TEST(Hierarchy, InsertMoveAndRemoveKeepTheListsLinked) {
  BaseDocument* doc = BaseDocument::Alloc();
  BaseObject* a = BaseObject::Alloc(Onull);
  BaseObject* b = BaseObject::Alloc(Onull);
  BaseObject* c = BaseObject::Alloc(Onull);
  ASSERT_TRUE(doc && a && b && c);
  doc->InsertObject(a, nullptr, nullptr);
  // With a as the third argument, b is placed right after a on the top level, as GetNext checks
  // below.
  doc->InsertObject(b, nullptr, a);
  // c joins a's document through its parent, so GetDocument gives doc without c ever being passed
  // to the document.
  c->InsertUnder(a);
  EXPECT_EQ(doc->GetFirstObject(), a);
  EXPECT_EQ(a->GetNext(), b);
  EXPECT_EQ(c->GetUp(), a);
  EXPECT_EQ(c->GetDocument(), doc);
  c->InsertUnder(b);  // moves
  // Moving c first unlinks it from a, so a is left with no children.
  EXPECT_EQ(a->GetDown(), nullptr);
  EXPECT_EQ(b->GetDown(), c);
  // Remove takes a out of doc, which makes b the first object and hands a back to the caller, who
  // must free it on its own.
  a->Remove();
  EXPECT_EQ(doc->GetFirstObject(), b);
  EXPECT_EQ(a->GetDocument(), nullptr);
  // The walk is depth first, so b's child c comes right after b.
  EXPECT_EQ(doc->CollectObjects(), (std::vector<BaseObject*>{b, c}));
  BaseObject::Free(a);
  BaseDocument::Free(doc);  // frees b and its child c
  EXPECT_EQ(hostmem::LiveCount(), 0);
}

TEST(Tags, MakeFindKillAndCopy) {
  BaseObject* src = BaseObject::Alloc(Onull);
  BaseObject* dst = BaseObject::Alloc(Onull);
  ASSERT_TRUE(src && dst);
  // Creates a phong tag whose angle-limit flag and angle are checked on the tag below.
  ASSERT_TRUE(src->SetPhong(true, true, 1.0471975511965976));
  auto* sel = static_cast<SelectionTag*>(src->MakeTag(Tpolygonselection));
  ASSERT_NE(sel, nullptr);
  sel->SetName("Iris");
  sel->GetBaseSelect()->Select(3);
  EXPECT_EQ(src->GetFirstTag(), sel);  // a new tag without predecessor goes first
  BaseTag* phong = src->GetTag(Tphong);
  ASSERT_NE(phong, nullptr);
  EXPECT_TRUE(phong->GetDataInstance()->GetBool(PHONGTAG_PHONG_ANGLELIMIT));
  EXPECT_EQ(phong->GetDataInstance()->GetFloat(PHONGTAG_PHONG_ANGLE), 1.0471975511965976);

  // Returns 1 on success, and both tags of src arrive on dst.
  EXPECT_EQ(src->CopyTagsTo(dst, 1, 0, 0, nullptr), 1);
  ASSERT_EQ(dst->GetTags().size(), 2u);
  auto* copied = static_cast<SelectionTag*>(dst->GetTag(Tpolygonselection));
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->GetName(), String("Iris"));
  EXPECT_TRUE(copied->GetBaseSelect()->IsSelected(3));

  src->KillTag(Tphong);
  EXPECT_EQ(src->GetTag(Tphong), nullptr);
  BaseObject::Free(src);
  BaseObject::Free(dst);
  EXPECT_EQ(hostmem::LiveCount(), 0);
}

// An allocation fails while two tags are being copied; the copy reports 0, adds no tag to dst, and
// leaves nothing live.
TEST(Tags, CopyOutOfMemoryLeavesTheDestinationUnchanged) {
  BaseObject* src = BaseObject::Alloc(Onull);
  BaseObject* dst = BaseObject::Alloc(Onull);
  ASSERT_TRUE(src && dst);
  src->MakeTag(Tphong);
  src->MakeTag(5613);
  // Counting from this call, the second allocation fails, and that allocation falls inside the
  // copy.
  hostmem::FailAllocationAfter(2);
  EXPECT_EQ(src->CopyTagsTo(dst, 1, 0, 0, nullptr), 0);
  // 0 switches injection off; without it, the frees and later tests would run with injection still
  // on.
  hostmem::FailAllocationAfter(0);
  EXPECT_TRUE(dst->GetTags().empty());
  BaseObject::Free(src);
  BaseObject::Free(dst);
  EXPECT_EQ(hostmem::LiveCount(), 0);
}

// Only the second allocation after the call fails; the third succeeds again. The failed one is not
// counted as live, which gives a count of 2.
TEST(Memory, FailureInjectionHitsTheNthCallOnly) {
  hostmem::FailAllocationAfter(2);
  void* first = SystemInterface::Alloc(8, __FILE__, __LINE__);
  void* second = SystemInterface::Alloc(8, __FILE__, __LINE__);
  void* third = SystemInterface::Alloc(8, __FILE__, __LINE__);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_NE(third, nullptr);
  EXPECT_EQ(hostmem::LiveCount(), 2);
  const auto blocks = hostmem::LiveBlocks();
  ASSERT_EQ(blocks.size(), 2u);
  // The block records the __FILE__ passed to Alloc, which may carry a path, so the test looks for
  // the name as a substring.
  EXPECT_NE(blocks[0].file.find("scene_test.cpp"), std::string::npos);
  SystemInterface::Free(first);
  SystemInterface::Free(third);
  EXPECT_EQ(hostmem::LiveCount(), 0);
}

// Allocations from the named file fail, those of other files and resizes from elsewhere go on, until
// switched off.
TEST(Memory, FailureFromAFileHitsOnlyThatFilesAllocations) {
  hostmem::FailAllocationsFrom("scene_test.cpp");
  void* mine = SystemInterface::Alloc(8, __FILE__, __LINE__);
  // A Realloc from nullptr is an allocation from this file too, and it fails as well.
  void* grown = SystemInterface::Realloc(nullptr, 8, __FILE__, __LINE__);
  void* other = SystemInterface::Alloc(8, "elsewhere/other.cpp", 1);
  void* near = SystemInterface::Alloc(8, "scene_test.cpp.h", 1);  // the name must end with it
  EXPECT_EQ(mine, nullptr);
  EXPECT_EQ(grown, nullptr);
  EXPECT_NE(other, nullptr);
  EXPECT_NE(near, nullptr);
  // nullptr ends the file filter.
  hostmem::FailAllocationsFrom(nullptr);
  void* later = SystemInterface::Alloc(8, __FILE__, __LINE__);
  EXPECT_NE(later, nullptr);
  for (void* p : {other, near, later}) SystemInterface::Free(p);
  EXPECT_EQ(hostmem::LiveCount(), 0);
}

// Threads that allocate, resize and free at once leave the counts exact: every call counted and
// every block unchained again.
TEST(Memory, ThreadsAllocatingAtOnceKeepTheCountsExact) {
  constexpr int kThreads = 8;
  constexpr int kRounds = 2000;
  static const char* const kFiles[] = {"a.cpp", "b.cpp", "c.cpp", "d.cpp"};
  const Int before = hostmem::LiveCount();
  // Only the call counter is reset; live blocks are compared with the count taken before.
  hostmem::ResetCounter();
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      std::vector<void*> held;
      for (int i = 0; i < kRounds; ++i) {
        void* p = SystemInterface::Alloc(16 + i % 64, kFiles[(t + i) % 4], t);
        ASSERT_NE(p, nullptr);
        // Each round with i % 3 == 0 makes one more counted call.
        if (i % 3 == 0) p = SystemInterface::Realloc(p, 200, kFiles[t % 4], t);
        ASSERT_NE(p, nullptr);
        held.push_back(p);
        // Blocks are freed in batches of 8 while the other threads link and unlink their own
        // blocks.
        if (held.size() == 8) {
          for (void* h : held) SystemInterface::Free(h);
          held.clear();
        }
      }
      // 2000 rounds make 250 whole batches, so held is already empty here; the loop only matters
      // if kRounds changes.
      for (void* h : held) SystemInterface::Free(h);
    });
  }
  for (std::thread& t : threads) t.join();
  // Each thread makes 2000 Allocs and 667 Reallocs, because (2000 + 2) / 3 = 667. That gives 8 *
  // 2667 = 21336 calls.
  EXPECT_EQ(hostmem::AllocationCalls(), kThreads * (kRounds + (kRounds + 2) / 3));
  EXPECT_EQ(hostmem::LiveCount(), before);
}

// Blocks keep the name of the file that asked for them, also when another text later stands at the
// same address (a module unloaded and another loaded in its place).
TEST(Memory, BlocksKeepTheirFileNameWhenTheTextAtItsAddressChanges) {
  char file[] = "first.cpp";
  void* first = SystemInterface::Alloc(8, file, 1);
  // Both names are 10 bytes with the terminator, so the text at that address is overwritten in
  // place.
  std::memcpy(file, "other.cpp", sizeof file);
  void* second = SystemInterface::Alloc(8, file, 2);
  std::vector<std::string> names;
  // Any other live block would also appear here and break the equality.
  for (const hostmem::LiveBlock& b : hostmem::LiveBlocks()) names.push_back(b.file + ":" + std::to_string(b.line));
  // The list is sorted so the test does not depend on the order of LiveBlocks.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"first.cpp:1", "other.cpp:2"}));
  SystemInterface::Free(first);
  SystemInterface::Free(second);
}

TEST(Dialogs, AnswersComeFromTheScriptThenTheDefault) {
  // The log is shared, so it is cleared first to make the indices below count only this test's
  // dialogs.
  hostdialogs::ClearLog();
  hostdialogs::ScriptAnswers({true});
  hostdialogs::SetDefaultAnswer(false);
  EXPECT_TRUE(QuestionDialog("first?"));
  // The script held one answer, so this question gets the default.
  EXPECT_FALSE(QuestionDialog("second?"));
  MessageDialog("done");
  const auto log = hostdialogs::Log();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_TRUE(log[0].question);
  EXPECT_EQ(log[2].text, String("done"));
  EXPECT_FALSE(log[2].question);
}

TEST(Documents, ActiveDocumentHasAViewWithAnEditorCamera) {
  BaseDocument* doc = BaseDocument::Alloc();
  ASSERT_NE(doc, nullptr);
  SetActiveDocument(doc);
  ASSERT_NE(GetActiveDocument()->GetActiveBaseDraw(), nullptr);
  EXPECT_EQ(GetActiveDocument()->GetActiveBaseDraw()->GetEditorCamera()->GetType(), Ocamera);
  BaseDocument::Free(doc);
  // Freeing the active document also clears the active document.
  EXPECT_EQ(GetActiveDocument(), nullptr);
}
