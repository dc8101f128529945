#include "engine/services/safe_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// The folder part of a path: "a.txt" gives ".", "/a.txt" gives "/" and "/x/a.txt" gives "/x".
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder, not a regular file";
    if (S_ISFIFO(mode)) return "a pipe, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a regular file";
    if (S_ISSOCK(mode)) return "a socket, not a regular file";
    return "not a regular file";
}

}  // namespace

// Picks the largest unit that divides evenly, so nothing is rounded: 65536 gives "64 KB" but 1536
// gives "1536 bytes".
std::string sizeText(size_t bytes) {
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
        return std::to_string(bytes / (1024 * 1024)) + " MB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KB";
    return std::to_string(bytes) + " bytes";
}

ReadOutcome readRegularFile(const std::string& path, size_t limit, std::string& text,
                            std::string& error) {
    text.clear();
    // Non-blocking, so opening a pipe returns at once instead of waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const int e = errno;
        error = std::strerror(e);
        // Missing is kept apart because SettingsStore takes it for a first launch, while
        // Unreadable stops it from saving.
        return e == ENOENT ? ReadOutcome::Missing : ReadOutcome::Unreadable;
    }
    struct stat st {};
    // Checked on the open descriptor, so the file examined is the one read even if the path
    // changes meanwhile.
    const bool statted = ::fstat(fd, &st) == 0;
    if (!statted || !S_ISREG(st.st_mode)) {
        error = statted ? kindOf(st.st_mode) : std::strerror(errno);
        ::close(fd);
        return ReadOutcome::Unreadable;
    }
    if (static_cast<unsigned long long>(st.st_size) > limit) {
        ::close(fd);
        error = "larger than " + sizeText(limit);
        return ReadOutcome::TooLarge;
    }
    text.reserve(static_cast<size_t>(st.st_size));
    // The file may grow while it is read: never past the limit.
    char buf[4096];
    ReadOutcome outcome = ReadOutcome::Read;
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            outcome = ReadOutcome::Unreadable;
            break;
        }
        if (n == 0) break;
        // Tested before appending, so text never exceeds limit; a file of exactly limit bytes
        // still passes.
        if (text.size() + static_cast<size_t>(n) > limit) {
            error = "larger than " + sizeText(limit);
            outcome = ReadOutcome::TooLarge;
            break;
        }
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    if (outcome != ReadOutcome::Read) text.clear();
    return outcome;
}

int createTempBeside(const std::string& path, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++counter);
        const int fd =
            ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return fd;
        // Locked while it is written, so another process clearing leftovers leaves it alone.
        // One that got in between the creation and the lock has unlinked it: take another name.
        // (A file system without locks has the file written unlocked.)
        const bool locked = ::flock(fd, LOCK_EX) == 0;
        struct stat st {};
        if (!locked || (::fstat(fd, &st) == 0 && st.st_nlink > 0)) return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

void removeAbandonedTemp(const std::string& tempPath) {
    struct stat st {};
    if (::lstat(tempPath.c_str(), &st) != 0) return;
    if (S_ISLNK(st.st_mode)) {
        ::unlink(tempPath.c_str());  // never one of ours: removes the link, not what it points to
        return;
    }
    if (!S_ISREG(st.st_mode)) return;
    const int fd = ::open(tempPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    // Locked: a live writer's. Unlocked: its writer is gone (a lock dies with its process).
    struct stat opened {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
        ::lstat(tempPath.c_str(), &st) == 0 && st.st_dev == opened.st_dev &&
        st.st_ino == opened.st_ino)
        ::unlink(tempPath.c_str());
    ::close(fd);
}

bool mayReplace(const std::string& path, std::string& error) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        error = std::strerror(errno);
        return false;
    }
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return true;
    error = std::string("it is ") + kindOf(st.st_mode);
    return false;
}

void syncFolderOf(const std::string& path) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace engine
