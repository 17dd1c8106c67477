// UTF-8, the encoding of the screen texts in the sources and of most
// terminals.
#pragma once
#include <cstddef>
#include <string>

namespace shell {

constexpr std::size_t UTF8_MAX = 4;

// Writes c into out (UTF8_MAX bytes of room); returns how many bytes.
inline std::size_t utf8_encode(char32_t c, char* out) {
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

inline std::size_t utf8_length(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// For tools and tests: appends c to a string.
inline void utf8_append(std::string& out, char32_t c) {
    char bytes[UTF8_MAX];
    out.append(bytes, utf8_encode(c, bytes));
}

// Decodes the character at p (before end) into c and returns what follows
// it; a malformed byte is taken alone as '?'.
inline const char* utf8_decode(const char* p, const char* end, char32_t& c) {
    const unsigned char b = static_cast<unsigned char>(*p);
    const int extra = b < 0x80         ? 0
                      : (b >> 5) == 6  ? 1
                      : (b >> 4) == 14 ? 2
                      : (b >> 3) == 30 ? 3
                                       : -1;
    if (extra < 0 || end - p <= extra) {
        c = b < 0x80 ? b : U'?';
        return p + 1;
    }
    c = extra == 0 ? b : b & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const unsigned char n = static_cast<unsigned char>(p[i]);
        if ((n & 0xC0) != 0x80) {
            c = U'?';
            return p + 1;
        }
        c = (c << 6) | (n & 0x3F);
    }
    return p + 1 + extra;
}

}  // namespace shell
