/*
 * Writes JSON text by appending to out_. first_ records, for each open container, whether no
 * member has been written yet, and afterKey_ marks that a key was just written. beforeValue uses
 * both to place commas: none after a key, none at top level.
 */
#include "json.h"

#include <cmath>
#include <cstdio>

#include "numberText.h"

void JsonWriter::Key(std::string_view name) {
  beforeValue();
  quoted(name);
  out_ += ':';
  afterKey_ = true;
}

void JsonWriter::Text(std::string_view s) {
  beforeValue();
  quoted(s);
}

void JsonWriter::Number(double v) {
  if (!std::isfinite(v)) {
    Null();
    return;
  }
  beforeValue();
  out_ += NumberText(v);
}

void JsonWriter::Integer(long long v) {
  beforeValue();
  out_ += std::to_string(v);
}

void JsonWriter::Boolean(bool v) {
  beforeValue();
  out_ += v ? "true" : "false";
}

void JsonWriter::Null() {
  beforeValue();
  out_ += "null";
}

void JsonWriter::open(char c) {
  beforeValue();
  out_ += c;
  first_.push_back(true);
}

void JsonWriter::close(char c) {
  out_ += c;
  if (!first_.empty()) first_.pop_back();
}

// Example [1,2]: open pushes true, the 1 sets it to false with no comma, and the 2 then gets a
// comma.
void JsonWriter::beforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (first_.empty()) return;
  if (!first_.back()) out_ += ',';
  first_.back() = false;
}

void JsonWriter::quoted(std::string_view s) {
  out_ += '"';
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\t':
        out_ += "\\t";
        break;
      case '\r':
        out_ += "\\r";
        break;
      default:
        if (c < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof(buffer), "\\u%04x", c);
          out_ += buffer;
        } else {
          out_ += ch;
        }
    }
  }
  out_ += '"';
}
