// Names for parameterised cases: the case's name with letters and digits
// kept and each run of anything else turned into one "_".
#pragma once
#include <cctype>
#include <string>

namespace testing_support {

inline std::string test_name(const char* name) {
    std::string n;
    for (const char* p = name; *p; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p)))
            n += *p;
        else if (n.empty() || n.back() != '_')
            n += '_';
    }
    while (n.size() > 1 && n.back() == '_') n.pop_back();
    return n;
}
inline std::string test_name(const std::string& name) { return test_name(name.c_str()); }

// For INSTANTIATE_TEST_SUITE_P: names each case after its `name` member.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return test_name(info.param.name);
    }
};

}  // namespace testing_support
