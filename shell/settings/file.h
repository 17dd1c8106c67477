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
// The reason in a few German words, for one line on stderr.
const char* reason_text(int why);

// How the file at a settings path stands for the user.
enum class Standing {
    OWN,        // the user's to read and save (or missing where the user may make it)
    READ_ONLY,  // to read but not to save: the user may not write it
    FOREIGN,    // neither: missing where the user may not make it, or another
                // user's in a sticky folder others may write (links too)
    BROKEN,     // the user's, but no settings file: errno says why
};

// Symbolic links on the way to path are followed, except a link in a sticky
// world-writable folder that belongs neither to the user nor to the folder's
// owner. A file there that belongs to neither is FOREIGN.
Standing judge_settings_file(const char* path);

// Reads up to size bytes of the settings file at path; -1 with errno when it
// is missing, no regular file, or FOREIGN.
long read_settings_file(const char* path, std::uint8_t* out, std::size_t size);

// Saves data as the settings file at path: replaced whole where it can be
// (a failed or interrupted save leaves the old file), else rewritten in
// place. Anything but a regular file or a missing one is left alone. False
// with errno on failure.
bool write_settings_file(const char* path, const std::uint8_t* data, std::size_t size);

// The same for name in the folder dir (opened by the caller), where no link
// is followed at all: the user's state folder.
long read_settings_at(int dir, const char* name, std::uint8_t* out, std::size_t size);
bool write_settings_at(int dir, const char* name, const std::uint8_t* data, std::size_t size);

}  // namespace shell
