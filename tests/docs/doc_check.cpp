/*
 * Turns the documentation into data a test can compare with the running program. Worked examples
 * become key lists and expected field texts, a manual page's tables become key words, and a
 * scripted run supplies the screen to hold them against. The parsers share small line and word
 * helpers and keep no state between calls. Problems in the text are collected as messages with
 * line numbers starting at 1, so one pass can report several of them.
 */
#include "tests/docs/doc_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "shell/console/keys.h"
#include "tests/support/harness.h"
#include "tests/support/keys.h"
#include "tests/support/screen_text.h"

namespace doc_check {
namespace {

namespace scan = shell::scan;
using testing_support::trim;

// An empty string gives no parts and a separator at the very end adds none, so a final newline
// makes no extra line. Two separators in a row do give an empty part.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep)) parts.push_back(part);
    return parts;
}

std::vector<std::string> lines_of(const std::string& text) { return split(text, '\n'); }

bool starts_with(const std::string& s, const char* prefix) {
    return s.compare(0, std::strlen(prefix), prefix) == 0;
}

// Arrow words need this table because an arrow takes three bytes in UTF-8, which fits neither the
// one-byte nor the five-byte form parse_key tests for.
struct Named {
    const char* word;
    shell::Key key;
};
const Named NAMED[] = {
    {"↑", {0, scan::UP}},           {"↓", {0, scan::DOWN}},
    {"Alt+↑", {0, scan::ALT_UP}},   {"Alt+↓", {0, scan::ALT_DOWN}},
    {"Strg+↑", {0, scan::CTRL_UP}}, {"Strg+↓", {0, scan::CTRL_DOWN}},
    {"ESC", {shell::ESC, 0}},
};

bool is_alnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// "4 x p" -> 4 and "p"; a plain word -> 1 and the word.
bool split_repeat(const std::string& item, int& times, std::string& word) {
    std::size_t x = item.find(" x ");
    times = 1;
    word = item;
    if (x == std::string::npos) return true;
    const std::string count = item.substr(0, x);
    // The count must be digits only, so "-2 x p" is refused here and "0 x p" by the last test.
    if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos) return false;
    times = std::atoi(count.c_str());
    word = trim(item.substr(x + 3));
    return times > 0;
}

// "    LABEL  TEXT": label and text parted by two or more blanks.
bool field_line(const std::string& line, std::string& label, std::string& text) {
    // Exactly four blanks must come first. "    UB  5.0 V" gives "UB" and "5.0 V"; a single blank
    // inside a label does not end it.
    if (!starts_with(line, "    ") || line.size() < 5 || line[4] == ' ') return false;
    std::size_t gap = line.find("  ", 4);
    if (gap == std::string::npos) return false;
    label = line.substr(4, gap - 4);
    text = trim(line.substr(gap));
    return !text.empty();
}

std::string where(int line) { return "line " + std::to_string(line) + ": "; }

// Decodes one UTF-8 sequence at p; false when it is not well formed.
bool next_code_point(const std::string& s, std::size_t& p, char32_t& c) {
    const unsigned char b = static_cast<unsigned char>(s[p]);
    // The leading bits tell how many bytes follow; a continuation byte in first place gets -1.
    const int extra = b < 0x80         ? 0
                      : (b >> 5) == 6  ? 1
                      : (b >> 4) == 14 ? 2
                      : (b >> 3) == 30 ? 3
                                       : -1;
    if (extra < 0 || p + extra >= s.size()) return false;
    // Keeps the payload bits of the first byte. For "½", bytes C2 BD, 0xC2 & 0x1F is 2, and the
    // loop makes (2 << 6) | 0x3D = 0xBD.
    c = extra == 0 ? b : b & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const unsigned char n = static_cast<unsigned char>(s[p + i]);
        if ((n & 0xC0) != 0x80) return false;
        c = (c << 6) | (n & 0x3F);
    }
    static const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    // Refuses a value that a shorter sequence could hold, the surrogates, and anything past the
    // Unicode range. C1 81 would decode to 0x41, below the 0x80 that two bytes require.
    if (c < least[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    p += 1 + extra;
    return true;
}

// One column per code point holds for what the files use; combining marks
// and wide characters would break the count, so they are refused.
bool one_column(char32_t c) { return !(c >= 0x300 && c <= 0x36F) && c < 0x2E80; }

}  // namespace

bool parse_key(const std::string& word, shell::Key& key) {
    for (const Named& n : NAMED)
        if (word == n.word) {
            key = n.key;
            return true;
        }
    if (word.size() == 1 && is_alnum(word[0])) {
        key = {static_cast<std::uint8_t>(word[0]), 0};
        return true;
    }
    if (word.size() == 5 && starts_with(word, "Alt+") && is_alnum(word[4])) {
        key = testing_support::alt(word[4]);
        // An unknown scan code means alt() found no key, so the word is refused although key has
        // already been overwritten.
        return key.scan != scan::UNKNOWN;
    }
    return false;
}

// The word "keine" stands for an empty list. A bad item ends the parse with false, and the keys
// read before it stay in the vector.
bool parse_key_list(const std::string& list, std::vector<shell::Key>& keys) {
    if (trim(list) == "keine") return true;
    for (const std::string& raw : split(list, ',')) {
        int times;
        std::string word;
        shell::Key key;
        if (!split_repeat(trim(raw), times, word) || !parse_key(word, key)) return false;
        keys.insert(keys.end(), times, key);
    }
    return true;
}

std::vector<Example> parse_examples(const std::string& text, std::vector<std::string>& errors) {
    std::vector<Example> examples;
    const std::vector<std::string> lines = lines_of(text);
    Example* open = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const std::string& line = lines[i];
        std::string label, value;
        if (starts_with(line, "  Tasten:")) {
            examples.push_back({trim(line.substr(9)), {}, {}, n});
            // push_back may move the elements, so the pointer is taken anew after each one.
            open = &examples.back();
            if (!parse_key_list(open->keys_text, open->keys))
                errors.push_back(where(n) + "no keys in \"" + open->keys_text + "\"");
        } else if (open && field_line(line, label, value)) {
            if (!testing_support::find_field(testing_support::program_fields(), label))
                errors.push_back(where(n) + "no field \"" + label + "\"");
            // field_line refuses a line without text, so a blank field has to be written as
            // "(leer)" and is turned into an empty string here.
            open->fields.push_back({label, value == "(leer)" ? "" : value, n});
        } else {
            // Any other line, a blank one included, closes the example; field-like lines after it
            // are ignored until the next "  Tasten:".
            open = nullptr;
        }
    }
    for (const Example& e : examples)
        if (e.fields.empty()) errors.push_back(where(e.line) + "an example without fields");
    return examples;
}

std::vector<std::string> man_table_keys(const std::string& roff) {
    std::vector<std::string> words;
    std::vector<std::string> rows;
    bool in_table = false, in_format = false, in_block = false;
    // Rows are held back until .TE because a rule further down may still turn them into a heading.
    // Only the first two columns hold keys, each cell a list parted by commas.
    auto take = [&] {
        for (const std::string& row : rows) {
            const std::vector<std::string> cells = split(row, '\t');
            for (std::size_t c = 0; c < cells.size() && c < 2; ++c)
                for (const std::string& w : split(cells[c], ','))
                    if (!trim(w).empty()) words.push_back(trim(w));
        }
        rows.clear();
    };
    for (const std::string& line : lines_of(roff)) {
        if (starts_with(line, ".TS")) {
            in_table = in_format = true;
        } else if (starts_with(line, ".TE")) {
            take();
            in_table = false;
        } else if (in_block) {
            in_block = !starts_with(line, "T}");  // a text block's lines are no rows
        } else if (in_table && in_format) {
            in_format = line.empty() || line.back() != '.';  // the format ends with a dot
        } else if (in_table && line == "_") {
            rows.clear();  // what stands above the rule is the heading
        } else if (in_table && !starts_with(line, ".")) {
            rows.push_back(line);
            // A row ending in "T{" opens a text block. The row itself is kept, since its key cells
            // stand before the block.
            in_block = line.size() >= 2 && line.compare(line.size() - 2, 2, "T{") == 0;
        }
    }
    return words;
}

std::vector<std::string> text_problems(const std::string& text) {
    std::vector<std::string> problems;
    if (starts_with(text, "\xEF\xBB\xBF")) problems.push_back("starts with a byte order mark");
    if (text.empty() || text.back() != '\n') problems.push_back("does not end with a newline");
    const std::vector<std::string> lines = lines_of(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        int columns = 0;
        for (std::size_t p = 0; p < line.size(); ++columns) {
            char32_t c;
            if (!next_code_point(line, p, c)) {
                problems.push_back(where(int(i) + 1) + "not UTF-8");
                // After a failed decode p has not moved, so going on would loop forever; the rest
                // of the line is skipped.
                break;
            }
            if (c < 32 || c == 127)
                problems.push_back(where(int(i) + 1) + "control character " + std::to_string(c));
            else if (!one_column(c))
                problems.push_back(where(int(i) + 1) + "not one column wide: U+" +
                                   std::to_string(unsigned(c)));
        }
        if (columns > 80)
            problems.push_back(where(int(i) + 1) + std::to_string(columns) + " columns");
    }
    return problems;
}

// A file that cannot be opened gives an empty string, the same as an empty file, so callers test
// for that. Binary mode keeps the bytes unchanged for the text checks.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

shell::Screen screen_after(const shell::Program& program, const std::vector<shell::Key>& keys) {
    testing_support::ScriptHost host;
    host.keep_screens = true;
    host.plain(shell::SPACE).keys(keys);
    testing_support::run_flow_in_scratch_dir(host, program);
    // The index counts one for the space typed first and one for each key: no keys takes screen 1,
    // two keys screen 3. at() throws if the run kept fewer screens.
    return host.screens.at(1 + keys.size());
}

// Trimmed like the expected text in field_line, so the two compare equal and a blank field matches
// "(leer)".
std::string field_value(const shell::Screen& s, const FieldSpec& f) {
    return trim(testing_support::field_text(s, f));
}

}  // namespace doc_check
