/* The floor the programs are held against: a C program with its own thin
 * terminal layer and nothing else, showing the same screens. It sends the
 * very bytes a program sent, read beforehand from a file, one frame per
 * read of the keyboard: raw mode, a blocking read, a write, and the terminal
 * given back after the last frame. No C++ runtime, no decoder, no signals.
 * With SAVE, the end does the least any such program must do after ESC:
 * it waits the 20 ms that tell a lone ESC from the start of a key's
 * sequence, and saves SAVE bytes as a settings file (written, on disk,
 * renamed into place) before the last frame.
 *   bench_floor FRAMES [SAVE]   (frames: a 4-byte length, then the bytes, each) */
#include <fcntl.h>
#include <stdio.h>
#include <poll.h>
#include <stdlib.h>
#include <stdint.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

enum { FRAMES_MAX = 256 * 1024 };
static char frames[FRAMES_MAX];

static void send_all(const char* p, uint32_t n) {
    while (n > 0) {
        ssize_t w = write(1, p, n);
        if (w <= 0) return;
        p += w;
        n -= (uint32_t)w;
    }
}

/* The frame at *at, and *at moved past it; 0 at the end. */
static const char* next_frame(size_t* at, size_t size, uint32_t* n) {
    if (*at + 4 > size) return 0;
    memcpy(n, frames + *at, 4);
    if (*n > size - *at - 4) return 0;
    const char* p = frames + *at + 4;
    *at += 4 + *n;
    return p;
}

static void save(long bytes) {
    struct pollfd in = {0, POLLIN, 0};
    poll(&in, 1, 20);
    int fd = open("floor.rem.tmp", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    char zero[256] = {0};
    for (long left = bytes; left > 0;) {
        ssize_t w = write(fd, zero, left < (long)sizeof zero ? (size_t)left : sizeof zero);
        if (w <= 0) break;
        left -= w;
    }
    fsync(fd);
    close(fd);
    rename("floor.rem.tmp", "floor.rem");
}

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) return 2;
    const long save_bytes = argc == 3 ? atol(argv[2]) : 0;
    int fd = open(argv[1], O_RDONLY);
    if (fd < 0) return 2;
    ssize_t size = read(fd, frames, sizeof frames);
    close(fd);
    if (size <= 0) return 2;

    struct termios saved, raw;
    if (tcgetattr(0, &saved) != 0) return 1;
    raw = saved;
    cfmakeraw(&raw);
    tcsetattr(0, TCSANOW, &raw);

    size_t at = 0;
    uint32_t n;
    const char* frame = next_frame(&at, (size_t)size, &n);
    char keys[64];
    while (frame) {
        send_all(frame, n);
        frame = next_frame(&at, (size_t)size, &n);
        if (frame && read(0, keys, sizeof keys) <= 0) break;
        if (frame && save_bytes > 0 && at == (size_t)size) save(save_bytes);
    }
    tcsetattr(0, TCSANOW, &saved);
    return 0;
}
