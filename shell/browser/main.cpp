// One program as a module of the page: the flow run again and again on the
// page's terminal, and the report, netlist and settings image of the design
// for the page's buttons. The page calls these; there is no main.
#include <emscripten.h>

#include <cstdio>

#include "shell/browser/host.h"
#include "shell/browser/store.h"
#include "shell/console/console.h"
#include "shell/closer.h"
#include "shell/flow.h"
#include "shell/report.h"

namespace {

shell::web::BrowserStore store;
// The settings image passed between the module and the page.
std::uint8_t image[shell::SETTINGS_MAX];

}  // namespace

extern "C" {

// The program until the page goes: after the exit screen and its save, any
// key starts it again from its intro screen.
EMSCRIPTEN_KEEPALIVE void npn_run() {
    const shell::Program& p = shell::the_program();
    static shell::web::BrowserHost host;
    shell::set_host(&host);
    for (;;) {
        p.reset();
        shell::reset_console();
        shell::run(p, store);
        shell::Key key;
        host.read_key(key);
    }
}

// The --report and --spice text of the stored design, on standard output.
EMSCRIPTEN_KEEPALIVE void npn_report() {
    shell::start_on_screen(shell::the_program(), store);
    shell::print_report(shell::the_program());
    shell::the_program().closer(shell::Signal{});
    std::fflush(stdout);
}
EMSCRIPTEN_KEEPALIVE void npn_netlist() {
    shell::start_on_screen(shell::the_program(), store);
    if (const char* refused = shell::the_program().netlist(shell::Signal{}))
        std::fprintf(stderr, "%s: %s\n", shell::the_program().settings.name, refused);
    std::fflush(stdout);
}

EMSCRIPTEN_KEEPALIVE std::uint8_t* npn_buffer() { return image; }
// The settings image of the present values into the buffer; its size.
EMSCRIPTEN_KEEPALIVE int npn_image() {
    return static_cast<int>(encode_settings(shell::the_program().settings, image, sizeof image));
}
// Whether size bytes (the first of them in the buffer) are this program's
// settings: nothing yet, or its size and trailer.
EMSCRIPTEN_KEEPALIVE bool npn_is_image(int size) {
    if (size < 0) return false;
    return shell::is_settings_image(shell::the_program().settings, image,
                                    static_cast<std::size_t>(size));
}
}
