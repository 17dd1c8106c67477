// The value fields of a schematic screen as the tests know them: written
// down by hand, once per program, for its own tests and for the checks of
// its description file.
#pragma once
#include <span>
#include <string>

#include "shell/console/field.h"
#include "shell/console/screen.h"

namespace testing_support {

struct FieldSpec {
    const char* label;  // the text before the field, as the description file names it
    shell::Rect rect;   // one row
    int colour;
};

// The field table of the program under test; each program's tests define it.
std::span<const FieldSpec> program_fields();
// The field with this label; null when there is none.
const FieldSpec* find_field(std::span<const FieldSpec> fields, const std::string& label);

// The field's cells without the blanks at their end.
std::string field_text(const shell::Screen& s, const FieldSpec& f);

}  // namespace testing_support
