/*
 * Plays scripted keys into a program and keeps the console clean around a run. The calls that
 * build a script append to one list, which read_key hands out from the front. A full run goes one
 * way: a fixture resets the console and installs the host, the program is reset, and the flow runs
 * on a settings store.
 */
#include "tests/support/harness.h"

#include "shell/settings/file_store.h"

#include "shell/flow.h"
#include "tests/support/keys.h"
#include "tests/support/scratch_dir.h"

namespace testing_support {

bool ScriptHost::read_key(shell::Key& key) {
    if (before_key) before_key(next_);
    if (keep_screens) screens.push_back(shell::screen());
    // next_ stays at the end here, so a program that asks again gets the hook, another screen if
    // they are kept, and false once more.
    if (next_ >= keys_.size()) return false;
    key = keys_[next_++];
    return true;
}

ScriptHost& ScriptHost::type(const std::string& text) { return keys(typed(text)); }

ScriptHost& ScriptHost::ext(std::uint8_t scan, int n) {
    return keys(times(testing_support::ext(scan), n));
}

ScriptHost& ScriptHost::plain(std::uint8_t code, int n) {
    return keys(times(key(static_cast<char>(code)), n));
}

ScriptHost& ScriptHost::keys(const std::vector<shell::Key>& more) {
    keys_.insert(keys_.end(), more.begin(), more.end());
    return *this;
}

ConsoleFixture::ConsoleFixture(shell::Host& host) {
    shell::reset_console();
    shell::set_host(&host);
}

ConsoleFixture::~ConsoleFixture() {
    shell::set_host(nullptr);
    shell::reset_console();
}

shell::Screen run_flow(shell::Host& host, const shell::Program& program) {
    ConsoleFixture console(host);
    program.reset();
    shell::FileStore store;
    store.open(program.settings, nullptr, shell::FileUse::SCREEN);
    shell::run(program, store);
    // The result is made before the destructor of console resets the screen.
    return shell::screen();
}

shell::Screen run_flow(shell::Host& host, const shell::Program& program,
                       shell::SettingsStore& store) {
    ConsoleFixture console(host);
    program.reset();
    shell::run(program, store);
    return shell::screen();
}

void fresh_state(const shell::Program& program) {
    program.reset();
    program.defaults();
}

shell::Screen run_flow_in_scratch_dir(shell::Host& host, const shell::Program& program) {
    ScratchDir dir(program.settings.name);
    return run_flow(host, program);
}

}  // namespace testing_support
