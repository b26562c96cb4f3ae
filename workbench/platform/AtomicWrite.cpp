/*
 * Writes the bytes to a uniquely named temporary file in the target's own folder, flushes it to
 * disk and renames it over the target. The steps run strictly in order, and the first one to fail
 * decides the returned message. Once the temporary file exists, a later failure removes it, so
 * nothing is left beside the target.
 */
#include "workbench/platform/AtomicWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wb::platform {
namespace {

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::optional<std::string> writeFileAtomically(const std::filesystem::path& file, std::string_view bytes)
{
    // Reads errno, so it has to run right after the failed call, before close or unlink can change
    // it.
    const auto failure = [&](const char* step) {
        return file.string() + ": " + step + ": " + std::strerror(errno);
    };
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    if (ec)
        return file.string() + ": cannot create its folder: " + ec.message();

    // mkostemp replaces the X's in place, so the string then holds the real name. It stays in the
    // target's folder because rename cannot cross file systems.
    std::string temporary = file.string() + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return failure("cannot create a temporary file beside it");
    struct stat old {};
    // mkostemp creates the file readable and writable by its owner only, so an existing target's
    // mode bits are carried over.
    if (::stat(file.c_str(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    // Without the flush before the rename, a crash could leave the name pointing at content that
    // never reached the disk.
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    std::optional<std::string> error;
    if (!written)
        error = failure("cannot write");
    if (::close(fd) != 0 && !error)
        error = failure("cannot write");
    if (!error && ::rename(temporary.c_str(), file.c_str()) != 0)
        error = failure("cannot replace");
    if (error)
        ::unlink(temporary.c_str());
    return error;
}

}  // namespace wb::platform
