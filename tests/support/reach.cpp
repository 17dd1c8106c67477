/*
 * Checks that states reached by keys survive being saved and read, and builds the key scripts that
 * reach them. One check compares the bytes saved by two whole runs; another encodes and decodes
 * the settings after each key, without the flow; a third plants one value in the encoded image.
 * The builders make held keys at both supply limits and random walks, as plain key lists the first
 * two checks can take.
 */
#include "tests/support/reach.h"

#include <algorithm>
#include <random>

#include "shell/console/console.h"
#include "shell/settings/layout.h"
#include "tests/support/harness.h"
#include "tests/support/scratch_dir.h"

namespace testing_support {

::testing::AssertionResult read_back_as_stored(const Keys& script, const shell::Program& p) {
    ScratchDir dir(p.settings.name);
    ScriptHost first(typed(" ") + script);
    run_flow(first, p);
    // Without this, two runs that save nothing would give two empty lists and pass as equal.
    if (!dir.has_rem()) return ::testing::AssertionFailure() << "the first run saved nothing";
    const std::vector<std::uint8_t> stored = dir.read_rem();
    ScriptHost again;
    run_flow(again, p);
    const std::vector<std::uint8_t> saved = dir.read_rem();
    // The common length is compared first, so a differing byte is named even when the sizes differ
    // too.
    for (std::size_t k = 0; k < stored.size() && k < saved.size(); ++k)
        if (stored[k] != saved[k])
            return ::testing::AssertionFailure() << "byte " << k << " was " << int(stored[k])
                                                 << ", read back as " << int(saved[k]);
    if (stored.size() != saved.size()) return ::testing::AssertionFailure() << "sizes differ";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult every_state_taken(const Keys& script, const shell::Program& p) {
    ScriptHost host;
    ConsoleFixture console(host);
    fresh_state(p);
    std::uint8_t image[shell::SETTINGS_MAX];
    for (std::size_t k = 0; k < script.size(); ++k) {
        press(script[k], p);
        p.Anzeige();
        const std::size_t n = shell::encode_settings(p.settings, image, sizeof image);
        // Taking the state's own bytes over the state changes nothing but
        // says whether each field was taken.
        if (!shell::decode_settings(p.settings, image, n))
            return ::testing::AssertionFailure() << "a field is refused after key " << k;
    }
    return ::testing::AssertionSuccess();
}

// The cases multiply: 2 series and 3 steppers give 2 * 2 * 3 * 2 = 24. A series "A" and a stepper
// "Rc" yield names such as "AUbLowRcUp". An empty series list gives no cases, so a start without a
// prefix needs an entry with no keys.
std::vector<ReachCase> held_past_both_ends(const std::vector<Stepper>& steppers,
                                           const Stepper& supply,
                                           const std::vector<ReachCase>& series) {
    std::vector<ReachCase> cases;
    const ReachCase corners[] = {
        {"UbLow", times(supply.down, supply.presses)},
        {"UbHigh", times(supply.up, supply.presses)},
    };
    for (const ReachCase& s : series)
        for (const ReachCase& corner : corners)
            for (const Stepper& st : steppers) {
                const Keys start = s.keys + corner.keys;
                const std::string name = s.name + corner.name + st.name;
                cases.push_back({name + "Up", start + times(st.up, st.presses)});
                cases.push_back({name + "Down", start + times(st.down, st.presses)});
            }
    return cases;
}

Keys alphabet_of(const std::vector<Stepper>& steppers, const Stepper& supply, const Keys& extra) {
    Keys alphabet;
    for (const Stepper& s : steppers) alphabet = alphabet + s.up + s.down;
    return alphabet + supply.up + supply.down + extra;
}

std::vector<Keys> random_walks(const Keys& alphabet, int scripts, int keys, unsigned seed) {
    std::mt19937 random(seed);
    // The alphabet needs at least one key: with none, size() - 1 wraps round to the largest index.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> run(1, 60);
    std::vector<Keys> walks(static_cast<std::size_t>(scripts));
    for (Keys& walk : walks)
        while (walk.size() < static_cast<std::size_t>(keys)) {
            const shell::Key k = alphabet[pick(random)];
            // A run is not cut short: with keys = 100, a walk at 99 that draws 60 ends at 159
            // keys.
            for (int n = run(random); n > 0; --n) walk.push_back(k);
        }
    return walks;
}

}  // namespace testing_support

namespace testing_support {

::testing::AssertionResult ube_taken_as_stored(const shell::SettingsLayout& layout,
                                               std::size_t offset) {
    constexpr std::uint8_t NEAREST_055[10] = {0xCD, 0xCC, 0xCC, 0xCC, 0xCC,
                                              0xCC, 0xCC, 0x8C, 0xFE, 0x3F};
    std::uint8_t image[shell::SETTINGS_MAX];
    const std::size_t n = shell::encode_settings(layout, image, sizeof image);
    // offset must be the start of the field, with ten bytes left in the image.
    std::copy(NEAREST_055, NEAREST_055 + 10, image + offset);
    if (!shell::decode_settings(layout, image, n))
        return ::testing::AssertionFailure() << "a field was refused";
    // A second buffer, so that the comparison sees what the state encodes to and not the bytes
    // planted above.
    std::uint8_t again[shell::SETTINGS_MAX];
    shell::encode_settings(layout, again, sizeof again);
    if (!std::equal(NEAREST_055, NEAREST_055 + 10, again + offset))
        return ::testing::AssertionFailure() << "saved otherwise than read";
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
