#pragma once
// Text the user typed, echoed so that it shows what was typed and cannot act on the terminal: a
// message stays one line, reads left to right, and holds only characters that print.
#include <string>
#include <string_view>

// text with a backslash, line feed, tab and carriage return written as \\, \n, \t and \r, and as
// its bytes in \xNN form: every other C0 control and DEL, the C1 controls (U+0080-U+009F), the
// bidirectional marks, embeddings, overrides and isolates (U+061C, U+200E, U+200F, U+202A-U+202E,
// U+2066-U+2069), the line and paragraph separators (U+2028, U+2029), the zero width space and no-break
// space (U+200B, U+FEFF), and every byte that is not part of a valid UTF-8 character. Other
// characters, valid UTF-8 beyond ASCII included, are kept.
std::string EscapedText(std::string_view text);
