/*
 * Finds a shortest stream of terminal bytes that turns one screen into another, counting glyphs,
 * colours, cursor moves and erases. cheapest marks the cells that must change, once against the
 * old screen and once for a clear in each of 16 backgrounds, and gives each case to a Search. The
 * Search is a shortest path over cell, pending wrap and pen colours: its edges lead forward only,
 * so one pass fills the table. emit then follows the links back and writes the bytes, so it must
 * come after run. Each cost function has an append function that must choose the same sequence, or
 * the count and the stream part ways.
 */
#include "bench/cheapest.h"
#include "shell/console/utf8.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace bench {
namespace {

using shell::Cell;
using shell::COLS;
using shell::ROWS;
using shell::Screen;

constexpr int N = COLS * ROWS;
// Pen colours: fg and bg each -1..15, so 17 x 17 states.
constexpr int PENS = 17 * 17;
// INF and NONE share a value but not a use: INF marks an entry not reached yet, NONE an entry
// without a predecessor.
constexpr std::uint32_t INF = 0xFFFFFFFFu;
constexpr std::uint32_t NONE = 0xFFFFFFFFu;

// Adding 1 makes room for -1, a colour not known yet. Foreground 7 on background 0 is 8 * 17 + 1 =
// 137, and 137 / 17 - 1 = 7 and 137 % 17 - 1 = 0 give them back.
int pen_of(int fg, int bg) { return (fg + 1) * 17 + (bg + 1); }
int pen_fg(int pen) { return pen / 17 - 1; }
int pen_bg(int pen) { return pen % 17 - 1; }

std::size_t digits(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }
// CSI n X with n left out when it is 1.
std::size_t csi_count(int n) { return 3 + (n > 1 ? digits(n) : 0); }
// Has to agree with csi_count: 3 bytes for n = 1, where the number is left out, and 5 for n = 12.
void append_csi(std::string& out, int n, char final) {
    out += "\x1b[";
    if (n > 1) out += std::to_string(n);
    out += final;
}

// The moves below come in pairs: what one costs and its bytes.
std::size_t vpa_cost(int ty) { return 3 + (ty > 1 ? digits(ty) : 0); }
std::size_t cha_cost(int tx) { return 3 + (tx > 1 ? digits(tx) : 0); }
std::size_t cr_cost(int tx) { return tx == 1 ? 1 : 1 + csi_count(tx - 1); }  // CR, then CUF

// Line feeds cost a byte per row and reverse index two. From row 1 to row 4 three line feeds (3)
// beat CUD (4). From row 1 to row 11 ten of them lose to CUD or VPA (5 each). The target is a row
// of the screen, so a line feed never scrolls, but it must keep its column, without a carriage
// return added by the terminal driver.
std::size_t vertical(int fy, int ty) {
    const int d = ty - fy;
    if (d == 0) return 0;
    if (d > 0)
        return std::min({static_cast<std::size_t>(d), csi_count(d), vpa_cost(ty)});    // LF, CUD
    return std::min({static_cast<std::size_t>(2 * -d), csi_count(-d), vpa_cost(ty)});  // RI, CUU
}

// Works out the cost again and takes the first form that has it. On a tie the order of the tests
// decides, which changes the bytes but not their number.
void append_vertical(std::string& out, int fy, int ty) {
    const int d = ty - fy;
    const std::size_t best = vertical(fy, ty);
    if (d == 0) return;
    if (d > 0 && best == static_cast<std::size_t>(d))
        out.append(static_cast<std::size_t>(d), '\n');
    else if (d < 0 && best == static_cast<std::size_t>(2 * -d))
        for (int k = 0; k < -d; ++k) out += "\x1bM";
    else if (best == csi_count(d > 0 ? d : -d))
        append_csi(out, d > 0 ? d : -d, d > 0 ? 'B' : 'A');
    else
        append_csi(out, ty, 'd');
}

// A move to the right has no one-byte step like the backspace. From column 5 to 1 the choices are
// 4 backspaces, CUB with 4 bytes, CHA with 3 and a bare CR with 1, so the CR wins.
std::size_t horizontal(int fx, int tx) {
    const int d = tx - fx;
    if (d == 0) return 0;
    if (d > 0) return std::min({csi_count(d), cha_cost(tx), cr_cost(tx)});
    return std::min(
        {static_cast<std::size_t>(-d), csi_count(-d), cha_cost(tx), cr_cost(tx)});  // BS, CUB
}

void append_horizontal(std::string& out, int fx, int tx) {
    const int d = tx - fx;
    const std::size_t best = horizontal(fx, tx);
    if (d == 0) return;
    if (d < 0 && best == static_cast<std::size_t>(-d)) {
        out.append(static_cast<std::size_t>(-d), '\b');
    } else if (best == csi_count(d > 0 ? d : -d)) {
        append_csi(out, d > 0 ? d : -d, d > 0 ? 'C' : 'D');
    } else if (best == cr_cost(tx)) {
        out += '\r';
        if (tx > 1) append_csi(out, tx - 1, 'C');
    } else {
        append_csi(out, tx, 'G');
    }
}

// Row and column are left out when they are 1: the top left corner is ESC [ H, and column 5 of row
// 1 is ESC [ ; 5 H, the 5 bytes that cup_cost counts.
void append_cup(std::string& out, int x, int y) {
    out += "\x1b[";
    if (y > 1) out += std::to_string(y);
    if (x > 1) {
        out += ';';
        out += std::to_string(x);
    }
    out += 'H';
}

// ANSI numbers red as 1 and blue as 4; the text palette the other way round.
int ansi(int c) { return ((c & 1) << 2) | (c & 2) | ((c & 4) >> 2); }

// The two SEED kinds begin a path and have no predecessor. The two END kinds are found only in
// best_, never in the table.
enum Kind : std::uint8_t { SEED_MOVE, SEED_STAY, PRINT, JUMP, ERASE_JUMP, END, END_ERASE };

// The best known way to reach one state. cost is the sum of glyph, sgr, motion and erase, which
// are kept apart for the report.
struct Entry {
    std::uint32_t cost = INF;
    std::uint16_t glyph = 0, sgr = 0, motion = 0, erase = 0;
    std::uint32_t from = NONE;  // the entry this one was reached from
    Kind kind = SEED_STAY;
    std::uint8_t n = 0;  // cells erased
};

// A state (i, pending, pen) means that the must cells before i are done and the cursor stands on
// cell i. With pending set, it still hangs past the end of the row above, where the next glyph
// wraps. target and must are kept as pointers, so they have to stay unchanged until emit is done.
class Search {
public:
    Search(const Cell* target, const bool* must, const Pen& start, bool cursor_visible, int cx,
           int cy)
        : target_(target),
          must_(must),
          start_(start),
          visible_(cursor_visible),
          cx_(cx),
          cy_(cy),
          table_(static_cast<std::size_t>(N + 1) * 2 * PENS) {
        // next_must_[i] is the first cell from i on that must change, or N if none is left, filled
        // from the back. With cells 3 and 7 to change, entries 0 to 3 hold 3, entries 4 to 7 hold
        // 7 and the rest N.
        next_must_[N] = N;
        for (int i = N - 1; i >= 0; --i) next_must_[i] = must_[i] ? i : next_must_[i + 1];
    }

    // The cheapest total and where it ends.
    Entry run(Pen& end);
    // The bytes of the cheapest stream found by run.
    void emit(std::string& out) const;

private:
    static std::uint32_t index(int i, int pending, int pen) {
        return static_cast<std::uint32_t>((i * 2 + pending) * PENS + pen);
    }
    Entry& at(int i, int pending, int pen) { return table_[index(i, pending, pen)]; }
    // Column COLS + 1 stands for the pending wrap here and in move_cost and append_move.
    static int x_of(std::uint32_t idx) {
        const int node = static_cast<int>(idx / PENS), i = node / 2;
        return node % 2 ? COLS + 1 : i % COLS + 1;
    }
    // With 80 columns, i = 80 with the wrap pending is still row 1, the row just filled. Without
    // it, the cursor is already on row 2.
    static int y_of(std::uint32_t idx) {
        const int node = static_cast<int>(idx / PENS), i = node / 2;
        return node % 2 ? i / COLS : i / COLS + 1;
    }
    static int cell_of(std::uint32_t idx) { return static_cast<int>(idx / PENS) / 2; }

    void relax(int i, int pending, int pen, std::uint32_t from_idx, const Entry& from,
               std::size_t g, std::size_t s, std::size_t m, std::size_t e, Kind kind, int n = 0);
    void seed();
    void print_edges(int i, int pending, int pen, const Entry& here);
    void jump_edges(int i, int pending, const int* live, int n_live);
    void erase_edges(int i, const int* live, int n_live);
    void end_here(std::uint32_t idx, const Entry& here, int x, int y, std::size_t e, Kind kind,
                  int n);
    // Targets for a jump once every must cell before `from` is done.
    void targets(int from, int& lo, int& hi) const;

    const Cell* target_;
    const bool* must_;
    Pen start_;
    bool visible_;
    int cx_, cy_;
    int next_must_[N + 1];
    std::vector<Entry> table_;
    Entry best_;
    int best_x_ = 1, best_y_ = 1;  // where the stream ends before the cursor is placed
    Pen best_end_;
};

// Offers one way to reach a state and keeps it only if it is strictly cheaper, so on a tie the
// first one found stays. The link to from_idx is what emit follows back.
void Search::relax(int i, int pending, int pen, std::uint32_t from_idx, const Entry& from,
                   std::size_t g, std::size_t s, std::size_t m, std::size_t e, Kind kind, int n) {
    const std::uint64_t cost = from.cost + g + s + m + e;
    Entry& to = at(i, pending, pen);
    if (cost >= to.cost) return;
    to.cost = static_cast<std::uint32_t>(cost);
    to.glyph = static_cast<std::uint16_t>(from.glyph + g);
    to.sgr = static_cast<std::uint16_t>(from.sgr + s);
    to.motion = static_cast<std::uint16_t>(from.motion + m);
    to.erase = static_cast<std::uint16_t>(from.erase + e);
    to.from = from_idx;
    to.kind = kind;
    to.n = static_cast<std::uint8_t>(n);
}

// Closes a path. A visible cursor still has to be moved to its place, and that move counts, so a
// path that ends near the cursor may win. A hidden one may stay where it is. best_end_ records the
// state of the terminal after the stream.
void Search::end_here(std::uint32_t idx, const Entry& here, int x, int y, std::size_t e, Kind kind,
                      int n) {
    std::size_t place = 0;
    if (visible_ && (x != cx_ || y != cy_)) place = move_cost(x, y, cx_, cy_);
    const std::uint64_t cost = here.cost + e + place;
    if (cost >= best_.cost) return;
    best_ = here;
    best_.cost = static_cast<std::uint32_t>(cost);
    best_.motion = static_cast<std::uint16_t>(here.motion + place);
    best_.erase = static_cast<std::uint16_t>(here.erase + e);
    best_.from = idx;
    best_.kind = kind;
    best_.n = static_cast<std::uint8_t>(n);
    best_x_ = x;
    best_y_ = y;
    const int pen = static_cast<int>(idx % PENS);
    best_end_.known = true;
    best_end_.x = place ? cx_ : x;
    best_end_.y = place ? cy_ : y;
    best_end_.fg = pen_fg(pen);
    best_end_.bg = pen_bg(pen);
}

// Landing is allowed from the start of the next must cell's row, but not before from, up to that
// cell itself. With 80 columns, from = 10 and cell 170 next, that is 160 to 170. Landing early
// pays when printing a few unchanged cells costs less than a longer address. The caller has to
// make sure that a must cell is left.
void Search::targets(int from, int& lo, int& hi) const {
    hi = next_must_[from];
    lo = std::max(from, hi / COLS * COLS);
}

void Search::seed() {
    const int pen = pen_of(start_.fg, start_.bg);
    const Entry zero{0};
    const int first = next_must_[0];
    // best_.from stays NONE here, which tells emit that there is no path. The table stays
    // unreached, so run finds nothing that could replace this result.
    if (first == N) {
        // Nothing to change; a cursor that shows may have to be placed.
        best_ = zero;
        best_end_ = start_;
        if (visible_ && (!start_.known || start_.x != cx_ || start_.y != cy_)) {
            best_.motion = static_cast<std::uint16_t>(
                start_.known ? move_cost(start_.x, start_.y, cx_, cy_) : cup_cost(cx_, cy_));
            best_.cost = best_.motion;
            best_end_.known = true;
            best_end_.x = cx_;
            best_end_.y = cy_;
        }
        return;
    }
    int lo, hi;
    targets(0, lo, hi);
    // An unknown start position leaves just the absolute move, since the others count from where
    // the cursor is.
    for (int t = lo; t <= hi; ++t) {
        const int tx = t % COLS + 1, ty = t / COLS + 1;
        relax(t, 0, pen, NONE, zero, 0, 0,
              start_.known ? move_cost(start_.x, start_.y, tx, ty) : cup_cost(tx, ty), 0,
              SEED_MOVE);
    }
    if (!start_.known) return;
    // Already standing before the first change: print from here.
    const int here = (start_.y - 1) * COLS + (start_.x - 1);
    // Starting in place costs nothing, but only at or before the first change, as the search never
    // goes back. With the wrap pending the next cell is the first of the row below, and the last
    // row has none below it.
    if (start_.x <= COLS && here <= first) relax(here, 0, pen, NONE, zero, 0, 0, 0, 0, SEED_STAY);
    if (start_.x > COLS && start_.y < ROWS && start_.y * COLS <= first)
        relax(start_.y * COLS, 1, pen, NONE, zero, 0, 0, 0, 0, SEED_STAY);
}

// Prints cell i, whether it must change or not: target_ holds the right contents either way, and a
// few unchanged glyphs can be cheaper than a move across them.
void Search::print_edges(int i, int pending, int pen, const Entry& here) {
    const Cell& c = target_[i];
    const int fg = pen_fg(pen), bg = pen_bg(pen);
    const std::size_t g = shell::utf8_length(c.ch);
    const int next = i + 1;
    const int next_pending = next % COLS == 0 ? 1 : 0;
    const std::uint32_t from = index(i, pending, pen);  // after column 80 the print wraps
    if (c.ch != U' ') {
        relax(next, next_pending, pen_of(c.fg, c.bg), from, here, g, sgr_cost(fg, bg, c.fg, c.bg),
              0, 0, PRINT);
        return;
    }
    // A blank needs only its background; the foreground may stay or be set
    // now, in the same sequence, for what follows.
    relax(next, next_pending, pen_of(fg, c.bg), from, here, g, sgr_cost(fg, bg, -1, c.bg), 0, 0,
          PRINT);
    // Setting both colours in one sequence saves the second frame of bytes: foreground and
    // background below 8 cost 8 together and 5 + 5 = 10 apart.
    for (int f = 0; f < 16; ++f)
        if (f != fg)
            relax(next, next_pending, pen_of(f, c.bg), from, here, g, sgr_cost(fg, bg, f, c.bg), 0,
                  0, PRINT);
}

// Moves on without printing. There is nothing to do when no change is left or the cursor already
// stands on it. The price does not depend on the pen, so it is worked out once per target.
void Search::jump_edges(int i, int pending, const int* live, int n_live) {
    const int m = next_must_[i];
    if (m == N || (m == i && !pending)) return;
    int lo, hi;
    targets(i, lo, hi);
    // A target has to lie ahead of i, so that the state is filled before the pass gets there. With
    // the wrap pending, cell i itself is allowed, since run handles that state next.
    if (!pending) lo = std::max(lo, i + 1);
    const int fx = pending ? COLS + 1 : i % COLS + 1;
    const int fy = pending ? i / COLS : i / COLS + 1;
    for (int t = lo; t <= hi; ++t) {
        const std::size_t m_cost = move_cost(fx, fy, t % COLS + 1, t / COLS + 1);
        for (int k = 0; k < n_live; ++k) {
            const std::uint32_t from = index(i, pending, live[k]);
            relax(t, 0, live[k], from, table_[from], 0, 0, m_cost, 0, JUMP);
        }
    }
}

// Erases blanks from the cursor on. An erase fills with the pen's background, so only pens that
// already have the cell's background qualify. Their foreground does not matter. One background
// goes with 17 foregrounds, hence the size of pens.
void Search::erase_edges(int i, const int* live, int n_live) {
    const int bg = target_[i].bg;
    if (target_[i].ch != U' ') return;
    int pens[17], n_pens = 0;
    for (int k = 0; k < n_live; ++k)
        if (pen_bg(live[k]) == bg) pens[n_pens++] = live[k];
    if (n_pens == 0) return;
    const int fx = i % COLS + 1, fy = i / COLS + 1;
    const int row_end = (i / COLS + 1) * COLS;
    int len = 0;
    while (i + len < row_end && target_[i + len].ch == U' ' && target_[i + len].bg == bg) ++len;
    // Useful lengths end on a cell that must change or at the end of the row, where EL erases the
    // rest for 3 bytes: for 12 blanks ECH takes 5.
    for (int n = 1; n <= len; ++n) {
        const int e = i + n;
        // Erasing past the last changed cell of the run only adds digits.
        if (!must_[e - 1] && e != row_end) continue;
        std::size_t e_cost = csi_count(n);                            // ECH
        if (e == row_end) e_cost = std::min<std::size_t>(e_cost, 3);  // EL
        // No change is left behind the erased cells, so the stream can end here. Erasing does not
        // move the cursor, which still stands at fx, fy.
        if (next_must_[e] == N) {
            for (int k = 0; k < n_pens; ++k) {
                const std::uint32_t from = index(i, 0, pens[k]);
                end_here(from, table_[from], fx, fy, e_cost, END_ERASE, n);
            }
            continue;
        }
        // The erase and the move after it form one edge, because the cursor is still on cell i
        // while the cells up to e are done, and no state of the table describes that.
        int lo, hi;
        targets(e, lo, hi);
        for (int t = lo; t <= hi; ++t) {
            const std::size_t m_cost = move_cost(fx, fy, t % COLS + 1, t / COLS + 1);
            for (int k = 0; k < n_pens; ++k) {
                const std::uint32_t from = index(i, 0, pens[k]);
                relax(t, 0, pens[k], from, table_[from], 0, 0, m_cost, e_cost, ERASE_JUMP, n);
            }
        }
    }
}

Entry Search::run(Pen& end) {
    seed();
    int live[PENS];
    for (int i = 0; i <= N; ++i) {
        // Pending comes first because a jump can lead from there to the same cell without the
        // pending wrap. In this order an entry is final by the time its edges are followed.
        for (int pending = 1; pending >= 0; --pending) {
            const Entry* row = &at(i, pending, 0);
            const int x = pending ? COLS + 1 : i % COLS + 1;
            const int y = pending ? i / COLS : i / COLS + 1;
            int n_live = 0;
            for (int pen = 0; pen < PENS; ++pen)
                if (row[pen].cost != INF) live[n_live++] = pen;
            for (int k = 0; k < n_live; ++k) {
                const int pen = live[k];
                // Ending is possible as soon as nothing is left to change, but the prints go on,
                // since they may bring the cursor to its place for less than a move.
                if (next_must_[i] == N) end_here(index(i, pending, pen), row[pen], x, y, 0, END, 0);
                if (i < N) print_edges(i, pending, pen, row[pen]);
            }
            if (i == N || n_live == 0) continue;
            jump_edges(i, pending, live, n_live);
            if (!pending) erase_edges(i, live, n_live);
        }
    }
    end = best_end_;
    return best_;
}

// EL is taken only where it is shorter. For a single cell ECH has 3 bytes as well, which agrees
// with the price in erase_edges.
void append_erase(std::string& out, int n, bool to_row_end) {
    if (to_row_end && csi_count(n) > 3)
        out += "\x1b[K";
    else
        append_csi(out, n, 'X');
}

void Search::emit(std::string& out) const {
    if (best_.from == NONE) {  // nothing changed
        if (best_.motion == 0) return;
        if (start_.known)
            append_move(out, start_.x, start_.y, cx_, cy_);
        else
            append_cup(out, cx_, cy_);
        return;
    }
    // The entries from the first to the last, then each edge's bytes.
    std::vector<std::uint32_t> path;
    // The links lead from the end to the start, so the path is collected backwards and then turned
    // round.
    for (std::uint32_t idx = best_.from; idx != NONE; idx = table_[idx].from) path.push_back(idx);
    std::reverse(path.begin(), path.end());
    for (std::size_t k = 0; k < path.size(); ++k) {
        const std::uint32_t idx = path[k];
        const Entry& e = table_[idx];
        const int tx = x_of(idx), ty = y_of(idx);
        switch (e.kind) {
            case SEED_MOVE:
                if (start_.known)
                    append_move(out, start_.x, start_.y, tx, ty);
                else
                    append_cup(out, tx, ty);
                break;
            case SEED_STAY: break;
            case PRINT: {
                const int prev = static_cast<int>(e.from % PENS),
                          pen = static_cast<int>(idx % PENS);
                // The pens before and after the print are read from the two indexes. An unchanged
                // foreground is passed as -1, so that a blank printed while the foreground is
                // unknown asks for none.
                append_sgr(out, pen_fg(prev), pen_bg(prev),
                           pen_fg(pen) == pen_fg(prev) ? -1 : pen_fg(pen), pen_bg(pen));
                // A print leads from cell i to i + 1, so the glyph is the one of the cell the edge
                // came from.
                shell::utf8_append(out, target_[cell_of(e.from)].ch);
                break;
            }
            case JUMP: append_move(out, x_of(e.from), y_of(e.from), tx, ty); break;
            case ERASE_JUMP: {
                const int fx = x_of(e.from);
                // The erase reaches the end of the row when the cells before it and those erased
                // fill it: column 71 with 10 cells gives 70 + 10 = 80.
                append_erase(out, e.n, fx - 1 + e.n == COLS);
                append_move(out, fx, y_of(e.from), tx, ty);
                break;
            }
            default: break;
        }
    }
    if (best_.kind == END_ERASE) append_erase(out, best_.n, best_x_ - 1 + best_.n == COLS);
    if (visible_ && (best_x_ != cx_ || best_y_ != cy_))
        append_move(out, best_x_, best_y_, cx_, cy_);
}

}  // namespace

// A blank shows no foreground, so two blanks with the same background count as equal whatever
// their foregrounds.
bool looks_same(const Cell& a, const Cell& b) {
    return a.ch == b.ch && a.bg == b.bg && (a.ch == U' ' || a.fg == b.fg);
}

std::size_t cup_cost(int x, int y) {
    return 3 + (y > 1 ? digits(y) : 0) + (x > 1 ? 1 + digits(x) : 0);
}

// The lesser of one absolute move and a vertical plus a horizontal one. From column 20 of row 5 to
// column 1 of row 6 a line feed and a CR make 2 bytes, against 4 for CUP. Staying in place costs
// 0.
std::size_t move_cost(int fx, int fy, int tx, int ty) {
    if (fx > COLS)  // after column 80 only absolute moves and CR are sure
        return std::min(cup_cost(tx, ty), 1 + vertical(fy, ty) + horizontal(1, tx));
    return std::min(cup_cost(tx, ty), vertical(fy, ty) + horizontal(fx, tx));
}

// Makes the same comparison as move_cost, with ties going to CUP. After the CR the cursor is in
// column 1 and the rest goes on as a normal move.
void append_move(std::string& out, int fx, int fy, int tx, int ty) {
    if (fx > COLS) {
        if (cup_cost(tx, ty) <= 1 + vertical(fy, ty) + horizontal(1, tx)) {
            append_cup(out, tx, ty);
            return;
        }
        out += '\r';
        fx = 1;
    } else if (cup_cost(tx, ty) <= vertical(fy, ty) + horizontal(fx, tx)) {
        if (fx != tx || fy != ty) append_cup(out, tx, ty);
        return;
    }
    append_vertical(out, fy, ty);
    append_horizontal(out, fx, tx);
}

// A negative target colour means that it does not matter and is left alone. A start colour of -1
// equals no wanted colour, so it is always set.
std::size_t sgr_cost(int fg_from, int bg_from, int fg_to, int bg_to) {
    const bool fg = fg_to >= 0 && fg_to != fg_from;
    const bool bg = bg_to >= 0 && bg_to != bg_from;
    const std::size_t bg_len = bg_to >= 8 ? 3 : 2;  // 100-107 or 40-47
    if (fg && bg) return 3 + 2 + 1 + bg_len;
    if (fg) return 3 + 2;
    if (bg) return 2 + bg_len + 1;
    return 0;
}

// The low three bits pick the colour and 8 and above the bright range. Foreground 12 on background
// 1 becomes ESC [ 91;44 m, the 8 bytes that sgr_cost counts.
void append_sgr(std::string& out, int fg_from, int bg_from, int fg_to, int bg_to) {
    const bool fg = fg_to >= 0 && fg_to != fg_from;
    const bool bg = bg_to >= 0 && bg_to != bg_from;
    if (!fg && !bg) return;
    out += "\x1b[";
    if (fg) out += std::to_string((fg_to < 8 ? 30 : 90) + ansi(fg_to & 7));
    if (fg && bg) out += ';';
    if (bg) out += std::to_string((bg_to < 8 ? 40 : 100) + ansi(bg_to & 7));
    out += 'm';
}

// front may be null when the contents of the terminal are unknown. pen goes in as the terminal's
// present state and comes back as its state after the stream, even when no stream is asked for.
// The static arrays are shared between calls, so two threads must not be in here at once.
Cost cheapest(const Screen* front, const Screen& back, Pen& pen, std::string* stream) {
    static Cell target[N];
    static bool must[N];
    for (int i = 0; i < N; ++i) target[i] = back.cells[i / COLS][i % COLS];

    Cost best;
    std::size_t best_total = SIZE_MAX;
    Pen best_end;
    std::string best_stream;
    const int shown = back.cursor_visible ? 1 : 0;
    // Showing or hiding the cursor takes 6 bytes. They are the same for each option, so they are
    // kept out of the comparison and reported on their own.
    const std::size_t cursor = pen.cursor_shown == shown ? 0 : 6;
    // The changed cells; or, for the price of ED in one background, every
    // cell that differs from a blank of it. Unknown contents: every cell.
    for (int option = 0; option <= 16; ++option) {
        Pen start = pen;
        std::size_t pre_sgr = 0, pre_erase = 0;
        if (option == 0) {
            for (int i = 0; i < N; ++i)
                must[i] = !front || !looks_same(front->cells[i / COLS][i % COLS], target[i]);
        } else {
            const int bg = option - 1;
            pre_sgr = sgr_cost(start.fg, start.bg, -1, bg);
            // ED clears in the current background, so that colour is set first. It leaves the
            // cursor where it was, and the search goes on from the same position with the new
            // background.
            pre_erase = 4;  // CSI 2 J
            start.bg = bg;
            const Cell blank{U' ', 0, static_cast<std::uint8_t>(bg)};
            for (int i = 0; i < N; ++i) must[i] = !looks_same(blank, target[i]);
        }
        // Every character to print costs at least a byte; blanks may be erased.
        std::size_t floor = pre_sgr + pre_erase;
        // A lower bound that saves searches: if 500 glyphs remain after a clear, that option costs
        // at least 504 bytes and is skipped once another has reached 300.
        for (int i = 0; i < N; ++i) floor += must[i] && target[i].ch != U' ' ? 1 : 0;
        if (floor >= best_total) continue;
        Pen end;
        Search search(target, must, start, back.cursor_visible, back.cursor_x, back.cursor_y);
        const Entry e = search.run(end);
        const std::size_t total = e.cost + pre_sgr + pre_erase;
        // Only a strictly smaller total replaces the best, so on a tie the plain update, tried
        // first, is kept.
        if (total >= best_total) continue;
        best_total = total;
        best.glyph = e.glyph;
        best.sgr = e.sgr + pre_sgr;
        best.motion = e.motion;
        best.erase = e.erase + pre_erase;
        best_end = end;
        if (stream) {
            best_stream.clear();
            // The bytes have to follow the order the costs assume: cursor visibility, background,
            // clear, then the path, whose start already counts on the cleared screen and the new
            // background.
            if (cursor) best_stream += shown ? "\x1b[?25h" : "\x1b[?25l";
            if (option > 0) {
                append_sgr(best_stream, pen.fg, pen.bg, -1, option - 1);
                best_stream += "\x1b[2J";
            }
            search.emit(best_stream);
        }
    }
    best.cursor = cursor;
    // The search knows nothing of cursor visibility, so it is entered here, before the state goes
    // back to the caller for the next frame.
    best_end.cursor_shown = shown;
    pen = best_end;
    if (stream) *stream = best_stream;
    return best;
}

}  // namespace bench
