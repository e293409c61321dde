// The host program end to end: `rig --obj` (load the module, build the rig's scene, write its OBJ)
// against `info` (load the module and list it) as the floor, each run as its own process the way a
// user runs it. Both processes are started back to back in every iteration, so they see the same
// machine; the ratio is what the target is set on. The programs sit beside this one in bin/.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "floors.h"

extern char** environ;

namespace {
std::filesystem::path HostProgram() {
  std::array<char, 4096> self{};
  const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
  if (n <= 0) return {};
  return std::filesystem::path(std::string(self.data(), static_cast<size_t>(n))).parent_path() / "quorventa-host";
}

// Runs the program with args, its output thrown away; false unless it exits with 0.
bool Run(const std::filesystem::path& program, std::vector<std::string> args) {
  args.insert(args.begin(), program.string());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_HostRigObjToInfo(benchmark::State& state) {
  const std::filesystem::path host = HostProgram();
  const std::string obj = (std::filesystem::temp_directory_path() / ("quorventa-bench-rig-" + std::to_string(getpid()) + ".obj")).string();
  FloorTimer timer;
  for (auto _ : state) {
    bool ok = true;
    timer.Floor([&] { ok = Run(host, {"info"}) && ok; });
    timer.Work([&] { ok = Run(host, {"rig", "--obj", obj}) && ok; });
    if (!ok) {
      state.SkipWithError("the host program failed (is quorventa-host beside the benchmark?)");
      break;
    }
  }
  std::remove(obj.c_str());
  timer.Report(state);
}
BENCHMARK(BM_HostRigObjToInfo)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
}  // namespace
