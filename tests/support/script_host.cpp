/*
 * Feeds a run its keys from a list, and ties the console to a host for a fixture's lifetime. The
 * chained calls append to keys_, and read_key hands them out in order by advancing next_ until
 * none is left.
 */
#include "tests/support/script_host.h"

namespace testing_support {

bool ScriptHost::read_key(shell::Key& key) {
    // Runs even for the request that finds the script empty, with next_ then equal to the number
    // of keys.
    if (before_key) before_key(next_);
    if (next_ >= keys_.size()) return false;
    key = keys_[next_++];
    return true;
}

ScriptHost& ScriptHost::type(const std::string& text) {
    for (unsigned char c : text) keys_.push_back({c, 0});
    return *this;
}

ScriptHost& ScriptHost::ext(std::uint8_t scan, int times) {
    for (int i = 0; i < times; ++i) keys_.push_back({0, scan});
    return *this;
}

ScriptHost& ScriptHost::plain(std::uint8_t code, int times) {
    for (int i = 0; i < times; ++i) keys_.push_back({code, 0});
    return *this;
}

ScriptHost& ScriptHost::keys(const std::vector<shell::Key>& keys) {
    for (shell::Key key : keys) {
        if (key.code == 0)
            ext(key.scan);
        else
            plain(key.code);
    }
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

}  // namespace testing_support
