// A context menu: a column of entries, each a caption with its key on the right, drawn by the
// compositor above everything else in the window's own style (the button face, a raised
// two-toned frame, the chosen entry in the selection colours, an entry that cannot be chosen
// now greyed). The form opens it where the pointer was right-clicked (or where a key asks),
// kept inside the window. A press on an entry marks it and its release there chooses it; Up
// and Down move the mark over the entries that can be chosen, Return chooses, Escape and a
// press outside close it. Choosing closes the menu first, then runs the entry's action.
#pragma once

#include "ui/Control.h"
#include "ui/Font.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {

constexpr TColor clHighlight = Rgb(0, 120, 215);
constexpr TColor clHighlightText = clWhite;
constexpr TColor clGrayText = Rgb(109, 109, 109);

class TContextMenu : public TWinControl {
public:
    struct TEntry {
        std::string Caption;
        std::string Shortcut; // the key, shown right-aligned
        bool Enabled = true;
        std::function<void()> OnChoose;
    };
    static constexpr int EntryHeight = 22;
    static constexpr int Frame = 3;

    using TWinControl::TWinControl;

    // Shows the entries with the first one that can be chosen marked, the top-left corner at
    // (x, y) of the parent's client area or as near as fits in an area of areaWidth x
    // areaHeight.
    void Open(std::vector<TEntry> entries, int x, int y, int areaWidth, int areaHeight);
    void Close();
    bool IsOpen() const { return Visible(); }
    // The entry marked, or -1.
    int Marked() const { return marked_; }
    const std::vector<TEntry>& Entries() const { return entries_; }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font) { font_ = font; }

    TColor Color() const override { return clBtnFace; }
    void Paint(TCanvas& canvas) override;
    void MouseDown(int x, int y) override;
    void MouseUp(int x, int y, bool inside) override;
    bool KeyDown(const TKeyStroke& stroke) override;

private:
    int EntryAt(int y) const;
    void Mark(int entry);
    void Choose(int entry);
    std::vector<TEntry> entries_;
    int marked_ = -1;
    TFont font_{};
};

} // namespace ui
