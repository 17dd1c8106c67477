#include "shell/settings/file_store.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "shell/settings/named_file.h"
#include "shell/settings/place.h"

namespace shell {
namespace {

bool file_name(const SettingsLayout& layout, char* name, std::size_t size) {
    const int n = std::snprintf(name, size, "%s.rem", layout.name);
    return n > 0 && static_cast<std::size_t>(n) < size;
}

long read_state(const SettingsLayout& layout, std::uint8_t* image, std::size_t size) {
    char name[64];
    if (!file_name(layout, name, sizeof name)) return -1;
    const int dir = open_state_folder(false);
    if (dir < 0) return -1;
    const long n = read_settings_at(dir, name, image, size);
    close(dir);
    return n;
}

bool save_state(const SettingsLayout& layout, const std::uint8_t* image, std::size_t size) {
    char name[64];
    if (!file_name(layout, name, sizeof name)) return false;
    const int dir = open_state_folder(true);
    if (dir < 0) return false;
    const bool ok = write_settings_at(dir, name, image, size);
    const int error = errno;
    close(dir);
    errno = error;
    return ok;
}

// The file beside the program, where it is the user's to save.
bool beside(const SettingsLayout& layout, char* path, std::size_t size, Standing& standing) {
    standing = Standing::FOREIGN;
    if (!rem_pfad(layout, path, size)) return false;
    standing = judge_settings_file(path);
    return standing == Standing::OWN || standing == Standing::BROKEN;
}

}  // namespace

bool FileStore::open(const SettingsLayout& layout, const char* file, FileUse use) {
    layout_ = &layout;
    file_ = file;
    message_[0] = '\0';
    if (!file) return true;
    const char* why = check_named_file(layout, file, use == FileUse::SCREEN);
    if (!why) return true;
    compose_message(message_, sizeof message_, layout.name, file, why);
    return false;
}

long FileStore::load(std::uint8_t* out, std::size_t size) {
    if (file_) return read_settings_file(file_, out, size);
    static char path[PATH_BUF];
    Standing standing;
    if (beside(*layout_, path, sizeof path, standing)) return read_settings_file(path, out, size);
    // The user's own file first, else the one the administrator may have put
    // beside the program, which the user only reads.
    long n = read_state(*layout_, out, size);
    if (n < 0 && standing == Standing::READ_ONLY) n = read_settings_file(path, out, size);
    return n;
}

bool FileStore::save(const std::uint8_t* data, std::size_t size) {
    static char path[PATH_BUF];
    message_[0] = '\0';
    if (file_) {
        if (write_settings_file(file_, data, size)) return true;
        compose_message(message_, sizeof message_, layout_->name, file_, reason_text(errno));
        return false;
    }
    Standing standing;
    if (beside(*layout_, path, sizeof path, standing)) {
        if (write_settings_file(path, data, size)) return true;
        compose_message(message_, sizeof message_, layout_->name, path, reason_text(errno));
        return false;
    }
    if (save_state(*layout_, data, size)) return true;
    const int error = errno;
    if (!state_pfad(*layout_, path, sizeof path)) std::snprintf(path, sizeof path, "?");
    compose_message(message_, sizeof message_, layout_->name, path, reason_text(error));
    return false;
}

}  // namespace shell
