#include "shell/terminal/run_on_terminal.h"

int main() { return shell::term::run_on_terminal(shell::the_program()); }
