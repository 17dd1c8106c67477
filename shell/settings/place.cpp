// Where a program's settings file lives: beside its executable.
#include "shell/settings/place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace shell {
namespace {

// The running executable itself: a file of the same name that someone else
// put in the current directory or along PATH is not. stat needs no
// descriptor; under qemu-user, which leaves stat alone, /proc/self/exe is the
// emulator, and only opening it gives the guest program.
bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool is_self(const struct stat& st) {
    struct stat self;
    if (stat("/proc/self/exe", &self) == 0 && same_file(self, st)) return true;
    const int fd = open("/proc/self/exe", O_PATH | O_CLOEXEC);
    if (fd < 0) return false;
    const bool same = fstat(fd, &self) == 0 && same_file(self, st);
    close(fd);
    return same;
}

bool is_program(const char* file) {
    struct stat st;
    return stat(file, &st) == 0 && S_ISREG(st.st_mode) && access(file, X_OK) == 0 && is_self(st);
}

// dir + name into out; dir "" is the current directory.
bool join(const char* dir, std::size_t dir_len, const char* name, char* out, std::size_t size) {
    const bool slash = dir_len > 0 && dir[dir_len - 1] != '/';
    int n = std::snprintf(out, size, "%.*s%s%s", static_cast<int>(dir_len), dir, slash ? "/" : "",
                          name);
    return n >= 0 && static_cast<std::size_t>(n) < size;
}

// The directory of the running executable, with its slash.
bool own_directory(char* dir, std::size_t size) {
    ssize_t n = readlink("/proc/self/exe", dir, size - 1);
    if (n <= 0) return false;
    dir[n] = '\0';
    char* slash = std::strrchr(dir, '/');
    if (!slash) return false;
    slash[1] = '\0';
    return true;
}

}  // namespace

bool search_path(const char* name, const char* path_var, char* dir, std::size_t size) {
    static char file[PATH_BUF];
    if (is_program(name)) {
        if (size == 0) return false;
        dir[0] = '\0';
        return true;
    }
    for (const char* p = path_var ? path_var : ""; path_var;) {
        const char* end = std::strchr(p, ':');
        std::size_t len = end ? static_cast<std::size_t>(end - p) : std::strlen(p);
        if (join(p, len, name, file, sizeof file) && is_program(file))
            return join(p, len, "", dir, size);
        if (!end) break;
        p = end + 1;
    }
    return false;
}

bool rem_pfad(const SettingsLayout& layout, char* path, std::size_t size) {
    static char dir[PATH_BUF];
    // Not found along PATH: beside the running executable all the same, under
    // the program's own name, never a bare ".rem" that every program would share.
    if (!search_path(layout.name, std::getenv("PATH"), dir, sizeof dir) &&
        !own_directory(dir, sizeof dir))
        return false;
    int n = std::snprintf(path, size, "%s%s.rem", dir, layout.name);
    return n >= 0 && static_cast<std::size_t>(n) < size;
}

}  // namespace shell
