// The picture controls of the display operations as the window creates them: name, rectangle
// and visibility. The view's tests build their fixtures from these rows (they may not use the
// window itself), and a test of the window checks every row against its design table.
#pragma once

#include <array>
#include <string_view>

namespace testsupport {

struct TPictureDesign {
    std::string_view Name;
    int Left, Top, Width, Height;
    bool Visible;
};

// The 31 strips as the window creates them: hidden, at their design rectangles.
inline constexpr std::array<TPictureDesign, 31> kStripsAsCreated{{
    {"Image7", 522, 25, 70, 4, false},    {"Image5", 322, 25, 186, 2, false},
    {"Image14", 322, 25, 186, 2, false},  {"Image1", 192, 25, 125, 2, false},
    {"Image17", 192, 25, 125, 2, false},  {"Image12", 193, 25, 2, 30, false},
    {"Image22", 193, 25, 2, 30, false},   {"Image19", 193, 104, 2, 30, false},
    {"Image26", 193, 104, 2, 30, false},  {"Image18", 193, 136, 2, 25, false},
    {"Image24", 194, 202, 2, 28, false},  {"Image10", 321, 24, 2, 31, false},
    {"Image31", 321, 102, 2, 25, false},  {"Image11", 383, 24, 2, 31, false},
    {"Image32", 383, 102, 2, 25, false},  {"Image13", 510, 24, 2, 30, false},
    {"Image15", 510, 24, 2, 30, false},   {"Image21", 510, 104, 2, 23, false},
    {"Image16", 510, 104, 2, 23, false},  {"Image23", 510, 122, 2, 40, false},
    {"Image25", 509, 200, 2, 30, false},  {"Image6", 201, 232, 306, 2, false},
    {"Image29", 510, 232, 80, 4, false},  {"Image9", 321, 128, 81, 73, false},
    {"Image35", 233, 183, 97, 2, false},  {"Image8", 321, 128, 64, 65, false},
    {"Image37", 376, 183, 105, 2, false}, {"Image39", 198, 128, 53, 2, false},
    {"Image20", 266, 128, 53, 2, false},  {"Image43", 394, 128, 45, 2, false},
    {"Image2", 464, 128, 45, 2, false},
}};

// The 18 indicators as the window creates them.
inline constexpr std::array<TPictureDesign, 18> kIndicatorsAsCreated{{
    {"Image58", 253, 141, 7, 0, true},
    {"Image59", 444, 141, 7, 0, true},
    {"Image60", 238, 104, 10, 10, false},
    {"Image61", 264, 104, 10, 10, false},
    {"Image62", 430, 104, 10, 10, false},
    {"Image63", 456, 104, 10, 10, false},
    {"Image27", 180, 161, 41, 49, false},
    {"Image28", 480, 161, 41, 49, false},
    {"Image64", 136, 168, 25, 33, true},
    {"Image65", 136, 168, 25, 33, false},
    {"Image66", 136, 168, 25, 33, false},
    {"Image67", 136, 168, 25, 33, false},
    {"Image68", 136, 168, 25, 33, false},
    {"Image69", 540, 168, 25, 33, false},
    {"Image70", 540, 168, 25, 33, false},
    {"Image71", 540, 168, 25, 33, false},
    {"Image72", 540, 168, 25, 33, false},
    {"Image73", 540, 168, 25, 33, true},
}};

} // namespace testsupport
