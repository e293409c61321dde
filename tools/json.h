#pragma once
// A small JSON writer for the host program's --json output: one value built in order, on one line.
#include <string>
#include <string_view>
#include <vector>

class JsonWriter {
 public:
  void BeginObject() { open('{'); }
  void EndObject() { close('}'); }
  void BeginArray() { open('['); }
  void EndArray() { close(']'); }
  // The name of the next member of the current object.
  void Key(std::string_view name);
  void Text(std::string_view s);
  // Non-finite numbers are written as null (JSON has no form for them).
  void Number(double v);
  void Integer(long long v);
  void Boolean(bool v);
  void Null();
  const std::string& Output() const { return out_; }

 private:
  void open(char c);
  void close(char c);
  void beforeValue();
  void quoted(std::string_view s);

  std::string out_;
  std::vector<bool> first_;  // per open container: no member written yet
  bool afterKey_ = false;
};
