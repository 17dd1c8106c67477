// The settings of a program in the page: the same bytes as NAME.rem, kept by
// the page in the browser's storage (see web/page.js).
#pragma once
#include "shell/settings/store.h"

namespace shell::web {

class BrowserStore final : public SettingsStore {
public:
    long load(std::uint8_t* out, std::size_t size) override;
    bool save(const std::uint8_t* data, std::size_t size) override;
    const char* failure() const override;
};

}  // namespace shell::web
