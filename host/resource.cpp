#include "host/resource.h"

#include <fstream>

#include "host/basefile.h"

namespace {
// Parses `<id> "<text>"`; false for a malformed line.
bool parseLine(const std::string& line, Int32& id, std::string& text) {
  size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  size_t start = i;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
  if (i == start || i - start > 9) return false;
  id = std::stoi(line.substr(start, i - start));
  while (i < line.size() && line[i] == ' ') ++i;
  if (i >= line.size() || line[i] != '"') return false;
  text.clear();
  for (++i; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size()) {
      text += line[++i];
    } else if (line[i] == '"') {
      for (++i; i < line.size(); ++i)
        if (line[i] != ' ' && line[i] != '\r') return false;
      return true;
    } else {
      text += line[i];
    }
  }
  return false;
}
}  // namespace

Bool GeResource::Init(const Filename& folder) {
  Free();
  std::ifstream in((folder + Filename("res") + Filename("strings") + Filename("strings.str")).GetSystemPath());
  if (!in) return false;
  std::map<Int32, String> table;
  std::string line;
  while (std::getline(in, line)) {
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    Int32 id = 0;
    std::string text;
    if (!parseLine(line, id, text)) return false;
    table[id] = String(text);
  }
  strings_ = std::move(table);
  loaded_ = true;
  return true;
}

Bool GeResource::Init() { return Init(GeGetPluginPath()); }

void GeResource::Free() {
  strings_.clear();
  loaded_ = false;
}

String GeResource::LoadString(Int32 id) const {
  auto it = strings_.find(id);
  return it == strings_.end() ? String() : it->second;
}
