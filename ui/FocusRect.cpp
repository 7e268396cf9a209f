/*
 * Plots black where x + y is even along the border and leaves the other pixels alone; the side
 * columns skip the corners, which the rows have covered.
 */
#include "ui/FocusRect.h"

namespace ui {

void DrawFocusRect(TCanvas& canvas, const TRect& r) {
    if (r.Empty()) return;
    auto dot = [&canvas](int x, int y) {
        if ((x + y) % 2 == 0) canvas.Plot(x, y, clBlack);
    };
    for (int x = r.Left; x < r.Right; ++x) {
        dot(x, r.Top);
        dot(x, r.Bottom - 1);
    }
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
        dot(r.Left, y);
        dot(r.Right - 1, y);
    }
}

} // namespace ui
