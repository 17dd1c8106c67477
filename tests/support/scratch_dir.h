// A fresh directory holding the running executable (or a copy of a program)
// under the program's name, so the program finds itself there and its
// settings file lands beside it; and a fresh state folder of its own
// (XDG_STATE_HOME), so that no run ever reaches the user's. Both removed,
// with what the run left in them, when the object goes.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

class ScratchDir {
public:
    // How the program comes to find itself there: the directory is the
    // current one, the only one on PATH (the current directory stays), or
    // neither (a program started in it as a process of its own).
    enum Use { ENTERED, ON_PATH, ASIDE };

    // copy_of: the executable to copy in; empty for the running one (a link).
    explicit ScratchDir(const std::string& program, Use use = ENTERED,
                        const std::string& copy_of = "");
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return dir_; }
    std::filesystem::path program() const { return dir_ / program_; }
    std::filesystem::path rem_file() const { return dir_ / (program_ + ".rem"); }
    // XDG_STATE_HOME while the object lives, and the file the program keeps there.
    const std::filesystem::path& state_home() const { return state_; }
    std::filesystem::path state_file() const {
        return state_ / "npn-calculators" / (program_ + ".rem");
    }
    bool has_rem() const;
    std::vector<std::uint8_t> read_rem() const;
    void write_rem(const std::vector<std::uint8_t>& bytes) const;

private:
    std::string program_;
    Use use_;
    std::filesystem::path dir_, old_dir_, state_;
    std::string old_path_, old_state_;
    bool had_state_ = false;
};

}  // namespace testing_support
