// Random byte streams with random time gaps through the key decoder. Checks
// that every event is well-formed, that feed and next keep to the buffer's
// room, that wait_ms agrees with next, that everything fed comes out once
// the wait is over (but for an answer still arriving), and that without
// timeouts the way the bytes were split into feeds does not change the keys.
// The first byte picks the character set and whether an answer is awaited.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "shell/terminal/keydecoder.h"

using shell::term::KeyDecoder;
using shell::term::KeyEvent;

namespace {

constexpr int WAIT = KeyDecoder::ESC_WAIT_MS;
constexpr int LONGEST_WAIT = KeyDecoder::ANSWER_MAX_MS;

// Gaps before a feed, by the top three bits of a chunk's header byte; the
// last one feeds the chunk again and again without time passing.
constexpr std::uint64_t GAPS[8] = {0, 0, 1, 10, WAIT - 1, WAIT, 1000, 0};
constexpr int REPEAT = 7;
constexpr int REPEAT_TIMES = 300;

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

bool valid_scan(int s) {
    return s == 0 || (s >= 16 && s <= 25) || (s >= 30 && s <= 38) || (s >= 44 && s <= 50) ||
           (s >= 59 && s <= 68) || s == 71 || s == 72 || s == 73 || s == 75 || s == 77 ||
           (s >= 79 && s <= 83) || (s >= 120 && s <= 129) || s == 133 || s == 134 || s == 141 ||
           s == 145 || s == 152 || s == 160;
}

void check_event(const KeyEvent& e) {
    check(e.type <= KeyEvent::CURSOR_REPORT, "event type");
    if (e.type != KeyEvent::MODE_REPORT)
        check(e.mode == 0 && e.setting == 0, "mode and setting only in a mode report");
    if (e.type != KeyEvent::CURSOR_REPORT)
        check(e.row == 0 && e.column == 0, "row and column only in a cursor report");
    if (e.type != KeyEvent::KEY) return;
    if (e.key.code == 0) {
        check(valid_scan(e.key.scan), "a key with code 0 carries a known scan code");
    } else {
        check(e.key.scan == 0, "a character carries no scan code");
        check(e.key.code != 0x03 && e.key.code != 0x1A && e.key.code != 0x7F,
              "control byte passed through");
    }
}

long long pack(const KeyEvent& e) {
    return static_cast<long long>(e.row) << 48 | static_cast<long long>(e.column) << 40 |
           static_cast<long long>(e.mode) << 32 | e.setting << 24 | e.type << 16 | e.key.code << 8 |
           e.key.scan;
}

// Drives one decoder, checking it on every call.
struct Driver {
    KeyDecoder d;
    std::uint64_t now = 0;
    std::size_t fed = 0;  // bytes accepted
    std::vector<long long> events;
    std::vector<std::uint8_t> accepted;

    void feed(const std::uint8_t* bytes, std::size_t n) {
        std::size_t room = d.space();
        d.feed(bytes, n, now);
        // It takes what fits; the tail of an over-long CSI it may drop at once.
        std::size_t took = n < room ? n : room;
        check(d.space() >= room - took, "feed takes no more than fits");
        accepted.insert(accepted.end(), bytes, bytes + took);
        fed += took;
    }

    bool take_one() {
        int wait = d.wait_ms(now);
        check(wait >= -1 && wait <= LONGEST_WAIT, "wait_ms range");
        if (d.space() == KeyDecoder::CAPACITY) check(wait == -1, "wait_ms -1 when empty");
        std::size_t room = d.space();
        KeyEvent e;
        bool got = d.next(e, now);
        check(!got || wait == 0, "next delivers only when wait_ms says now");
        if (!got) {
            // Answers dropped on the way take bytes; else nothing is taken.
            check(wait == 0 ? d.space() >= room : d.space() == room, "no event, no bytes taken");
            return false;
        }
        check(d.space() > room, "every event takes bytes");
        check_event(e);
        events.push_back(pack(e));
        check(events.size() <= fed, "no more events than bytes");
        return true;
    }

    // Until nothing more comes out now; no call without progress repeats.
    void drain() {
        for (std::size_t room = d.space(); take_one() || d.space() > room; room = d.space()) {
        }
    }

    // Whatever is pending comes out once the wait is over, but for an answer
    // only more bytes complete.
    void flush() {
        for (int rounds = 0;; ++rounds) {
            check(rounds < 10, "the waits come to an end");
            drain();
            int wait = d.wait_ms(now);
            if (wait == -1) break;
            now += std::uint64_t(wait);
        }
    }
};

}  // namespace

// The character set and the answer awaited from the start, by the first byte.
void set_up(KeyDecoder& d, std::uint8_t how, std::uint64_t now) {
    d.set_utf8(!(how & 1));
    if (how & 2) d.ask_cursor(now);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t how = *data++;
    --size;
    Driver run;
    set_up(run.d, how, run.now);
    bool gaps = false;  // a timeout may have split something
    std::size_t i = 0;
    while (i < size) {
        std::uint8_t header = data[i++];
        int gap = header >> 5;
        bool drain_all = header & 0x10;
        std::size_t n = (header & 0x0F) + 1;
        if (n > size - i) n = size - i;
        const std::uint8_t* chunk = data + i;
        i += n;
        run.now += GAPS[gap];
        if (GAPS[gap] >= std::uint64_t(WAIT)) gaps = true;
        for (int k = 0; k < (gap == REPEAT ? REPEAT_TIMES : 1); ++k) run.feed(chunk, n);
        if (drain_all)
            run.drain();
        else
            run.take_one();
    }
    run.flush();

    if (gaps) return 0;
    // The same bytes in as few feeds as fit, at one moment.
    Driver whole;
    whole.now = 5000;
    set_up(whole.d, how, whole.now);
    for (std::size_t at = 0; at < run.accepted.size();) {
        std::size_t room = whole.d.space();
        std::size_t n = run.accepted.size() - at < room ? run.accepted.size() - at : room;
        whole.feed(run.accepted.data() + at, n);
        at += n;
        whole.drain();
    }
    whole.flush();
    check(whole.events == run.events, "the split into feeds changes the keys");
    return 0;
}
