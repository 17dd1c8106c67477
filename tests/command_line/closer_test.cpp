// The report's closer calculation against ngspice on the program's own
// netlist: over the program's table of designs and over random designs made
// from key scripts with a fixed seed, the closer operating point within 1 %
// and the closer gain within 3 %. Designs with a computed resistor at or
// below zero have no netlist and carry the hint "negativ"; saturated
// amplifiers carry "Sättigung" and are not compared. Compiled into each
// program's export tests, with its designs.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <regex>
#include <sstream>

#include "tests/support/export.h"
#include "tests/support/harness.h"
#include "tests/support/scratch_dir.h"

namespace testing_support {
namespace {

// The closer section of a report: each "LABEL VALUE UNIT" line's value in
// the base unit, and the hints' text.
struct Closer {
    std::map<std::string, double> values;
    std::string hints;
    bool found = false;
};

double prefix_factor(const std::string& unit) {
    static const std::map<std::string, double> PREFIX = {
        {"G", 1e9}, {"M", 1e6}, {"k", 1e3}, {"m", 1e-3}, {"µ", 1e-6}, {"n", 1e-9}, {"p", 1e-12}};
    for (const auto& [p, f] : PREFIX)
        if (unit.size() > p.size() && unit.compare(0, p.size(), p) == 0) return f;
    return 1;
}

Closer closer_section(const std::string& report) {
    Closer c;
    std::istringstream in(report);
    std::string line;
    while (std::getline(in, line) && line.rfind("Nachrechnung", 0) != 0) {
    }
    c.found = line.rfind("Nachrechnung", 0) == 0;
    static const std::regex QUANTITY(R"(^(.*=) +(-?[0-9.]+(?:e[-+][0-9]+)?)(?: (\S+))?$)");
    bool hints = false;
    while (std::getline(in, line)) {
        std::smatch m;
        if (line.rfind("Hinweise", 0) == 0) hints = true;
        if (hints) {
            c.hints += line + "\n";
        } else if (std::regex_match(line, m, QUANTITY)) {
            const std::string unit = m[3];
            const bool base = unit == "A" || unit == "V" || unit == "W" || unit == "Ohm" ||
                              unit == "F" || unit == "Hz" || unit.empty();
            c.values[m[1]] = std::stod(m[2]) * (base ? 1 : prefix_factor(unit));
        }
    }
    return c;
}

// Within rel of ngspice's value, or within the absolute floor for values
// near zero (an emitter at a 0.0001 Ohm resistor).
::testing::AssertionResult agrees(const char* what, double closer, double spice, double rel,
                                  double floor) {
    if (std::fabs(closer - spice) <= std::max(rel * std::fabs(spice), floor))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": closer " << closer << ", ngspice " << spice
                                         << " (" << (closer - spice) / spice * 100 << " %)";
}

// The quantities compared: the report's label, ngspice's vector, the
// absolute floor.
// clang-format off
constexpr struct { const char* label; const char* vector; double floor; } COMPARED[] = {
    {"Ic=",     "@q1[ic]", 1e-12},
    {"UBasis=", "v(b)",    1e-7},
    {"Ue=",     "v(e)",    1e-7},
    {"Uc=",     "v(c)",    1e-7},
    {"Uce=",    "v(c)",    1e-7},
};
// clang-format on

bool is_amplifier() { return std::string(shell::the_program().settings.name) != "tigrun"; }

// One design in its settings file against ngspice; options: the signal
// side, as given to both --report and --spice. Returns whether it was
// compared.
bool check_design(const std::string& file, const std::vector<std::string>& options,
                  const std::string& name) {
    std::vector<std::string> report_argv = {program_exe(), "--report"}, spice_argv = report_argv;
    spice_argv[1] = "--spice";
    for (const std::string& o : options) {
        report_argv.push_back(o);
        spice_argv.push_back(o);
    }
    report_argv.push_back(file);
    spice_argv.push_back(file);
    const Output r = run_command(report_argv);
    EXPECT_EQ(r.status, 0) << name << r.err;
    const Closer c = closer_section(r.out);
    EXPECT_TRUE(c.found) << name << r.out;
    EXPECT_EQ(c.hints.rfind("Hinweise", 0), 0u) << name << r.out;
    const Output n = run_command(spice_argv);
    if (n.status == 1) {
        EXPECT_NE(c.hints.find("- negativ"), std::string::npos) << name << r.out;
        return false;
    }
    EXPECT_EQ(n.status, 0) << name << n.err;
    EXPECT_EQ(c.hints.find("- negativ"), std::string::npos) << name << r.out;
    if (c.hints.find("- Sättigung") != std::string::npos) return false;
    const Spice spice = run_ngspice(n.out);
    EXPECT_EQ(spice.run.status, 0) << name << spice.run.out;
    for (const auto& q : COMPARED) {
        if (!c.values.count(q.label)) continue;
        if (!spice.values.count(q.vector)) {
            ADD_FAILURE() << name << ": no " << q.vector << "\n" << spice.run.out;
            continue;
        }
        EXPECT_TRUE(agrees(q.label, c.values.at(q.label), spice.values.at(q.vector), 0.01, q.floor))
            << name << "\n"
            << r.out;
    }
    if (is_amplifier()) {
        if (!c.values.count("Verstärkung=") || !spice.values.count("gain")) {
            ADD_FAILURE() << name << ": no gain\n" << r.out << spice.run.out;
            return true;
        }
        EXPECT_TRUE(
            agrees("gain", c.values.at("Verstärkung="), spice.values.at("gain"), 0.03, 1e-9))
            << name << "\n"
            << r.out << n.out;
    }
    return true;
}

// The settings file the real flow leaves after these keys.
std::string design_file(const Keys& keys, ScratchDir& dir) {
    ScriptHost host;
    host.plain(' ').keys(keys);
    run_flow(host);
    return dir.rem_file().string();
}

TEST(CloserAgainstNgspice, EveryDesignOfTheTable) {
    int compared = 0;
    for (const Design& d : program_designs()) {
        ScratchDir dir(shell::the_program().settings.name);
        compared += check_design(design_file(d.keys, dir), {}, d.name);
    }
    EXPECT_GT(compared, 0);
}

TEST(CloserAgainstNgspice, WithSourceLoadAndCutoff) {
    const std::vector<std::vector<std::string>> SIGNALS = {
        {"--rs", "1k"}, {"--rl", "4,7k"}, {"--fu", "200", "--rs", "600", "--rl", "2.2k"}};
    for (const auto& options : SIGNALS) {
        ScratchDir dir(shell::the_program().settings.name);
        EXPECT_TRUE(check_design(design_file({}, dir), options, options[0]));
    }
}

// Designs anywhere in the keys' ranges: random keys of the program's table.
TEST(CloserAgainstNgspice, RandomDesigns) {
    const shell::Program& p = shell::the_program();
    std::mt19937 random(20261226);
    int compared = 0;
    for (int design = 0; design < 60; ++design) {
        Keys keys;
        for (int k = 0; k < 200; ++k) {
            const shell::KeyRow& row = p.keys[random() % p.keys.size()];
            keys.push_back(row.codes[0] ? key(row.codes[0]) : ext(row.scan));
        }
        ScratchDir dir(p.settings.name);
        compared += check_design(design_file(keys, dir), {}, "random " + std::to_string(design));
    }
    EXPECT_GT(compared, 20);
}

}  // namespace
}  // namespace testing_support
