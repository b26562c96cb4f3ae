#include "workbench/dxf/AtomicSave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "workbench/dxf/Diagnostic.h"

namespace wb::dxf {

namespace {

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string reason(int err) { return std::strerror(err); }

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

Status copyFile(const std::string& from, const std::string& to) {
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return Error{reason(errno)};
    int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        int err = errno;
        ::close(in);
        return Error{reason(err)};
    }
    char buf[1 << 16];
    for (;;) {
        ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || (n > 0 && !writeAll(out, std::string_view(buf, static_cast<std::size_t>(n))))) {
            int err = errno;
            ::close(in);
            ::close(out);
            ::unlink(to.c_str());
            return Error{reason(err)};
        }
        if (n == 0) break;
    }
    ::close(in);
    if (::fsync(out) != 0 || ::close(out) != 0) return Error{reason(errno)};
    return success();
}

Status keepPrevious(const std::string& path) {
    std::string bak = backupPathFor(path);
    if (::unlink(bak.c_str()) != 0 && errno != ENOENT) return Error{reason(errno)};
    if (::link(path.c_str(), bak.c_str()) == 0) return success();
    return copyFile(path, bak);
}

void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string backupPathFor(const std::string& path) {
    auto slash = path.rfind('/');
    auto dot = path.rfind('.');
    std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    bool hasExtension = dot != std::string::npos && dot > nameStart;
    return (hasExtension ? path.substr(0, dot) : path) + ".bak";
}

Status saveAtomically(const std::string& path, std::string_view bytes, bool keepBackup) {
    const std::string folder = folderOf(path);
    struct stat target {};
    const bool exists = ::stat(path.c_str(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode)) return errorInFile(path, "cannot save: it is a folder");

    std::string temporary = folder + "/.zendry-save-XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) return errorInFile(path, "cannot save: cannot create a file in " + folder + ": " + reason(errno));
    auto fail = [&](std::string what, int err) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return errorInFile(path, "cannot save: " + what + ": " + reason(err) + "; the file on disk is unchanged");
    };
    ::fchmod(fd, exists ? (target.st_mode & 07777) : 0644);
    if (!writeAll(fd, bytes)) return fail("writing failed", errno);
    // fdatasync: the data and the size are on the disk before the rename makes them the file.
    if (::fdatasync(fd) != 0) return fail("flushing to disk failed", errno);
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(temporary.c_str());
        return errorInFile(path, "cannot save: writing failed: " + reason(err) + "; the file on disk is unchanged");
    }
    if (exists && keepBackup) {
        auto kept = keepPrevious(path);
        if (!kept) {
            ::unlink(temporary.c_str());
            return errorInFile(path, "cannot save: cannot keep the previous version as " + backupPathFor(path) +
                                         ": " + kept.error().message + "; the file on disk is unchanged");
        }
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temporary.c_str());
        return errorInFile(path, "cannot save: " + reason(err) + "; the file on disk is unchanged");
    }
    syncFolder(folder);
    return success();
}

}  // namespace wb::dxf
