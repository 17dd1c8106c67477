// vardek's netlist part by part: which part joins which nodes, and the
// values the screen shows, for the defaults and the designs that move a
// part; ngspice runs it elsewhere.
#include <gtest/gtest.h>

#include "emitter/vardek.h"
#include "tests/emitter/support.h"
#include "tests/support/netlist_parts.h"
#include "tests/support/test_name.h"

namespace vardek_test {
namespace {

using testing_support::Part;

struct NetlistCase {
    const char* name;
    void (*start)(State&);  // changes to the defaults
    std::vector<Part> parts;
};

std::ostream& operator<<(std::ostream& os, const NetlistCase& c) { return os << c.name; }

// The trimmer split at its wiper w, the electrolytic capacitor from the
// wiper to ground; "*": a value the design computes.
// clang-format off
const NetlistCase CASES[] = {
    {"defaults, R1 given", [](State&) {},
     {{"VUB", {"ub", "0"}, "5"}, {"R1", {"b", "ub"}, "100000"}, {"R2", {"0", "b"}, "*"},
      {"RC", {"c", "ub"}, "4700"}, {"RE", {"e", "p"}, "330"}, {"RPA", {"p", "w"}, "5e-05"},
      {"RPB", {"0", "w"}, "5e-05"}, {"CE", {"0", "w"}, "5e-06"}, {"VIN", {"in", "0"}, "DC 0 AC 1"},
      {"CIN", {"b", "in"}, "*"}, {"Q1", {"c", "b", "e"}, "QNPN"}}},
    {"R2 given, trimmer 2.5 kOhm, E24", [](State& s) { s.w_anz = 1; s.irp = 5; s.reihe = 2; s.ir2 = 103; s.irc = 89; s.ire = 61; },
     {{"VUB", {"ub", "0"}, "5"}, {"R1", {"b", "ub"}, "*"}, {"R2", {"0", "b"}, "18000"},
      {"RC", {"c", "ub"}, "4700"}, {"RE", {"e", "p"}, "330"}, {"RPA", {"p", "w"}, "1250"},
      {"RPB", {"0", "w"}, "1250"}, {"CE", {"0", "w"}, "*"}, {"VIN", {"in", "0"}, "DC 0 AC 1"},
      {"CIN", {"b", "in"}, "*"}, {"Q1", {"c", "b", "e"}, "QNPN"}}},
};
// clang-format on

class Netlist : public StateTest, public ::testing::WithParamInterface<NetlistCase> {};

TEST_P(Netlist, JoinsItsPartsAsDrawn) {
    State s = defaults_state();
    GetParam().start(s);
    load(s);
    schematic_with({});
    EXPECT_TRUE(testing_support::same_parts(
        GetParam().parts,
        testing_support::parts_of(testing_support::netlist_text(shell::the_program()))));
}

INSTANTIATE_TEST_SUITE_P(Cases, Netlist, ::testing::ValuesIn(CASES), testing_support::CaseName());

}  // namespace
}  // namespace vardek_test
