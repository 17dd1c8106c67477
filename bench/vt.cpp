/*
 * Models a terminal: it interprets output bytes, keeps the grid of cells they produce and tallies
 * what the bytes were spent on. feed is a state machine that passes text to print, control
 * characters to control and finished CSI sequences to csi. Its state lives in the object, so a
 * sequence or character may be split between two calls. take hands over the tally, and differences
 * holds the grid against the screen that was wanted. The column may stand at COLS + 1, which means
 * the line is full and the wrap is still to come.
 */
#include "bench/vt.h"

#include <cstdio>
#include <cstdlib>

#include "shell/utf8.h"

namespace bench {
namespace {

using shell::COLS;
using shell::ROWS;

int clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// ANSI numbers red as 1 and blue as 4; the text palette the other way round.
int palette(int ansi) { return (ansi & 8) | ((ansi & 1) << 2) | (ansi & 2) | ((ansi & 4) >> 2); }

}  // namespace

Spent& Spent::operator+=(const Spent& o) {
    glyph += o.glyph, sgr += o.sgr, motion += o.motion, erase += o.erase, cursor += o.cursor,
        other += o.other;
    return *this;
}

// Charges the sequence and files it under a readable name: ESC is spelled out and a BEL, 7,
// becomes "^G" (7 + 64 is the code of G). The charge uses seq_len_, since seq_ may hold only the
// beginning of a long OSC string.
void Vt::other_sequence() {
    spent_.other += seq_len_;
    std::string shown;
    for (char c : seq_) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u == 0x1B) shown += "ESC";
        else if (u < 0x20) shown.append(1, '^').append(1, static_cast<char>(u + 64));
        else shown += c;
    }
    ++others_[shown];
}

// Starts the tally afresh, so each call covers the bytes fed since the last one; the grid, the pen
// and the cursor stay as they are.
Spent Vt::take() {
    Spent s = spent_;
    spent_ = {};
    return s;
}

void Vt::put_unknown(const char* what) {
    // Bounds the report: nothing is added once it has passed 400 characters.
    if (unknown_.size() > 400) return;
    if (!unknown_.empty()) unknown_ += ' ';
    unknown_ += what;
}

// Parameter k counts from 0. In "5;10", param(1, 1) is 10; in ";7", param(0, 1) finds an empty
// field and gives the default 1. An explicit 0 also becomes a default above 0, since moving by 0
// means moving by 1, but stays 0 where the default is 0, as for erase modes.
int Vt::param(int k, int dflt) const {
    int index = 0;
    std::size_t start = 0;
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

void Vt::feed(const char* bytes, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) {
        const unsigned char b = static_cast<unsigned char>(bytes[k]);
        switch (state_) {
            case GROUND:
                if (utf8_left_ > 0) {
                    if ((b & 0xC0) == 0x80) {
                        utf8_ = (utf8_ << 6) | (b & 0x3F);
                        if (--utf8_left_ == 0) {
                            spent_.glyph += utf8_len_;
                            print(utf8_);
                        }
                        continue;
                    }
                    // A byte that does not continue the pending character breaks it off: a
                    // replacement character is printed, and the byte itself is then treated as a
                    // new start.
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
                } else if (b < 0x80) {
                    spent_.glyph += 1;
                    print(b);
                } else {
                    // The lead byte gives the length and the mask keeps its payload. For E2 94 80
                    // the length is 3 and the payload 2; the next bytes make it 0x94 and then
                    // 0x2500, a horizontal line. A stray continuation byte or invalid lead has
                    // length 1 and prints a replacement.
                    utf8_len_ = (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
                    if (utf8_len_ == 1) {
                        spent_.glyph += 1;
                        print(U'\uFFFD');
                    } else {
                        utf8_left_ = utf8_len_ - 1;
                        utf8_ = b & (0x3F >> (utf8_len_ - 1));
                    }
                }
                break;
            case ESC:
                ++seq_len_;
                seq_ += static_cast<char>(b);
                // Two-byte sequences end here; the branches for longer ones set their own state.
                state_ = GROUND;
                if (b == '[') {
                    state_ = CSI;
                    params_.clear();
                    private_ = 0;
                } else if (b == ']') {
                    state_ = OSC;
                } else if (b == '(' || b == ')' || b == '*' || b == '+') {
                    state_ = CHARSET;
                } else if (b == 'M') {  // reverse index
                    spent_.motion += seq_len_;
                    x_ = x_ > COLS ? COLS : x_;
                    if (y_ > 1) --y_;
                } else if (b == 'E' || b == 'D') {  // next line, index
                    spent_.motion += seq_len_;
                    x_ = b == 'E' ? 1 : (x_ > COLS ? COLS : x_);
                    // On the last row the cells are not moved, only the scroll is noted.
                    if (y_ < ROWS) ++y_; else scrolled_ = true;
                } else if (b == '=' || b == '>' || b == '7' || b == '8') {
                    other_sequence();
                } else {
                    other_sequence();
                    char what[16];
                    std::snprintf(what, sizeof what, "ESC %c", b);
                    put_unknown(what);
                }
                break;
            case CHARSET:
                // A single byte names the character set and ends the sequence.
                seq_ += static_cast<char>(b);
                ++seq_len_;
                other_sequence();
                state_ = GROUND;
                break;
            case OSC:
            case OSC_ESC:
                ++seq_len_;
                // Only the stored text is capped; seq_len_ goes on counting, so a long string is
                // still charged in full.
                if (seq_.size() < 64) seq_ += static_cast<char>(b);
                if (b == 0x07 || (state_ == OSC_ESC && b == '\\')) {
                    other_sequence();
                    state_ = GROUND;
                } else {
                    // An ESC may begin the terminator ESC \, so it gets a state of its own; any
                    // other byte after it leads back into the string.
                    state_ = b == 0x1B ? OSC_ESC : OSC;
                }
                break;
            case CSI:
                ++seq_len_;
                seq_ += static_cast<char>(b);
                if (b >= 0x40 && b <= 0x7E) {
                    state_ = GROUND;
                    csi(static_cast<char>(b));
                } else if (params_.empty() && !private_ && (b == '?' || b == '>' || b == '<' || b == '=')) {
                    // The marker counts only in front of the parameters: "?25h" leaves '?' in
                    // private_ and "25" in params_.
                    private_ = static_cast<char>(b);
                } else {
                    // Intermediate bytes such as '$' land here too, which is how csi recognises a
                    // DECRQM.
                    params_ += static_cast<char>(b);
                }
                break;
        }
    }
}

void Vt::control(unsigned char c) {
    switch (c) {
        case '\r': x_ = 1; break;
        case '\n':
            if (x_ > COLS) x_ = COLS;
            if (y_ < ROWS) ++y_; else scrolled_ = true;
            break;
        // With the wrap pending the cursor really stands on the last column, so a step back leads
        // to COLS - 1.
        case '\b': x_ = x_ > COLS ? COLS - 1 : (x_ > 1 ? x_ - 1 : 1); break;
        // Tab stops lie at 9, 17, 25 and so on: from column 8, 7 / 8 * 8 + 9 gives 9, and from
        // column 9 it gives 17. Past the last stop the cursor stays at COLS.
        case '\t': x_ = clamp((x_ - 1) / 8 * 8 + 9, 1, COLS); break;
        default:
            seq_len_ = 1;
            seq_ = std::string(1, static_cast<char>(c));
            other_sequence();
            // Returns before the motion charge, as other_sequence has already counted the byte.
            return;
    }
    spent_.motion += 1;
}

// The wrap happens before a character, not after: filling the last column leaves the cursor on the
// same row, and only the next character moves it down. Without autowrap the last column is
// overwritten again and again.
void Vt::print(char32_t c) {
    if (x_ > COLS) {
        if (autowrap_) {
            x_ = 1;
            if (y_ < ROWS) ++y_; else scrolled_ = true;
        } else {
            x_ = COLS;
        }
    }
    // Bold shows as the bright colour, 1 as 9. The pen itself keeps the plain number, so that SGR
    // 22 brings the dark colour back.
    const int fg = bold_ && pen_fg_ >= 0 && pen_fg_ < 8 ? pen_fg_ + 8 : pen_fg_;
    cells_[y_ - 1][x_ - 1] = {c, fg, pen_bg_};
    last_ = c;
    ++x_;
    if (!autowrap_ && x_ > COLS) x_ = COLS;
}

// Blanks columns x0 to x1 inclusive in row y with the pen's current colours, so an erase after a
// background change paints that background. The cursor does not move.
void Vt::erase(int x0, int y, int x1) {
    for (int x = x0; x <= x1; ++x) cells_[y - 1][x - 1] = {U' ', pen_fg_, pen_bg_};
}

void Vt::sgr() {
    int p[32], n = 0;
    // An empty parameter list still passes once and yields a 0, which is why a bare "ESC[m" resets
    // the pen. Fields beyond 32 are ignored.
    for (std::size_t i = 0, start = 0; i <= params_.size() && n < 32; ++i)
        if (i == params_.size() || params_[i] == ';' || params_[i] == ':') {
            p[n++] = std::atoi(params_.c_str() + start);
            start = i + 1;
        }
    // Extended colours take several fields, and k skips those used up; otherwise the 5 and 12 of
    // "38;5;12" would be read as attributes. That example sets the foreground to palette(12),
    // which is 9. Indexes from 16 up become -2, a colour outside the palette.
    for (int k = 0; k < n; ++k) {
        const int v = p[k];
        if (v == 0) pen_fg_ = pen_bg_ = -1, bold_ = false;
        else if (v == 1) bold_ = true;
        else if (v == 22) bold_ = false;
        else if (v >= 30 && v <= 37) pen_fg_ = palette(v - 30);
        else if (v == 39) pen_fg_ = -1;
        else if (v >= 40 && v <= 47) pen_bg_ = palette(v - 40);
        else if (v == 49) pen_bg_ = -1;
        else if (v >= 90 && v <= 97) pen_fg_ = palette(v - 90 + 8);
        else if (v >= 100 && v <= 107) pen_bg_ = palette(v - 100 + 8);
        else if ((v == 38 || v == 48) && k + 2 < n && p[k + 1] == 5) {
            (v == 38 ? pen_fg_ : pen_bg_) = p[k + 2] < 16 ? palette(p[k + 2]) : -2;
            k += 2;
        } else if ((v == 38 || v == 48) && k + 4 < n && p[k + 1] == 2) {
            (v == 38 ? pen_fg_ : pen_bg_) = -2;  // 24-bit: not modelled
            put_unknown("SGR 24-bit colour");
            k += 4;
        } else {
            char what[24];
            std::snprintf(what, sizeof what, "SGR %d", v);
            put_unknown(what);
        }
    }
}

void Vt::csi(char final) {
    const int n1 = param(0, 1);
    // Moves and erases start from the real last column when a wrap is pending; assigning cx to x_
    // also cancels the wrap.
    const int cx = x_ > COLS ? COLS : x_;
    if (private_ == '?') {
        if (final == 'h' || final == 'l') {
            const bool set = final == 'h';
            const int mode = param(0, 0);
            // Only a sequence that names mode 25 alone is charged to the cursor; a combined list
            // goes to the other sequences.
            if (mode == 25 && params_.find(';') == std::string::npos) {
                cursor_visible_ = set;
                spent_.cursor += seq_len_;
                return;
            }
            if (mode == 7) autowrap_ = set;
            // Entering and leaving the alternate screen both blank the grid, as no second buffer
            // is kept.
            if (mode == 1049 || mode == 1047 || mode == 47)
                for (int y = 1; y <= ROWS; ++y) erase(1, y, COLS);
            other_sequence();
            return;
        }
        other_sequence();
        // DECRQM, the question whether a mode is known, is no drawing.
        if (final != 'p' || params_.empty() || params_.back() != '$') put_unknown("CSI ? ...");
        return;
    }
    // Sequences marked '>', '<' or '=' are counted but leave the modelled screen as it is.
    if (private_) {
        other_sequence();
        return;
    }
    // Cases that break are cursor moves, charged together after the switch; those that return have
    // charged their bytes elsewhere. Moves are clamped to the screen and do not scroll.
    switch (final) {
        case 'm': sgr(); spent_.sgr += seq_len_; return;
        case 'H': case 'f': y_ = clamp(param(0, 1), 1, ROWS); x_ = clamp(param(1, 1), 1, COLS); break;
        case 'G': case '`': x_ = clamp(n1, 1, COLS); break;
        case 'd': y_ = clamp(n1, 1, ROWS); x_ = cx; break;
        case 'A': y_ = clamp(y_ - n1, 1, ROWS); x_ = cx; break;
        case 'B': case 'e': y_ = clamp(y_ + n1, 1, ROWS); x_ = cx; break;
        case 'C': case 'a': x_ = clamp(cx + n1, 1, COLS); break;
        case 'D': x_ = clamp(cx - n1, 1, COLS); break;
        case 'E': y_ = clamp(y_ + n1, 1, ROWS); x_ = 1; break;
        case 'F': y_ = clamp(y_ - n1, 1, ROWS); x_ = 1; break;
        case 'J': {
            const int mode = param(0, 0);
            if (mode == 0) {
                erase(cx, y_, COLS);
                for (int y = y_ + 1; y <= ROWS; ++y) erase(1, y, COLS);
            } else if (mode == 1) {
                for (int y = 1; y < y_; ++y) erase(1, y, COLS);
                erase(1, y_, cx);
            } else {
                for (int y = 1; y <= ROWS; ++y) erase(1, y, COLS);
            }
            spent_.erase += seq_len_;
            return;
        }
        case 'K': {
            const int mode = param(0, 0);
            // Mode 0 erases from the cursor to the end, 1 from the start through the cursor, and
            // other modes the whole row.
            erase(mode == 0 ? cx : 1, y_, mode == 1 ? cx : COLS);
            spent_.erase += seq_len_;
            return;
        }
        case 'X':
            // The range includes the cursor's cell and stops at the edge: 5 cells from COLS - 2
            // erase only the last 3.
            erase(cx, y_, clamp(cx + n1 - 1, 1, COLS));
            x_ = cx;
            spent_.erase += seq_len_;
            return;
        case 'b':
            // The repeats go through print, so they wrap and take the current pen. The charge is
            // the length of the sequence, not the cells filled: "ESC[9b" costs 4 bytes for 9
            // cells.
            for (int k = 0; k < n1; ++k) print(last_);
            spent_.glyph += seq_len_;
            return;
        case 'r': case 'h': case 'l': case 't': case 'c': case 'n':
            other_sequence();
            // Without parameters 'r' only restores the full region, which the model has anyway.
            if (final == 'r' && !params_.empty()) put_unknown("scroll region");
            return;
        default: {
            other_sequence();
            char what[24];
            std::snprintf(what, sizeof what, "CSI %s%c", params_.c_str(), final);
            put_unknown(what);
            return;
        }
    }
    spent_.motion += seq_len_;
}

// An empty result means the screens match. Colours and characters are compared cell by cell,
// except that the foreground of a wanted blank is ignored, as it cannot be seen.
std::string Vt::differences(const shell::Screen& s) const {
    std::string out;
    int shown = 0, count = 0;
    for (int y = 1; y <= ROWS; ++y)
        for (int x = 1; x <= COLS; ++x) {
            const shell::Cell& want = s.at(x, y);
            const Cell& got = cell(x, y);
            const bool same = got.ch == want.ch && got.bg == want.bg &&
                              (want.ch == U' ' || got.fg == want.fg);
            if (same) continue;
            ++count;
            // The first five cells are spelled out; further ones only count towards the total
            // given after the loop.
            if (shown++ >= 5) continue;
            char head[64];
            std::snprintf(head, sizeof head, "(%d,%d) want '", x, y);
            out += head;
            shell::utf8_append(out, want.ch);
            std::snprintf(head, sizeof head, "' %d/%d, got '", want.fg, want.bg);
            out += head;
            shell::utf8_append(out, got.ch);
            std::snprintf(head, sizeof head, "' %d/%d; ", got.fg, got.bg);
            out += head;
        }
    if (count > 5) {
        char line[40];
        std::snprintf(line, sizeof line, "%d cells differ; ", count);
        out += line;
    }
    if (s.cursor_visible != cursor_visible_) out += "cursor visibility differs; ";
    // The position matters only when both cursors are visible; a mismatch in visibility has been
    // reported just before.
    if (s.cursor_visible && cursor_visible_ &&
        (s.cursor_x != cursor_x() || s.cursor_y != cursor_y()))
    {
        char line[80];
        std::snprintf(line, sizeof line, "cursor at %d,%d, want %d,%d; ", cursor_x(), cursor_y(),
                      s.cursor_x, s.cursor_y);
        out += line;
    }
    return out;
}

}  // namespace bench
