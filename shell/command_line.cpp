#include "shell/command_line.h"

#include <cstdio>
#include <cstring>

#include "shell/report.h"
#include "shell/settings/file_store.h"
#include "shell/version.h"

namespace shell {
namespace {

constexpr int FAILED = 1;
constexpr int USAGE = 2;

enum class Mode { SCREEN, REPORT, SPICE, HELP, VERSION };

// clang-format off
constexpr struct { const char* option; Mode mode; } OPTIONS[] = {
    {"--report",  Mode::REPORT},
    {"--spice",   Mode::SPICE},
    {"--help",    Mode::HELP},
    {"--version", Mode::VERSION},
};
// clang-format on

void help(const Program& p) {
    const char* n = p.settings.name;
    std::printf(
        "Aufruf: %s [DATEI]\n"
        "        %s --report [DATEI]\n"
        "        %s --spice [DATEI]\n"
        "        %s --help | --version\n"
        "%s im Terminal.\n"
        "\n"
        "  DATEI      die Einstellwerte aus DATEI statt aus %s.rem: beim Start\n"
        "             gelesen, beim Verlassen dorthin gespeichert (fehlt sie, wird sie\n"
        "             angelegt)\n"
        "  --report   die Werte des Schaltbilds nach dem Start als Text ausgeben\n"
        "  --spice    die Schaltung als Netzliste für ngspice ausgeben\n"
        "             (ngspice -b rechnet sie nach)\n"
        "  --help     diese Hilfe ausgeben\n"
        "  --version  die Version ausgeben\n",
        n, n, n, n, p.title, n);
}

int usage_error(const Program& p, const char* what, const char* argument) {
    std::fprintf(stderr, "%s: %s »%s«\nMehr mit »%s --help«.\n", p.settings.name, what, argument,
                 p.settings.name);
    return USAGE;
}

// The design as text or as a netlist, from the start on the in-memory screen.
int print(const Program& p, Mode mode, SettingsStore& store) {
    start_on_screen(p, store);
    if (mode == Mode::REPORT)
        print_report(p);
    else
        p.netlist();
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : FAILED;
}

bool is_option(const char* argument) { return argument[0] == '-' && argument[1] != '\0'; }

const Mode* find_option(const char* argument) {
    for (const auto& o : OPTIONS)
        if (std::strcmp(argument, o.option) == 0) return &o.mode;
    return nullptr;
}

}  // namespace

int command_line(const Program& p, int argc, char** argv, Interactive interactive) {
    Mode mode = Mode::SCREEN;
    const char* file = nullptr;
    int at = 1;
    if (at < argc && is_option(argv[at])) {
        const Mode* option = find_option(argv[at]);
        if (!option) return usage_error(p, "unbekannte Option", argv[at]);
        mode = *option;
        ++at;
    }
    const bool takes_file = mode == Mode::SCREEN || mode == Mode::REPORT || mode == Mode::SPICE;
    if (takes_file && at < argc && !is_option(argv[at])) file = argv[at++];
    if (at < argc) {
        const bool unknown = is_option(argv[at]) && !find_option(argv[at]);
        return usage_error(p, unknown ? "unbekannte Option" : "überzähliges Argument", argv[at]);
    }

    switch (mode) {
        case Mode::HELP: help(p); return 0;
        case Mode::VERSION: std::printf("%s %s\n", p.settings.name, VERSION); return 0;
        case Mode::REPORT:
        case Mode::SPICE:
        case Mode::SCREEN: break;
    }
    // The place is settled before anything is drawn: a file that cannot
    // serve ends the run here, not after the user's work.
    static FileStore store;
    if (!store.open(p.settings, file, mode == Mode::SCREEN ? FileUse::SCREEN : FileUse::READ)) {
        std::fprintf(stderr, "%s\n", store.refusal());
        return FAILED;
    }
    return mode == Mode::SCREEN ? interactive(p, store) : print(p, mode, store);
}

}  // namespace shell
