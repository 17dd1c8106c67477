// Where the values go when the program's own directory is not the user's to
// write (a system-wide install): the user's state directory.
#pragma once
#include <cstddef>

#include "shell/settings/settings.h"

namespace shell {

// The folder of the suite in the state directory, and the package's name.
constexpr char SUITE[] = "npn-calculators";

// Whether the user may create and replace files in the directory of path
// ("." for a bare name).
bool directory_writable(const char* path);

// Whether the settings file at path is the user's to save: its directory is
// writable, or the file itself is (it is then rewritten in place).
bool may_save_beside(const char* path);

// $XDG_STATE_HOME/npn-calculators/NAME.rem; without an absolute
// XDG_STATE_HOME, ~/.local/state instead. False when no home is known or the
// path does not fit.
bool state_pfad(const SettingsLayout& layout, char* path, std::size_t size);

// Creates the missing directories above path, each with mode 0700, as the
// state directory's own rules ask. False when one cannot be made.
bool make_parent_directories(const char* path);

}  // namespace shell
