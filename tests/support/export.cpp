/*
 * Runs external programs for the tests and turns what they print into values to compare.
 * run_command is the base: it starts a process, collects its exit status and both output streams
 * through a temporary folder, and removes the folder again. run_ngspice builds on it, writing the
 * netlist to a file and picking the numbers out of the output. report_lines works on text alone
 * and splits a report into labels and values by character column, for which it converts between
 * UTF-8 and UTF-32.
 */
#include "tests/support/export.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/console/utf8.h"

namespace testing_support {
namespace {

// A file that cannot be opened gives an empty string.
std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Expects valid UTF-8. The lead byte gives the length n and the mask keeps its payload bits: for
// C2 B5, n is 2, C2 & 1F is 2, and (2 << 6) | 35 is B5.
std::u32string utf32(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t v = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n && i + k < s.size(); ++k) v = (v << 6) | (s[i + k] & 0x3F);
        out.push_back(v);
        i += n;
    }
    return out;
}

std::string utf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) shell::utf8_append(out, c);
    return out;
}

}  // namespace

// The output goes to files, not pipes, so the child cannot block on a full pipe while the parent
// waits. The status stays -1 if the fork fails or a signal ends the child.
Output run_command(const std::vector<std::string>& argv) {
    namespace fs = std::filesystem;
    std::string tmpl = (fs::temp_directory_path() / "npn_run.XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    const fs::path dir = tmpl, out = dir / "out", err = dir / "err";
    Output result;
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open("/dev/null", O_RDONLY);
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || o < 0 || e < 0) _exit(126);
        dup2(in, 0);
        dup2(o, 1);
        dup2(e, 2);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only if execvp failed; 127 is also what a shell reports for a command it cannot
        // find.
        _exit(127);
    }
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    result.out = slurp(out);
    result.err = slurp(err);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return result;
}

std::string program_exe() { return PROGRAM_EXE; }

Spice run_ngspice(const std::string& netlist) {
    namespace fs = std::filesystem;
    std::string tmpl = (fs::temp_directory_path() / "npn_spice.XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    const fs::path dir = tmpl, file = dir / "design.cir";
    // The temporary stream closes at the end of this statement, so the netlist is complete on disk
    // before ngspice starts.
    std::ofstream(file) << netlist;
    Spice spice;
    spice.run = run_command({"ngspice", "-b", file.string()});
    std::istringstream lines(spice.run.out);
    for (std::string line; std::getline(lines, line);) {
        const auto eq = line.find(" = ");
        // Keeps names without a blank: "v(b) = 1.5" has its first blank at the " = " and gives
        // v(b) 1.5, while a longer phrase before the sign is passed over.
        if (eq == std::string::npos || line.find(' ') < eq) continue;
        char* end = nullptr;
        const double v = std::strtod(line.c_str() + eq + 3, &end);
        if (end != line.c_str() + eq + 3) spice.values[line.substr(0, eq)] = v;
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return spice;
}

std::vector<std::pair<std::string, std::string>> report_lines(const std::string& report) {
    // Every value starts in one column, counted in characters: the first
    // one at which every line has a blank before and a letter after.
    std::vector<std::u32string> lines;
    std::istringstream in(report);
    std::string line;
    std::getline(in, line);  // the title
    // The screen's lines end at the blank line before the closer section.
    while (std::getline(in, line) && !line.empty()) lines.push_back(utf32(line));
    std::size_t column = 0;
    // For "Ic   1 mA" and "Ue   12 V" the first fitting column is 5, giving the labels Ic and Ue.
    // If no column fits, it stays 0 and each whole line becomes a value with an empty label.
    for (std::size_t c = 1; c < 400 && column == 0; ++c) {
        bool all = !lines.empty();
        for (const std::u32string& l : lines)
            if (c >= l.size() || l[c - 1] != U' ' || l[c] == U' ') all = false;
        if (all) column = c;
    }
    std::vector<std::pair<std::string, std::string>> rows;
    for (const std::u32string& l : lines) {
        std::u32string label = l.substr(0, std::min(column, l.size()));
        while (!label.empty() && label.back() == U' ') label.pop_back();
        rows.emplace_back(utf8(label), utf8(l.size() > column ? l.substr(column) : U""));
    }
    return rows;
}

}  // namespace testing_support
