// Runs one program on the in-memory screen from a random settings file
// through a random key script, checking its invariants before every key
// and at the end. Each program's target defines invariants_hold().
#pragma once

namespace fuzzing {
bool invariants_hold();
}
