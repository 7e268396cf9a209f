// The files a desktop, Windows and a web page take the program's icon from: PNG pictures and
// the SVG as they are, a Windows icon that holds the PNG pictures, and a data: URL that a web
// page carries inline instead of fetching its icon.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace tools {

struct TIconPicture {
    int Size = 0;                   // width and height in pixels, 1 to 256
    std::vector<unsigned char> Png; // the picture as a PNG file
};

// A Windows .ico file whose entries are the PNG pictures, in the order given.
std::vector<unsigned char> IcoFile(std::span<const TIconPicture> pictures);
// "data:MIME;base64,..." of the bytes.
std::string DataUrl(const std::string& mime, std::span<const unsigned char> bytes);

} // namespace tools
