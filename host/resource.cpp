/*
 * Loads a module's string table from res/strings/strings.str under a folder into an id-to-text
 * map, one line at a time. It also keeps why the last load or check failed in one process-wide
 * slot guarded by a mutex, which LastError reads and NoteFailure also writes. Init frees first and
 * installs the table only after every line parses, so a failed load leaves the object empty and
 * unloaded. HoldsStrings is meant for a loaded table.
 */
#include "host/resource.h"

#include <mutex>
#include <sstream>

#include "host/basefile.h"
#include "host/resourcefile.h"

namespace {
// Parses `<id> "<text>"`; false for a malformed line.
bool parseLine(const std::string& line, Int32& id, std::string& text) {
  size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  size_t start = i;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
  // Nine digits at most, so stoi cannot leave the int range (999999999 fits).
  if (i == start || i - start > 9) return false;
  id = std::stoi(line.substr(start, i - start));
  while (i < line.size() && line[i] == ' ') ++i;
  if (i >= line.size() || line[i] != '"') return false;
  text.clear();
  for (++i; i < line.size(); ++i) {
    // A backslash takes the next character literally; a backslash at the very end is kept as text,
    // and the line then fails for lacking a closing quote.
    if (line[i] == '\\' && i + 1 < line.size()) {
      text += line[++i];
    } else if (line[i] == '"') {
      // Only spaces and '\r' may follow the closing quote; anything else, a tab included, makes
      // the line malformed.
      for (++i; i < line.size(); ++i)
        if (line[i] != ' ' && line[i] != '\r') return false;
      return true;
    } else {
      text += line[i];
    }
  }
  // Reached only when the text has no closing quote.
  return false;
}

struct LastFailure {
  std::mutex lock;
  std::string why;
};

// Constructed on first use, so its mutex exists before any caller locks it.
LastFailure& lastFailure() {
  static LastFailure f;
  return f;
}

// Keeps why the last load failed ("" after a success); answers whether it succeeded.
Bool remember(const std::string& why) {
  LastFailure& f = lastFailure();
  const std::lock_guard guard(f.lock);
  f.why = why;
  return why.empty();
}
}  // namespace

Bool GeResource::Init(const Filename& folder) {
  Free();
  const std::string file = (folder + Filename("res") + Filename("strings") + Filename("strings.str")).GetSystemPath();
  std::string text, problem;
  if (!ReadResourceFile(file, text, &problem)) return remember(problem);
  std::istringstream in(text);
  std::map<Int32, String> table;
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    size_t first = line.find_first_not_of(" \t\r");
    // Blank lines and '#' comment lines are skipped, even when indented.
    if (first == std::string::npos || line[first] == '#') continue;
    Int32 id = 0;
    std::string text;
    if (!parseLine(line, id, text)) return remember(file + " line " + std::to_string(lineNo) + ": not <id> \"<text>\"");
    // A repeated id keeps the text of its last line.
    table[id] = String(text);
  }
  strings_ = std::move(table);
  file_ = file;
  loaded_ = true;
  return remember(std::string());
}

Bool GeResource::HoldsStrings(Int32 firstId, Int32 lastId) const {
  Int32 lacking = 0, first = 0;
  for (Int32 id = firstId; id <= lastId; ++id) {
    const auto it = strings_.find(id);
    if (it != strings_.end() && !it->second.Str().empty()) continue;
    // Example: ids 1 to 5 with 2 and 4 absent or empty gives lacking 2 and first 2. The message
    // names the count and the first id.
    if (lacking++ == 0) first = id;
  }
  // An empty range (lastId below firstId) counts as complete.
  if (lacking == 0) return true;
  // An empty table loads without a fault but would leave every name blank.
  return remember(file_ + " is incomplete: it holds no text for " + std::to_string(lacking) + " of the module's " +
                  std::to_string(lastId - firstId + 1) + " strings (the first " + std::to_string(first) + ")");
}

Bool GeResource::Init() { return Init(GeGetPluginPath()); }

void GeResource::Free() {
  strings_.clear();
  file_.clear();
  loaded_ = false;
}

String GeResource::LoadString(Int32 id) const {
  auto it = strings_.find(id);
  return it == strings_.end() ? String() : it->second;
}

namespace hostresources {
std::string LastError() {
  LastFailure& f = lastFailure();
  const std::lock_guard guard(f.lock);
  return f.why;
}

// Shares the slot with loads, so the next successful Init clears what is noted here.
void NoteFailure(const std::string& why) { remember(why); }
}  // namespace hostresources
