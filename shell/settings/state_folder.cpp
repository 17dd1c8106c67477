// The user's state directory, where the values go when the program's own
// directory is not the user's to write.
#include "shell/settings/place.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

}  // namespace

bool directory_writable(const char* path) {
    const char* slash = std::strrchr(path, '/');
    if (!slash) return access(".", W_OK | X_OK) == 0;
    char dir[PATH_BUF];
    const int len = slash == path ? 1 : static_cast<int>(slash - path);
    if (!fits(std::snprintf(dir, sizeof dir, "%.*s", len, path), sizeof dir)) return false;
    return access(dir, W_OK | X_OK) == 0;
}

bool may_save_beside(const char* path) {
    struct stat st;
    return directory_writable(path) ||
           (stat(path, &st) == 0 && S_ISREG(st.st_mode) && access(path, W_OK) == 0);
}

bool state_pfad(const SettingsLayout& layout, char* path, std::size_t size) {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (absolute(state))
        return fits(std::snprintf(path, size, "%s/%s/%s.rem", state, SUITE, layout.name), size);
    const char* home = home_directory();
    return home &&
           fits(std::snprintf(path, size, "%s/.local/state/%s/%s.rem", home, SUITE, layout.name),
                size);
}

bool make_parent_directories(const char* path) {
    char dir[PATH_BUF];
    if (!fits(std::snprintf(dir, sizeof dir, "%s", path), sizeof dir)) return false;
    char* end = std::strrchr(dir, '/');
    if (!end) return true;
    *end = '\0';
    // Each component from the top down; existing ones stay as they are.
    for (char* p = dir + 1;; ++p) {
        if (*p != '/' && *p != '\0') continue;
        const char c = *p;
        *p = '\0';
        if (mkdir(dir, 0700) != 0 && errno != EEXIST) return false;
        if (c == '\0') return true;
        *p = c;
    }
}

}  // namespace shell
