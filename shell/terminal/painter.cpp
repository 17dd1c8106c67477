#include "shell/terminal/painter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "shell/terminal/ansi.h"
#include "shell/terminal/glyphs.h"
#include "shell/terminal/out.h"

// One frame, worked through. The terminal shows, on black, "+Ub=5.0 V"
// light grey from 40,3, "Iq zu klein!" light red from 10,7 and "Ic= 2.1 mA"
// light grey from 60,12; the cursor is hidden, and the pen stands after an
// "x" at 70,20, light grey on black. A key makes the console's screen show
// "+Ub=5.5 V", row 7 blank, "Ic= 3.4 mA", and "FEHLER!" light red at 10,5.
//
// survey() passes over each row of front_ (the picture of the terminal)
// once without branching; only rows 3, 5, 7 and 12 differ, and cell by cell
// they give the runs 46 | 10-16 on row 5 | 10-11, 13-14, 16-21 on row 7 (a
// blank that keeps its background looks the same in any colour) | 64 and 66
// on row 12. Seven runs: few enough for draw_runs(), which goes each time to
// the run cheapest to reach from where the pen stands, motion and colour
// together:
//   ESC[3;46H 5        7 bytes to get there, no colour to set (row 5 would
//                      need ESC[91m too; row 7 costs as much, row 3 is first)
//   ESC[7;10H ESC[K    the blanks run to the end of the row: EL, 3 bytes,
//                      beats writing twelve; the other runs of row 7 are done
//   ESC[12;64H 3.4     the unchanged "." is written again: 1 byte, where
//                      stepping over it (ESC[C) takes 3
//   ESC[5;10H ESC[91m FEHLER!   the colour change last, so it comes once
// 48 bytes, 64 with the synchronized-output brackets. A frame that changes
// 300 cells or more is also encoded as a full repaint (Renderer: here that
// would be 96 bytes) and the shorter one sent. After the last column the
// cursor's place is taken as unknown, since terminals differ there.
namespace shell::term {
namespace {

// Rewriting more unchanged cells than this costs more than any CUP.
constexpr int GAP_MAX = 8;
// A shorter blank run is always cheaper written than erased.
constexpr int ERASE_MIN = 4;
constexpr Cell UNKNOWN{0, 0, 0};

bool blank(const Cell& c) { return c.ch == U' '; }

// A blank looks the same whatever its foreground.
bool looks_same(const Cell& a, const Cell& b) {
    return a.ch == b.ch && a.bg == b.bg && (blank(a) || a.fg == b.fg);
}

// The bytes of a cell that hold its fields, not its padding.
std::uint64_t field_mask() {
    static_assert(sizeof(Cell) == sizeof(std::uint64_t));
    unsigned char bytes[sizeof(Cell)] = {};
    std::memset(bytes + offsetof(Cell, ch), 0xFF, sizeof(char32_t));
    bytes[offsetof(Cell, fg)] = bytes[offsetof(Cell, bg)] = 0xFF;
    std::uint64_t mask;
    std::memcpy(&mask, bytes, sizeof mask);
    return mask;
}

// Most rows of a frame are untouched: a branch-free pass over a row tells,
// where a pass cell by cell would cost several times as much.
bool same_row(const Cell* a, const Cell* b) {
    static const std::uint64_t mask = field_mask();
    std::uint64_t diff = 0;
    for (int x = 0; x < COLS; ++x) {
        std::uint64_t u, v;
        std::memcpy(&u, a + x, sizeof u);
        std::memcpy(&v, b + x, sizeof v);
        diff |= (u ^ v) & mask;
    }
    return diff == 0;
}

// The colours a cell needs set, given the current ones (-1: none).
int needed_fg(int fg, const Cell& c) { return blank(c) || fg == c.fg ? -1 : c.fg; }
int needed_bg(int bg, const Cell& c) { return bg == c.bg ? -1 : c.bg; }

std::size_t pen_cost(ColourMode mode, int fg, int bg, const Cell& c) {
    return sgr_cost(mode, needed_fg(fg, c), needed_bg(bg, c));
}

// The background most blanks of the screen have; -1 when it has none.
int common_blank_bg(const Screen& s) {
    int count[16] = {};
    for (const auto& row : s.cells)
        for (const Cell& c : row)
            if (blank(c)) ++count[c.bg & 15];
    int best = -1;
    for (int bg = 0; bg < 16; ++bg)
        if (count[bg] > 0 && (best < 0 || count[bg] > count[best])) best = bg;
    return best;
}

}  // namespace

void Painter::resize(int cols, int rows) {
    cols_ = cols;
    rows_ = rows;
    invalidate();
}

void Painter::invalidate() {
    valid_ = false;
    cx_ = cy_ = 0;
    fg_ = bg_ = -1;
    cursor_shown_ = -1;
}

void Painter::paint(Out& out, const Screen& back) {
    draw(out, back);
    if (!back.cursor_visible) return;
    move(out, cx_, cy_, back.cursor_x, back.cursor_y);
    cx_ = back.cursor_x;
    cy_ = back.cursor_y;
    if (cursor_shown_ != 1) out.put(CURSOR_SHOW);
    cursor_shown_ = 1;
}

void Painter::leave(Out& out, const Screen& back) {
    draw(out, back);
    out.put(ATTRIBUTES_RESET);
    cup(out, back.cursor_x, back.cursor_y);
    out.put(CURSOR_SHOW);
    fg_ = bg_ = -1;
    cx_ = back.cursor_x;
    cy_ = back.cursor_y;
    cursor_shown_ = 1;
}

void Painter::draw(Out& out, const Screen& back) {
    // Hidden first, so no cursor is seen jumping where frames are not synced.
    if (!back.cursor_visible && cursor_shown_ != 0) {
        out.put(CURSOR_HIDE);
        cursor_shown_ = 0;
    }
    if (!valid_) {
        clear(out, back);
        surveyed_ = false;
    }
    if (!surveyed_) survey(back);
    surveyed_ = false;
    if (runs_n_ > RUNS_MAX) {
        for (int y = 1; y <= ROWS; ++y) draw_cells(out, back, y, 1, COLS);
    } else {
        draw_runs(out, back, runs_n_);
    }
}

// The runs of changed cells in reading order, kept where there are no more
// than RUNS_MAX; the changed cells counted.
int Painter::survey(const Screen& back) {
    runs_n_ = 0;
    int cells = 0;
    for (int y = 1; y <= ROWS; ++y) {
        if (same_row(front_.cells[y - 1], back.cells[y - 1])) continue;
        int x = next_changed(back, 1, y);
        // Differs only where a blank has another foreground: taken over, so
        // that the quick pass says so next time.
        if (x > COLS) std::memcpy(front_.cells[y - 1], back.cells[y - 1], sizeof back.cells[0]);
        for (; x <= COLS; x = next_changed(back, x, y)) {
            int end = x;
            while (end < COLS && changed(back, end + 1, y)) ++end;
            if (runs_n_ < RUNS_MAX)
                runs_[runs_n_] = {static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x),
                                  static_cast<std::uint8_t>(end)};
            ++runs_n_;
            cells += end - x + 1;
            x = end + 1;
        }
    }
    surveyed_ = true;
    return cells;
}

// Few runs (the fields one key changes): always the one cheapest to get to
// next, motion and colours together, so runs of one colour tend to follow
// each other and the colour changes fewer times than in reading order.
void Painter::draw_runs(Out& out, const Screen& back, int n) {
    bool done[RUNS_MAX] = {};
    for (;;) {
        int best = -1;
        std::size_t best_cost = 0;
        for (int i = 0; i < n; ++i) {
            if (done[i]) continue;
            Run& run = runs_[i];
            // Erasing or rewriting a gap may have drawn some of it already.
            run.x0 = static_cast<std::uint8_t>(next_changed(back, run.x0, run.y));
            if (run.x0 > run.x1) {
                done[i] = true;
                continue;
            }
            const std::size_t cost = approach_cost(back, run.x0, run.y);
            if (best < 0 || cost < best_cost) {
                best = i;
                best_cost = cost;
            }
        }
        if (best < 0) return;
        done[best] = true;
        draw_cells(out, back, runs_[best].y, runs_[best].x0, runs_[best].x1);
    }
}

// Erased in the colour most blanks have, where that fills only our 80 x 25
// and the terminal erases in colour; else in the default colours, so the
// rest of a larger terminal stays plain.
void Painter::clear(Out& out, const Screen& back) {
    const int bg = erase_fills_ && cols_ == COLS && rows_ == ROWS ? common_blank_bg(back) : -1;
    sgr(out, mode_, -1, bg, true);
    out.put(ERASE_SCREEN);
    fg_ = -1;
    bg_ = bg;
    const Cell erased = bg < 0 ? UNKNOWN : Cell{U' ', 0, static_cast<std::uint8_t>(bg)};
    for (auto& row : front_.cells)
        for (Cell& c : row) c = erased;
    valid_ = true;
}

// Only what fits a terminal smaller than the screen (the exit screen in a
// small window): the rest would wrap and scroll.
void Painter::draw_cells(Out& out, const Screen& back, int y, int from, int to) {
    if (y > rows_) return;
    to = std::min(to, cols_);
    for (int x = next_changed(back, from, y); x <= to; x = next_changed(back, x, y)) {
        reach(out, back, x, y);
        if (blank(back.at(x, y)) && erase_run(out, back, x, y)) continue;
        write_cell(out, back.at(x, y), x, y);
        ++x;
    }
}

bool Painter::changed(const Screen& back, int x, int y) const {
    return !looks_same(front_.at(x, y), back.at(x, y));
}

int Painter::next_changed(const Screen& back, int x, int y) const {
    const Cell* f = front_.cells[y - 1] + (x - 1);
    const Cell* b = back.cells[y - 1] + (x - 1);
    for (; x <= COLS && looks_same(*f, *b); ++x, ++f, ++b) {
    }
    return x;
}

// Whether the few cells between the cursor and x could be written again
// in place of a cursor motion.
bool Painter::gap_allowed(int x, int y) const {
    return cy_ == y && cx_ > 0 && cx_ < x && x - cx_ <= GAP_MAX;
}

// A cursor motion to cell x and the colours it then needs.
std::size_t Painter::motion_cost(const Screen& back, int x, int y) const {
    return move_cost(cx_, cy_, x, y) + pen_cost(mode_, fg_, bg_, back.at(x, y));
}

// What getting to cell x and taking up its colours costs.
std::size_t Painter::approach_cost(const Screen& back, int x, int y) const {
    const std::size_t motion = motion_cost(back, x, y);
    return gap_allowed(x, y) ? std::min(gap_cost(back, x, y), motion) : motion;
}

// To cell x: by a cursor motion, or by writing the few cells in between
// again where that is cheaper.
void Painter::reach(Out& out, const Screen& back, int x, int y) {
    if (cx_ == x && cy_ == y) return;
    if (gap_allowed(x, y) && gap_cost(back, x, y) < motion_cost(back, x, y)) {
        for (int g = cx_; g < x; ++g) write_cell(out, back.at(g, y), g, y);
        return;
    }
    move(out, cx_, cy_, x, y);
    cx_ = x;
    cy_ = y;
}

// Writing the cells from the cursor up to x, and the colours x then needs.
std::size_t Painter::gap_cost(const Screen& back, int x, int y) const {
    int fg = fg_, bg = bg_;
    std::size_t cost = 0;
    for (int g = cx_; g < x; ++g) {
        const Cell& c = back.at(g, y);
        cost += pen_cost(mode_, fg, bg, c) + glyph_bytes(c.ch, utf8_);
        if (!blank(c)) fg = c.fg;
        bg = c.bg;
    }
    return cost + pen_cost(mode_, fg, bg, back.at(x, y));
}

// A run of blanks in one background from x on: erased in one go (ECH, or
// EL where it ends the row of a terminal 80 wide) when that is cheaper than
// writing its changed part. The cursor stays at x.
bool Painter::erase_run(Out& out, const Screen& back, int& x, int y) {
    if (!erase_fills_) return false;
    const Cell& first = back.at(x, y);
    int end = x;
    while (end < COLS && blank(back.at(end + 1, y)) && back.at(end + 1, y).bg == first.bg) ++end;
    const int n = end - x + 1;
    if (n < ERASE_MIN) return false;
    int last = end;
    while (!changed(back, last, y)) --last;
    const int next = next_changed(back, end + 1, y);
    const bool to_end = end == COLS && cols_ == COLS;
    std::size_t write = static_cast<std::size_t>(last - x + 1),
                erase = to_end ? EL_COST : ech_cost(n);
    if (next <= COLS) {
        write += move_cost(last + 1, y, next, y);
        erase += move_cost(x, y, next, y);
    }
    if (erase >= write) return false;
    pen(out, first);
    if (to_end) {
        el(out);
    } else {
        ech(out, n);
    }
    for (int i = x; i <= end; ++i) front_.at(i, y) = back.at(i, y);
    x = end + 1;
    return true;
}

void Painter::write_cell(Out& out, const Cell& cell, int x, int y) {
    pen(out, cell);
    char buf[GLYPH_MAX];
    out.put(buf, encode_glyph(cell.ch, utf8_, buf));
    front_.at(x, y) = cell;
    // Past the last column terminals differ (pending wrap): position unknown.
    if (x == COLS || x == cols_) {
        cx_ = cy_ = 0;
    } else {
        cx_ = x + 1;
    }
}

void Painter::pen(Out& out, const Cell& cell) {
    const int fg = needed_fg(fg_, cell), bg = needed_bg(bg_, cell);
    sgr(out, mode_, fg, bg);
    if (fg >= 0) fg_ = fg;
    if (bg >= 0) bg_ = bg;
}

}  // namespace shell::term
