// Reading and saving the settings file. A save never leaves a half-written
// file: the new bytes go to a file beside the old one, reach the disk, and
// only then take the old one's name. A file that is more than its name (a
// second hard link, another owner), or that cannot be replaced in a
// directory the user may not write, is rewritten in place, as editors do.
#include "shell/settings/file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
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

// The directory part of path, with its slash ("" for the current directory).
std::size_t dir_length(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? static_cast<std::size_t>(slash - path + 1) : 0;
}

// The directory path lies in, "." for the current one.
bool directory_of(const char* path, char* out, std::size_t size) {
    const std::size_t n = dir_length(path);
    const int w = n ? std::snprintf(out, size, "%.*s", static_cast<int>(n), path)
                    : std::snprintf(out, size, ".");
    return w >= 0 && static_cast<std::size_t>(w) < size;
}

// As the kernel's protected_symlinks: a link in a sticky world-writable
// directory is followed only when it belongs to the user or to the
// directory's owner, so nobody can plant one there that points at a file of
// the user's.
bool may_follow(const char* link, const struct stat& st) {
    char dir[PATH_BUF];
    struct stat d;
    if (!directory_of(link, dir, sizeof dir) || stat(dir, &d) != 0) return false;
    const bool shared = (d.st_mode & S_ISVTX) && (d.st_mode & S_IWOTH);
    return !shared || st.st_uid == geteuid() || st.st_uid == d.st_uid;
}

// The file a chain of symbolic links ends at, so that a link stays a link.
bool resolve_links(const char* path, char* out, std::size_t size) {
    if (std::snprintf(out, size, "%s", path) >= static_cast<int>(size)) return false;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(out, &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        if (!may_follow(out, st)) return false;
        char target[PATH_BUF];
        ssize_t n = readlink(out, target, sizeof target - 1);
        if (n <= 0) return false;
        target[n] = '\0';
        if (target[0] == '/') {
            if (std::snprintf(out, size, "%s", target) >= static_cast<int>(size)) return false;
            continue;
        }
        // A relative target counts from the link's own directory.
        std::size_t dir_len = dir_length(out);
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

// A regular file kept as the same file: overwritten, cut to size, on disk.
bool overwrite_file(const char* path, const std::uint8_t* data, std::size_t size) {
    int fd = open(path, O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && write_all(fd, data, size) &&
              ftruncate(fd, static_cast<off_t>(size)) == 0 && fsync(fd) == 0;
    return close(fd) == 0 && ok;
}

// "NAME.rem.<pid>.<k>.tmp" beside path; false when it does not fit.
bool temp_name(const char* path, int k, char* out, std::size_t size) {
    const int n = std::snprintf(out, size, "%s.%d.%d.tmp", path, static_cast<int>(getpid()), k);
    return n >= 0 && static_cast<std::size_t>(n) < size;
}

// The pid of a temporary file a save of base left, or 0 when name is none.
long temp_owner(const char* name, const char* base) {
    const std::size_t n = std::strlen(base);
    if (std::strncmp(name, base, n) != 0 || name[n] != '.') return 0;
    char* end;
    const long pid = std::strtol(name + n + 1, &end, 10);
    if (pid <= 0 || *end != '.') return 0;
    std::strtol(end + 1, &end, 10);
    return std::strcmp(end, ".tmp") == 0 ? pid : 0;
}

// What an interrupted save left: the temporary files of processes that are
// gone. Those of a save still running elsewhere stay.
void remove_stale_temps(const char* path) {
    char dir[PATH_BUF];
    if (!directory_of(path, dir, sizeof dir)) return;
    DIR* d = opendir(dir);
    if (!d) return;
    while (const dirent* e = readdir(d)) {
        const long pid = temp_owner(e->d_name, path + dir_length(path));
        if (pid && (pid == getpid() || (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)))
            unlinkat(dirfd(d), e->d_name, 0);
    }
    closedir(d);
}

// A file without a name in path's directory where the file system has them
// (nothing is left if the save is cut short), else a named one; -1 with
// errno on failure. temp is "" for a nameless file.
int open_temp(const char* path, char* temp, std::size_t size) {
    if (!directory_of(path, temp, size)) return -1;
    int fd = open(temp, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    temp[0] = '\0';
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
    for (int k = 0; k < 100; ++k) {
        if (!temp_name(path, k, temp, size)) return -1;
        fd = open(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// A nameless file gets a name beside path only now, just before the rename.
bool name_temp(int fd, const char* path, char* temp, std::size_t size) {
    if (temp[0]) return true;
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    for (int k = 0; k < 100; ++k) {
        if (!temp_name(path, k, temp, size)) break;
        if (linkat(AT_FDCWD, self, AT_FDCWD, temp, AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno != EEXIST) break;
    }
    temp[0] = '\0';
    return false;
}

// Where no file can be made in the directory: a plain create would have
// worked on the file itself.
bool directory_closed(int error) { return error == EACCES || error == EPERM || error == EROFS; }

bool write_replacing(const char* path, const struct stat* old, const std::uint8_t* data,
                     std::size_t size) {
    // A file the user may not write stays as it is, as with a plain create.
    if (old && access(path, W_OK) != 0) return false;
    remove_stale_temps(path);
    char temp[PATH_BUF];
    int fd = open_temp(path, temp, sizeof temp);
    if (fd < 0) return old && directory_closed(errno) && overwrite_file(path, data, size);
    bool ok = true;
    if (old) {
        // Keep what a plain create would have kept: the old file's mode and owner.
        ok = fchmod(fd, old->st_mode & 07777) == 0;
        if (ok && geteuid() == 0) ok = fchown(fd, old->st_uid, old->st_gid) == 0;
    }
    ok =
        ok && write_all(fd, data, size) && fsync(fd) == 0 && name_temp(fd, path, temp, sizeof temp);
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temp, path) == 0;
    if (!ok && temp[0]) unlink(temp);
    return ok;
}

}  // namespace

long read_settings_file(const char* path, std::uint8_t* out, std::size_t size, bool for_writing) {
    char target[PATH_BUF];
    if (!resolve_links(path, target, sizeof target)) return -1;
    // Non-blocking, so a pipe in the settings file's place cannot hang the start.
    int fd = open(target, (for_writing ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC);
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
    if (st.st_nlink > 1 || st.st_uid != geteuid()) return overwrite_file(target, data, size);
    return write_replacing(target, &st, data, size);
}

}  // namespace shell
