// A small model of an xterm-compatible terminal, for the render tests and
// the benchmark. It replays what a program wrote onto a grid (80 x 25 unless
// told), so the picture can be held against the screen the program meant;
// it sorts every byte by what it was spent on, and notes the sequences it
// does not know and any motion whose effect terminals disagree on (anything
// relative right after the last column was written).
#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shell/console/screen.h"

namespace testing_support {

struct Spent {
    std::size_t glyph = 0, sgr = 0, motion = 0, erase = 0, cursor = 0, other = 0;
    std::size_t total() const { return glyph + sgr + motion + erase + cursor + other; }
    Spent& operator+=(const Spent& o);
};

class Emulator {
public:
    // utf8 false: every byte from 0x80 up is one character of its own.
    explicit Emulator(bool utf8 = true, int cols = shell::COLS, int rows = shell::ROWS);

    void feed(std::string_view bytes);

    // Colour -1 is the terminal's default, unlike every palette colour.
    struct Cell {
        char32_t ch = U'Z';  // what stood there before: anything
        int fg = 5, bg = 3;
    };
    const Cell& at(int x, int y) const { return cells_[index(x, y)]; }

    int x = 1, y = 1;
    bool pending_wrap = false;  // the last column was just written
    bool cursor_shown = true;
    bool synced = false;   // inside CSI ? 2026 h
    int fg = -1, bg = -1;  // the pen
    // Erasing fills in the current background; where not (GNU screen's
    // default), in the terminal's default colour.
    bool erase_fills = true;
    // Motions terminals disagree on, synchronized output nested or unbalanced.
    std::vector<std::string> faults;

    // What was spent since the last take.
    Spent take();
    // The sequences this model does not know (counted as other), and every
    // sequence counted as other, with how often it came.
    const std::string& unknown() const { return unknown_; }
    const std::map<std::string, std::size_t>& others() const { return others_; }

    // Where the picture differs from the screen in looks ("" when it does
    // not): the first cells that differ; blanks match whatever their
    // foreground. differences adds the cursor: its visibility, and where it
    // stands when shown.
    std::string cell_differences(const shell::Screen& s) const;
    std::string differences(const shell::Screen& s) const;

private:
    void byte(unsigned char b);
    void ground(unsigned char b);
    void escape(unsigned char b);
    void csi_byte(unsigned char b);
    void osc_byte(unsigned char b);
    void print(char32_t c);
    void control(unsigned char c);
    void csi(char final);
    bool motion(char final);
    bool erasure(char final);
    void private_mode(char final);
    void sgr();
    void line_feed();
    void reverse_index();
    void erase(int x0, int y, int x1);
    void relative(const char* what);
    void put_unknown(const std::string& what);
    void other_sequence();
    int param(int k, int dflt) const;
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>((y - 1) * cols_ + x - 1);
    }
    Cell& cell(int x, int y) { return cells_[index(x, y)]; }

    bool utf8_;
    int cols_, rows_;
    std::vector<Cell> cells_;
    bool autowrap_ = true;
    bool bold_ = false;
    char32_t last_ = U' ';

    enum State { GROUND, ESC, CSI, OSC, OSC_ESC, CHARSET } state_ = GROUND;
    std::string params_, seq_;
    char private_ = 0;
    std::size_t seq_len_ = 0;
    char32_t utf8_code_ = 0;
    int utf8_left_ = 0, utf8_len_ = 0;

    Spent spent_;
    std::string unknown_;
    std::map<std::string, std::size_t> others_;
};

struct Rgb256 {
    int r, g, b;
};
// Entry n (16-255) of the 256-colour palette, and the console colour
// nearest to a colour.
Rgb256 rgb_256(int n);
int nearest_console_colour(const Rgb256& c);

}  // namespace testing_support
