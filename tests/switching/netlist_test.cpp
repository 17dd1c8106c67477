// tigrun's netlist part by part: which part joins which nodes, and the
// values the screen shows, for the defaults and the designs that move a
// part; ngspice runs it elsewhere.
#include <gtest/gtest.h>

#include "switching/tigrun.h"
#include "tests/switching/support.h"
#include "tests/support/netlist_parts.h"
#include "tests/support/test_name.h"

namespace tigrun_test {
namespace {

using testing_support::Part;

struct NetlistCase {
    const char* name;
    void (*start)();  // changes to the defaults
    std::vector<Part> parts;
};

std::ostream& operator<<(std::ostream& os, const NetlistCase& c) { return os << c.name; }

// Uein through Rv at the base, the load from the supply, the emitter at
// ground through VE of 0 V, whose current ngspice prints.
// clang-format off
const NetlistCase CASES[] = {
    {"defaults", [] {},
     {{"VUB", {"ub", "0"}, "5"}, {"VIN", {"in", "0"}, "2"}, {"RV", {"b", "in"}, "1000"},
      {"RC", {"c", "ub"}, "1000"}, {"VE", {"e", "0"}, "0"}, {"Q1", {"c", "b", "e"}, "QNPN"}}},
    {"Rv 39 kOhm, Rc 2501 Ohm, Uein 3 V", [] { tigrun::irv = 111; tigrun::Rc = 2501; tigrun::Uv = 3; },
     {{"VUB", {"ub", "0"}, "5"}, {"VIN", {"in", "0"}, "3"}, {"RV", {"b", "in"}, "39000"},
      {"RC", {"c", "ub"}, "2501"}, {"VE", {"e", "0"}, "0"}, {"Q1", {"c", "b", "e"}, "QNPN"}}},
};
// clang-format on

class Netlist : public StateTest, public ::testing::WithParamInterface<NetlistCase> {};

TEST_P(Netlist, JoinsItsPartsAsDrawn) {
    GetParam().start();
    schematic_with({});
    EXPECT_TRUE(testing_support::same_parts(
        GetParam().parts,
        testing_support::parts_of(testing_support::netlist_text(shell::the_program()))));
}

INSTANTIATE_TEST_SUITE_P(Cases, Netlist, ::testing::ValuesIn(CASES), testing_support::CaseName());

}  // namespace
}  // namespace tigrun_test
