// A byte buffer filled front to back. It never writes past its end but keeps
// counting, so the same code that emits bytes also measures what they cost
// (an Out on no buffer just counts).
#pragma once
#include <cstddef>

namespace shell::term {

class Out {
public:
    Out() = default;
    Out(char* buf, std::size_t cap) : buf_(buf), cap_(cap) {}

    void put(char c) {
        if (len_ < cap_) buf_[len_] = c;
        ++len_;
    }
    void put(const char* s) {
        while (*s) put(*s++);
    }
    void put(const char* s, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) put(s[i]);
    }
    void num(unsigned n) {
        char digits[10];
        int k = 0;
        do digits[k++] = static_cast<char>('0' + n % 10);
        while (n /= 10);
        while (k) put(digits[--k]);
    }
    std::size_t size() const { return len_; }
    bool overflow() const { return len_ > cap_; }

private:
    char* buf_ = nullptr;
    std::size_t cap_ = 0, len_ = 0;
};

}  // namespace shell::term
