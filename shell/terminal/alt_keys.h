// xterm's modes that make Meta and Alt send ESC before the key (1036,
// 1039; by default xterm sends an 8-bit character the key decoder cannot
// tell from a letter): the user's own setting kept (XTSAVE), then on while
// the program runs, and given back (XTRESTORE) on every way out. Terminals
// without them ignore both.
#pragma once

namespace shell::term {

constexpr char ALT_SENDS_ESC_ON[] = "\x1b[?1036;1039s\x1b[?1036;1039h";
constexpr char ALT_SENDS_ESC_RESTORE[] = "\x1b[?1036;1039r";

}  // namespace shell::term
