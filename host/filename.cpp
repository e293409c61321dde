/*
 * Converts between host-notation paths and system paths. In host notation, a single backslash or a
 * slash separates names and a doubled backslash is one literal backslash. walk is the only
 * scanner, so GetSystemPath, LastSeparator, GetDirectory and GetFileString all agree on which
 * characters separate.
 */
#include "host/filename.h"

namespace {
// Walks the host's notation: calls each(position, separator) for every character that is not the
// second of a doubled backslash; a doubled backslash is one character of a name.
template <typename Each>
void walk(const std::string& p, Each each) {
  for (size_t i = 0; i < p.size(); ++i) {
    // For example, the host text a\\b is one name and becomes the system path a\b, while a\b
    // separates and becomes a/b.
    if (p[i] == '\\' && i + 1 < p.size() && p[i + 1] == '\\') {
      each(i, false);
      ++i;
    } else {
      each(i, p[i] == '\\' || p[i] == '/');
    }
  }
}
}  // namespace

Filename Filename::FromSystemPath(const std::string& path) {
  std::string p;
  p.reserve(path.size());
  for (const char c : path) {
    p += c;
    // Each backslash is doubled, so system x\y becomes x\\y, which GetSystemPath turns back into
    // x\y.
    if (c == '\\') p += c;
  }
  return Filename(String(p));
}

std::string Filename::GetSystemPath() const {
  const std::string& p = path_.Str();
  std::string out;
  out.reserve(p.size());
  // A doubled pair reports only its first position, so one backslash is emitted.
  walk(p, [&](size_t i, bool separator) { out += separator ? '/' : p[i]; });
  return out;
}

size_t Filename::LastSeparator() const {
  size_t last = std::string::npos;
  walk(path_.Str(), [&](size_t i, bool separator) {
    if (separator) last = i;
  });
  return last;
}

Filename Filename::GetDirectory() const {
  const size_t pos = LastSeparator();
  if (pos == std::string::npos) return Filename();
  return Filename(String(path_.Str().substr(0, pos)));
}

String Filename::GetFileString() const {
  const size_t pos = LastSeparator();
  // The name stays in host notation, so dir/a\\b gives a\\b.
  return String(pos == std::string::npos ? path_.Str() : path_.Str().substr(pos + 1));
}

Filename Filename::operator+(const Filename& child) const {
  // An empty side answers the other side unchanged, so no stray separator appears.
  if (path_.IsEmpty()) return child;
  if (child.path_.IsEmpty()) return *this;
  return Filename(path_ + String("/") + child.path_);
}
