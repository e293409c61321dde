#include "editServer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "headObject.h"
#include "warmHeap.h"

extern char** environ;

namespace {
constexpr const char* kServerFlag = "--edit-server=";
constexpr const char* kHeapFlag = "--heap=";
constexpr const char* kKindNames[] = {"head", "eyes"};
// What the server is asked for, one byte a request.
constexpr char kEditRequest = 'e';
constexpr char kHeadBuildRequest = 'b';
// The server's ends of its two pipes; its standard streams stay the program's, so that nothing the
// module might print mixes with the replies.
constexpr int kRequestFd = 3;
constexpr int kReplyFd = 4;
// Pipe ends are moved to here and up, clear of the server's two.
constexpr int kFirstFreeFd = 10;

bool StartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

bool ReadAll(int fd, void* data, size_t size) {
  auto* at = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = ::read(fd, at, size);
    if (n <= 0) return false;
    at += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// The default head built by the builder alone from a record made afresh outside the timing, as
// BM_HeadBuilder builds it; nanoseconds, or -1 when the build failed.
std::int64_t TimeHeadBuild() {
  std::optional<HeadParamSet> params;
  params.emplace(1);
  const auto start = std::chrono::steady_clock::now();
  PolygonObject* poly = PolygonObject::Alloc(0, 0);
  bool built = false;
  if (poly) {
    HeadObject builder(poly, *params);
    built = builder.Build();
  }
  BaseObject* done = poly;
  BaseObject::Free(done);
  const auto end = std::chrono::steady_clock::now();
  return built ? std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count() : -1;
}

bool WriteAll(int fd, const void* data, size_t size) {
  const auto* at = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, at, size);
    if (n <= 0) return false;
    at += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

bool IsEditServerCall(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (StartsWith(argv[i], kServerFlag)) return true;
  return false;
}

int RunEditServer(int argc, char** argv) {
  EditKind kind = EditKind::kHead;
  bool warm = false;
  for (int i = 1; i < argc; ++i) {
    if (StartsWith(argv[i], kServerFlag) && std::strcmp(argv[i] + std::strlen(kServerFlag), "eyes") == 0)
      kind = EditKind::kEyes;
    if (StartsWith(argv[i], kHeapFlag)) warm = std::strcmp(argv[i] + std::strlen(kHeapFlag), "warm") == 0;
  }
  if (warm) benchheap::KeepHeapWarm();
  EditReply reply;
  std::string error;
  EditScene scene;
  if (!scene.Start(kind, &error)) {
    WriteAll(kReplyFd, &reply, sizeof(reply));
    return 1;
  }
  reply.nanoseconds = 0;
  if (!WriteAll(kReplyFd, &reply, sizeof(reply))) return 1;
  for (char request = 0; ReadAll(kRequestFd, &request, 1);) {
    if (request == kHeadBuildRequest) {
      reply = EditReply{TimeHeadBuild(), 0, 0};
      if (!WriteAll(kReplyFd, &reply, sizeof(reply))) return 1;
      continue;
    }
    const auto start = std::chrono::steady_clock::now();
    const EditOutcome outcome = scene.Edit();
    const auto end = std::chrono::steady_clock::now();
    reply.nanoseconds =
        outcome.settled ? std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count() : -1;
    reply.heads = outcome.heads;
    reply.eyes = outcome.eyes;
    if (!WriteAll(kReplyFd, &reply, sizeof(reply))) return 1;
  }
  return 0;
}

EditServer::~EditServer() {
  if (toServer_ >= 0) ::close(toServer_);  // the server's input ends, and so does the server
  if (fromServer_ >= 0) ::close(fromServer_);
  int status = 0;
  if (pid_ > 0) ::waitpid(pid_, &status, 0);
}

namespace {
// A pipe whose ends are closed on exec (the servers started later must not hold them) and lie at
// kFirstFreeFd and up; false when it could not be made.
bool MakePipe(int (&ends)[2]) {
  int made[2];
  if (::pipe2(made, O_CLOEXEC) != 0) return false;
  for (int k = 0; k < 2; ++k) {
    ends[k] = ::fcntl(made[k], F_DUPFD_CLOEXEC, kFirstFreeFd);
    ::close(made[k]);
  }
  if (ends[0] >= 0 && ends[1] >= 0) return true;
  for (int fd : ends)
    if (fd >= 0) ::close(fd);
  return false;
}
}  // namespace

bool EditServer::Start(EditKind kind, EditHeap heap) {
  std::array<char, 4096> self{};
  const ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
  int requests[2], replies[2];
  if (n <= 0 || !MakePipe(requests)) return false;
  if (!MakePipe(replies)) {
    ::close(requests[0]);
    ::close(requests[1]);
    return false;
  }
  std::vector<std::string> args = {self.data(), std::string(kServerFlag) + kKindNames[static_cast<int>(kind)],
                                   std::string(kHeapFlag) + (heap == EditHeap::kWarm ? "warm" : "default")};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // dup2 clears close-on-exec on the copies.
  posix_spawn_file_actions_adddup2(&actions, requests[0], kRequestFd);
  posix_spawn_file_actions_adddup2(&actions, replies[1], kReplyFd);
  const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(requests[0]);
  ::close(replies[1]);
  toServer_ = requests[1];
  fromServer_ = replies[0];
  if (spawned != 0) {
    pid_ = -1;
    return false;
  }
  EditReply ready;
  return ReadAll(fromServer_, &ready, sizeof(ready)) && ready.nanoseconds == 0;
}

EditReply EditServer::Edit() { return Ask(kEditRequest); }

EditReply EditServer::BuildHead() { return Ask(kHeadBuildRequest); }

EditReply EditServer::Ask(char request) {
  EditReply reply;
  if (!WriteAll(toServer_, &request, 1) || !ReadAll(fromServer_, &reply, sizeof(reply))) reply.nanoseconds = -1;
  return reply;
}
