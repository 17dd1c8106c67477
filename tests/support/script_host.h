// The scripted keyboard and console fixture of the harness, and a
// GoogleTest fixture on them.
#pragma once
#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace testing_support {

// A test on a fresh console over an empty script.
class ConsoleTest : public ::testing::Test {
protected:
    ScriptHost host;
    ConsoleFixture console{host};
};

}  // namespace testing_support
