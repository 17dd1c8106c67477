// The bytes of a settings file: the raw values of a program's inputs in a
// fixed order (80-bit little-endian reals, 1-byte flags), then a short German
// text for whoever opens the file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include "shell/real/real.h"

namespace shell {

struct SettingsField {
    Real* real = nullptr;          // 10 bytes
    std::uint8_t* flag = nullptr;  // 1 byte, 1 or 2
    constexpr std::size_t width() const { return real ? REAL_BYTES : 1; }
};
constexpr SettingsField real_field(Real* v) { return {v, nullptr}; }
constexpr SettingsField flag_field(std::uint8_t* v) { return {nullptr, v}; }

struct SettingsLayout {
    const char* name;  // "vardek": the executable, and NAME.rem
    std::span<const SettingsField> fields;
    // Whether the values just read can be worked with; a file that fails is
    // taken as missing. Every real must be finite and every flag 1 or 2
    // before this is asked.
    bool (*usable)();
};

// The range check of a usable(): low <= v <= high.
constexpr bool within(Real v, Real low, Real high) { return v >= low && v <= high; }

constexpr std::size_t TRAILER_SIZE = 108;
// Large enough for every layout; the largest holds 201 bytes.
constexpr std::size_t SETTINGS_MAX = 256;
std::size_t settings_size(const SettingsLayout& layout);

// The file image of the present values, trailer included; returns its size.
std::size_t encode_settings(const SettingsLayout& layout, std::uint8_t* out, std::size_t size);
// Takes over a file image: a short image fills the leading fields (a field
// cut by the end takes only the bytes there); a damaged one changes nothing.
// Returns whether the values were taken over.
bool decode_settings(const SettingsLayout& layout, const std::uint8_t* data, std::size_t size);

}  // namespace shell
