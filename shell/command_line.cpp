/*
 * Turns the arguments into one run and its exit status. They are parsed completely into an
 * Arguments record before anything else happens, and the first error found ends the run. Help and
 * version are answered straight away; the other modes first open the settings store, then hand it
 * to the interactive screen or to print. Text output counts as a success once standard output has
 * been flushed without an error.
 */
#include "shell/command_line.h"

#include <cstdio>
#include <cstring>

#include "shell/closer.h"
#include "shell/message.h"
#include "shell/report.h"
#include "shell/settings/file_store.h"
#include "shell/version.h"

namespace shell {
namespace {

constexpr int FAILED = 1;
constexpr int USAGE = 2;

// SCREEN has no option of its own: it is what Arguments starts with when no mode is named.
enum class Mode { SCREEN, REPORT, SPICE, HELP, VERSION };

// clang-format off
constexpr struct { const char* option; Mode mode; } MODES[] = {
    {"--report",  Mode::REPORT},
    {"--spice",   Mode::SPICE},
    {"--help",    Mode::HELP},
    {"-h",        Mode::HELP},
    {"--version", Mode::VERSION},
    {"-V",        Mode::VERSION},
};
// clang-format on

// The options with a value: the signal side of --report and --spice.
enum class Value { FU, RS, RL };
// clang-format off
constexpr struct { const char* option; Value value; } VALUES[] = {
    {"--fu", Value::FU},
    {"--rs", Value::RS},
    {"--rl", Value::RL},
};
// clang-format on

void help(const Program& p) {
    // The format takes the name four times, then the title, then the name again for the default
    // file; the argument list has to keep that order.
    const char* n = p.settings.name;
    std::printf(
        "Aufruf: %s [DATEI]\n"
        "        %s --report [--fu HZ] [--rs OHM] [--rl OHM] [DATEI]\n"
        "        %s --spice [--fu HZ] [--rs OHM] [--rl OHM] [DATEI]\n"
        "        %s --help | --version\n"
        "%s im Terminal.\n"
        "\n"
        "  DATEI         die Einstellwerte aus DATEI statt aus %s.rem: beim Start\n"
        "                gelesen, beim Verlassen dorthin gespeichert (fehlt sie, wird\n"
        "                sie angelegt)\n"
        "  --report      die Werte des Schaltbilds nach dem Start als Text ausgeben,\n"
        "                dahinter die Nachrechnung: Arbeitspunkt mit Basisstrom und\n"
        "                UT/Ic, Verstärkung, Aussteuerung, Leistungen, Kondensatoren\n"
        "                und Hinweise, wo das Schaltbild täuscht\n"
        "  --spice       die Schaltung als Netzliste für ngspice ausgeben\n"
        "                (ngspice -b rechnet sie nach)\n"
        "  --fu HZ       untere Grenzfrequenz der Kondensatoren (Vorgabe 20)\n"
        "  --rs OHM      Innenwiderstand der Quelle (Vorgabe 0, ideale Quelle)\n"
        "  --rl OHM      Lastwiderstand am Ausgang (Vorgabe: keine Last)\n"
        "                Zahlen mit Punkt oder Komma, auch mit k oder M: 4,7k\n"
        "  -h, --help    diese Hilfe ausgeben\n"
        "  -V, --version die Version ausgeben\n"
        "  --            was folgt, ist DATEI, auch wenn es mit - beginnt\n",
        n, n, n, n, p.title, n);
}

// One line on stderr: NAME: WHAT: reason.
int say(const Program& p, const char* what, const char* reason, int status) {
    char line[MESSAGE_MAX];
    compose_message(line, sizeof line, p.settings.name, what, reason);
    std::fprintf(stderr, "%s\n", line);
    // The status is passed through, so a caller can tell the error and return in one statement.
    return status;
}

int usage_error(const Program& p, const char* argument, const char* reason) {
    return say(p, argument, reason, USAGE);
}

// Whatever was printed must have reached standard output.
int written(const Program& p) {
    // Output may still sit in the buffer, so a full disk can show up as late as this flush. ferror
    // adds failures of earlier writes, which a successful flush would not reveal.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    return say(p, "Standardausgabe", "Schreiben misslungen", FAILED);
}

// A lone - and an empty argument are not options, so parse takes them as the file.
bool is_option(const char* argument) { return argument[0] == '-' && argument[1] != '\0'; }

struct Arguments {
    Mode mode = Mode::SCREEN;
    const char* file = nullptr;
    Signal signal;
    const char* value_option = nullptr;  // the first value option given
};

// Takes the value of one value option; null or the usage error's reason.
const char* take_value(Value which, const char* text, Signal& s) {
    long double v = 0;
    if (!parse_value(text, v)) return "keine Zahl (etwa 20, 4,7k oder 1.5M)";
    // RS leaves before the check for zero, because 0 is a valid source resistance. parse_value
    // accepts no sign, so a negative value never gets this far.
    if (which == Value::RS) {
        s.rs = v;
        return nullptr;
    }
    if (!(v > 0)) return "muss größer als 0 sein";
    if (which == Value::FU) s.fu = v;
    if (which == Value::RL) {
        s.rl = v;
        // The flag, not rl itself, tells that there is a load.
        s.load = true;
    }
    return nullptr;
}

// A value option at argv[at] (as "--fu 20" or "--fu=20"): true if it was
// one, with at past its value; status set where it was wrong.
bool value_option(const Program& p, int argc, char** argv, int& at, Arguments& a, int& status) {
    for (const auto& o : VALUES) {
        const std::size_t n = std::strlen(o.option);
        const char* arg = argv[at];
        // The character after the name must end the argument or be =, so --fux is not taken for
        // --fu.
        if (std::strncmp(arg, o.option, n) != 0 || (arg[n] != '\0' && arg[n] != '=')) continue;
        // The separate form takes the next argument whatever it looks like: in --fu --report the
        // value is --report, which take_value then refuses. An empty value, as in --fu=, is
        // refused there as well.
        const char* text = arg[n] == '=' ? arg + n + 1 : at + 1 < argc ? argv[++at] : nullptr;
        if (!text) {
            status = usage_error(p, o.option, "Wert fehlt, siehe --help");
            return true;
        }
        if (const char* wrong = take_value(o.value, text, a.signal)) {
            char what[MESSAGE_MAX];
            std::snprintf(what, sizeof what, "%s %s", o.option, text);
            status = usage_error(p, what, wrong);
        }
        if (!a.value_option) a.value_option = o.option;
        // Steps past the argument that held the value. With --fu 20 at index 1, at has already
        // moved to 2 and now becomes 3; with --fu=20 it goes from 1 to 2.
        ++at;
        return true;
    }
    return false;
}

// Reads the arguments; 0, else the status of a usage error already told.
int parse(const Program& p, int argc, char** argv, Arguments& a) {
    bool options = true, mode_given = false;
    // The loop has no step of its own, since an option may use up one argument or two; each branch
    // that goes on must move at itself.
    for (int at = 1; at < argc;) {
        const char* arg = argv[at];
        if (options && std::strcmp(arg, "--") == 0) {
            // From here on arguments are files, even a second --.
            options = false;
            ++at;
            continue;
        }
        if (options && is_option(arg)) {
            int status = 0;
            if (value_option(p, argc, argv, at, a, status)) {
                // value_option returns true for a faulty value too, so status decides whether
                // parsing goes on.
                if (status) return status;
                continue;
            }
            const Mode* mode = nullptr;
            for (const auto& m : MODES)
                if (std::strcmp(arg, m.option) == 0) mode = &m.mode;
            if (!mode) return usage_error(p, arg, "unbekannte Option, siehe --help");
            // A second mode is refused even if it repeats the first, as in --report --report.
            if (mode_given) return usage_error(p, arg, "überzähliges Argument, siehe --help");
            a.mode = *mode;
            mode_given = true;
            ++at;
            continue;
        }
        if (a.file) return usage_error(p, arg, "überzähliges Argument, siehe --help");
        a.file = arg;
        ++at;
    }
    // These two checks wait until the loop is done because the order of arguments is free: --fu 20
    // --report is fine, while --fu 20 alone is an error.
    if (a.file && (a.mode == Mode::HELP || a.mode == Mode::VERSION))
        return usage_error(p, a.file, "überzähliges Argument, siehe --help");
    if (a.value_option && a.mode != Mode::REPORT && a.mode != Mode::SPICE)
        return usage_error(p, a.value_option, "nur mit --report oder --spice");
    return 0;
}

// The design as text or as a netlist, from the start on the in-memory screen.
int print(const Program& p, const Arguments& a, SettingsStore& store) {
    start_on_screen(p, store);
    if (a.mode == Mode::REPORT) {
        // The screen's values come first and the closer calculation follows them on the same
        // output.
        print_report(p);
        p.closer(a.signal);
    } else if (const char* refused = p.netlist(a.signal)) {
        // netlist returns null on success, otherwise the reason, which goes to stderr with status
        // 1.
        return say(p, "--spice", refused, FAILED);
    }
    return written(p);
}

}  // namespace

int command_line(const Program& p, int argc, char** argv, Interactive interactive) {
    Arguments a;
    if (const int status = parse(p, argc, argv, a)) return status;
    switch (a.mode) {
        // Help and version return before the store is opened, so they work whatever state the
        // settings file is in.
        case Mode::HELP: help(p); return written(p);
        case Mode::VERSION: std::printf("%s %s\n", p.settings.name, VERSION); return written(p);
        case Mode::REPORT:
        case Mode::SPICE:
        case Mode::SCREEN: break;
    }
    // The place is settled before anything is drawn: a file that cannot
    // serve ends the run here, not after the user's work.
    static FileStore store;
    // Only the interactive screen opens the store with FileUse::SCREEN; report and netlist ask for
    // reading. A refusal is printed as the store words it, without going through say.
    if (!store.open(p.settings, a.file, a.mode == Mode::SCREEN ? FileUse::SCREEN : FileUse::READ)) {
        std::fprintf(stderr, "%s\n", store.refusal());
        return FAILED;
    }
    return a.mode == Mode::SCREEN ? interactive(p, store) : print(p, a, store);
}

}  // namespace shell
