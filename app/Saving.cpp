// Saving a picture of the window and the traces' data: the window asks the platform's saver
// (app/Saving.h) and shows the outcome in a note above the plots for a few seconds of the
// form's clock. Nothing here is shown until a person saves; once the note goes, the frame is
// the design's again.
#include "app/SaveNote.h"
#include "app/TracesCsv.h"
#include "app/astabilni_obvod.h"
#include "ui/FontFaces.h"
#include "ui/Text.h"

#include <optional>

namespace app {
namespace {

// Decodes one UTF-8 character at text[i], moving i past it; nothing for a byte that does not
// begin a well-formed character (it is skipped alone).
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& i) {
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const std::size_t length = lead < 0x80         ? 1
                               : (lead >> 5) == 6  ? 2
                               : (lead >> 4) == 14 ? 3
                               : (lead >> 3) == 30 ? 4
                                                   : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return std::nullopt;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return std::nullopt;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return c;
}

int WidthOf(const std::string& text) {
    return ui::MeasureText(SaveNoteFont(false), text).Width;
}

} // namespace

std::string NoteCharacters(std::string_view text) {
    static const std::u32string kept = [] {
        const std::string_view all = Text(TTextId::SaveNoteCharacters);
        std::u32string cs;
        for (std::size_t i = 0; i < all.size();) {
            if (const auto c = NextCharacter(all, i)) cs.push_back(*c);
        }
        return cs;
    }();
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = NextCharacter(text, i);
        shown += c && kept.find(*c) != std::u32string::npos ? ui::Utf8(*c) : std::string("?");
    }
    return shown;
}

std::string FolderAndName(std::string_view where) {
    while (where.size() > 1 && (where.back() == '/' || where.back() == '\\'))
        where.remove_suffix(1);
    const std::size_t name = where.find_last_of("/\\");
    if (name == std::string_view::npos || name == 0) return std::string(where);
    const std::size_t folder = where.find_last_of("/\\", name - 1);
    return std::string(where.substr(folder == std::string_view::npos ? 0 : folder + 1));
}

std::string SaveNoteText(const TSaveOutcome& outcome, int maxWidth) {
    using TState = TSaveOutcome::TState;
    if (outcome.State == TState::Cancelled) return {};
    const bool saved = outcome.State == TState::Saved;
    const std::string head(Text(saved ? TTextId::SavedNote : TTextId::SaveFailed));
    std::string tail = NoteCharacters(saved ? FolderAndName(outcome.Where) : outcome.Reason);
    if (saved && WidthOf(head + tail) > maxWidth) {
        const std::size_t slash = tail.find_first_of("/\\");
        if (slash != std::string::npos) tail.erase(0, slash + 1);
    }
    // Whatever is still too wide loses characters at its end, one UTF-8 character at a time,
    // and says so with "...".
    if (WidthOf(head + tail) <= maxWidth) return head + tail;
    while (!tail.empty() && WidthOf(head + tail + "...") > maxWidth) {
        // The last character: its continuation bytes, then its first byte.
        while (!tail.empty()) {
            const auto b = static_cast<unsigned char>(tail.back());
            tail.pop_back();
            if ((b & 0xC0) != 0x80) break;
        }
    }
    return head + tail + "...";
}

bool TForm1::SavePicture() {
    if (saver_ == nullptr) return false;
    // The picture is of the window as it is, without the note of an earlier save and with the
    // menu that chose this already closed.
    HideSaveNote();
    EndEvent();
    return ShowSaveOutcome(saver_->SavePicture());
}

bool TForm1::SaveData() {
    if (saver_ == nullptr) return false;
    return ShowSaveOutcome(saver_->SaveData(TracesCsv(Traces)));
}

bool TForm1::SaveKey(const ui::TKeyStroke& stroke) {
    if (saver_ == nullptr || !stroke.Ctrl || stroke.Shift) return false;
    if (stroke.Key == ui::TKey::S) {
        SavePicture();
        return true;
    }
    if (stroke.Key == ui::TKey::E) {
        SaveData();
        return true;
    }
    return false;
}

void TForm1::AddSaveEntries(std::vector<ui::TContextMenu::TEntry>& entries) {
    if (saver_ == nullptr) return;
    entries.push_back({std::string(Text(TTextId::MenuSavePicture)),
                       std::string(Text(TTextId::KeySavePicture)), true,
                       [this] { SavePicture(); }});
    entries.push_back({std::string(Text(TTextId::MenuSaveData)),
                       std::string(Text(TTextId::KeySaveData)), true, [this] { SaveData(); }});
}

// The note replaces an earlier one and stays for SaveNoteMilliseconds from now.
bool TForm1::ShowSaveOutcome(const TSaveOutcome& outcome) {
    const std::string text = SaveNoteText(outcome, SaveNoteRight - SaveNoteLeft);
    HideSaveNote();
    if (!text.empty()) {
        saveNote_.SetFont(SaveNoteFont(outcome.State == TSaveOutcome::TState::Failed));
        saveNote_.SetCaption(text);
        saveNote_.SetBounds(SaveNoteLeft, SaveNoteTop, saveNote_.Width(), saveNote_.Height());
        saveNote_.SetVisible(true);
        saveNoteTimer_->SetEnabled(true);
    }
    EndEvent();
    return outcome.State == TSaveOutcome::TState::Saved;
}

void TForm1::HideSaveNote() {
    saveNote_.SetVisible(false);
    saveNoteTimer_->SetEnabled(false);
}

void TForm1::MakeSaveNote() {
    saveNote_.SetFont(SaveNoteFont(false));
    saveNote_.SetVisible(false);
    Panel4->InsertControl(saveNote_);
    saveNoteTimer_ = std::make_unique<ui::TTimer>(Timers(), "SaveNoteTimer");
    saveNoteTimer_->SetInterval(SaveNoteMilliseconds);
    saveNoteTimer_->OnTimer = [this](ui::TObject*) { HideSaveNote(); };
}

} // namespace app
