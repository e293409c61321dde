#pragma once
// Parameter edits measured in a process of their own, so that its heap is set up as asked: the C
// library's default heap (nothing set), or a warm one (warmHeap.h). The benchmark program started
// with `--edit-server=head|eyes --heap=default|warm` loads the module, builds the rig's scene,
// answers that it is ready, and then for every byte it reads from descriptor 3 makes one edit, or
// for a 'b' builds the default head with the builder alone (as BM_HeadBuilder does), answering each
// with an EditReply on descriptor 4; it ends when descriptor 3 ends.
#include <sys/types.h>

#include <cstdint>

#include "editScene.h"

// How the server's heap is set up.
enum class EditHeap { kDefault, kWarm };

struct EditReply {
  std::int64_t nanoseconds = -1;  // -1: the scene could not be set up or the edit did not settle
  std::int32_t heads = 0;
  std::int32_t eyes = 0;
};

bool IsEditServerCall(int argc, char** argv);
// The server's life; answers the process's exit code.
int RunEditServer(int argc, char** argv);

// The benchmark's end of one server: started with the program's own file, ended when it ends.
class EditServer {
 public:
  EditServer() = default;
  ~EditServer();
  EditServer(const EditServer&) = delete;
  EditServer& operator=(const EditServer&) = delete;

  // Starts the server and waits until its scene is set up; false when it could not.
  bool Start(EditKind kind, EditHeap heap);
  // One edit, timed inside the server; nanoseconds -1 when it failed.
  EditReply Edit();
  // One build of the default head by the builder alone, timed inside the server the same way.
  EditReply BuildHead();

 private:
  EditReply Ask(char request);

  pid_t pid_ = -1;
  int toServer_ = -1;
  int fromServer_ = -1;
};
