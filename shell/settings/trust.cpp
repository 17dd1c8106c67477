/*
 * Decides from stat results alone whether a settings file beside the program is read and written,
 * only read, or passed over for the state folder. judge_beside tests the folder first, then
 * whether a file is there, its type, and last its owner, write bits and links. Group write bits go
 * to the callback in TrustUser, which process_user points at own_private_group. That lookup keeps
 * its last answer in statics and walks the password database, so it must not run on two threads at
 * once.
 */
#include "shell/settings/trust.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "shell/settings/file.h"

namespace shell {
namespace {

// Looked up once, at the first group-writable folder or file.
bool own_private_group(gid_t gid) {
    static int known = -1;
    static gid_t judged;
    if (known >= 0 && judged == gid) return known == 1;
    judged = gid;
    // Set before the lookups, so that each early return below leaves a remembered no for this gid.
    known = 0;
    const uid_t uid = geteuid();
    const passwd* pw = getpwuid(uid);
    if (!pw || pw->pw_gid != gid) return false;
    char name[256];
    std::strncpy(name, pw->pw_name, sizeof name - 1);
    name[sizeof name - 1] = '\0';
    const group* gr = getgrgid(gid);
    if (!gr) return false;
    for (char** member = gr->gr_mem; *member; ++member)
        if (std::strcmp(*member, name) != 0) return false;
    // Nobody else may have it as primary group either.
    setpwent();
    bool alone = true;
    while (const passwd* other = getpwent())
        if (other->pw_gid == gid && other->pw_uid != uid) alone = false;
    endpwent();
    known = alone ? 1 : 0;
    return alone;
}

bool writable_by_others(const struct stat& st, const TrustUser& user) {
    if (st.st_mode & S_IWOTH) return true;
    return (st.st_mode & S_IWGRP) && !user.private_group(st.st_gid);
}

bool folder_fit(const struct stat& folder, const TrustUser& user) {
    const bool owner = folder.st_uid == user.uid || folder.st_uid == 0;
    return owner && (!writable_by_others(folder, user) || (folder.st_mode & S_ISVTX));
}

}  // namespace

TrustUser process_user() { return {geteuid(), own_private_group}; }

Trust judge_beside(const struct stat& folder, const struct stat* file, bool can_create,
                   const TrustUser& user, int* why) {
    int unused;
    int& reason = why ? *why : unused;
    // Stays 0 for READ_ONLY as well as BESIDE.
    reason = 0;
    if (!S_ISDIR(folder.st_mode) || !folder_fit(folder, user)) {
        reason = FOLDER_SHARED;
        return Trust::STATE;
    }
    const bool sticky = folder.st_mode & S_ISVTX;
    if (!file) {
        if (!sticky && can_create) return Trust::BESIDE;
        reason = sticky ? FOLDER_SHARED : FOLDER_CLOSED;
        return Trust::STATE;
    }
    if (!S_ISREG(file->st_mode)) {
        reason = S_ISDIR(file->st_mode)   ? EISDIR
                 : S_ISLNK(file->st_mode) ? LINK_REFUSED
                                          : NOT_A_FILE;
        return Trust::STATE;
    }
    const bool shared = sticky || (folder.st_mode & S_IWOTH);
    const bool own = file->st_uid == user.uid;
    // A second link counts only in a shared folder: the user's 0644 file with two links is BESIDE
    // in a 0755 folder, but HARD_LINKED in a 1777 one.
    if (own && !writable_by_others(*file, user) && (file->st_nlink == 1 || !shared))
        return Trust::BESIDE;
    // The private group earns no exception here: root's file with mode 0664 fails.
    if (file->st_uid == 0 && !(file->st_mode & (S_IWGRP | S_IWOTH)) && file->st_nlink == 1 &&
        !sticky)
        return Trust::READ_ONLY;
    reason = !own                              ? NOT_THE_USERS
             : writable_by_others(*file, user) ? OTHERS_MAY_WRITE
                                               : HARD_LINKED;
    return Trust::STATE;
}

}  // namespace shell
