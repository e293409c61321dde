#include "describedParams.h"

#include <fstream>

namespace {
// The words of a description line; a "..." group is one word. Stops at a comment.
std::vector<std::string> wordsOf(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size() || line[i] == '#') break;
    if (line[i] == '"') {
      const size_t end = line.find('"', i + 1);
      if (end == std::string::npos) break;
      words.emplace_back(line, i + 1, end - i - 1);
      i = end + 1;
    } else {
      const size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
      words.emplace_back(line, start, i - start);
    }
  }
  return words;
}
}  // namespace

std::vector<DescribedParam> ReadDescribedParams(const std::string& path) {
  std::vector<DescribedParam> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> w = wordsOf(line);
    if (w.size() < 3 || (w[0] != "REAL" && w[0] != "LONG" && w[0] != "VECTOR")) continue;
    DescribedParam p{w[0], std::stoi(w[1]), w[2], -1, false, ""};
    for (size_t k = 3; k < w.size(); ++k) {
      if (w[k] == "UNIT" && k + 1 < w.size() && w[k + 1] == "DEGREE") p.degrees = true;
      if ((w[k] == "MIN" || w[k] == "MAX") && k + 1 < w.size())
        p.limits += (p.limits.empty() ? "" : " ") + w[k] + " " + w[k + 1];
    }
    if (p.type == "VECTOR") {
      for (Int32 c = 0; c < 3; ++c) {
        p.component = c;
        out.push_back(p);
      }
    } else {
      out.push_back(p);
    }
  }
  return out;
}

std::string ParamLabel(const DescribedParam& p) {
  if (p.component < 0) return p.symbol;
  return p.symbol + "." + "xyz"[p.component];
}
