/*
 * Scripts a load of exactly KEYS key presses for one program, chosen by name. Each program has a
 * table of runs, a key with its repeat count; add_keys looks the table up and hands its runs to
 * the host in order, starting over at the top when they fall short.
 */
#include "tests/alloc/keys.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "shell/console/keys.h"
#include "tests/support/keys.h"

namespace alloc_test {
namespace {

namespace scan = shell::scan;

using testing_support::ext;
using testing_support::key;

// A table whose counts are all zero would keep add_keys looping for ever.
struct Run {
    shell::Key key;
    int times;
};

// Runs past a limit leave the value at the limit, with extreme results
// and their warnings in the fields.
constexpr Run VARDEK[] = {
    {key('b'), 30},        {ext(scan::ALT_B), 60},  {key('u'), 40},        {ext(scan::ALT_U), 40},
    {key('v'), 100},       {ext(scan::ALT_V), 100}, {key('1'), 90},        {ext(scan::ALT_1), 90},
    {key('2'), 90},        {ext(scan::ALT_2), 30},  {key('c'), 90},        {ext(scan::ALT_C), 90},
    {key('e'), 20},        {ext(scan::ALT_E), 40},  {key('p'), 12},        {ext(scan::ALT_P), 12},
    {key('j'), 60},        {ext(scan::ALT_J), 60},  {key('h'), 1},         {key('i'), 2},
    {key('C'), 100},       {key('W'), 2},           {ext(scan::ALT_H), 1}, {ext(scan::ALT_I), 1},
    {ext(scan::ALT_W), 1}, {key('x'), 3},           {ext(scan::F1), 2},    {key('B'), 20},
};

// '1' stands before Alt+1, so R1 climbs from its default index 65 to the E12 limit 85 within 20 of
// its 90 presses, and the 90 of Alt+1 then take it all the way down to 0.
constexpr Run SOLMIR[] = {
    {key('b'), 30},         {ext(scan::ALT_B), 60},  {key('u'), 40},         {ext(scan::ALT_U), 40},
    {key('v'), 100},        {ext(scan::ALT_V), 100}, {key('j'), 60},         {ext(scan::ALT_J), 60},
    {key('h'), 1},          {key('e'), 90},          {ext(scan::ALT_E), 90}, {key('p'), 12},
    {ext(scan::ALT_P), 12}, {key('1'), 90},          {ext(scan::ALT_1), 90}, {key('2'), 90},
    {ext(scan::ALT_2), 30}, {key('i'), 2},           {key('E'), 100},        {key('w'), 2},
    {ext(scan::ALT_H), 1},  {ext(scan::ALT_I), 1},   {ext(scan::ALT_W), 1},  {key('x'), 3},
    {ext(scan::F1), 2},     {key('B'), 20},
};

constexpr Run TIGRUN[] = {
    {key('b'), 30},           {ext(scan::ALT_B), 60},
    {key('e'), 40},           {ext(scan::ALT_E), 40},
    {key('v'), 100},          {ext(scan::ALT_V), 100},
    {key('r'), 180},          {ext(scan::ALT_R), 180},
    {ext(scan::UP), 20},      {ext(scan::DOWN), 30},
    {ext(scan::ALT_UP), 20},  {ext(scan::ALT_DOWN), 20},
    {ext(scan::CTRL_UP), 30}, {ext(scan::CTRL_DOWN), 40},
    {key('R'), 20},           {key('x'), 3},
    {ext(scan::F1), 2},       {key('B'), 20},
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
    // An unknown name adds no keys and reports nothing.
    if (!table) return;
    // The runs over and over until the count is reached.
    std::size_t added = 0;
    for (std::size_t r = 0; added < KEYS; r = (r + 1) % table->count) {
        const Run& run = table->runs[r];
        // The last run is cut to fit: one pass of tigrun gives 935 keys, so its second pass adds
        // 30 of b and only 35 of the 60 Alt+B. KEYS - added cannot wrap, as the loop runs only
        // while added is below KEYS.
        const int times = static_cast<int>(std::min<std::size_t>(run.times, KEYS - added));
        host.keys(testing_support::times(run.key, times));
        added += static_cast<std::size_t>(times);
    }
}

}  // namespace alloc_test
