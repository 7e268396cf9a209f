// astabilni-glyphs FOLDER: writes FOLDER/<face>.txt for each of the eight embedded faces
// ("LiberationSerif-Bold.txt", ...), the characters that the window shows in that face as
// UTF-8, for cutting the fonts down when the program is built. A face that shows nothing keeps
// the space: a font without any character has no character map, and the rasteriser refuses it.
#include "app/ShownTexts.h"
#include "ui/FontFaces.h"

#include <array>
#include <cstdio>
#include <set>
#include <string>

namespace {

// Written beside the target and renamed, so that an interrupted build leaves no partial list.
bool WriteWhole(const std::string& path, const std::string& text) {
    const std::string part = path + ".part";
    std::FILE* f = std::fopen(part.c_str(), "wb");
    if (f == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (std::fclose(f) != 0 || !written) {
        std::remove(part.c_str());
        return false;
    }
    std::remove(path.c_str());
    return std::rename(part.c_str(), path.c_str()) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: astabilni-glyphs FOLDER\n");
        return 2;
    }
    std::array<std::set<char32_t>, ui::FaceCount> faces;
    for (const app::TShownText& t : app::EveryShownText()) {
        for (const char32_t c : ui::ShownCodepoints(t.Font, t.Text))
            faces[ui::FaceIndex(t.Font)].insert(c);
    }
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (faces[i].empty()) faces[i].insert(U' ');
        std::string text;
        for (const char32_t c : faces[i])
            text += ui::Utf8(c);
        const std::string path = std::string(argv[1]) + "/" + std::string(ui::FaceName(i)) + ".txt";
        if (!WriteWhole(path, text)) {
            std::fprintf(stderr, "astabilni-glyphs: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
