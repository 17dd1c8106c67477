// A fresh current directory holding the running executable under the
// program's name, so the program finds itself there and its settings file
// lands beside it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

class ScratchDir {
public:
    explicit ScratchDir(const std::string& program);
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return dir_; }
    std::filesystem::path rem_file() const { return dir_ / (program_ + ".rem"); }
    bool has_rem() const;
    std::vector<std::uint8_t> read_rem() const;
    void write_rem(const std::vector<std::uint8_t>& bytes) const;

private:
    std::string program_;
    std::filesystem::path dir_, old_;
};

}  // namespace testing_support
