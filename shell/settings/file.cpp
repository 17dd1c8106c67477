// Reading and saving the settings file. What a save promises: where the file
// can be replaced, the new bytes go to a fresh file beside it, reach the
// disk, and only then take the old one's name, so a failed or interrupted
// save leaves the old file whole. A file that cannot be replaced without
// becoming another file (a second hard link, another owner, a folder the
// user may not write) is rewritten in place, as editors do; when that fails
// partway the old bytes are written back, so the file is whole again unless
// the process dies in the middle of it.
//
// Others may share a folder with the user (a sticky world-writable one like
// /tmp). There, as the kernel's protected_symlinks and protected_regular
// have it, a link or file is used only when it belongs to the user or to the
// folder's owner; nothing is opened that a name was swapped to in between:
// every open is O_NOFOLLOW and decides from fstat of what it opened.
#include "shell/settings/file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

namespace shell {
namespace {

constexpr int OPEN = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
// The path buffers are static, not on the stack, which may be small (the
// programs run one thread).
// The largest file an in-place rewrite can put back as it was.
constexpr std::size_t OLD_MAX = 4096;
// An empty temporary file whose lock is free may be one just made.
constexpr time_t YOUNG_SECONDS = 60;

// A descriptor closed when it goes, errno kept.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd& operator=(Fd&& other) noexcept {
        reset(other.fd_);
        other.fd_ = -1;
        return *this;
    }
    void reset(int fd = -1) {
        if (fd_ >= 0) {
            const int saved = errno;
            close(fd_);
            errno = saved;
        }
        fd_ = fd;
    }
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// A folder, opened, and a name in it.
struct Place {
    Fd dir;
    struct stat dir_st {};
    char name[NAME_MAX + 1] = "";
};

bool shared(const struct stat& dir) { return (dir.st_mode & S_ISVTX) && (dir.st_mode & S_IWOTH); }

// What lies in a shared folder is used only when it is the user's or the
// folder owner's.
bool trusted(const struct stat& st, const struct stat& dir) {
    return !shared(dir) || st.st_uid == geteuid() || st.st_uid == dir.st_uid;
}

bool fail(int why) {
    errno = why;
    return false;
}
int fail_fd(int why) {
    errno = why;
    return -1;
}

// Opens the folder of path[0, len) (from base where relative), its last
// component into p.name. Links among the folders are followed.
bool open_place(int base, const char* path, std::size_t len, Place& p) {
    static char dir[PATH_BUF];
    if (len == 0 || len >= sizeof dir) return fail(len ? ENAMETOOLONG : ENOENT);
    std::memcpy(dir, path, len);
    dir[len] = '\0';
    char* slash = std::strrchr(dir, '/');
    const char* name = slash ? slash + 1 : dir;
    const std::size_t name_len = len - static_cast<std::size_t>(name - dir);
    if (name_len == 0) return fail(EISDIR);
    if (name_len > NAME_MAX) return fail(ENAMETOOLONG);
    std::memcpy(p.name, name, name_len + 1);
    const char* folder = ".";
    if (slash) {
        slash[slash == dir ? 1 : 0] = '\0';
        folder = dir;
    }
    p.dir.reset(openat(base, folder, O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (p.dir.get() < 0) return fail(errno == ENOENT || errno == ENOTDIR ? FOLDER_MISSING : errno);
    return fstat(p.dir.get(), &p.dir_st) == 0;
}

// Follows the links at p's name that may be followed, so that p names what
// is no link (or nothing yet).
bool follow_links(Place& p) {
    for (int hops = 0; hops < 40; ++hops) {
        Fd link(openat(p.dir.get(), p.name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (link.get() < 0) return errno == ENOENT;
        struct stat st;
        if (fstat(link.get(), &st) != 0) return false;
        if (!S_ISLNK(st.st_mode)) return true;
        if (!trusted(st, p.dir_st)) return fail(LINK_REFUSED);
        static char target[PATH_BUF];
        const ssize_t n = readlinkat(link.get(), "", target, sizeof target - 1);
        if (n <= 0) return n == 0 ? fail(ENOENT) : false;
        Place next;
        if (!open_place(target[0] == '/' ? AT_FDCWD : p.dir.get(), target,
                        static_cast<std::size_t>(n), next))
            return false;
        p.dir = std::move(next.dir);
        p.dir_st = next.dir_st;
        std::memcpy(p.name, next.name, sizeof p.name);
    }
    return fail(ELOOP);
}

bool locate(const char* path, Place& p) {
    return open_place(AT_FDCWD, path, std::strlen(path), p) && follow_links(p);
}

// The file at p opened with flags, then judged: -1 with errno unless it is
// a regular file the user may use.
int open_judged(const Place& p, int flags, struct stat& st) {
    Fd fd(openat(p.dir.get(), p.name, flags | OPEN));
    if (fd.get() < 0 || fstat(fd.get(), &st) != 0) return -1;
    if (!trusted(st, p.dir_st)) return fail_fd(NOT_THE_USERS);
    if (!S_ISREG(st.st_mode)) return fail_fd(S_ISDIR(st.st_mode) ? EISDIR : NOT_A_FILE);
    return fd.release();
}

// Where no file can be made in the folder: the file itself may still be written.
bool folder_closed(int error) { return error == EACCES || error == EPERM || error == EROFS; }

long read_from(const Place& p, std::uint8_t* out, std::size_t size) {
    struct stat st;
    Fd fd(open_judged(p, O_RDONLY, st));
    if (fd.get() < 0) return -1;
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = read(fd.get(), out + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<long>(got);
}

bool write_all(int fd, const std::uint8_t* data, std::size_t size, off_t at = 0) {
    while (size > 0) {
        const ssize_t n = pwrite(fd, data, size, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n == 0 ? fail(EIO) : false;
        data += n, at += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Every signal that can be held, held while the object lives.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t all;
        sigfillset(&all);
        sigprocmask(SIG_BLOCK, &all, &before_);
    }
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

// The old bytes are kept first and written back when the new ones cannot
// all be written, cut to size and put on the disk.
bool rewrite_in_place(int fd, const struct stat& st, const std::uint8_t* data, std::size_t size) {
    if (st.st_size < 0 || static_cast<std::size_t>(st.st_size) > OLD_MAX) return fail(EFBIG);
    static std::uint8_t old[OLD_MAX];
    const std::size_t old_size = static_cast<std::size_t>(st.st_size);
    if (pread(fd, old, old_size, 0) != static_cast<ssize_t>(old_size)) return fail(EIO);
    // A signal's handler ends the program: not between the new bytes and
    // the cut, which would leave them followed by the old file's tail.
    const SignalsHeld held;
    if (write_all(fd, data, size) && ftruncate(fd, static_cast<off_t>(size)) == 0 && fsync(fd) == 0)
        return true;
    const int error = errno;
    write_all(fd, old, old_size);
    [[maybe_unused]] const int cut = ftruncate(fd, static_cast<off_t>(old_size));
    fsync(fd);
    return fail(error);
}

// "NAME.rem.<16 hex digits>.tmp": nobody can guess it to make it first.
bool random_name(const char* base, char* out) {
    std::uint64_t r = 0;
    if (getrandom(&r, sizeof r, GRND_NONBLOCK) != sizeof r) {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        r ^= static_cast<std::uint64_t>(t.tv_nsec) * 0x9E3779B97F4A7C15u ^
             static_cast<std::uint64_t>(getpid()) << 32 ^ reinterpret_cast<std::uintptr_t>(&r);
    }
    const int n = std::snprintf(out, NAME_MAX + 1, "%s.%016llx.tmp", base,
                                static_cast<unsigned long long>(r));
    return n > 0 && n <= NAME_MAX ? true : fail(ENAMETOOLONG);
}

bool is_temp_of(const char* entry, const char* base) {
    const std::size_t n = std::strlen(base);
    if (std::strncmp(entry, base, n) != 0 || entry[n] != '.') return false;
    for (int k = 1; k <= 16; ++k)
        if (!std::strchr("0123456789abcdef", entry[n + k]) || !entry[n + k]) return false;
    return std::strcmp(entry + n + 17, ".tmp") == 0;
}

// A save holds the lock on its temporary file from before the first byte
// until the file has its name or is gone; a file whose lock is free and
// that holds bytes (or is old) was left by a save that died.
bool abandoned(int fd, const struct stat& st) {
    if (!S_ISREG(st.st_mode) || st.st_uid != geteuid()) return false;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) return false;
    return st.st_size > 0 || std::time(nullptr) - st.st_mtime > YOUNG_SECONDS;
}

void remove_stale_temps(const Place& p) {
    const int dfd = openat(p.dir.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    DIR* d = fdopendir(dfd);
    if (!d) {
        close(dfd);
        return;
    }
    while (const dirent* e = readdir(d)) {
        if (!is_temp_of(e->d_name, p.name)) continue;
        Fd fd(openat(dfd, e->d_name, O_RDONLY | OPEN));
        struct stat st;
        if (fd.get() >= 0 && fstat(fd.get(), &st) == 0 && abandoned(fd.get(), st))
            unlinkat(dfd, e->d_name, 0);
    }
    closedir(d);
}

// A temporary file beside p's name, locked, under a fresh name in temp. A
// nameless one first, so that it is locked before it has a name.
int make_temp(const Place& p, char* temp) {
    Fd fd(openat(p.dir.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (fd.get() >= 0 && flock(fd.get(), LOCK_EX) == 0) {
        char self[32];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd.get());
        for (int k = 0; k < 100 && random_name(p.name, temp); ++k) {
            if (linkat(AT_FDCWD, self, p.dir.get(), temp, AT_SYMLINK_FOLLOW) == 0)
                return fd.release();
            if (errno != EEXIST) break;
        }
    }
    // No nameless files here, or no /proc to name one by.
    for (int k = 0; k < 100; ++k) {
        if (!random_name(p.name, temp)) return -1;
        fd.reset(openat(p.dir.get(), temp, O_WRONLY | O_CREAT | O_EXCL | OPEN, 0666));
        if (fd.get() >= 0) {
            flock(fd.get(), LOCK_EX);
            return fd.release();
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

// A new file takes the name only while nothing else has it.
bool publish(const Place& p, const char* temp, bool fresh) {
    if (!fresh) return renameat(p.dir.get(), temp, p.dir.get(), p.name) == 0;
    if (renameat2(p.dir.get(), temp, p.dir.get(), p.name, RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    return linkat(p.dir.get(), temp, p.dir.get(), p.name, 0) == 0 &&
           unlinkat(p.dir.get(), temp, 0) == 0;
}

bool replace(const Place& p, const struct stat* old, const std::uint8_t* data, std::size_t size) {
    remove_stale_temps(p);
    char temp[NAME_MAX + 1];
    Fd fd(make_temp(p, temp));
    if (fd.get() < 0) return false;
    bool ok = true;
    if (old) {
        // Keep what a plain create would have kept: the old file's mode and owner.
        ok = fchmod(fd.get(), old->st_mode & 07777) == 0;
        if (ok && geteuid() == 0) ok = fchown(fd.get(), old->st_uid, old->st_gid) == 0;
    }
    ok = ok && write_all(fd.get(), data, size) && fsync(fd.get()) == 0 &&
         publish(p, temp, old == nullptr);
    if (!ok) {
        const int error = errno;
        unlinkat(p.dir.get(), temp, 0);
        errno = error;
    }
    return ok;
}

bool save(const Place& p, const std::uint8_t* data, std::size_t size, bool only_new = false) {
    // A name someone makes while the save runs costs one more round.
    for (int round = 0; round < 3; ++round) {
        struct stat st;
        Fd fd(open_judged(p, O_RDWR, st));
        if (fd.get() >= 0 && only_new) return fail(EEXIST);
        if (fd.get() < 0) {
            if (errno != ENOENT) return false;
            if (replace(p, nullptr, data, size)) return true;
            if (errno == EEXIST && !only_new) continue;
            return false;
        }
        if (st.st_nlink > 1 || st.st_uid != geteuid())
            return rewrite_in_place(fd.get(), st, data, size);
        if (replace(p, &st, data, size)) return true;
        return folder_closed(errno) && rewrite_in_place(fd.get(), st, data, size);
    }
    return fail(EEXIST);
}

// The state folder: the name in it, no link followed.
bool place_at(int dir, const char* name, Place& p) {
    const std::size_t n = std::strlen(name);
    if (n == 0 || n > NAME_MAX || std::strchr(name, '/')) return fail(EINVAL);
    p.dir.reset(fcntl(dir, F_DUPFD_CLOEXEC, 0));
    std::memcpy(p.name, name, n + 1);
    return p.dir.get() >= 0 && fstat(p.dir.get(), &p.dir_st) == 0;
}

}  // namespace

// clang-format off
constexpr struct { int why; const char* text; } REASONS[] = {
    {NOT_A_FILE,     "ist keine Datei"},
    {NOT_THE_USERS,  "gehört einem anderen Benutzer"},
    {LINK_REFUSED,   "Verknüpfung eines anderen Benutzers"},
    {FOLDER_MISSING, "Ordner fehlt"},
    {FOLDER_CLOSED,  "Ordner nicht beschreibbar"},
    {NOT_WRITABLE,   "nicht beschreibbar"},
    {NOT_READABLE,   "nicht lesbar"},
    {FOLDER_SHARED,  "Ordner gehört nicht nur dem Benutzer"},
    {OTHERS_MAY_WRITE, "auch für andere beschreibbar"},
    {HARD_LINKED,    "hat einen zweiten Namen"},
    {ENOENT,         "Datei fehlt"},
    {ENOTDIR,        "Ordner fehlt"},
    {EISDIR,         "ist ein Ordner"},
    {EACCES,         "keine Berechtigung"},
    {EPERM,          "keine Berechtigung"},
    {EROFS,          "Datenträger schreibgeschützt"},
    {ENOSPC,         "kein Platz mehr"},
    {EDQUOT,         "kein Platz mehr (Kontingent)"},
    {EFBIG,          "Datei zu groß"},
    {ENAMETOOLONG,   "Pfad zu lang"},
    {ELOOP,          "zu viele Verknüpfungen"},
    {EIO,            "Ein-/Ausgabefehler"},
    {EMFILE,         "zu viele offene Dateien"},
    {ENFILE,         "zu viele offene Dateien"},
    {ETXTBSY,        "Datei in Gebrauch"},
    {EEXIST,         "Name ständig neu belegt"},
    {ENOMEM,         "kein Speicher frei"},
    {EINVAL,         "ungültiger Name"},
};
// clang-format on

const char* reason_text(int why) {
    for (const auto& r : REASONS)
        if (r.why == why) return r.text;
    // Never the system's English text: the number, which a search finds.
    static char other[32];
    std::snprintf(other, sizeof other, "Systemfehler %d", why);
    return other;
}

long read_settings_file(const char* path, std::uint8_t* out, std::size_t size) {
    Place p;
    return locate(path, p) ? read_from(p, out, size) : -1;
}

bool write_settings_file(const char* path, const std::uint8_t* data, std::size_t size) {
    Place p;
    return locate(path, p) && save(p, data, size);
}

long read_settings_at(int dir, const char* name, std::uint8_t* out, std::size_t size) {
    Place p;
    return place_at(dir, name, p) ? read_from(p, out, size) : -1;
}

bool write_settings_at(int dir, const char* name, const std::uint8_t* data, std::size_t size,
                       bool only_new) {
    Place p;
    return place_at(dir, name, p) && save(p, data, size, only_new);
}

}  // namespace shell
