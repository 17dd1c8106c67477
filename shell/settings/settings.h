// The settings file: a program's inputs from one run to the next. It lies
// beside the executable as NAME.rem, or in the user's state directory where
// the user may not write beside it.
#pragma once
#include <cstdint>

#include "shell/settings/layout.h"

namespace shell {

// Reads the settings file over the present values; 1 when it was read. Where
// neither the program's directory nor the file beside the program is
// writable, the user's file in the state directory comes first, then the one
// beside the program, read only.
std::uint8_t rem(const SettingsLayout& layout);
// Writes the settings file, beside the program or else in the state
// directory; on failure shows the message for five seconds.
void rems(const SettingsLayout& layout);

}  // namespace shell
