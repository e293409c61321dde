#pragma once
// Bitmaps, as far as plug-in icons need them: the host reads TIFF images (little- or big-endian
// byte order) and keeps their size.
#include <string>

#include "host/filename.h"
#include "host/types.h"

enum class IMAGERESULT { OK, NOTEXISTING, WRONGTYPE, OUTOFMEMORY };

class HOST_API BaseBitmap {
 public:
  static BaseBitmap* Alloc();
  static void Free(BaseBitmap*& bmp);
  // Reads the image's size; NOTEXISTING for a path that is missing or no regular file, WRONGTYPE for
  // a file that is no TIFF image. A failure is kept for hostresources::LastError.
  IMAGERESULT Init(const Filename& name);
  Int32 GetBw() const { return width_; }
  Int32 GetBh() const { return height_; }
  BaseBitmap* GetClone() const;
  const Filename& GetSource() const { return source_; }

 private:
  // The size from the bytes of a TIFF image.
  IMAGERESULT ReadTiffSize(const std::string& bytes);

  Int32 width_ = 0;
  Int32 height_ = 0;
  Filename source_;
};

// Loads an icon from the calling module's res folder; frees it when it goes out of scope.
class HOST_API AutoBitmap {
 public:
  AutoBitmap(const String& name, Float pixelRatio = 1.0);
  ~AutoBitmap();
  AutoBitmap(const AutoBitmap&) = delete;
  AutoBitmap& operator=(const AutoBitmap&) = delete;
  operator BaseBitmap*() const { return bmp_; }  // NOLINT: used where the host wants the bitmap

 private:
  BaseBitmap* bmp_ = nullptr;
};
