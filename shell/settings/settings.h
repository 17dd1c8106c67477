// The settings file: a program's inputs from one run to the next. It lies
// beside the executable as NAME.rem, or in the user's state directory where
// the user may not write beside it.
#pragma once
#include <cstdint>

#include "shell/settings/layout.h"

namespace shell {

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
