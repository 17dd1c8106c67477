/* The floor the programs are held against: a C program with its own thin
 * terminal layer and nothing else, showing the same screens. It sends the
 * very bytes a program sent, read beforehand from a file, one frame per
 * read of the keyboard: raw mode, a blocking read, a write, and the terminal
 * given back after the last frame. No C++ runtime, no decoder, no signals.
 *   bench_floor FRAMES   (frames: a 4-byte length, then the bytes, each) */
#include <fcntl.h>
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

int main(int argc, char** argv) {
    if (argc != 2) return 2;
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
    }
    tcsetattr(0, TCSANOW, &saved);
    return 0;
}
