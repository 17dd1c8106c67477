/*
 * Solves the base divider from one known resistor: base_divider fills a Divider in ohms and
 * amperes, which show_divider prints and input_impedance puts in parallel with the emitter branch.
 */
#include "shell/resistors/divider.h"

#include "shell/console/field.h"
#include "shell/console/screen.h"
#include "shell/real/real.h"

namespace shell {
namespace {

constexpr ValueField R1_FIELD{{3, 4, 20, 4}, BROWN, "%2.4Lf Kohm"};
constexpr ValueField R2_FIELD{{3, 17, 20, 17}, BROWN, "%2.4Lf Kohm"};
constexpr ValueField IQ_FIELD{{57, 9, 79, 9}, RED, "%2.3Lf µA"};
constexpr ValueField IQ_LOW{{57, 9, 79, 9}, RED, "FEHLER! Iq zu klein"};

}  // namespace

Divider base_divider(bool r1_given, Real given, Real Ub, Real UBasis) {
    if (r1_given) {
        // The base current is neglected: Ub 12, UBasis 2 and 10000 ohms give 1 mA, so R2 becomes
        // 2000 ohms.
        const Real Iq = (Ub - UBasis) / given;
        return {true, given, UBasis / Iq, Iq};
    }
    const Real Iq = UBasis / given;
    return {false, given, (Ub - UBasis) / Iq, Iq};
}

void show_divider(const Divider& d, Real iBasis) {
    show(R1_FIELD, (d.r1_given ? d.given : d.computed) / 1000);
    show(R2_FIELD, (d.r1_given ? d.computed : d.given) / 1000);
    // Exactly ten times still shows the current.
    if (d.Iq < 10 * iBasis)
        show(IQ_LOW);
    else
        show(IQ_FIELD, d.Iq * 1000 * 1000);
}

Real input_impedance(const Divider& d, Real Re, Real Ver) {
    return 1 / (1 / d.given + 1 / d.computed + 1 / (Re * Ver));
}

}  // namespace shell
