// The settings file: a program's inputs from one run to the next. It lies
// beside the executable as NAME.rem where that file is the user's to save,
// else in the user's state folder.
#pragma once
#include <cstdint>

#include "shell/settings/layout.h"

namespace shell {

// Reads the settings file over the present values; 1 when it was read.
// Where the file beside the program is not the user's to save, the user's
// file in the state folder comes first, then the one beside the program if
// the user may read it.
std::uint8_t rem(const SettingsLayout& layout);
// Writes the settings file, beside the program or else in the state
// folder; on failure shows the message for five seconds. False on failure.
bool rems(const SettingsLayout& layout);

// The same for the file at path, whatever it is, with no other place to
// fall back on.
std::uint8_t rem_from(const SettingsLayout& layout, const char* path);
bool rems_to(const SettingsLayout& layout, const char* path);

// After a save that failed: one line (no newline) with the path it tried
// and why; "" after one that worked.
const char* save_failure();

}  // namespace shell
