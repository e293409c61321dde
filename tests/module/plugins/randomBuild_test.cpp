// Random parameter records built through the real plug-ins, the way a stored scene reaches them: the
// values sit in the object's container, then the host's generate pass asks for the object. Every
// build either answers a sound object (points and polygons, finite coordinates, no face with two
// corners at one index, none with two at one position unless the record strays outside the limits
// or stops the head early, parameters untouched) or refuses cleanly (no object, the parameters
// untouched, nothing left allocated). The rig is evaluated with random settings on itself, its head
// and its eyes: every object of the scene stays finite, and a head that was built has its eyes
// placed and sized. A failing run is shown with its seed and index, its record, and a reduced record
// that fails too. Builds of records within the limits are also judged by the mesh judge the limits
// were chosen by (tests/support/meshSoundness.h); how many it finds unsound is printed, and how
// many were too large to judge.
//
// The records come from a fixed seed; QV_RANDOM_SEED, QV_RANDOM_RUNS (runs per object, split over
// its shards) and QV_RANDOM_FIRST (the first run's index) change them for long runs
// (scripts/fuzz.sh), and QV_RANDOM_BUILD_SECONDS the time one build may take before it counts as a
// hang (the checks of what it made are not timed).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "buildWatchdog.h"
#include "headPluginFixture.h"
#include "headRigFixture.h"
#include "randomRecord.h"
#include "support/meshCheck.h"
#include "support/meshSoundness.h"

namespace {
constexpr std::uint64_t kDefaultSeed = 0x51A7E5EEDull;

// Salts that give each object's runs records of their own.
constexpr std::uint64_t kEyeballSalt = 1;
constexpr std::uint64_t kHeadSalt = 2;
constexpr std::uint64_t kRigSalt = 3;

// A run's failures are printed in full up to this many per test; the rest are counted.
constexpr int kFailuresShown = 10;
// Builds a failing run's reduction may take.
constexpr int kReductionBudget = 120;
// Meshes larger than this are not judged: its crossing-face test grows faster than the mesh (an
// eyeball of 540,000 polygons took it minutes), and the defaults hold about 5,000 at most.
constexpr Int32 kJudgedPolygons = 100000;

std::uint64_t fromEnvironment(const char* name, std::uint64_t preset) {
  const char* text = std::getenv(name);
  if (!text || !*text) return preset;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text, &end, 0);
  return end && *end == '\0' ? v : preset;
}

struct RunSettings {
  std::uint64_t seed;
  std::uint64_t first;
  std::uint64_t runs;
  double buildSeconds;
};

RunSettings settings(std::uint64_t defaultRuns) {
  return {fromEnvironment("QV_RANDOM_SEED", kDefaultSeed), fromEnvironment("QV_RANDOM_FIRST", 0),
          fromEnvironment("QV_RANDOM_RUNS", defaultRuns),
          static_cast<double>(fromEnvironment("QV_RANDOM_BUILD_SECONDS", 120))};
}

std::string repeatHint(const RunSettings& s, std::uint64_t run) {
  return "seed " + std::to_string(s.seed) + ", run " + std::to_string(run) +
         " (repeat it alone: QV_RANDOM_SEED=" + std::to_string(s.seed) + " QV_RANDOM_FIRST=" + std::to_string(run) +
         " QV_RANDOM_RUNS=1)";
}

bool sameNumber(Float a, Float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// True when the two stored values are the same; a NaN equals a NaN here.
bool sameStored(const GeData& a, const GeData& b) {
  if (a.GetType() == DA::REAL && b.GetType() == DA::REAL) return sameNumber(a.GetFloat(), b.GetFloat());
  if (a.GetType() == DA::VECTOR && b.GetType() == DA::VECTOR) {
    const Vector u = a.GetVector();
    const Vector v = b.GetVector();
    return sameNumber(u.x, v.x) && sameNumber(u.y, v.y) && sameNumber(u.z, v.z);
  }
  return DataDifference(a, b).empty();
}

// "" when the container still holds the values it held before the build, else the first difference.
std::string containerDifference(const std::map<Int32, GeData>& before, const BaseContainer& after) {
  if (before.size() != after.Entries().size()) return "the build added or removed parameters";
  for (const auto& [id, value] : before) {
    const GeData* now = after.GetDataPointer(id);
    if (!now) return "the build removed parameter " + std::to_string(id);
    if (!sameStored(value, *now))
      return "the build changed parameter " + std::to_string(id) + " from " + ValueText(value) + " to " +
             ValueText(*now);
  }
  return "";
}

// "" for a sound generated object: a polygon object with points and polygons that passes the
// sanity checks. The eyeball's cornea stands on its iris ring, so three of its faces meet at an edge.
// Faces with two corners at one position, and a head's points beyond its middle plane, count as a
// failure only when strict; else they are counted in folded and beyond. Faces that fold over their
// neighbours or pass through each other fail no run: two values each inside its limits may do that
// together, and the judge counts them (see judge).
std::string meshVerdict(const BaseObject* result, Int32 generatorType, bool strict, int* folded, int* beyond) {
  const auto* poly = dynamic_cast<const PolygonObject*>(result);
  if (!poly) return "the answer is not a polygon object";
  if (poly->GetPointCount() == 0 || poly->GetPolygonCount() == 0)
    return "an empty object answered as a success (" + std::to_string(poly->GetPointCount()) + " points, " +
           std::to_string(poly->GetPolygonCount()) + " polygons)";
  const SharedEdges edges = generatorType == ID_OEYEBALL ? SharedEdges::Any : SharedEdges::Once;
  if (std::string why = CheckMesh(poly, edges); !why.empty()) return why;
  // The head is its half at x >= 0, mirrored by the host: a point beyond the middle plane makes the
  // halves pass through each other.
  if (generatorType == ID_OHEAD) {
    if (std::string why = BeyondMiddlePlane(poly); !why.empty()) {
      if (strict) return why;
      ++*beyond;
    }
  }
  std::string why = CheckCornerPositions(poly);
  if (why.empty() || strict) return why;
  ++*folded;
  return "";
}

// True when every face of the build must keep its area: no record holds a value that no editor
// lets through, and the head is built to its end. A record with a value outside the description's
// limits must still give no crash, no hang, no non-finite coordinate and no empty success, but it
// may fold a face (a stored scene is not the editor's business); and a head stopped after one of
// its stages may show a point that a later stage moves off another one.
bool strictPositions(const std::vector<RandomRecord>& records) {
  for (const RandomRecord& r : records) {
    if (r.Hostile()) return false;
    for (const RecordValue& v : r.values)
      if (v.param->symbol.starts_with("OHEAD_STAGE_LIST") && std::string(v.how) != "default") return false;
  }
  return true;
}

bool matrixFinite(const Matrix& m) { return m.off.IsFinite() && m.v1.IsFinite() && m.v2.IsFinite() && m.v3.IsFinite(); }

// The records of one run: one per object the run sets up.
using Records = std::vector<RandomRecord>;

std::string recordsText(const Records& records, const std::vector<const char*>& names) {
  std::string text;
  for (size_t i = 0; i < records.size(); ++i)
    text += std::string(names.size() > 1 ? std::string(names[i]) + ":\n" : "") + records[i].Text();
  return text;
}

// A smaller record with the same fault: values go back to their defaults, in blocks and then one by
// one, while the run still fails. At most budget checks.
Records reduced(Records records, const std::function<std::string(const Records&)>& check, int budget) {
  std::vector<std::pair<size_t, size_t>> changed;  // (record, value)
  for (size_t r = 0; r < records.size(); ++r)
    for (size_t k = 0; k < records[r].values.size(); ++k)
      if (std::string(records[r].values[k].how) != "default") changed.emplace_back(r, k);
  for (size_t block = std::max<size_t>(changed.size() / 2, 1); block >= 1 && budget > 0; block /= 2) {
    for (size_t first = 0; first < changed.size() && budget > 0; first += block) {
      Records trial = records;
      bool any = false;
      for (size_t i = first; i < std::min(first + block, changed.size()); ++i) {
        RecordValue& v = trial[changed[i].first].values[changed[i].second];
        if (std::string(v.how) == "default") continue;
        v.value = v.param->initial;
        v.how = "default";
        any = true;
      }
      if (!any) continue;
      --budget;
      if (!check(trial).empty()) records = trial;
    }
    if (block == 1) break;
  }
  return records;
}

class RandomBuild : public PluginObjectTest, public testing::WithParamInterface<int> {
 protected:
  RandomBuild() : PluginObjectTest(RegisterRigPlugins, ID_OHEADBLD, "Unused Rig") {}

  // Runs the host's build under the watchdog, naming the run watched_ names. Only the build is
  // timed: the checks of what it made run after, so a slow check of a huge mesh is no hang.
  void watched(const std::function<void()>& build) {
    if (watchdog_) watchdog_->Start(watched_);
    build();
    if (watchdog_) watchdog_->Stop();
  }

  std::unique_ptr<BuildWatchdog> watchdog_;
  std::string watched_;
  // A test's own check, run after each build of one object with the others.
  std::function<void()> extraCheck_;
  int unjudged_ = 0;  // builds within the limits too large for the judge

  // The numeric parameters of a type's description with a new object's values.
  static std::vector<RandomParam> paramsOf(Int32 type) {
    Description description;
    EXPECT_TRUE(description.LoadDescription(type)) << type;
    BaseObject* fresh = BaseObject::Alloc(type);
    EXPECT_NE(fresh, nullptr);
    if (!fresh) return {};
    std::vector<RandomParam> params = NumericParams(description, *fresh->GetDataInstance());
    BaseObject::Free(fresh);
    EXPECT_FALSE(params.empty()) << type;
    return params;
  }

  // One object of type with the record in its container, built through the generate pass; "" when
  // the answer is sound or a clean refusal.
  std::string buildObject(Int32 type, const RandomRecord& record, bool* built) {
    const Int live = hostmem::LiveCount();
    std::string verdict;
    {
      BaseObject* op = BaseObject::Alloc(type);
      if (!op) return "no object could be made";
      doc_->InsertObject(op, nullptr, nullptr);
      record.ApplyTo(*op->GetDataInstance());
      const std::map<Int32, GeData> before = op->GetDataInstance()->Entries();
      const BaseObject* result = nullptr;
      watched([&] { result = GenerateObject(op); });
      *built = result != nullptr;
      verdict = result ? meshVerdict(result, type, strictPositions({record}), &folded_, &beyond_) : std::string();
      if (verdict.empty() && result && strictPositions({record})) judge(result, type, record);
      if (verdict.empty()) verdict = containerDifference(before, *op->GetDataInstance());
      if (extraCheck_) extraCheck_();
      op->Remove();
      BaseObject::Free(op);
    }
    if (verdict.empty() && hostmem::LiveCount() != live)
      verdict = std::to_string(hostmem::LiveCount() - live) + " host blocks left allocated after the object was freed";
    return verdict;
  }

  // A rig added to a new scene with records for the rig, its head and both eyes, evaluated as the
  // host does; "" when every object is finite, every generated object sound and a built head has
  // its eyes placed.
  std::string buildRig(const Records& records, bool* built) {
    const Int live = hostmem::LiveCount();
    std::string verdict;
    BaseDocument* doc = BaseDocument::Alloc();
    BaseObject* rig = BaseObject::Alloc(ID_OHEADBLD);
    if (!doc || !rig) {
      BaseObject::Free(rig);
      BaseDocument::Free(doc);
      return "no scene could be made";
    }
    doc->InsertObject(rig, nullptr, nullptr);
    // As a user adds a rig to a scene: the rig's settings are in place when the first execution
    // makes the members, their settings follow, then the scene is evaluated and evaluated again.
    records[0].ApplyTo(*rig->GetDataInstance());
    watched([&] { RunExecutionPass(doc); });
    const BaseContainer& links = *rig->GetDataInstance();
    BaseObject* head = links.GetObjectLink(OHEADBLD_LINK_HEAD, doc);
    BaseObject* eyes[] = {links.GetObjectLink(OHEADBLD_LINK_EYE_NEG, doc),
                          links.GetObjectLink(OHEADBLD_LINK_EYE_POS, doc)};
    if (!head || !eyes[0] || !eyes[1]) {
      verdict = "the rig made no head or eyes";
    } else {
      records[1].ApplyTo(*head->GetDataInstance());
      for (BaseObject* eye : eyes) records[2].ApplyTo(*eye->GetDataInstance());
      const std::map<Int32, GeData> headBefore = head->GetDataInstance()->Entries();
      watched([&] {
        RunGeneratePass(doc);
        ExecutePasses(doc);
      });
      *built = head->GetCache() != nullptr;
      for (const BaseObject* op : doc->CollectObjects()) {
        if (!matrixFinite(op->GetMg())) verdict = "\"" + op->GetName().Str() + "\" is placed at a non-finite matrix";
        if (verdict.empty() && op->GetCache()) {
          verdict = meshVerdict(op->GetCache(), op->GetType(), strictPositions(records), &folded_, &beyond_);
          if (!verdict.empty()) verdict = "\"" + op->GetName().Str() + "\": " + verdict;
        }
        if (!verdict.empty()) break;
      }
      if (verdict.empty()) verdict = containerDifference(headBefore, *head->GetDataInstance());
      if (verdict.empty() && *built) {
        for (const BaseObject* eye : eyes) {
          const Float diameter = eye->GetDataInstance()->GetFloat(OEYEBALL_DIAMETER);
          if (eye->GetRelPos() == Vector() || !(diameter > 0.0) || !std::isfinite(diameter))
            verdict = "the head was built but \"" + eye->GetName().Str() + "\" was not placed and sized in it (at " +
                      ValueText(GeData(eye->GetRelPos())) + ", diameter " + ValueText(GeData(diameter)) + ")";
        }
      }
    }
    BaseDocument::Free(doc);
    if (verdict.empty() && hostmem::LiveCount() != live)
      verdict = std::to_string(hostmem::LiveCount() - live) + " host blocks left allocated after the scene was freed";
    return verdict;
  }

  // This shard's part of the runs: records drawn for the objects of types (one record each) and
  // checked by build. A failing run is shown with its seed, index and record, and with a reduced
  // record that fails too.
  void runShard(std::uint64_t salt, std::uint64_t defaultRuns, int shards, const std::vector<Int32>& types,
                const std::vector<const char*>& names, const std::function<std::string(const Records&, bool*)>& build) {
    const RunSettings s = settings(defaultRuns);
    std::vector<std::vector<RandomParam>> params;
    for (Int32 type : types) {
      params.push_back(paramsOf(type));
      ASSERT_FALSE(params.back().empty());
    }
    const int shard = GetParam();
    const std::uint64_t first = s.first + s.runs * static_cast<std::uint64_t>(shard) / shards;
    const std::uint64_t end = s.first + s.runs * static_cast<std::uint64_t>(shard + 1) / shards;
    watchdog_ = std::make_unique<BuildWatchdog>(s.buildSeconds);
    std::uint64_t builtCount = 0;
    int failures = 0;
    for (std::uint64_t run = first; run < end; ++run) {
      RandomSource random(RunSeed(s.seed, salt, run));
      Records records;
      for (const auto& p : params) records.push_back(DrawRecord(p, random));
      const std::string what = repeatHint(s, run) + "\n" + recordsText(records, names);
      bool built = false;
      watched_ = what;
      const std::string verdict = build(records, &built);
      builtCount += built ? 1 : 0;
      if (verdict.empty()) continue;
      if (++failures > kFailuresShown) continue;
      watched_ = what + "(while reducing it)";
      const int foldedBefore = folded_;
      const int beyondBefore = beyond_;
      const Records smaller = reduced(
          records,
          [&](const Records& r) {
            bool b = false;
            return build(r, &b);
          },
          kReductionBudget);
      bool b = false;
      const std::string smallerVerdict = build(smaller, &b);
      folded_ = foldedBefore;
      beyond_ = beyondBefore;
      ADD_FAILURE() << verdict << "\n"
                    << what << "The same run reduced to fewer values fails with: " << smallerVerdict << "\n"
                    << recordsText(smaller, names);
    }
    if (failures > kFailuresShown) ADD_FAILURE() << failures << " failing runs in all; the first were shown";
    const std::uint64_t runs = end - first;
    // Most records stay close enough to the defaults to build: the runs test the builders, not only
    // the refusals.
    if (runs >= 50) {
      EXPECT_GT(builtCount, runs / 4) << "records built: " << builtCount << " of " << runs;
    }
    std::printf("%llu of %llu records built\n", static_cast<unsigned long long>(builtCount),
                static_cast<unsigned long long>(runs));
    if (judged_ > 0)
      std::printf("%d of %d builds within the limits are unsound by the judge the limits were chosen by\n", unsound_,
                  judged_);
    if (unjudged_ > 0)
      std::printf("%d builds within the limits had more than %d polygons and were not judged\n", unjudged_,
                  kJudgedPolygons);
    if (folded_ > 0) std::printf("%d builds outside the limits or stopped early folded a face\n", folded_);
    if (beyond_ > 0)
      std::printf("%d heads outside the limits or stopped early had points beyond the middle plane\n", beyond_);
  }

  // Judges a sound build of a record within the limits by the judge the limits were chosen by,
  // against the build of the defaults with the record's whole numbers, switches and choices (they
  // choose what the mesh holds): values that each lie within their limits may still fail it
  // together, so the unsound ones are counted, not failed.
  void judge(const BaseObject* result, Int32 type, const RandomRecord& record) {
    const auto* poly = dynamic_cast<const PolygonObject*>(result);
    if (poly && poly->GetPolygonCount() > kJudgedPolygons) {
      ++unjudged_;
      return;
    }
    if (!poly || (type != ID_OHEAD && type != ID_OEYEBALL)) return;
    RandomRecord counts;
    std::string key = std::to_string(type);
    for (const RecordValue& v : record.values)
      if (v.param->type != "REAL" && v.param->type != "VECTOR") {
        counts.values.push_back(v);
        key += " " + std::to_string(v.param->id) + "=" + ValueText(v.value);
      }
    ReferenceMesh& ref = baselines_[key];
    if (ref.polygonCount == 0) {
      BaseObject* fresh = BaseObject::Alloc(type);
      doc_->InsertObject(fresh, nullptr, nullptr);
      counts.ApplyTo(*fresh->GetDataInstance());
      const BaseObject* def = GenerateObject(fresh);
      if (const auto* defPoly = dynamic_cast<const PolygonObject*>(def))
        ref = TakeReference(defPoly, type == ID_OHEAD ? MeshKind::HeadHalf : MeshKind::Eyeball);
      fresh->Remove();
      BaseObject::Free(fresh);
      if (ref.polygonCount == 0) return;
    }
    ++judged_;
    if (!Unsoundness(poly, ref, type == ID_OEYEBALL).empty()) ++unsound_;
  }

  int folded_ = 0;
  int beyond_ = 0;
  int judged_ = 0;
  int unsound_ = 0;
  std::map<std::string, ReferenceMesh> baselines_;  // by the values that choose what the mesh holds
};

// The shards of one object's runs are tests of their own, so the suite runs them side by side.
class RandomEyeballs : public RandomBuild {};
class RandomHeads : public RandomBuild {};
class RandomRigs : public RandomBuild {};
constexpr int kEyeballShards = 2;
constexpr int kHeadShards = 4;
constexpr int kRigShards = 4;
}  // namespace

TEST_P(RandomEyeballs, AreSoundOrRefused) {
  runShard(kEyeballSalt, 300, kEyeballShards, {ID_OEYEBALL}, {"eyeball"},
           [this](const Records& r, bool* built) { return buildObject(ID_OEYEBALL, r[0], built); });
}
INSTANTIATE_TEST_SUITE_P(Shard, RandomEyeballs, testing::Range(0, kEyeballShards));

TEST_P(RandomHeads, AreSoundOrRefused) {
  runShard(kHeadSalt, 240, kHeadShards, {ID_OHEAD}, {"head"},
           [this](const Records& r, bool* built) { return buildObject(ID_OHEAD, r[0], built); });
}
INSTANTIATE_TEST_SUITE_P(Shard, RandomHeads, testing::Range(0, kHeadShards));

TEST_P(RandomRigs, StayFiniteAndPlaceTheEyesOfABuiltHead) {
  runShard(kRigSalt, 120, kRigShards, {ID_OHEADBLD, ID_OHEAD, ID_OEYEBALL}, {"rig", "head", "eyes"},
           [this](const Records& r, bool* built) { return buildRig(r, built); });
}
INSTANTIATE_TEST_SUITE_P(Shard, RandomRigs, testing::Range(0, kRigShards));

namespace {
// The watchdog's own runs: an eyeball built under a given limit, with a check of the test's that
// takes a given time after the build.
class WatchedBuilds : public RandomBuild {};

struct WatchCase {
  const char* what;
  Int32 ringSegments;  // with as many iris rows; 0 keeps the defaults (about 5,000 polygons)
  double limitSeconds;
  double checkSeconds;
  bool hang;
};
}  // namespace

// The watchdog times the build alone: checks after it may take longer than a build may without
// counting as a hang, and a build that outlasts the limit still ends the program as one.
TEST_F(WatchedBuilds, TimeTheBuildAndNotTheChecksAfterIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::vector<RandomParam> params = paramsOf(ID_OEYEBALL);
  const WatchCase cases[] = {
      {"a slow check after a quick build", 0, 2.0, 3.0, false},
      {"a build longer than the limit", 500, 0.001, 0.0, true},
  };
  for (const WatchCase& c : cases) {
    SCOPED_TRACE(c.what);
    RandomRecord record;
    for (const RandomParam& p : params)
      if (c.ringSegments > 0 && (p.symbol == "OEYEBALL_RING_SEGMENTS" || p.symbol == "OEYEBALL_IRIS_ROWS"))
        record.values.push_back({&p, GeData(c.ringSegments), "near"});
    EXPECT_EXIT(
        {
          watchdog_ = std::make_unique<BuildWatchdog>(c.limitSeconds);
          watched_ = c.what;
          extraCheck_ = [&] { std::this_thread::sleep_for(std::chrono::duration<double>(c.checkSeconds)); };
          bool built = false;
          const std::string verdict = buildObject(ID_OEYEBALL, record, &built);
          std::fprintf(stderr, "%s\n", verdict.c_str());
          std::_Exit(built && verdict.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(c.hang ? 3 : 0), c.hang ? "A build ran longer than .*: a build longer" : "");
  }
}
