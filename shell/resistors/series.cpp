#include "shell/resistors/series.h"

#include "shell/console/console.h"
#include "shell/resistors/tables.h"
#include "shell/real/real.h"

namespace shell {

Real series_value(std::uint8_t reihe, Real index) {
    return reihe == 2 ? wert24(index) : wert12(index);
}

int series_last(std::uint8_t reihe) { return reihe == 2 ? E24_LAST : E12_LAST; }

void show_series_label(std::uint8_t reihe) {
    window(66, 25, 73, 25);
    clrscr();
    textcolor(BROWN);
    cprintf(reihe == 2 ? "E24" : "E12");
}

void reihe_umschalten(const SeriesSet& set, std::uint8_t target) {
    if (*set.reihe != target) {
        // The table is chosen by the target alone, whatever reihe held.
        Real (*from)(Real) = target == 2 ? wert12 : wert24;
        Real (*to)(Real) = target == 2 ? wert24 : wert12;
        const int last = series_last(target);
        for (const SeriesResistor& r : set.resistors) *r.scratch = from(*r.index);
        for (const SeriesResistor& r : set.resistors) *r.index = 0;
        // The first value not below the old one; the bound keeps even a
        // damaged value from searching past the table's end.
        for (const SeriesResistor& r : set.resistors)
            while (*r.index < last && to(*r.index) < *r.scratch) *r.index += 1;
    }
    *set.reihe = target;
    show_series_label(target);
}

}  // namespace shell
