#pragma once
// The scene a user edits: a head rig with its head and two eyes, in a host that loaded the module
// from the build's plug-in folder. An edit is made the way the host makes it when a slider moves:
// the value is set in the head's container, the head is told that the user set it, and the scene
// is evaluated until an evaluation changes nothing (the head rebuilt, the rig re-laid out within
// that call, the eyes rebuilt when the re-layout changed their size).
#include <string>

#include "host/host.h"
#include "host/loader.h"

// What an edit changes: a head parameter that leaves the eyes' size alone (the head and the rig's
// re-layout), or the eyeball radius (the eyes rebuilt too).
enum class EditKind { kHead = 0, kEyes = 1 };

// What one edit rebuilt, and how many evaluations it took to settle.
struct EditOutcome {
  bool settled = false;
  int heads = 0;
  int eyes = 0;
  int passes = 0;
};

class EditScene {
 public:
  EditScene() = default;
  ~EditScene();
  EditScene(const EditScene&) = delete;
  EditScene& operator=(const EditScene&) = delete;

  // Loads the module, adds the rig and evaluates until its members are built; false with a reason.
  bool Start(EditKind kind, std::string* error);
  // One edit: the parameter moves one step of kSliderSteps further, from its start value up to a
  // few percent above it and back to the start, as a slider dragged again and again. A value comes
  // back only kSliderSteps edits later, so no edit finds what the one before the last computed.
  EditOutcome Edit();

  static constexpr int kSliderSteps = 100;

 private:
  // Evaluates until a pass rebuilds nothing (at most a few passes); counts what was rebuilt.
  EditOutcome Settle();

  ModuleLoader loader_;
  BaseDocument* doc_ = nullptr;
  BaseObject* head_ = nullptr;
  BaseObject* eyes_[2] = {nullptr, nullptr};
  Int32 id_ = 0;
  Float start_ = 0.0;
  Float step_ = 0.0;  // the share of the start value the slider covers
  int position_ = 0;
};
