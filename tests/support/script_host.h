// A keyboard that plays a script, for running a whole program on the
// in-memory screen. When the script is used up the host reports end of
// input, so the console answers ESC and the program takes its exit path.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/console.h"

namespace testing_support {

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
    // far: lets a test look at or change the state at a given point.
    std::function<void(std::size_t keys_read)> before_key;
    std::size_t keys_read() const { return next_; }

private:
    std::vector<shell::Key> keys_;
    std::size_t next_ = 0;
};

// Installs a host on a fresh console for one test and removes it after.
class ConsoleFixture {
public:
    explicit ConsoleFixture(shell::Host& host);
    ~ConsoleFixture();
};

// A test on a fresh console over an empty script.
class ConsoleTest : public ::testing::Test {
protected:
    ScriptHost host;
    ConsoleFixture console{host};
};

}  // namespace testing_support
