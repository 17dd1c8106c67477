// Where a program's settings file lives: beside its executable, or, where
// that file is not the user's to save (a system-wide install, another
// user's file, a program that cannot tell which file it is), in the user's
// state folder.
#pragma once
#include <cstddef>

#include "shell/settings/file.h"
#include "shell/settings/layout.h"

namespace shell {

// The settings path: the running executable found as NAME in the current
// directory or along PATH, else its own directory, with ".rem" appended to
// NAME. False where the program cannot tell which file is itself (no
// /proc), or no path fits the buffer.
bool rem_pfad(const SettingsLayout& layout, char* path, std::size_t size);

// The directory part of the first file called name in the current directory
// or along PATH ("" for the current directory) that is the running
// executable (the same device and inode as /proc/self/exe), into dir.
bool search_path(const char* name, const char* path_var, char* dir, std::size_t size);

// The folder of the suite in the state directory, and the package's name.
constexpr char SUITE[] = "npn-calculators";

// $XDG_STATE_HOME/npn-calculators/NAME.rem; without an absolute
// XDG_STATE_HOME, ~/.local/state instead. False when no home is known or the
// path does not fit.
bool state_pfad(const SettingsLayout& layout, char* path, std::size_t size);

// The state folder opened (O_DIRECTORY, no link followed); with make, the
// folders missing on the way are made, mode 0700. The folder must be the
// user's, whose mode is then tightened to 0700. -1 with errno otherwise
// (NOT_THE_USERS for another user's folder).
int open_state_folder(bool make);

}  // namespace shell
