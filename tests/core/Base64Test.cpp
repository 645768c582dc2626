/*
 * Checks Base64 in both directions on fixed pairs, then how the decoder treats white space and
 * malformed text.
 */
#include "core/Base64.h"

#include <gtest/gtest.h>

namespace evermarch {
namespace {

TEST(Base64, MatchesTheStandardBothWays) {
    // Six, five and four bytes need no, one and two padding signs. The fourth pair uses both "+"
    // and "/".
    const std::pair<std::string, std::string> cases[] = {{"foobar", "Zm9vYmFy"},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foob", "Zm9vYg=="},
                                                         {"\xfb\xff\xfe", "+//+"},
                                                         {"", ""}};
    // Shared by the cases, so encoding must replace the old content: the last case expects an
    // empty string after "+//+".
    std::string written;
    for (const auto& [bytes, text] : cases) {
        EncodeBase64(bytes, written);
        EXPECT_EQ(written, text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
}

TEST(Base64, SkipsWhiteSpaceAndRefusesAllElse) {
    EXPECT_EQ(DecodeBase64(" Zm9v\tYg=\n=\r\n"), "foob");
    // Covers cut-off groups, missing, excessive and early padding, the URL alphabet and a byte
    // outside ASCII.
    for (const char* text : {"Zm9vY", "Zg=", "Z===", "====", "Zg==Zg==", "Zm-_", "Zm9\xff"}) {
        EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace evermarch
