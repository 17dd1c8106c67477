// The frame every schematic screen is drawn in.
#pragma once

namespace shell {

// The title in blue on a light cyan bar (row 1), from the given column,
// then the drawing area
// (rows 2 to 25) cleared black on light grey.
void schematic_frame(const char* title, int column);

}  // namespace shell
