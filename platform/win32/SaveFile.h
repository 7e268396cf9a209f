// Writing what the user saves on Windows: the name that the Save As dialog proposes, the file
// written whole or not at all, and why a write failed in words the user understands. Nothing
// here opens a window, so the test programs run it alone; the header keeps the system's own
// headers out, and the system's error codes are plain numbers here.
#pragma once

#include "app/Texts.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// A moment of the local clock, as the system reports it.
struct TLocalTime {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

// The name proposed for a file saved at that moment: "astabilni-obvod-2026-12-19-10-15-00.png"
// for the extension "png". The stem has no diacritics, so that the name reaches any program
// and any disk unchanged; its parts sort as the moments do.
std::wstring ProposedFileName(const TLocalTime& moment, std::wstring_view extension);

// Which step of a write failed: making the temporary file beside the target, writing the
// bytes into it and flushing them to the disk, or putting it in the target's place.
enum class TWriteStep { Create, Write, Replace };
struct TWriteFailure {
    std::uint32_t Error = 0; // the system's error code (GetLastError)
    TWriteStep Step = TWriteStep::Create;
};

// Writes bytes to path: into a temporary file in the same folder, flushed to the disk, which
// then replaces the file at path in one step (MoveFileExW). On any failure the temporary file
// is removed and a file that was at path stays as it was.
std::optional<TWriteFailure> WriteWholeFile(const std::wstring& path,
                                            std::span<const unsigned char> bytes);

// Why the write failed, in a few Czech words for the window's note ("disk je plný"); a failure
// that has no words of ours gets the system's own message, or its code where the system has
// none.
std::string FailureReason(const TWriteFailure& failure,
                          app::TLanguage language = app::TLanguage::Czech);

// UTF-16 from UTF-8 and back, as the system's calls take and give text.
std::wstring Widened(std::string_view utf8);
std::string Narrowed(std::wstring_view wide);

} // namespace platform
