/*
 * Takes a file's identity, size and times from stat, and reads whole files together with the
 * version they had. A caller keeps the version and read time of its snapshot, compares the version
 * with a fresh one later, and asks versionMayHideChange whether equality can be relied on.
 */
#include "workbench/platform/FileVersion.h"

#include <cerrno>
#include <ctime>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wb::platform {
namespace {

long long nanoseconds(const timespec& t)
{
    // For example, 1 s and 500 ns become 1'000'000'500.
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

FileVersion versionOf(const struct stat& st)
{
    return FileVersion{true,
                       static_cast<unsigned long long>(st.st_dev),
                       static_cast<unsigned long long>(st.st_ino),
                       static_cast<long long>(st.st_size),
                       nanoseconds(st.st_mtim),
                       nanoseconds(st.st_ctim)};
}

// Longer than any file system's timestamp granularity (two seconds on the coarsest).
constexpr long long kTimestampGranularityNs = 2'000'000'000LL;

}  // namespace

// Uses the wall clock because the result is compared with file modification times.
long long nowNs()
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

bool versionMayHideChange(const FileVersion& version, long long readAtNs)
{
    // A file modified at 10.0 s and read at 11.5 s gives true, read at 12.0 s false. A
    // modification time later than the read gives a negative difference, so it also counts as
    // doubtful.
    return version.exists && readAtNs - version.modifiedNs < kTimestampGranularityNs;
}

FileVersion currentFileVersion(const std::filesystem::path& file)
{
    struct stat st {};
    // Any stat failure, not just a missing file, gives the default version with exists false.
    if (::stat(file.c_str(), &st) != 0)
        return FileVersion{};
    return versionOf(st);
}

std::optional<FileSnapshot> readFileSnapshot(const std::filesystem::path& file, std::string& error)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return FileSnapshot{{}, FileVersion{}, nowNs()};
        error = file.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    FileSnapshot snapshot;
    // Taken before the first read, so a write that lands during reading looks recent to
    // versionMayHideChange.
    snapshot.readAtNs = nowNs();
    struct stat st {};
    // Asks the open descriptor, not the path: a rename in between could otherwise pair one file's
    // version with another's bytes.
    bool ok = ::fstat(fd, &st) == 0;
    if (ok)
        snapshot.version = versionOf(st);
    char buffer[8192];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            snapshot.bytes.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0)
            break;
        else if (errno != EINTR)
            ok = false;
    }
    // The message is built before close, which may change errno.
    if (!ok)
        error = file.string() + ": " + std::strerror(errno);
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return snapshot;
}

}  // namespace wb::platform
