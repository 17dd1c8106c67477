/*
 * Loads and saves a layout's values, choosing between the file beside the program and the one in
 * the state folder. Both directions ask beside() first and turn to the state folder only when it
 * says no. A failed save passes its reason along in errno, which has to survive until failed()
 * turns it into the line kept in the shared failure buffer.
 */
#include "shell/settings/settings.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "shell/console/console.h"
#include "shell/settings/file.h"
#include "shell/settings/place.h"

namespace shell {
namespace {

char failure[PATH_BUF + 128];

// Leaves the trailer unread: one real and one flag give 119 - 108 = 11 bytes.
std::size_t fields_size(const SettingsLayout& layout) {
    return settings_size(layout) - TRAILER_SIZE;
}

// The result tells only that a file was read: it is 1 even when decoding refused some fields or
// the file was empty.
std::uint8_t take(const SettingsLayout& layout, const std::uint8_t* image, long n) {
    if (n < 0) return 0;
    decode_settings(layout, image, static_cast<std::size_t>(n));
    return 1;
}

bool file_name(const SettingsLayout& layout, char* name, std::size_t size) {
    const int n = std::snprintf(name, size, "%s.rem", layout.name);
    return n > 0 && static_cast<std::size_t>(n) < size;
}

// Passes false so that loading never creates folders; a missing folder counts like a missing file.
long read_state(const SettingsLayout& layout, std::uint8_t* image) {
    char name[64];
    if (!file_name(layout, name, sizeof name)) return -1;
    const int dir = open_state_folder(false);
    if (dir < 0) return -1;
    const long n = read_settings_at(dir, name, image, fields_size(layout));
    close(dir);
    return n;
}

bool save_state(const SettingsLayout& layout, const std::uint8_t* image, std::size_t size) {
    char name[64];
    if (!file_name(layout, name, sizeof name)) return false;
    const int dir = open_state_folder(true);
    if (dir < 0) return false;
    const bool ok = write_settings_at(dir, name, image, size);
    // close may change errno, which failed() reports later.
    const int error = errno;
    close(dir);
    errno = error;
    return ok;
}

void note_failure(const SettingsLayout& layout, const char* path, int why) {
    std::snprintf(failure, sizeof failure, "%s: %s: %s", layout.name, path, reason_text(why));
}

bool failed(const SettingsLayout& layout, const char* path) {
    // Comes before the screen calls, which could change errno.
    note_failure(layout, path, errno);
    clrscr();
    cprintf("\r\n\r\n\r\n\r\n\r\n\r\n\r\n Datei \"%s.rem\" läßt sich nicht speichern!",
            layout.name);
    delay(5000);
    return false;
}

// The file beside the program, where it is the user's to save.
bool beside(const SettingsLayout& layout, char* path, std::size_t size, Standing& standing) {
    // Set before the path is built, so that without a path rem() does not see READ_ONLY and read
    // from an unusable buffer.
    standing = Standing::FOREIGN;
    if (!rem_pfad(layout, path, size)) return false;
    standing = judge_settings_file(path);
    // BROKEN counts as well, so the trouble is met at the user's own file and a save does not
    // quietly go to the state folder.
    return standing == Standing::OWN || standing == Standing::BROKEN;
}

}  // namespace

const char* save_failure() { return failure; }

std::uint8_t rem_from(const SettingsLayout& layout, const char* path) {
    std::uint8_t image[SETTINGS_MAX];
    return take(layout, image, read_settings_file(path, image, fields_size(layout)));
}

bool rems_to(const SettingsLayout& layout, const char* path) {
    std::uint8_t image[SETTINGS_MAX];
    const std::size_t n = encode_settings(layout, image, sizeof image);
    failure[0] = '\0';
    return write_settings_file(path, image, n) || failed(layout, path);
}

std::uint8_t rem(const SettingsLayout& layout) {
    static char path[PATH_BUF];
    Standing standing;
    if (beside(layout, path, sizeof path, standing)) return rem_from(layout, path);
    // The user's own file first, else the one the administrator may have put
    // beside the program, which the user only reads.
    std::uint8_t image[SETTINGS_MAX];
    long n = read_state(layout, image);
    // path still holds what beside() put there. An empty state file gives 0, not -1, and so keeps
    // this second file from being read.
    if (n < 0 && standing == Standing::READ_ONLY)
        n = read_settings_file(path, image, fields_size(layout));
    return take(layout, image, n);
}

bool rems(const SettingsLayout& layout) {
    static char path[PATH_BUF];
    Standing standing;
    if (beside(layout, path, sizeof path, standing)) return rems_to(layout, path);
    std::uint8_t image[SETTINGS_MAX];
    const std::size_t n = encode_settings(layout, image, sizeof image);
    failure[0] = '\0';
    if (save_state(layout, image, n)) return true;
    const int error = errno;
    // The message must name the state file that was tried, not the path beside the program still
    // in the buffer. errno is held meanwhile, as building the path may change it.
    if (!state_pfad(layout, path, sizeof path))
        std::snprintf(path, sizeof path, "(no state folder)");
    errno = error;
    return failed(layout, path);
}

}  // namespace shell
