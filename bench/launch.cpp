// Starts a program and writes its peak resident memory, in KiB, to a file.
// A child's peak counts what it had before its exec too, so a program
// forked straight from the benchmark would carry the benchmark's memory;
// forked from this small static launcher it carries next to nothing.
//   bench_launch REPORT_FILE PROGRAM [ARGS...]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const pid_t pid = fork();
    if (pid < 0) return 126;
    if (pid == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    // The terminal is the program's now: it hangs up when the program ends.
    close(0);
    close(1);
    close(2);
    int status = 0;
    struct rusage usage;
    if (wait4(pid, &status, 0, &usage) != pid) return 126;
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%ld\n", usage.ru_maxrss);
    const int fd = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        if (write(fd, line, static_cast<size_t>(n)) != n) return 126;
        close(fd);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 126;
}
