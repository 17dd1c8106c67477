// Every design of the program under test beyond the screen: --report
// shows each value field as the in-memory screen does, and --spice writes
// a netlist that ngspice runs, whose transistor with a huge current gain
// (the rough model's unloaded divider) meets the screen's quiescent point.
// Compiled into each program's tests, with its designs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>

#include "tests/support/export.h"
#include "tests/support/fields.h"
#include "tests/support/harness.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_text.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// A design's screen and settings file, made by the real flow from the
// defaults; the file is kept in a folder of the test's own.
class Exported : public ::testing::TestWithParam<Design> {
protected:
    void SetUp() override {
        ScratchDir dir(shell::the_program().settings.name);
        ScriptHost host;
        host.keep_screens = true;
        host.plain(' ').keys(GetParam().keys);
        run_flow(host);
        screen = host.screens.back();
        quiescent = program_quiescent();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(dir.read_rem().data()),
                   static_cast<std::streamsize>(dir.read_rem().size()));
    }
    void TearDown() override { fs::remove(file); }

    shell::Screen screen;
    Quiescent quiescent{};
    fs::path file = fs::temp_directory_path() / (std::string(shell::the_program().settings.name) +
                                                 "_design_" + std::to_string(getpid()) + ".rem");
};

std::string design_name(const ::testing::TestParamInfo<Design>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

TEST_P(Exported, ReportShowsEveryFieldAsTheScreen) {
    const Output r = run_command({program_exe(), "--report", file.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto lines = report_lines(r.out);
    // Each field with text, in screen order, with its text as it stands.
    std::vector<std::string> shown;
    std::vector<const FieldSpec*> fields;
    for (const FieldSpec& f : program_fields()) fields.push_back(&f);
    std::sort(fields.begin(), fields.end(), [](const FieldSpec* a, const FieldSpec* b) {
        return std::pair(a->rect.top, a->rect.left) < std::pair(b->rect.top, b->rect.left);
    });
    for (const FieldSpec* f : fields) {
        const std::string text = trim(field_text(screen, *f));
        if (!text.empty()) shown.push_back(text);
    }
    std::vector<std::string> reported;
    for (const auto& [label, value] : lines)
        if (!value.empty()) reported.push_back(value);
    EXPECT_EQ(reported, shown) << r.out;
    // One quantity a line, each named once.
    std::set<std::string> labels;
    for (const auto& [label, value] : lines) {
        if (!label.empty()) {
            EXPECT_TRUE(labels.insert(label).second) << "twice: " << label;
        }
    }
}

// A design with a computed resistor at or below zero has no netlist: one
// line on stderr, nothing on stdout, status 1.
bool refused(const Output& n) {
    if (n.status != 1) return false;
    EXPECT_EQ(n.out, "");
    EXPECT_EQ(std::count(n.err.begin(), n.err.end(), '\n'), 1) << n.err;
    EXPECT_NE(n.err.find("<= 0"), std::string::npos) << n.err;
    return true;
}

TEST_P(Exported, NetlistRunsInNgspice) {
    const Output n = run_command({program_exe(), "--spice", file.string()});
    if (refused(n)) GTEST_SKIP() << "no netlist: " << n.err;
    ASSERT_EQ(n.status, 0) << n.err;
    const Spice spice = run_ngspice(n.out);
    EXPECT_EQ(spice.run.status, 0) << spice.run.out << spice.run.err;
    EXPECT_EQ(spice.run.err.find("rror"), std::string::npos) << spice.run.err;
    EXPECT_TRUE(spice.values.count("v(b)") && spice.values.count("@q1[ic]")) << spice.run.out;
}

// Within 0.5 % of the screen's model, with the divider unloaded.
::testing::AssertionResult near(const char* what, double spice, Real screen) {
    if (std::fabs(spice - static_cast<double>(screen)) <=
        0.005 * std::fabs(static_cast<double>(screen)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << what << ": ngspice " << spice << ", screen " << static_cast<double>(screen);
}

// The designs whose rough model holds (none of tigrun's: its switch is
// what ngspice is there to question).
class Held : public Exported {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Held);

std::vector<Design> held_designs() {
    std::vector<Design> held;
    for (const Design& d : program_designs())
        if (d.holds) held.push_back(d);
    return held;
}

TEST_P(Held, HugeGainMeetsTheScreen) {
    const Output n = run_command({program_exe(), "--spice", file.string()});
    if (refused(n)) GTEST_SKIP() << "no netlist: " << n.err;
    ASSERT_EQ(n.status, 0) << n.err;
    const std::string netlist = std::regex_replace(n.out, std::regex("BF=[^ )]+"), "BF=1e12");
    ASSERT_NE(netlist, n.out);
    const Spice spice = run_ngspice(netlist);
    ASSERT_EQ(spice.run.status, 0) << spice.run.out;
    EXPECT_TRUE(near("Ic", spice.values.at("@q1[ic]"), quiescent.ic));
    EXPECT_TRUE(near("UBasis", spice.values.at("v(b)"), quiescent.UBasis));
    EXPECT_TRUE(near("Ue", spice.values.at("v(e)"), quiescent.Ue));
}

INSTANTIATE_TEST_SUITE_P(Designs, Held, ::testing::ValuesIn(held_designs()), design_name);
INSTANTIATE_TEST_SUITE_P(Designs, Exported,
                         ::testing::ValuesIn(program_designs().begin(), program_designs().end()),
                         design_name);

// Designs anywhere in the keys' ranges: random keys of the program's table,
// many of them, so the limits are reached too.
TEST(ExportedAnywhere, EveryNetlistRuns) {
    const shell::Program& p = shell::the_program();
    std::mt19937 random(20261225);
    for (int design = 0; design < 40; ++design) {
        Keys keys;
        for (int k = 0; k < 300; ++k) {
            const shell::KeyRow& row = p.keys[random() % p.keys.size()];
            keys.push_back(row.codes[0] ? key(row.codes[0]) : ext(row.scan));
        }
        ScratchDir dir(p.settings.name);
        ScriptHost host;
        host.plain(' ').keys(keys);
        run_flow(host);
        const Output n = run_command({program_exe(), "--spice", dir.rem_file().string()});
        if (refused(n)) continue;
        ASSERT_EQ(n.status, 0) << n.err;
        const Spice spice = run_ngspice(n.out);
        EXPECT_EQ(spice.run.status, 0) << n.out << spice.run.out;
        EXPECT_EQ(spice.run.err.find("rror"), std::string::npos) << n.out << spice.run.err;
        EXPECT_TRUE(spice.values.count("@q1[ic]")) << n.out << spice.run.out;
    }
}

}  // namespace
}  // namespace testing_support
