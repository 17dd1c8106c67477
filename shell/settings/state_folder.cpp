// The user's state folder, where the values go when the program's own
// folder is not the user's to save in. Only a folder of the user's own is
// used, and nobody else may look into it.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/settings/place.h"

namespace shell {
namespace {

bool absolute(const char* p) { return p && p[0] == '/'; }

// $HOME, or the password database's entry when HOME is unset or relative.
const char* home_directory() {
    const char* home = std::getenv("HOME");
    if (absolute(home)) return home;
    const struct passwd* pw = getpwuid(getuid());
    return pw && absolute(pw->pw_dir) ? pw->pw_dir : nullptr;
}

bool fits(int n, std::size_t size) { return n >= 0 && static_cast<std::size_t>(n) < size; }

// $XDG_STATE_HOME, else ~/.local/state, with the suite's folder.
bool folder_path(char* out, std::size_t size) {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (absolute(state)) return fits(std::snprintf(out, size, "%s/%s", state, SUITE), size);
    const char* home = home_directory();
    return home && fits(std::snprintf(out, size, "%s/.local/state/%s", home, SUITE), size);
}

// One component below the folder at, made with mode 0700 where missing and
// make is set. The last one is opened without following a link.
int open_component(int at, const char* name, bool last, bool make) {
    if (make && mkdirat(at, name, 0700) != 0 && errno != EEXIST) return -1;
    const int flags = last ? O_RDONLY | O_NOFOLLOW : O_PATH;
    return openat(at, name, flags | O_DIRECTORY | O_CLOEXEC);
}

// The folder named by path[0, n): "/" where n is 0.
int open_prefix(const char* path, std::size_t n) {
    static char prefix[PATH_BUF];
    if (n == 0) return open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    std::memcpy(prefix, path, n);
    prefix[n] = '\0';
    return open(prefix, O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// Where in path the deepest folder above its last component ends (the
// index of the slash behind it; 0 for "/"), judged by stat.
std::size_t deepest_existing(const char* path) {
    static char prefix[PATH_BUF];
    const char* last = std::strrchr(path, '/');
    for (std::size_t n = last ? static_cast<std::size_t>(last - path) : 0; n > 0;) {
        std::memcpy(prefix, path, n);
        prefix[n] = '\0';
        struct stat st;
        if (stat(prefix, &st) == 0 && S_ISDIR(st.st_mode)) return n;
        while (n > 0 && path[--n] != '/') {
        }
    }
    return 0;
}

}  // namespace

bool state_pfad(const SettingsLayout& layout, char* path, std::size_t size) {
    static char folder[PATH_BUF];
    return folder_path(folder, sizeof folder) &&
           fits(std::snprintf(path, size, "%s/%s.rem", folder, layout.name), size);
}

int open_state_folder(bool make) {
    static char folder[PATH_BUF];
    if (!folder_path(folder, sizeof folder)) {
        errno = ENOENT;
        return -1;
    }
    // From the deepest folder above the suite's that is there, each missing
    // one made on the way down; those that are there stay as they are. Not
    // from "/" itself: qemu-user's -L maps that one path to the guest's
    // sysroot.
    const std::size_t top = deepest_existing(folder);
    int at = open_prefix(folder, top);
    for (char* name = folder + top + 1; at >= 0;) {
        char* end = std::strchr(name, '/');
        if (end) *end = '\0';
        const int next = *name ? open_component(at, name, !end, make) : dup(at);
        const int error = errno;
        close(at);
        errno = error;
        at = next;
        if (!end) break;
        name = end + 1;
    }
    struct stat st;
    if (at < 0 || fstat(at, &st) != 0) {
        if (at >= 0) close(at);
        return -1;
    }
    // Another user's folder is not used; the user's own is closed to others.
    if (st.st_uid != geteuid() || ((st.st_mode & 077) && fchmod(at, 0700) != 0)) {
        close(at);
        errno = st.st_uid != geteuid() ? NOT_THE_USERS : errno;
        return -1;
    }
    return at;
}

}  // namespace shell
