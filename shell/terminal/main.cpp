/*
 * Hands command_line the terminal runner; its result becomes the exit status.
 */
#include "shell/command_line.h"
#include "shell/terminal/run_on_terminal.h"

int main(int argc, char** argv) {
    return shell::command_line(shell::the_program(), argc, argv, shell::term::run_on_terminal);
}
