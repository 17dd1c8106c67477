/*
 * Turns the fields of a layout into the bytes of the settings file and back. Encoding writes the
 * fields in layout order and then the trailer; decoding walks the same order, so changing the
 * order or a width changes what existing files mean. The values are reached through the pointers
 * in the layout. Decoding checks a value's encoding and fixed range before it replaces the present
 * one.
 */
#include "shell/settings/layout.h"

#include <cstring>
#include <limits>
#include "shell/real/real.h"

namespace shell {
namespace {

static_assert(std::numeric_limits<Real>::digits == 64, "80-bit Real expected");

// Three lines for a person who opens the file; never read back.
constexpr char TRAILER[] =
    "\r\n\r\n"
    " In dieser Datei sind Ihre Einstellwerte zwischengespeichert.\r\n"
    " Es sind folgende:\r\n"
    " Widerstaende usw.!\r\n";
// The closing zero byte of the string is not part of the file.
static_assert(sizeof TRAILER - 1 == TRAILER_SIZE);

std::size_t fields_size(const SettingsLayout& layout) {
    std::size_t n = 0;
    for (const SettingsField& f : layout.fields) n += f.width();
    return n;
}

void field_to_bytes(const SettingsField& f, std::uint8_t* out) {
    if (f.real)
        real_to_bytes(*f.real, out);
    else
        *out = *f.flag;
}

// The bytes of one field as stored, the value kept where they are unusable.
bool take_field(const SettingsField& f, const std::uint8_t* in) {
    if (f.flag) {
        if (*in != 1 && *in != 2) return false;
        *f.flag = *in;
        return true;
    }
    Real v;
    if (!real_from_bytes(in, v) || !stored_within(f.range, v)) return false;
    *f.real = v;
    return true;
}

// 2^-50: the hair by which a range's ends are widened.
constexpr Real HAIR = 1.0 / (1024.0 * 1024 * 1024 * 1024 * 1024);

// Moves an end outward by its own size times HAIR: low -5 with side -1 becomes -5 - 5 * 2^-50,
// high 100 with side +1 becomes 100 + 100 * 2^-50. An end of 0 stays exact.
Real widened(Real end, int side) {
    const Real size = end < 0 ? -end : end;
    return end + side * size * HAIR;
}

}  // namespace

bool stored_within(const Range& range, Real v) {
    return v >= widened(range.low, -1) && v <= widened(range.high, +1);
}

void real_to_bytes(Real v, std::uint8_t* out) { to_bytes(v, out); }

bool real_from_bytes(const std::uint8_t* in, Real& v) {
    // Byte 7 holds the top bit of the significand, bytes 8 and 9 the exponent and the sign, which
    // the mask drops. For 1.0 they are 0x80, 0xFF, 0x3F: exponent 0x3FFF. Exponent 0 passes
    // without the bit, as zero needs.
    const bool integer_bit = in[7] & 0x80;
    const unsigned exponent = (in[8] | in[9] << 8) & 0x7FFF;
    if (exponent != 0 && !integer_bit) return false;
    Real r;
    from_bytes(in, r);
    if (!is_finite(r)) return false;
    v = r;
    return true;
}

std::size_t settings_size(const SettingsLayout& layout) {
    return fields_size(layout) + TRAILER_SIZE;
}

std::size_t encode_settings(const SettingsLayout& layout, std::uint8_t* out, std::size_t size) {
    if (settings_size(layout) > size) return 0;
    std::size_t at = 0;
    for (const SettingsField& f : layout.fields) {
        field_to_bytes(f, out + at);
        at += f.width();
    }
    std::memcpy(out + at, TRAILER, TRAILER_SIZE);
    return at + TRAILER_SIZE;
}

bool is_settings_image(const SettingsLayout& layout, const std::uint8_t* data, std::size_t size) {
    if (size == 0) return true;
    if (size != settings_size(layout)) return false;
    return std::memcmp(data + size - TRAILER_SIZE, TRAILER, TRAILER_SIZE) == 0;
}

bool decode_settings(const SettingsLayout& layout, const std::uint8_t* data, std::size_t size) {
    std::uint8_t defaults[SETTINGS_MAX];
    if (!encode_settings(layout, defaults, sizeof defaults)) return false;
    bool all = true;
    // The fixed ranges first; behind the end of a short image the values stay.
    std::size_t at = 0;
    for (const SettingsField& f : layout.fields) {
        if (at >= size) break;
        std::uint8_t bytes[REAL_SIZE];
        std::memcpy(bytes, defaults + at, f.width());
        // With 4 bytes left for a real, those 4 come from the image and the other 6 stay from the
        // defaults.
        std::memcpy(bytes, data + at, size - at < f.width() ? size - at : f.width());
        // take_field stands first so that it still runs after an earlier field has failed.
        all = take_field(f, bytes) && all;
        at += f.width();
    }
    // Then the ranges that follow other values, against the values kept.
    at = 0;
    for (const SettingsField& f : layout.fields) {
        if (f.follows && !stored_within(f.follows(), *f.real)) {
            // The first pass may have overwritten *f.real, so the old value comes from the bytes
            // encoded before it.
            real_from_bytes(defaults + at, *f.real);
            all = false;
        }
        at += f.width();
    }
    return all;
}

}  // namespace shell
