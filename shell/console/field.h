// A value field: a one-line window, cleared and written in its colour. The
// background stays that of the screen around it.
#pragma once
#include <cstdint>
#include "shell/real/real.h"

namespace shell {

struct Rect {
    int left, top, right, bottom;
};

// One row of a program's field table: where, in which colour, and the
// format of its value (or its fixed text).
struct ValueField {
    Rect rect;
    std::uint8_t colour;
    const char* format;
};

// Clears the field and prints one value with its format; a value that is
// not a finite number (only a damaged state gives one) shows as "FEHLER!".
void show(const ValueField& f, Real value);
// The same for a format of two values.
void show(const ValueField& f, Real first, Real second);
// Clears the field and prints its fixed text.
void show(const ValueField& f);
// Clears the field and leaves it active in its colour, for the caller to fill.
void field_open(const ValueField& f);

}  // namespace shell
