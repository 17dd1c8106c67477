// Names for parameterised cases: the case's name with letters and digits
// kept and everything else turned into "_".
#pragma once
#include <cctype>
#include <string>

namespace testing_support {

inline std::string test_name(const char* name) {
    std::string n;
    for (const char* p = name; *p; ++p)
        n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
}

// For INSTANTIATE_TEST_SUITE_P: names each case after its `name` member.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return test_name(info.param.name);
    }
};

}  // namespace testing_support
