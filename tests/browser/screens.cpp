// What the terminal program shows and saves for a key script, for the
// browser test to hold the page against. One request a line on standard
// input: the stored settings image in hex ("-": none stored), a blank, the
// keys (see keys_of). One JSON line each on standard output: the 25 rows,
// the 24-bit colours of every cell as the terminal renderer sends them, and
// the image saved at the ESC that follows the script.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/console/console.h"
#include "shell/console/keys.h"
#include "shell/console/utf8.h"
#include "shell/flow.h"
#include "shell/terminal/ansi.h"
#include "tests/support/harness.h"
#include "tests/support/keys.h"

namespace {

using testing_support::Keys;

class MemoryStore final : public shell::SettingsStore {
public:
    std::vector<std::uint8_t> bytes;
    bool stored = false;
    long load(std::uint8_t* out, std::size_t size) override {
        if (!stored) return -1;
        const std::size_t n = std::min(size, bytes.size());
        std::copy_n(bytes.begin(), n, out);
        return static_cast<long>(n);
    }
    bool save(const std::uint8_t* data, std::size_t size) override {
        bytes.assign(data, data + size);
        stored = true;
        return true;
    }
    const char* failure() const override { return ""; }
};

// The keys by the names the browser test types them: Space, Esc, Up, Down,
// Ctrl+Up, Ctrl+Down, Alt+Up, Alt+Down, Alt+X (a letter or digit), X (one
// character); NAME*N repeats.
// clang-format off
constexpr struct { const char* name; shell::Key key; } NAMED[] = {
    {"Space", {shell::SPACE, 0}}, {"Esc", {shell::ESC, 0}},
    {"Up", {0, 72}}, {"Down", {0, 80}}, {"Ctrl+Up", {0, 141}}, {"Ctrl+Down", {0, 145}},
    {"Alt+Up", {0, 152}}, {"Alt+Down", {0, 160}},
};
// clang-format on

bool key_of(const std::string& name, shell::Key& key) {
    for (const auto& n : NAMED)
        if (name == n.name) return key = n.key, true;
    if (name.size() == 1) return key = testing_support::key(name[0]), true;
    if (name.size() == 5 && name.rfind("Alt+", 0) == 0)
        return key = testing_support::alt(name[4]), true;
    return false;
}

bool keys_of(std::istream& in, Keys& keys) {
    std::string token;
    while (in >> token) {
        int times = 1;
        if (const auto star = token.find('*'); star != std::string::npos && star > 0) {
            times = std::stoi(token.substr(star + 1));
            token.resize(star);
        }
        shell::Key key;
        if (!key_of(token, key)) return false;
        keys.insert(keys.end(), times, key);
    }
    return true;
}

std::vector<std::uint8_t> from_hex(const std::string& hex) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

unsigned rgb(int colour) {
    const shell::term::Rgb& c = shell::term::classic_rgb(colour);
    return unsigned{c.r} << 16 | unsigned{c.g} << 8 | c.b;
}

void print_json(const shell::Screen& s, const MemoryStore& saved) {
    std::string text = "{\"rows\":[";
    for (int y = 1; y <= shell::ROWS; ++y) {
        text += y > 1 ? ",\"" : "\"";
        for (int x = 1; x <= shell::COLS; ++x) {
            const char32_t c = s.at(x, y).ch;
            if (c == U'"' || c == U'\\') text += '\\';
            char bytes[shell::UTF8_MAX];
            text.append(bytes, shell::utf8_encode(c, bytes));
        }
        text += '"';
    }
    for (const char* which : {"fg", "bg"}) {
        text += std::string("],\"") + which + "\":[";
        for (int y = 1; y <= shell::ROWS; ++y)
            for (int x = 1; x <= shell::COLS; ++x) {
                const shell::Cell& c = s.at(x, y);
                if (x > 1 || y > 1) text += ',';
                text += std::to_string(rgb(which[0] == 'f' ? c.fg : c.bg));
            }
    }
    text += "],\"cursor\":";
    text += s.cursor_visible ? "true" : "false";
    text += ",\"saved\":\"";
    for (std::uint8_t b : saved.bytes) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", b);
        text += hex;
    }
    std::cout << text << "\"}\n";
}

}  // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string image;
        in >> image;
        MemoryStore store;
        if (image != "-") store.save(from_hex(image).data(), from_hex(image).size());
        Keys keys;
        if (!keys_of(in, keys)) {
            std::cerr << "screens: unknown key in: " << line << '\n';
            return 2;
        }
        // The screen when the script is used up; the console then answers
        // ESC, and the exit saves.
        testing_support::ScriptHost host(keys);
        shell::Screen shown;
        bool used_up = false;
        host.before_key = [&](std::size_t n) {
            if (n == keys.size() && !used_up) shown = shell::screen(), used_up = true;
        };
        // A script that ends in ESC: the exit screen.
        const shell::Screen last = testing_support::run_flow(host, shell::the_program(), store);
        print_json(used_up ? shown : last, store);
    }
    return 0;
}
