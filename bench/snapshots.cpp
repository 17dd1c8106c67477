#include "bench/snapshots.h"

#include "tests/support/harness.h"
#include "tests/support/keys.h"

namespace bench {

std::vector<shell::Screen> snapshots(const std::vector<Step>& steps) {
    testing_support::Keys keys{testing_support::key(' ')};
    for (const Step& step : steps) keys.push_back(step.key);
    testing_support::ScriptHost host(keys);
    std::vector<shell::Screen> shots;
    host.before_key = [&shots](std::size_t) { shots.push_back(shell::screen()); };
    shots.push_back(testing_support::run_flow_in_scratch_dir(host));
    return shots;
}

}  // namespace bench
