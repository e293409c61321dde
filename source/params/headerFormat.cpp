/*
 * Builds each region's header text and writes it to a file. AppendHeaderItem sends each header
 * item to the builder for its kind. The element builders produce UTF-8 text, and AppendCp932
 * converts it to code page 932. Define lines come from ValueText through DefineLine, and curve
 * blocks come from the curve's WriteCurveDefines. WriteRegionHeaderTo goes through table.header in
 * order and collects text in a pending string, which it writes out whenever the next item is not
 * joined. SystemReason turns errno into the failure reason, so errno is cleared before each file
 * operation.
 */
#include "headerFormat.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "cFormat.h"

namespace {
// Degrees per radian, as the export converts stored angles.
constexpr Float kDegreesPerRadian = 57.29577951308232;

// A negative count becomes zero, so a row with a negative tab count gets no tabs.
std::string Tabs(Int32 n) { return std::string(static_cast<std::size_t>(n < 0 ? 0 : n), '\t'); }

// A line of n copies of c, with its line feed.
std::string Rule(Int32 n, char c) { return std::string(static_cast<std::size_t>(n), c) + "\n"; }

// Converts utf8 and appends it to out; false, out unchanged, when a character has no code page 932
// form.
Bool AppendCp932(std::string_view utf8, std::string& out) {
  // The text is converted into a local string first, so out gains nothing when any character fails
  // to convert.
  std::string converted;
  if (!ToCp932(utf8, converted)) return false;
  out += converted;
  return true;
}

// The curve block of item: the heading (if any), the block of the curve's knots and a line feed.
Bool AppendCurveItem(const RegionTable& table, const HeaderItem& item, const void* record, std::string& out) {
  const Int32 index = FindCurve(table, item.first, item.number);
  // Fails when the table has no curve with item.first and item.number.
  if (index < 0) return false;
  const CurveRow& row = table.curves[static_cast<std::size_t>(index)];
  char name[kCurveNameSize];
  FormatCurveName(name, row.pattern, row.number);
  // Built before anything is written: a curve that cannot give its block ends the file before it.
  CurveDefineText block;
  if (!CurveOf(row, record).WriteCurveDefines(row.knotCount, block, name, "B", "M", "E", "T")) return false;
  std::string text;
  // The heading is optional: without item.text, ok stays true and only the block is written. Text
  // is gathered locally, so out gains the heading and the block together or nothing.
  const Bool ok = !item.text || AppendCp932(HeadingText(FormatTitle(item.text, item.number)), text);
  if (ok) {
    // Appends block.length - 1 bytes, leaving out the block's last byte, and then adds a line feed
    // of its own.
    text.append(block.text, static_cast<std::size_t>(block.length - 1));
    text += '\n';
    out += text;
  }
  // The block is freed whether or not the heading converted.
  SystemInterface::Free(block.text);
  return ok;
}

Bool AppendDefines(const RegionTable& table, const HeaderItem& item, const void* record, std::string& out) {
  const Int32 first = FindField(table, item.first);
  const Int32 last = FindField(table, item.last);
  // Both names must be found, and last must not come before first in the table; a reversed range
  // fails.
  if (first < 0 || last < first) return false;
  std::string text;
  for (Int32 i = first; i <= last; ++i) {
    const FieldRow& row = table.fields[static_cast<std::size_t>(i)];
    // Rows without a define line are skipped inside the range. For example, five rows with one
    // None give four lines.
    if (row.form == ValueForm::None) continue;
    std::string line;
    // One row whose form does not fit its kind fails the whole range; since text is local, out is
    // left unchanged.
    if (!DefineLine(row, record, line)) return false;
    text += line;
  }
  return AppendCp932(text, out);
}
}  // namespace

std::string SystemReason(const char* fallback) {
  // A zero errno means the operation failed without an error number, so the fallback text is used.
  const int error = errno;
  return error != 0 ? std::error_code(error, std::generic_category()).message() : std::string(fallback);
}

std::string FormatFloat3(Float v) {
  std::string s;
  AppendFormatC(s, "% .03f", v);
  return s;
}

Bool ValueText(const FieldRow& row, const void* record, std::string& out) {
  void* rec = const_cast<void*>(record);
  const FieldKind kind = row.ref.kind;
  switch (row.form) {
    case ValueForm::None:
      return false;
    case ValueForm::Plain:
      if (kind != FieldKind::Float) return false;
      out = FormatFloat3(FloatOf(row, rec));
      return true;
    case ValueForm::Half:
      if (kind != FieldKind::Float) return false;
      // The value is doubled, and the file halves it again. For example, 0.25 becomes "(
      // 0.500*0.5)".
      out = "(" + FormatFloat3(FloatOf(row, rec) * 2.0) + "*0.5)";
      return true;
    case ValueForm::Paren:
      if (kind != FieldKind::Float) return false;
      out = "(" + FormatFloat3(FloatOf(row, rec)) + ")";
      return true;
    case ValueForm::Rad:
      if (kind != FieldKind::Float) return false;
      // The stored radians are converted to degrees for Rad. For example, 0.5 becomes "Rad(
      // 28.648)".
      out = "Rad(" + FormatFloat3(FloatOf(row, rec) * kDegreesPerRadian) + ")";
      return true;
    case ValueForm::Vector: {
      if (kind != FieldKind::Vector) return false;
      const Vector& v = VectorOf(row, rec);
      out = "Vector(" + FormatFloat3(v.x) + ", " + FormatFloat3(v.y) + ", " + FormatFloat3(v.z) + ")";
      return true;
    }
    case ValueForm::BoolText:
      if (kind != FieldKind::Bool) return false;
      // The byte itself: only 1 is written as true.
      out = *static_cast<const unsigned char*>(row.ref.at(rec)) == 1 ? "true" : "false";
      return true;
    case ValueForm::Int:
      if (kind != FieldKind::Int32) return false;
      out = std::to_string(Int32Of(row, rec));
      return true;
    case ValueForm::Literal:
      if (!row.literal) return false;
      out = row.literal;
      return true;
  }
  return false;
}

Bool DefineLine(const FieldRow& row, const void* record, std::string& out) {
  std::string value;
  if (!ValueText(row, record, value)) return false;
  // tabAfterDefine picks a tab or a blank after #define. For example, name X, two tabs and value 1
  // give "#define X\t\t 1.000\n".
  std::string line = row.tabAfterDefine ? "#define\t" : "#define ";
  line += row.name;
  line += Tabs(row.tabsAfterName);
  line += value;
  // The value's trailing tabs and the comment are added only when the row has a comment.
  if (row.comment) {
    line += Tabs(row.tabsAfterValue);
    line += "//\t";
    line += row.comment;
  }
  line += '\n';
  out = std::move(line);
  return true;
}

std::string BannerText(std::string_view title) {
  // Two rules of 100 slashes frame the title's comment block, followed by two rules of 81 slashes
  // and the fixed line that follows them.
  std::string s = Rule(100, '/') + Rule(100, '/') + "//\n//\t";
  s += title;
  s += "\n//\n\n" + Rule(81, '/') + Rule(81, '/') + "//\tデフォルト値\n";
  return s;
}

std::string SectionText(std::string_view title) {
  std::string s = "\n" + Rule(81, '/') + "//\t";
  s += title;
  return s + "\n";
}

std::string SubSectionText(std::string_view title) {
  // The rule is "//" plus 79 dashes, 81 characters wide like the section's slash rule.
  std::string s = "\n//" + std::string(79, '-') + "\n//\t";
  s += title;
  return s + "\n";
}

std::string HeadingText(std::string_view title) {
  std::string s = "\n//\t";
  s += title;
  return s + "\n";
}

std::string FormatTitle(const char* pattern, Int32 number) {
  std::string s = pattern ? pattern : "";
  // Only the first "%d" is replaced, and a null pattern gives an empty title. For example, "Loop
  // %d" with 3 gives "Loop 3".
  const std::size_t at = s.find("%d");
  if (at != std::string::npos) s.replace(at, 2, std::to_string(number));
  return s;
}

void FormatCurveName(char (&name)[kCurveNameSize], const char* pattern, Int32 number) {
  const std::string formed = FormatTitle(pattern, number);
  // A longer name is cut to 31 characters and is always zero-terminated. For example, a
  // 40-character name keeps its first 31.
  const std::size_t n = formed.size() < kCurveNameSize - 1 ? formed.size() : kCurveNameSize - 1;
  std::memcpy(name, formed.data(), n);
  name[n] = '\0';
}

String HeaderFileName(const RegionTable& table) {
  // Numbers below 10 get a leading zero, so 3 becomes "03"; 10 and above are written as they are.
  const std::string number = (table.number < 10 ? "0" : "") + std::to_string(table.number);
  return String("\\exHeadParams" + number + "_" + table.word + "Def.h");
}

std::string HeaderFileTitle(const RegionTable& table) { return std::string(table.title) + "パラメータ"; }

Bool AppendHeaderItem(const RegionTable& table, const HeaderItem& item, const void* record, std::string& out) {
  switch (item.kind) {
    case HeaderItem::Kind::Banner:
      return AppendCp932(BannerText(HeaderFileTitle(table)), out);
    case HeaderItem::Kind::Section:
      return AppendCp932(SectionText(FormatTitle(item.text, item.number)), out);
    case HeaderItem::Kind::SubSection:
      return AppendCp932(SubSectionText(FormatTitle(item.text, item.number)), out);
    case HeaderItem::Kind::Heading:
      return AppendCp932(HeadingText(FormatTitle(item.text, item.number)), out);
    case HeaderItem::Kind::EmptyLine:
      out += '\n';
      return true;
    case HeaderItem::Kind::Defines:
      return AppendDefines(table, item, record, out);
    case HeaderItem::Kind::Curve:
      return AppendCurveItem(table, item, record, out);
    case HeaderItem::Kind::Fixed:
      // A fixed item without text fails.
      return item.text && AppendCp932(std::string(item.text) + "\n", out);
  }
  // Reached only for a kind value outside the enumeration.
  return false;
}

namespace {
// The header files' type and creator codes: "QVHD" and "QVH1".
constexpr Int32 kHeaderFileType = 0x51564844;
constexpr Int32 kHeaderFileCreator = 0x51564831;
}  // namespace

Bool WriteRegionHeaderTo(const RegionTable& table, const void* record, const Filename& name, std::string* reason) {
  auto fail = [reason](std::string text) {
    if (reason) *reason = std::move(text);
    return false;
  };
  BaseFileEx file;
  // A wrapper without a file object is reported as out of memory.
  if (!file.file) return fail("out of memory");
  // Opening for writing truncates an existing file: no stale bytes survive beyond the new end.
  errno = 0;
  if (!file.file->Open(name, FILEOPEN::WRITE, kHeaderFileType, kHeaderFileCreator)) return fail(SystemReason("the file could not be opened"));
  std::string pending;
  const std::size_t count = table.header.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!AppendHeaderItem(table, table.header[i], record, pending))
      return fail(
          "its text could not be built (a curve missing or with another knot count, or a text "
          "without a code page 932 form)");
    // While the next item is joined, text keeps gathering in pending. The last item always writes,
    // since it has no next item.
    if (i + 1 < count && table.header[i + 1].joined) continue;
    errno = 0;
    // The text is passed through "%s", so a percent sign in it is written as it is.
    if (!BaseFileEx::PrintF(file.file, "%s", pending.c_str())) return fail(SystemReason("a write failed"));
    pending.clear();
  }
  // Closed here rather than by the wrapper: an error the system reports only at closing counts too.
  errno = 0;
  if (!file.file->Close()) return fail(SystemReason("the file could not be closed"));
  return true;
}

Bool WriteRegionHeader(const RegionTable& table, const void* record, const String& folder) {
  // A null reason is passed, so callers of this form learn only whether the write succeeded.
  return WriteRegionHeaderTo(table, record, Filename(folder + HeaderFileName(table)), nullptr);
}
