#include "tests/support/scratch_dir.h"

#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/support/self_link.h"

namespace testing_support {

namespace fs = std::filesystem;

ScratchDir::ScratchDir(const std::string& program) : program_(program) {
    std::string tmpl = (fs::temp_directory_path() / (program + "_test.XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) std::abort();
    dir_ = tmpl;
    old_ = fs::current_path();
    if (!link_to_self((dir_ / program_).c_str())) std::abort();
    fs::current_path(dir_);
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    fs::current_path(old_, ignored);
    fs::remove_all(dir_, ignored);
}

bool ScratchDir::has_rem() const { return fs::exists(rem_file()); }

std::vector<std::uint8_t> ScratchDir::read_rem() const {
    std::ifstream in(rem_file(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ScratchDir::write_rem(const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(rem_file(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace testing_support
