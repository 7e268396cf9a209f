#include "ui/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <system_error>

namespace ui {
namespace {

namespace fs = std::filesystem;

std::string Reason(int error) {
    return std::strerror(error);
}

std::error_code Code(int error) {
    return {error, std::generic_category()};
}

// write() may take less than it was given, and a signal may interrupt it.
bool WriteAll(int fd, std::span<const unsigned char> bytes) {
    constexpr std::size_t largestWrite = std::size_t{1} << 30;
    while (!bytes.empty()) {
        const auto n = ::write(fd, bytes.data(), std::min(bytes.size(), largestWrite));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

// Only a flush to the disk shows that the disk took the data: a filesystem that allocates
// late reports a full disk here and not in write().
bool FlushToDisk(int fd) {
#ifdef _WIN32
    return ::_commit(fd) == 0;
#else
    return ::fsync(fd) == 0;
#endif
}

// mkstemp makes a file that only its owner may read; the new file gets the old one's
// permissions, or those of any newly created file.
bool SetPermissions(int fd, const std::optional<fs::perms>& old) {
#ifdef _WIN32
    static_cast<void>(fd);
    static_cast<void>(old);
    return true;
#else
    mode_t mode = 0;
    if (old) {
        mode = static_cast<mode_t>(*old & fs::perms::mask);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    return ::fchmod(fd, mode) == 0;
#endif
}

std::optional<std::string> WriteDirectly(const std::string& path,
                                         std::span<const unsigned char> bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY);
    if (fd < 0) return Reason(errno);
    const int error = WriteAll(fd, bytes) ? 0 : errno;
    const int closeError = ::close(fd) == 0 ? 0 : errno;
    if (error != 0 || closeError != 0) return Reason(error != 0 ? error : closeError);
    return std::nullopt;
}

// The temporary file beside path, written and flushed; its name, or the error.
std::error_code WriteTemporary(const std::string& path, const std::optional<fs::perms>& old,
                               std::span<const unsigned char> bytes, std::string& temporary) {
    const fs::path folder = fs::path(path).parent_path();
    temporary = ((folder.empty() ? fs::path(".") : folder) / ".astabilni-XXXXXX").string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return Code(errno);
    std::error_code failure;
    if (!SetPermissions(fd, old) || !WriteAll(fd, bytes) || !FlushToDisk(fd)) failure = Code(errno);
    if (::close(fd) != 0 && !failure) failure = Code(errno);
    if (failure) std::remove(temporary.c_str());
    return failure;
}

std::optional<std::string> WriteBeside(const std::string& path, const std::optional<fs::perms>& old,
                                       std::span<const unsigned char> bytes) {
    std::string temporary;
    if (const std::error_code ec = WriteTemporary(path, old, bytes, temporary))
        return Reason(ec.value());
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (!ec) return std::nullopt;
    std::remove(temporary.c_str());
    return ec.message();
}

} // namespace

std::optional<std::string> WriteWholeFile(const std::string& path,
                                          std::span<const unsigned char> bytes) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    switch (status.type()) {
    case fs::file_type::not_found:
        return WriteBeside(path, std::nullopt, bytes);
    case fs::file_type::regular:
        return WriteBeside(path, status.permissions(), bytes);
    case fs::file_type::directory:
        return Reason(EISDIR);
    default:
        if (ec) return ec.message();
        return WriteDirectly(path, bytes);
    }
}

std::error_code WriteNewFile(const std::string& path, std::span<const unsigned char> bytes) {
    std::error_code ec;
    if (fs::symlink_status(path, ec).type() != fs::file_type::not_found)
        return ec ? ec : std::make_error_code(std::errc::file_exists);
    std::string temporary;
    if (const std::error_code written = WriteTemporary(path, std::nullopt, bytes, temporary))
        return written;
#ifdef _WIN32
    const int linked = -1;
    const int linkError = EPERM;
#else
    const int linked = ::link(temporary.c_str(), path.c_str());
    const int linkError = linked == 0 ? 0 : errno;
#endif
    std::error_code failure;
    if (linked != 0) {
        // A filesystem without links (FAT on a memory stick) says EPERM or ENOTSUP.
        constexpr int noLinks[] = {EPERM, ENOTSUP, EOPNOTSUPP, ENOSYS};
        if (std::find(std::begin(noLinks), std::end(noLinks), linkError) == std::end(noLinks)) {
            failure = Code(linkError);
        } else if (fs::symlink_status(path, ec).type() != fs::file_type::not_found) {
            failure = ec ? ec : std::make_error_code(std::errc::file_exists);
        } else {
            fs::rename(temporary, path, failure);
        }
    }
    std::remove(temporary.c_str());
    return failure;
}

} // namespace ui
