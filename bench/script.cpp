/*
 * Turns the written key scripts into steps that hold each key twice, as the console's code and as
 * terminal bytes. scripts_for picks the rows of one program from the table, parse_script splits
 * their text into tokens and counts, and step_of looks up each token.
 */
#include "bench/script.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "shell/console/keys.h"
#include "tests/support/keys.h"

namespace bench {
namespace {

namespace scan = shell::scan;

// Every key of a program's table, up and down, a few presses each, as a
// user would step a design; the series keys once each way.
struct Named {
    const char* program;
    const char* script;
    const char* text;
};
// One row per script, its text in the syntax of parse_script. A program may have several rows:
// "vardek" yields "b60" and then "mixed", while a name without a row yields an empty list.
constexpr Named SCRIPTS[] = {
    {"vardek", "b60", "b*60"},
    {"vardek", "mixed",
     "b*5 A-b*3 u*3 A-u*2 v*3 A-v*2 1*3 A-1*2 2*3 A-2*2 c*3 A-c*2 e*3 A-e*2 p*3 A-p*2 "
     "j*3 A-j*2 h i 1*2 w A-i A-w"},
    {"solmir", "mixed",
     "b*5 A-b*3 u*3 A-u*2 v*3 A-v*2 j*3 A-j*2 h e*3 A-e*2 p*3 A-p*2 1*3 A-1*2 2*3 A-2*2 "
     "i 1*2 w A-i A-w"},
    {"tigrun", "mixed",
     "b*5 A-b*3 e*5 A-e*3 v*5 A-v*3 r*5 A-r*3 up*5 down*3 A-up*5 A-down*3 C-up*5 C-down*3"},
};

struct Arrow {
    const char* name;
    std::uint8_t scan;
    const char* bytes;
};
// In the xterm sequences the number after "1;" is the modifier, 3 for Alt and 5 for Ctrl.
constexpr Arrow ARROWS[] = {
    {"up", scan::UP, "\x1b[A"},           {"down", scan::DOWN, "\x1b[B"},
    {"A-up", scan::ALT_UP, "\x1b[1;3A"},  {"A-down", scan::ALT_DOWN, "\x1b[1;3B"},
    {"C-up", scan::CTRL_UP, "\x1b[1;5A"}, {"C-down", scan::CTRL_DOWN, "\x1b[1;5B"},
};

// Arrow names are compared whole first; what remains is a single character or "A-" and one
// character. "A-b" becomes ESC followed by b, the way a terminal sends Alt. An Alt key without a
// known scan code falls through to the exception.
Step step_of(const std::string& name) {
    for (const Arrow& a : ARROWS)
        if (name == a.name) return {name, testing_support::ext(a.scan), a.bytes};
    if (name.size() == 1) return {name, testing_support::key(name[0]), name};
    const bool alt = name.size() == 3 && name.compare(0, 2, "A-") == 0;
    if (alt && testing_support::alt(name[2]).scan != scan::UNKNOWN)
        return {name, testing_support::alt(name[2]), std::string("\x1b") + name[2]};
    throw std::invalid_argument("unknown key in script: " + name);
}

}  // namespace

std::vector<Step> parse_script(const std::string& text) {
    std::vector<Step> steps;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        int times = 1;
        // "b*5" splits into the key "b" and the count 5. A missing or unreadable count becomes 0
        // in atoi and is refused below. Since a star is taken as the start of a count, it cannot
        // be scripted as a key.
        const std::size_t star = token.find('*');
        if (star != std::string::npos) {
            times = std::atoi(token.c_str() + star + 1);
            token.resize(star);
            if (times <= 0) throw std::invalid_argument("bad count in script: " + token);
        }
        const Step step = step_of(token);
        for (int i = 0; i < times; ++i) steps.push_back(step);
    }
    return steps;
}

std::vector<Script> scripts_for(const std::string& name) {
    std::vector<Script> out;
    for (const Named& s : SCRIPTS)
        if (name == s.program) out.push_back({s.script, parse_script(s.text)});
    return out;
}

}  // namespace bench
