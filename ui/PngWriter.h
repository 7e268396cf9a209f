// Writes a bitmap as an RGB PNG file; returns false (and writes nothing useful) on failure.
#pragma once

#include "ui/Bitmap.h"

#include <string>

namespace ui {

bool WritePng(const TBitmap& bitmap, const std::string& path);
// Reads an RGB or RGBA PNG (for tests that compare frames); an empty bitmap on failure.
TBitmap ReadPng(const std::string& path);

} // namespace ui
