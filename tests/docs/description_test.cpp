// The user documentation of one program, held against the program itself:
// its description file (plain text, worked examples with the numbers the
// screen shows) and its manual page (the key table).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "shell/console/keys.h"
#include "tests/docs/doc_check.h"
#include "tests/support/screen_text.h"

namespace doc_check {
namespace {

const shell::Program& program() { return shell::the_program(); }

std::vector<Example> examples() {
    std::vector<std::string> errors;
    return parse_examples(read_file(DESCRIPTION_FILE), errors);
}

TEST(DescriptionFile, IsPlainUtf8OfAtMost80Columns) {
    const std::string text = read_file(DESCRIPTION_FILE);
    ASSERT_FALSE(text.empty()) << DESCRIPTION_FILE;
    for (const std::string& p : text_problems(text)) ADD_FAILURE() << DESCRIPTION_FILE << " " << p;
}

TEST(DescriptionFile, WorkedExamplesCanBeRead) {
    std::vector<std::string> errors;
    const std::vector<Example> found = parse_examples(read_file(DESCRIPTION_FILE), errors);
    for (const std::string& e : errors) ADD_FAILURE() << DESCRIPTION_FILE << " " << e;
    ASSERT_FALSE(found.empty()) << "no worked example in " << DESCRIPTION_FILE;
    // The first example starts from the defaults and shows the whole screen.
    EXPECT_TRUE(found[0].keys.empty()) << "the first example should press no key";
    for (const FieldSpec& f : testing_support::program_fields())
        EXPECT_TRUE(std::any_of(found[0].fields.begin(), found[0].fields.end(),
                                [&](const Expectation& x) { return x.label == f.label; }))
            << "the first example leaves out the field \"" << f.label << "\"";
}

TEST(DescriptionFile, WorkedExamplesShowWhatTheProgramShows) {
    for (const Example& e : examples()) {
        SCOPED_TRACE(std::string(DESCRIPTION_FILE) + ":" + std::to_string(e.line) +
                     ": Tasten: " + e.keys_text);
        const shell::Screen s = screen_after(program(), e.keys);
        bool dumped = false;
        for (const Expectation& x : e.fields) {
            const FieldSpec* f =
                testing_support::find_field(testing_support::program_fields(), x.label);
            if (!f) continue;  // reported by the test above
            const std::string shown = field_value(s, *f);
            EXPECT_EQ(x.text, shown) << "line " << x.line << ", field \"" << x.label << "\"";
            if (shown != x.text && !dumped) {
                dumped = true;
                ADD_FAILURE() << "the screen:\n" << testing_support::dump(s);
            }
        }
    }
}

// Every key the program answers on its schematic screen, and nothing else,
// stands in the manual page's key table (ESC, which the shell handles, too).
TEST(ManualPage, KeyTableNamesEveryKeyOfTheProgram) {
    std::set<std::pair<int, int>> documented, handled;
    bool esc = false;
    for (const std::string& word : man_table_keys(read_file(MAN_PAGE))) {
        shell::Key key;
        if (!parse_key(word, key)) {
            ADD_FAILURE() << MAN_PAGE << ": \"" << word << "\" names no key";
            continue;
        }
        if (key.code == shell::ESC)
            esc = true;
        else
            documented.insert({key.code, key.scan});
    }
    const shell::Program& p = program();
    for (const shell::KeyRow& row : p.keys) {
        for (const char* c = row.codes; *c; ++c)
            handled.insert({static_cast<unsigned char>(*c), 0});
        if (row.scan) handled.insert({0, row.scan});
    }
    EXPECT_TRUE(esc) << MAN_PAGE << " does not name ESC";
    for (const auto& k : handled)
        EXPECT_TRUE(documented.count(k))
            << MAN_PAGE << " lacks the key " << k.first << "/" << k.second;
    for (const auto& k : documented)
        EXPECT_TRUE(handled.count(k))
            << MAN_PAGE << " names a key the program ignores: " << k.first << "/" << k.second;
}

}  // namespace
}  // namespace doc_check
