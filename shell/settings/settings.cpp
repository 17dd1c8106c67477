#include "shell/settings/settings.h"

#include "shell/console/console.h"
#include "shell/settings/file.h"
#include "shell/settings/place.h"

namespace shell {
namespace {

std::size_t fields_size(const SettingsLayout& layout) {
    return settings_size(layout) - TRAILER_SIZE;
}

std::uint8_t read_into(const SettingsLayout& layout, const char* path, bool for_writing) {
    std::uint8_t image[SETTINGS_MAX];
    long n = read_settings_file(path, image, fields_size(layout), for_writing);
    if (n < 0) return 0;
    decode_settings(layout, image, static_cast<std::size_t>(n));
    return 1;
}

// Beside the program where the user may write there or the file itself,
// else the user's state directory, made when missing.
bool save_pfad(const SettingsLayout& layout, char* path, std::size_t size) {
    if (!rem_pfad(layout, path, size)) return false;
    if (may_save_beside(path)) return true;
    return state_pfad(layout, path, size) && make_parent_directories(path);
}

}  // namespace

std::uint8_t rem(const SettingsLayout& layout) {
    char path[PATH_BUF];
    if (!rem_pfad(layout, path, sizeof path)) return 0;
    if (may_save_beside(path)) return read_into(layout, path, true);
    // A shared install: the user's own file first, else the one the
    // administrator may have put beside the program, which the user only reads.
    char own[PATH_BUF];
    if (state_pfad(layout, own, sizeof own) && read_into(layout, own, true)) return 1;
    return read_into(layout, path, false);
}

void rems(const SettingsLayout& layout) {
    char path[PATH_BUF];
    std::uint8_t image[SETTINGS_MAX];
    std::size_t n = encode_settings(layout, image, sizeof image);
    if (n && save_pfad(layout, path, sizeof path) && write_settings_file(path, image, n)) return;
    clrscr();
    cprintf("\r\n\r\n\r\n\r\n\r\n\r\n\r\n Datei \"%s.rem\" läßt sich nicht speichern!",
            layout.name);
    delay(5000);
}

}  // namespace shell
