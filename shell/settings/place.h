// Where a program's settings file lives: beside its executable, or, where
// the program's own directory is not the user's to write (a system-wide
// install), in the user's state directory.
#pragma once
#include <cstddef>

#include "shell/settings/file.h"
#include "shell/settings/layout.h"

namespace shell {

// The settings path: the running executable found as NAME in the current
// directory or along PATH, else its own directory, with ".rem" appended to
// NAME.
// False when no path fits the buffer.
bool rem_pfad(const SettingsLayout& layout, char* path, std::size_t size);

// The directory part of the first file called name in the current directory
// or along PATH ("" for the current directory) that is the running
// executable (the same device and inode as /proc/self/exe), into dir.
bool search_path(const char* name, const char* path_var, char* dir, std::size_t size);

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
