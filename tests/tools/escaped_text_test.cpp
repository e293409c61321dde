// Typed text echoed in a message shows what was typed and cannot act on the terminal: controls,
// the marks that turn text around, the separators that break a line, the characters that show as
// nothing, and bytes that are no UTF-8 are written as escapes; every other
// character, beyond ASCII too, is kept.
#include <gtest/gtest.h>

#include <string>

#include "tools/escapedText.h"

TEST(EscapedText, EscapesControlsDirectionMarksAndBytesThatAreNoUtf8) {
  const struct {
    const char* what;
    std::string text;
    const char* shown;
  } cases[] = {
      {"plain text", "cmL_DefNeck=12.5", "cmL_DefNeck=12.5"},
      {"named escapes", "a\\b\nc\td\re", "a\\\\b\\nc\\td\\re"},
      {"other C0 controls and DEL", std::string("\x1b[2J\x07\x7f") + '\0' + "x", "\\x1b[2J\\x07\\x7f\\x00x"},
      {"C1 controls (NEL, CSI, APC)",
       "\xc2\x85\xc2\x9b"
       "31m\xc2\x9f",
       "\\xc2\\x85\\xc2\\x9b31m\\xc2\\x9f"},
      {"the first and last character around C1", "\x7e\xc2\xa0", "\x7e\xc2\xa0"},
      {"right-to-left override",
       "abc\xe2\x80\xae"
       "fed",
       "abc\\xe2\\x80\\xaefed"},
      {"embeddings and the pop", "\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad",
       "\\xe2\\x80\\xaa\\xe2\\x80\\xab\\xe2\\x80\\xac\\xe2\\x80\\xad"},
      {"isolates and their pop", "\xe2\x81\xa6\xe2\x81\xa9", "\\xe2\\x81\\xa6\\xe2\\x81\\xa9"},
      {"marks", "\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c", "\\xe2\\x80\\x8e\\xe2\\x80\\x8f\\xd8\\x9c"},
      {"neighbours of the marks are kept", "\xe2\x80\x8d\xe2\x80\xaf\xe2\x81\xaa",
       "\xe2\x80\x8d\xe2\x80\xaf\xe2\x81\xaa"},
      {"line and paragraph separators",
       "a\xe2\x80\xa8"
       "b\xe2\x80\xa9"
       "c",
       "a\\xe2\\x80\\xa8b\\xe2\\x80\\xa9c"},
      {"characters that show as nothing",
       "a\xe2\x80\x8b"
       "b\xef\xbb\xbf"
       "c",
       "a\\xe2\\x80\\x8bb\\xef\\xbb\\xbfc"},
      {"neighbours of the separators and the byte order mark are kept",
       "\xe2\x80\x8a\xe2\x80\x8c\xe2\x80\xa7\xef\xbb\xbe\xef\xbc\x80",
       "\xe2\x80\x8a\xe2\x80\x8c\xe2\x80\xa7\xef\xbb\xbe\xef\xbc\x80"},
      {"letters beyond ASCII", "t\xc3\xaate \xe9\xa0\xad \xf0\x9f\x99\x82",
       "t\xc3\xaate \xe9\xa0\xad \xf0\x9f\x99\x82"},
      {"a byte that starts nothing",
       "a\xff"
       "b\xfe",
       "a\\xffb\\xfe"},
      {"a stray continuation byte",
       "a\x80"
       "b",
       "a\\x80b"},
      {"a character cut short", "a\xe2\x80", "a\\xe2\\x80"},
      {"a character cut short by ASCII",
       "\xe2\x80"
       "a",
       "\\xe2\\x80a"},
      {"an overlong form", "\xc0\xaf\xe0\x80\xaf", "\\xc0\\xaf\\xe0\\x80\\xaf"},
      {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"above U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"the last code point", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapedText(c.text), c.shown) << c.what;
}
