#include "tests/alloc/keys.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "shell/keys.h"

namespace alloc_test {
namespace {

namespace scan = shell::scan;

struct Run {
    std::uint8_t code;  // 0: the key comes as 0 and scan
    std::uint8_t scan;
    int times;
};

// Runs past a limit leave the value at the limit, with extreme results
// and their warnings in the fields.
constexpr Run VARDEK[] = {
    {'b', 0, 30},  {0, scan::ALT_B, 60}, {'u', 0, 40},  {0, scan::ALT_U, 40},
    {'v', 0, 100}, {0, scan::ALT_V, 100}, {'1', 0, 90}, {0, scan::ALT_1, 90},
    {'2', 0, 90},  {0, scan::ALT_2, 30}, {'c', 0, 90},  {0, scan::ALT_C, 90},
    {'e', 0, 20},  {0, scan::ALT_E, 40}, {'p', 0, 12},  {0, scan::ALT_P, 12},
    {'j', 0, 60},  {0, scan::ALT_J, 60}, {'h', 0, 1},   {'i', 0, 2},
    {'C', 0, 100}, {'W', 0, 2},          {0, scan::ALT_H, 1}, {0, scan::ALT_I, 1},
    {0, scan::ALT_W, 1}, {'x', 0, 3},    {0, scan::F1, 2},    {'B', 0, 20},
};

constexpr Run SOLMIR[] = {
    {'b', 0, 30},  {0, scan::ALT_B, 60}, {'u', 0, 40},  {0, scan::ALT_U, 40},
    {'v', 0, 100}, {0, scan::ALT_V, 100}, {'j', 0, 60}, {0, scan::ALT_J, 60},
    {'h', 0, 1},   {'e', 0, 90},         {0, scan::ALT_E, 90}, {'p', 0, 12},
    {0, scan::ALT_P, 12}, {'1', 0, 90},  {0, scan::ALT_1, 90}, {'2', 0, 90},
    {0, scan::ALT_2, 30}, {'i', 0, 2},   {'E', 0, 100}, {'w', 0, 2},
    {0, scan::ALT_H, 1}, {0, scan::ALT_I, 1}, {0, scan::ALT_W, 1}, {'x', 0, 3},
    {0, scan::F1, 2},    {'B', 0, 20},
};

constexpr Run TIGRUN[] = {
    {'b', 0, 30},  {0, scan::ALT_B, 60}, {'e', 0, 40},  {0, scan::ALT_E, 40},
    {'v', 0, 100}, {0, scan::ALT_V, 100}, {'r', 0, 180}, {0, scan::ALT_R, 180},
    {0, scan::UP, 20}, {0, scan::DOWN, 30}, {0, scan::ALT_UP, 20}, {0, scan::ALT_DOWN, 20},
    {0, scan::CTRL_UP, 30}, {0, scan::CTRL_DOWN, 40}, {'R', 0, 20}, {'x', 0, 3},
    {0, scan::F1, 2}, {'B', 0, 20},
};

struct Table {
    const char* name;
    const Run* runs;
    std::size_t count;
};
constexpr Table TABLES[] = {
    {"vardek", VARDEK, std::size(VARDEK)},
    {"solmir", SOLMIR, std::size(SOLMIR)},
    {"tigrun", TIGRUN, std::size(TIGRUN)},
};

}  // namespace

void add_keys(testing_support::ScriptHost& host, const char* name) {
    const Table* table = nullptr;
    for (const Table& t : TABLES)
        if (std::strcmp(t.name, name) == 0) table = &t;
    if (!table) return;
    // The runs over and over until the count is reached.
    std::size_t added = 0;
    for (std::size_t r = 0; added < KEYS; r = (r + 1) % table->count) {
        const Run& run = table->runs[r];
        const int times = static_cast<int>(std::min<std::size_t>(run.times, KEYS - added));
        if (run.code) host.plain(run.code, times);
        else host.ext(run.scan, times);
        added += static_cast<std::size_t>(times);
    }
}

}  // namespace alloc_test
