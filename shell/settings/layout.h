// The bytes of a settings file: the raw values of a program's inputs in a
// fixed order (80-bit little-endian reals, 1-byte flags), then a short German
// text for whoever opens the file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "shell/step.h"
#include "shell/real/real.h"

namespace shell {

// One value of the file. A real is taken where it lies within what the keys
// can make of it from any state they reach: a fixed range, and where given
// one that follows other values (asked only once the fixed ranges of all
// fields are checked).
struct SettingsField {
    Real* real = nullptr;          // 10 bytes
    std::uint8_t* flag = nullptr;  // 1 byte, 1 or 2
    Range range{0, 0};
    Range (*follows)() = nullptr;
    constexpr std::size_t width() const { return real ? REAL_BYTES : 1; }
};
constexpr SettingsField real_field(Real* v, Range range, Range (*follows)() = nullptr) {
    return {v, nullptr, range, follows};
}
constexpr SettingsField flag_field(std::uint8_t* v) { return {nullptr, v}; }

struct SettingsLayout {
    const char* name;  // "vardek": the executable, and NAME.rem
    std::span<const SettingsField> fields;
};

constexpr std::size_t REAL_SIZE = REAL_BYTES;
// The one encoding of a real in the file. real_from_bytes is false for an
// encoding the arithmetic cannot work with: not finite, or not canonical
// (integer bit clear under a non-zero exponent).
void real_to_bytes(Real v, std::uint8_t* out);
bool real_from_bytes(const std::uint8_t* in, Real& v);

constexpr std::size_t TRAILER_SIZE = 108;
// Large enough for every layout; the largest holds 201 bytes.
constexpr std::size_t SETTINGS_MAX = 256;
std::size_t settings_size(const SettingsLayout& layout);

// The file image of the present values, trailer included; returns its size.
std::size_t encode_settings(const SettingsLayout& layout, std::uint8_t* out, std::size_t size);
// Whether a stored real lies in range: its ends are widened by a hair (a
// relative 2^-50), far below anything a screen shows and far above the last
// bits that a sum's rounding or another tool's reading of the same decimal
// (0.55 as an 80-bit value) moves them by.
bool stored_within(const Range& range, Real v);

// Takes over a file image field by field over the present values, which are
// the defaults: a short image fills the leading fields (a field cut by the
// end keeps the rest of its present bytes), and a field whose value is
// unusable (see real_from_bytes; a flag other than 1 or 2; a real outside
// its range, see stored_within) keeps its present value. Returns whether
// every field of the image was taken over.
bool decode_settings(const SettingsLayout& layout, const std::uint8_t* data, std::size_t size);
// Whether size bytes are this program's settings: none yet (empty), or its
// size ending in its trailer. Reads data only where the size is right.
bool is_settings_image(const SettingsLayout& layout, const std::uint8_t* data, std::size_t size);

}  // namespace shell
