#include "host/description.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

namespace {
std::mutex& lock() {
  static std::mutex m;
  return m;
}
std::map<Int32, DescriptionTemplate>& templates() {
  static std::map<Int32, DescriptionTemplate> t;
  return t;
}

// Splits a line into words; "..." groups a word with blanks.
bool splitWords(const std::string& line, std::vector<std::string>& words) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    if (line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      const size_t end = line.find('"', i + 1);
      if (end == std::string::npos) return false;
      word = line.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
    }
    words.push_back(word);
  }
  return true;
}

// The whole word as a decimal Int32 (leading blanks and a sign allowed, as strtol reads them).
bool parseInt(const std::string& s, Int32& out) {
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (end == s.c_str() || errno == ERANGE || static_cast<size_t>(end - s.c_str()) != s.size() || v < INT32_MIN ||
      v > INT32_MAX)
    return false;
  out = static_cast<Int32>(v);
  return true;
}

bool parseFloat(const std::string& s, Float& out) {
  std::istringstream in(s);
  in.imbue(std::locale::classic());
  in >> out;
  return !in.fail() && in.eof();
}

const char* const kTypes[] = {"LONG", "REAL", "BOOL", "VECTOR", "STRING", "LINK", "SPLINE",
                              "BUTTON", "CYCLE", "SEPARATOR", "GROUP"};
}  // namespace

Bool ParseDescriptionFile(const Filename& file, DescriptionTemplate& out, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = file.GetSystemPath() + ": " + why;
    return false;
  };
  std::ifstream in(file.GetSystemPath());
  if (!in) return fail("cannot be read");
  DescriptionTemplate t;
  std::string line;
  int lineNo = 0;
  bool headerSeen = false;
  while (std::getline(in, line)) {
    ++lineNo;
    std::vector<std::string> words;
    if (!splitWords(line, words)) return fail("line " + std::to_string(lineNo) + ": unbalanced quote");
    if (words.empty()) continue;
    if (!headerSeen) {
      if (words.size() != 2 || words[0] != "DESCRIPTION") return fail("first item must be DESCRIPTION <name>");
      t.name = String(words[1]);
      headerSeen = true;
      continue;
    }
    bool knownType = false;
    for (const char* type : kTypes) knownType = knownType || words[0] == type;
    DescriptionEntry e;
    if (!knownType || words.size() < 3 || words.size() % 2 == 0 || !parseInt(words[1], e.id))
      return fail("line " + std::to_string(lineNo) + ": expected <TYPE> <id> <SYMBOL> [<KEY> <value>]...");
    e.type = String(words[0]);
    e.symbol = String(words[2]);
    for (size_t k = 3; k + 1 < words.size(); k += 2) {
      e.attributes[words[k]] = words[k + 1];
      Float v = 0.0;
      const bool numeric = parseFloat(words[k + 1], v);
      if (words[k] == "MIN" || words[k] == "MAX" || words[k] == "STEP") {
        if (!numeric) return fail("line " + std::to_string(lineNo) + ": " + words[k] + " needs a number");
        e.settings.SetFloat(words[k] == "MIN" ? DESC_MIN : words[k] == "MAX" ? DESC_MAX : DESC_STEP, v);
      }
    }
    e.settings.SetString(DESC_NAME, e.symbol);
    t.entries.push_back(std::move(e));
  }
  if (!headerSeen) return fail("empty description");
  out = std::move(t);
  return true;
}

Bool Description::LoadDescription(Int32 type) {
  std::lock_guard guard(lock());
  auto it = templates().find(type);
  if (it == templates().end()) return false;
  entries_ = it->second.entries;
  return true;
}

BaseContainer* Description::GetParameterI(const DescID& id, void*) {
  for (auto& e : entries_)
    if (e.id == id[0].id) return &e.settings;
  return nullptr;
}

const DescriptionEntry* Description::Find(Int32 id) const {
  for (const auto& e : entries_)
    if (e.id == id) return &e;
  return nullptr;
}

namespace hostdesc {
void Register(Int32 type, const DescriptionTemplate& t) {
  std::lock_guard guard(lock());
  templates()[type] = t;
}
const DescriptionTemplate* Find(Int32 type) {
  std::lock_guard guard(lock());
  auto it = templates().find(type);
  return it == templates().end() ? nullptr : &it->second;
}
void Clear() {
  std::lock_guard guard(lock());
  templates().clear();
}
}  // namespace hostdesc
