/*
 * Reads characters and colours back from a Screen for tests, with columns and rows counted from 1.
 * The row readers go through cells_text, which turns each cell into one UTF-8 character, and dump
 * joins the trimmed rows.
 */
#include "tests/support/screen_text.h"

#include "shell/console/utf8.h"

namespace testing_support {

std::string cells_text(const shell::Screen& s, int x, int y, int len) {
    std::string out;
    // A run past the right edge is cut: x = 78 with len = 5 yields columns 78 to 80.
    for (int i = 0; i < len && x + i <= shell::COLS; ++i)
        shell::utf8_append(out, s.at(x + i, y).ch);
    return out;
}

std::string row_text(const shell::Screen& s, int y) { return cells_text(s, 1, y, shell::COLS); }

std::string row_trimmed(const shell::Screen& s, int y) {
    int end = shell::COLS;
    while (end > 0 && s.at(end, y).ch == U' ') --end;
    return cells_text(s, 1, y, end);
}

// Unlike cells_text this does not clip, so x + len - 1 must stay within the row.
bool colours_are(const shell::Screen& s, int x, int y, int len, int fg, int bg) {
    for (int i = 0; i < len; ++i) {
        const shell::Cell& c = s.at(x + i, y);
        if (c.fg != fg || c.bg != bg) return false;
    }
    return true;
}

std::string dump(const shell::Screen& s) {
    std::string out;
    for (int y = 1; y <= shell::ROWS; ++y) out += row_trimmed(s, y) + "\n";
    return out;
}

std::string trim_end(const std::string& text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? "" : text.substr(0, end + 1);
}

std::string trim(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return "";
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

int cells_of(const std::string& utf8) {
    int n = 0;
    // Continuation bytes have the form 10xxxxxx and are not counted, so "µA", three bytes, gives
    // 2.
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace testing_support
