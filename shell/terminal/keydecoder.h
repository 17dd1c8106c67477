// Turns the bytes a terminal sends into the console's key codes. Pure: it
// is fed bytes with the time they arrived and never touches a file, so it is
// tested with simulated time.
#pragma once
#include <bitset>
#include <cstddef>
#include <cstdint>

#include "shell/console/console.h"

namespace shell::term {

// MODE_REPORT and DEVICE_REPORT are the terminal's answers to the host's
// questions (DECRQM: CSI ? mode ; setting $ y, and DA1: CSI ? ... c); they
// come among the keys but are none.
struct KeyEvent {
    enum Type : std::uint8_t { KEY, QUIT, SUSPEND, MODE_REPORT, DEVICE_REPORT } type = KEY;
    Key key;
    std::uint16_t mode = 0;    // MODE_REPORT: the mode asked about
    std::uint8_t setting = 0;  // MODE_REPORT: 0 unknown, 1 set, 2 reset, 3/4 for good
};

class KeyDecoder {
public:
    // How long a lone ESC waits for bytes behind it before it counts as ESC.
    static constexpr int ESC_WAIT_MS = 20;
    static constexpr std::size_t CAPACITY = 4096;

    // Bytes that fit before the buffer is full; feed no more than that.
    std::size_t space() const;
    void feed(const std::uint8_t* bytes, std::size_t n, std::uint64_t now_ms);
    // Takes the next complete event; false when none is complete yet.
    bool next(KeyEvent& event, std::uint64_t now_ms);
    // Milliseconds until what is pending becomes complete by timeout
    // (0: now); -1 when nothing is pending.
    int wait_ms(std::uint64_t now_ms) const;

private:
    std::uint64_t elapsed(std::uint64_t now_ms) const;
    void consume(std::size_t n);
    void swallow_csi();

    std::uint8_t buf_[CAPACITY];
    std::size_t head_ = 0, len_ = 0;
    std::uint64_t last_feed_ms_ = 0;
    // Set on a byte the next byte came long after: a sequence ends there even
    // when the caller fed again before asking for the timed-out key.
    std::bitset<CAPACITY> gap_after_;
    std::size_t gap_marks_ = 0;  // set bits, all on buffered bytes
    // The rest of an over-long CSI, already reported, is being dropped.
    bool skip_csi_ = false;
};

}  // namespace shell::term
