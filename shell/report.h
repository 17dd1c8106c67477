// The schematic screen without a terminal: the program's start run on the
// in-memory console, and its value fields read back as text.
#pragma once
#include <cstddef>
#include <span>

#include "shell/program.h"

namespace shell {

// The screen as it stands after the start: the defaults, the stored values
// over them, the schematic drawing and the first results.
void start_on_screen(const Program& program, SettingsStore& store);

// Room for the text of the widest field, 80 cells of up to four bytes.
constexpr std::size_t FIELD_TEXT_MAX = 80 * 4 + 1;

// The text of a value field as the screen shows it, UTF-8, without the
// blanks at either end.
void field_text(const Rect& field, char* out, std::size_t size);

// The field of the report row with this label; "" when there is none.
void row_text(std::span<const ReportRow> rows, const char* label, char* out, std::size_t size);

// UTF-8 text with the screens' few letters outside ASCII spelt out ("ä" as
// "ae", "µ" as "u"), for a netlist; any other such letter becomes "?".
void spell_ascii(const char* utf8, char* out, std::size_t size);

// Every report row on standard output, one a line: the label, blanks to a
// common column, the value. Unlabelled rows that are empty are left out.
void print_report(const Program& program);

}  // namespace shell
