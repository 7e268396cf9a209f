#include "platform/win32/Win32Saver.h"

#include "app/Texts.h"
#include "platform/win32/SaveFile.h"
#include "platform/win32/Win32Window.h"
#include "ui/PngWriter.h"

#include <windows.h>

#include <commdlg.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <vector>

namespace platform {

struct TWin32Saver::TKind {
    app::TTextId Title;  // the dialog's caption: the menu entry that opened it
    app::TTextId Filter; // the kind of file, as the dialog's list of types names it
    const wchar_t* Extension;
};

namespace {

using app::TSaveOutcome;
using app::TTextId;

std::wstring DocumentsFolder() {
    PWSTR path = nullptr;
    std::wstring folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path))) folder = path;
    CoTaskMemFree(path);
    return folder;
}

std::wstring FolderOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

TSaveOutcome Failed(std::string reason) {
    return {TSaveOutcome::TState::Failed, {}, std::move(reason)};
}

} // namespace

TSaveOutcome TWin32Saver::SavePicture() {
    // The picture of the moment the user asked for, before the dialog opens.
    const std::vector<unsigned char> png = ui::EncodePng(window_.Picture());
    // The encoder fails only where it gets no memory.
    if (png.empty())
        return Failed(
            FailureReason({ERROR_NOT_ENOUGH_MEMORY, TWriteStep::Write}, facts_.Language()));
    static const TKind kind{TTextId::MenuSavePicture, TTextId::SaveFilterPicture, L"png"};
    return Save(kind, {reinterpret_cast<const char*>(png.data()), png.size()});
}

TSaveOutcome TWin32Saver::SaveData(std::string_view csv) {
    static const TKind kind{TTextId::MenuSaveData, TTextId::SaveFilterData, L"csv"};
    return Save(kind, csv);
}

TSaveOutcome TWin32Saver::Save(const TKind& kind, std::string_view bytes) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    const std::wstring proposed = ProposedFileName(
        {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond}, kind.Extension);
    // The dialog's list of types: pairs of a name and a pattern, each ended by a null, the
    // list by one more.
    const std::wstring pattern = std::wstring(L"*.") + kind.Extension;
    std::wstring filter = Widened(app::Text(kind.Filter, facts_.Language()));
    filter.push_back(L'\0');
    filter += pattern;
    filter.push_back(L'\0');
    const std::wstring title = Widened(app::Text(kind.Title, facts_.Language()));
    if (folder_.empty()) folder_ = DocumentsFolder();

    // Room for the longest path that the system takes.
    std::vector<wchar_t> file(32768, L'\0');
    proposed.copy(file.data(), proposed.size());
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = folder_.empty() ? nullptr : folder_.c_str();
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = kind.Extension;
    // The dialog asks before it replaces a file. It lets a folder that is not there through:
    // the note in the window then says why nothing was saved.
    dialog.Flags =
        OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_ENABLESIZING;
    const bool chosen = window_.RunDialog([&dialog](HWND owner) {
        dialog.hwndOwner = owner;
        return GetSaveFileNameW(&dialog) != 0;
    });
    if (!chosen) {
        if (CommDlgExtendedError() == 0) return {TSaveOutcome::TState::Cancelled, {}, {}};
        return Failed(std::string(app::Text(TTextId::SaveDialogFailed, facts_.Language())));
    }

    const std::wstring path(file.data());
    const auto* first = reinterpret_cast<const unsigned char*>(bytes.data());
    if (const std::optional<TWriteFailure> failure = WriteWholeFile(path, {first, bytes.size()}))
        return Failed(FailureReason(*failure, facts_.Language()));
    folder_ = FolderOf(path);
    return {TSaveOutcome::TState::Saved, Narrowed(path), {}};
}

} // namespace platform
