#include "host/description.h"

#include <charconv>
#include <climits>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string_view>

#include "host/pathproblem.h"

namespace {
std::mutex& lock() {
  static std::mutex m;
  return m;
}
// Shared: a loaded description reads its template's entries until it edits one.
std::map<Int32, std::shared_ptr<const DescriptionTemplate>>& templates() {
  static std::map<Int32, std::shared_ptr<const DescriptionTemplate>> t;
  return t;
}

// Splits a line into words; "..." groups a word with blanks. The vector is reused from line to line.
bool splitWords(const std::string& line, std::vector<std::string>& words) {
  words.clear();
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    if (line[i] == '#') break;
    if (line[i] == '"') {
      const size_t end = line.find('"', i + 1);
      if (end == std::string::npos) return false;
      words.emplace_back(line, i + 1, end - i - 1);
      i = end + 1;
    } else {
      const size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
      words.emplace_back(line, start, i - start);
    }
  }
  return true;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Skips the blanks before a number and reads its sign; what remains must start with a digit (or a
// point when `point` is allowed), so from_chars' own extras (inf, nan, a second sign) stay refused.
bool numberStart(std::string_view& s, bool& negative, bool point) {
  size_t i = 0;
  while (i < s.size() && isBlank(s[i])) ++i;
  negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i >= s.size() || !(isDigit(s[i]) || (point && s[i] == '.'))) return false;
  s.remove_prefix(i);
  return true;
}

// The whole word as a decimal Int32 (blanks before it and a sign allowed).
bool parseInt(std::string_view s, Int32& out) {
  bool negative = false;
  if (!numberStart(s, negative, false)) return false;
  // Read the magnitude wide so that -2147483648 fits before the sign is applied.
  Int64 v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return false;
  if (negative) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<Int32>(v);
  return true;
}

// Numbers beyond a Float's range are rare: a stream in the classic locale reads them, refusing a
// value too large and reading a value too small as zero.
bool parseFloatOutOfRange(std::string_view s, Float& out) {
  std::istringstream in{std::string(s)};
  in.imbue(std::locale::classic());
  in >> out;
  return !in.fail() && in.eof();
}

// The whole word as a plain decimal number with a point, in any locale.
bool parseFloat(std::string_view s, Float& out) {
  bool negative = false;
  if (!numberStart(s, negative, true)) return false;
  Float v = 0.0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (end != s.data() + s.size()) return false;
  if (ec == std::errc::result_out_of_range) {
    if (!parseFloatOutOfRange(s, v)) return false;
  } else if (ec != std::errc()) {
    return false;
  }
  out = negative ? -v : v;
  return true;
}

const char* const kTypes[] = {"LONG", "REAL",   "BOOL",   "VECTOR", "STRING",
                              "LINK", "SPLINE", "BUTTON", "CYCLE",  "SEPARATOR"};
}  // namespace

Bool ParseDescriptionFile(const Filename& file, DescriptionTemplate& out, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = file.GetSystemPath() + ": " + why;
    return false;
  };
  // The missing folder or file by name; a folder in the file's place would read as an empty file.
  const std::string problem = PathProblem(file.GetSystemPath());
  if (!problem.empty()) {
    if (error) *error = problem;
    return false;
  }
  std::ifstream in(file.GetSystemPath());
  if (!in) return fail("cannot be read");
  DescriptionTemplate t;
  std::string line;
  int lineNo = 0;
  bool headerSeen = false;
  std::vector<std::string> words;
  std::vector<std::string> groups;  // open groups, outermost first
  std::vector<int> groupLines;      // the line that opened each
  while (std::getline(in, line)) {
    ++lineNo;
    if (!splitWords(line, words)) return fail("line " + std::to_string(lineNo) + ": unbalanced quote");
    if (words.empty()) continue;
    if (!headerSeen) {
      if (words.size() != 2 || words[0] != "DESCRIPTION") return fail("first item must be DESCRIPTION <name>");
      t.name = String(words[1]);
      headerSeen = true;
      continue;
    }
    if (words[0] == "GROUP") {
      if (words.size() != 2 || words[1].empty())
        return fail("line " + std::to_string(lineNo) + ": expected GROUP <name>");
      groups.push_back(std::move(words[1]));
      groupLines.push_back(lineNo);
      continue;
    }
    if (words[0] == "END") {
      if (words.size() != 1) return fail("line " + std::to_string(lineNo) + ": expected END alone");
      if (groups.empty()) return fail("line " + std::to_string(lineNo) + ": END without an open GROUP");
      groups.pop_back();
      groupLines.pop_back();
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
      if (words[k] == "MIN" || words[k] == "MAX" || words[k] == "STEP") {
        const Int32 key = words[k] == "MIN" ? DESC_MIN : words[k] == "MAX" ? DESC_MAX : DESC_STEP;
        const std::string_view text = words[k + 1];
        const size_t a = text.find(','), b = a == std::string_view::npos ? a : text.find(',', a + 1);
        Float v = 0.0;
        Vector parts;
        if (a == std::string_view::npos) {
          if (!parseFloat(text, v)) return fail("line " + std::to_string(lineNo) + ": " + words[k] + " needs a number");
          e.settings.SetFloat(key, v);
        } else if (words[0] == "VECTOR" && key != DESC_STEP && b != std::string_view::npos &&
                   text.find(',', b + 1) == std::string_view::npos && parseFloat(text.substr(0, a), parts.x) &&
                   parseFloat(text.substr(a + 1, b - a - 1), parts.y) && parseFloat(text.substr(b + 1), parts.z)) {
          e.settings.SetVector(key, parts);
        } else {
          return fail("line " + std::to_string(lineNo) + ": " + words[k] + " needs a number" +
                      (words[0] == "VECTOR" && key != DESC_STEP ? " or three as x,y,z" : ""));
        }
      }
      e.attributes[std::move(words[k])] = std::move(words[k + 1]);
    }
    e.settings.SetString(DESC_NAME, e.symbol);
    e.group = groups;
    t.entries.push_back(std::move(e));
  }
  if (!headerSeen) return fail("empty description");
  if (!groups.empty())
    return fail("GROUP " + groups.back() + " opened on line " + std::to_string(groupLines.back()) + " is not closed");
  out = std::move(t);
  return true;
}

Float DescriptionLimit(const BaseContainer& settings, Int32 key, Int32 part) {
  const GeData* d = settings.GetDataPointer(key);
  if (!d) return 0.0;
  if (d->GetType() != DA::VECTOR) return d->GetFloat();
  const Vector v = d->GetVector();
  return part == 0 ? v.x : part == 1 ? v.y : v.z;
}

Bool HasPartLimits(const BaseContainer& settings) {
  const GeData* d = settings.GetDataPointer(DESC_MIN);
  const GeData* e = settings.GetDataPointer(DESC_MAX);
  return (d && d->GetType() == DA::VECTOR) || (e && e->GetType() == DA::VECTOR);
}

Bool Description::LoadDescription(Int32 type) {
  std::lock_guard guard(lock());
  auto it = templates().find(type);
  if (it == templates().end()) return false;
  shared_ = it->second;
  own_.clear();
  owned_ = false;
  return true;
}

const std::vector<DescriptionEntry>& Description::Entries() const {
  static const std::vector<DescriptionEntry> none;
  return owned_ ? own_ : shared_ ? shared_->entries : none;
}

BaseContainer* Description::GetParameterI(const DescID& id, void*) {
  if (!owned_) {  // settings handed out for editing belong to this description alone
    own_ = Entries();
    owned_ = true;
  }
  for (auto& e : own_)
    if (e.id == id[0].id) return &e.settings;
  return nullptr;
}

const DescriptionEntry* Description::Find(Int32 id) const {
  for (const auto& e : Entries())
    if (e.id == id) return &e;
  return nullptr;
}

namespace hostdesc {
void Register(Int32 type, DescriptionTemplate t) {
  std::lock_guard guard(lock());
  templates()[type] = std::make_shared<const DescriptionTemplate>(std::move(t));
}
const DescriptionTemplate* Find(Int32 type) {
  std::lock_guard guard(lock());
  auto it = templates().find(type);
  return it == templates().end() ? nullptr : it->second.get();
}
void Clear() {
  std::lock_guard guard(lock());
  templates().clear();
}
}  // namespace hostdesc
