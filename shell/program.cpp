/*
 * Finds the first row of a program's key table that matches a key.
 */
#include "shell/program.h"

#include <cstring>

namespace shell {

const KeyRow* find_key(const Program& p, std::uint8_t code, bool extended) {
    for (const KeyRow& row : p.keys) {
        // Code 0 never matches: strchr would find the terminating zero of codes, and a scan of 0
        // means none.
        if (extended ? (code != 0 && row.scan == code)
                     : (code != 0 && std::strchr(row.codes, code) != nullptr))
            return &row;
    }
    return nullptr;
}

}  // namespace shell
