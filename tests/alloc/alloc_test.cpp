// Nothing is allocated on the heap while the schematic screen is up: not by
// a key, not by the results, not by the diff of the screen to the terminal.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "shell/console/console.h"
#include "shell/flow.h"
#include "shell/program.h"
#include "shell/terminal/render.h"
#include "tests/alloc/counting.h"
#include "tests/alloc/keys.h"
#include "tests/support/own_store.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/script_host.h"

// Each program's binary names its suite after the program.
#ifndef ALLOC_SUITE
#define ALLOC_SUITE Allocations
#endif

namespace {

using shell::term::Renderer;

char frame_buffer[Renderer::FRAME_MAX];

// Plays the script and flushes the screen into a buffer before every key,
// as the terminal does before it waits; counts from the first frame of the
// schematic screen to the ESC that ends the script.
class CountingHost : public shell::Host {
public:
    explicit CountingHost(testing_support::ScriptHost& script) : script_(script) {}

    bool read_key(shell::Key& key) override {
        ++reads_;
        if (reads_ == 2) alloc_test::arm();  // the schematic screen is drawn
        alloc_test::mark(static_cast<long>(reads_) - 2);
        bytes_ += renderer_.frame(shell::screen(), frame_buffer, sizeof frame_buffer);
        if (script_.read_key(key)) return true;
        if (reads_ >= 2) counts_ = alloc_test::disarm();
        return false;
    }
    void pause(unsigned) override {}

    alloc_test::Counts counts() const { return counts_; }
    std::size_t frame_bytes() const { return bytes_; }

private:
    testing_support::ScriptHost& script_;
    Renderer renderer_;
    std::size_t reads_ = 0, bytes_ = 0;
    alloc_test::Counts counts_;
};

TEST(ALLOC_SUITE, CountingSeesEveryWayToAllocate) {
    alloc_test::arm();
    void* volatile m = std::malloc(16);
    void* volatile c = std::calloc(4, 4);
    void* volatile r = std::realloc(nullptr, 8);
    int* volatile n = new int(7);
    std::string* volatile s = new std::string(100, 'x');
    const alloc_test::Counts counts = alloc_test::disarm();
    std::free(m);
    std::free(c);
    std::free(r);
    delete n;
    delete s;
    // The string's characters come on top of the string itself.
    EXPECT_EQ(counts.calls, 6u);
    EXPECT_EQ(counts.first_size, 16u);
}

TEST(ALLOC_SUITE, NoneDuringAThousandKeys) {
    testing_support::ScratchDir box(shell::the_program().settings.name);
    testing_support::ScriptHost script;
    script.type(" ");
    alloc_test::add_keys(script, shell::the_program().settings.name);
    CountingHost host(script);
    testing_support::ConsoleFixture console(host);
    shell::run(shell::the_program(), testing_support::own_store(shell::the_program().settings));

    // The run really went through the schematic screen and every key.
    ASSERT_EQ(script.keys_read(), 1 + alloc_test::KEYS);
    EXPECT_GT(host.frame_bytes(), 0u);
    const alloc_test::Counts counts = host.counts();
    EXPECT_EQ(counts.calls, 0u) << "first allocation: " << counts.first_size
                                << " bytes, before the flush after key " << counts.first_mark;
}

TEST(ALLOC_SUITE, NoneForAFullRepaintOrTheWayOut) {
    testing_support::ScriptHost script;
    testing_support::ConsoleFixture console(script);
    const shell::Program& p = shell::the_program();
    p.defaults();
    p.drawing();
    p.gelb();
    p.Anzeige();
    static Renderer renderer;
    alloc_test::arm();
    std::size_t bytes = renderer.frame(shell::screen(), frame_buffer, sizeof frame_buffer);
    renderer.invalidate();
    bytes += renderer.frame(shell::screen(), frame_buffer, sizeof frame_buffer);
    bytes += renderer.leave(shell::screen(), frame_buffer, sizeof frame_buffer);
    const alloc_test::Counts counts = alloc_test::disarm();
    EXPECT_GT(bytes, 0u);
    EXPECT_EQ(counts.calls, 0u) << "first allocation: " << counts.first_size << " bytes";
}

}  // namespace
