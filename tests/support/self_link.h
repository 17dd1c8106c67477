// A stand-in for a program's executable that is the running executable: a
// symbolic link to it, so a program that looks for itself by name along PATH
// or in the current directory finds itself there and not another file.
#pragma once
#include <unistd.h>

#include <climits>

namespace testing_support {

inline bool link_to_self(const char* path) {
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return false;
    self[n] = '\0';
    unlink(path);
    return symlink(self, path) == 0;
}

}  // namespace testing_support
