/*
 * Keeps one refused line per object in a process-wide map behind a mutex; a line reaches the
 * console only when no held entry already carries the same text.
 */
#include "refusalOnce.h"

#include <map>
#include <mutex>

#include "host/host.h"

namespace {
struct HeldLines {
  std::mutex lock;
  std::map<const void*, std::string> byObject;  // the line each refused object said or would have said
};

HeldLines& held() {
  static HeldLines lines;
  return lines;
}
}  // namespace

void SayRefusalOnce(const void* object, const std::string& line) {
  HeldLines& h = held();
  bool said = false;
  {
    const std::lock_guard guard(h.lock);
    // The scan runs before the object's entry is replaced, so an object repeating its own earlier
    // line also stays silent.
    for (const auto& [other, text] : h.byObject) said = said || text == line;
    h.byObject[object] = line;
  }
  if (!said) GeConsoleOut(String(line));
}

void ForgetRefusal(const void* object) {
  HeldLines& h = held();
  const std::lock_guard guard(h.lock);
  h.byObject.erase(object);
}
