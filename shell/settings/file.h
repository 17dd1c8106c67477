// Opening and saving the settings file, wherever it lies.
#pragma once
#include <cstddef>
#include <cstdint>

namespace shell {

constexpr std::size_t PATH_BUF = 4096;

// Reads up to size bytes of the regular file at path; -1 when it cannot be
// opened for reading and writing (for reading only, unless for_writing), is
// no regular file, or is reached through a link that is not followed (see
// below).
long read_settings_file(const char* path, std::uint8_t* out, std::size_t size,
                        bool for_writing = true);

// Replaces the file at path by data, atomically where it is a regular file
// (or missing): a failed save leaves the old file whole. A regular file with
// a second hard link or another owner, or one in a directory the user may
// not write, is overwritten in place instead. A symbolic link in a sticky
// world-writable directory is followed only when it belongs to the user or
// to the directory's owner. False on failure.
bool write_settings_file(const char* path, const std::uint8_t* data, std::size_t size);

}  // namespace shell
