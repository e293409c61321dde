// paramSweep head|eyeball [id...]: builds the object through its plug-in with one parameter of
// its description changed at a time, over a grid of values around the default, and prints for
// each parameter the largest sampled interval around the default whose values all build a sound
// mesh, the edges of that interval narrowed by bisection, and the values outside it with what went
// wrong (refused: no object; otherwise the faults of the mesh, and for the head any point of its half
// beyond the middle plane). Angles are printed in degrees.
// paramSweep head|eyeball --limits: builds at every MIN and MAX the description gives and prints
// those that do not build a sound mesh.
// paramSweep head|eyeball --records N [SEED [DESCRIPTION]]: the share of N random records of 1 to 20
// values within the limits (of DESCRIPTION's, when given) that build an unsound mesh (recordShare.h).
// paramSweep head|eyeball --together SWEEP [TARGET]: from the LIMIT lines of a sweep's output (each
// number's limits alone), narrows them until random records fail together at most TARGET of the
// time (0.025 unless given; togetherLimits.h), prints the LIMIT lines to write and the share of
// 1,000 records of seed 1 within them.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "describedParams.h"
#include "host/host.h"
#include "objEyeball.h"
#include "objHead.h"
#include "pluginIds.h"
#include "resourceStrings.h"
#include "recordShare.h"
#include "roundedLimit.h"
#include "sampleGrid.h"
#include "togetherLimits.h"
#include "support/meshSoundness.h"

namespace {
// Parameters that do not shape the mesh.
constexpr Int32 kUnswept[] = {1563};  // the head's spline-editor size

struct Outcome {
  Bool sound;
  std::string why;              // "refused" or the mesh's faults
  std::vector<Vector> points;  // the mesh's points, empty when refused
};

class Sweeper {
 public:
  // countsFollowSizes: the object's ring counts follow its sizes, so any parameter may change them.
  // halfOnly: the object is one half of a mirrored whole, at x >= 0.
  Sweeper(BaseObject* op, Bool countsFollowSizes, Bool halfOnly)
      : op_(op), countsFollowSizes_(countsFollowSizes), halfOnly_(halfOnly) {}

  Bool TakeReference() {
    BaseObject* result = build();
    auto* poly = dynamic_cast<PolygonObject*>(result);
    if (!poly) {
      BaseObject::Free(result);
      return false;
    }
    ref_ = ::TakeReference(poly, halfOnly_ ? MeshKind::HeadHalf : MeshKind::Eyeball);
    const std::string own = Unsoundness(poly, ref_, false);
    std::printf("default: %d points, %d polygons, %d pairs of crossing faces, %d folded edges%s%s\n",
                ref_.pointCount, ref_.polygonCount, ref_.crossings, ref_.folds,
                own.empty() ? "" : "; faults of the default itself: ", own.c_str());
    BaseObject::Free(result);
    return true;
  }

  // Builds at the entry's MIN and MAX (those it has) and prints each that is not sound; true when
  // all are.
  Bool CheckLimits(const DescribedParam& p) {
    BaseContainer* bc = op_->GetDataInstance();
    const GeData saved = bc->GetData(p.id);
    Bool ok = true;
    for (const auto& [limit, name] : {std::pair{p.min, "MIN"}, std::pair{p.max, "MAX"}}) {
      if (!limit) continue;
      const Outcome o = tryValue(p, saved, *limit);
      if (o.sound) continue;
      ok = false;
      std::printf("%d %s at %s %s: %s\n", p.id, ParamLabel(p).c_str(), name, shown(p, *limit).c_str(), o.why.c_str());
    }
    bc->SetData(p.id, saved);
    return ok;
  }

  void Sweep(const DescribedParam& p) {
    BaseContainer* bc = op_->GetDataInstance();
    const GeData saved = bc->GetData(p.id);
    const Float def = valueOf(p, saved);
    const std::vector<Float> samples = SampleValues(p, def);
    std::vector<Outcome> outcomes;
    for (Float v : samples) outcomes.push_back(tryValue(p, saved, v));
    Int32 at = 0;
    while (samples[static_cast<size_t>(at)] != def) ++at;
    Int32 lo = at, hi = at;
    const Int32 n = static_cast<Int32>(samples.size());
    if (!outcomes[static_cast<size_t>(at)].sound) {
      std::printf("%-6s %d %s: the default itself is unsound (%s)\n", p.type.c_str(), p.id, ParamLabel(p).c_str(),
                  outcomes[static_cast<size_t>(at)].why.c_str());
      bc->SetData(p.id, saved);
      return;
    }
    while (lo > 0 && outcomes[static_cast<size_t>(lo - 1)].sound) --lo;
    while (hi + 1 < n && outcomes[static_cast<size_t>(hi + 1)].sound) ++hi;
    const auto sound = [](const Outcome& o) { return o.sound; };
    const Float edgeLo = lo > 0 ? narrow(p, saved, samples[static_cast<size_t>(lo)],
                                         samples[static_cast<size_t>(lo - 1)], sound)
                                : samples[static_cast<size_t>(lo)];
    const Float edgeHi = hi + 1 < n ? narrow(p, saved, samples[static_cast<size_t>(hi)],
                                             samples[static_cast<size_t>(hi + 1)], sound)
                                    : samples[static_cast<size_t>(hi)];
    // Where the build clamps the value, the mesh stops changing: the limit is where it stops.
    const std::vector<Vector>& own = outcomes[static_cast<size_t>(at)].points;
    Bool shapes = false;
    for (const Outcome& o : outcomes) shapes = shapes || (!o.points.empty() && o.points != own);
    const Float clampLo = plateauEdge(p, saved, samples, outcomes, lo, at);
    const Float clampHi = plateauEdge(p, saved, samples, outcomes, hi, at);
    // The edges rounded toward the default; then values spread evenly between them, where one
    // breaks, the side it lies on is narrowed to just before it.
    Float min = Inward(std::isnan(clampLo) ? edgeLo : clampLo, def, p);
    Float max = Inward(std::isnan(clampHi) ? edgeHi : clampHi, def, p);
    for (Int32 pass = 0; pass < 8; ++pass) {
      Float bad = std::nan("");
      for (const Float v : EvenlyBetween(p, min, max))
        if (v != def && !tryValue(p, saved, v).sound) {
          bad = v;
          break;
        }
      if (std::isnan(bad)) break;
      (bad < def ? min : max) = Inward(narrow(p, saved, def, bad, sound), def, p);
    }
    bc->SetData(p.id, saved);

    const std::string described = (p.min ? " MIN " + shown(p, *p.min) : "") + (p.max ? " MAX " + shown(p, *p.max) : "");
    std::printf("%-6s %d %s%s default %s: sound [%s, %s] edges [%s, %s]%s%s\n", p.type.c_str(), p.id,
                ParamLabel(p).c_str(), p.degrees ? " (deg)" : "", shown(p, def).c_str(),
                shown(p, samples[static_cast<size_t>(lo)]).c_str(), shown(p, samples[static_cast<size_t>(hi)]).c_str(),
                lo > 0 ? shown(p, edgeLo).c_str() : "-", hi + 1 < n ? shown(p, edgeHi).c_str() : "-",
                described.empty() ? "" : " described:", described.c_str());
    for (Int32 i = 0; i < n; ++i) {
      const Outcome& o = outcomes[static_cast<size_t>(i)];
      if (o.sound) continue;
      std::printf("    %s %s: %s\n",
                  i < lo   ? "below"
                  : i > hi ? "above"
                           : "inside",
                  shown(p, samples[static_cast<size_t>(i)]).c_str(), o.why.c_str());
    }
    // One line per parameter for tables: id, label, default, sampled interval, narrowed edges (nan
    // where the samples never broke on that side), shown units.
    std::printf("SUMMARY %d %s %.17g %.17g %.17g %.17g %.17g\n", p.id, ParamLabel(p).c_str(), def,
                samples[static_cast<size_t>(lo)], samples[static_cast<size_t>(hi)], lo > 0 ? edgeLo : std::nan(""),
                hi + 1 < n ? edgeHi : std::nan(""));
    // The limits alone: the edges (or where the clamping starts) rounded toward the default to
    // three significant digits, in the unit shown; whether either side never broke, was clamped, or
    // the parameter does not shape the mesh at all. --together narrows them for values together.
    std::printf("LIMIT %d %s %s %s%s%s%s%s\n", p.id, ParamLabel(p).c_str(), shown(p, min).c_str(),
                shown(p, max).c_str(), lo == 0 ? " open-below" : "", hi + 1 == n ? " open-above" : "",
                std::isnan(clampLo) && std::isnan(clampHi) ? "" : " clamped", shapes ? "" : " no-effect");
    std::fflush(stdout);
  }

  // The value the object holds now, which is its default between builds.
  Float DefaultOf(const DescribedParam& p) { return valueOf(p, op_->GetDataInstance()->GetData(p.id)); }

  // Builds with every value of the record set, the rest as they are, and judges the mesh.
  std::string TryRecord(const std::vector<RecordValue>& record) {
    BaseContainer* bc = op_->GetDataInstance();
    const BaseContainer saved = *bc;
    for (const auto& [p, v] : record) set(*p, bc->GetData(p->id), v);
    BaseObject* result = build();
    auto* poly = dynamic_cast<PolygonObject*>(result);
    Bool counts = countsFollowSizes_;
    for (const auto& [p, v] : record) counts = counts || p->type == "LONG";
    const std::string why = !result ? "refused" : poly ? Unsoundness(poly, ref_, counts) : "not a polygon";
    BaseObject::Free(result);
    *bc = saved;
    return why;
  }

 private:
  BaseObject* build() {
    HierarchyHelp hh;
    return static_cast<ObjectData*>(op_->GetNodeData())->GetVirtualObjects(op_, &hh);
  }

  static Float valueOf(const DescribedParam& p, const GeData& d) {
    if (p.type == "LONG") return d.GetInt32();
    if (p.type == "VECTOR") {
      const Vector v = d.GetVector();
      return p.component == 0 ? v.x : p.component == 1 ? v.y : v.z;
    }
    return d.GetFloat();
  }

  void set(const DescribedParam& p, const GeData& saved, Float v) {
    BaseContainer* bc = op_->GetDataInstance();
    if (p.type == "LONG") {
      bc->SetInt32(p.id, static_cast<Int32>(v));
    } else if (p.type == "VECTOR") {
      Vector x = saved.GetVector();
      (p.component == 0 ? x.x : p.component == 1 ? x.y : x.z) = v;
      bc->SetVector(p.id, x);
    } else {
      bc->SetFloat(p.id, v);
    }
  }

  Outcome tryValue(const DescribedParam& p, const GeData& saved, Float v) {
    set(p, saved, v);
    BaseObject* result = build();
    Outcome o{false, "refused", {}};
    if (result) {
      auto* poly = dynamic_cast<PolygonObject*>(result);
      o.why = poly ? Unsoundness(poly, ref_, countsFollowSizes_ || p.type == "LONG") : "not a polygon object";
      if (poly) o.points.assign(poly->GetPointR(), poly->GetPointR() + poly->GetPointCount());
      o.sound = o.why.empty();
    }
    BaseObject::Free(result);
    return o;
  }

  // The last value found between good and bad (sampled values on either side) whose outcome passes
  // good, by bisection.
  template <typename Good>
  Float narrow(const DescribedParam& p, const GeData& saved, Float sound, Float bad, Good good) {
    for (Int32 k = 0; k < 16; ++k) {
      Float mid = 0.5 * (sound + bad);
      if (p.type == "LONG") {
        mid = std::floor(mid);
        if (std::fabs(bad - sound) <= 1.0) break;
        if (mid == sound) mid += sound < bad ? 1.0 : -1.0;
      }
      if (good(tryValue(p, saved, mid)))
        sound = mid;
      else
        bad = mid;
    }
    return sound;
  }

  // When the samples from end toward the default build one mesh before it changes (the build clamps
  // the value there), the value where it stops changing; NaN when the mesh changes at end itself or
  // is the default's all the way.
  Float plateauEdge(const DescribedParam& p, const GeData& saved, const std::vector<Float>& samples,
                    const std::vector<Outcome>& outcomes, Int32 end, Int32 at) {
    const Int32 step = end < at ? 1 : -1;
    const std::vector<Vector>& flat = outcomes[static_cast<size_t>(end)].points;
    if (end == at || outcomes[static_cast<size_t>(end + step)].points != flat) return std::nan("");
    Int32 k = end + step;
    while (k != at && outcomes[static_cast<size_t>(k + step)].points == flat) k += step;
    if (k == at) return std::nan("");
    return narrow(p, saved, samples[static_cast<size_t>(k)], samples[static_cast<size_t>(k + step)],
                  [&flat](const Outcome& o) { return o.points == flat; });
  }

  static std::string shown(const DescribedParam& p, Float v) { return Shown(p, v); }

  BaseObject* op_;
  Bool countsFollowSizes_;
  Bool halfOnly_;
  ReferenceMesh ref_;
};

Bool wanted(Int32 id, int argc, char** argv) {
  for (const Int32 skip : kUnswept)
    if (id == skip) return false;
  if (argc <= 2) return true;
  for (int k = 2; k < argc; ++k)
    if (std::atoi(argv[k]) == id) return true;
  return false;
}

int sweepObject(const char* kind, int argc, char** argv) {
  const Bool head = std::string(kind) == "head";
  const std::string dir = QV_PLUGIN_DIR;
  if (!(head ? RegisterObjHead() : RegisterObjEyeball())) {
    std::fprintf(stderr, "paramSweep: registering the plug-in failed: %s\n", hostplugins::LastError().c_str());
    return 1;
  }
  BaseDocument* doc = BaseDocument::Alloc();
  BaseObject* op = BaseObject::Alloc(head ? ID_OHEAD : ID_OEYEBALL);
  if (!doc || !op) return 1;
  doc->InsertObject(op, nullptr, nullptr);
  // --records N [SEED [DESCRIPTION]] may draw from another description file's limits.
  const Bool records = argc > 3 && std::string(argv[2]) == "--records";
  const Bool together = argc > 3 && std::string(argv[2]) == "--together";
  const std::vector<DescribedParam> params = ReadDescribedParams(
      records && argc > 5 ? std::string(argv[5]) : dir + "/res/description/" + (head ? "Ohead.res" : "Oeyeball.res"));
  Sweeper sweeper(op, !head, head);
  if (!sweeper.TakeReference()) {
    std::fprintf(stderr, "paramSweep: the defaults build nothing\n");
    BaseDocument::Free(doc);
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  const RecordJudge judge = [&sweeper](const std::vector<RecordValue>& r) { return sweeper.TryRecord(r); };
  std::vector<DescribedParam> numbers;
  for (const DescribedParam& p : params)
    if (wanted(p.id, 2, argv)) numbers.push_back(p);
  if (records) {
    const std::uint64_t seed = argc > 4 ? std::strtoull(argv[4], nullptr, 0) : 1;
    PrintRecordShare(JudgeRecords(numbers, std::atoi(argv[3]), seed, judge), seed);
    BaseDocument::Free(doc);
    return 0;
  }
  if (together) {
    const auto alone = ReadSweepLimits(argv[3]);
    if (alone.empty()) {
      std::fprintf(stderr, "paramSweep: %s holds no LIMIT lines\n", argv[3]);
      BaseDocument::Free(doc);
      return 1;
    }
    std::map<std::string, Float> defaults;
    for (const DescribedParam& p : numbers) defaults[ParamLabel(p)] = sweeper.DefaultOf(p);
    NarrowTogether(numbers, alone, defaults, argc > 4 ? std::strtod(argv[4], nullptr) : 0.025, judge);
    PrintRecordShare(JudgeRecords(numbers, 1000, 1, judge), 1);
    BaseDocument::Free(doc);
    return 0;
  }
  if (argc > 2 && std::string(argv[2]) == "--limits") {
    Int32 failed = 0;
    for (const DescribedParam& p : params)
      if ((p.min || p.max) && !sweeper.CheckLimits(p)) ++failed;
    std::printf("%d entries with a limit that does not build a sound mesh\n", failed);
    BaseDocument::Free(doc);
    return failed == 0 ? 0 : 1;
  }
  for (const DescribedParam& p : params)
    if (wanted(p.id, argc, argv)) sweeper.Sweep(p);
  std::printf("swept %zu entries in %.1f s\n", params.size(),
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  BaseDocument::Free(doc);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  const std::string kind = argc > 1 ? argv[1] : "";
  if (kind != "head" && kind != "eyeball") {
    std::fprintf(stderr, "usage: paramSweep head|eyeball [--limits | --records N [SEED [DESCRIPTION]] | --together SWEEP [TARGET] | id...]\n");
    return 2;
  }
  hostplugins::Clear();
  hostfiles::SetPluginPath(Filename(String(QV_PLUGIN_DIR)));
  if (!ModuleResource().Init(Filename(String(QV_PLUGIN_DIR)))) {
    std::fprintf(stderr, "paramSweep: the module's resources were not found in %s\n", QV_PLUGIN_DIR);
    return 1;
  }
  const int rc = sweepObject(kind.c_str(), argc, argv);
  hostplugins::Clear();
  ModuleResource().Free();
  return rc;
}
