// The settings file: the raw bytes of a program's inputs in a fixed order
// (80-bit little-endian reals, 1-byte flags), then a short German text for
// whoever opens the file. It lies beside the executable as NAME.rem, or in
// the user's state directory where the user may not write beside it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace shell {

struct SettingsField {
    long double* real = nullptr;   // 10 bytes
    std::uint8_t* flag = nullptr;  // 1 byte, 1 or 2
    constexpr std::size_t width() const { return real ? 10 : 1; }
};
constexpr SettingsField real_field(long double* v) { return {v, nullptr}; }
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
constexpr bool within(long double v, long double low, long double high) {
    return v >= low && v <= high;
}

constexpr std::size_t TRAILER_SIZE = 108;
std::size_t settings_size(const SettingsLayout& layout);

// The settings path: the running executable found as NAME in the current
// directory or along PATH, else its own directory, with ".rem" appended to
// NAME.
// False when no path fits the buffer.
bool rem_pfad(const SettingsLayout& layout, char* path, std::size_t size);

// The file image of the present values, trailer included; returns its size.
std::size_t encode_settings(const SettingsLayout& layout, std::uint8_t* out, std::size_t size);
// Takes over a file image: a short image fills the leading fields (a field
// cut by the end takes only the bytes there); a damaged one changes nothing.
// Returns whether the values were taken over.
bool decode_settings(const SettingsLayout& layout, const std::uint8_t* data, std::size_t size);

// A settings file the user named: from now on rem and rems read and write
// this path alone, never falling back to another place (null: the file the
// program finds itself again).
void use_settings_file(const char* path);
// Reads the settings file at path over the present values, opened for
// reading only; false when it cannot be opened and read.
bool read_settings_from(const SettingsLayout& layout, const char* path);

// Reads the settings file over the present values; 1 when it was read. Where
// neither the program's directory nor the file beside the program is
// writable, the user's file in the state directory comes first, then the one
// beside the program, read only.
std::uint8_t rem(const SettingsLayout& layout);
// Writes the settings file, beside the program or else in the state
// directory; on failure shows the message for five seconds. Returns whether
// it was saved.
bool rems(const SettingsLayout& layout);

}  // namespace shell
