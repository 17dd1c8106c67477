#include "shell/report.h"

#include <cstdio>
#include <cstring>

#include "shell/console/console.h"
#include "shell/console/utf8.h"

namespace shell {
namespace {

// The cells of one row from left to right, trimmed.
void cells(const Rect& r, char* out, std::size_t size) {
    const Screen& s = screen();
    int first = r.left, last = r.right;
    while (first <= last && s.at(first, r.top).ch == U' ') ++first;
    while (last >= first && s.at(last, r.top).ch == U' ') --last;
    std::size_t n = 0;
    for (int x = first; x <= last && n + UTF8_MAX < size; ++x)
        n += utf8_encode(s.at(x, r.top).ch, out + n);
    if (size) out[n] = '\0';
}

// The few letters of the screens outside ASCII, spelt out.
// clang-format off
constexpr struct { const char* letter; const char* ascii; } SPELLING[] = {
    {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"},
    {"ß", "ss"}, {"µ", "u"},  {"½", "1/2 "},
};
// clang-format on

// The spelling of the letter text starts with, and its length in bytes.
const char* spelling(const char* text, std::size_t& length) {
    for (const auto& s : SPELLING) {
        length = std::strlen(s.letter);
        if (std::strncmp(text, s.letter, length) == 0) return s.ascii;
    }
    // Another letter: its lead byte and the continuation bytes after it.
    length = 1;
    while ((static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
    return "?";
}

// Screen cells a UTF-8 text takes: one per character.
std::size_t cells_of(const char* utf8) {
    std::size_t n = 0;
    for (; *utf8; ++utf8) n += (static_cast<unsigned char>(*utf8) & 0xC0) != 0x80;
    return n;
}

}  // namespace

void start_on_screen(const Program& p, SettingsStore& store) {
    reset_console();
    p.defaults();
    rem(p.settings, store);
    p.drawing();
    p.gelb();
    p.Anzeige();
}

void field_text(const Rect& field, char* out, std::size_t size) { cells(field, out, size); }

void row_text(std::span<const ReportRow> rows, const char* label, char* out, std::size_t size) {
    if (size) out[0] = '\0';
    for (const ReportRow& row : rows)
        if (std::strcmp(row.label, label) == 0) cells(row.rect, out, size);
}

void spell_ascii(const char* utf8, char* out, std::size_t size) {
    std::size_t n = 0;
    while (*utf8 && n + 1 < size) {
        std::size_t length = 1;
        const char* piece =
            static_cast<unsigned char>(*utf8) < 0x80 ? nullptr : spelling(utf8, length);
        const std::size_t add = piece ? std::strlen(piece) : 1;
        if (n + add >= size) break;
        std::memcpy(out + n, piece ? piece : utf8, add);
        n += add;
        utf8 += length;
    }
    if (size) out[n] = '\0';
}

void print_report(const Program& p) {
    std::size_t column = 0;
    for (const ReportRow& row : p.report)
        if (cells_of(row.label) > column) column = cells_of(row.label);
    std::printf("%s\n", p.title);
    char text[FIELD_TEXT_MAX];
    for (const ReportRow& row : p.report) {
        field_text(row.rect, text, sizeof text);
        if (!*row.label && !*text) continue;
        const int pad = static_cast<int>(column - cells_of(row.label)) + 1;
        std::printf("%s%*s%s\n", row.label, pad, "", text);
    }
}

}  // namespace shell
