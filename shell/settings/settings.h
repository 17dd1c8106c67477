// The settings file: a program's inputs from one run to the next, read over
// the defaults at every start and written at the exit, wherever the run's
// store keeps them.
#pragma once
#include <cstdint>

#include "shell/settings/layout.h"
#include "shell/settings/store.h"

namespace shell {

// Reads the stored values over the present ones; 1 when something was read.
std::uint8_t rem(const SettingsLayout& layout, SettingsStore& store);
// Writes the values; on failure shows the message for five seconds. False
// on failure (store.failure() says where and why).
bool rems(const SettingsLayout& layout, SettingsStore& store);

}  // namespace shell
