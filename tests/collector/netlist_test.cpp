// solmir's netlist part by part: which part joins which nodes, and the
// values the screen shows, for the defaults and the designs that move a
// part; ngspice runs it elsewhere.
#include <gtest/gtest.h>

#include "collector/solmir.h"
#include "tests/collector/support.h"
#include "tests/support/netlist_parts.h"
#include "tests/support/test_name.h"

namespace solmir_test {
namespace {

using testing_support::Part;

struct NetlistCase {
    const char* name;
    void (*start)();  // changes to the defaults
    std::vector<Part> parts;
};

std::ostream& operator<<(std::ostream& os, const NetlistCase& c) { return os << c.name; }

// The collector straight at the supply (VC of 0 V, whose current ngspice
// prints), the emitter resistor to ground; "*": a value the design computes.
// clang-format off
const NetlistCase CASES[] = {
    {"defaults, R1 given, fixed Re", [] {},
     {{"VUB", {"ub", "0"}, "5"}, {"R1", {"b", "ub"}, "220000"}, {"R2", {"0", "b"}, "*"},
      {"VC", {"ub", "c"}, "0"}, {"RE", {"0", "e"}, "10000"}, {"VIN", {"in", "0"}, "DC 0 AC 1"},
      {"CIN", {"b", "in"}, "*"}, {"Q1", {"c", "b", "e"}, "QNPN"}}},
    {"R2 given, the trimmer as Re", [] { solmir::w_anzr = 1; solmir::w_anze = 1; solmir::irp = 6; },
     {{"VUB", {"ub", "0"}, "5"}, {"R1", {"b", "ub"}, "*"}, {"R2", {"0", "b"}, "*"},
      {"VC", {"ub", "c"}, "0"}, {"RE", {"0", "e"}, "5000"}, {"VIN", {"in", "0"}, "DC 0 AC 1"},
      {"CIN", {"b", "in"}, "*"}, {"Q1", {"c", "b", "e"}, "QNPN"}}},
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
}  // namespace solmir_test
