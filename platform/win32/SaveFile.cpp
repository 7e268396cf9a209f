#include "platform/win32/SaveFile.h"

#include "app/Texts.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <cwctype>

namespace platform {
namespace {

std::wstring TwoDigits(int n) {
    wchar_t text[8];
    std::swprintf(text, 8, L"%02d", n);
    return text;
}

// The handle closes however the write ends.
struct THandle {
    HANDLE Value = INVALID_HANDLE_VALUE;
    ~THandle() { Close(); }
    bool Close() {
        if (Value == INVALID_HANDLE_VALUE) return true;
        const bool closed = CloseHandle(Value) != 0;
        Value = INVALID_HANDLE_VALUE;
        return closed;
    }
};

// WriteFile takes at most 4 GiB less one byte a call, and may take less than it was given.
bool WriteAll(HANDLE file, std::span<const unsigned char> bytes) {
    constexpr std::size_t largestWrite = std::size_t{1} << 30;
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto n = static_cast<DWORD>(std::min(bytes.size(), largestWrite));
        if (!WriteFile(file, bytes.data(), n, &written, nullptr)) return false;
        bytes = bytes.subspan(written);
    }
    return true;
}

// A temporary file beside the target, named after it and after this process, so that two
// copies of the program saving into one folder never meet: "obvod.png.~1234-1.tmp". It is made
// new (CREATE_NEW), never opened if something of that name is there already.
HANDLE CreateBeside(const std::wstring& path, std::wstring& temporary) {
    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path + L".~" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                    std::to_wstring(++serial) + L".tmp";
        const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

// The system's message for an error code, in the user's language, without the line end and
// the full stop that it ends with; empty where the system has none.
std::string SystemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = n != 0 && text != nullptr ? std::wstring(text, n) : std::wstring();
    if (text != nullptr) LocalFree(text);
    while (!message.empty() && (std::iswspace(message.back()) || message.back() == L'.'))
        message.pop_back();
    return Narrowed(message);
}

} // namespace

std::wstring ProposedFileName(const TLocalTime& moment, std::wstring_view extension) {
    return L"astabilni-obvod-" + std::to_wstring(moment.Year) + L"-" + TwoDigits(moment.Month) +
           L"-" + TwoDigits(moment.Day) + L"-" + TwoDigits(moment.Hour) + L"-" +
           TwoDigits(moment.Minute) + L"-" + TwoDigits(moment.Second) + L"." +
           std::wstring(extension);
}

std::optional<TWriteFailure> WriteWholeFile(const std::wstring& path,
                                            std::span<const unsigned char> bytes) {
    std::wstring temporary;
    THandle file{CreateBeside(path, temporary)};
    if (file.Value == INVALID_HANDLE_VALUE)
        return TWriteFailure{GetLastError(), TWriteStep::Create};
    // Only the flush shows that the disk took the data: a disk that fills up may accept the
    // writes into its cache and refuse them there.
    std::optional<TWriteFailure> failure;
    if (!WriteAll(file.Value, bytes) || !FlushFileBuffers(file.Value))
        failure = TWriteFailure{GetLastError(), TWriteStep::Write};
    if (!file.Close() && !failure) failure = TWriteFailure{GetLastError(), TWriteStep::Write};
    if (!failure && !MoveFileExW(temporary.c_str(), path.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        failure = TWriteFailure{GetLastError(), TWriteStep::Replace};
    if (failure) DeleteFileW(temporary.c_str());
    return failure;
}

std::string FailureReason(const TWriteFailure& failure, app::TLanguage language) {
    using app::TTextId;
    switch (failure.Error) {
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return std::string(app::Text(TTextId::SaveNoFolder, language));
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return std::string(app::Text(TTextId::SaveDiskFull, language));
    case ERROR_WRITE_PROTECT:
        return std::string(app::Text(TTextId::SaveFolderReadOnly, language));
    case ERROR_ACCESS_DENIED:
        // The temporary file was made, so the folder takes new files: it is the file in the
        // target's place that cannot be replaced (read-only, or held open by a spreadsheet).
        return std::string(app::Text(failure.Step == TWriteStep::Replace
                                         ? TTextId::SaveFileInUse
                                         : TTextId::SaveFolderReadOnly,
                                     language));
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return std::string(app::Text(TTextId::SaveFileInUse, language));
    default:
        break;
    }
    if (std::string message = SystemMessage(failure.Error); !message.empty()) return message;
    return std::string(app::Text(TTextId::SaveSystemError, language)) +
           std::to_string(failure.Error);
}

std::wstring Widened(std::string_view utf8) {
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

std::string Narrowed(std::wstring_view wide) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), narrow.data(), n,
                        nullptr, nullptr);
    return narrow;
}

} // namespace platform
