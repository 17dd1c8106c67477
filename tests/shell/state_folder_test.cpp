// The state folder's modes: every folder the program makes on the way is
// 0700 whatever the umask, a folder that was there keeps its mode, and the
// suite's own folder is closed to others.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shell/settings/place.h"

namespace {

namespace fs = std::filesystem;

// An environment variable set or unset for the test, put back after it.
class EnvVar {
public:
    EnvVar(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~EnvVar() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

mode_t mode_of(const fs::path& p) {
    struct stat st {};
    return stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// "x/y 0700"
std::string with_mode(const std::string& path, mode_t mode) {
    char octal[8];
    std::snprintf(octal, sizeof octal, "%04o", static_cast<unsigned>(mode));
    return path + " " + octal;
}

struct Premade {
    const char* path;  // below the scratch folder
    mode_t mode;
};

struct FolderCase {
    const char* name;
    const char* home;              // HOME below the scratch folder
    const char* xdg;               // XDG_STATE_HOME below it, or none
    std::vector<Premade> premade;  // folders there before, with their modes
    std::vector<Premade> after;    // every folder below the scratch one after
};

std::ostream& operator<<(std::ostream& os, const FolderCase& c) { return os << c.name; }

// clang-format off
const FolderCase CASES[] = {
    {"home with nothing below", "h", nullptr, {{"h", 0755}},
     {{"h", 0755}, {"h/.local", 0700}, {"h/.local/state", 0700},
      {"h/.local/state/npn-calculators", 0700}}},
    {"home with .local already", "h", nullptr, {{"h", 0755}, {"h/.local", 0751}},
     {{"h", 0755}, {"h/.local", 0751}, {"h/.local/state", 0700},
      {"h/.local/state/npn-calculators", 0700}}},
    {"XDG_STATE_HOME two levels missing", "h", "x/y", {{"h", 0755}},
     {{"h", 0755}, {"x", 0700}, {"x/y", 0700}, {"x/y/npn-calculators", 0700}}},
    {"XDG_STATE_HOME there, open to all", "h", "x", {{"h", 0755}, {"x", 0777}},
     {{"h", 0755}, {"x", 0777}, {"x/npn-calculators", 0700}}},
    {"the suite's folder open to others is closed", "h", "x",
     {{"h", 0755}, {"x", 0755}, {"x/npn-calculators", 0755}},
     {{"h", 0755}, {"x", 0755}, {"x/npn-calculators", 0700}}},
};
// clang-format on

class StateFolder : public ::testing::TestWithParam<std::tuple<FolderCase, mode_t>> {
protected:
    void SetUp() override {
        char name[] = "/tmp/state_folder_test.XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root_ = name;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // Every folder below the scratch one, with its mode.
    std::vector<std::string> folders() const {
        std::vector<std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(root_))
            if (e.is_directory())
                out.push_back(with_mode(fs::relative(e.path(), root_).string(), mode_of(e.path())));
        std::sort(out.begin(), out.end());
        return out;
    }
    fs::path root_;
};

// Under the umask 0, 022 and 077 alike.
TEST_P(StateFolder, EveryFolderMadeIs0700AndTheOthersKeepTheirMode) {
    const auto& [c, mask] = GetParam();
    for (const Premade& p : c.premade) {
        ASSERT_TRUE(fs::create_directory(root_ / p.path));
        ASSERT_EQ(chmod((root_ / p.path).c_str(), p.mode), 0);
    }
    EnvVar home("HOME", (root_ / c.home).string());
    EnvVar xdg("XDG_STATE_HOME",
               c.xdg ? std::optional<std::string>((root_ / c.xdg).string()) : std::nullopt);
    const mode_t old = umask(mask);
    const int fd = shell::open_state_folder(true);
    umask(old);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    close(fd);
    std::vector<std::string> want;
    for (const Premade& p : c.after) want.push_back(with_mode(p.path, p.mode));
    std::sort(want.begin(), want.end());
    EXPECT_EQ(folders(), want);
}

INSTANTIATE_TEST_SUITE_P(Cases, StateFolder,
                         ::testing::Combine(::testing::ValuesIn(CASES),
                                            ::testing::Values(mode_t{0}, mode_t{022}, mode_t{077})),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param).name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             char mask[8];
                             std::snprintf(mask, sizeof mask, "%03o",
                                           static_cast<unsigned>(std::get<1>(info.param)));
                             return name + "_umask_" + mask;
                         });

// Only reading, the program makes nothing.
TEST_F(StateFolder, NotMakingLeavesTheTreeAsItWas) {
    ASSERT_TRUE(fs::create_directory(root_ / "h"));
    EnvVar home("HOME", (root_ / "h").string());
    EnvVar xdg("XDG_STATE_HOME", std::nullopt);
    EXPECT_LT(shell::open_state_folder(false), 0);
    EXPECT_EQ(folders(), std::vector<std::string>{with_mode("h", mode_of(root_ / "h"))});
}

}  // namespace
