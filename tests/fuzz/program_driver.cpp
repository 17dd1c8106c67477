// Input: a length byte n, n bytes of settings file, then the keys; a key
// byte 0 takes the byte after it as its scan code.
#include <dirent.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/console.h"
#include "shell/flow.h"
#include "shell/program.h"
#include "tests/fuzz/program_driver.h"
#include "tests/support/self_link.h"

namespace {

void check() {
    if (!fuzzing::invariants_hold()) std::abort();
}

class CheckingHost : public shell::Host {
public:
    std::vector<shell::Key> keys;
    std::size_t next = 0;

    bool read_key(shell::Key& key) override {
        check();
        if (next >= keys.size()) return false;
        key = keys[next++];
        return true;
    }
    void pause(unsigned) override {}
};

// A directory of its own on PATH with the running executable under the
// program's name, so the settings file is read and written there. The fuzzer's own
// paths are relative to the current directory, which stays as it is.
std::string dir;

// The directory holds only what this process put there: the link, the
// settings file and whatever a save left beside it.
void remove_dir() {
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') unlink((dir + "/" + e->d_name).c_str());
        closedir(d);
    }
    rmdir(dir.c_str());
}

std::string settings_file(const char* name) {
    if (dir.empty()) {
        const char* base = std::getenv("TMPDIR");
        std::string tmpl = std::string(base && *base ? base : "/tmp") + "/fuzz_program.XXXXXX";
        if (!mkdtemp(tmpl.data())) std::abort();
        dir = tmpl;
        std::atexit(remove_dir);
        if (!testing_support::link_to_self((dir + "/" + name).c_str())) std::abort();
        setenv("PATH", dir.c_str(), 1);
    }
    return dir + "/" + name + ".rem";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const shell::Program& program = shell::the_program();
    const std::string rem = settings_file(program.settings.name);
    std::size_t n = size ? data[0] : 0;
    if (size == 0 || n > size - 1) n = size ? size - 1 : 0;
    if (std::FILE* f = std::fopen(rem.c_str(), "wb")) {
        if (n) std::fwrite(data + 1, 1, n, f);
        std::fclose(f);
    }
    CheckingHost host;
    for (std::size_t i = 1 + n; i < size; ++i) {
        shell::Key key{data[i], 0};
        if (key.code == 0 && i + 1 < size) key.scan = data[++i];
        host.keys.push_back(key);
    }
    shell::reset_console();
    shell::set_host(&host);
    shell::run(program);
    shell::set_host(nullptr);
    check();
    return 0;
}
