#include "cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/fileText.h"

namespace fs = std::filesystem;

namespace {
TEST(Cp932, ConvertsAsciiAndTheCommentWords) {
  const struct {
    const char* utf8;
    const char* cp932;
  } cases[] = {
      {"", ""},
      {"#define cmA\t\\ 0.5\n", "#define cmA\t\\ 0.5\n"},
      {"中間点の値", "\x92\x86\x8A\xD4\x93\x5F\x82\xCC\x92\x6C"},
      {"//\t開始点の接線値", "//\t\x8A\x4A\x8E\x6E\x93\x5F\x82\xCC\x90\xDA\x90\xFC\x92\x6C"},
      {"停止", "\x92\xE2\x8E\x7E"},
  };
  for (const auto& c : cases) {
    std::string out = "stale";
    ASSERT_TRUE(ToCp932(c.utf8, out)) << c.utf8;
    EXPECT_EQ(out, c.cp932);
  }
}

TEST(Cp932, RefusesWhatItCannotConvertAndLeavesTheOutputAlone) {
  const char* cases[] = {
      "value \xF0\x9F\x98\x80",  // U+1F600: no code page 932 character
      "\x80",                    // a continuation byte alone
      "\xE4\xB8",                // truncated
      "\xC0\xAF",                // overlong '/'
      "\xED\xA0\x80",            // a surrogate
      "\xF4\x90\x80\x80",        // beyond U+10FFFF
  };
  for (const char* c : cases) {
    std::string out = "kept";
    EXPECT_FALSE(ToCp932(c, out));
    EXPECT_EQ(out, "kept");
  }
}

// The bodies of the string literals of a C++ source (comments and character literals skipped).
std::vector<std::string> StringLiterals(const std::string& text) {
  std::vector<std::string> out;
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    if (text.compare(i, 2, "//") == 0) {
      i = text.find('\n', i);
      if (i == std::string::npos) break;
    } else if (text.compare(i, 2, "/*") == 0) {
      i = text.find("*/", i + 2);
      if (i == std::string::npos) break;
      i += 2;
    } else if (text[i] == '\'') {
      i += (i + 1 < n && text[i + 1] == '\\') ? 4 : 3;
    } else if (text[i] == '"') {
      std::string body;
      for (++i; i < n && text[i] != '"' && text[i] != '\n'; ++i) {
        if (text[i] == '\\' && i + 1 < n) body += text[i++];
        body += text[i];
      }
      out.push_back(body);
      ++i;
    } else {
      ++i;
    }
  }
  return out;
}

// Every string literal with non-ASCII text in the module's sources must convert: a failure here means
// scripts/gen_cp932.py was not rerun after Japanese text was added.
TEST(Cp932, EveryNonAsciiLiteralInTheSourcesConverts) {
  int checked = 0;
  for (const char* dir : {"source", "_lumbrane/source"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(QV_SOURCE_DIR) / dir)) {
      const fs::path& p = entry.path();
      if (p.extension() != ".h" && p.extension() != ".cpp") continue;
      for (const std::string& body : StringLiterals(ReadFileText(p))) {
        if (std::all_of(body.begin(), body.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
          continue;
        std::string out;
        EXPECT_TRUE(ToCp932(body, out)) << p.filename().string() << ": " << body;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 0);
}
}  // namespace
