// The OBJ writer on a large grouped mesh against its floor: the same lines formatted with the
// writer's own number and corner routines (ObjText) from coordinates and corners laid out in
// advance, into one reserved buffer written to the file at once. What the writer does beyond the
// floor is finding the faces and their groups, splitting the work into pieces and handing them on;
// for the mesh shown smooth (a phong tag) also finding its corners' normals, which the floor takes
// from the file the writer wrote.
// Each iteration times the floor and the writer back to back; the counters give both times, their
// ratio, and the writer's peak heap memory while writing as a share of the file's size. The writer
// runs once with its own choice of threads and once on the calling thread alone.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "host/objtext.h"

namespace {
// Heap bytes in use and their peak, counted only while a measurement runs.
std::atomic<bool> gCounting{false};
std::atomic<long long> gLive{0};
std::atomic<long long> gPeak{0};

void* CountedAlloc(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (!p) throw std::bad_alloc();
  if (gCounting.load(std::memory_order_relaxed)) {
    const long long now =
        gLive.fetch_add(static_cast<long long>(malloc_usable_size(p))) + static_cast<long long>(malloc_usable_size(p));
    long long peak = gPeak.load();
    while (now > peak && !gPeak.compare_exchange_weak(peak, now)) {
    }
  }
  return p;
}

void CountedFree(void* p) {
  if (!p) return;
  if (gCounting.load(std::memory_order_relaxed)) gLive.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
  std::free(p);
}
}  // namespace

void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
void operator delete(void* p) noexcept { CountedFree(p); }
void operator delete[](void* p) noexcept { CountedFree(p); }
void operator delete(void* p, std::size_t) noexcept { CountedFree(p); }
void operator delete[](void* p, std::size_t) noexcept { CountedFree(p); }

namespace {
constexpr Int32 kSide = 400;  // a kSide x kSide grid of points

// A wavy grid of quads with two selection groups (top half, bottom half) and a band where they
// overlap, so that the writer has three groups to chain.
PolygonObject* MakeGrid() {
  const Int32 points = kSide * kSide;
  const Int32 quads = (kSide - 1) * (kSide - 1);
  PolygonObject* op = PolygonObject::Alloc(points, quads);
  Vector* p = op->GetPointW();
  for (Int32 r = 0; r < kSide; ++r)
    for (Int32 c = 0; c < kSide; ++c)
      p[r * kSide + c] = Vector(c * 0.0137, std::sin(r * 0.31) * std::cos(c * 0.17), r * -0.0291);
  CPolygon* q = op->GetPolygonW();
  std::vector<Int32> top, bottom;
  for (Int32 r = 0; r + 1 < kSide; ++r)
    for (Int32 c = 0; c + 1 < kSide; ++c) {
      const Int32 i = r * (kSide - 1) + c;
      q[i] = CPolygon(r * kSide + c, r * kSide + c + 1, (r + 1) * kSide + c + 1, (r + 1) * kSide + c);
      if (r < kSide / 2 + 10) top.push_back(i);
      if (r >= kSide / 2 - 10) bottom.push_back(i);
    }
  auto* a = static_cast<SelectionTag*>(
      op->MakeTag(Tpolygonselection, op->GetTags().empty() ? nullptr : op->GetTags().back()));
  a->SetName("Top part");
  a->GetBaseSelect()->SetIndices(top);
  auto* b = static_cast<SelectionTag*>(op->MakeTag(Tpolygonselection, a));
  b->SetName("Bottom");
  b->GetBaseSelect()->SetIndices(bottom);
  return op;
}

// What the floor formats: the transformed coordinates in the file's frame (z negated), and per
// group its line and its faces' one-based corners in the file's order, the first kept and the rest
// reversed (the grid's groups are runs of rows, so they stand in polygon order).
struct FloorPlan {
  std::vector<Float> coords;
  std::vector<Float> normals;  // a smooth mesh's, 3 per normal
  std::vector<std::string> groupLines;
  std::vector<std::vector<Int64>> groupCorners;  // 4 per quad
  std::vector<std::vector<Int64>> groupNormals;  // a smooth mesh's, 4 per quad
};

// The normals of a file: its "vn" lines, and each face's normal indices in file order.
void ReadNormals(const std::string& file, FloorPlan& plan) {
  std::vector<Int64> faceNormals;
  for (size_t at = 0; at < file.size();) {
    const size_t end = file.find('\n', at);
    const std::string_view line(file.data() + at, end - at);
    char* next = nullptr;
    if (line.starts_with("vn ")) {
      const char* p = line.data() + 3;
      for (int k = 0; k < 3; ++k, p = next) plan.normals.push_back(std::strtod(p, &next));
    } else if (line.starts_with("f ")) {
      for (size_t slash = line.find("//"); slash != std::string_view::npos; slash = line.find("//", slash + 2))
        faceNormals.push_back(std::strtoll(line.data() + slash + 2, &next, 10));
    }
    at = end + 1;
  }
  size_t k = 0;
  plan.groupNormals.resize(plan.groupCorners.size());
  for (size_t g = 0; g < plan.groupCorners.size(); ++g)
    for (size_t c = 0; c < plan.groupCorners[g].size() && k < faceNormals.size(); ++c)
      plan.groupNormals[g].push_back(faceNormals[k++]);
}

FloorPlan MakePlan(const PolygonObject& op, const Matrix& world) {
  FloorPlan plan;
  for (Int32 i = 0; i < op.GetPointCount(); ++i) {
    const Vector v = world * op.GetPointR()[i];
    plan.coords.insert(plan.coords.end(), {v.x, v.y, 0.0 - v.z});
  }
  plan.groupLines = {"g Top_part\n", "g Top_part Bottom\n", "g Bottom\n"};
  plan.groupCorners.resize(3);
  for (Int32 i = 0; i < op.GetPolygonCount(); ++i) {
    const Int32 r = i / (kSide - 1);
    const size_t g = r < kSide / 2 - 10 ? 0 : r < kSide / 2 + 10 ? 1 : 2;
    const CPolygon& q = op.GetPolygonR()[i];
    plan.groupCorners[g].insert(plan.groupCorners[g].end(), {q.a + 1, q.d + 1, q.c + 1, q.b + 1});
  }
  return plan;
}

void WriteFloor(const FloorPlan& plan, size_t reserve, const std::string& path) {
  std::unique_ptr<char[]> text(new char[reserve + 4 * (2 * ObjText::kNumberRoom + 3)]);
  char* at = text.get();
  const auto put = [&](std::string_view s) { at = std::copy(s.begin(), s.end(), at); };
  put(kWavefrontObjFrameLine);
  put("o Grid\n");
  for (size_t i = 0; i < plan.coords.size(); i += 3) {
    put("v ");
    at = ObjText::Number(at, plan.coords[i]);
    *at++ = ' ';
    at = ObjText::Number(at, plan.coords[i + 1]);
    *at++ = ' ';
    at = ObjText::Number(at, plan.coords[i + 2]);
    *at++ = '\n';
  }
  const bool smooth = !plan.groupNormals.empty();
  for (size_t i = 0; i < plan.normals.size(); i += 3) {
    put("vn ");
    at = ObjText::UnitPart(at, plan.normals[i]);
    *at++ = ' ';
    at = ObjText::UnitPart(at, plan.normals[i + 1]);
    *at++ = ' ';
    at = ObjText::UnitPart(at, plan.normals[i + 2]);
    *at++ = '\n';
  }
  if (smooth) put("s 1\n");
  for (size_t g = 0; g < plan.groupLines.size(); ++g) {
    put(plan.groupLines[g]);
    const std::vector<Int64>& corners = plan.groupCorners[g];
    for (size_t k = 0; k < corners.size(); k += 4) {
      *at++ = 'f';
      const Int64 quad[4] = {corners[k], corners[k + 1], corners[k + 2], corners[k + 3]};
      if (smooth) {
        const std::vector<Int64>& normals = plan.groupNormals[g];
        const Int64 quadNormals[4] = {normals[k], normals[k + 1], normals[k + 2], normals[k + 3]};
        at = ObjText::SpacedCornerPairs(at, quad, quadNormals, 4);
      } else {
        at = ObjText::SpacedCorners(at, quad, 4);
      }
      *at++ = '\n';
    }
  }
  BaseFile* file = BaseFile::Alloc();
  file->Open(Filename(path.c_str()), FILEOPEN::WRITE);
  file->WriteBytes(text.get(), static_cast<Int>(at - text.get()));
  file->Close();
  BaseFile::Free(file);
}

std::string FileBytes(const std::string& path) {
  std::string bytes;
  BaseFile* file = BaseFile::Alloc();
  file->Open(Filename(path.c_str()), FILEOPEN::READ);
  char chunk[1 << 16];
  for (Int n; (n = file->ReadBytes(chunk, sizeof(chunk))) > 0;) bytes.append(chunk, static_cast<size_t>(n));
  BaseFile::Free(file);
  return bytes;
}

void BM_ObjWriter(benchmark::State& state) {
  PolygonObject* op = MakeGrid();
  // The second argument: the grid shown smooth (a phong tag, 60 degrees), with a normal per corner.
  const bool smooth = state.range(1) != 0;
  if (smooth) op->SetPhong(true, true, 60.0 * std::numbers::pi / 180.0);
  Matrix world = HPBToMatrix(Vector(0.3, -0.2, 0.1));
  world.off = Vector(1.5, -2.25, 1e-3);
  const std::vector<WavefrontObjEntry> entries = {{op, world, "Grid"}};
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("qv-objbench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string workPath = (folder / "work.obj").string();
  const std::string floorPath = (folder / "floor.obj").string();
  FloorPlan plan = MakePlan(*op, world);

  // The argument: the writer's threads besides the calling one (-1: its own choice).
  WavefrontObjSplit split;
  split.threads = static_cast<Int32>(state.range(0));

  // Once outside the timing: the writer's peak heap memory, and the two files must be the same.
  gLive = 0;
  gPeak = 0;
  gCounting = true;
  const bool written = WriteWavefrontObj(entries, Filename(workPath.c_str()), nullptr, split);
  gCounting = false;
  const double peakBytes = static_cast<double>(gPeak.load());
  const std::string workBytes = FileBytes(workPath);
  if (smooth) ReadNormals(workBytes, plan);
  WriteFloor(plan, workBytes.size(), floorPath);
  if (!written || workBytes != FileBytes(floorPath)) state.SkipWithError("the writer and its floor differ");

  using Clock = std::chrono::steady_clock;
  std::chrono::duration<double> floorTime{0}, workTime{0};
  for (auto _ : state) {
    auto t0 = Clock::now();
    WriteFloor(plan, workBytes.size(), floorPath);
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(WriteWavefrontObj(entries, Filename(workPath.c_str()), nullptr, split));
    auto t2 = Clock::now();
    floorTime += t1 - t0;
    workTime += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["floor_us"] = floorTime.count() * 1e6 / n;
  state.counters["work_us"] = workTime.count() * 1e6 / n;
  state.counters["ratio_to_floor"] = workTime.count() / floorTime.count();
  state.counters["file_MB"] = static_cast<double>(workBytes.size()) / 1e6;
  state.counters["peak_MB"] = peakBytes / 1e6;
  state.counters["peak_to_file"] = peakBytes / static_cast<double>(workBytes.size());
  std::filesystem::remove_all(folder);
  BaseObject* done = op;
  BaseObject::Free(done);
}
BENCHMARK(BM_ObjWriter)
    ->ArgNames({"threads", "smooth"})
    ->ArgsProduct({{-1, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
}  // namespace
