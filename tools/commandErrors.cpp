#include "commandErrors.h"

#include <cstdio>

#include "hostSession.h"

namespace {
// Characters a refusal writes as a named escape; other control characters become \xNN.
struct NamedEscape {
  char c;
  const char* text;
};
constexpr NamedEscape kNamedEscapes[] = {{'\\', "\\\\"}, {'\n', "\\n"}, {'\t', "\\t"}, {'\r', "\\r"}};
}  // namespace

std::string Quoted(const std::string& value) {
  std::string out = "'";
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    const NamedEscape* named = nullptr;
    for (const NamedEscape& e : kNamedEscapes)
      if (e.c == c) named = &e;
    if (named) {
      out += named->text;
    } else if (byte < 0x20 || byte == 0x7f) {
      const char* const digits = "0123456789abcdef";
      out += "\\x";
      out += digits[byte >> 4];
      out += digits[byte & 15];
    } else {
      out += c;
    }
  }
  return out + "'";
}

int CommandFailed(const char* command, const std::string& reason, int exitCode) {
  std::fprintf(stderr, "quorventa-host: %s: %s\n", command, reason.c_str());
  return exitCode;
}

int UsageError(const char* usage, const std::string& reason) {
  if (!reason.empty()) std::fprintf(stderr, "quorventa-host: %s\n", reason.c_str());
  std::fprintf(stderr, "%s", usage);
  return kExitUsage;
}
