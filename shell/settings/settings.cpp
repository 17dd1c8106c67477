/*
 * Moves a program's values between its layout and a store: rem() loads them over the present ones,
 * rems() encodes and saves them and reports a failure on the console.
 */
#include "shell/settings/settings.h"

#include "shell/console/console.h"

namespace shell {
namespace {

std::size_t fields_size(const SettingsLayout& layout) {
    return settings_size(layout) - TRAILER_SIZE;
}

}  // namespace

std::uint8_t rem(const SettingsLayout& layout, SettingsStore& store) {
    std::uint8_t image[SETTINGS_MAX];
    // Asks for the fields alone, so the trailer is never read. An empty file gives 0 bytes, which
    // still returns 1.
    const long n = store.load(image, fields_size(layout));
    if (n < 0) return 0;
    decode_settings(layout, image, static_cast<std::size_t>(n));
    return 1;
}

bool rems(const SettingsLayout& layout, SettingsStore& store) {
    std::uint8_t image[SETTINGS_MAX];
    const std::size_t n = encode_settings(layout, image, sizeof image);
    if (n && store.save(image, n)) return true;
    clrscr();
    cprintf("\r\n\r\n\r\n\r\n\r\n\r\n\r\n Datei \"%s.rem\" läßt sich nicht speichern!",
            layout.name);
    delay(5000);
    return false;
}

}  // namespace shell
