#include "workbench/dxf/AtomicSave.h"

#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "workbench/dxf/Diagnostic.h"

namespace wb::dxf {

namespace {

constexpr std::string_view kTemporaryPrefix = ".zendry-save-";
constexpr std::string_view kRandomPart = "XXXXXX";
constexpr std::string_view kBackupSuffix = ".bak";
// Leaves room in a file name for the prefix, the random part and ".bak".
constexpr std::size_t kNameInTemporary = 200;

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string reason(int err) { return std::strerror(err); }

// Going over the file-size limit then fails the write with EFBIG, which is reported, instead of
// killing the program with the drawing unsaved. A handler someone installed is left alone.
void writeFailsOverTheFileSizeLimit() {
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) ::signal(SIGXFSZ, SIG_IGN);
}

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
    int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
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
            return Error{reason(err)};
        }
        if (n == 0) break;
    }
    ::close(in);
    if (::fsync(out) != 0) {
        int err = errno;
        ::close(out);
        return Error{reason(err)};
    }
    if (::close(out) != 0) return Error{reason(errno)};
    return success();
}

// The new backup is complete beside the old one before it takes the old one's name, so a failure
// part-way keeps the previous backup.
Status keepPrevious(const std::string& path, const std::string& newBackup, BackupBy how) {
    if (how == BackupBy::Copy || ::link(path.c_str(), newBackup.c_str()) != 0) {
        ::unlink(newBackup.c_str());
        if (auto copied = copyFile(path, newBackup); !copied) return copied;
    }
    if (::rename(newBackup.c_str(), backupPathFor(path).c_str()) != 0) return Error{reason(errno)};
    // rename leaves both names when they already are one file.
    ::unlink(newBackup.c_str());
    return success();
}

bool isRandomPart(std::string_view s) {
    return s.size() == kRandomPart.size() &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Temporaries a save of this drawing left when it was killed. A save still running holds a lock
// on its temporary, so only abandoned ones go.
void removeAbandonedTemporaries(const std::string& folder, const std::string& prefix) {
    std::error_code ec;
    std::vector<std::string> temporaries;
    std::vector<std::string> backups;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        std::string_view rest = std::string_view(name).substr(prefix.size());
        if (isRandomPart(rest))
            temporaries.push_back(folder + "/" + name);
        else if (rest.ends_with(kBackupSuffix) && isRandomPart(rest.substr(0, rest.size() - kBackupSuffix.size())))
            backups.push_back(folder + "/" + name);
    }
    for (const std::string& temporary : temporaries) {
        int fd = ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(temporary.c_str());
        ::close(fd);
    }
    for (const std::string& backup : backups) {
        struct stat st {};
        std::string temporary = backup.substr(0, backup.size() - kBackupSuffix.size());
        if (::lstat(temporary.c_str(), &st) != 0 && errno == ENOENT) ::unlink(backup.c_str());
    }
}

bool isReadOnly(const struct stat& st, const std::string& path) {
    // No write permission for anyone is the read-only mark, even for a user the system lets write.
    return (st.st_mode & 0222) == 0 || (::access(path.c_str(), W_OK) != 0 && errno == EACCES);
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
    if (hasExtension && ::strcasecmp(path.c_str() + dot, ".bak") == 0) return path + ".bak";
    return (hasExtension ? path.substr(0, dot) : path) + ".bak";
}

Result<std::string> finalTargetOf(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0) return Error{reason(errno)};
        target.resize(static_cast<std::size_t>(n));
        current = target.starts_with('/') ? target : folderOf(current) + "/" + target;
    }
    return Error{reason(ELOOP)};
}

bool writeInStretches(int fd, std::string_view bytes,
                      const std::function<void(std::size_t, std::size_t)>& written) {
    constexpr std::size_t kStretch = std::size_t(4) << 20;
    for (std::size_t at = 0; at < bytes.size(); at += kStretch) {
        const std::size_t end = std::min(bytes.size(), at + kStretch);
        if (!writeAll(fd, bytes.substr(at, end - at))) return false;
        if (written) written(at, end);
    }
    return true;
}

Status saveAtomically(const std::string& path, std::string_view bytes, bool keepBackup, BackupBy how,
                      const std::function<void(std::size_t, std::size_t)>& written) {
    writeFailsOverTheFileSizeLimit();
    auto resolved = finalTargetOf(path);
    if (!resolved) return errorInFile(path, "cannot save: cannot follow the link: " + resolved.error().message);
    const std::string target = std::move(resolved).value();
    const std::string folder = folderOf(target);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) return errorInFile(path, "cannot save: it is a folder");
    if (exists && isReadOnly(existing, target))
        return errorInFile(path, "cannot save: the drawing is read-only; save it under another name");

    const std::string prefix = std::string(kTemporaryPrefix) + nameOf(target).substr(0, kNameInTemporary) + "-";
    removeAbandonedTemporaries(folder, prefix);
    std::string temporary = folder + "/" + prefix + std::string(kRandomPart);
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) return errorInFile(path, "cannot save: cannot create a file in " + folder + ": " + reason(errno));
    // Held until the temporary has the drawing's name, so another save never takes it for abandoned.
    ::flock(fd, LOCK_EX);
    const std::string newBackup = temporary + std::string(kBackupSuffix);
    auto fail = [&](const std::string& what) {
        ::unlink(temporary.c_str());
        ::unlink(newBackup.c_str());
        ::close(fd);
        return errorInFile(path, "cannot save: " + what + "; the file on disk is unchanged");
    };
    ::fchmod(fd, exists ? (existing.st_mode & 07777) : 0644);
    if (!writeInStretches(fd, bytes, written)) return fail("writing failed: " + reason(errno));
    // fdatasync: the data and the size are on the disk before the rename makes them the file.
    if (::fdatasync(fd) != 0) return fail("flushing to disk failed: " + reason(errno));
    if (exists && keepBackup) {
        if (auto kept = keepPrevious(target, newBackup, how); !kept)
            return fail("cannot keep the previous version as " + backupPathFor(target) + ": " + kept.error().message);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(reason(errno));
    ::close(fd);
    syncFolder(folder);
    return success();
}

}  // namespace wb::dxf
