/*
 * Decides whether a file the user named can serve. check_named_file() opens it for reading and
 * judges what was opened: its type first, then its contents, and the write permission last. A path
 * where nothing exists goes to missing(), which with save judges the folder instead. The answer is
 * null or a reason in words; nothing is created or written here.
 */
#include "shell/settings/named_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "shell/settings/file.h"

namespace shell {
namespace {

// Without O_NONBLOCK, opening a pipe that has no writer would wait, before S_ISREG could turn it
// away.
constexpr int OPEN = O_NONBLOCK | O_CLOEXEC;
constexpr char NOT_OURS[] = "ist keine Datei von ";

// "ist keine Datei von vardek", for the one program of the process.
const char* not_ours(const SettingsLayout& layout) {
    static char text[64];
    const std::size_t n = sizeof NOT_OURS - 1;
    std::memcpy(text, NOT_OURS, n);
    // strncpy adds no zero when it cuts a name; the count stops one byte short and text is static,
    // so the last byte stays 0.
    std::strncpy(text + n, layout.name, sizeof text - n - 1);
    return text;
}

// What an existing file holds: this program's settings (or nothing yet).
bool is_ours(const SettingsLayout& layout, int fd, const struct stat& st) {
    if (st.st_size == 0) return true;
    const std::size_t size = settings_size(layout);
    // A file of another size is turned away without being read.
    if (st.st_size != static_cast<off_t>(size)) return false;
    std::uint8_t theirs[SETTINGS_MAX];
    if (pread(fd, theirs, size, 0) != static_cast<ssize_t>(size)) return false;
    return is_settings_image(layout, theirs, size);
}

// A file not there yet: made at the exit, so its folder must take it.
const char* missing(const char* path, bool save) {
    const char* slash = std::strrchr(path, '/');
    char folder[PATH_BUF] = ".";
    if (slash) {
        const std::size_t n = slash == path ? 1 : static_cast<std::size_t>(slash - path);
        if (n >= sizeof folder) return reason_text(ENAMETOOLONG);
        std::memcpy(folder, path, n);
        folder[n] = '\0';
    }
    const int dir = open(folder, O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return reason_text(errno == ENOENT || errno == ENOTDIR ? FOLDER_MISSING : errno);
    const bool writable = !save || faccessat(dir, ".", W_OK | X_OK, AT_EACCESS) == 0;
    // Taken before close() can change it; it means something only where faccessat failed.
    const int error = errno;
    close(dir);
    // For reading, a missing file is refused even where its folder exists.
    if (!save) return reason_text(ENOENT);
    return writable ? nullptr : reason_text(error == EACCES ? FOLDER_CLOSED : error);
}

}  // namespace

const char* check_named_file(const SettingsLayout& layout, const char* path, bool save) {
    const int fd = open(path, O_RDONLY | OPEN);
    if (fd < 0) {
        if (errno == ENOENT) return missing(path, save);
        if (errno == EACCES) return reason_text(NOT_READABLE);
        return reason_text(errno == ENOTDIR ? FOLDER_MISSING : errno);
    }
    struct stat st;
    const char* why = nullptr;
    if (fstat(fd, &st) != 0)
        why = reason_text(errno);
    else if (S_ISDIR(st.st_mode))
        why = reason_text(EISDIR);
    else if (!S_ISREG(st.st_mode))
        why = reason_text(NOT_A_FILE);
    else if (!is_ours(layout, fd, st))
        why = not_ours(layout);
    else if (save && faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) != 0)
        why = reason_text(errno == EACCES ? NOT_WRITABLE : errno);
    close(fd);
    return why;
}

}  // namespace shell
