// Moving every fixed resistor of a program from one E series to the other.
#pragma once
#include <cstdint>
#include <span>
#include "shell/real/real.h"

#include "shell/resistors/tables.h"
#include "shell/step.h"

namespace shell {

// A program's fixed resistors: each index with the scratch value that holds
// its resistance while the series changes.
struct SeriesResistor {
    Real* index;
    Real* scratch;
};

struct SeriesSet {
    std::uint8_t* reihe;  // 1 = E12, 2 = E24
    std::span<const SeriesResistor> resistors;
};

// The table lookup of the active series.
Real series_value(std::uint8_t reihe, Real index);
// A resistor of the set's active series, in ohms.
inline Real ohms(const SeriesSet& set, Real index) { return series_value(*set.reihe, index); }
// The last index of the active series.
int series_last(std::uint8_t reihe);
// The indices a resistor's keys keep to: those of the active series; of any
// series; of the trimmer table.
inline Range series_range(std::uint8_t reihe) { return {0, static_cast<Real>(series_last(reihe))}; }
constexpr Range ANY_SERIES_RANGE{0, E24_LAST};
constexpr Range TRIMMER_RANGE{0, TRIMMER_LAST};

// "E12" or "E24" in brown at (66, 25), by reihe.
void show_series_label(std::uint8_t reihe);

// To target series 2 (E24) or 1 (E12): each resistor lands on the first value
// of the target series not below its present one; then the label.
void reihe_umschalten(const SeriesSet& set, std::uint8_t target);

}  // namespace shell
