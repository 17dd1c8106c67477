// Where a program's settings live for one run. The place is decided once,
// before anything is drawn; every pass of the intro screen reads it and the
// exit writes it. On POSIX it is a file (see file_store.h); a browser keeps
// the same bytes in its own storage.
#pragma once
#include <cstddef>
#include <cstdint>

namespace shell {

class SettingsStore {
public:
    // Up to size bytes of the stored image into out: the count read, or -1
    // where nothing is stored (the defaults stand).
    virtual long load(std::uint8_t* out, std::size_t size) = 0;
    // Stores the whole image; false when it could not, and failure() then
    // says where and why in one line.
    virtual bool save(const std::uint8_t* data, std::size_t size) = 0;
    virtual const char* failure() const = 0;

protected:
    ~SettingsStore() = default;
};

}  // namespace shell
