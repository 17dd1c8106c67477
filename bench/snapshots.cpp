/*
 * Plays a script on the in-memory screen and collects a copy of the screen at each request for a
 * key. snapshots installs a ShotHost, which feeds the keys and takes the copies, and runs the
 * program inside a Sandbox, a temporary directory removed at the end. The current directory and
 * the host belong to the whole process, so two runs must not overlap.
 */
#include "bench/snapshots.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "shell/console.h"
#include "shell/flow.h"
#include "shell/keys.h"
#include "shell/program.h"
#include "tests/support/self_link.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

class ShotHost : public shell::Host {
public:
    ShotHost(const std::vector<Step>& steps, std::vector<shell::Screen>& shots)
        : steps_(steps), shots_(shots) {}

    bool read_key(shell::Key& key) override {
        // Copied before the key is handed out, so the picture shows the result of the key before.
        // With two steps the calls give Space, step 0, step 1 and then false: four pictures, and
        // snapshots adds the exit screen as the fifth.
        shots_.push_back(shell::screen());
        if (next_ > steps_.size()) return false;
        key = next_ == 0 ? shell::Key{shell::SPACE, 0} : steps_[next_ - 1].key;
        ++next_;
        return true;
    }
    // Pauses return at once, as no one is watching the screen.
    void pause(unsigned) override {}

private:
    const std::vector<Step>& steps_;
    std::vector<shell::Screen>& shots_;
    std::size_t next_ = 0;
};

}  // namespace

Sandbox::Sandbox(const std::string& name, const std::string& copy_of) {
    // mkdtemp writes the final name over the X's, so this has to be a writable array.
    char tmpl[] = "/tmp/npn-bench-XXXXXX";
    if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
    dir_ = tmpl;
    program_ = dir_ + "/" + name;
    if (copy_of.empty()) {
        if (!testing_support::link_to_self(program_.c_str()))
            throw std::runtime_error("cannot link " + program_);
    } else {
        fs::copy_file(copy_of, program_);
    }
}

Sandbox::~Sandbox() {
    // The overload with an error code does not throw on a failed removal, which a destructor must
    // not do.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}

std::vector<shell::Screen> snapshots(const std::vector<Step>& steps) {
    const shell::Program& program = shell::the_program();
    Sandbox box(program.settings.name);
    const fs::path here = fs::current_path();
    fs::current_path(box.dir());
    std::vector<shell::Screen> shots;
    ShotHost host(steps, shots);
    shell::reset_console();
    shell::set_host(&host);
    shell::run(program);
    shots.push_back(shell::screen());
    // The host is a local object and must be uninstalled before it goes; likewise the old
    // directory is restored before box deletes the one the process stands in.
    shell::set_host(nullptr);
    fs::current_path(here);
    return shots;
}

}  // namespace bench
