// A value field: a one-line window, cleared and written in its colour. The
// background stays that of the screen around it.
#pragma once

namespace shell {

struct Rect {
    int left, top, right, bottom;
};

// Clears the field and prints one value with format; a value that is not a
// finite number (only a damaged state gives one) shows as "FEHLER!".
void field(Rect r, int colour, const char* format, long double value);
// Clears the field and prints a fixed text.
void field_text(Rect r, int colour, const char* text);
// Clears the field and leaves it active in colour, for the caller to fill.
void field_open(Rect r, int colour);

}  // namespace shell
