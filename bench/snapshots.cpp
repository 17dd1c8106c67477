#include "bench/snapshots.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "shell/console.h"
#include "shell/flow.h"
#include "shell/keys.h"
#include "shell/program.h"

namespace bench {
namespace {

class ShotHost : public shell::Host {
public:
    ShotHost(const std::vector<Step>& steps, std::vector<shell::Screen>& shots)
        : steps_(steps), shots_(shots) {}

    bool read_key(shell::Key& key) override {
        shots_.push_back(shell::screen());
        if (next_ > steps_.size()) return false;
        key = next_ == 0 ? shell::Key{shell::SPACE, 0} : steps_[next_ - 1].key;
        ++next_;
        return true;
    }
    void pause(unsigned) override {}

private:
    const std::vector<Step>& steps_;
    std::vector<shell::Screen>& shots_;
    std::size_t next_ = 0;
};

void copy_file(const std::string& from, const std::string& to) {
    const int in = open(from.c_str(), O_RDONLY);
    const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0755);
    if (in < 0 || out < 0) throw std::runtime_error("cannot copy " + from);
    char buf[65536];
    ssize_t n;
    while ((n = read(in, buf, sizeof buf)) > 0)
        if (write(out, buf, static_cast<std::size_t>(n)) != n) throw std::runtime_error("cannot copy " + from);
    close(in);
    close(out);
}

}  // namespace

Sandbox::Sandbox(const std::string& name, const std::string& copy_of) {
    char tmpl[] = "/tmp/npn-bench-XXXXXX";
    if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
    dir_ = tmpl;
    program_ = dir_ + "/" + name;
    if (copy_of.empty()) {
        const int fd = open(program_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0755);
        if (fd < 0) throw std::runtime_error("cannot create " + program_);
        close(fd);
    } else {
        copy_file(copy_of, program_);
    }
}

Sandbox::~Sandbox() {
    if (DIR* d = opendir(dir_.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string n = e->d_name;
            if (n != "." && n != "..") unlink((dir_ + "/" + n).c_str());
        }
        closedir(d);
    }
    rmdir(dir_.c_str());
}

std::vector<shell::Screen> snapshots(const std::vector<Step>& steps) {
    const shell::Program& program = shell::the_program();
    Sandbox box(program.settings.name);
    char here[4096];
    if (!getcwd(here, sizeof here) || chdir(box.dir().c_str()) != 0)
        throw std::runtime_error("cannot enter " + box.dir());
    std::vector<shell::Screen> shots;
    ShotHost host(steps, shots);
    shell::reset_console();
    shell::set_host(&host);
    shell::run(program);
    shots.push_back(shell::screen());
    shell::set_host(nullptr);
    if (chdir(here) != 0) throw std::runtime_error("cannot go back to " + std::string(here));
    return shots;
}

}  // namespace bench
