#include "shell/terminal/ansi.h"

#include <cstdint>

namespace shell::term {
namespace {

// Console colours are in the classic order (1 blue, 4 red); ANSI swaps the
// red and blue bits.
int ansi_index(int c) { return ((c & 1) << 2) | (c & 2) | ((c & 4) >> 2); }

constexpr Rgb PALETTE[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// The entries of the 256-colour palette nearest to the classic colours:
// its 6 x 6 x 6 cube and grey ramp are the same in every terminal, where its
// first 16 are the terminal's own.
constexpr std::uint8_t NEAREST_256[16] = {16,  19, 34, 37, 124, 127, 130, 248,
                                          240, 63, 83, 87, 203, 207, 227, 231};

std::size_t digits(unsigned n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }

// One colour parameter; layer 0 foreground, 10 background.
void colour(Out& out, ColourMode mode, int c, int layer) {
    if (mode == ColourMode::TRUECOLOR) {
        const Rgb& rgb = PALETTE[c & 15];
        out.num(38 + layer);
        out.put(";2;");
        out.num(rgb.r);
        out.put(';');
        out.num(rgb.g);
        out.put(';');
        out.num(rgb.b);
        return;
    }
    if (mode == ColourMode::ANSI256) {
        out.num(38 + layer);
        out.put(";5;");
        out.num(NEAREST_256[c & 15]);
        return;
    }
    out.num((c & 8 ? 90 : 30) + layer + ansi_index(c & 7));
}

std::size_t colour_cost(ColourMode mode, int c, int layer) {
    if (mode == ColourMode::TRUECOLOR) {
        const Rgb& rgb = PALETTE[c & 15];
        return 5 + digits(rgb.r) + 1 + digits(rgb.g) + 1 + digits(rgb.b);
    }
    if (mode == ColourMode::ANSI256) return 5 + digits(NEAREST_256[c & 15]);
    return layer && (c & 8) ? 3 : 2;
}

// CSI n <final>, with the n left out where it is 1.
void csi(Out& out, int n, char final) {
    out.put(CSI);
    if (n != 1) out.num(static_cast<unsigned>(n));
    out.put(final);
}

std::size_t csi_cost(int n) { return n == 1 ? 3 : 3 + digits(static_cast<unsigned>(n)); }

int distance(int from, int to) { return from < to ? to - from : from - to; }

// The ways to move within a row (sideways) and within a column (up or
// down), each with what it costs; every vertical one keeps the column
// (line feeds bring no carriage return, output processing is off), every
// sideways one the row.
struct Way {
    bool (*fits)(int from, int to);
    std::size_t (*cost)(int from, int to);
    void (*emit)(Out& out, int from, int to);
};

bool any(int, int) { return true; }
bool back(int from, int to) { return to < from; }
bool ahead(int from, int to) { return to > from; }

void repeat(Out& out, int n, const char* what) {
    for (; n > 0; --n) out.put(what);
}

constexpr Way SIDEWAYS[] = {
    {any,  // CUF, CUB
     [](int from, int to) { return csi_cost(distance(from, to)); },
     [](Out& out, int from, int to) { csi(out, distance(from, to), from < to ? 'C' : 'D'); }},
    {any,  // CR, then CUF
     [](int, int to) { return 1 + (to > 1 ? csi_cost(to - 1) : 0); },
     [](Out& out, int, int to) {
         out.put('\r');
         if (to > 1) csi(out, to - 1, 'C');
     }},
    {back,  // BS
     [](int from, int to) { return static_cast<std::size_t>(from - to); },
     [](Out& out, int from, int to) { repeat(out, from - to, "\b"); }},
    {any,  // CHA
     [](int, int to) { return csi_cost(to); }, [](Out& out, int, int to) { csi(out, to, 'G'); }},
};

constexpr Way UP_DOWN[] = {
    {any,  // CUD, CUU
     [](int from, int to) { return csi_cost(distance(from, to)); },
     [](Out& out, int from, int to) { csi(out, distance(from, to), from < to ? 'B' : 'A'); }},
    {ahead,  // LF
     [](int from, int to) { return static_cast<std::size_t>(to - from); },
     [](Out& out, int from, int to) { repeat(out, to - from, "\n"); }},
    {back,  // RI
     [](int from, int to) { return static_cast<std::size_t>(2 * (from - to)); },
     [](Out& out, int from, int to) { repeat(out, from - to, RI); }},
    {any,  // VPA
     [](int, int to) { return csi_cost(to); }, [](Out& out, int, int to) { csi(out, to, 'd'); }},
};

// The cheapest way of a table from one place to another; null: stay.
template <std::size_t N>
const Way* cheapest(const Way (&ways)[N], int from, int to, std::size_t& cost) {
    cost = 0;
    if (from == to) return nullptr;
    const Way* best = nullptr;
    for (const Way& way : ways) {
        if (!way.fits(from, to)) continue;
        const std::size_t c = way.cost(from, to);
        if (!best || c < cost) {
            best = &way;
            cost = c;
        }
    }
    return best;
}

// Sideways and up or down, each the cheapest way.
std::size_t relative_cost(int fx, int fy, int tx, int ty) {
    std::size_t vertical = 0, sideways = 0;
    cheapest(UP_DOWN, fy, ty, vertical);
    cheapest(SIDEWAYS, fx, tx, sideways);
    return vertical + sideways;
}

}  // namespace

int palette_256(int c) { return NEAREST_256[c & 15]; }
const Rgb& classic_rgb(int c) { return PALETTE[c & 15]; }

void cup(Out& out, int x, int y) {
    out.put(CSI);
    if (y != 1 || x != 1) out.num(static_cast<unsigned>(y));
    if (x != 1) {
        out.put(';');
        out.num(static_cast<unsigned>(x));
    }
    out.put('H');
}

std::size_t cup_cost(int x, int y) {
    if (x == 1) return y == 1 ? 3 : 3 + digits(static_cast<unsigned>(y));
    return 4 + digits(static_cast<unsigned>(y)) + digits(static_cast<unsigned>(x));
}

std::size_t move_cost(int fx, int fy, int tx, int ty) {
    if (fx == tx && fy == ty) return 0;
    const std::size_t absolute = cup_cost(tx, ty);
    if (fx == 0) return absolute;
    const std::size_t relative = relative_cost(fx, fy, tx, ty);
    return relative <= absolute ? relative : absolute;
}

void move(Out& out, int fx, int fy, int tx, int ty) {
    if (fx == tx && fy == ty) return;
    if (fx == 0 || cup_cost(tx, ty) < relative_cost(fx, fy, tx, ty)) return cup(out, tx, ty);
    std::size_t cost;
    if (const Way* way = cheapest(SIDEWAYS, fx, tx, cost)) way->emit(out, fx, tx);
    if (const Way* way = cheapest(UP_DOWN, fy, ty, cost)) way->emit(out, fy, ty);
}

void sgr(Out& out, ColourMode mode, int fg, int bg, bool reset) {
    if (fg < 0 && bg < 0 && !reset) return;
    out.put(CSI);
    if (reset) out.put(fg >= 0 || bg >= 0 ? "0;" : "0");
    if (fg >= 0) colour(out, mode, fg, 0);
    if (fg >= 0 && bg >= 0) out.put(';');
    if (bg >= 0) colour(out, mode, bg, 10);
    out.put('m');
}

std::size_t sgr_cost(ColourMode mode, int fg, int bg) {
    if (fg < 0 && bg < 0) return 0;
    std::size_t n = 3 + (fg >= 0 && bg >= 0 ? 1 : 0);
    if (fg >= 0) n += colour_cost(mode, fg, 0);
    if (bg >= 0) n += colour_cost(mode, bg, 10);
    return n;
}

void ech(Out& out, int n) { csi(out, n, 'X'); }
std::size_t ech_cost(int n) { return csi_cost(n); }
void el(Out& out) { out.put(ERASE_LINE); }

}  // namespace shell::term
