// A small terminal, enough to check the renderer by effect: it applies the
// bytes a frame holds to a grid (80 x 25 unless told) and reports what it could not
// follow, and any motion whose effect terminals disagree on (anything
// relative right after the last column was written).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/screen.h"

namespace term_test {

struct TermCell {
    char32_t ch = U'Z';  // what stood there before: anything
    int fg = 5, bg = 3;  // -1: the terminal's default colour
};

class Emulator {
public:
    explicit Emulator(bool utf8 = true, int cols = shell::COLS, int rows = shell::ROWS)
        : utf8_(utf8), cols_(cols), rows_(rows), cells_(static_cast<std::size_t>(cols * rows)) {}

    void feed(std::string_view bytes);
    const TermCell& at(int x, int y) const { return cells_[index(x, y)]; }

    int x = 1, y = 1;
    bool pending_wrap = false;
    bool cursor_shown = true;
    bool synced = false;  // inside CSI ? 2026 h
    // Erasing fills in the current background; where not (GNU screen's
    // default), in the terminal's default colour.
    bool erase_fills = true;
    int fg = -1, bg = -1;
    std::vector<std::string> faults;

private:
    void byte(unsigned char b);
    void print(char32_t c);
    void control(unsigned char b);
    void sequence(char final);
    void sgr();
    void line_feed();
    void reverse_index();
    void erase(int from, int to);
    void relative(const char* what);
    int param(std::size_t i, int fallback) const;
    std::size_t index(int x, int y) const { return static_cast<std::size_t>((y - 1) * cols_ + x - 1); }
    TermCell& cell(int x, int y) { return cells_[index(x, y)]; }

    bool utf8_;
    int cols_, rows_;
    std::vector<TermCell> cells_;
    enum { GROUND, ESCAPE, CSI } state_ = GROUND;
    std::string params_;
    char32_t code_ = 0;
    int utf8_left_ = 0;
};

// The console colour a 24-bit colour stands for; -2 when none.
int palette_index(int r, int g, int b);
struct Rgb256 {
    int r, g, b;
};
// Entry n (16-255) of the 256-colour palette, and the console colour
// nearest to a colour.
Rgb256 rgb_256(int n);
int nearest_console_colour(const Rgb256& c);
// First cell where the emulator does not show what the screen holds, as
// text; empty when all match. Blanks match whatever their foreground.
std::string mismatch(const shell::Screen& want, const Emulator& got, bool utf8);

}  // namespace term_test
