#include "host/filename.h"

std::string Filename::GetSystemPath() const {
  std::string p = path_.Str();
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

Filename Filename::GetDirectory() const {
  const std::string p = GetSystemPath();
  const auto pos = p.find_last_of('/');
  if (pos == std::string::npos) return Filename();
  return Filename(String(path_.Str().substr(0, pos)));
}

String Filename::GetFileString() const {
  const std::string p = GetSystemPath();
  const auto pos = p.find_last_of('/');
  return String(pos == std::string::npos ? path_.Str() : path_.Str().substr(pos + 1));
}

Filename Filename::operator+(const Filename& child) const {
  if (path_.IsEmpty()) return child;
  if (child.path_.IsEmpty()) return *this;
  return Filename(path_ + String("/") + child.path_);
}
