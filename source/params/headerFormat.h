#pragma once
// The header files that the export writes, one per region: their names, the text of each element
// (banner, section, sub-section, heading, empty line, define line, curve block, fixed line) and the
// writer that goes through a region's header items. Texts are built as UTF-8 and reach the file in
// code page 932 with line feeds only; numbers are formatted the same in every locale.
#include <string>
#include <string_view>

#include "globalEx.h"
#include "paramTable.h"

// "% .03f": three decimals, never an exponent, a blank before a value that is not negative and a
// minus sign before a negative one.
std::string FormatFloat3(Float v);

// The value text of row's define line from record. False when the row has no define line or its
// form does not fit the field's kind.
Bool ValueText(const FieldRow& row, const void* record, std::string& out);

// The define line of row, with its line feed (UTF-8). False as ValueText.
Bool DefineLine(const FieldRow& row, const void* record, std::string& out);

// Element texts (UTF-8), each line ended by a line feed.
std::string BannerText(std::string_view title);
std::string SectionText(std::string_view title);
std::string SubSectionText(std::string_view title);
std::string HeadingText(std::string_view title);

// pattern with number in place of its first "%d" (the titles of loops).
std::string FormatTitle(const char* pattern, Int32 number);

// A curve's define prefix formed from its pattern and number into a buffer of 32 bytes, so a name
// has at most 31 characters.
inline constexpr Int32 kCurveNameSize = 32;
void FormatCurveName(char (&name)[kCurveNameSize], const char* pattern, Int32 number);

// "\exHeadParams01_GeneralDef.h" ...: a leading backslash, the two-digit region number and its word.
String HeaderFileName(const RegionTable& table);
// The banner title: the region's title followed by "パラメータ".
std::string HeaderFileTitle(const RegionTable& table);

// The text of one header item in code page 932, appended to out. A curve item builds the curve's
// block first; false, out unchanged, when the block cannot be built (no curve, or a knot count other
// than the row's), an item names no row of the table, or a text holds a character without a code
// page 932 form.
Bool AppendHeaderItem(const RegionTable& table, const HeaderItem& item, const void* record, std::string& out);

// The system's text for the error a failed file operation left in errno (the caller clears errno
// before the operation), else fallback: a failure the host made up itself sets no error number.
std::string SystemReason(const char* fallback);

// Writes the region's header text into the file name: the header items in order, each in one write
// together with the items joined to it. An existing file is replaced. Stops at the first item that
// cannot be built or written, or when closing fails, and answers false with the reason in *reason
// (may be null): the system's text for the error where there is one. The file then holds exactly
// the writes before the failure. The file is closed on every path.
Bool WriteRegionHeaderTo(const RegionTable& table, const void* record, const Filename& name, std::string* reason);

// WriteRegionHeaderTo the region's header file in folder (folder + HeaderFileName).
Bool WriteRegionHeader(const RegionTable& table, const void* record, const String& folder);
