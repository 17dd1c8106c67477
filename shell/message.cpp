#include "shell/message.h"

#include <cstring>

namespace shell {
namespace {

constexpr char ELISION[] = "...";
constexpr std::size_t ELISION_COLUMNS = sizeof ELISION - 1;

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte length of the first n columns of text.
std::size_t bytes_of_first(const char* text, std::size_t n) {
    std::size_t at = 0;
    for (std::size_t col = 0; text[at] && col < n; ++col)
        for (++at; continuation(text[at]); ++at) {
        }
    return at;
}

// The byte offset where the last n columns of text begin.
std::size_t start_of_last(const char* text, std::size_t n) {
    std::size_t at = std::strlen(text), col = 0;
    while (at > 0 && col < n) {
        --at;
        if (!continuation(text[at])) ++col;
    }
    while (at > 0 && continuation(text[at])) --at;
    return at;
}

// Appends up to n bytes of text to out[at..size).
void append(char* out, std::size_t size, std::size_t& at, const char* text, std::size_t n) {
    for (std::size_t k = 0; k < n && text[k] && at + 1 < size; ++k) out[at++] = text[k];
    out[at] = '\0';
}

void append(char* out, std::size_t size, std::size_t& at, const char* text) {
    append(out, size, at, text, std::strlen(text));
}

// what in at most room columns: its head and its longer tail around "...".
void append_shortened(char* out, std::size_t size, std::size_t& at, const char* what,
                      std::size_t room) {
    const std::size_t cols = columns_of(what);
    if (cols <= room) return append(out, size, at, what);
    if (room <= ELISION_COLUMNS) return append(out, size, at, what, bytes_of_first(what, room));
    const std::size_t kept = room - ELISION_COLUMNS, head = kept / 3, tail = kept - head;
    append(out, size, at, what, bytes_of_first(what, head));
    append(out, size, at, ELISION);
    append(out, size, at, what + start_of_last(what, tail));
}

}  // namespace

std::size_t columns_of(const char* text) {
    std::size_t n = 0;
    for (; *text; ++text) n += !continuation(*text);
    return n;
}

void compose_message(char* out, std::size_t size, const char* name, const char* what,
                     const char* reason) {
    if (size == 0) return;
    std::size_t at = 0;
    out[0] = '\0';
    append(out, size, at, name);
    append(out, size, at, ": ");
    if (what) {
        const std::size_t fixed = columns_of(name) + 2 + 2 + columns_of(reason);
        const std::size_t room = fixed < MESSAGE_COLUMNS ? MESSAGE_COLUMNS - fixed : 0;
        append_shortened(out, size, at, what, room);
        append(out, size, at, ": ");
    }
    // Whatever still overflows is cut at the last column.
    const std::size_t used = columns_of(out);
    const std::size_t left = used < MESSAGE_COLUMNS ? MESSAGE_COLUMNS - used : 0;
    append(out, size, at, reason, bytes_of_first(reason, left));
}

}  // namespace shell
