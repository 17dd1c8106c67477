// Turns the bytes a terminal sends into the console's key codes. Pure: it
// is fed bytes with the time they arrived and never touches a file, so it is
// tested with simulated time.
#pragma once
#include <bitset>
#include <cstddef>
#include <cstdint>

#include "shell/console/console.h"

namespace shell::term {

struct Lookup;

// CURSOR_REPORT is the terminal's answer to the host's one question (CPR:
// CSI row ; column R); MODE_REPORT and DEVICE_REPORT (DECRQM:
// CSI ? mode ; setting $ y, DA1: CSI ? ... c) answer questions another
// program may have left behind. They come among the keys but are none.
// Every other answer a terminal may send (CSI ? and CSI > reports, OSC, DCS
// and APC strings) is read to its end and dropped.
struct KeyEvent {
    enum Type : std::uint8_t {
        KEY,
        QUIT,
        SUSPEND,
        MODE_REPORT,
        DEVICE_REPORT,
        CURSOR_REPORT
    } type = KEY;
    Key key;
    std::uint16_t mode = 0;             // MODE_REPORT: the mode asked about
    std::uint8_t setting = 0;           // MODE_REPORT: 0 unknown, 1 set, 2 reset, 3/4 for good
    std::uint16_t row = 0, column = 0;  // CURSOR_REPORT
};

class KeyDecoder {
public:
    // How long a lone ESC waits for bytes behind it before it counts as ESC.
    static constexpr int ESC_WAIT_MS = 20;
    // How long the cursor position is awaited while nothing at all has come
    // from the terminal since the question.
    static constexpr int ANSWER_MAX_MS = 4000;
    // Beyond twice the delay the first byte showed: what the answer's pieces
    // may lag behind one another on a line that shows no delay.
    static constexpr int ANSWER_SLACK_MS = 250;
    // An answer longer than this is given up; what follows counts as keys.
    static constexpr std::size_t ANSWER_MAX = 2048;
    static constexpr std::size_t CAPACITY = 4096;

    // Characters as UTF-8 (the default), or one byte each. Either way a
    // character U+00A0..U+00FF (a byte 0xA0..0xFF) is Alt with the character
    // 0x80 below it: the 8-bit meta of xterm's defaults.
    void set_utf8(bool utf8) { utf8_ = utf8; }
    // The host has asked for the cursor position. Until its answer comes,
    // or the line's delay says it cannot come any more, bytes that may begin
    // it (ESC, ESC [, ESC [ 2 ; ...) wait for what follows, across pauses;
    // anything else is keys at once.
    void ask_cursor(std::uint64_t now_ms);
    bool awaiting(std::uint64_t now_ms) const;
    // The moment the answer can no longer come; meaningful while awaiting.
    std::uint64_t answer_due() const { return answer_due_; }

    // Bytes that fit before the buffer is full; feed no more than that.
    std::size_t space() const;
    void feed(const std::uint8_t* bytes, std::size_t n, std::uint64_t now_ms);
    // Takes the next complete event; false when none is complete yet
    // (answers dropped on the way may have taken bytes).
    bool next(KeyEvent& event, std::uint64_t now_ms);
    // Milliseconds until what is pending becomes complete by timeout
    // (0: now); -1 when nothing is pending or only more bytes complete it.
    int wait_ms(std::uint64_t now_ms) const;

private:
    // What is being dropped: the rest of an over-long CSI (up to a gap), of
    // an answer or a string (across gaps).
    enum class Skip : std::uint8_t { NONE, CSI, ANSWER, STRING };

    std::uint64_t elapsed(std::uint64_t now_ms) const;
    void heard(std::uint64_t now_ms);
    Lookup lookup(std::uint64_t now_ms) const;
    void consume(std::size_t n);
    void swallow();
    bool swallow_string();
    void took(const KeyEvent& event);

    std::uint8_t buf_[CAPACITY];
    std::size_t head_ = 0, len_ = 0;
    std::uint64_t last_feed_ms_ = 0;
    // Set on a byte the next byte came long after: a sequence ends there even
    // when the caller fed again before asking for the timed-out key.
    std::bitset<CAPACITY> gap_after_;
    std::size_t gap_marks_ = 0;  // set bits, all on buffered bytes
    Skip skip_ = Skip::NONE;
    std::size_t skip_left_ = 0;
    bool utf8_ = true;
    // The cursor position: asked and not come yet; when asked, when it is
    // due, and whether any byte has come since the question.
    bool cursor_awaited_ = false;
    bool heard_ = false;
    std::uint64_t asked_ms_ = 0, answer_due_ = 0;
};

}  // namespace shell::term
