#include "shell/terminal/tty.h"

int main() { return shell::term::run_on_terminal(shell::the_program()); }
