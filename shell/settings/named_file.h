// A settings file the user named on the command line: taken as named (links
// followed, wherever it lies), but only where it is this program's settings
// file or none yet, so that no other file of the user's is ever written.
#pragma once

#include "shell/settings/layout.h"

namespace shell {

// Null where the file can serve: for reading, an existing settings file of
// this program (or an empty one); with save, also one the user may write,
// or none yet in a folder the user may write. Else the reason, in words.
const char* check_named_file(const SettingsLayout& layout, const char* path, bool save);

}  // namespace shell
