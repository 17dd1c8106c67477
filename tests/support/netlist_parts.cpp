/*
 * Captures the netlist a program prints and turns it into parts that can be compared one by one.
 * netlist_text points the process's standard output at a temporary file while the program prints;
 * parts_of splits such text into name, nodes and value; same_parts stops at the first difference
 * and names it.
 */
#include "tests/support/netlist_parts.h"

#include "shell/closer.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace testing_support {
namespace {

// How many nodes a part of this letter joins.
std::size_t node_count(char letter) { return letter == 'Q' ? 3 : 2; }

}  // namespace

std::ostream& operator<<(std::ostream& os, const Part& p) {
    os << p.name;
    for (const std::string& n : p.nodes) os << ' ' << n;
    return os << ' ' << p.value;
}

std::vector<Part> parts_of(const std::string& netlist) {
    std::vector<Part> parts;
    std::istringstream in(netlist);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(".control", 0) == 0) break;
        if (line.empty() || line[0] == '*' || line[0] == '.') continue;
        std::istringstream words(line);
        Part p;
        words >> p.name;
        for (std::size_t k = 0; k < node_count(p.name[0]); ++k) {
            std::string node;
            words >> node;
            p.nodes.push_back(node);
        }
        // "RC ub c 4700" becomes the nodes c and ub with the value 4700. Lists given to same_parts
        // need this order too, since it compares nodes as they stand.
        if (p.name[0] == 'R' || p.name[0] == 'C') std::sort(p.nodes.begin(), p.nodes.end());
        std::getline(words >> std::ws, p.value);
        parts.push_back(p);
    }
    return parts;
}

::testing::AssertionResult same_parts(const std::vector<Part>& want, const std::vector<Part>& got) {
    for (std::size_t k = 0; k < want.size() || k < got.size(); ++k) {
        if (k >= got.size()) return ::testing::AssertionFailure() << "missing: " << want[k];
        if (k >= want.size()) return ::testing::AssertionFailure() << "beyond: " << got[k];
        const Part& w = want[k];
        const Part& g = got[k];
        if (w.name != g.name || w.nodes != g.nodes || (w.value != "*" && w.value != g.value))
            return ::testing::AssertionFailure() << "part " << k + 1 << ": " << g << ", not " << w;
    }
    return ::testing::AssertionSuccess();
}

// Standard output into a file for the call, then read back.
std::string netlist_text(const shell::Program& program) {
    // Text already buffered must go to the real output first, or it would land in the file ahead
    // of the netlist.
    std::fflush(stdout);
    std::FILE* file = std::tmpfile();
    if (!file) return "";
    const int saved = dup(STDOUT_FILENO);
    dup2(fileno(file), STDOUT_FILENO);
    program.netlist(shell::Signal{});
    // What is still buffered has to reach the file before the descriptor is put back.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::string text;
    std::rewind(file);
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, file)) > 0;) text.append(buf, n);
    std::fclose(file);
    return text;
}

}  // namespace testing_support
