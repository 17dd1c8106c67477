// Draws a program's schematic screen as SVG, cell for cell as the terminal
// shows it: the real flow runs on the in-memory screen, Space leaves the
// intro screen, and the screen is taken while the program waits for its
// next key. Colours are those of the VGA text palette.
//
//   NAME_picture [-o FILE]      write the picture (default: standard output)
//   NAME_picture --check FILE   exit 1 when FILE differs from the picture
//   NAME_picture --text         the screen as plain text, for a quick look
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "shell/program.h"
#include "shell/console/screen.h"
#include "shell/console/utf8.h"
#include "tests/support/harness.h"
#include "tests/support/keys.h"
#include "tests/support/screen_text.h"

namespace {

constexpr int CELL_W = 10;
constexpr int CELL_H = 20;
constexpr int FONT_SIZE = 17;
constexpr int BASELINE = 15;  // from the top of a cell

constexpr const char* PALETTE[16] = {
    "#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
    "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff",
};

void append_xml(std::string& out, char32_t c) {
    switch (c) {
        case U'&': out += "&amp;"; break;
        case U'<': out += "&lt;"; break;
        case U'>': out += "&gt;"; break;
        default: shell::utf8_append(out, c);
    }
}

std::string fmt(const char* format, int a, int b = 0, int c = 0, int d = 0) {
    char buf[128];
    std::snprintf(buf, sizeof buf, format, a, b, c, d);
    return buf;
}

// One rectangle for each run of cells with the same background.
void backgrounds(std::string& out, const shell::Screen& s, int y) {
    for (int x = 1; x <= shell::COLS;) {
        int end = x;
        while (end < shell::COLS && s.at(end + 1, y).bg == s.at(x, y).bg) ++end;
        out += fmt("<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"", (x - 1) * CELL_W,
                   (y - 1) * CELL_H, (end - x + 1) * CELL_W, CELL_H);
        out += PALETTE[s.at(x, y).bg & 15];
        out += "\"/>\n";
        x = end + 1;
    }
}

// One text element for each run of non-blank cells of one colour; every
// glyph gets its own x, so the grid holds whatever the font's advance.
void texts(std::string& out, const shell::Screen& s, int y) {
    for (int x = 1; x <= shell::COLS;) {
        if (s.at(x, y).ch == U' ') {
            ++x;
            continue;
        }
        int end = x;
        while (end < shell::COLS && s.at(end + 1, y).ch != U' ' &&
               s.at(end + 1, y).fg == s.at(x, y).fg)
            ++end;
        out += "<text x=\"";
        for (int i = x; i <= end; ++i) out += fmt(i == x ? "%d" : " %d", (i - 1) * CELL_W);
        out += fmt("\" y=\"%d\" fill=\"", (y - 1) * CELL_H + BASELINE);
        out += PALETTE[s.at(x, y).fg & 15];
        out += "\">";
        for (int i = x; i <= end; ++i) append_xml(out, s.at(i, y).ch);
        out += "</text>\n";
        x = end + 1;
    }
}

std::string svg(const shell::Screen& s, const char* title) {
    const int w = shell::COLS * CELL_W, h = shell::ROWS * CELL_H;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out +=
        fmt("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
            "viewBox=\"0 0 %d %d\" ",
            w, h, w, h);
    out += fmt("font-family=\"DejaVu Sans Mono, Consolas, Menlo, monospace\" font-size=\"%d\">\n",
               FONT_SIZE);
    out += "<title>";
    out += title;
    out += "</title>\n";
    for (int y = 1; y <= shell::ROWS; ++y) backgrounds(out, s, y);
    for (int y = 1; y <= shell::ROWS; ++y) texts(out, s, y);
    out += "</svg>\n";
    return out;
}

// Space on the intro screen, then a copy of the screen at the next wait; the
// end of the script then ends the program normally. The run takes place in a
// scratch directory, so the defaults show and no settings file of the user
// is read or written.
shell::Screen schematic_screen(const shell::Program& program) {
    testing_support::ScriptHost host({testing_support::key(' ')});
    shell::Screen shot;
    host.before_key = [&shot](std::size_t keys_read) {
        if (keys_read == 1) shot = shell::screen();
    };
    testing_support::run_flow_in_scratch_dir(host, program);
    return shot;
}

bool read_file(const char* path, std::string& out) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
    std::fclose(f);
    return true;
}

bool write_file(const char* path, const std::string& data) {
    std::FILE* f = path ? std::fopen(path, "wb") : stdout;
    if (!f) return false;
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    if (path) ok = std::fclose(f) == 0 && ok;
    return ok;
}

int usage() {
    std::fprintf(stderr, "usage: picture [-o FILE | --check FILE | --text]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const shell::Program& program = shell::the_program();
    const shell::Screen shot = schematic_screen(program);
    std::string title = std::string(program.settings.name) + ": " + program.title;
    const std::string picture = svg(shot, title.c_str());

    if (argc == 1) return write_file(nullptr, picture) ? 0 : 1;
    if (argc == 2 && std::strcmp(argv[1], "--text") == 0)
        return write_file(nullptr, testing_support::dump(shot)) ? 0 : 1;
    if (argc != 3) return usage();
    if (std::strcmp(argv[1], "-o") == 0) {
        if (write_file(argv[2], picture)) return 0;
        std::fprintf(stderr, "picture: cannot write %s\n", argv[2]);
        return 1;
    }
    if (std::strcmp(argv[1], "--check") == 0) {
        std::string committed;
        if (read_file(argv[2], committed) && committed == picture) return 0;
        std::fprintf(stderr,
                     "%s is not the screen the program draws now; "
                     "regenerate it with: cmake --build <build dir> --target pictures\n",
                     argv[2]);
        return 1;
    }
    return usage();
}
