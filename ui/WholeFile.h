// Writes a file so that it appears whole or not at all: a reader, a crash or a full disk never
// meets a half-written file, and a file that is being replaced keeps its old content until the
// new one is safely on disk.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <system_error>

namespace ui {

// Writes bytes to path. A regular file (or a new one) is written as a temporary file beside it,
// flushed to disk, closed and then renamed over path; the new file keeps the old one's
// permissions. On any failure the temporary file is removed and path is left as it was. A
// device or pipe that already exists is written directly, since there is nothing to keep and
// a rename would replace the device itself. Returns nothing on success, else the system's
// reason ("No space left on device").
std::optional<std::string> WriteWholeFile(const std::string& path,
                                          std::span<const unsigned char> bytes);

// Writes bytes to path as a new file, whole or not at all as WriteWholeFile does, but never
// over a file that is there already: then it fails with std::errc::file_exists, and a file
// that appears meanwhile is kept too (the written file is linked to its name, which fails
// where the name is taken; where the folder's filesystem has no links, it is renamed there
// after a last look). Returns the system's error, empty on success.
std::error_code WriteNewFile(const std::string& path, std::span<const unsigned char> bytes);

} // namespace ui
