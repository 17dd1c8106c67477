// The program's messages on standard error, before or instead of the
// screen: one line, "NAME: text", in the locale's character set like the
// screen, written so it fits 80 columns.
#pragma once

namespace shell::term {

// name: the program's ("vardek"); text: at most 80 columns with it.
void tell(const char* name, const char32_t* text, bool utf8);

}  // namespace shell::term
