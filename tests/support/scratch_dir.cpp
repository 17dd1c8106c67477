/*
 * Sets up a private place for a program to run in and undoes it when the object ends. The
 * constructor makes two temporary directories, points XDG_STATE_HOME at one, puts the executable
 * in the other and, depending on use, enters that one or makes it the PATH. Environment and
 * current directory belong to the whole process, so objects that overlap must end in the reverse
 * order of their making.
 */
#include "tests/support/scratch_dir.h"

#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/support/self_link.h"

namespace testing_support {

namespace fs = std::filesystem;

ScratchDir::ScratchDir(const std::string& program, Use use, const std::string& copy_of)
    : program_(program), use_(use) {
    std::string tmpl = (fs::temp_directory_path() / (program + "_run.XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) std::abort();
    dir_ = tmpl;
    std::string state_tmpl = (fs::temp_directory_path() / (program + "_state.XXXXXX")).string();
    if (!mkdtemp(state_tmpl.data())) std::abort();
    state_ = state_tmpl;
    // The flag tells a variable set to nothing from one not set, which the destructor must unset
    // again.
    if (const char* s = std::getenv("XDG_STATE_HOME")) old_state_ = s, had_state_ = true;
    setenv("XDG_STATE_HOME", state_.c_str(), 1);
    if (copy_of.empty()) {
        if (!link_to_self((dir_ / program_).c_str())) std::abort();
    } else {
        fs::copy_file(copy_of, dir_ / program_);
        fs::permissions(dir_ / program_,
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec,
                        fs::perm_options::add);
    }
    if (use_ == ENTERED) {
        old_dir_ = fs::current_path();
        fs::current_path(dir_);
    } else if (use_ == ON_PATH) {
        if (const char* path = std::getenv("PATH")) old_path_ = path;
        setenv("PATH", dir_.c_str(), 1);
    }
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // Step out before the directory is removed; the error code keeps these calls from throwing out
    // of the destructor.
    if (use_ == ENTERED) fs::current_path(old_dir_, ignored);
    if (use_ == ON_PATH) setenv("PATH", old_path_.c_str(), 1);
    fs::remove_all(dir_, ignored);
    fs::remove_all(state_, ignored);
    if (had_state_)
        setenv("XDG_STATE_HOME", old_state_.c_str(), 1);
    else
        unsetenv("XDG_STATE_HOME");
}

bool ScratchDir::has_rem() const { return fs::exists(rem_file()); }

// A missing file gives an empty list, just as an empty file does; has_rem tells them apart.
std::vector<std::uint8_t> ScratchDir::read_rem() const {
    std::ifstream in(rem_file(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ScratchDir::write_rem(const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(rem_file(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace testing_support
