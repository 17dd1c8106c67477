#include "shell/terminal/keydecoder.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "shell/console/keys.h"

namespace shell::term {

// The buffered bytes as the next decode sees them.
struct Lookup {
    const std::uint8_t* buf;
    std::size_t head, len;
    const std::bitset<KeyDecoder::CAPACITY>& gaps;
    std::size_t marks;
    bool utf8, cursor, hold;
};

namespace {

using Byte = std::uint8_t;

// Parameter and intermediate bytes looked at before a CSI counts as
// over-long; no key sends nearly as many, and no answer the host asks for.
constexpr std::size_t MAX_PARAM_BYTES = 32;
constexpr std::size_t MAX_ANSWER_BYTES = 160;
// Bytes a single decode may look at: ESC ESC [ plus the parameters and the
// final byte fit well within.
constexpr std::size_t LOOKAHEAD = 192;
static_assert(3 + MAX_ANSWER_BYTES + 1 < LOOKAHEAD);

constexpr Byte BEL = 0x07, CAN = 0x18, SUB = 0x1A;

// A typed character outside ASCII; no key table holds this code.
constexpr Byte NON_ASCII = 0xFF;

// Modifier bits, as xterm counts them (its parameter is 1 + these bits).
constexpr unsigned SHIFT = 1, ALT = 2, CTRL = 4;

// The bytes buffered so far, as one decode sees them: up to the first gap
// (`avail`), and for an answer, which is read across gaps, all of them
// (`all`). `closed`: no byte will join those before the gap any more (the
// wait ran out or a gap follows), so whatever is incomplete is to be taken
// as it stands.
struct Input {
    const Byte* ring;
    std::size_t head;
    std::size_t avail;
    bool closed;
    std::size_t all;
    bool utf8;
    bool cursor;  // a cursor position report is awaited
    bool hold;    // and still due: what may begin it waits across pauses

    bool at(std::size_t i, Byte& b) const { return i < avail && at_any(i, b); }
    bool at_any(std::size_t i, Byte& b) const {
        if (i >= all) return false;
        b = ring[(head + i) % KeyDecoder::CAPACITY];
        return true;
    }
};

// What follows a decoded event: nothing, or the rest of something to drop.
enum class Then : std::uint8_t { NOTHING, CSI_REST, ANSWER_REST, STRING };

struct Decoded {
    std::size_t used = 0;
    KeyEvent event;
    bool drop = false;  // an answer no one asked for: no event
    Then then = Then::NOTHING;
};
// Empty: the front is the start of something still arriving.
using Result = std::optional<Decoded>;

Decoded key(std::size_t used, Byte code, Byte scan = 0) {
    Decoded d;
    d.used = used;
    d.event.key = Key{code, scan};
    return d;
}

Decoded extended(std::size_t used, Byte scan) { return key(used, 0, scan); }

Decoded signal(KeyEvent::Type type) {
    Decoded d;
    d.used = 1;
    d.event.type = type;
    return d;
}

bool printable(Byte b) { return b >= 0x20 && b <= 0x7E; }
bool final_byte(Byte b) { return b >= 0x40 && b <= 0x7E; }

// ---- UTF-8 -----------------------------------------------------------------

// Lead bytes, how long their sequence is and the range of the second byte
// (later ones are always 80..BF).
struct Utf8Lead {
    Byte first, last, length, lo, hi;
};
// clang-format off
constexpr Utf8Lead UTF8_LEADS[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},  // no overlong forms
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},  // no surrogates
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},  // no overlong forms
    {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F},  // nothing beyond U+10FFFF
};
// clang-format on

// Bytes of the character starting at `at`: its whole length when valid,
// 1 for an invalid byte (the bytes behind it are decoded afresh) and for
// every byte of a single-byte character set.
std::optional<std::size_t> utf8_length(const Input& in, std::size_t at) {
    if (!in.utf8) return 1;
    Byte lead = 0;
    in.at(at, lead);
    auto leads = [lead](const Utf8Lead& r) { return lead >= r.first && lead <= r.last; };
    const Utf8Lead* row = std::find_if(std::begin(UTF8_LEADS), std::end(UTF8_LEADS), leads);
    if (row == std::end(UTF8_LEADS)) return 1;
    Byte lo = row->lo, hi = row->hi;
    for (std::size_t k = 1; k < row->length; ++k, lo = 0x80, hi = 0xBF) {
        Byte c;
        if (!in.at(at + k, c)) return in.closed ? std::optional<std::size_t>(1) : std::nullopt;
        if (c < lo || c > hi) return 1;
    }
    return row->length;
}

// ---- key tables --------------------------------------------------------------

constexpr Byte ALT_LETTERS[26] = {
    scan::ALT_A, scan::ALT_B, scan::ALT_C, scan::ALT_D, scan::ALT_E, scan::ALT_F, scan::ALT_G,
    scan::ALT_H, scan::ALT_I, scan::ALT_J, scan::ALT_K, scan::ALT_L, scan::ALT_M, scan::ALT_N,
    scan::ALT_O, scan::ALT_P, scan::ALT_Q, scan::ALT_R, scan::ALT_S, scan::ALT_T, scan::ALT_U,
    scan::ALT_V, scan::ALT_W, scan::ALT_X, scan::ALT_Y, scan::ALT_Z,
};

Byte alt_scan(Byte c) {
    if (c >= 'a' && c <= 'z') return ALT_LETTERS[c - 'a'];
    if (c >= 'A' && c <= 'Z') return ALT_LETTERS[c - 'A'];
    if (c == '0') return scan::ALT_1 + 9;
    if (c >= '1' && c <= '9') return scan::ALT_1 + (c - '1');
    return scan::UNKNOWN;
}

// A key named by a final byte, with the modifiers the byte itself implies.
struct FinalKey {
    Byte final;
    Byte scan;
    unsigned mods;
};

// Function key n: F1..F10 run on from 59, F11 and F12 from 133.
constexpr Byte F(int n) { return Byte(n <= 10 ? scan::F1 + (n - 1) : scan::F11 + (n - 11)); }

// clang-format off
constexpr FinalKey CSI_KEYS[] = {
    {'A', scan::UP, 0},    {'B', scan::DOWN, 0}, {'C', scan::RIGHT, 0}, {'D', scan::LEFT, 0},
    {'H', scan::HOME, 0},  {'F', scan::END, 0},  {'P', F(1), 0},        {'Q', F(2), 0},
    {'R', F(3), 0},        {'S', F(4), 0},
    // rxvt: Shift+arrows
    {'a', scan::UP, SHIFT},    {'b', scan::DOWN, SHIFT},
    {'c', scan::RIGHT, SHIFT}, {'d', scan::LEFT, SHIFT},
};
// clang-format on

// clang-format off
constexpr FinalKey SS3_KEYS[] = {
    {'A', scan::UP, 0},   {'B', scan::DOWN, 0}, {'C', scan::RIGHT, 0}, {'D', scan::LEFT, 0},
    {'H', scan::HOME, 0}, {'F', scan::END, 0},  {'P', F(1), 0},        {'Q', F(2), 0},
    {'R', F(3), 0},       {'S', F(4), 0},
    // rxvt: Ctrl+arrows
    {'a', scan::UP, CTRL},    {'b', scan::DOWN, CTRL},
    {'c', scan::RIGHT, CTRL}, {'d', scan::LEFT, CTRL},
};
// clang-format on

// VT220 style: the key is the number before the final byte; rxvt tells the
// modifiers by the final byte itself.
constexpr FinalKey NUMBERED_FINALS[] = {
    {'~', 0, 0},
    {'^', 0, CTRL},
    {'$', 0, SHIFT},
    {'@', 0, CTRL | SHIFT},
};

struct NumberedKey {
    int number;
    Byte scan;
};
// clang-format off
constexpr NumberedKey NUMBERED_KEYS[] = {
    {1, scan::HOME},  {2, scan::INSERT}, {3, scan::DELETE}, {4, scan::END},
    {5, scan::PGUP},  {6, scan::PGDN},   {7, scan::HOME},   {8, scan::END},
    {11, F(1)},  {12, F(2)},  {13, F(3)},  {14, F(4)},  {15, F(5)},
    {17, F(6)},  {18, F(7)},  {19, F(8)},  {20, F(9)},  {21, F(10)},
    {23, F(11)}, {24, F(12)},
};
// clang-format on

// Up and Down are the only keys whose modifiers the programs tell apart;
// any other combination must not pass for one of these.
struct ArrowCodes {
    Byte base, plain, alt, ctrl;
};
constexpr ArrowCodes ARROWS[] = {
    {scan::UP, scan::UP, scan::ALT_UP, scan::CTRL_UP},
    {scan::DOWN, scan::DOWN, scan::ALT_DOWN, scan::CTRL_DOWN},
};

Byte with_mods(Byte base, unsigned mods) {
    for (const ArrowCodes& a : ARROWS) {
        if (a.base != base) continue;
        if (mods == 0) return a.plain;
        if (mods == ALT) return a.alt;
        if (mods == CTRL) return a.ctrl;
        return scan::UNKNOWN;
    }
    return base;
}

template <std::size_t N>
const FinalKey* find_final(const FinalKey (&table)[N], Byte final) {
    for (const FinalKey& k : table)
        if (k.final == final) return &k;
    return nullptr;
}

// ---- CSI / SS3 bodies ---------------------------------------------------------

struct Body {
    enum Status { FINAL, MORE, ENDED, FOREIGN, OVERLONG } status = MORE;
    std::size_t end = 0;  // past the final byte, or where the body stopped
    Byte final = 0;
    int param[2] = {-1, -1};  // the first two numbers; -1: not given
    int count = 0;            // numbers given, at most 2 counted
    bool plain = true;        // digits and ';' only: no private marker, no intermediates
    Byte marker = 0;          // a private marker ('?', '>' ...) as the first byte
    Byte intermediate = 0;    // the last of 0x20..0x2F before the final byte
};

void add_digit(Body& b, int index, Byte digit) {
    if (index >= 2) return;
    int& p = b.param[index];
    p = std::min((p < 0 ? 0 : p) * 10 + (digit - '0'), 9999);
    b.count = std::max(b.count, index + 1);
}

// rxvt ends the numbered keys with '$' for Shift, though '$' is an
// intermediate byte: right behind the key number it ends the sequence.
bool rxvt_shift_end(const Body& b, Byte c, int index) {
    return c == '$' && b.plain && b.count == 1 && index == 0;
}

// Parameter and intermediate bytes from `start` up to the final byte. An
// answer's are read across gaps: only more bytes end it.
Body scan_body(const Input& in, std::size_t start, bool csi, bool answer = false) {
    Body b;
    int index = 0;
    for (std::size_t i = start;; ++i) {
        Byte c;
        bool here = answer ? in.at_any(i, c) : in.at(i, c);
        b.end = i;
        if (!here && in.closed && !answer) return b.status = Body::ENDED, b;
        if (i - start == (answer ? MAX_ANSWER_BYTES : MAX_PARAM_BYTES))
            return b.status = Body::OVERLONG, b;
        if (!here) return b.status = Body::MORE, b;
        if (final_byte(c) || (csi && rxvt_shift_end(b, c, index))) {
            b.final = c;
            b.end = i + 1;
            return b.status = Body::FINAL, b;
        }
        if (c >= '0' && c <= '9')
            add_digit(b, index, c);
        else if (c == ';')
            index = std::min(index + 1, 2);
        else if (c >= 0x20 && c <= 0x3F) {
            b.plain = false;
            if (i == start && c >= 0x3C) b.marker = c;
            if (c <= 0x2F) b.intermediate = c;
        } else
            return b.status = Body::FOREIGN, b;
    }
}

unsigned modifier_bits(int param) { return param > 1 ? unsigned(param - 1) & 0xFF : 0; }

Byte csi_scan(const Body& b, unsigned mods) {
    if (!b.plain) return scan::UNKNOWN;
    mods |= modifier_bits(b.param[1]);
    if (const FinalKey* f = find_final(NUMBERED_FINALS, b.final)) {
        for (const NumberedKey& k : NUMBERED_KEYS)
            if (k.number == b.param[0]) return with_mods(k.scan, mods | f->mods);
        return scan::UNKNOWN;
    }
    if (const FinalKey* f = find_final(CSI_KEYS, b.final))
        return with_mods(f->scan, mods | f->mods);
    return scan::UNKNOWN;
}

// Old xterms send the modifier alone after ESC O (ESC O 5 A).
Byte ss3_scan(const Body& b, unsigned mods) {
    if (!b.plain) return scan::UNKNOWN;
    mods |= modifier_bits(b.count >= 2 ? b.param[1] : b.param[0]);
    if (const FinalKey* f = find_final(SS3_KEYS, b.final))
        return with_mods(f->scan, mods | f->mods);
    return scan::UNKNOWN;
}

// A body that did not reach its final byte: consumed as an unknown key.
Decoded unfinished(const Body& b) {
    Decoded d = extended(b.end, scan::UNKNOWN);
    if (b.status == Body::OVERLONG) d.then = Then::CSI_REST;
    return d;
}

// ---- the terminal's answers ----------------------------------------------------

bool mode_report(const Body& b) {
    return b.marker == '?' && b.intermediate == '$' && b.final == 'y';
}
bool device_report(const Body& b) {
    return b.marker == '?' && b.intermediate == 0 && b.final == 'c';
}

Decoded dropped(std::size_t used, Then then = Then::NOTHING) {
    Decoded d;
    d.used = used;
    d.drop = true;
    d.then = then;
    return d;
}

Decoded report(const Body& b) {
    if (!mode_report(b) && !device_report(b)) return dropped(b.end);
    Decoded d;
    d.used = b.end;
    d.event.type = mode_report(b) ? KeyEvent::MODE_REPORT : KeyEvent::DEVICE_REPORT;
    if (mode_report(b)) {
        // A number left out counts as 0: no mode, not recognised.
        d.event.mode = static_cast<std::uint16_t>(std::max(b.param[0], 0));
        d.event.setting = static_cast<std::uint8_t>(std::clamp(b.param[1], 0, 255));
    }
    return d;
}

// CPR, where one is awaited: without that, CSI 1 ; 2 R is Shift+F3.
bool cursor_report(const Input& in, const Body& b) {
    return in.cursor && b.plain && b.final == 'R' && b.count == 2;
}

Decoded cursor(const Body& b) {
    Decoded d;
    d.used = b.end;
    d.event.type = KeyEvent::CURSOR_REPORT;
    d.event.row = static_cast<std::uint16_t>(std::max(b.param[0], 0));
    d.event.column = static_cast<std::uint16_t>(std::max(b.param[1], 0));
    return d;
}

// CSI ? and CSI > begin answers only (no key sends them): read across gaps
// to their final byte. `start` is just past ESC [.
Result answer(const Input& in, std::size_t start, unsigned mods) {
    // An answer behind an ESC: the ESC was typed, a key of its own.
    if (mods) return key(1, ESC);
    Body b = scan_body(in, start, true, true);
    if (b.status == Body::MORE) return std::nullopt;
    if (b.status == Body::OVERLONG) return dropped(b.end, Then::ANSWER_REST);
    // A byte that cannot belong to it ends it.
    if (b.status != Body::FINAL) return dropped(b.end);
    return report(b);
}

// OSC (ESC ]), DCS (ESC P) and APC (ESC _) strings: the terminal's answers,
// told from Alt+], Alt+P and Alt+_ by the byte that follows at once.
bool opens_string(Byte intro, Byte next) {
    const bool digit = next >= '0' && next <= '9';
    if (intro == ']') return digit;
    if (intro == 'P') return digit || (next && std::strchr(";<=>?$+!|", next));
    return intro == '_' && printable(next);
}

// ---- sequences ---------------------------------------------------------------

// X10 mouse report: three raw bytes follow ESC [ M, whatever they are.
Result x10_mouse(const Input& in, std::size_t start) {
    for (std::size_t i = start; i < start + 3; ++i) {
        Byte c;
        if (!in.at(i, c)) return in.closed ? Result(extended(i, scan::UNKNOWN)) : std::nullopt;
    }
    return extended(start + 3, scan::UNKNOWN);
}

// The Linux console's F1..F5: ESC [ [ A .. ESC [ [ E.
Result linux_fkey(const Input& in, std::size_t start) {
    Byte c;
    if (!in.at(start, c)) return in.closed ? Result(extended(start, scan::UNKNOWN)) : std::nullopt;
    if (c >= 'A' && c <= 'E') return extended(start + 1, F(1 + (c - 'A')));
    if (final_byte(c)) return extended(start + 1, scan::UNKNOWN);
    return extended(start, scan::UNKNOWN);
}

// How far the bytes from `start` match a cursor position report
// (ESC [ row ; column R), read across pauses.
struct Cpr {
    enum Status { NO, PART, WHOLE } status = NO;
    Body body;
};

Cpr cpr_at(const Input& in, std::size_t start) {
    constexpr std::size_t MAX_DIGITS = 5;
    Cpr r;
    Byte c;
    if (!in.at_any(start, c)) return r.status = Cpr::PART, r;
    if (c != ESC) return r;
    if (!in.at_any(start + 1, c)) return r.status = Cpr::PART, r;
    if (c != '[') return r;
    int index = 0;
    std::size_t digits = 0;
    for (std::size_t i = start + 2;; ++i) {
        if (!in.at_any(i, c)) return r.status = Cpr::PART, r;
        if (c >= '0' && c <= '9' && ++digits <= MAX_DIGITS) {
            add_digit(r.body, index, c);
        } else if (c == ';' && index == 0 && digits > 0) {
            index = 1;
            digits = 0;
        } else if (c == 'R' && index == 1 && digits > 0) {
            r.body.final = c;
            r.body.end = i + 1 - start;
            return r.status = Cpr::WHOLE, r;
        } else {
            return r;
        }
    }
}

// `start` is just past ESC [.
Result csi(const Input& in, std::size_t start, unsigned mods) {
    Byte c;
    if (in.at(start, c) && c == '[') return linux_fkey(in, start + 1);
    if (in.at(start, c) && (c == '?' || c == '>')) return answer(in, start, mods);
    Body b = scan_body(in, start, true);
    if (b.status == Body::MORE) return std::nullopt;
    if (b.status != Body::FINAL) return unfinished(b);
    if (b.final == 'M' && b.end == start + 1) return x10_mouse(in, b.end);
    if (cursor_report(in, b)) return mods ? key(1, ESC) : cursor(b);
    return extended(b.end, csi_scan(b, mods));
}

// `start` is just past ESC O: one byte names the key, or numbers and a
// final byte do. Not followed by a key byte, ESC O was Alt+O.
Result ss3(const Input& in, std::size_t start, unsigned mods) {
    Byte c;
    if (!in.at(start, c) && !in.closed) return std::nullopt;
    if (!in.at(start, c) || !printable(c)) return extended(start, scan::ALT_O);
    bool numbers = (c >= '0' && c <= '9') || c == ';';
    if (!numbers && !final_byte(c)) return extended(start + 1, scan::UNKNOWN);
    Body b = scan_body(in, start, false);
    if (b.status == Body::MORE) return std::nullopt;
    if (b.status != Body::FINAL) return unfinished(b);
    return extended(b.end, ss3_scan(b, mods));
}

// ESC ESC: rxvt and old xterms send Alt+key as ESC before the key's
// sequence. Anything else makes the first ESC a key of its own.
Result double_escape(const Input& in) {
    Byte intro, first;
    if (!in.at(2, intro)) return in.closed ? Result(key(1, ESC)) : std::nullopt;
    if (intro != '[' && intro != 'O') return key(1, ESC);
    if (!in.at(3, first)) return in.closed ? Result(key(1, ESC)) : std::nullopt;
    if (!printable(first)) return key(1, ESC);
    return intro == '[' ? csi(in, 3, ALT) : ss3(in, 3, ALT);
}

// ESC and a character: Alt+that character.
Result alt_key(const Input& in) {
    Byte c = 0;
    in.at(1, c);
    if (c < 0x80) return extended(2, alt_scan(c));
    std::optional<std::size_t> n = utf8_length(in, 1);
    if (!n) return std::nullopt;
    return extended(1 + *n, scan::UNKNOWN);
}

// ESC ], ESC P, ESC _: a string to drop, or Alt+ that character.
Result string_or_alt(const Input& in, Byte intro) {
    Byte next;
    if (!in.at(2, next)) return in.closed ? alt_key(in) : std::nullopt;
    if (opens_string(intro, next)) return dropped(2, Then::STRING);
    return alt_key(in);
}

// What stands behind an ESC: the awaited answer, a beginning of it, or
// neither (not an ESC behind it).
Cpr cpr_behind(const Input& in) {
    Byte c;
    if (!in.at_any(1, c) || c != ESC) return Cpr{};
    return cpr_at(in, 1);
}

Result escape(const Input& in) {
    // While the cursor position is awaited, its answer is whole however it
    // was split, and a beginning of it still due waits for the rest.
    if (in.cursor) {
        const Cpr here = cpr_at(in, 0);
        if (here.status == Cpr::WHOLE) return cursor(here.body);
        if (here.status == Cpr::PART && in.hold) return std::nullopt;
        // An ESC right before the answer was typed, a key of its own. Before
        // what may still become the answer it waits too: whether it was ESC
        // or Alt's prefix to what follows is told by the rest, however the
        // bytes were split.
        const Cpr behind = cpr_behind(in);
        if (behind.status == Cpr::WHOLE) return key(1, ESC);
        if (behind.status == Cpr::PART && in.hold) return std::nullopt;
    }
    Byte c;
    if (!in.at(1, c)) return in.closed ? Result(key(1, ESC)) : std::nullopt;
    if (c == '[') return csi(in, 2, 0);
    if (c == 'O') return ss3(in, 2, 0);
    if (c == ESC) return double_escape(in);
    if (c == ']' || c == 'P' || c == '_') return string_or_alt(in, c);
    return alt_key(in);
}

// 8-bit meta: a character c of U+00A0..U+00FF is Alt+(c - 0x80).
Decoded meta(std::size_t used, unsigned c) {
    if (c < 0xA0 || c > 0xFF) return key(used, NON_ASCII);
    return extended(used, alt_scan(static_cast<Byte>(c - 0x80)));
}

Decoded single(Byte b) {
    switch (b) {
        case 0x03: return signal(KeyEvent::QUIT);
        case 0x1A: return signal(KeyEvent::SUSPEND);
        case 0x7F: return key(1, 8);
        default: return key(1, b);
    }
}

// The event at the front of the input.
Result decode(const Input& in) {
    Byte b = 0;
    in.at(0, b);
    if (b == ESC) return escape(in);
    if (b < 0x80) return single(b);
    if (!in.utf8) return meta(1, b);
    std::optional<std::size_t> n = utf8_length(in, 0);
    if (!n) return std::nullopt;
    if (*n != 2) return key(*n, NON_ASCII);
    Byte second = 0;
    in.at(1, second);
    return meta(2, (b & 0x1Fu) << 6 | (second & 0x3Fu));
}

Input input_of(const Lookup& l, bool timed_out) {
    const std::size_t look = std::min(l.len, LOOKAHEAD);
    for (std::size_t k = 0; l.marks > 0 && k < look; ++k)
        if (l.gaps[(l.head + k) % KeyDecoder::CAPACITY])
            return Input{l.buf, l.head, k + 1, true, look, l.utf8, l.cursor, l.hold};
    // Beyond the lookahead more bytes are there by definition: nothing waits.
    return Input{l.buf, l.head, look,     timed_out || l.len > LOOKAHEAD,
                 look,  l.utf8, l.cursor, l.hold};
}

}  // namespace

std::size_t KeyDecoder::space() const { return CAPACITY - len_; }

void KeyDecoder::ask_cursor(std::uint64_t now_ms) {
    cursor_awaited_ = true;
    heard_ = false;
    asked_ms_ = now_ms;
    answer_due_ = now_ms + ANSWER_MAX_MS;
}

bool KeyDecoder::awaiting(std::uint64_t now_ms) const {
    return cursor_awaited_ && now_ms < answer_due_;
}

// The first byte after the question, a key or the answer itself, arrived
// within one way of the line's delay, if typed after the question went
// out: the answer is due within twice that, its pieces a little later.
void KeyDecoder::heard(std::uint64_t now_ms) {
    if (!cursor_awaited_ || heard_) return;
    heard_ = true;
    const std::uint64_t one_way = now_ms > asked_ms_ ? now_ms - asked_ms_ : 0;
    answer_due_ = std::min(answer_due_, asked_ms_ + 2 * one_way + ANSWER_SLACK_MS);
}

Lookup KeyDecoder::lookup(std::uint64_t now_ms) const {
    return {buf_, head_, len_, gap_after_, gap_marks_, utf8_, cursor_awaited_, awaiting(now_ms)};
}

std::uint64_t KeyDecoder::elapsed(std::uint64_t now_ms) const {
    return now_ms > last_feed_ms_ ? now_ms - last_feed_ms_ : 0;
}

void KeyDecoder::consume(std::size_t n) {
    for (std::size_t k = 0; k < n && gap_marks_ > 0; ++k) {
        std::size_t at = (head_ + k) % CAPACITY;
        if (gap_after_[at]) {
            gap_after_.reset(at);
            --gap_marks_;
        }
    }
    head_ = (head_ + n) % CAPACITY;
    len_ -= n;
}

// One step through a string: false where it must wait for the byte after
// an ESC. It ends at ST (ESC \\), BEL, CAN or SUB, before any other ESC, or
// after ANSWER_MAX bytes.
bool KeyDecoder::swallow_string() {
    const Byte c = buf_[head_];
    if (c == ESC) {
        if (len_ < 2) return false;
        if (buf_[(head_ + 1) % CAPACITY] == '\\') consume(2);
        skip_ = Skip::NONE;
        return true;
    }
    consume(1);
    if (c == BEL || c == CAN || c == SUB || --skip_left_ == 0) skip_ = Skip::NONE;
    return true;
}

// Drops what is left of an over-long CSI or answer, up to and with its
// final byte, or of a string. A byte that cannot belong to a CSI ends the
// dropping, and so does a gap in an over-long CSI (a key typed later).
void KeyDecoder::swallow() {
    while (skip_ != Skip::NONE && len_ > 0) {
        if (skip_ == Skip::STRING) {
            if (!swallow_string()) return;
            continue;
        }
        const Byte c = buf_[head_];
        if (c < 0x20 || c > 0x7E) {
            skip_ = Skip::NONE;
            break;
        }
        const bool gap = gap_after_[head_];
        consume(1);
        if (final_byte(c) || (skip_ == Skip::CSI && gap) || --skip_left_ == 0) skip_ = Skip::NONE;
    }
}

void KeyDecoder::feed(const std::uint8_t* bytes, std::size_t n, std::uint64_t now_ms) {
    n = std::min(n, space());
    if (n == 0) return;
    if (elapsed(now_ms) >= std::uint64_t(ESC_WAIT_MS)) {
        std::size_t last = (head_ + len_ - 1) % CAPACITY;
        if (len_ > 0 && !gap_after_[last]) {
            gap_after_.set(last);
            ++gap_marks_;
        }
        if (skip_ == Skip::CSI) skip_ = Skip::NONE;
    }
    for (std::size_t i = 0; i < n; ++i) buf_[(head_ + len_ + i) % CAPACITY] = bytes[i];
    len_ += n;
    last_feed_ms_ = now_ms;
    heard(now_ms);
    swallow();
}

// The answers the host waits for end the waiting.
void KeyDecoder::took(const KeyEvent& event) {
    if (event.type == KeyEvent::CURSOR_REPORT) cursor_awaited_ = false;
}

bool KeyDecoder::next(KeyEvent& event, std::uint64_t now_ms) {
    const bool timed_out = elapsed(now_ms) >= std::uint64_t(ESC_WAIT_MS);
    while (len_ > 0 && skip_ == Skip::NONE) {
        Result r = decode(input_of(lookup(now_ms), timed_out));
        if (!r) return false;
        consume(r->used);
        static constexpr Skip SKIPS[] = {Skip::NONE, Skip::CSI, Skip::ANSWER, Skip::STRING};
        skip_ = SKIPS[static_cast<int>(r->then)];
        skip_left_ = r->then == Then::CSI_REST ? CAPACITY * 2 : ANSWER_MAX;
        swallow();
        if (r->drop) continue;
        event = r->event;
        took(event);
        return true;
    }
    return false;
}

int KeyDecoder::wait_ms(std::uint64_t now_ms) const {
    if (len_ == 0) return -1;
    const std::uint64_t waited = elapsed(now_ms);
    // A string's ESC waits for the byte that tells whether it ends it.
    if (skip_ == Skip::STRING) return -1;
    const Lookup look = lookup(now_ms);
    if (decode(input_of(look, false))) return 0;
    // What may begin the awaited answer waits until it is no longer due.
    if (!decode(input_of(look, true))) return look.hold ? int(answer_due_ - now_ms) : -1;
    if (waited >= std::uint64_t(ESC_WAIT_MS)) return 0;
    return ESC_WAIT_MS - int(waited);
}

}  // namespace shell::term
