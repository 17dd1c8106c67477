// Reading and saving the settings file. A save never leaves a half-written
// file: the new bytes go to a file beside the old one, reach the disk, and
// only then take the old one's name.
#include "shell/settings_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace shell {
namespace {

bool write_all(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The file a chain of symbolic links ends at, so that a link stays a link.
bool resolve_links(const char* path, char* out, std::size_t size) {
    if (std::snprintf(out, size, "%s", path) >= static_cast<int>(size)) return false;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(out, &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        char target[PATH_BUF];
        ssize_t n = readlink(out, target, sizeof target - 1);
        if (n <= 0) return false;
        target[n] = '\0';
        if (target[0] == '/') {
            if (std::snprintf(out, size, "%s", target) >= static_cast<int>(size)) return false;
            continue;
        }
        // A relative target counts from the link's own directory.
        char* slash = std::strrchr(out, '/');
        std::size_t dir_len = slash ? static_cast<std::size_t>(slash - out + 1) : 0;
        if (dir_len + static_cast<std::size_t>(n) + 1 > size) return false;
        std::memmove(out + dir_len, target, static_cast<std::size_t>(n) + 1);
    }
    return false;
}

// Anything but a regular file (a device, a pipe) is written as a plain
// create would: renaming over it would replace the node itself.
bool write_in_place(const char* path, const std::uint8_t* data, std::size_t size) {
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = write_all(fd, data, size);
    return close(fd) == 0 && ok;
}

bool write_replacing(const char* path, const struct stat* old, const std::uint8_t* data,
                     std::size_t size) {
    // A file the user may not write stays as it is, as with a plain create.
    if (old && access(path, W_OK) != 0) return false;
    char temp[PATH_BUF];
    int fd = -1;
    for (int k = 0; k < 100 && fd < 0; ++k) {
        if (std::snprintf(temp, sizeof temp, "%s.%d.%d.tmp", path, static_cast<int>(getpid()), k) >=
            static_cast<int>(sizeof temp))
            return false;
        fd = open(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool ok = true;
    if (old) {
        // Keep what a plain create would have kept: the old file's mode and owner.
        ok = fchmod(fd, old->st_mode & 07777) == 0;
        if (ok && geteuid() == 0) ok = fchown(fd, old->st_uid, old->st_gid) == 0;
    }
    ok = ok && write_all(fd, data, size) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temp, path) == 0;
    if (!ok) unlink(temp);
    return ok;
}

}  // namespace

long read_settings_file(const char* path, std::uint8_t* out, std::size_t size, bool for_writing) {
    // Non-blocking, so a pipe in the settings file's place cannot hang the start.
    int fd = open(path, (for_writing ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    std::size_t got = 0;
    while (got < size) {
        ssize_t n = read(fd, out + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    close(fd);
    return static_cast<long>(got);
}

bool write_settings_file(const char* path, const std::uint8_t* data, std::size_t size) {
    char target[PATH_BUF];
    if (!resolve_links(path, target, sizeof target)) return false;
    struct stat st;
    if (stat(target, &st) != 0) {
        if (errno != ENOENT) return false;
        return write_replacing(target, nullptr, data, size);
    }
    if (!S_ISREG(st.st_mode)) return write_in_place(target, data, size);
    return write_replacing(target, &st, data, size);
}

}  // namespace shell
