// A small model of an xterm-compatible terminal: it replays what a program
// wrote, so the benchmark can check that the bytes really produce the screen
// the program meant, and sorts every byte by what it was spent on.
#pragma once
#include <cstddef>
#include <map>
#include <string>

#include "shell/screen.h"

namespace bench {

struct Spent {
    std::size_t glyph = 0, sgr = 0, motion = 0, erase = 0, cursor = 0, other = 0;
    std::size_t total() const { return glyph + sgr + motion + erase + cursor + other; }
    Spent& operator+=(const Spent& o);
};

class Vt {
public:
    void feed(const char* bytes, std::size_t n);

    // What was spent since the last take, and the sequences this model does
    // not know (they are counted as other).
    Spent take();
    const std::string& unknown() const { return unknown_; }
    bool scrolled() const { return scrolled_; }
    // Every sequence counted as other, with how often it came.
    const std::map<std::string, std::size_t>& others() const { return others_; }

    // The picture as the user sees it; colour -1 (the terminal's default)
    // counts as unlike every palette colour.
    struct Cell {
        char32_t ch = U' ';
        int fg = -1, bg = -1;
    };
    const Cell& cell(int x, int y) const { return cells_[y - 1][x - 1]; }
    int cursor_x() const { return x_ > shell::COLS ? shell::COLS : x_; }
    int cursor_y() const { return y_; }
    bool cursor_visible() const { return cursor_visible_; }

    // Where the picture differs from the screen in looks ("" when it does
    // not): the first cells that differ, and the cursor.
    std::string differences(const shell::Screen& s) const;

private:
    void print(char32_t c);
    void control(unsigned char c);
    void csi(char final);
    void sgr();
    void erase(int x0, int y, int x1);
    void put_unknown(const char* what);
    void other_sequence();
    int param(int k, int dflt) const;

    Cell cells_[shell::ROWS][shell::COLS];
    int x_ = 1, y_ = 1;  // x_ = 81: after printing column 80
    int pen_fg_ = -1, pen_bg_ = -1;
    bool bold_ = false;
    bool cursor_visible_ = true;
    bool autowrap_ = true;
    bool scrolled_ = false;
    char32_t last_ = U' ';

    enum State { GROUND, ESC, CSI, OSC, OSC_ESC, CHARSET } state_ = GROUND;
    std::string params_, seq_;
    char private_ = 0;
    std::size_t seq_len_ = 0;
    char32_t utf8_ = 0;
    int utf8_left_ = 0, utf8_len_ = 0;

    Spent spent_;
    std::string unknown_;
    std::map<std::string, std::size_t> others_;
};

}  // namespace bench
