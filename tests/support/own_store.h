// The program's own settings place, decided anew at every call, as a fresh
// run decides it: for tests that read and save as separate runs would.
#pragma once
#include <cstdint>
#include <cstring>

#include "shell/settings/file_store.h"
#include "shell/settings/settings.h"

namespace testing_support {

inline shell::FileStore& own_store(const shell::SettingsLayout& layout) {
    static shell::FileStore store;
    store.open(layout, nullptr, shell::FileUse::SCREEN);
    return store;
}
inline char* own_failure_line() {
    static char line[shell::MESSAGE_MAX];
    return line;
}
inline std::uint8_t own_rem(const shell::SettingsLayout& layout) {
    return shell::rem(layout, own_store(layout));
}
inline bool own_rems(const shell::SettingsLayout& layout) {
    shell::FileStore& store = own_store(layout);
    const bool ok = shell::rems(layout, store);
    std::strcpy(own_failure_line(), store.failure());
    return ok;
}
// The line of the last save through own_rems ("" after one that worked).
inline const char* own_failure() { return own_failure_line(); }

}  // namespace testing_support
