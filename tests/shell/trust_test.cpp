// The trust rule on what fstat tells of the folder and of what lies at the
// name: beside the program (read and saved), read only there, or the state
// folder. The user is 1000 with the private group 1000; 2000 is another.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "shell/settings/trust.h"
#include "tests/support/test_name.h"

namespace {

using shell::Trust;

constexpr uid_t ROOT = 0, USER = 1000, OTHER = 2000;
// The tests treat OWN_GROUP as the user's private group, so its write permission is harmless;
// write permission for SHARED_GROUP sends the values to the state folder.
constexpr gid_t OWN_GROUP = 1000, SHARED_GROUP = 100;
// In a sticky folder that all may write to, a file can be renamed or deleted only by its owner,
// the folder's owner or root.
constexpr mode_t STICKY = S_ISVTX;

// Holds the parts of struct stat that the test fills in for whatever lies at the settings file's
// name.
struct Entry {
    mode_t type;  // 0: nothing at the name
    uid_t uid;
    gid_t gid;
    mode_t mode;
    nlink_t links;
};
constexpr Entry NOTHING{0, 0, 0, 0, 0};
// A gid of 0 stands for "same number as the uid": file(USER, 0644) gets group 1000 and file(ROOT,
// 0644) group 0. Group 0 therefore cannot be requested for a file of another user.
constexpr Entry file(uid_t uid, mode_t mode, nlink_t links = 1, gid_t gid = 0) {
    return {S_IFREG, uid, gid ? gid : uid, mode, links};
}
constexpr Entry of_kind(mode_t type, uid_t uid) { return {type, uid, uid, 0777, 1}; }

struct Case {
    const char* name;
    uid_t folder_uid;
    gid_t folder_gid;
    mode_t folder_mode;
    // Passed to the rule separately from the folder's mode. When it is false, an own file already
    // in place still gives BESIDE, while an empty name gives STATE.
    bool can_create;
    Entry entry;
    Trust want;
    // Stands last with a default, so that a row names the user only when it is not 1000. The one
    // row that does so runs as root.
    uid_t user = USER;
};

// clang-format off
const Case CASES[] = {
    {"OwnFolderOwnFile",                USER, OWN_GROUP, 0755, true,  file(USER, 0644),        Trust::BESIDE},
    {"OwnFolderNoFileYet",              USER, OWN_GROUP, 0755, true,  NOTHING,                 Trust::BESIDE},
    {"OwnFolderClosedNoFile",           USER, OWN_GROUP, 0555, false, NOTHING,                 Trust::STATE},
    {"Umask002PrivateGroup",            USER, OWN_GROUP, 0775, true,  file(USER, 0664),        Trust::BESIDE},
    {"SharedGroupMayWriteTheFolder",    USER, SHARED_GROUP, 0775, true, file(USER, 0644),      Trust::STATE},
    {"SharedGroupMayWriteTheFile",      USER, OWN_GROUP, 0755, true,  file(USER, 0664, 1, SHARED_GROUP), Trust::STATE},
    {"OwnFileOthersMayWrite",           USER, OWN_GROUP, 0755, true,  file(USER, 0666),        Trust::STATE},
    {"OwnSecondHardLinkInOwnFolder",    USER, OWN_GROUP, 0755, true,  file(USER, 0644, 2),     Trust::BESIDE},
    {"InstallFolderNoFile",             ROOT, ROOT, 0755, false,      NOTHING,                 Trust::STATE},
    {"InstallFolderAdministratorsFile", ROOT, ROOT, 0755, false,      file(ROOT, 0644),        Trust::READ_ONLY},
    {"InstallFolderOwnFileInPlace",     USER, OWN_GROUP, 0755, false, file(USER, 0644),        Trust::BESIDE},
    {"RootFileInOwnFolderLeftover",     USER, OWN_GROUP, 0755, true,  file(ROOT, 0644),        Trust::READ_ONLY},
    {"RootFileGroupMayWrite",           ROOT, ROOT, 0755, false,      file(ROOT, 0664),        Trust::STATE},
    {"RootFileTwoLinks",                ROOT, ROOT, 0755, false,      file(ROOT, 0644, 2),     Trust::STATE},
    {"StickyOwnFile",                   ROOT, ROOT, 0777 | STICKY, true, file(USER, 0644),     Trust::BESIDE},
    {"StickyHardLinkToOwnFile",         ROOT, ROOT, 0777 | STICKY, true, file(USER, 0644, 2),  Trust::STATE},
    {"StickyNoFile",                    ROOT, ROOT, 0777 | STICKY, true, NOTHING,              Trust::STATE},
    {"StickyRootFileAnyoneMayWrite",    ROOT, ROOT, 0777 | STICKY, true, file(ROOT, 0666),     Trust::STATE},
    {"StickyRootFileReadOnly",          ROOT, ROOT, 0777 | STICKY, true, file(ROOT, 0644),     Trust::STATE},
    {"StickyOtherUsersFile",            ROOT, ROOT, 0777 | STICKY, true, file(OTHER, 0644),    Trust::STATE},
    {"StickyOtherUsersDirectory",       ROOT, ROOT, 0777 | STICKY, true, of_kind(S_IFDIR, OTHER), Trust::STATE},
    {"StickyOtherUsersSocket",          ROOT, ROOT, 0777 | STICKY, true, of_kind(S_IFSOCK, OTHER), Trust::STATE},
    {"StickyOtherUsersFifo",            ROOT, ROOT, 0777 | STICKY, true, of_kind(S_IFIFO, OTHER), Trust::STATE},
    {"StickyOtherUsersLink",            ROOT, ROOT, 0777 | STICKY, true, of_kind(S_IFLNK, OTHER), Trust::STATE},
    {"OwnLinkInOwnFolder",              USER, OWN_GROUP, 0755, true,  of_kind(S_IFLNK, USER),  Trust::STATE},
    {"OwnDirectoryInOwnFolder",         USER, OWN_GROUP, 0755, true,  of_kind(S_IFDIR, USER),  Trust::STATE},
    {"OpenFolderOwnFile",               ROOT, ROOT, 0777, true,       file(USER, 0644),        Trust::STATE},
    {"StickyFolderOfAnotherUser",       OTHER, OTHER, 0777 | STICKY, true, file(USER, 0644),   Trust::STATE},
    {"FolderOfAnotherUser",             OTHER, OTHER, 0755, false,    file(USER, 0644, 2),     Trust::STATE},
    {"RootRunsInRootsFolder",           ROOT, ROOT, 0755, true,       file(ROOT, 0644),        Trust::BESIDE, ROOT},
};
// clang-format on

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Neighbouring rows often differ in a single property. The user's file with two hard links is
// BESIDE in the user's own folder but STATE in root's sticky one; root's 0644 file is READ_ONLY in
// a 0755 folder and STATE in a sticky one.
class TrustRule : public ::testing::TestWithParam<Case> {};

TEST_P(TrustRule, JudgesFromTheFolderAndTheEntry) {
    const Case& c = GetParam();
    // The braces zero the whole structure, so members not set below hold 0 rather than leftover
    // stack contents.
    struct stat folder {};
    // st_mode carries the file type and the permission bits in one number; the sticky bit arrives
    // as part of folder_mode.
    folder.st_mode = S_IFDIR | c.folder_mode;
    folder.st_uid = c.folder_uid;
    folder.st_gid = c.folder_gid;
    struct stat entry {};
    entry.st_mode = c.entry.type | c.entry.mode;
    entry.st_uid = c.entry.uid;
    entry.st_gid = c.entry.gid;
    entry.st_nlink = c.entry.links;
    // The group question is answered by a fixed function, so the result does not depend on the
    // groups of the machine. A 0775 folder passes with group 1000 and fails with group 100.
    const shell::TrustUser user{c.user, [](gid_t gid) { return gid == OWN_GROUP; }};
    int why = 0;
    // An entry type of 0 is handed over as a null pointer, which tells the rule that nothing lies
    // at the name.
    const Trust got =
        shell::judge_beside(folder, c.entry.type ? &entry : nullptr, c.can_create, user, &why);
    // The casts let a failed check print plain numbers for the two enum values.
    EXPECT_EQ(static_cast<int>(got), static_cast<int>(c.want));
    // The state folder always comes with a reason, a place beside never.
    EXPECT_EQ(why == 0, got != Trust::STATE) << why;
}

INSTANTIATE_TEST_SUITE_P(Cases, TrustRule, ::testing::ValuesIn(CASES), testing_support::CaseName());

}  // namespace
