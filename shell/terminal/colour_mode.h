// How colours go to the terminal: the 16 of the ANSI palette, the nearest
// entries of the 256-colour palette, or the exact classic palette in 24-bit
// colour.
#pragma once
#include <cstdint>

namespace shell::term {

enum class ColourMode : std::uint8_t { ANSI16, ANSI256, TRUECOLOR };

}  // namespace shell::term
