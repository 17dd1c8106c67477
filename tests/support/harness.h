// The one way every test, tool, benchmark and fuzz driver runs a program:
// its whole flow on the in-memory screen, keys from a script, settings in a
// scratch directory. Needs no test framework.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/console/console.h"
#include "shell/program.h"
#include "shell/console/screen.h"

namespace testing_support {

// A keyboard that plays a script. When the script is used up the host
// reports end of input, so the console answers ESC and the program takes
// its exit path.
class ScriptHost : public shell::Host {
public:
    ScriptHost() = default;
    explicit ScriptHost(std::vector<shell::Key> keys) : keys_(std::move(keys)) {}

    bool read_key(shell::Key& key) override;
    void pause(unsigned ms) override { pauses.push_back(ms); }

    // Appends keys: plain characters of text, one each.
    ScriptHost& type(const std::string& text);
    // Appends a key with no character code: 0, then scan.
    ScriptHost& ext(std::uint8_t scan, int times = 1);
    ScriptHost& plain(std::uint8_t code, int times = 1);
    // Appends keys as getch delivers them: code 0 means an extended key,
    // given by its scan code; any other code is a plain key.
    ScriptHost& keys(const std::vector<shell::Key>& keys);

    // Every pause asked for, in milliseconds.
    std::vector<unsigned> pauses;
    // Called before each key is handed out, with the number handed out so
    // far, and once more when the script is used up: lets the caller look
    // at or change the state at a given point.
    std::function<void(std::size_t keys_read)> before_key;
    std::size_t keys_read() const { return next_; }
    // With keep_screens set, screens[n] is the screen as it stood when key n
    // was asked for (after before_key ran), the last one where the script
    // ran out. Off by default: long scripts would keep thousands.
    bool keep_screens = false;
    std::vector<shell::Screen> screens;

private:
    std::vector<shell::Key> keys_;
    std::size_t next_ = 0;
};

// Installs a host on a fresh console and removes it after.
class ConsoleFixture {
public:
    explicit ConsoleFixture(shell::Host& host);
    ~ConsoleFixture();
};

// Runs the program's whole flow (intro screen, key loop, exit screen) on a
// fresh console and a fresh state with host as its keyboard, in the current
// directory, and
// returns the screen it leaves behind. The console is fresh again after.
shell::Screen run_flow(shell::Host& host, const shell::Program& program = shell::the_program());
// The same with the settings in the given store.
shell::Screen run_flow(shell::Host& host, const shell::Program& program,
                       shell::SettingsStore& store);
// The same in a scratch directory of its own: from the defaults, and no
// settings file of anyone read or written.
shell::Screen run_flow_in_scratch_dir(shell::Host& host,
                                      const shell::Program& program = shell::the_program());

// Every global of the program as a fresh process holds it, then its
// defaults: where a test calls the program's parts without the flow.
void fresh_state(const shell::Program& program = shell::the_program());

}  // namespace testing_support
