// The one form of a line on stderr: "NAME: WAS: Grund", never past 80
// columns, a long WAS shortened in its middle so both its ends show.
#include <gtest/gtest.h>

#include <string>

#include "shell/message.h"

namespace {

std::string line(const char* name, const char* what, const char* reason) {
    char out[shell::MESSAGE_MAX];
    shell::compose_message(out, sizeof out, name, what, reason);
    return out;
}

TEST(Message, ShortLinesStandAsTheyAre) {
    EXPECT_EQ(line("vardek", "notes.txt", "ist keine Datei von vardek"),
              "vardek: notes.txt: ist keine Datei von vardek");
    EXPECT_EQ(line("tigrun", nullptr, "kein Platz mehr"), "tigrun: kein Platz mehr");
}

TEST(Message, ALongPathKeepsItsHeadAndItsFileNameWithinEightyColumns) {
    const std::string path = "/home/" + std::string(120, 'x') + "/entwurf.rem";
    const std::string got = line("solmir", path.c_str(), "gehört einem anderen Benutzer");
    EXPECT_EQ(shell::columns_of(got.c_str()), 80u) << got;
    EXPECT_EQ(got.rfind("solmir: /home/", 0), 0u) << got;
    EXPECT_NE(got.find("xxx...xxx"), std::string::npos) << got;
    const std::string end = "xxx/entwurf.rem: gehört einem anderen Benutzer";
    EXPECT_EQ(got.substr(got.size() - end.size()), end) << got;
}

TEST(Message, ShorteningNeverSplitsACharacter) {
    std::string path;
    for (int k = 0; k < 60; ++k) path += "ä";
    const std::string got = line("vardek", path.c_str(), "Ordner fehlt");
    EXPECT_LE(shell::columns_of(got.c_str()), 80u);
    // Whole two-byte letters only: every lead byte has its continuation.
    for (std::size_t k = 0; k < got.size(); ++k)
        if (static_cast<unsigned char>(got[k]) == 0xC3) {
            ASSERT_LT(k + 1, got.size());
            EXPECT_EQ(static_cast<unsigned char>(got[k + 1]), 0xA4);
        }
}

TEST(Message, AReasonTooLongIsCutAtTheLastColumn) {
    const std::string reason(100, 'r');
    const std::string got = line("vardek", "f.rem", reason.c_str());
    EXPECT_EQ(shell::columns_of(got.c_str()), 80u);
}

}  // namespace
