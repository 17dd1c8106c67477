// Every control sequence the programs send: the fixed ones named below,
// and those with numbers in them built by the functions further down:
// cursor motion (the cheapest of CUP and the relative moves: CR, LF, BS,
// RI, CUF/CUB/CUU/CUD, CHA, VPA), colours, erasing. Positions are 1-based;
// a column of 0 means the terminal's cursor position is not known. What
// terminals send back is read by the key decoder.
#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/terminal/colour_mode.h"
#include "shell/terminal/out.h"

namespace shell::term {

// ---- fixed sequences -----------------------------------------------------

// Control sequence introducer: the start of all but RI.
constexpr char CSI[] = "\x1b[";
// Reverse index: the cursor one row up, in its column.
constexpr char RI[] = "\x1bM";
// Erase in line: blanks from the cursor to the end of its row.
constexpr char ERASE_LINE[] = "\x1b[K";
// Erase in display: the whole screen blank; the cursor stays.
constexpr char ERASE_SCREEN[] = "\x1b[2J";
// The cursor to the top left cell.
constexpr char CURSOR_HOME[] = "\x1b[H";
// The cursor to the first column of row 25, the last of the screen.
constexpr char CURSOR_LAST_ROW[] = "\x1b[25H";
// SGR 0: colours and every other attribute back to the terminal's own.
constexpr char ATTRIBUTES_RESET[] = "\x1b[0m";
// DECTCEM: the cursor hidden or shown.
constexpr char CURSOR_HIDE[] = "\x1b[?25l";
constexpr char CURSOR_SHOW[] = "\x1b[?25h";
// Synchronized output (mode 2026): the terminal holds what comes between
// the two and shows it at once, not as it is drawn.
constexpr char SYNC_BEGIN[] = "\x1b[?2026h";
constexpr char SYNC_END[] = "\x1b[?2026l";
// CPR: where is the cursor? Answered CSI row ; column R.
constexpr char ASK_CURSOR[] = "\x1b[6n";
// xterm's modes 1036 and 1039 make Meta and Alt send ESC before the key
// (by default xterm sends an 8-bit character the key decoder cannot tell
// from a letter): the user's own setting kept (XTSAVE), then on while the
// program runs, and given back (XTRESTORE) on every way out.
constexpr char ALT_SENDS_ESC_SAVE[] = "\x1b[?1036;1039s";
constexpr char ALT_SENDS_ESC_SET[] = "\x1b[?1036;1039h";
constexpr char ALT_SENDS_ESC_RESTORE[] = "\x1b[?1036;1039r";

// Sequences and text joined at compile time into one string.
template <std::size_t N>
struct Joined {
    char text[N];
    constexpr const char* c_str() const { return text; }
    constexpr std::size_t size() const { return N - 1; }
};

template <std::size_t... N>
constexpr Joined<(N + ...) - sizeof...(N) + 1> join(const char (&... parts)[N]) {
    Joined<(N + ...) - sizeof...(N) + 1> out{};
    std::size_t at = 0;
    auto append = [&out, &at](const char* part, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) out.text[at++] = part[i];
    };
    (append(parts, N - 1), ...);
    out.text[at] = '\0';
    return out;
}

constexpr auto ALT_SENDS_ESC_ON = join(ALT_SENDS_ESC_SAVE, ALT_SENDS_ESC_SET);

// ---- sequences with numbers ------------------------------------------------

// Moves the cursor from (fx, fy) to (tx, ty) with the fewest bytes.
void move(Out& out, int fx, int fy, int tx, int ty);
std::size_t move_cost(int fx, int fy, int tx, int ty);
void cup(Out& out, int x, int y);
std::size_t cup_cost(int x, int y);

// Sets the foreground and/or background (-1: leave that one alone);
// reset: all attributes back to normal first.
void sgr(Out& out, ColourMode mode, int fg, int bg, bool reset = false);
std::size_t sgr_cost(ColourMode mode, int fg, int bg);
// The entry of the 256-colour palette a console colour is sent as, and
// its exact colour in 24-bit.
int palette_256(int c);
struct Rgb {
    std::uint8_t r, g, b;
};
const Rgb& classic_rgb(int c);
// Blanks n cells from the cursor in the current background; the cursor
// stays.
void ech(Out& out, int n);
std::size_t ech_cost(int n);
// Blanks from the cursor to the end of the line; the cursor stays.
void el(Out& out);
constexpr std::size_t EL_COST = sizeof ERASE_LINE - 1;

}  // namespace shell::term
