// The one form of every line a program writes on stderr: "NAME: WAS: Grund"
// (or "NAME: Grund"), German, at most 80 columns, so it never wraps into
// what looks like a second message.
#pragma once
#include <cstddef>

namespace shell {

constexpr std::size_t MESSAGE_COLUMNS = 80;
// Room for 80 columns of up to four bytes each, and the terminating zero.
constexpr std::size_t MESSAGE_MAX = MESSAGE_COLUMNS * 4 + 1;

// name: the program's; what: a path or an argument, shortened in its middle
// where the line would be too long (a path's end names the file); what may
// be null. reason: a few German words. No newline. Text is UTF-8; a byte
// that is not counts as a column of its own.
void compose_message(char* out, std::size_t size, const char* name, const char* what,
                     const char* reason);

// Columns the UTF-8 text takes: one per character.
std::size_t columns_of(const char* text);

}  // namespace shell
