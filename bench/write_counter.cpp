// Preloaded into a program under test: reports every write() and writev()
// to a terminal, one 4-byte record (the byte count) per call, on the file
// descriptor named by BENCH_WRITES_FD. The program's own bytes go out
// unchanged, by the system call itself.
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <termios.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {

int report_fd() {
    static int fd = -2;
    if (fd == -2) {
        const char* e = std::getenv("BENCH_WRITES_FD");
        fd = e ? std::atoi(e) : -1;
    }
    return fd;
}

void report(int fd, std::size_t n) {
    const int to = report_fd();
    if (to < 0 || fd == to) return;
    struct termios t;
    if (syscall(SYS_ioctl, fd, TCGETS, &t) != 0) return;  // not a terminal
    const std::uint32_t record = static_cast<std::uint32_t>(n);
    syscall(SYS_write, to, &record, sizeof record);
}

}  // namespace

extern "C" ssize_t write(int fd, const void* buf, size_t n) {
    report(fd, n);
    return syscall(SYS_write, fd, buf, n);
}

extern "C" ssize_t writev(int fd, const struct iovec* iov, int count) {
    std::size_t n = 0;
    for (int i = 0; i < count; ++i) n += iov[i].iov_len;
    report(fd, n);
    return syscall(SYS_writev, fd, iov, count);
}
