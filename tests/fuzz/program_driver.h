// Runs one program on the in-memory screen from a random settings file
// through a random key script, checking its invariants before every key
// and at the end. Each program's target defines invariants_hold().
#pragma once
#include <cstdint>

#include "shell/settings/layout.h"
#include "shell/settings/settings.h"
#include "shell/step.h"

namespace fuzzing {
bool invariants_hold();

// For the invariants: a flag holds 1 or 2; a value lies in [lo, hi].
inline bool flag(std::uint8_t f) { return f == 1 || f == 2; }
inline bool within(shell::Real v, shell::Real lo, shell::Real hi) {
    return shell::Range{lo, hi}.holds(v);
}
// A value lies where the settings reader would take it again.
inline bool stored(shell::Real v, const shell::Range& range) {
    return shell::stored_within(range, v);
}
}  // namespace fuzzing
