// Whose a settings file beside the program is, judged from fstat of the
// opened folder and of what was opened at the name (the folders above are
// not walked):
//   1. beside, read and written: the folder belongs to the user or root and
//      is not writable by others (nor by a group other than the user's own
//      private group) unless it is sticky; and the file is a regular file of
//      the user's, not writable by others (the same group rule), with one
//      link where the folder is sticky or writable by others; or there is no
//      file, the folder is not sticky, and the user may make one there.
//   2. beside, read only: a regular file of root's, writable by nobody
//      else, one link, in a folder that meets 1 and is not sticky (an
//      administrator's defaults, a leftover of a run as root). It is read
//      while the state folder holds no file of its own; the save goes there.
//   3. the state folder for reading and writing: anything else (another
//      user's file, one others may write, whoever owns it; a directory,
//      socket, FIFO, device or link at the name; no file in a sticky folder
//      or in one the user may not make files in).
#pragma once
#include <sys/stat.h>
#include <sys/types.h>

namespace shell {

enum class Trust { BESIDE, READ_ONLY, STATE };

// The user the rule judges for, and whether the gid given is that user's
// private group: the user's primary group, with no other member.
struct TrustUser {
    uid_t uid;
    bool (*private_group)(gid_t gid);
};
// The process's effective user, its private group looked up only where a
// group may write.
TrustUser process_user();

// file: what the name holds, or null for nothing; can_create: whether the
// user may make files in the folder. Where the answer is not BESIDE and why
// is given, it is set to the reason (file.h's codes or an errno).
Trust judge_beside(const struct stat& folder, const struct stat* file, bool can_create,
                   const TrustUser& user, int* why = nullptr);

}  // namespace shell
