// Reading the user documentation back: the worked examples of a description
// file, the key table of a manual page, and the plain-text rules the
// description files keep. The examples are run on the real flow.
#pragma once
#include <string>
#include <vector>

#include "shell/console/console.h"
#include "shell/console/field.h"
#include "shell/program.h"
#include "shell/console/screen.h"
#include "tests/support/fields.h"

namespace doc_check {

// The value fields under the labels the description files use: the field
// table of the program's own tests (testing_support::program_fields).
using testing_support::FieldSpec;

// One worked example: a "  Tasten: ..." line, then one "    LABEL  TEXT"
// line per field (two or more blanks between label and text; "(leer)" for
// an empty field). Line numbers are 1-based.
struct Expectation {
    std::string label, text;
    int line;
};
struct Example {
    std::string keys_text;
    std::vector<shell::Key> keys;
    std::vector<Expectation> fields;
    int line;
};
// Every example of a description file; what cannot be read goes to errors.
std::vector<Example> parse_examples(const std::string& text, std::vector<std::string>& errors);

// Keys as the documentation writes them: "b", "Alt+B", "1", "Alt+1", "↑",
// "Alt+↓", "Strg+↑", "ESC"; in a key list "4 x p" repeats, and items are
// separated by commas ("keine" is no key at all). False on a word that
// names no key.
bool parse_key(const std::string& word, shell::Key& key);
bool parse_key_list(const std::string& list, std::vector<shell::Key>& keys);

// The key words of the first two columns of every table (.TS ... .TE,
// columns separated by tabs, a last column may be a T{ ... T} text block)
// of a manual page; rows above a "_" rule are the heading and count not.
std::vector<std::string> man_table_keys(const std::string& roff);

// What breaks the plain-text rules: not UTF-8, a byte order mark, a tab, a
// carriage return or another control character, a line over 80 columns, no
// newline at the end. Empty when the text keeps them all.
std::vector<std::string> text_problems(const std::string& text);

std::string read_file(const std::string& path);

// The screen while the program waits for the key after these: the real
// flow from its defaults, Space on the intro screen, then the keys. The
// settings file goes to a scratch directory, so no saved values interfere.
shell::Screen screen_after(const shell::Program& program, const std::vector<shell::Key>& keys);
// The text of a field without the blanks around it: a format with a field
// width pads a number with leading blanks.
std::string field_value(const shell::Screen& s, const FieldSpec& f);

}  // namespace doc_check
