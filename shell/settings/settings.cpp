#include "shell/settings/settings.h"

#include <cmath>
#include <cstring>

#include "shell/console/console.h"
#include "shell/settings/settings_io.h"
#include "shell/settings/settings_state.h"

namespace shell {
namespace {

// Large enough for every layout; the largest holds 201 bytes.
constexpr std::size_t IMAGE_MAX = 256;

// Three lines for a person who opens the file; never read back.
constexpr char TRAILER[] =
    "\r\n\r\n"
    " In dieser Datei sind Ihre Einstellwerte zwischengespeichert.\r\n"
    " Es sind folgende:\r\n"
    " Widerstaende usw.!\r\n";
static_assert(sizeof TRAILER - 1 == TRAILER_SIZE);

std::uint8_t* bytes_of(const SettingsField& f) {
    return f.real ? reinterpret_cast<std::uint8_t*>(f.real) : f.flag;
}

std::size_t fields_size(const SettingsLayout& layout) {
    std::size_t n = 0;
    for (const SettingsField& f : layout.fields) n += f.width();
    return n;
}

bool valid(const SettingsLayout& layout) {
    for (const SettingsField& f : layout.fields) {
        if (f.real && !std::isfinite(*f.real)) return false;
        if (f.flag && *f.flag != 1 && *f.flag != 2) return false;
    }
    return !layout.usable || layout.usable();
}

// Field by field; behind the end of a short image the values stay.
void take_image(const SettingsLayout& layout, const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    for (const SettingsField& f : layout.fields) {
        if (at >= size) break;
        const std::size_t n = size - at < f.width() ? size - at : f.width();
        std::memcpy(bytes_of(f), data + at, n);
        at += f.width();
    }
}

std::uint8_t read_into(const SettingsLayout& layout, const char* path, bool for_writing) {
    std::uint8_t image[IMAGE_MAX];
    long n = read_settings_file(path, image, fields_size(layout), for_writing);
    if (n < 0) return 0;
    decode_settings(layout, image, static_cast<std::size_t>(n));
    return 1;
}

// The file the user named, if any.
const char* named_file = nullptr;

// Beside the program where the user may write there or the file itself,
// else the user's state directory, made when missing.
bool save_pfad(const SettingsLayout& layout, char* path, std::size_t size) {
    if (!rem_pfad(layout, path, size)) return false;
    if (may_save_beside(path)) return true;
    return state_pfad(layout, path, size) && make_parent_directories(path);
}

}  // namespace

std::size_t settings_size(const SettingsLayout& layout) {
    return fields_size(layout) + TRAILER_SIZE;
}

std::size_t encode_settings(const SettingsLayout& layout, std::uint8_t* out, std::size_t size) {
    if (settings_size(layout) > size) return 0;
    std::size_t at = 0;
    for (const SettingsField& f : layout.fields) {
        std::memcpy(out + at, bytes_of(f), f.width());
        at += f.width();
    }
    std::memcpy(out + at, TRAILER, TRAILER_SIZE);
    return at + TRAILER_SIZE;
}

bool decode_settings(const SettingsLayout& layout, const std::uint8_t* data, std::size_t size) {
    std::uint8_t before[IMAGE_MAX];
    const std::size_t fields = fields_size(layout);
    if (fields > IMAGE_MAX) return false;
    encode_settings(layout, before, IMAGE_MAX);
    take_image(layout, data, size);
    if (valid(layout)) return true;
    // A damaged or foreign file counts as missing.
    take_image(layout, before, fields);
    return false;
}

void use_settings_file(const char* path) { named_file = path; }

bool read_settings_from(const SettingsLayout& layout, const char* path) {
    return read_into(layout, path, false) == 1;
}

std::uint8_t rem(const SettingsLayout& layout) {
    if (named_file) return read_into(layout, named_file, true);
    char path[PATH_BUF];
    if (!rem_pfad(layout, path, sizeof path)) return 0;
    if (may_save_beside(path)) return read_into(layout, path, true);
    // A shared install: the user's own file first, else the one the
    // administrator may have put beside the program, which the user only reads.
    char own[PATH_BUF];
    if (state_pfad(layout, own, sizeof own) && read_into(layout, own, true)) return 1;
    return read_into(layout, path, false);
}

bool rems(const SettingsLayout& layout) {
    char path[PATH_BUF];
    std::uint8_t image[IMAGE_MAX];
    std::size_t n = encode_settings(layout, image, sizeof image);
    const char* target = named_file;
    if (!target && save_pfad(layout, path, sizeof path)) target = path;
    if (n && target && write_settings_file(target, image, n)) return true;
    clrscr();
    cprintf("\r\n\r\n\r\n\r\n\r\n\r\n\r\n Datei \"%s%s\" läßt sich nicht speichern!",
            named_file ? named_file : layout.name, named_file ? "" : ".rem");
    delay(5000);
    return false;
}

}  // namespace shell
