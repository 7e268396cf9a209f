// How the display operations find the window's picture controls: by their design names.
#pragma once

#include "ui/Image.h"

#include <functional>
#include <string_view>

namespace view {

// Returns the picture control of that name; every name asked for exists.
using TImageLookup = std::function<ui::TImage&(std::string_view name)>;

} // namespace view
