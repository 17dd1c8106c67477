// Opening and saving the settings file, wherever it lies. Every open of it
// is made without following a link and without blocking; what was opened is
// then judged by fstat, never by a stat of the path before.
#pragma once
#include <cstddef>
#include <cstdint>

namespace shell {

constexpr std::size_t PATH_BUF = 4096;

// Why a file was not read or saved, in errno: an errno value, or one of these.
constexpr int NOT_A_FILE = -1;      // a pipe, a device, a socket
constexpr int NOT_THE_USERS = -2;   // another user's, in a folder others may write
constexpr int LINK_REFUSED = -3;    // a link that is not followed
constexpr int FOLDER_MISSING = -4;  // the folder named on the way is not there
constexpr int FOLDER_CLOSED = -5;   // the user may not make files in the folder
constexpr int NOT_WRITABLE = -6;    // the user may not write the file
constexpr int FOLDER_SHARED = -7;   // others may write the folder, or it is another's
constexpr int OTHERS_MAY_WRITE = -8;
constexpr int HARD_LINKED = -9;    // a second name for the file, in a shared folder
constexpr int NOT_READABLE = -10;  // the user may not read the file
// The reason in a few German words, for one line on stderr.
const char* reason_text(int why);

// For a file the user named: symbolic links on the way to path are
// followed, except a link in a sticky world-writable folder that belongs
// neither to the user nor to the folder's owner.
// Reads up to size bytes of the settings file at path; -1 with errno when it
// is missing, no regular file, or FOREIGN.
long read_settings_file(const char* path, std::uint8_t* out, std::size_t size);

// Saves data as the settings file at path: replaced whole where it can be
// (a failed or interrupted save leaves the old file), else rewritten in
// place. Anything but a regular file or a missing one is left alone. False
// with errno on failure.
bool write_settings_file(const char* path, const std::uint8_t* data, std::size_t size);

// The same for name in the folder dir (opened by the caller), where no link
// is followed at all. With only_new, a file already there is left alone
// (false, EEXIST).
long read_settings_at(int dir, const char* name, std::uint8_t* out, std::size_t size);
bool write_settings_at(int dir, const char* name, const std::uint8_t* data, std::size_t size,
                       bool only_new = false);

}  // namespace shell
