// The program's icon, for the desktop windows and the tool that writes the icon files; the
// picture itself is drawn with the others in assets/.
#pragma once

#include "assets/AppIcon.h"

namespace app {

using assets::kAppIconSizes;

inline ui::TAlphaBitmap ApplicationIcon(int size) {
    return assets::DrawAppIcon(size);
}
inline std::string ApplicationIconSvg() {
    return assets::AppIconSvg();
}

} // namespace app
