// The scripted keyboard and console fixture of the harness, and the
// GoogleTest fixtures on them.
#pragma once
#include <gtest/gtest.h>

#include "shell/program.h"
#include "tests/support/harness.h"
#include "tests/support/scratch_dir.h"

namespace testing_support {

// A test on a fresh console over an empty script.
class ConsoleTest : public ::testing::Test {
protected:
    ScriptHost host;
    ConsoleFixture console{host};
};

// Whole runs of the program under test in a scratch directory that lasts
// the test, so a test can write the settings file before a run and read it
// after; the host keeps the screen at every key request.
class FlowTest : public ::testing::Test {
protected:
    FlowTest() { host.keep_screens = true; }

    ScratchDir dir{shell::the_program().settings.name};
    ScriptHost host;

    // Runs the flow with host; returns the screen it leaves.
    shell::Screen run() { return run_flow(host); }
    // The screen as it stood when key n was asked for.
    const shell::Screen& at_key(std::size_t n) const { return host.screens.at(n); }
};

}  // namespace testing_support
