/*
 * Plays the terminal for the tests: feed takes output bytes, and a small state machine sorts them
 * into text, control bytes and escape sequences, which update the cells, the cursor and the
 * current colours. The state lasts between calls, so a sequence or a UTF-8 character may be split
 * over two feeds. Whatever it does not know, or what depends on the terminal, is added to faults
 * instead of stopping the run. Afterwards mismatch compares the cells with the screen the program
 * meant to show. Colours are classic numbers 0 to 15, with -1 for the terminal's default and -2
 * for a colour that cannot be matched.
 */
#include "tests/terminal/emulator.h"

#include <algorithm>
#include <cstdlib>

#include "shell/terminal/glyphs.h"

namespace term_test {
namespace {

// The index is the classic colour number, so 1 is blue and 4 is red, the reverse of the ANSI
// order.
constexpr int PALETTE[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// ANSI colour order back to the classic one: red and blue bits swap.
int classic(int ansi) { return ((ansi & 1) << 2) | (ansi & 2) | ((ansi & 4) >> 2); }

int clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

int palette_index(int r, int g, int b) {
    for (int i = 0; i < 16; ++i)
        if (PALETTE[i][0] == r && PALETTE[i][1] == g && PALETTE[i][2] == b) return i;
    // Kept apart from -1, which stands for the default colour.
    return -2;
}

// What the 256-colour palette holds above the terminal's own 16: a
// 6 x 6 x 6 cube, then a grey ramp.
Rgb256 rgb_256(int n) {
    // n must be 16 to 255, which sgr checks before the call; a smaller one could index before the
    // table.
    static constexpr int LEVELS[6] = {0, 95, 135, 175, 215, 255};
    if (n >= 232) return {8 + 10 * (n - 232), 8 + 10 * (n - 232), 8 + 10 * (n - 232)};
    n -= 16;
    // For n = 124 the rest is 108, with the digits 3, 0, 0 in base 6: {175, 0, 0}.
    return {LEVELS[n / 36], LEVELS[n / 6 % 6], LEVELS[n % 6]};
}

int nearest_console_colour(const Rgb256& c) {
    int best = 0, best_d = 1 << 30;
    for (int i = 0; i < 16; ++i) {
        const int dr = PALETTE[i][0] - c.r, dg = PALETTE[i][1] - c.g, db = PALETTE[i][2] - c.b;
        const int d = dr * dr + dg * dg + db * db;
        // On a tie the lower colour number stays. The start value is above the largest possible
        // distance, 3 x 255 x 255.
        if (d < best_d) best = i, best_d = d;
    }
    return best;
}

void Emulator::feed(std::string_view bytes) {
    // The cast keeps bytes from 0x80 up positive where char is signed.
    for (char c : bytes) byte(static_cast<unsigned char>(c));
}

void Emulator::byte(unsigned char b) {
    if (state_ == ESCAPE) {
        if (b == '[') {
            state_ = CSI;
            params_.clear();
        } else if (b == 'M') {
            relative("RI");
            reverse_index();
            state_ = GROUND;
        } else {
            faults.push_back(std::string("ESC ") + static_cast<char>(b));
            state_ = GROUND;
        }
        return;
    }
    if (state_ == CSI) {
        // A byte in this range ends the sequence; all others, the leading '?' included, are
        // collected as parameters.
        if (b >= 0x40 && b <= 0x7E) {
            state_ = GROUND;
            sequence(static_cast<char>(b));
        } else {
            params_ += static_cast<char>(b);
        }
        return;
    }
    if (b == 0x1B) {
        state_ = ESCAPE;
    } else if (b < 0x20 || b == 0x7F) {
        control(b);
    } else if (!utf8_ || b < 0x80) {
        // Without UTF-8 each byte fills one cell under its own number, which is also how mismatch
        // compares it.
        print(b);
    } else if ((b & 0xC0) == 0x80 && utf8_left_ > 0) {
        code_ = (code_ << 6) | (b & 0x3F);
        if (--utf8_left_ == 0) print(code_);
    } else {
        // The lead byte tells how many bytes follow, and the mask keeps its data bits. For µ, C2
        // B5: one byte follows, code_ starts at 2, then 2 x 64 + 0x35 = 0xB5.
        utf8_left_ = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
        code_ = b & (0x3F >> utf8_left_);
    }
}

void Emulator::print(char32_t c) {
    if (pending_wrap) {
        x = 1;
        line_feed();
        pending_wrap = false;
    }
    cell(x, y) = {c, fg, bg};
    // After the last column the cursor waits, and only the next character wraps. Wrapping at once
    // would scroll the screen as soon as the bottom right cell was written.
    if (x == cols_) {
        pending_wrap = true;
    } else {
        ++x;
    }
}

// Terminals differ on where the cursor stands while a wrap is pending, so a movement that starts
// from there is recorded. Dropping the wrap lets the run go on from the last column.
void Emulator::relative(const char* what) {
    if (pending_wrap) faults.push_back(std::string(what) + " right after the last column");
    pending_wrap = false;
}

void Emulator::control(unsigned char b) {
    if (b == '\r') {
        relative("CR");
        x = 1;
    } else if (b == '\n') {
        relative("LF");
        // Moves down only; the column stays until a CR.
        line_feed();
    } else if (b == '\b') {
        relative("BS");
        if (x > 1) --x;
    } else {
        faults.push_back("control " + std::to_string(b));
    }
}

// At the top the screen scrolls down.
void Emulator::reverse_index() {
    if (y > 1) {
        --y;
        return;
    }
    // From the bottom up, so that each row is copied before it is overwritten.
    for (int r = rows_; r > 1; --r)
        for (int c = 1; c <= cols_; ++c) cell(c, r) = cell(c, r - 1);
    for (int c = 1; c <= cols_; ++c) cell(c, 1) = {U' ', fg, bg};
}

void Emulator::line_feed() {
    if (y < rows_) {
        ++y;
        return;
    }
    // From the top down here, for the same reason.
    for (int r = 1; r < rows_; ++r)
        for (int c = 1; c <= cols_; ++c) cell(c, r) = cell(c, r + 1);
    for (int c = 1; c <= cols_; ++c) cell(c, rows_) = {U' ', fg, bg};
}

// Erase fills with the current background (what terminals with bce do).
void Emulator::erase(int from, int to) {
    // A count that reaches past the right edge stops there, and the cursor does not move.
    for (int c = from; c <= to && c <= cols_; ++c) cell(c, y) = {U' ', fg, erase_fills ? bg : -1};
}

// Counts from 0. A parameter that is absent or empty gives the fallback: with "12;;5", number 1
// and number 3 fall back and number 2 is 5.
int Emulator::param(std::size_t i, int fallback) const {
    std::size_t start = 0;
    for (std::size_t k = 0; k < i; ++k) {
        start = params_.find(';', start);
        if (start == std::string::npos) return fallback;
        ++start;
    }
    const std::size_t end = params_.find(';', start);
    const std::string p = params_.substr(start, end == std::string::npos ? end : end - start);
    return p.empty() ? fallback : std::atoi(p.c_str());
}

void Emulator::sequence(char final) {
    // A count of 0 means 1, as on real terminals.
    const int n = param(0, 1) == 0 ? 1 : param(0, 1);
    if (!params_.empty() && params_[0] == '?') {
        const std::string mode = params_.substr(1);
        if (mode == "25" && (final == 'h' || final == 'l')) {
            cursor_shown = final == 'h';
        } else if (mode == "2026" && (final == 'h' || final == 'l')) {
            // True when the mode already is what the sequence asks for: a second start, or an end
            // without a start.
            if (synced == (final == 'h')) faults.push_back("sync nested or unbalanced");
            synced = final == 'h';
        } else {
            faults.push_back("mode ?" + mode + final);
        }
        return;
    }
    switch (final) {
        case 'H':
            // An absolute position does not depend on the pending wrap, so it is cleared without a
            // fault.
            pending_wrap = false;
            y = clamp(param(0, 1), 1, rows_);
            x = clamp(param(1, 1), 1, cols_);
            break;
        case 'A': relative("CUU"); y = clamp(y - n, 1, rows_); break;
        case 'B': relative("CUD"); y = clamp(y + n, 1, rows_); break;
        case 'C': relative("CUF"); x = clamp(x + n, 1, cols_); break;
        case 'D': relative("CUB"); x = clamp(x - n, 1, cols_); break;
        case 'G': relative("CHA"); x = clamp(param(0, 1), 1, cols_); break;
        case 'd': relative("VPA"); y = clamp(param(0, 1), 1, rows_); break;
        // With n = 3 at column 5 this clears columns 5 to 7.
        case 'X': relative("ECH"); erase(x, x + n - 1); break;
        case 'K': relative("EL"); erase(x, cols_); break;
        case 'J':
            if (params_ != "2") faults.push_back("ED " + params_);
            for (TermCell& c : cells_) c = {U' ', fg, erase_fills ? bg : -1};
            break;
        case 'm': sgr(); break;
        default: faults.push_back("CSI " + params_ + final);
    }
}

void Emulator::sgr() {
    // Empty parameters still make one round with p = 0, so a bare CSI m resets both colours. The
    // exit test stands at the end for that reason.
    for (std::size_t i = 0;; ++i) {
        const int p = param(i, 0);
        if (p == 0) fg = bg = -1;
        else if (p >= 30 && p <= 37) fg = classic(p - 30);
        else if (p >= 90 && p <= 97) fg = classic(p - 90) + 8;
        else if (p >= 40 && p <= 47) bg = classic(p - 40);
        else if (p >= 100 && p <= 107) bg = classic(p - 100) + 8;
        else if ((p == 38 || p == 48) && param(i + 1, 0) == 2) {
            const int c = palette_index(param(i + 2, -1), param(i + 3, -1), param(i + 4, -1));
            (p == 38 ? fg : bg) = c;
            // Together with the ++i of the loop this steps over all five numbers of 38;2;r;g;b.
            i += 4;
        } else if ((p == 38 || p == 48) && param(i + 1, 0) == 5) {
            // 38;5;124 stands for {175, 0, 0}, which is nearest to classic 4, {170, 0, 0}.
            const int n = param(i + 2, -1);
            // The first 16 are the terminal's own: not what a colour is sent as.
            (p == 38 ? fg : bg) = n >= 16 && n <= 255 ? nearest_console_colour(rgb_256(n)) : -2;
            i += 2;
        } else {
            // Attributes without a colour, such as 1 for bold, end up here too.
            faults.push_back("SGR " + std::to_string(p));
        }
        const std::size_t count = 1 + static_cast<std::size_t>(std::count(params_.begin(), params_.end(), ';'));
        if (i + 1 >= count) break;
    }
}

// Describes the first differing cell, row by row, or returns an empty string when all agree.
std::string mismatch(const shell::Screen& want, const Emulator& got, bool utf8) {
    for (int y = 1; y <= shell::ROWS; ++y) {
        for (int x = 1; x <= shell::COLS; ++x) {
            const shell::Cell& w = want.at(x, y);
            const TermCell& g = got.at(x, y);
            char bytes[shell::term::GLYPH_MAX];
            shell::term::encode_glyph(w.ch, utf8, bytes);
            const char32_t shown = utf8 ? w.ch : static_cast<unsigned char>(bytes[0]);
            // The foreground of a blank cannot be seen, so it may differ; its background may not.
            if (g.ch == shown && g.bg == w.bg && (shown == U' ' || g.fg == w.fg)) continue;
            return "cell (" + std::to_string(x) + "," + std::to_string(y) + "): want U+" +
                   std::to_string(static_cast<unsigned>(shown)) + " fg " + std::to_string(w.fg) +
                   " bg " + std::to_string(w.bg) + ", got U+" + std::to_string(static_cast<unsigned>(g.ch)) +
                   " fg " + std::to_string(g.fg) + " bg " + std::to_string(g.bg);
        }
    }
    return "";
}

}  // namespace term_test
