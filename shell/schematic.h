// The frame every schematic screen is drawn in, and the marks over it.
#pragma once
#include <cstddef>
#include <cstdint>

namespace shell {

// The title row in blue on a light cyan bar (row 1), then the drawing area
// (rows 2 to 25) cleared black on light grey and left as the active window.
void schematic_frame(const char* title_row);

// A text painted over the drawing in its own colour, at gotoxy(x, y) of the
// drawing area (screen row y + 1): the hot-key letters, mostly.
struct Mark {
    int x, y;
    std::uint8_t colour;
    const char* text;
};

void paint_marks(const Mark* marks, std::size_t count);
template <std::size_t N>
void paint_marks(const Mark (&marks)[N]) { paint_marks(marks, N); }

}  // namespace shell
