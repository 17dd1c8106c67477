/*
 * Keeps a run's settings in the file the user named or in the program's own place, beside the
 * program or in the state folder. open() settles which and has to come first, since load() and
 * save() branch on file_ and then on trust_, which it sets. Beside the program, the folder is
 * opened anew when it is needed and checked against the device and inode noted by decide(). A
 * failed save leaves its reason in message_.
 */
#include "shell/settings/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "shell/settings/named_file.h"
#include "shell/settings/place.h"

namespace shell {
namespace {

// The folder of path (from the start; "." for a bare name) and its last part.
bool split(const char* path, char* folder, std::size_t size, char* name) {
    const char* slash = std::strrchr(path, '/');
    const char* last = slash ? slash + 1 : path;
    const std::size_t n = std::strlen(last);
    if (n == 0 || n > NAME_MAX) return false;
    std::memcpy(name, last, n + 1);
    // "/x.rem" gives the folder "/" (length 1), "/usr/bin/x.rem" gives "/usr/bin" (length 8), and
    // a bare name gives ".".
    const std::size_t folder_len = slash ? (slash == path ? 1 : slash - path) : 1;
    if (folder_len >= size) return false;
    std::memcpy(folder, slash ? path : ".", folder_len);
    folder[folder_len] = '\0';
    return true;
}

// What lies at name in folder, without following a link; false for nothing.
bool look_at(int folder, const char* name, struct stat& st) {
    // O_PATH with O_NOFOLLOW opens a link itself, so fstat describes the link and not its target.
    // It needs no read permission on the file and cannot block on a pipe.
    const int fd = openat(folder, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool seen = fstat(fd, &st) == 0;
    close(fd);
    return seen;
}

Trust judge_at(int folder, const char* name, int* why) {
    struct stat dir, file;
    if (fstat(folder, &dir) != 0) return Trust::STATE;
    const bool there = look_at(folder, name, file);
    // Making or replacing a file takes write and search permission on the folder, whatever the
    // file's own mode. AT_EACCESS asks for the effective user, as the later writes do.
    const bool can_create = faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) == 0;
    return judge_beside(dir, there ? &file : nullptr, can_create, process_user(), why);
}

bool state_name(const SettingsLayout& layout, char* name, std::size_t size) {
    const int n = std::snprintf(name, size, "%s.rem", layout.name);
    // snprintf returns the length it wanted, so n equal to size already means a cut name.
    return n > 0 && static_cast<std::size_t>(n) < size;
}

}  // namespace

bool FileStore::open(const SettingsLayout& layout, const char* file, FileUse use) {
    // Only the pointers are kept, so layout and file must outlive the loads and saves.
    layout_ = &layout;
    file_ = file;
    message_[0] = '\0';
    folder_[0] = '\0';
    trust_ = Trust::STATE;
    if (!file) {
        decide();
        return true;
    }
    const char* why = check_named_file(layout, file, use == FileUse::SCREEN);
    if (!why) return true;
    compose_message(message_, sizeof message_, layout.name, file, why);
    return false;
}

void FileStore::decide() {
    // Any failure in here leaves trust_ at STATE, as open() set it, and the values go to the state
    // folder.
    if (!rem_pfad(*layout_, path_, sizeof path_) || !split(path_, folder_, sizeof folder_, name_))
        return;
    const int folder = ::open(folder_, O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat st;
    if (folder < 0) return;
    if (fstat(folder, &st) == 0) {
        folder_dev_ = st.st_dev, folder_ino_ = st.st_ino;
        trust_ = judge_at(folder, name_, nullptr);
    }
    close(folder);
}

// The folder of the start, opened again; -1 where the path leads elsewhere now.
int FileStore::open_folder(int& why) const {
    const int folder = ::open(folder_, O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat st;
    if (folder < 0) {
        why = errno == ENOENT || errno == ENOTDIR ? FOLDER_MISSING : errno;
        return -1;
    }
    // Another folder put under the same path has a different device or inode and is reported as
    // missing.
    if (fstat(folder, &st) != 0 || st.st_dev != folder_dev_ || st.st_ino != folder_ino_) {
        why = FOLDER_MISSING;
        close(folder);
        return -1;
    }
    return folder;
}

// What is at the name now is still the user's to save, as at the start.
bool FileStore::still_beside(int folder, int& why) const {
    return judge_at(folder, name_, &why) == Trust::BESIDE;
}

long FileStore::load(std::uint8_t* out, std::size_t size) {
    if (file_) return read_settings_file(file_, out, size);
    // In STATE a file beside the program is not looked at, even when the state folder holds none.
    if (trust_ == Trust::STATE) return load_state(out, size);
    // Read only: the user's own values first, else the administrator's.
    long n = trust_ == Trust::READ_ONLY ? load_state(out, size) : -1;
    if (n >= 0) return n;
    int why;
    const int folder = open_folder(why);
    if (folder < 0) return -1;
    n = read_settings_at(folder, name_, out, size);
    close(folder);
    return n;
}

bool FileStore::save(const std::uint8_t* data, std::size_t size) {
    message_[0] = '\0';
    // note() returns false in every case, so it can stand behind ||: errno is read only after the
    // write failed, and the result stays false.
    if (file_) return write_settings_file(file_, data, size) || note(file_, errno);
    int why = 0;
    if (trust_ == Trust::BESIDE) {
        const int folder = open_folder(why);
        if (folder >= 0) {
            const bool saved =
                still_beside(folder, why) && write_settings_at(folder, name_, data, size);
            // close() may change errno, so it is read before; a reason already in why is kept.
            if (!why) why = errno;
            close(folder);
            if (saved) return true;
        }
        // The place refuses now (a full disk, a mode changed): the state
        // folder takes the values where it holds none of its own to lose.
        int state_why;
        // state_why is dropped: the message names the first place and why that one refused.
        return save_state(data, size, true, state_why) || note(path_, why);
    }
    if (save_state(data, size, false, why)) return true;
    char state[PATH_BUF];
    return note(state_pfad(*layout_, state, sizeof state) ? state : "~/.local/state", why);
}

long FileStore::load_state(std::uint8_t* out, std::size_t size) const {
    char name[NAME_MAX + 1];
    if (!state_name(*layout_, name, sizeof name)) return -1;
    const int dir = open_state_folder(false);
    if (dir < 0) return -1;
    const long n = read_settings_at(dir, name, out, size);
    close(dir);
    return n;
}

bool FileStore::save_state(const std::uint8_t* data, std::size_t size, bool only_new, int& why) {
    char name[NAME_MAX + 1];
    if (!state_name(*layout_, name, sizeof name)) return (why = ENAMETOOLONG, false);
    const int dir = open_state_folder(true);
    if (dir < 0) return (why = errno, false);
    const bool ok = write_settings_at(dir, name, data, size, only_new);
    why = errno;
    close(dir);
    return ok;
}

bool FileStore::note(const char* path, int why) {
    compose_message(message_, sizeof message_, layout_->name, path, reason_text(why));
    return false;
}

}  // namespace shell
