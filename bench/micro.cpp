// One key's work in the process, without the terminal: the results and the
// diff of the screen into a buffer. B and Alt+B take turns, so every key
// changes the screen and the state stays where it started.
#include <benchmark/benchmark.h>

#include "shell/console/console.h"
#include "shell/flow.h"
#include "shell/console/keys.h"
#include "shell/program.h"
#include "shell/terminal/render.h"

namespace {

using shell::term::Renderer;

const shell::Program& program() { return shell::the_program(); }

// The schematic screen as the key loop first shows it, from the defaults.
void schematic() {
    shell::reset_console();
    program().defaults();
    clrscr();
    _setcursortype(_NOCURSOR);
    program().drawing();
    program().gelb();
    program().Anzeige();
}

const shell::KeyRow& key(std::uint8_t code, bool extended) {
    const shell::KeyRow* row = shell::find_key(program(), code, extended);
    if (!row) std::abort();
    return *row;
}

char buffer[Renderer::FRAME_MAX];
Renderer renderer;

void BM_Anzeige(benchmark::State& state) {
    schematic();
    for (auto _ : state) {
        program().Anzeige();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Anzeige);

void BM_KeyAnzeigeFrame(benchmark::State& state) {
    schematic();
    const shell::KeyRow& up = key('b', false);
    const shell::KeyRow& down = key(shell::scan::ALT_B, true);
    renderer.invalidate();
    renderer.frame(shell::screen(), buffer, sizeof buffer);
    std::size_t bytes = 0, frames = 0;
    for (auto _ : state) {
        (frames % 2 ? down : up).action();
        program().Anzeige();
        bytes += renderer.frame(shell::screen(), buffer, sizeof buffer);
        ++frames;
        benchmark::DoNotOptimize(buffer);
    }
    state.counters["bytes/key"] =
        static_cast<double>(bytes) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_KeyAnzeigeFrame);

void BM_Frame(benchmark::State& state) {
    schematic();
    const shell::Screen before = shell::screen();
    key('b', false).action();
    program().Anzeige();
    const shell::Screen after = shell::screen();
    renderer.invalidate();
    renderer.frame(before, buffer, sizeof buffer);
    std::size_t frames = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            renderer.frame(frames % 2 ? before : after, buffer, sizeof buffer));
        ++frames;
    }
}
BENCHMARK(BM_Frame);

void BM_FullRepaint(benchmark::State& state) {
    schematic();
    std::size_t bytes = 0;
    for (auto _ : state) {
        renderer.invalidate();
        bytes = renderer.frame(shell::screen(), buffer, sizeof buffer);
        benchmark::DoNotOptimize(buffer);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FullRepaint);

}  // namespace

BENCHMARK_MAIN();
