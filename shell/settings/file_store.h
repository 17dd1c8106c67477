// The settings of one run in a file: the one the user named, or the
// program's own NAME.rem, beside the program or in the user's state folder
// (see trust.h for which). The place is decided by open(), before anything
// is drawn, and kept for the whole run: the folder is known by its device
// and inode, so a path that leads elsewhere later is never taken for it
// (and no descriptor is held, which a run may need for the save).
#pragma once
#include <limits.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>

#include "shell/message.h"
#include "shell/settings/file.h"
#include "shell/settings/layout.h"
#include "shell/settings/store.h"
#include "shell/settings/trust.h"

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
    // Where the program's own values live this run.
    Trust trust() const { return trust_; }

    long load(std::uint8_t* out, std::size_t size) override;
    bool save(const std::uint8_t* data, std::size_t size) override;
    const char* failure() const override { return message_; }

private:
    void decide();
    int open_folder(int& why) const;
    bool still_beside(int folder, int& why) const;
    long load_state(std::uint8_t* out, std::size_t size) const;
    bool save_state(const std::uint8_t* data, std::size_t size, bool only_new, int& why);
    bool note(const char* path, int why);

    const SettingsLayout* layout_ = nullptr;
    const char* file_ = nullptr;
    Trust trust_ = Trust::STATE;
    char folder_[PATH_BUF] = "";  // the program's folder, as at the start
    dev_t folder_dev_ = 0;
    ino_t folder_ino_ = 0;
    char name_[NAME_MAX + 1] = "";
    char path_[PATH_BUF] = "";
    char message_[MESSAGE_MAX] = "";
};

}  // namespace shell
