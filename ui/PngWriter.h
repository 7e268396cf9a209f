// Writes a bitmap as an RGB PNG file, and reads one back for the tests; encodes a picture with
// coverage as an RGBA PNG.
#pragma once

#include "ui/AlphaBitmap.h"
#include "ui/Bitmap.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {

// Writes bitmap to path as an RGB PNG. The file appears whole or not at all: the image goes to
// a temporary file in the same folder, which replaces the old file only once it is written,
// flushed and closed; on any failure the temporary file is removed and an old file stays as it
// was. A device or pipe (/dev/stdout) is written directly. Returns nothing on success, else
// the reason, as the system words it ("No space left on device").
std::optional<std::string> WritePng(const TBitmap& bitmap, const std::string& path);
// Reads an RGB or RGBA PNG (for tests that compare frames); an empty bitmap on failure.
TBitmap ReadPng(const std::string& path);
// The RGB PNG of a bitmap, as WritePng writes it; empty if it cannot be encoded.
std::vector<unsigned char> EncodePng(const TBitmap& bitmap);
// The RGBA PNG of a picture with coverage; empty if it cannot be encoded.
std::vector<unsigned char> EncodePng(const TAlphaBitmap& bitmap);

} // namespace ui
