#include "shell/settings/layout.h"

#include <cstring>

#include "shell/real/real.h"

namespace shell {
namespace {

// Three lines for a person who opens the file; never read back.
constexpr char TRAILER[] =
    "\r\n\r\n"
    " In dieser Datei sind Ihre Einstellwerte zwischengespeichert.\r\n"
    " Es sind folgende:\r\n"
    " Widerstaende usw.!\r\n";
static_assert(sizeof TRAILER - 1 == TRAILER_SIZE);

std::size_t fields_size(const SettingsLayout& layout) {
    std::size_t n = 0;
    for (const SettingsField& f : layout.fields) n += f.width();
    return n;
}

bool valid(const SettingsLayout& layout) {
    for (const SettingsField& f : layout.fields) {
        if (f.real && !is_finite(*f.real)) return false;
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
        if (f.real) {
            // A real cut by the end keeps its own bytes behind the cut.
            std::uint8_t bytes[REAL_BYTES];
            to_bytes(*f.real, bytes);
            std::memcpy(bytes, data + at, n);
            from_bytes(bytes, *f.real);
        } else {
            *f.flag = data[at];
        }
        at += f.width();
    }
}

}  // namespace

std::size_t settings_size(const SettingsLayout& layout) {
    return fields_size(layout) + TRAILER_SIZE;
}

std::size_t encode_settings(const SettingsLayout& layout, std::uint8_t* out, std::size_t size) {
    if (settings_size(layout) > size) return 0;
    std::size_t at = 0;
    for (const SettingsField& f : layout.fields) {
        if (f.real)
            to_bytes(*f.real, out + at);
        else
            out[at] = *f.flag;
        at += f.width();
    }
    std::memcpy(out + at, TRAILER, TRAILER_SIZE);
    return at + TRAILER_SIZE;
}

bool decode_settings(const SettingsLayout& layout, const std::uint8_t* data, std::size_t size) {
    std::uint8_t before[SETTINGS_MAX];
    const std::size_t fields = fields_size(layout);
    if (fields > SETTINGS_MAX) return false;
    encode_settings(layout, before, SETTINGS_MAX);
    take_image(layout, data, size);
    if (valid(layout)) return true;
    // A damaged or foreign file counts as missing.
    take_image(layout, before, fields);
    return false;
}

}  // namespace shell
