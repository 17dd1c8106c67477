// GoogleTest checks on what the harness reads back (test_support).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "shell/program.h"
#include "shell/console/screen.h"
#include "tests/support/fields.h"

namespace testing_support {

// The exit screen: light grey on black, row 9 and row 10 as given and all
// else blank, the cursor shown at the start of row 12.
void expect_exit_screen(const shell::Screen& s, const std::string& row9, const std::string& row10);

// The field holds text from its left edge in its colour and nothing after
// it, all on the light grey of the drawing area.
::testing::AssertionResult field_shows(const shell::Screen& s, const FieldSpec& f,
                                       const std::string& text);

// The program's key table answers these keys and no others: the plain keys
// in plain (a letter given in lower case stands for both cases, which must
// run the same row), the scan codes in scans, and for each letter in
// alt_alike its Alt form, which must run the letter's own row.
::testing::AssertionResult table_answers(const shell::Program& p, std::string_view plain,
                                         std::initializer_list<std::uint8_t> scans,
                                         std::string_view alt_alike = "");

}  // namespace testing_support
