// Building settings files by hand, byte for byte.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>
#include "shell/real/real.h"

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

// The fixed text behind the values in every settings file. Written out
// here rather than taken from the program, so a change there shows.
inline constexpr std::string_view SETTINGS_TRAILER =
    "\r\n\r\n"
    " In dieser Datei sind Ihre Einstellwerte zwischengespeichert.\r\n"
    " Es sind folgende:\r\n"
    " Widerstaende usw.!\r\n";

// The ten bytes of an 80-bit real, little-endian.
Bytes bytes_of(Real v);
// Those bytes written over image at offset.
void put_real(Bytes& image, std::size_t offset, Real v);

}  // namespace testing_support
