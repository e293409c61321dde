// paramSweep head|eyeball [id...]: builds the object through its plug-in with one parameter of
// its description changed at a time, over a grid of values around the default, and prints for
// each parameter the largest sampled interval around the default whose values all build a sound
// mesh, the edges of that interval narrowed by bisection, and the values outside it with what went
// wrong (refused: no object; otherwise the faults of the mesh, and for the head any point of its half
// beyond the middle plane). Angles are printed in degrees. Its LIMIT lines are the limits to write.
// paramSweep head|eyeball --limits: builds at every MIN and MAX the description gives and prints
// those that do not build a sound mesh.
// paramSweep head|eyeball --records N [SEED [DESCRIPTION]]: the share of N random records of 1 to 20
// values anywhere within the limits (of DESCRIPTION's, when given) that build an unsound mesh; with
// --half-records, of 1 to 10 values each at most half-way from its default toward a limit
// (recordShare.h).
// paramSweep head|eyeball --reach [DESCRIPTION]: for each number, the largest distance a point moves
// between the meshes at its two limits (meshReach.h), and how many numbers reach less than a quarter
// unit.
// The module's own console lines (a refusal names the rule it breaks) are shown only with --verbose.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "describedParams.h"
#include "host/host.h"
#include "meshReach.h"
#include "objEyeball.h"
#include "objHead.h"
#include "pluginIds.h"
#include "recordShare.h"
#include "resourceStrings.h"
#include "roundedLimit.h"
#include "sampleGrid.h"
#include "support/meshSoundness.h"

namespace {
// The limits keep room inside the judge: a head at the judge's very edge has an edge bent nearly 45
// degrees more than the default's, and renders with a notch, ledge or gash there. Each edge of a
// limit is where no edge bends more than this.
constexpr Float kLimitCrease = 35.0;

// Parameters that do not shape the mesh.
constexpr Int32 kUnswept[] = {1563};  // the head's spline-editor size

struct Outcome {
  Bool sound;
  std::string why;             // "refused" or the mesh's faults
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
    ref_ = ::TakeReference(poly, kind());
    const std::string own = Unsoundness(poly, ref_, false);
    std::printf("default: %d points, %d polygons, %d pairs of crossing faces%s%s\n", ref_.pointCount, ref_.polygonCount,
                ref_.crossings, own.empty() ? "" : "; faults of the default itself: ", own.c_str());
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
    const Float edgeLo =
        lo > 0 ? narrow(p, saved, samples[static_cast<size_t>(lo)], samples[static_cast<size_t>(lo - 1)], sound)
               : samples[static_cast<size_t>(lo)];
    const Float edgeHi =
        hi + 1 < n ? narrow(p, saved, samples[static_cast<size_t>(hi)], samples[static_cast<size_t>(hi + 1)], sound)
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

  // From now on, one number alone is judged with the room the limits keep (kLimitCrease).
  void KeepRoom() { crease_ = kLimitCrease; }

  // The value the object holds now, which is its default between builds.
  Float DefaultOf(const DescribedParam& p) { return valueOf(p, op_->GetDataInstance()->GetData(p.id)); }

  // Builds with every value of the record set, the rest as they are, and judges the mesh against
  // the baseline of its whole numbers.
  std::string TryRecord(const std::vector<RecordValue>& record) {
    BaseObject* result = buildWith(record);
    auto* poly = dynamic_cast<PolygonObject*>(result);
    std::string why = !result ? "refused" : "not a polygon";
    if (poly) {
      const ReferenceMesh* ref = baselineOf(record);
      why = ref ? Unsoundness(poly, *ref, countsFollowSizes_) : "the baseline of its whole numbers builds nothing";
    }
    BaseObject::Free(result);
    return why;
  }

  // The mesh built with every value of the record set: its points and polygons (none: nothing built).
  ReachMesh MeshOf(const std::vector<RecordValue>& record) {
    BaseObject* result = buildWith(record);
    ReachMesh mesh;
    if (auto* poly = dynamic_cast<PolygonObject*>(result)) {
      mesh.points.assign(poly->GetPointR(), poly->GetPointR() + poly->GetPointCount());
      mesh.polygons.assign(poly->GetPolygonR(), poly->GetPolygonR() + poly->GetPolygonCount());
    }
    BaseObject::Free(result);
    return mesh;
  }

 private:
  BaseObject* build() {
    HierarchyHelp hh;
    return static_cast<ObjectData*>(op_->GetNodeData())->GetVirtualObjects(op_, &hh);
  }

  // Builds with every value of the record set, the rest as they are; the caller owns the answer.
  BaseObject* buildWith(const std::vector<RecordValue>& record) {
    BaseContainer* bc = op_->GetDataInstance();
    const BaseContainer saved = *bc;
    for (const auto& [p, v] : record) set(*p, bc->GetData(p->id), v);
    BaseObject* result = build();
    *bc = saved;
    return result;
  }

  MeshKind kind() const { return halfOnly_ ? MeshKind::HeadHalf : MeshKind::Eyeball; }

  // The baseline a record is judged against: the defaults with the record's whole numbers, which
  // choose the columns the mesh uses. Built once for each set of whole numbers; nullptr when it
  // builds nothing.
  const ReferenceMesh* baselineOf(const std::vector<RecordValue>& record) {
    std::vector<RecordValue> counts;
    std::string key;
    for (const RecordValue& v : record)
      if (v.first->type == "LONG") {
        counts.push_back(v);
        key += std::to_string(v.first->id) + "=" + std::to_string(static_cast<Int32>(v.second)) + " ";
      }
    if (counts.empty()) return &ref_;
    const auto known = baselines_.find(key);
    if (known != baselines_.end()) return known->second ? &*known->second : nullptr;
    BaseObject* result = buildWith(counts);
    std::optional<ReferenceMesh>& slot = baselines_[key];
    if (auto* poly = dynamic_cast<PolygonObject*>(result)) slot = ::TakeReference(poly, kind());
    BaseObject::Free(result);
    return slot ? &*slot : nullptr;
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
      // A whole number alone is its own baseline: it chooses the columns, the rest is the default's.
      std::optional<ReferenceMesh> own;
      if (poly && p.type == "LONG") own = ::TakeReference(poly, kind());
      o.why = poly ? Unsoundness(poly, own ? *own : ref_, countsFollowSizes_, crease_) : "not a polygon object";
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
  Float crease_ = kCreaseGrowth;
  std::map<std::string, std::optional<ReferenceMesh>> baselines_;
};

// Whether the sweep tries number id: every number that shapes the mesh, or those the ids name.
Bool wanted(Int32 id, const std::vector<std::string>& ids) {
  for (const Int32 skip : kUnswept)
    if (id == skip) return false;
  if (ids.empty()) return true;
  for (const std::string& k : ids)
    if (std::atoi(k.c_str()) == id) return true;
  return false;
}

// A number that moves no point further than this between its limits barely shows.
constexpr Float kBarelyMoves = 0.25;

void printReach(Sweeper& sweeper, const std::vector<DescribedParam>& params) {
  Int32 barely = 0, measured = 0;
  for (const DescribedParam& p : params) {
    if (!HasRange(p)) continue;
    const MeshReach reach = ReachBetween(sweeper.MeshOf({{&p, *p.min}}), sweeper.MeshOf({{&p, *p.max}}));
    std::printf("REACH %d %s %s\n", p.id, ParamLabel(p).c_str(), ReachText(reach).c_str());
    if (reach.kind == MeshReach::Kind::kNothingBuilt) continue;
    ++measured;
    barely += reach.distance < kBarelyMoves;
  }
  std::printf("%d of %d numbers move no point more than %g units between their limits\n", barely, measured,
              kBarelyMoves);
}

// The module writes its refusals to the standard error stream; without verbose they go nowhere, and
// the sweep's own errors still reach the user.
FILE* quietModule(Bool verbose) {
  if (verbose) return stderr;
  const int own = dup(2);
  FILE* errors = own >= 0 ? fdopen(own, "w") : nullptr;
  if (!errors || !std::freopen("/dev/null", "w", stderr)) return stderr;
  return errors;
}

int sweepObject(const char* kind, std::vector<std::string> args) {
  const Bool head = std::string(kind) == "head";
  const std::string dir = QV_PLUGIN_DIR;
  const auto flag = [&args](const char* name) {
    const auto at = std::find(args.begin(), args.end(), name);
    if (at == args.end()) return false;
    args.erase(at);
    return true;
  };
  FILE* errors = quietModule(flag("--verbose"));
  if (!(head ? RegisterObjHead() : RegisterObjEyeball())) {
    std::fprintf(errors, "paramSweep: registering the plug-in failed: %s\n", hostplugins::LastError().c_str());
    return 1;
  }
  BaseDocument* doc = BaseDocument::Alloc();
  BaseObject* op = BaseObject::Alloc(head ? ID_OHEAD : ID_OEYEBALL);
  if (!doc || !op) return 1;
  doc->InsertObject(op, nullptr, nullptr);
  const std::string mode = args.empty() ? "" : args[0];
  const auto arg = [&args](size_t k) { return k < args.size() ? args[k] : std::string(); };
  // --records and --half-records N [SEED [DESCRIPTION]], --reach [DESCRIPTION] may read another
  // description file's limits.
  const Bool records = (mode == "--records" || mode == "--half-records") && args.size() > 1;
  const std::string other = records ? arg(3) : mode == "--reach" ? arg(1) : "";
  const std::vector<DescribedParam> params =
      ReadDescribedParams(!other.empty() ? other : dir + "/res/description/" + (head ? "Ohead.res" : "Oeyeball.res"));
  Sweeper sweeper(op, !head, head);
  if (!sweeper.TakeReference()) {
    std::fprintf(errors, "paramSweep: the defaults build nothing\n");
    BaseDocument::Free(doc);
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  std::vector<DescribedParam> numbers;
  for (const DescribedParam& p : params)
    if (wanted(p.id, {})) numbers.push_back(p);
  int rc = 0;
  if (records) {
    const RecordJudge judge = [&sweeper](const std::vector<RecordValue>& r) { return sweeper.TryRecord(r); };
    const auto defaultOf = [&sweeper](const DescribedParam& p) { return sweeper.DefaultOf(p); };
    const std::uint64_t seed = args.size() > 2 ? std::strtoull(args[2].c_str(), nullptr, 0) : 1;
    const RecordDraw draw = mode == "--records" ? kAnywhere : kHalfWay;
    PrintRecordShare(JudgeRecords(numbers, std::atoi(args[1].c_str()), seed, draw, defaultOf, judge), seed, draw);
  } else if (mode == "--reach") {
    printReach(sweeper, numbers);
  } else if (mode == "--limits") {
    Int32 failed = 0;
    for (const DescribedParam& p : params)
      if ((p.min || p.max) && !sweeper.CheckLimits(p)) ++failed;
    std::printf("%d entries with a limit that does not build a sound mesh\n", failed);
    rc = failed == 0 ? 0 : 1;
  } else {
    sweeper.KeepRoom();
    for (const DescribedParam& p : params)
      if (wanted(p.id, args)) sweeper.Sweep(p);
    std::printf("swept %zu entries in %.1f s\n", params.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  BaseDocument::Free(doc);
  return rc;
}
}  // namespace

int main(int argc, char** argv) {
  const std::string kind = argc > 1 ? argv[1] : "";
  if (kind != "head" && kind != "eyeball") {
    std::fprintf(stderr,
                 "usage: paramSweep head|eyeball [--verbose] [--limits | --records N [SEED [DESCRIPTION]] | "
                 "--half-records N [SEED [DESCRIPTION]] | --reach [DESCRIPTION] | id...]\n");
    return 2;
  }
  hostplugins::Clear();
  hostfiles::SetPluginPath(Filename::FromSystemPath(QV_PLUGIN_DIR));
  if (!ModuleResource().Init(Filename::FromSystemPath(QV_PLUGIN_DIR))) {
    std::fprintf(stderr, "paramSweep: the module's resources were not found in %s\n", QV_PLUGIN_DIR);
    return 1;
  }
  const int rc = sweepObject(kind.c_str(), std::vector<std::string>(argv + 2, argv + argc));
  hostplugins::Clear();
  ModuleResource().Free();
  return rc;
}
