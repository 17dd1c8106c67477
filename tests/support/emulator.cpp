/*
 * Plays a terminal's byte stream onto a grid of cells, so that a test can compare the resulting
 * picture with a shell::Screen. feed() sends each byte through a state machine; finished
 * characters reach print(), and finished sequences change the cursor, colours or cells. Along the
 * way the bytes are charged to the counters in spent_, which take() hands out and clears.
 * Sequences not followed here are noted in unknown_, and doubtful use of the terminal in faults.
 * differences() then compares cells and cursor with the expected screen.
 */
#include "tests/support/emulator.h"

#include <cstdio>
#include <cstdlib>

#include "shell/console/utf8.h"

namespace testing_support {
namespace {

int clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// ANSI numbers red as 1 and blue as 4; the text palette the other way round.
int palette(int ansi) { return (ansi & 8) | ((ansi & 1) << 2) | (ansi & 2) | ((ansi & 4) >> 2); }

// Indexed by text palette number, the numbering palette() returns: ANSI red, 1, becomes 4, and
// RGB[4] is red.
constexpr int RGB[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// The text palette colour a 24-bit colour stands for; -2 when none.
int palette_index(int r, int g, int b) {
    for (int i = 0; i < 16; ++i)
        if (RGB[i][0] == r && RGB[i][1] == g && RGB[i][2] == b) return i;
    // Not -1, which stands for the terminal's default colour; an unmatched colour must not pass
    // for that.
    return -2;
}

}  // namespace

// What the 256-colour palette holds above the terminal's own 16: a
// 6 x 6 x 6 cube, then a grey ramp.
Rgb256 rgb_256(int n) {
    // n must be 16 to 255, which sgr() checks before it calls. 208 becomes 192, and 192 / 36 = 5,
    // 192 / 6 % 6 = 2 and 192 % 6 = 0 give {255, 135, 0}. The ramp runs from 8 at 232 to 238 at
    // 255.
    static constexpr int LEVELS[6] = {0, 95, 135, 175, 215, 255};
    if (n >= 232) return {8 + 10 * (n - 232), 8 + 10 * (n - 232), 8 + 10 * (n - 232)};
    n -= 16;
    return {LEVELS[n / 36], LEVELS[n / 6 % 6], LEVELS[n % 6]};
}

int nearest_console_colour(const Rgb256& c) {
    // The start value lies above the largest possible distance, 3 * 255 * 255 = 195075.
    int best = 0, best_d = 1 << 30;
    for (int i = 0; i < 16; ++i) {
        const int dr = RGB[i][0] - c.r, dg = RGB[i][1] - c.g, db = RGB[i][2] - c.b;
        const int d = dr * dr + dg * dg + db * db;
        // On a tie the lower number stays: {255, 135, 0} is 9725 away from both 6 and 12, and
        // gives 6.
        if (d < best_d) best = i, best_d = d;
    }
    return best;
}

Spent& Spent::operator+=(const Spent& o) {
    glyph += o.glyph, sgr += o.sgr, motion += o.motion, erase += o.erase, cursor += o.cursor,
        other += o.other;
    return *this;
}

Emulator::Emulator(bool utf8, int cols, int rows)
    : utf8_(utf8), cols_(cols), rows_(rows), cells_(static_cast<std::size_t>(cols * rows)) {}

// Clears the counters as it reads them, so each call covers the bytes fed since the last one.
Spent Emulator::take() {
    Spent s = spent_;
    spent_ = {};
    return s;
}

void Emulator::other_sequence() {
    // seq_len_ rather than the length of seq_, which osc_byte() stops filling at 64 bytes.
    spent_.other += seq_len_;
    std::string shown;
    for (char c : seq_) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Control bytes are made readable for the key in others_: 0x07 becomes ^G, since 7 + 64 is
        // 'G'.
        if (u == 0x1B)
            shown += "ESC";
        else if (u < 0x20)
            shown.append(1, '^').append(1, static_cast<char>(u + 64));
        else
            shown += c;
    }
    ++others_[shown];
}

void Emulator::put_unknown(const std::string& what) {
    // Keeps a long run of unknown input from flooding the failure message.
    if (unknown_.size() > 400) return;
    if (!unknown_.empty()) unknown_ += ' ';
    unknown_ += what;
}

// Called before a motion or erasure that starts from the cursor. While a wrap is pending, x still
// names the last column although the next character belongs on the next line, so such a use is
// recorded as a fault. The wrap is then dropped, and the caller goes on from the last column.
void Emulator::relative(const char* what) {
    if (pending_wrap) faults.push_back(std::string(what) + " right after the last column");
    pending_wrap = false;
}

// Finds the k-th parameter, counted from 0 and separated by semicolons. One that is empty or
// absent gives dflt, and so does 0 where dflt is positive, because a motion by 0 means 1. With
// "5;;7" and dflt 1, k = 1 gives 1 and k = 2 gives 7.
int Emulator::param(int k, int dflt) const {
    int index = 0;
    std::size_t start = 0;
    // Runs one step past the end, so that the last parameter is closed like the others.
    for (std::size_t i = 0; i <= params_.size(); ++i) {
        if (i == params_.size() || params_[i] == ';') {
            if (index == k) {
                if (i == start) return dflt;
                const int v = std::atoi(params_.c_str() + start);
                return v == 0 && dflt > 0 ? dflt : v;
            }
            ++index;
            start = i + 1;
        }
    }
    return dflt;
}

void Emulator::feed(std::string_view bytes) {
    for (char c : bytes) byte(static_cast<unsigned char>(c));
}

void Emulator::byte(unsigned char b) {
    switch (state_) {
        case GROUND: ground(b); break;
        case ESC: escape(b); break;
        // Exactly one byte follows ESC ( and its kin, and it ends the sequence whatever it is.
        case CHARSET:
            seq_ += static_cast<char>(b);
            ++seq_len_;
            other_sequence();
            state_ = GROUND;
            break;
        case OSC:
        case OSC_ESC: osc_byte(b); break;
        case CSI: csi_byte(b); break;
    }
}

void Emulator::ground(unsigned char b) {
    if (utf8_left_ > 0) {
        if ((b & 0xC0) == 0x80) {
            // Each continuation byte adds six bits: C3 leaves 3, and 9F makes it 3 * 64 + 31 =
            // 0xDF, the letter ß.
            utf8_code_ = (utf8_code_ << 6) | (b & 0x3F);
            if (--utf8_left_ == 0) {
                spent_.glyph += utf8_len_;
                print(utf8_code_);
            }
            return;
        }
        // The character was cut short. A replacement is printed for it, and the byte at hand is
        // then handled below as a fresh one.
        utf8_left_ = 0;
        spent_.glyph += utf8_len_;
        print(U'\uFFFD');
    }
    if (b == 0x1B) {
        state_ = ESC;
        seq_len_ = 1;
        seq_.assign(1, static_cast<char>(0x1B));
    } else if (b < 0x20 || b == 0x7F) {
        control(b);
    } else if (b < 0x80 || !utf8_) {
        spent_.glyph += 1;
        print(b);
    } else {
        // The leading bits give the length: 110 two bytes, 1110 three, 11110 four. Anything else
        // cannot start a character and counts as 1.
        utf8_len_ = (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        if (utf8_len_ == 1) {
            spent_.glyph += 1;
            print(U'\uFFFD');
        } else {
            utf8_left_ = utf8_len_ - 1;
            // Masks off the length bits: 0x1F stays for two bytes, 0x0F for three, 0x07 for four.
            utf8_code_ = b & (0x3F >> (utf8_len_ - 1));
        }
    }
}

void Emulator::escape(unsigned char b) {
    ++seq_len_;
    seq_ += static_cast<char>(b);
    // Set first, so that only the branches awaiting more bytes have to change it.
    state_ = GROUND;
    if (b == '[') {
        state_ = CSI;
        params_.clear();
        private_ = 0;
    } else if (b == ']') {
        state_ = OSC;
    } else if (b == '(' || b == ')' || b == '*' || b == '+') {
        state_ = CHARSET;
    } else if (b == 'M') {
        spent_.motion += seq_len_;
        relative("RI");
        reverse_index();
    } else if (b == 'E' || b == 'D') {  // next line, index
        spent_.motion += seq_len_;
        relative(b == 'E' ? "NEL" : "IND");
        // The one difference between the two: NEL also returns to column 1.
        if (b == 'E') x = 1;
        line_feed();
    } else {
        other_sequence();
        if (b != '=' && b != '>' && b != '7' && b != '8')
            put_unknown(std::string("ESC ") + static_cast<char>(b));
    }
}

void Emulator::osc_byte(unsigned char b) {
    ++seq_len_;
    // The kept text is limited, while seq_len_ goes on counting, so a long string is still charged
    // in full.
    if (seq_.size() < 64) seq_ += static_cast<char>(b);
    // Either BEL or ESC followed by a backslash ends the string; an ESC before any other byte
    // leads back into it.
    if (b == 0x07 || (state_ == OSC_ESC && b == '\\')) {
        other_sequence();
        state_ = GROUND;
    } else {
        state_ = b == 0x1B ? OSC_ESC : OSC;
    }
}

void Emulator::csi_byte(unsigned char b) {
    ++seq_len_;
    seq_ += static_cast<char>(b);
    // A byte in this range is the final one and names the command; those before it are markers and
    // parameters.
    if (b >= 0x40 && b <= 0x7E) {
        state_ = GROUND;
        csi(static_cast<char>(b));
    } else if (params_.empty() && !private_ && (b == '?' || b == '>' || b == '<' || b == '=')) {
        // A marker counts only as the first byte, before any parameter.
        private_ = static_cast<char>(b);
    } else {
        params_ += static_cast<char>(b);
    }
}

void Emulator::control(unsigned char c) {
    switch (c) {
        case '\r':
            relative("CR");
            x = 1;
            break;
        case '\n':
            relative("LF");
            line_feed();
            break;
        case '\b':
            relative("BS");
            if (x > 1) --x;
            break;
        case '\t':
            relative("HT");
            // Tab stops stand at 9, 17, 25 and so on: from column 1 to 9, from 10 to 17, and never
            // past the last column.
            x = clamp((x - 1) / 8 * 8 + 9, 1, cols_);
            break;
        default:
            seq_len_ = 1;
            seq_ = std::string(1, static_cast<char>(c));
            other_sequence();
            // Leaves before the motion count below, as other_sequence() has already charged the
            // byte.
            return;
    }
    spent_.motion += 1;
}

void Emulator::print(char32_t c) {
    // A character in the last column leaves the cursor there, and the next one makes the wrap.
    // Filling the bottom right cell thus does not scroll by itself.
    if (pending_wrap) {
        x = 1;
        line_feed();
        pending_wrap = false;
    }
    // Bold shows as the bright half of the palette, 4 as 12; the default colour -1 is left alone.
    const int shown_fg = bold_ && fg >= 0 && fg < 8 ? fg + 8 : fg;
    cell(x, y) = {c, shown_fg, bg};
    // Kept for the repeat sequence, CSI b.
    last_ = c;
    if (x < cols_)
        ++x;
    else
        pending_wrap = autowrap_;
}

// At the bottom the screen scrolls up, at the top down.
void Emulator::line_feed() {
    if (y < rows_) {
        ++y;
        return;
    }
    // From the top down, so each row is read before it is overwritten.
    for (int r = 1; r < rows_; ++r)
        for (int c = 1; c <= cols_; ++c) cell(c, r) = cell(c, r + 1);
    erase(1, rows_, cols_);
}

void Emulator::reverse_index() {
    if (y > 1) {
        --y;
        return;
    }
    // From the bottom up, the reverse of line_feed(), again so that no row is lost before it is
    // copied.
    for (int r = rows_; r > 1; --r)
        for (int c = 1; c <= cols_; ++c) cell(c, r) = cell(c, r - 1);
    erase(1, 1, cols_);
}

// Erase fills with the current background where the terminal does (bce).
void Emulator::erase(int x0, int row, int x1) {
    for (int c = x0; c <= x1 && c <= cols_; ++c) cell(c, row) = {U' ', fg, erase_fills ? bg : -1};
}

void Emulator::sgr() {
    int p[32], n = 0;
    // Empty parameters still pass once and yield 0, so a bare CSI m resets the colours. At most 32
    // are kept, the size of p.
    for (std::size_t i = 0, start = 0; i <= params_.size() && n < 32; ++i)
        if (i == params_.size() || params_[i] == ';' || params_[i] == ':') {
            p[n++] = std::atoi(params_.c_str() + start);
            start = i + 1;
        }
    for (int k = 0; k < n; ++k) {
        const int v = p[k];
        if (v == 0)
            fg = bg = -1, bold_ = false;
        else if (v == 1)
            bold_ = true;
        else if (v == 22)
            bold_ = false;
        else if (v >= 30 && v <= 37)
            fg = palette(v - 30);
        else if (v == 39)
            fg = -1;
        else if (v >= 40 && v <= 47)
            bg = palette(v - 40);
        else if (v == 49)
            bg = -1;
        else if (v >= 90 && v <= 97)
            fg = palette(v - 90 + 8);
        else if (v >= 100 && v <= 107)
            bg = palette(v - 100 + 8);
        else if ((v == 38 || v == 48) && k + 2 < n && p[k + 1] == 5) {
            // The first 16 are the terminal's own: never what a colour is sent as.
            const int e = p[k + 2];
            (v == 38 ? fg : bg) = e >= 16 && e <= 255 ? nearest_console_colour(rgb_256(e)) : -2;
            // Steps over the 5 and the number, which would otherwise be read as attributes of
            // their own.
            k += 2;
        } else if ((v == 38 || v == 48) && k + 4 < n && p[k + 1] == 2) {
            (v == 38 ? fg : bg) = palette_index(p[k + 2], p[k + 3], p[k + 4]);
            k += 4;
        } else {
            put_unknown("SGR " + std::to_string(v));
        }
    }
}

void Emulator::private_mode(char final) {
    if (final != 'h' && final != 'l') {
        other_sequence();
        // Saving and restoring modes (XTSAVE, XTRESTORE) and asking for one
        // (DECRQM) change no cell.
        const bool asks = final == 'p' && !params_.empty() && params_.back() == '$';
        if (final != 's' && final != 'r' && !asks) put_unknown("CSI ? ...");
        return;
    }
    const bool set = final == 'h';
    const int mode = param(0, 0);
    // Takes mode 25 only when it stands alone; in a list the sequence is charged as other.
    if (mode == 25 && params_.find(';') == std::string::npos) {
        cursor_shown = set;
        spent_.cursor += seq_len_;
        return;
    }
    if (mode == 2026) {
        // synced already equal to set means a begin inside a begin, or an end without one.
        if (synced == set) faults.push_back("synchronized output nested or unbalanced");
        synced = set;
    }
    if (mode == 7) autowrap_ = set;
    if (mode == 1049 || mode == 1047 || mode == 47)
        for (int row = 1; row <= rows_; ++row) erase(1, row, cols_);
    other_sequence();
}

// Cursor motions; false for any other final byte.
bool Emulator::motion(char final) {
    // A missing count or 0 means one step.
    const int n1 = param(0, 1);
    switch (final) {
        case 'H':
        case 'f':
            // An absolute position does not depend on where the cursor stood, so dropping the
            // pending wrap is no fault here.
            pending_wrap = false;
            y = clamp(param(0, 1), 1, rows_);
            x = clamp(param(1, 1), 1, cols_);
            break;
        case 'G':
        case '`':
            relative("CHA");
            x = clamp(n1, 1, cols_);
            break;
        case 'd':
            relative("VPA");
            y = clamp(n1, 1, rows_);
            break;
        case 'A':
            relative("CUU");
            y = clamp(y - n1, 1, rows_);
            break;
        case 'B':
        case 'e':
            relative("CUD");
            y = clamp(y + n1, 1, rows_);
            break;
        case 'C':
        case 'a':
            relative("CUF");
            x = clamp(x + n1, 1, cols_);
            break;
        case 'D':
            relative("CUB");
            x = clamp(x - n1, 1, cols_);
            break;
        case 'E':
            relative("CNL");
            y = clamp(y + n1, 1, rows_);
            x = 1;
            break;
        case 'F':
            relative("CPL");
            y = clamp(y - n1, 1, rows_);
            x = 1;
            break;
        // Nothing has been changed or charged yet, so csi() can offer the byte to erasure().
        default: return false;
    }
    spent_.motion += seq_len_;
    return true;
}

// ED, EL and ECH; false for any other final byte.
bool Emulator::erasure(char final) {
    const int mode = param(0, 0);
    if (final == 'J') {
        // 0 erases from the cursor to the end, 1 from the start up to and including the cursor,
        // other values the whole screen. The cursor stays where it is.
        if (mode == 0) {
            erase(x, y, cols_);
            for (int row = y + 1; row <= rows_; ++row) erase(1, row, cols_);
        } else if (mode == 1) {
            for (int row = 1; row < y; ++row) erase(1, row, cols_);
            erase(1, y, x);
        } else {
            for (int row = 1; row <= rows_; ++row) erase(1, row, cols_);
        }
    } else if (final == 'K') {
        relative("EL");
        // 0 erases from the cursor to the end of the row, 1 from its start to the cursor, other
        // values all of it.
        erase(mode == 0 ? x : 1, y, mode == 1 ? x : cols_);
    } else if (final == 'X') {
        relative("ECH");
        // The cursor's own cell counts as the first: five from column 78 would end at 82 and stop
        // at 80 on a screen of 80 columns.
        erase(x, y, clamp(x + param(0, 1) - 1, 1, cols_));
    } else {
        return false;
    }
    spent_.erase += seq_len_;
    return true;
}

void Emulator::csi(char final) {
    // Markers are dealt with first, since the same final byte means something else behind one.
    if (private_ == '?') return private_mode(final);
    if (private_) return other_sequence();
    if (motion(final) || erasure(final)) return;
    switch (final) {
        case 'm':
            sgr();
            spent_.sgr += seq_len_;
            return;
        case 'b':
            // Goes through print(), so repeats wrap and scroll like typed characters, but the
            // charge is just the few bytes of the sequence.
            for (int k = param(0, 1); k > 0; --k) print(last_);
            spent_.glyph += seq_len_;
            return;
        case 'r':
        case 'h':
        case 'l':
        case 't':
        case 'c':
        case 'n':
            other_sequence();
            // line_feed() scrolls the whole grid, so a sequence that sets limits is noted as
            // unknown; without parameters it sets none.
            if (final == 'r' && !params_.empty()) put_unknown("scroll region");
            return;
        default: other_sequence(); put_unknown("CSI " + params_ + final);
    }
}

std::string Emulator::cell_differences(const shell::Screen& s) const {
    std::string out;
    int shown = 0, count = 0;
    // Uses the shell's size rather than rows_ and cols_, so the emulator must be at least that
    // large.
    for (int row = 1; row <= shell::ROWS; ++row)
        for (int col = 1; col <= shell::COLS; ++col) {
            const shell::Cell& want = s.at(col, row);
            const Cell& got = at(col, row);
            // The foreground of a blank cannot be seen, so it may differ.
            const bool same =
                got.ch == want.ch && got.bg == want.bg && (want.ch == U' ' || got.fg == want.fg);
            if (same) continue;
            ++count;
            // Five cells are spelled out; later ones are only counted, for the total at the end.
            if (shown++ >= 5) continue;
            char head[64];
            std::snprintf(head, sizeof head, "(%d,%d) want '", col, row);
            out += head;
            shell::utf8_append(out, want.ch);
            std::snprintf(head, sizeof head, "' %d/%d, got '", want.fg, want.bg);
            out += head;
            shell::utf8_append(out, got.ch);
            std::snprintf(head, sizeof head, "' %d/%d; ", got.fg, got.bg);
            out += head;
        }
    if (count > 5) out += std::to_string(count) + " cells differ; ";
    return out;
}

// An empty result means that the screens agree.
std::string Emulator::differences(const shell::Screen& s) const {
    std::string out = cell_differences(s);
    if (s.cursor_visible != cursor_shown) out += "cursor visibility differs; ";
    // The place of the cursor matters only when both sides show it.
    if (s.cursor_visible && cursor_shown && (s.cursor_x != x || s.cursor_y != y)) {
        char line[80];
        std::snprintf(line, sizeof line, "cursor at %d,%d, want %d,%d; ", x, y, s.cursor_x,
                      s.cursor_y);
        out += line;
    }
    return out;
}

}  // namespace testing_support
