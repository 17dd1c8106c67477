// A program on a pseudo-terminal of 80 x 25: the benchmark types into it and
// reads everything it writes, with the time each burst came.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

double now_ms();

// What came between one key and the quiet after it.
struct Burst {
    std::string bytes;
    int writes = 0;           // write calls the preloaded counter reported
    std::size_t written = 0;  // bytes those calls carried
    double first_ms = -1;     // when the first byte came, from the send
    bool hung_up = false;     // the program closed the terminal
};

// The colour depth the programs are started for (16, 256 or 24 for 24-bit),
// through the environment they judge the terminal by; 16 unless set.
void set_colour_depth(int depth);

// How the terminal answers the one question, asked in the C locale: where
// the cursor stands after a UTF-8 character (it took it for two here).
enum class Answer { AT_ONCE, LATE, NEVER };
constexpr int ANSWER_LATE_MS = 100;
constexpr char CURSOR_ANSWER[] = "\x1b[1;3R";

class Session {
public:
    // Starts argv[0] in cwd on a fresh terminal. counter: the path of the
    // write counter to preload, or "" for none. env: variables set
    // ("NAME=value") or removed ("NAME") after the usual ones.
    Session(const std::vector<std::string>& argv, const std::string& cwd,
            const std::string& counter, const std::vector<std::string>& env = {});
    // The programs' own environment in the C locale, where they ask.
    static const std::vector<std::string> C_LOCALE;
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    double started_ms() const { return started_; }
    double sent_ms() const { return sent_; }
    double exited_ms() const { return exited_; }  // when finish reaped it
    void send(const std::string& bytes);
    // Waits up to first_ms for output, then reads until quiet_ms pass
    // without any.
    Burst burst(int first_ms, int quiet_ms);
    // Reads to the end of the program, into rest; false when it has not
    // ended within timeout_ms (the destructor then kills it).
    bool finish(int timeout_ms, Burst& rest);
    bool finish(int timeout_ms) {
        Burst rest;
        return finish(timeout_ms, rest);
    }

private:
    bool read_once(Burst& b, int wait_ms, double since);
    void take_records(Burst& b);
    pid_t pid_ = -1;
    int master_ = -1;
    int records_ = -1;
    double started_ = 0;
    double sent_ = 0;
    double exited_ = 0;
    std::string partial_;  // a record split over two reads
};

}  // namespace bench
