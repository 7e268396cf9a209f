/*
 * Shows a list of entries as a popup and runs the action of the one chosen by mouse or keyboard.
 * Open sizes and places the menu and marks the first enabled entry; the mouse and the arrow keys
 * then move that mark, which Paint highlights. Both ways of choosing end in Choose, which closes
 * the menu before the action runs. The mark is an index into the entries, or -1 for none.
 */
#include "ui/ContextMenu.h"

#include "ui/Panel.h"
#include "ui/Text.h"

#include <algorithm>

namespace ui {
namespace {

constexpr int TextInset = 20; // from the frame to a caption, as classic menus leave room
constexpr int ShortcutGap = 32;

} // namespace

void TContextMenu::Open(std::vector<TEntry> entries, int x, int y, int areaWidth, int areaHeight) {
    entries_ = std::move(entries);
    int widest = 0;
    for (const TEntry& e : entries_) {
        const int shortcut =
            e.Shortcut.empty() ? 0 : ShortcutGap + MeasureText(font_, e.Shortcut).Width;
        // A shortcut's width counts together with its gap, so the widest entry still keeps its two
        // texts apart.
        widest = std::max(widest, MeasureText(font_, e.Caption).Width + shortcut);
    }
    const int width = 2 * Frame + 2 * TextInset + widest;
    const int height = 2 * Frame + EntryHeight * static_cast<int>(entries_.size());
    // Pushed back from the far edge, then held at 0: with x 90, width 40 and an area of 100 the
    // menu starts at 60, and one wider than the area starts at 0.
    const int left = std::max(0, std::min(x, areaWidth - width));
    const int top = std::max(0, std::min(y, areaHeight - height));
    SetBounds(left, top, width, height);
    marked_ = -1;
    Mark(-1);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].Enabled) {
            Mark(static_cast<int>(i));
            break;
        }
    }
    SetVisible(true);
    Invalidate();
}

void TContextMenu::Close() {
    SetVisible(false);
    marked_ = -1;
}

void TContextMenu::Paint(TCanvas& canvas) {
    const TRect r{0, 0, Width(), Height()};
    canvas.FillRect(r, clBtnFace);
    DrawBevel(canvas, r, TBevelCut::bvRaised, 2);
    const int cell = MeasureText(font_, "").Height;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const TEntry& e = entries_[i];
        const int top = Frame + EntryHeight * static_cast<int>(i);
        const bool marked = static_cast<int>(i) == marked_;
        if (marked) canvas.FillRect({Frame, top, Width() - Frame, top + EntryHeight}, clHighlight);
        TFont f = font_;
        // Disabled is tested before marked, so a disabled entry stays grey in either case.
        f.Color = !e.Enabled ? clGrayText : marked ? clHighlightText : clWindowText;
        const int textTop = top + (EntryHeight - cell) / 2;
        canvas.TextOut(Frame + TextInset, textTop, f, e.Caption);
        if (!e.Shortcut.empty()) {
            const int w = MeasureText(f, e.Shortcut).Width;
            // Shortcuts are aligned at their right ends, each measured to find its start.
            canvas.TextOut(Width() - Frame - TextInset - w, textTop, f, e.Shortcut);
        }
    }
}

int TContextMenu::EntryAt(int y) const {
    const int entry = (y - Frame) / EntryHeight;
    // The test on y is needed besides the one on entry, as division truncates towards zero and a
    // point just above the first entry would otherwise count as entry 0.
    if (y < Frame || entry >= static_cast<int>(entries_.size())) return -1;
    return entry;
}

void TContextMenu::Mark(int entry) {
    if (entry == marked_) return;
    marked_ = entry;
    Invalidate();
}

void TContextMenu::Choose(int entry) {
    // With nothing marked, Return and Space arrive here with -1 and leave the menu open.
    if (entry < 0 || !entries_[static_cast<std::size_t>(entry)].Enabled) return;
    // The action may open the menu again with other entries: it runs on a copy of its own.
    const std::function<void()> action = entries_[static_cast<std::size_t>(entry)].OnChoose;
    // Closing after the action would hide a menu that the action had just opened.
    Close();
    if (action) action();
}

void TContextMenu::MouseDown(int, int y) {
    const int entry = EntryAt(y);
    // A press on a disabled entry or on the frame leaves the mark where it was.
    if (entry >= 0 && entries_[static_cast<std::size_t>(entry)].Enabled) Mark(entry);
}

void TContextMenu::MouseUp(int, int y, bool inside) {
    if (!inside) return;
    const int entry = EntryAt(y);
    // The release must fall on the marked entry, so dragging to another one before letting go
    // chooses nothing.
    if (entry >= 0 && entry == marked_) Choose(entry);
}

bool TContextMenu::KeyDown(const TKeyStroke& stroke) {
    const int n = static_cast<int>(entries_.size());
    switch (stroke.Key) {
    case TKey::Up:
    case TKey::Down: {
        // The next entry that can be chosen, round from the last to the first and back.
        const bool down = stroke.Key == TKey::Down;
        for (int k = 1; k <= n; ++k) {
            const int at =
                marked_ < 0 ? (down ? k - 1 : n - k) : ((marked_ + (down ? k : -k)) % n + n) % n;
            if (entries_[static_cast<std::size_t>(at)].Enabled) {
                Mark(at);
                break;
            }
        }
        return true;
    }
    case TKey::Return:
    case TKey::Space:
        Choose(marked_);
        return true;
    case TKey::Escape:
        Close();
        return true;
    default:
        return true; // a menu that is open takes every key
    }
}

} // namespace ui
