// The results: the quiescent point of the stage, its voltage gain, the base
// divider and the input impedance, each into its value field. Every run
// clears and rewrites all fields, so the screen shows the present state.
#include "shell/console.h"
#include "shell/screen.h"
#include "shell/field.h"
#include "shell/tables.h"
#include "emitter/vardek.h"

namespace vardek {
namespace {

using shell::Rect;

struct Wertfeld {
    Rect rect;
    std::uint8_t colour;
    const char* format;  // or the fixed text of a text field
    const char* sonst;   // the other format or text, where the field has one
};

enum Feld {
    UB, UC, RC, RE, RP, IC, VER, GAIN, GAIN_LIMIT, UE, UBE, UBASIS, IBASIS,
    R1, R2, IQ, IMP, AUS, FELD_COUNT
};

constexpr std::uint8_t U = shell::GREEN, I = shell::RED, R = shell::BROWN, V = shell::BLUE;

constexpr Wertfeld felder[] = {
    /* UB         */ {{42, 2, 49, 2},   U, "%2.1Lf V",       nullptr},
    /* UC         */ {{33, 8, 47, 8},   U, "½Ub=%2.2Lf V",   "%2.2Lf V"},  // half-supply / by hand
    /* RC         */ {{35, 5, 55, 5},   R, "%2.4Lf Kohm",    nullptr},
    /* RE         */ {{41, 16, 61, 16}, R, "%2.4Lf Kohm",    nullptr},
    /* RP         */ {{41, 20, 55, 20}, R, "%2.3Lf Kohm",    nullptr},
    /* IC         */ {{57, 8, 79, 8},   I, "%2.3Lf mA",      nullptr},
    /* VER        */ {{64, 13, 79, 13}, V, "%2.0Lf",         nullptr},
    /* GAIN       */ {{66, 2, 79, 2},   V, "%2.1Lf",         "%2.1Lf-%2.1Lf"},
    /* GAIN_LIMIT */ {{55, 3, 79, 3},   V, "Verstärkungsgrenze!", nullptr},
    /* UE         */ {{34, 14, 51, 14}, U, "%2.3Lf V",       nullptr},
    /* UBE        */ {{61, 15, 70, 15}, U, "%2.2Lf V",       nullptr},
    /* UBASIS     */ {{14, 13, 22, 13}, U, "%2.3Lf V",       nullptr},
    /* IBASIS     */ {{62, 10, 79, 10}, I, "%2.3Lf µA",      nullptr},
    /* R1         */ {{3, 4, 20, 4},    R, "%2.4Lf Kohm",    nullptr},
    /* R2         */ {{3, 17, 20, 17},  R, "%2.4Lf Kohm",    nullptr},
    /* IQ         */ {{57, 9, 79, 9},   I, "%2.3Lf µA",      "FEHLER! Iq zu klein"},
    /* IMP        */ {{64, 4, 79, 4},   R, "%2.1Lf Kohm",    nullptr},
    /* AUS        */ {{72, 6, 79, 6},   R, "==> Rc",         nullptr},
};
static_assert(sizeof felder / sizeof felder[0] == FELD_COUNT, "one row per field");

void zeige(Feld f, long double value) {
    shell::field(felder[f].rect, felder[f].colour, felder[f].format, value);
}
void zeige_text(Feld f, const char* text) {
    shell::field_text(felder[f].rect, felder[f].colour, text);
}
void oeffne(Feld f) { shell::field_open(felder[f].rect, felder[f].colour); }

long double wert(long double index) { return shell::series_value(reihe, index); }

void kollektorspannung() {
    if (w_anzj == 1) {
        Uc = Ub / 2;
        zeige(UC, Uc);
    } else {
        shell::field(felder[UC].rect, felder[UC].colour, felder[UC].sonst, Uc);
    }
}

// The gain with the trimmer bypassed (V1) and not bypassed (V2), each at
// most the transistor's own gain. Returns whether one was limited.
bool verstaerkung(long double Rc, long double Re, long double Rp) {
    oeffne(GAIN_LIMIT);
    oeffne(GAIN);
    if (1.3 * (Re + Rp) >= Rc) {
        zeige_text(GAIN, "FEHLER!");
        return false;
    }
    bool help = false;
    long double V1 = Rc / Re;
    long double V2 = Rc / (Re + Rp);
    if (V1 >= Ver) { V1 = Ver; help = true; }
    if (V2 >= Ver) { V2 = Ver; help = true; }
    if (V1 == V2 || !(V1 / V2 > 1.01))
        cprintf(felder[GAIN].format, V2);
    else
        cprintf(felder[GAIN].sonst, V2, V1);  // the smaller figure first
    return help;
}

void querstrom(long double iBasis) {
    if (Iq < 10 * iBasis)
        zeige_text(IQ, felder[IQ].sonst);
    else
        zeige(IQ, Iq * 1000 * 1000);
}

// The divider resistor stepped last is given, with its series value; the
// other one follows from the cross current.
struct Teiler {
    long double gegeben, berechnet;
};

Teiler teiler(long double UBasis) {
    if (w_anz == 2) {
        const long double R1_reihe = wert(ir1);
        zeige(R1, R1_reihe / 1000);
        const long double Uhelp = Ub - UBasis;
        Iq = Uhelp / R1_reihe;
        const long double R2_ber = UBasis / Iq;
        zeige(R2, R2_ber / 1000);
        return {R1_reihe, R2_ber};
    }
    const long double R2_reihe = wert(ir2);
    zeige(R2, R2_reihe / 1000);
    Iq = UBasis / R2_reihe;
    const long double R1_ber = (Ub - UBasis) / Iq;
    zeige(R1, R1_ber / 1000);
    return {R2_reihe, R1_ber};
}

}  // namespace

void Anzeige() {
    shell::show_series_label(reihe);
    zeige(UB, Ub);
    kollektorspannung();

    const long double Rc = wert(irc), Re = wert(ire), Rp = potiwert(irp);
    zeige(RC, Rc / 1000);
    zeige(RE, Re / 1000);
    zeige(RP, Rp / 1000);

    const long double ic = (Ub - Uc) / Rc;
    zeige(IC, ic * 1000);
    zeige(VER, Ver);
    if (verstaerkung(Rc, Re, Rp)) zeige_text(GAIN_LIMIT, felder[GAIN_LIMIT].format);

    const long double Ue = (Re + Rp) * ic;
    zeige(UE, Ue);
    zeige(UBE, Ube);
    const long double UBasis = Ube + Ue;
    zeige(UBASIS, UBasis);
    const long double iBasis = ic / Ver;
    zeige(IBASIS, iBasis * 1000 * 1000);

    const Teiler t = teiler(UBasis);
    querstrom(iBasis);

    const long double Imp_ein = 1 / (1 / t.gegeben + 1 / t.berechnet + 1 / ((Re + Rp) * Ver));
    zeige(IMP, Imp_ein / 1000);
    zeige_text(AUS, felder[AUS].format);
}

}  // namespace vardek
