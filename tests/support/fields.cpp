/*
 * Finds a value field by its label and reads its text off a screen; the width adds 1 because a
 * rect includes both edge columns.
 */
#include "tests/support/fields.h"

#include "tests/support/screen_text.h"

namespace testing_support {

const FieldSpec* find_field(std::span<const FieldSpec> fields, const std::string& label) {
    for (const FieldSpec& f : fields)
        if (label == f.label) return &f;
    return nullptr;
}

std::string field_text(const shell::Screen& s, const FieldSpec& f) {
    const shell::Rect& r = f.rect;
    return trim_end(cells_text(s, r.left, r.top, r.right - r.left + 1));
}

}  // namespace testing_support
