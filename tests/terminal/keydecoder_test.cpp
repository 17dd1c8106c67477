/*
 * These tests drive the key decoder with terminal bytes and simulated milliseconds, so nothing
 * sleeps and each result is exact. A wrapper feeds bytes stamped with a time, drains the events
 * complete at a given time and turns them into plain comparable values. Tables of byte strings and
 * expected events are run whole, byte by byte and joined into one burst. Further tests pin down
 * the timing of a lone ESC, late or split terminal answers, the cursor report that has to be asked
 * for first, and the limits of the input buffer. The order of calls matters: a question is
 * announced before its bytes are fed, and times normally do not decrease from one feed to the
 * next.
 */
#include "shell/terminal/keydecoder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shell/console/keys.h"

using shell::term::KeyDecoder;
using shell::term::KeyEvent;

namespace {

// The literal times further down only work for a wait of 20 to 30 ms: one test expects WAIT - 20
// to be left after 20 ms, and another needs a pause of 30 ms to count as a gap.
constexpr int WAIT = KeyDecoder::ESC_WAIT_MS;

// One event, comparable and printable.
struct Ev {
    // The defaulted comparison covers every field, so a field that a kind of event does not use
    // must be zero on both sides. That is why Keys::take copies only the code and scan of a key,
    // and only the numbers of a report.
    KeyEvent::Type type = KeyEvent::KEY;
    int code = 0;
    int scan = 0;
    int mode = 0, setting = 0;  // of a mode report
    int row = 0, column = 0;    // of a cursor report
    friend bool operator==(const Ev&, const Ev&) = default;
    // GoogleTest prints events through this operator when a comparison fails. A key shows as its
    // code and scan, so Up appears as (0,72).
    friend std::ostream& operator<<(std::ostream& os, const Ev& e) {
        if (e.type == KeyEvent::QUIT) return os << "QUIT";
        if (e.type == KeyEvent::SUSPEND) return os << "SUSPEND";
        if (e.type == KeyEvent::MODE_REPORT)
            return os << "MODE(" << e.mode << "," << e.setting << ")";
        if (e.type == KeyEvent::DEVICE_REPORT) return os << "DEVICE";
        if (e.type == KeyEvent::CURSOR_REPORT)
            return os << "CURSOR(" << e.row << "," << e.column << ")";
        return os << "(" << e.code << "," << e.scan << ")";
    }
};

// A character key has a code and scan 0; K(0), the NUL byte, therefore equals X(0).
Ev K(int code) { return Ev{KeyEvent::KEY, code, 0}; }
// A key without a character has code 0 and is told by its scan alone. Alt with a letter is of this
// kind too.
Ev X(int scan) { return Ev{KeyEvent::KEY, 0, scan}; }
const Ev QUIT{KeyEvent::QUIT, 0, 0};
const Ev SUSPEND{KeyEvent::SUSPEND, 0, 0};
// ESC is an ordinary key with code 27, unlike Ctrl+C and Ctrl+Z, which come out as event types of
// their own.
const Ev ESC = K(27);
// One code stands for a whole character beyond ASCII and also for a single invalid byte: the three
// bytes of the euro sign give one such key, while the broken pair E2 82 gives two.
const Ev NON_ASCII = K(0xFF);
const Ev UNKNOWN = X(shell::scan::UNKNOWN);
Ev MODE(int mode, int setting) { return Ev{KeyEvent::MODE_REPORT, 0, 0, mode, setting}; }
const Ev DEVICE{KeyEvent::DEVICE_REPORT, 0, 0};
Ev CURSOR(int row, int column) { return Ev{KeyEvent::CURSOR_REPORT, 0, 0, 0, 0, row, column}; }

// The character set the decoder reads.
enum Charset { UTF8, SINGLE_BYTE };

using Events = std::vector<Ev>;

// The left side is taken by value, so the caller's list stays as it was and the copy is extended
// and returned.
Events operator+(Events a, const Events& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A decoder driven with simulated time.
class Keys {
public:
    // The character set is fixed before the first byte, because the same bytes mean different
    // keys: C3 A4 is one key in UTF-8 and two in a single-byte set.
    explicit Keys(Charset charset = UTF8) { d.set_utf8(charset == UTF8); }
    // The time is whatever the test says, in milliseconds. The length comes from the string, so a
    // NUL byte inside it is passed on as well.
    void feed(const std::string& bytes, std::uint64_t at) {
        d.feed(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), at);
    }
    // Every event complete at time `at`.
    Events take(std::uint64_t at) {
        // Drains until next() reports nothing more complete at this time; an unfinished sequence
        // stays in the decoder for a later call.
        Events out;
        // The same object is reused for each call, so numbers left over from an earlier report
        // would show up in the next one. The case answers_between_keys, a mode report followed by
        // a device report, expects them to be zero again.
        KeyEvent e;
        while (d.next(e, at)) {
            if (e.type == KeyEvent::KEY)
                out.push_back(Ev{e.type, e.key.code, e.key.scan});
            else
                out.push_back(Ev{e.type, 0, 0, e.mode, e.setting, e.row, e.column});
        }
        return out;
    }
    // Open to the tests, which call wait_ms, space, ask_cursor and awaiting on it directly.
    KeyDecoder d;
};

// All events of `bytes` fed at once, once the wait is over.
Events decode(const std::string& bytes, Charset charset = UTF8) {
    // The second drain comes exactly WAIT after the only feed, the earliest moment at which an
    // unfinished sequence is given up. For a lone ESC the first drain is empty and the second
    // gives the key.
    Keys k(charset);
    k.feed(bytes, 1000);
    return k.take(1000) + k.take(1000 + WAIT);
}

// Events of `bytes` fed at once, without waiting.
Events decode_now(const std::string& bytes, Charset charset = UTF8) {
    // Leaves out the second drain, so whatever is still ambiguous at the time of the feed is
    // missing from the result.
    Keys k(charset);
    k.feed(bytes, 1000);
    return k.take(1000);
}

std::string repeat(char c, std::size_t n) { return std::string(n, c); }

// One row: the bytes, the events they must give in order, and whether the last of these needs the
// wait to run out. The final two fields have defaults, so a row that sets the character set has to
// spell out needs_wait too.
struct Case {
    const char* name;
    std::string bytes;
    Events events;
    bool needs_wait = false;  // completes only once the wait is over
    Charset charset = UTF8;
};

// Lets GoogleTest show a failing row by its name instead of dumping the object's raw bytes.
std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

// The table is built at the first call and then shared. Some literals are split because a hex
// escape takes every hex digit that follows: "\x1b" "e" is ESC and e, whereas "\x1be" would be a
// single, too large escape. In the xterm forms the modifier number is 1 plus 1 for Shift, 2 for
// Alt and 4 for Ctrl, so 5 in "\x1b[1;5A" is Ctrl alone and gives CTRL_UP, while 6 is Ctrl+Shift
// and must give UNKNOWN. For 8-bit meta, C3 A2 is U+00E2, and E2 less 80 is 62, the letter b.
const std::vector<Case>& cases() {
    using namespace shell::scan;
    // clang-format off
    static const std::vector<Case> table = {
        // plain bytes
        {"letter", "e", {K('e')}},
        {"capital", "E", {K('E')}},
        {"digit", "7", {K('7')}},
        {"space", " ", {K(' ')}},
        {"enter", "\r", {K(13)}},
        {"tab", "\t", {K(9)}},
        {"nul", std::string(1, '\0'), {K(0)}},
        {"del_is_backspace", "\x7f", {K(8)}},
        {"ctrl_h", "\x08", {K(8)}},
        {"ctrl_c_quits", "\x03", {QUIT}},
        {"ctrl_z_suspends", "\x1a", {SUSPEND}},
        {"ctrl_a", "\x01", {K(1)}},

        // Alt + character
        {"alt_e", "\x1b" "e", {X(ALT_E)}},
        {"alt_shift_e", "\x1b" "E", {X(ALT_E)}},
        {"alt_o", "\x1bo", {X(ALT_O)}},
        {"alt_shift_o_alone", "\x1bO", {X(ALT_O)}, true},
        {"alt_shift_o_then_control", "\x1bO\r", {X(ALT_O), K(13)}},
        {"alt_1", "\x1b" "1", {X(ALT_1)}},
        {"alt_2", "\x1b" "2", {X(ALT_2)}},
        {"alt_9", "\x1b" "9", {X(128)}},
        {"alt_0", "\x1b" "0", {X(129)}},
        {"alt_comma", "\x1b,", {UNKNOWN}},
        {"alt_space", "\x1b ", {UNKNOWN}},
        {"alt_ctrl_a", "\x1b\x01", {UNKNOWN}},
        {"alt_ctrl_c_is_no_quit", "\x1b\x03", {UNKNOWN}},
        {"alt_backspace", "\x1b\x7f", {UNKNOWN}},
        {"alt_enter", "\x1b\r", {UNKNOWN}},
        {"alt_umlaut", "\x1b\xc3\xa4", {UNKNOWN}},
        {"alt_bracket_alone", "\x1b]", {UNKNOWN}, true},
        {"alt_bracket_then_letter", "\x1b]x", {UNKNOWN, K('x')}},
        {"alt_shift_p_alone", "\x1bP", {X(ALT_P)}, true},
        {"alt_shift_p_then_letter", "\x1bPx", {X(ALT_P), K('x')}},
        {"alt_underscore_alone", "\x1b_", {UNKNOWN}, true},
        {"alt_invalid_byte", "\x1b\x80", {UNKNOWN}},

        // Up and Down, the keys the programs use
        {"up_csi", "\x1b[A", {X(UP)}},
        {"down_csi", "\x1b[B", {X(DOWN)}},
        {"up_ss3", "\x1bOA", {X(UP)}},
        {"down_ss3", "\x1bOB", {X(DOWN)}},
        {"up_csi_param_1", "\x1b[1A", {X(UP)}},
        {"alt_up_xterm", "\x1b[1;3A", {X(ALT_UP)}},
        {"alt_down_xterm", "\x1b[1;3B", {X(ALT_DOWN)}},
        {"alt_up_rxvt", "\x1b\x1b[A", {X(ALT_UP)}},
        {"alt_down_rxvt", "\x1b\x1b[B", {X(ALT_DOWN)}},
        {"alt_up_esc_ss3", "\x1b\x1bOA", {X(ALT_UP)}},
        {"ctrl_up_xterm", "\x1b[1;5A", {X(CTRL_UP)}},
        {"ctrl_down_xterm", "\x1b[1;5B", {X(CTRL_DOWN)}},
        {"ctrl_up_rxvt", "\x1bOa", {X(CTRL_UP)}},
        {"ctrl_down_rxvt", "\x1bOb", {X(CTRL_DOWN)}},
        {"ctrl_up_old_xterm", "\x1bO5A", {X(CTRL_UP)}},
        {"alt_down_old_xterm", "\x1bO3B", {X(ALT_DOWN)}},
        // other modifier sets must not pass for a key the programs use
        {"shift_up", "\x1b[1;2A", {UNKNOWN}},
        {"shift_up_rxvt", "\x1b[a", {UNKNOWN}},
        {"ctrl_alt_up", "\x1b[1;7A", {UNKNOWN}},
        {"alt_ctrl_up_rxvt", "\x1b\x1b[1;5A", {UNKNOWN}},
        {"alt_ctrl_down_rxvt", "\x1b\x1bOb", {UNKNOWN}},
        {"meta_up", "\x1b[1;9A", {UNKNOWN}},
        {"ctrl_shift_up", "\x1b[1;6A", {UNKNOWN}},
        {"ctrl_shift_down", "\x1b[1;6B", {UNKNOWN}},
        {"ctrl_shift_up_old_xterm", "\x1bO6A", {UNKNOWN}},
        {"alt_shift_up", "\x1b[1;4A", {UNKNOWN}},
        {"alt_shift_down", "\x1b[1;4B", {UNKNOWN}},
        {"shift_down", "\x1b[1;2B", {UNKNOWN}},

        // function keys
        {"f1_ss3", "\x1bOP", {X(F1)}},
        {"f2_ss3", "\x1bOQ", {X(60)}},
        {"f3_ss3", "\x1bOR", {X(61)}},
        {"f4_ss3", "\x1bOS", {X(62)}},
        {"f1_vt", "\x1b[11~", {X(F1)}},
        {"f2_vt", "\x1b[12~", {X(60)}},
        {"f3_vt", "\x1b[13~", {X(61)}},
        {"f4_vt", "\x1b[14~", {X(62)}},
        {"f5", "\x1b[15~", {X(63)}},
        {"f6", "\x1b[17~", {X(64)}},
        {"f7", "\x1b[18~", {X(65)}},
        {"f8", "\x1b[19~", {X(66)}},
        {"f9", "\x1b[20~", {X(67)}},
        {"f10", "\x1b[21~", {X(68)}},
        {"f11", "\x1b[23~", {X(F11)}},
        {"f12", "\x1b[24~", {X(F12)}},
        {"f1_linux", "\x1b[[A", {X(F1)}},
        {"f5_linux", "\x1b[[E", {X(63)}},
        {"linux_other_final", "\x1b[[Z", {UNKNOWN}},
        {"shift_f1_xterm", "\x1b[1;2P", {X(F1)}},
        {"ctrl_f5", "\x1b[15;5~", {X(63)}},
        {"alt_f12", "\x1b[24;3~", {X(F12)}},
        {"shift_f1_old_xterm", "\x1bO2P", {X(F1)}},
        {"alt_f1_rxvt", "\x1b\x1bOP", {X(F1)}},
        {"f13_and_beyond", "\x1b[25~", {UNKNOWN}},

        // editing and cursor keys, whatever their modifiers
        {"home_csi", "\x1b[H", {X(HOME)}},
        {"home_ss3", "\x1bOH", {X(HOME)}},
        {"home_vt", "\x1b[1~", {X(HOME)}},
        {"home_rxvt", "\x1b[7~", {X(HOME)}},
        {"end_csi", "\x1b[F", {X(END)}},
        {"end_ss3", "\x1bOF", {X(END)}},
        {"end_vt", "\x1b[4~", {X(END)}},
        {"end_rxvt", "\x1b[8~", {X(END)}},
        {"pgup", "\x1b[5~", {X(PGUP)}},
        {"pgdn", "\x1b[6~", {X(PGDN)}},
        {"insert", "\x1b[2~", {X(INSERT)}},
        {"delete", "\x1b[3~", {X(DELETE)}},
        {"right_csi", "\x1b[C", {X(RIGHT)}},
        {"left_csi", "\x1b[D", {X(LEFT)}},
        {"right_ss3", "\x1bOC", {X(RIGHT)}},
        {"left_ss3", "\x1bOD", {X(LEFT)}},
        {"ctrl_right", "\x1b[1;5C", {X(RIGHT)}},
        {"alt_left", "\x1b[1;3D", {X(LEFT)}},
        {"ctrl_right_rxvt", "\x1bOc", {X(RIGHT)}},
        {"shift_left_rxvt", "\x1b[d", {X(LEFT)}},
        {"alt_right_rxvt", "\x1b\x1b[C", {X(RIGHT)}},
        {"ctrl_shift_home", "\x1b[1;6H", {X(HOME)}},
        {"ctrl_delete", "\x1b[3;5~", {X(DELETE)}},
        {"ctrl_pgup_rxvt", "\x1b[5^", {X(PGUP)}},
        {"shift_insert_rxvt", "\x1b[2$", {X(INSERT)}},
        {"shift_home_rxvt_then_key", "\x1b[7$x", {X(HOME), K('x')}},
        {"ctrl_shift_delete_rxvt", "\x1b[3@", {X(DELETE)}},

        // sequences no key is known for
        {"shift_tab", "\x1b[Z", {UNKNOWN}},
        {"keypad_5", "\x1b[E", {UNKNOWN}},
        {"tilde_without_number", "\x1b[~", {UNKNOWN}},
        {"paste_start", "\x1b[200~", {UNKNOWN}},
        {"focus_in", "\x1b[I", {UNKNOWN}},
        {"intermediate", "\x1b[1 q", {UNKNOWN}},
        {"colon_parameters", "\x1b[1:5A", {UNKNOWN}},
        {"keypad_enter_ss3", "\x1bOM", {UNKNOWN}},
        {"keypad_1_ss3", "\x1bOq", {UNKNOWN}},
        {"ss3_space", "\x1bO ", {UNKNOWN}},
        {"huge_number", "\x1b[99999999999999~", {UNKNOWN}},
        {"mouse_x10", "\x1b[M !!", {UNKNOWN}},
        {"mouse_x10_raw_control_bytes", "\x1b[M\x03\x1b[", {UNKNOWN}},
        {"mouse_x10_high_bytes", "\x1b[M\xff\xc3\xa4", {UNKNOWN}},
        {"mouse_sgr_press", "\x1b[<0;10;5M", {UNKNOWN}},
        {"mouse_sgr_release", "\x1b[<0;10;5m", {UNKNOWN}},
        {"mouse_urxvt", "\x1b[32;10;5M", {UNKNOWN}},
        {"over_long_csi", "\x1b[" + repeat('1', 100) + "A", {UNKNOWN}},
        {"over_long_csi_then_key", "\x1b[" + repeat(';', 40) + "5Ax", {UNKNOWN, K('x')}},
        {"long_csi_within_limit", "\x1b[" + repeat('0', 30) + "1A", {X(UP)}},

        // a sequence cut short by another byte
        {"csi_cut_by_esc", "\x1b[1;\x1b[A", {UNKNOWN, X(UP)}},
        {"csi_cut_by_control", "\x1b[1\r", {UNKNOWN, K(13)}},
        {"csi_cut_by_utf8", "\x1b[1\xe2\x82\xac", {UNKNOWN, NON_ASCII}},
        {"over_long_csi_cut_by_control", "\x1b[" + repeat('1', 50) + "\rx", {UNKNOWN, K(13), K('x')}},

        // ESC on its own and doubled
        {"lone_esc", "\x1b", {ESC}, true},
        {"esc_esc", "\x1b\x1b", {ESC, ESC}, true},
        {"esc_esc_letter", "\x1b\x1bx", {ESC, X(ALT_X)}},
        {"esc_esc_esc_up", "\x1b\x1b\x1b[A", {ESC, X(ALT_UP)}},
        {"esc_then_alt_o", "\x1b\x1bO", {ESC, X(ALT_O)}, true},
        {"esc_then_alt_bracket", "\x1b\x1b[", {ESC, UNKNOWN}, true},
        {"esc_esc_o_control", "\x1b\x1bO\r", {ESC, X(ALT_O), K(13)}},

        // incomplete sequences once the wait is over
        {"csi_incomplete", "\x1b[1;", {UNKNOWN}, true},
        {"csi_only_introducer", "\x1b[", {UNKNOWN}, true},
        {"ss3_numbers_incomplete", "\x1bO5", {UNKNOWN}, true},
        {"alt_csi_incomplete", "\x1b\x1b[1;", {UNKNOWN}, true},
        {"mouse_x10_incomplete", "\x1b[M!", {UNKNOWN}, true},
        {"linux_fkey_incomplete", "\x1b[[", {UNKNOWN}, true},

        // the terminal's answers: DECRQM for synchronized output, DA1
        {"sync_mode_reset", "\x1b[?2026;2$y", {MODE(2026, 2)}},
        {"sync_mode_set", "\x1b[?2026;1$y", {MODE(2026, 1)}},
        {"sync_mode_not_recognised", "\x1b[?2026;0$y", {MODE(2026, 0)}},
        {"sync_mode_for_good", "\x1b[?2026;4$y", {MODE(2026, 4)}},
        {"mode_report_numbers_left_out", "\x1b[?;$y", {MODE(0, 0)}},
        {"mode_report_number_too_big", "\x1b[?2026;99999$y", {MODE(2026, 255)}},
        {"device_attributes", "\x1b[?62;22c", {DEVICE}},
        {"device_attributes_vt100", "\x1b[?1;2c", {DEVICE}},
        {"answers_between_keys", "b\x1b[?2026;2$yb\x1b[?6cb", {K('b'), MODE(2026, 2), K('b'), DEVICE, K('b')}},
        {"esc_typed_before_an_answer", "\x1b\x1b[?2026;2$y", {ESC, MODE(2026, 2)}},
        {"esc_typed_before_device_answer", "\x1b\x1b[?1;2c", {ESC, DEVICE}},
        {"rxvt_shift_right_is_no_answer", "\x1b[c", {X(RIGHT)}},
        {"ansi_mode_report_is_no_answer", "\x1b[4;2$y", {UNKNOWN}},
        {"cursor_report_unasked_is_shift_f3", "\x1b[1;2R", {X(61)}},

        // answers no one asked for, read to their end and dropped
        {"osc_answer_bel", "\x1b]11;rgb:ffff/ffff/dddd\x07" "b", {K('b')}},
        {"osc_answer_st", "\x1b]11;rgb:ffff/ffff/dddd\x1b\\b", {K('b')}},
        {"dcs_answer", "\x1bP1$r0m\x1b\\b", {K('b')}},
        {"dcs_version_answer", "\x1bP>|XTerm(379)\x1b\\b", {K('b')}},
        {"apc_answer", "\x1b_Gi=1;OK\x1b\\b", {K('b')}},
        {"secondary_device_attributes", "\x1b[>41;379;0c" "b", {K('b')}},
        {"other_private_answer", "\x1b[?1u" "b", {K('b')}},
        {"long_device_attributes", "\x1b[?64;1;2;6;9;15;16;17;18;21;22;28;29c", {DEVICE}},
        {"overlong_answer", "\x1b[?" + repeat('1', 200) + "c" "b", {K('b')}},
        {"string_ended_by_esc", "\x1b]0;x\x1b[A", {X(UP)}},
        {"string_ended_by_can", "\x1b]0;x\x18" "b", {K('b')}},

        // UTF-8
        // 8-bit meta: U+00A0..U+00FF is Alt with the character 0x80 below
        {"a_circumflex_is_alt_b", "\xc3\xa2", {X(ALT_B)}},
        {"plus_minus_is_alt_1", "\xc2\xb1", {X(ALT_1)}},
        {"a_umlaut_is_alt_d", "\xc3\xa4", {X(ALT_D)}},
        {"o_umlaut_is_alt_v", "\xc3\xb6", {X(ALT_V)}},
        {"u_umlaut_is_alt_bar", "\xc3\xbc", {UNKNOWN}},
        {"sharp_s_is_alt_underscore_then_letter", "\xc3\x9f" "b", {UNKNOWN, K('b')}},
        {"capital_a_circumflex_is_alt_shift_b", "\xc3\x82", {X(ALT_B)}},
        {"no_break_space_is_alt_space", "\xc2\xa0", {UNKNOWN}},
        {"c1_control_is_no_alt", "\xc2\x85", {NON_ASCII}},
        {"beyond_latin1_is_no_alt", "\xc4\x80", {NON_ASCII}},
        {"single_byte_e2_is_alt_b", "\xe2", {X(ALT_B)}, false, SINGLE_BYTE},
        {"single_byte_b1_is_alt_1", "\xb1", {X(ALT_1)}, false, SINGLE_BYTE},
        {"single_byte_e4_is_alt_d", "\xe4", {X(ALT_D)}, false, SINGLE_BYTE},
        {"single_byte_c1_control", "\x9f", {NON_ASCII}, false, SINGLE_BYTE},
        {"single_byte_utf8_is_two_keys", "\xc3\xa4", {X(ALT_C), UNKNOWN}, false, SINGLE_BYTE},
        {"single_byte_alt_high_byte", "\x1b\xe4", {UNKNOWN}, false, SINGLE_BYTE},
        {"euro", "\xe2\x82\xac", {NON_ASCII}},
        {"emoji", "\xf0\x9f\x98\x80", {NON_ASCII}},
        {"stray_continuation", "\x80", {NON_ASCII}},
        {"byte_ff", "\xff", {NON_ASCII}},
        {"overlong_slash", "\xc0\xaf", {NON_ASCII, NON_ASCII}},
        {"broken_sequence", "\xe2\x82x", {NON_ASCII, NON_ASCII, K('x')}},
        {"surrogate", "\xed\xa0\x80", {NON_ASCII, NON_ASCII, NON_ASCII}},
        {"beyond_unicode", "\xf4\x90\x80\x80", {NON_ASCII, NON_ASCII, NON_ASCII, NON_ASCII}},
        {"lead_then_esc", "\xc3\x1b" "e", {NON_ASCII, X(ALT_E)}},
        {"truncated_utf8", "\xe2\x82", {NON_ASCII, NON_ASCII}, true},
        {"latin1_umlaut_alone", "\xe4", {NON_ASCII}, true},
    };
    // clang-format on
    return table;
}

// Each row runs through three tests: fed at once, checked for needless waiting, and fed byte by
// byte.
class Table : public ::testing::TestWithParam<Case> {};

TEST_P(Table, GivesItsEvents) {
    const Case& c = GetParam();
    EXPECT_EQ(decode(c.bytes, c.charset), c.events);
}

// Checks the needs_wait flag in both directions, so a row cannot claim a wait that does not
// happen, nor hide one that delays a key.
TEST_P(Table, CompleteWithoutWaitUnlessIncomplete) {
    const Case& c = GetParam();
    Events now = decode_now(c.bytes, c.charset);
    if (c.needs_wait) {
        // Only a difference is asked for, since part of the events may already be out: a lone ESC
        // gives nothing yet, and the full list follows after the wait.
        EXPECT_NE(now, c.events);
    } else {
        EXPECT_EQ(now, c.events);
    }
}

// Bytes that trickle in one by one, each within the wait, are the same key.
TEST_P(Table, SplitReadsWithinTheWait) {
    const Case& c = GetParam();
    // WAIT - 1 is the longest pause that still joins two bytes, and 0 gives all bytes the same
    // time while still draining after each of them.
    for (int step : {0, 1, WAIT - 1}) {
        Keys k(c.charset);
        Events got;
        std::uint64_t t = 5000;
        for (char b : c.bytes) {
            k.feed(std::string(1, b), t);
            got = got + k.take(t);
            t += step;
        }
        // The loop has moved t one step past the last byte, so the step is taken off again before
        // the wait is added. With a wait of 20 and a step of 19, three bytes come at 5000, 5019
        // and 5038, and this drain is at 5058.
        got = got + k.take(t - step + WAIT);
        EXPECT_EQ(got, c.events) << "bytes " << step << " ms apart";
    }
}

// The row's name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits and underscores.
std::string case_name(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(KeyDecoder, Table, ::testing::ValuesIn(cases()), case_name);

// Scan codes run on without gaps along each letter row, so a letter's scan is the row's first plus
// its position: e is third in a row starting at 16 and gives 18. Shift makes no difference. The
// decoding includes the wait because Alt+Shift+O and Alt+Shift+P look like the start of a longer
// sequence.
TEST(KeyDecoder, AltLettersFollowTheQwertyRows) {
    const struct {
        const char* row;
        int first;
    } rows[] = {{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}};
    for (const auto& r : rows) {
        for (int i = 0; r.row[i]; ++i) {
            char lower = r.row[i];
            char upper = char(lower - 'a' + 'A');
            EXPECT_EQ(decode(std::string("\x1b") + lower), Events{X(r.first + i)}) << lower;
            EXPECT_EQ(decode(std::string("\x1b") + upper), Events{X(r.first + i)}) << upper;
        }
    }
}

// The digits follow the keyboard's row, where 0 stands behind 9: Alt+1 is 120, Alt+9 is 128 and
// Alt+0 is 129.
TEST(KeyDecoder, AltDigitsRunFrom120ToAlt0At129) {
    for (char d = '1'; d <= '9'; ++d)
        EXPECT_EQ(decode(std::string("\x1b") + d), Events{X(120 + (d - '1'))}) << d;
    // Written as two literals because 0 is a hex digit and would otherwise be drawn into the
    // escape.
    EXPECT_EQ(decode("\x1b"
                     "0"),
              Events{X(129)});
}

// Stops before 0x7F, which is no character of its own: that byte is decoded as backspace, code 8.
TEST(KeyDecoder, EveryPlainPrintableIsItsOwnCode) {
    for (int c = 0x20; c < 0x7F; ++c) EXPECT_EQ(decode(std::string(1, char(c))), Events{K(c)}) << c;
}

// Everything a terminal sends for a key must come out as that one key:
// cutting the sequence anywhere by the timeout must not turn its head
// into typed letters or digits either.
TEST(KeyDecoder, SequencesNeverLeakCharacters) {
    // clang-format off
    const char* sequences[] = {
        "\x1bOP", "\x1bOQ", "\x1bOR", "\x1bOS", "\x1b[11~", "\x1b[15~", "\x1b[17~", "\x1b[21~",
        "\x1b[23~", "\x1b[24~", "\x1b[H", "\x1b[F", "\x1b[1~", "\x1b[4~", "\x1b[5~", "\x1b[6~",
        "\x1b[C", "\x1b[D", "\x1b[1;5C", "\x1b[1;5A", "\x1b[1;3B", "\x1b\x1b[A", "\x1b\x1b[1;2B",
        "\x1b[<0;12;7M", "\x1b[<64;3;3m", "\x1b[M !!", "\x1b[?62;c", "\x1b[[B", "\x1bO5A",
        "\x1b[12;40R", "\x1b[999;999;999z",
    };
    // clang-format on
    for (const char* s : sequences) {
        std::string seq = s;
        Events all = decode(seq);
        // Exactly one event, so no byte of the sequence was left over to become a second key. The
        // message leaves out the first ESC so that it does not act on the terminal showing it.
        ASSERT_EQ(all.size(), 1u) << seq.substr(1);
        EXPECT_EQ(all[0].code, 0) << seq.substr(1);
        // Every proper head is decoded with the wait run out. "\x1b[1" must give one unknown key
        // and no '1'; code 27 is allowed because a cut after the first byte leaves a real ESC.
        for (std::size_t cut = 1; cut < seq.size(); ++cut) {
            for (const Ev& e : decode(seq.substr(0, cut)))
                EXPECT_TRUE(e.code == 0 || e.code == 27) << seq.substr(1, cut - 1) << " gave " << e;
        }
    }
}

TEST(KeyDecoder, BurstOfAllCasesComesOutInOrder) {
    std::string burst;
    Events expected;
    for (const Case& c : cases()) {
        // A row that needs the wait would merge with the row behind it: a lone ESC followed by the
        // letter e would read as Alt+E. Rows for the single-byte set are left out because one
        // decoder reads the whole burst.
        if (c.needs_wait || c.charset != UTF8) continue;
        burst += c.bytes;
        expected = expected + c.events;
    }
    // The burst is fed in one call and bytes beyond the free space are dropped, so the joined rows
    // have to fit into the decoder's buffer. This is worth remembering when adding long rows.
    EXPECT_EQ(decode_now(burst), expected);
}

// The scans are written as numbers here, which also pins the values behind the names used in the
// table: 18 is Alt+E, 72 Up, 145 Ctrl+Down and 59 F1.
TEST(KeyDecoder, BurstOfTypedKeys) {
    std::string typed =
        "e\x1b"
        "e\x1b[A\x1b[1;5Bx\x03\x1bOP\x7f\x1a"
        "1";
    EXPECT_EQ(decode_now(typed),
              (Events{K('e'), X(18), X(72), X(145), K('x'), QUIT, X(59), K(8), SUSPEND, K('1')}));
}

TEST(KeyDecoder, OneEventPerNext) {
    Keys k;
    k.feed("ab\x1b[A", 0);
    KeyEvent e;
    ASSERT_TRUE(k.d.next(e, 0));
    EXPECT_EQ(e.key.code, 'a');
    // Five bytes were fed and one was used, so four are still held. Each call frees only the bytes
    // of the event it returns, and the whole buffer is free again after the third.
    EXPECT_EQ(k.d.space(), KeyDecoder::CAPACITY - 4);
    ASSERT_TRUE(k.d.next(e, 0));
    EXPECT_EQ(e.key.code, 'b');
    ASSERT_TRUE(k.d.next(e, 0));
    EXPECT_EQ(e.key.code, 0);
    EXPECT_EQ(e.key.scan, 72);
    EXPECT_FALSE(k.d.next(e, 0));
    EXPECT_EQ(k.d.space(), KeyDecoder::CAPACITY);
}

// ---- timing -------------------------------------------------------------------

TEST(KeyDecoderTiming, LoneEscWaitsItsTime) {
    Keys k;
    k.feed("\x1b", 1000);
    // The result of wait_ms reads like a timeout for poll: -1 when nothing is pending, 0 when an
    // event can be taken now, otherwise the milliseconds until the pending bytes are given up.
    EXPECT_EQ(k.d.wait_ms(1000), WAIT);
    EXPECT_EQ(k.take(1000), Events{});
    EXPECT_EQ(k.d.wait_ms(1010), WAIT - 10);
    EXPECT_EQ(k.take(1000 + WAIT - 1), Events{});
    EXPECT_EQ(k.d.wait_ms(1000 + WAIT - 1), 1);
    EXPECT_EQ(k.d.wait_ms(1000 + WAIT), 0);
    // Long overdue still means 0. A negative result would say that nothing is pending, and a
    // caller sleeping on it would never fetch the ESC.
    EXPECT_EQ(k.d.wait_ms(1000 + 10 * WAIT), 0);
    EXPECT_EQ(k.take(1000 + WAIT), Events{ESC});
    EXPECT_EQ(k.d.wait_ms(1000 + WAIT), -1);
}

TEST(KeyDecoderTiming, WaitMsReportsWhatIsPending) {
    Keys k;
    EXPECT_EQ(k.d.wait_ms(0), -1);
    k.feed("a", 0);
    EXPECT_EQ(k.d.wait_ms(0), 0);  // complete: take it now
    k.take(0);
    EXPECT_EQ(k.d.wait_ms(0), -1);
    k.feed("\x1b[1;", 100);
    EXPECT_EQ(k.d.wait_ms(110), WAIT - 10);
    // Five milliseconds before the pending sequence would be given up.
    const std::uint64_t again = 100 + WAIT - 5;
    k.feed("5", again);  // the wait starts again with every byte
    EXPECT_EQ(k.d.wait_ms(again), WAIT);
    // The final byte comes 2 * WAIT - 10 after the ESC but only WAIT - 5 after the byte before it.
    // Counted from the ESC, the sequence would have been broken up; it is whole and gives Ctrl+Up,
    // 141.
    k.feed("A", again + WAIT - 5);
    EXPECT_EQ(k.d.wait_ms(again + WAIT - 5), 0);
    EXPECT_EQ(k.take(again + WAIT - 5), Events{X(141)});
    EXPECT_EQ(k.d.wait_ms(again + WAIT - 5), -1);
}

// The finished key decides the answer, not the ESC behind it; otherwise the x would be held back
// for the length of the wait.
TEST(KeyDecoderTiming, WaitMsZeroWhenAKeyPrecedesAnIncompleteOne) {
    Keys k;
    k.feed("x\x1b", 0);
    EXPECT_EQ(k.d.wait_ms(0), 0);
    EXPECT_EQ(k.take(0), Events{K('x')});
    EXPECT_EQ(k.d.wait_ms(0), WAIT);
}

TEST(KeyDecoderTiming, EscThenLetterWithinTheWaitIsAlt) {
    Keys k;
    k.feed("\x1b", 0);
    // One millisecond before the limit the ESC is still held, so the letter arriving now makes it
    // Alt+E.
    EXPECT_EQ(k.take(WAIT - 1), Events{});
    k.feed("e", WAIT - 1);
    EXPECT_EQ(k.take(WAIT - 1), Events{X(18)});
}

TEST(KeyDecoderTiming, EscThenLetterAfterTheWaitIsTwoKeys) {
    Keys k;
    k.feed("\x1b", 0);
    // At exactly WAIT the ESC is released, and the later letter has nothing left to join.
    EXPECT_EQ(k.take(WAIT), Events{ESC});
    k.feed("e", WAIT + 5);
    EXPECT_EQ(k.take(WAIT + 5), Events{K('e')});
}

// The caller may feed the late byte before asking for the ESC: the gap
// still separates them.
TEST(KeyDecoderTiming, GapSeparatesKeysEvenWhenNotAskedInBetween) {
    Keys k;
    k.feed("\x1b", 0);
    k.feed("e", WAIT);
    EXPECT_EQ(k.take(WAIT), (Events{ESC, K('e')}));

    // The head that was given up counts as one unknown key, and the bytes behind the gap are read
    // afresh as typed characters, even though together they would have been Ctrl+Up.
    Keys seq;
    seq.feed("\x1b[1;", 0);
    seq.feed("5A", 100);
    EXPECT_EQ(seq.take(100), (Events{UNKNOWN, K('5'), K('A')}));

    // The first two pauses of 30 ms separate, while the last piece follows after 1 ms and belongs
    // to the third ESC, making it Up. The decoder therefore has to remember more than one gap at a
    // time.
    Keys several;  // two gaps before anything is asked for
    several.feed("\x1b", 0);
    several.feed("\x1b", 30);
    several.feed("\x1b", 60);
    several.feed("[A", 61);
    EXPECT_EQ(several.take(61), (Events{ESC, ESC, X(72)}));
}

TEST(KeyDecoderTiming, SplitSequenceWithinTheWaitIsOneKey) {
    Keys k;
    // The whole sequence takes 3 * (WAIT - 1), longer than the wait itself, and stays one key
    // because only the pause between bytes counts.
    const int step = WAIT - 1;  // each piece just inside the wait
    k.feed("\x1b", 0);
    k.feed("[1", step);
    k.feed(";5", 2 * step);
    EXPECT_EQ(k.take(3 * step), Events{});
    k.feed("A", 3 * step);
    EXPECT_EQ(k.take(3 * step), Events{X(141)});
}

TEST(KeyDecoderTiming, IncompleteSequenceTimesOutAsOneUnknownKey) {
    Keys k;
    k.feed("\x1b[1;", 0);
    EXPECT_EQ(k.take(WAIT - 1), Events{});
    EXPECT_EQ(k.take(WAIT), Events{UNKNOWN});
    k.feed("A", 200);  // a new key now, typed on its own
    EXPECT_EQ(k.take(200), Events{K('A')});
}

TEST(KeyDecoderTiming, EscEscTimesOutAsTwoEscs) {
    Keys k;
    k.feed("\x1b\x1b", 0);
    // Two ESCs stay undecided together, as they may be the head of an Alt sequence such as
    // "\x1b\x1b[A".
    EXPECT_EQ(k.take(10), Events{});
    EXPECT_EQ(k.d.wait_ms(10), WAIT - 10);
    EXPECT_EQ(k.take(WAIT), (Events{ESC, ESC}));
}

TEST(KeyDecoderTiming, OverLongCsiEndsAtAGap) {
    Keys k;
    k.feed("\x1b[" + repeat('1', 40), 0);
    // Too long to be any key, so it is reported at once without waiting for a final byte. From
    // here on the decoder is skipping the rest.
    EXPECT_EQ(k.take(0), Events{UNKNOWN});
    k.feed("22", 10);  // still the same sequence: dropped
    EXPECT_EQ(k.take(10), Events{});
    // Skipped bytes leave nothing pending, so there is nothing to wake up for.
    EXPECT_EQ(k.d.wait_ms(10), -1);
    k.feed("3", 100);  // after the wait: typed anew
    EXPECT_EQ(k.take(100), Events{K('3')});
}

// Times are unsigned, so a plain difference of 500 and 1000 would wrap to a huge age and release
// the ESC at once. An earlier time has to count as no time passed, which leaves the full wait.
TEST(KeyDecoderTiming, ClockGoingBackDoesNotTimeOut) {
    Keys k;
    k.feed("\x1b", 1000);
    EXPECT_EQ(k.take(500), Events{});
    EXPECT_EQ(k.d.wait_ms(500), WAIT);
    EXPECT_EQ(k.take(1000 + WAIT), Events{ESC});
}

// ---- late and split answers --------------------------------------------------

// Late answers meant for another program, nothing asked: read to their end
// across pauses and dropped, never keys.
struct Late {
    const char* name;
    // The pieces are in order of time; the test drains before and after each one.
    std::vector<std::pair<int, std::string>> feeds;  // at which millisecond, what
    Events events;
};

// Names the row in GoogleTest's output.
std::ostream& operator<<(std::ostream& os, const Late& c) { return os << c.name; }

// A private introducer such as "\x1b[?" or a string start such as "\x1b]1" keeps the decoder
// reading across pauses that would end a key sequence. The string_bounded row shows the limit:
// after the two bytes of the introducer, ANSWER_MAX bytes are swallowed, among them "0;", so
// ANSWER_MAX - 2 of the ANSWER_MAX + 5 letters go and 7 come out as keys. An ESC that ends an
// unfinished string still counts as a key when nothing follows it.
const std::vector<Late>& late_cases() {
    using namespace shell::scan;
    // clang-format off
    static const std::vector<Late> table = {
        {"answer_split_in_its_numbers", {{100, "\x1b[?64;"}, {2000, "1;2c"}, {2100, "b"}}, {DEVICE, K('b')}},
        {"mode_answer_split_before_its_end", {{0, "\x1b[?2026;2"}, {300, "$y"}}, {MODE(2026, 2)}},
        {"answer_cut_short_waits", {{0, "\x1b[?2026;2$"}}, {}},
        {"late_osc_11", {{5000, "\x1b]11;rgb:ffff/ffff/dddd\x1b\\"}, {5100, "b"}}, {K('b')}},
        {"osc_split_across_gaps", {{0, "\x1b]11;rgb:ff"}, {300, "ff/ffff/dd"}, {600, "dd\x07"}, {700, "b"}}, {K('b')}},
        {"dcs_split_in_its_end", {{0, "\x1bP1$r0m\x1b"}, {300, "\\"}, {400, "b"}}, {K('b')}},
        // a string that never ends: the first ESC typed after it ends it
        {"string_never_ended_then_esc_twice", {{0, "\x1b]11;rgb:ff"}, {500, "\x1b"}, {700, "\x1b"}}, {ESC, ESC}},
        {"string_bounded", {{0, "\x1b]0;" + repeat('x', KeyDecoder::ANSWER_MAX + 5)}}, Events(7, K('x'))},
        {"overlong_answer_split", {{0, "\x1b[?" + repeat('1', 200)}, {500, "1c"}, {600, "b"}}, {K('b')}},
    };
    // clang-format on
    return table;
}

class LateAnswers : public ::testing::TestWithParam<Late> {};

TEST_P(LateAnswers, GiveTheirEvents) {
    const Late& c = GetParam();
    Keys k;
    Events got;
    int last = 0;
    for (const auto& [at, bytes] : c.feeds) {
        // Releases what timed out since the last piece, as a host waking up in between would. In
        // the row with two ESCs, the one fed at 500 comes out here at 700, before the second is
        // fed.
        got = got + k.take(at);
        k.feed(bytes, at);
        got = got + k.take(at);
        last = at;
    }
    // The last piece gets its full wait too, so a trailing ESC is counted; an answer cut short
    // must still give nothing.
    got = got + k.take(last + WAIT);
    EXPECT_EQ(got, c.events);
}

std::string late_name(const ::testing::TestParamInfo<Late>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(KeyDecoder, LateAnswers, ::testing::ValuesIn(late_cases()), late_name);

// ---- the cursor position asked: answers over a slow line ------------------------

// The host's loop on simulated time: bytes arrive when the line delivers
// them, and between arrivals the decoder is asked again when its wait says.
// Records every event and when it came out.
struct Played {
    Events events;
    // The simulated time of the last drain that gave anything, used to check that no key was held
    // back too long.
    std::uint64_t last_event_ms = 0;
    bool settled = false;  // nothing pending and nothing awaited at the end
};

// Each round drains, then moves the clock to whichever comes first, the next arrival or the end of
// the decoder's wait. It ends when no bytes are left to arrive and wait_ms is negative. This
// relies on wait_ms not being 0 straight after a drain: the clock would then stand still and the
// loop would not end.
Played play(Keys& k, std::vector<std::pair<std::uint64_t, std::string>> arrivals) {
    Played p;
    std::uint64_t now = 0;
    auto take = [&] {
        Events e = k.take(now);
        if (!e.empty()) p.last_event_ms = now;
        p.events = p.events + e;
    };
    for (std::size_t i = 0;;) {
        take();
        const int wait = k.d.wait_ms(now);
        const bool more = i < arrivals.size();
        if (!more && wait < 0) break;
        // The sign of the wait is tested before it is converted to unsigned. An arrival at the
        // very moment the wait ends is fed first; the gap still separates it from the bytes
        // before.
        if (more && (wait < 0 || arrivals[i].first <= now + std::uint64_t(wait))) {
            // Keeps the clock from running backwards if an arrival lies before the current time.
            now = std::max(now, arrivals[i].first);
            k.feed(arrivals[i].second, now);
            ++i;
        } else {
            now += std::uint64_t(wait);
        }
    }
    p.settled = k.d.wait_ms(now) == -1 && !k.d.awaiting(now);
    return p;
}

// Drops the reports, so the keys can be compared with what was typed, whatever answers came in
// between.
Events keys_only(const Events& e) {
    Events out;
    for (const Ev& x : e)
        if (x.type == KeyEvent::KEY) out.push_back(x);
    return out;
}

// An answer and where the line splits it.
struct Split {
    const char* name;
    std::string answer;
    // The number of bytes in the first piece; the full length means the answer is not split.
    std::size_t at;
    bool asked;  // the cursor report the host asked for, or another program's answer
};

// Keys the user typed after the start but before the terminal saw the
// question: they arrive ahead of the answer.
struct Typed {
    const char* name;
    std::string bytes;
    // What the typed bytes must still give with the answer right behind them.
    Events keys;
};

// The cursor report is six bytes long, so offsets 1 to 5 cover every place it can be cut. The
// answers nobody here asked for are cut after "\x1b[?" at the earliest: a bare "\x1b[" with a long
// pause behind it is given up as an unknown key, so a cut there could not be told from typing.
const std::vector<Split>& splits() {
    const std::string utf8 = "\x1b[1;2R", ascii = "\x1b[1;3R";
    const std::string device = "\x1b[?64;1;2c", mode = "\x1b[?2026;2$y";
    // clang-format off
    static const std::vector<Split> table = {
        {"cursor_whole",              utf8,   utf8.size(), true},
        {"cursor_after_esc",          utf8,   1, true},
        {"cursor_after_csi",          utf8,   2, true},
        {"cursor_in_its_row",         utf8,   3, true},
        {"cursor_after_its_semicolon", utf8,  4, true},
        {"cursor_before_its_final",   utf8,   5, true},
        {"ascii_cursor_after_esc",    ascii,  1, true},
        {"ascii_cursor_before_its_final", ascii, 5, true},
        // late answers to questions another program asked
        {"device_after_csi_query",    device, 3, false},
        {"device_in_its_numbers",     device, 6, false},
        {"device_before_its_final",   device, device.size() - 1, false},
        {"mode_after_csi_query",      mode,   3, false},
        {"mode_before_its_final",     mode,   mode.size() - 1, false},
    };
    // clang-format on
    return table;
}

// The lone ESC is the hard one: with the answer's own ESC right behind it, it looks like Alt's
// prefix to a sequence, yet it must come out as a key of its own. Ctrl+Up in turn shares its first
// four bytes with the cursor reports.
const std::vector<Typed>& typed() {
    using namespace shell::scan;
    static const std::vector<Typed> table = {
        {"nothing", "", {}},
        {"letter", "b", {K('b')}},
        {"esc", "\x1b", {ESC}},
        {"alt_b",
         "\x1b"
         "b",
         {X(ALT_B)}},
        {"up", "\x1b[A", {X(UP)}},
        {"ctrl_up", "\x1b[1;5A", {X(CTRL_UP)}},
    };
    return table;
}

// The time for one direction of the line; an answer needs two of them.
constexpr int DELAYS_MS[] = {0, 50, 200, 600, 1500};
// The pause between the two pieces of an answer. Both 40 and 200 are longer than the wait, so the
// second piece arrives after a gap.
constexpr int PAUSES_MS[] = {0, 40, 200};

// Every answer, split anywhere, on every line, after every kind of key:
// the keys come out as typed, in order, the answer is none of them, an ESC
// (the end) only where one was typed, nothing stays pending, and nothing
// is waited for once the last byte is in but the 20 ms of a lone ESC.
TEST(AnswersOnASlowLine, AreNeverKeys) {
    // Thirteen splits, six kinds of typing, five delays and three pauses make 1170 runs, each on a
    // fresh decoder because the question is open only once.
    for (const Split& s : splits())
        for (const Typed& t : typed())
            for (int delay : DELAYS_MS)
                for (int pause : PAUSES_MS) {
                    Keys k;
                    if (s.asked) k.d.ask_cursor(0);
                    const std::uint64_t seen =
                        std::uint64_t(delay);  // the terminal has the question
                    std::vector<std::pair<std::uint64_t, std::string>> line;
                    // Typed halfway through the question's journey and then one delay on the way.
                    // With a delay of 200 the key is typed at 100 and arrives at 300, ahead of the
                    // answer at 400; with a pause of 40 the rest of the answer follows at 440.
                    if (!t.bytes.empty()) line.push_back({seen / 2 + delay, t.bytes});
                    line.push_back({2 * seen, s.answer.substr(0, s.at)});
                    // An unsplit answer adds no empty arrival, so the last entry is the time of
                    // the answer's final byte, which the limit below is measured from.
                    if (s.at < s.answer.size())
                        line.push_back({2 * seen + pause, s.answer.substr(s.at)});
                    const Played p = play(k, line);
                    const std::string where = std::string(s.name) + ", " + t.name + " typed, " +
                                              std::to_string(delay) + " ms each way, pause " +
                                              std::to_string(pause) + " ms";
                    EXPECT_EQ(keys_only(p.events), t.keys) << where;
                    EXPECT_TRUE(p.settled) << where;
                    EXPECT_LE(p.last_event_ms, line.back().first + WAIT) << where;
                    if (s.asked) {
                        // The report has to be the last event: the typed keys were ahead of it on
                        // the line, and none of them may be held back until after it.
                        EXPECT_EQ(p.events.back().type, KeyEvent::CURSOR_REPORT) << where;
                    }
                }
}

// The report itself: where it is and how it is told from Shift+F3, which
// has the same bytes, and from keys behind it.
TEST(AnswersOnASlowLine, CursorReportIsTheAnswerOnce) {
    Keys k;
    k.d.ask_cursor(0);
    // The first report uses up the question. The same form 100 ms later is therefore Shift+F3,
    // scan 61, and an ESC followed by b after 1 ms is again plain Alt+B.
    const Played p = play(k, {{300, "\x1b[1;3R"}, {400, "\x1b[1;2R"}, {500, "\x1b"}, {501, "b"}});
    EXPECT_EQ(p.events, (Events{CURSOR(1, 3), X(61), X(shell::scan::ALT_B)}));
}

// An ESC before what may still become the answer but turns out another
// sequence: Alt's prefix to it however the bytes were split, as when they
// come at once (a fuzz finding).
TEST(AnswersOnASlowLine, AnEscBeforeABeginningIsToldByTheRest) {
    // Without the question mark this is neither a mode report nor the cursor report asked for, but
    // that only shows towards its end. Until then the ESCs in front cannot be assigned.
    const std::string bytes = "\x1b\x1b\x1b[2026;1$y";
    Keys whole;
    whole.d.ask_cursor(0);
    // The undivided run is the yardstick, so the test demands the same result for all eleven cuts
    // without writing that result down.
    const Played at_once = play(whole, {{10, bytes}});
    for (std::size_t at = 1; at < bytes.size(); ++at) {
        Keys k;
        k.d.ask_cursor(0);
        const Played split = play(k, {{10, bytes.substr(0, at)}, {15, bytes.substr(at)}});
        EXPECT_EQ(split.events, at_once.events) << "split after byte " << at;
    }
}

// A terminal that never answers: a lone ESC waits no longer than the first
// byte's delay allows, twice over and a little, and then ends the program.
TEST(AnswersOnASlowLine, SilentTerminalCostsTwiceTheFirstByte) {
    constexpr int SLACK = KeyDecoder::ANSWER_SLACK_MS;
    for (int first : {0, 5, 100, 600}) {
        Keys k;
        k.d.ask_cursor(0);
        // While the report is awaited, an ESC may be its first byte, so the usual wait is not
        // enough. The first byte to arrive bounds the line's delay: an ESC at 100 is released at
        // 200 + ANSWER_SLACK_MS, and one at 0 after the slack alone.
        const Played esc_first = play(k, {{std::uint64_t(first), "\x1b"}});
        EXPECT_EQ(esc_first.events, Events{ESC}) << "ESC at " << first;
        EXPECT_EQ(esc_first.last_event_ms, std::uint64_t(2 * first + SLACK)) << "ESC at " << first;
        Keys later;
        later.d.ask_cursor(0);
        // Here a space is the first byte and sets that limit. By the time the ESC comes, 2000 ms
        // later, the answer is no longer expected and the ESC waits only its usual time.
        const Played after_a_key =
            play(later, {{std::uint64_t(first), " "}, {std::uint64_t(first) + 2000, "\x1b"}});
        EXPECT_EQ(after_a_key.last_event_ms, std::uint64_t(first) + 2000 + WAIT)
            << "a key at " << first << " told the line's delay";
    }
    // With no byte at all there is no delay to judge by, so a fixed limit ends the waiting; at
    // exactly that time it is over.
    Keys nothing;
    nothing.d.ask_cursor(0);
    EXPECT_TRUE(nothing.d.awaiting(KeyDecoder::ANSWER_MAX_MS - 1));
    EXPECT_FALSE(nothing.d.awaiting(KeyDecoder::ANSWER_MAX_MS));
}

// ---- buffer -------------------------------------------------------------------

TEST(KeyDecoderBuffer, FeedTakesNoMoreThanSpace) {
    Keys k;
    std::string many = repeat('a', KeyDecoder::CAPACITY + 100);
    k.feed(many, 0);
    EXPECT_EQ(k.d.space(), 0u);
    k.feed("b", 0);  // no room: dropped
    Events got = k.take(0);
    // The parentheses matter: this is CAPACITY copies of one key, where braces would ask for a
    // list.
    EXPECT_EQ(got, Events(KeyDecoder::CAPACITY, K('a')));
    EXPECT_EQ(k.d.space(), KeyDecoder::CAPACITY);
}

TEST(KeyDecoderBuffer, PartialFeedWhenNearlyFull) {
    Keys k;
    k.feed(repeat('a', KeyDecoder::CAPACITY - 2), 0);
    EXPECT_EQ(k.d.space(), 2u);
    // Two places are free for three bytes. The first two are kept and the third is dropped; the
    // feed is not refused as a whole.
    k.feed("xyz", 0);
    EXPECT_EQ(k.d.space(), 0u);
    Events got = k.take(0);
    // Stops the test on a wrong size, as the lines below index from the end.
    ASSERT_EQ(got.size(), KeyDecoder::CAPACITY);
    EXPECT_EQ(got[got.size() - 2], K('x'));
    EXPECT_EQ(got.back(), K('y'));
}

TEST(KeyDecoderBuffer, FullBufferEndingInEscStillWaits) {
    Keys k;
    k.feed(repeat('a', KeyDecoder::CAPACITY - 1) + "\x1b", 0);
    // The letters come out at once and the ESC alone stays behind, holding one place. Being the
    // last byte of a full buffer must not make it final, for the rest of Down can still arrive
    // once there is room.
    EXPECT_EQ(k.take(0).size(), KeyDecoder::CAPACITY - 1);
    EXPECT_EQ(k.d.space(), KeyDecoder::CAPACITY - 1);
    k.feed("[B", 5);
    EXPECT_EQ(k.take(5), Events{X(80)});
}

// A buffer filled by one endless CSI must not jam: it is reported and its
// rest dropped, so room comes back.
TEST(KeyDecoderBuffer, FullOfOneCsiDoesNotJam) {
    Keys k;
    // Two bytes more than fit, so the last two digits are already dropped by the feed.
    k.feed("\x1b[" + repeat('1', KeyDecoder::CAPACITY), 0);
    EXPECT_EQ(k.d.space(), 0u);
    EXPECT_EQ(k.take(0), Events{UNKNOWN});
    EXPECT_EQ(k.d.space(), KeyDecoder::CAPACITY);
    // Still the tail of the same sequence: it is skipped up to and including its final A, and the
    // b behind it is the first key again.
    k.feed("1;5A", 1);
    k.feed("b", 2);
    EXPECT_EQ(k.take(2), Events{K('b')});
}

TEST(KeyDecoderBuffer, SequencesAcrossTheRingEdge) {
    // Filling and draining first moves the start of the ring to 8 down to 1 bytes before its edge.
    // The 13 bytes fed next then cross the edge at a different place in each round, inside the
    // Ctrl+Up sequence or the euro sign.
    for (std::size_t fill = KeyDecoder::CAPACITY - 8; fill < KeyDecoder::CAPACITY; ++fill) {
        Keys k;
        k.feed(repeat('a', fill), 0);
        k.take(0);
        k.feed("\x1b[1;5A\xe2\x82\xac\x1b\x1b[B", 1);
        EXPECT_EQ(k.take(1), (Events{X(141), NON_ASCII, X(160)})) << fill;
        k.feed("\x1b", 2);
        k.feed("[", 2 + WAIT);  // a gap mark near the edge
        // Had the gap been lost at the edge, ESC and the bracket would still be pending as the
        // start of one sequence.
        EXPECT_EQ(k.take(2 + WAIT), (Events{ESC, K('[')})) << fill;
    }
}

TEST(KeyDecoderBuffer, EmptyFeedChangesNothing) {
    Keys k;
    k.feed("\x1b", 0);
    k.feed("", 20);  // no byte arrived: the wait still counts from 0
    EXPECT_EQ(k.d.wait_ms(20), WAIT - 20);
    EXPECT_EQ(k.take(WAIT), Events{ESC});
}

}  // namespace
