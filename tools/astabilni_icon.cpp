// astabilni-icon: writes the program's icon files when the program is built.
//   astabilni-icon svg FILE        the scalable picture
//   astabilni-icon png SIZE FILE   the picture of SIZE x SIZE pixels, SIZE 1 to 1024
//   astabilni-icon ico FILE        a Windows icon holding the pictures of every theme size
//   astabilni-icon favicon FILE    a data: URL of the 32-pixel picture, for a web page
// A malformed command line is refused with a message that names it, status 2; a file that
// cannot be written, status 1. Each file appears whole or not at all.
#include "app/Abridged.h"
#include "app/ApplicationIcon.h"
#include "tools/IconFiles.h"
#include "ui/PngWriter.h"
#include "ui/WholeFile.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kMaxSize = 1024;
constexpr int kFaviconSize = 32;

int Refuse(const std::string& reason) {
    std::cerr << "astabilni-icon: " << reason
              << "\nusage: astabilni-icon svg FILE | png SIZE FILE | ico FILE | favicon FILE\n";
    return 2;
}

std::optional<int> ParseSize(std::string_view text) {
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size() || size < 1 || size > kMaxSize)
        return std::nullopt;
    return size;
}

std::vector<unsigned char> Png(int size) {
    return ui::EncodePng(app::ApplicationIcon(size));
}

int Write(const std::string& path, std::span<const unsigned char> bytes) {
    if (bytes.empty()) {
        std::cerr << "astabilni-icon: the picture cannot be encoded\n";
        return 1;
    }
    if (const auto failure = ui::WriteWholeFile(path, bytes)) {
        std::cerr << "astabilni-icon: cannot write " << app::Abridged(path) << ": " << *failure
                  << "\n";
        return 1;
    }
    return 0;
}

int Write(const std::string& path, const std::string& text) {
    const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
    return Write(path, std::span<const unsigned char>(begin, text.size()));
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string command = args.empty() ? "" : args[0];
    const std::size_t wanted = command == "png" ? 3 : 2;
    if (command != "svg" && command != "png" && command != "ico" && command != "favicon")
        return Refuse(args.empty() ? "no command"
                                   : "unknown command '" + app::Abridged(command) + "'");
    if (args.size() != wanted)
        return Refuse(command + ": expects " + (command == "png" ? "SIZE and FILE" : "one FILE"));
    if (command == "svg") return Write(args[1], app::ApplicationIconSvg());
    if (command == "favicon") return Write(args[1], tools::DataUrl("image/png", Png(kFaviconSize)));
    if (command == "ico") {
        std::vector<tools::TIconPicture> pictures;
        for (const int size : app::kAppIconSizes)
            pictures.push_back({size, Png(size)});
        return Write(args[1], tools::IcoFile(pictures));
    }
    const std::optional<int> size = ParseSize(args[1]);
    if (!size)
        return Refuse("png: SIZE must be a whole number from 1 to 1024, not '" +
                      app::Abridged(args[1]) + "'");
    return Write(args[2], Png(*size));
}
