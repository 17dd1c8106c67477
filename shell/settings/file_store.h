// The settings of one run in a file: the one the user named, or the
// program's own NAME.rem, beside the program or in the user's state folder.
// The place is decided by open(), before anything is drawn, and kept for
// the whole run.
#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/message.h"
#include "shell/settings/file.h"
#include "shell/settings/layout.h"
#include "shell/settings/store.h"

namespace shell {

// What the run needs of a file the user named: the screen reads it at the
// start and saves it at the exit; --report and --spice only read it.
enum class FileUse { SCREEN, READ };

class FileStore final : public SettingsStore {
public:
    // Decides the place. With file (the user's own choice, taken as named),
    // a file that cannot serve the use is refused: false, and refusal()
    // says why in one line. Without, the program's own place, never refused.
    bool open(const SettingsLayout& layout, const char* file, FileUse use);
    const char* refusal() const { return message_; }

    long load(std::uint8_t* out, std::size_t size) override;
    bool save(const std::uint8_t* data, std::size_t size) override;
    const char* failure() const override { return message_; }

private:
    const SettingsLayout* layout_ = nullptr;
    const char* file_ = nullptr;
    char message_[MESSAGE_MAX] = "";
};

}  // namespace shell
