// Input: a length byte n, n bytes of settings file, then the keys; a key
// byte 0 takes the byte after it as its scan code.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "shell/program.h"
#include "tests/fuzz/program_driver.h"
#include "tests/support/harness.h"
#include "tests/support/keys.h"
#include "tests/support/scratch_dir.h"

namespace {

void check() {
    if (!fuzzing::invariants_hold()) std::abort();
}

testing_support::Keys keys_of(const std::uint8_t* at, const std::uint8_t* end) {
    testing_support::Keys keys;
    for (; at < end; ++at) {
        if (*at != 0)
            keys.push_back(testing_support::key(static_cast<char>(*at)));
        else
            keys.push_back(testing_support::ext(at + 1 < end ? *++at : 0));
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const shell::Program& program = shell::the_program();
    // One directory for the whole process, the only one on PATH, holding a
    // stand-in of the program: the settings file is read and written there.
    // The fuzzer's own paths are relative to the current directory, which
    // stays as it is.
    static const testing_support::ScratchDir dir(program.settings.name,
                                                 testing_support::ScratchDir::ON_PATH);
    const std::uint8_t* rem = size ? data + 1 : data;
    const std::size_t n = size ? std::min<std::size_t>(data[0], size - 1) : 0;
    dir.write_rem({rem, rem + n});
    testing_support::ScriptHost host(keys_of(rem + n, data + size));
    host.before_key = [](std::size_t) { check(); };
    testing_support::run_flow(host, program);
    check();
    return 0;
}
