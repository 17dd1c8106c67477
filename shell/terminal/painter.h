// The picture of what the terminal shows, and the cheapest bytes that turn
// it into a new screen: cursor motion, colour changes, glyphs, erasing.
#pragma once
#include <cstddef>

#include <cstdint>

#include "shell/console/screen.h"
#include "shell/terminal/colour_mode.h"
#include "shell/terminal/out.h"

namespace shell::term {

class Painter {
public:
    // erase_fills: the terminal erases in the current background colour;
    // where not, blanks are written instead.
    Painter(ColourMode mode, bool utf8, bool erase_fills = true)
        : mode_(mode), utf8_(utf8), erase_fills_(erase_fills) {}

    // Brings the terminal to show back, its cursor hidden or placed and
    // shown as back says.
    void paint(Out& out, const Screen& back);
    // Colours reset, cursor shown at back's cursor.
    void leave(Out& out, const Screen& back);
    void invalidate();
    // The contents alone are to be redrawn from a clear screen; cursor and
    // colours are known as they are.
    void repaint() { valid_ = false; }
    void resize(int cols, int rows);
    void use_utf8() { utf8_ = true; }
    bool valid() const { return valid_; }
    // Finds what changed since the last frame; the number of cells. The
    // next paint of the same screen goes by it.
    int survey(const Screen& back);

private:
    void draw(Out& out, const Screen& back);
    void clear(Out& out, const Screen& back);
    void draw_runs(Out& out, const Screen& back, int n);
    void draw_cells(Out& out, const Screen& back, int y, int from, int to);
    bool gap_allowed(int x, int y) const;
    std::size_t motion_cost(const Screen& back, int x, int y) const;
    std::size_t approach_cost(const Screen& back, int x, int y) const;
    bool changed(const Screen& back, int x, int y) const;
    int next_changed(const Screen& back, int x, int y) const;
    void reach(Out& out, const Screen& back, int x, int y);
    std::size_t gap_cost(const Screen& back, int x, int y) const;
    bool erase_run(Out& out, const Screen& back, int& x, int y);
    void write_cell(Out& out, const Cell& cell, int x, int y);
    void pen(Out& out, const Cell& cell);

    // What the terminal shows (a cell of code 0: not known), where its
    // cursor is (column 0: not known, as after writing the last column,
    // where terminals differ), its colours (-1: not known) and whether its
    // cursor shows (-1: not known).
    Screen front_;
    bool valid_ = false;
    int cx_ = 0, cy_ = 0;
    int fg_ = -1, bg_ = -1;
    int cursor_shown_ = -1;
    int cols_ = COLS, rows_ = ROWS;
    // The runs of changed cells of one frame, where there are few.
    struct Run {
        std::uint8_t y, x0, x1;
    };
    static constexpr int RUNS_MAX = 48;
    Run runs_[RUNS_MAX];
    int runs_n_ = 0;
    bool surveyed_ = false;
    ColourMode mode_;
    bool utf8_;
    bool erase_fills_;
};

}  // namespace shell::term
