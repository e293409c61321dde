/*
 * Reads only the header of a TIFF file to learn an image's width and height; no pixels are
 * decoded. Init loads the file's bytes and hands them to ReadTiffSize, which checks the byte-order
 * mark and the value 42, then walks the entries of the first image file directory through
 * TiffReader. TiffReader reads 16- and 32-bit values in the file's byte order and clears ok,
 * returning 0, on any read past the end. AutoBitmap builds its path under the plug-in's res
 * folder.
 */
#include "host/bitmap.h"

#include <string>
#include <vector>

#include "host/basefile.h"
#include "host/memory.h"
#include "host/resource.h"
#include "host/resourcefile.h"

namespace {
struct TiffReader {
  const std::vector<unsigned char>& d;
  bool little;
  bool ok = true;
  UInt32 u16(size_t at) {
    // The comma expression clears ok and returns 0, so a header pointing outside the file ends the
    // directory loop and is refused afterwards.
    if (at + 2 > d.size()) return ok = false, 0;
    return little ? d[at] | d[at + 1] << 8 : d[at] << 8 | d[at + 1];
  }
  UInt32 u32(size_t at) {
    if (at + 4 > d.size()) return ok = false, 0;
    // The top byte is widened first so that shifting it by 24 cannot overflow the int an unsigned
    // char promotes to.
    return little ? d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<UInt32>(d[at + 3]) << 24
                  : static_cast<UInt32>(d[at]) << 24 | d[at + 1] << 16 | d[at + 2] << 8 | d[at + 3];
  }
};
}  // namespace

BaseBitmap* BaseBitmap::Alloc() { return HOST_NEW(BaseBitmap); }

void BaseBitmap::Free(BaseBitmap*& bmp) {
  HostDelete(bmp);
  bmp = nullptr;
}

IMAGERESULT BaseBitmap::Init(const Filename& name) {
  const std::string path = name.GetSystemPath();
  std::string bytes, problem;
  if (!ReadResourceFile(path, bytes, &problem)) {
    hostresources::NoteFailure(problem);
    return IMAGERESULT::NOTEXISTING;
  }
  const IMAGERESULT result = ReadTiffSize(bytes);
  if (result != IMAGERESULT::OK) hostresources::NoteFailure(path + " is no TIFF image of 1 to 4096 pixels a side");
  if (result == IMAGERESULT::OK) source_ = name;
  return result;
}

IMAGERESULT BaseBitmap::ReadTiffSize(const std::string& bytes) {
  const std::vector<unsigned char> d(bytes.begin(), bytes.end());
  if (d.size() < 8) return IMAGERESULT::WRONGTYPE;
  const bool little = d[0] == 'I' && d[1] == 'I';
  const bool big = d[0] == 'M' && d[1] == 'M';
  if (!little && !big) return IMAGERESULT::WRONGTYPE;
  TiffReader r{d, little};
  if (r.u16(2) != 42) return IMAGERESULT::WRONGTYPE;
  const UInt32 ifd = r.u32(4);
  // A directory offset past the end makes this read fail: entries is 0, the loop is skipped and
  // the check below refuses the file.
  const UInt32 entries = r.u16(ifd);
  UInt32 w = 0, h = 0;
  for (UInt32 i = 0; i < entries && r.ok; ++i) {
    const size_t at = ifd + 2 + 12 * static_cast<size_t>(i);
    const UInt32 tag = r.u16(at);
    const UInt32 type = r.u16(at + 2);
    // A SHORT value (type 3) sits in the first two bytes of the four-byte field, so bytes 80 02 in
    // little-endian order read as 640.
    const UInt32 value = type == 3 ? r.u16(at + 8) : r.u32(at + 8);
    if (tag == 256) w = value;
    if (tag == 257) h = value;
  }
  // A file without tag 256 or 257 keeps 0 for that side and is refused too.
  if (!r.ok || w == 0 || h == 0 || w > 4096 || h > 4096) return IMAGERESULT::WRONGTYPE;
  width_ = static_cast<Int32>(w);
  height_ = static_cast<Int32>(h);
  return IMAGERESULT::OK;
}

BaseBitmap* BaseBitmap::GetClone() const {
  BaseBitmap* copy = Alloc();
  if (copy) *copy = *this;
  return copy;
}

AutoBitmap::AutoBitmap(const String& name, Float) {
  bmp_ = BaseBitmap::Alloc();
  // On failure the bitmap is freed and bmp_ set to null, so the conversion hands out null.
  if (bmp_ && bmp_->Init(GeGetPluginPath() + Filename("res") + Filename(name)) != IMAGERESULT::OK)
    BaseBitmap::Free(bmp_);
}

AutoBitmap::~AutoBitmap() { BaseBitmap::Free(bmp_); }
