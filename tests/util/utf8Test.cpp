#include "util/utf8.hpp"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Utf8, CountsCharacters)
{
    const struct {
        std::string_view text;
        int characters;
    } cases[] = {{"", 0}, {"abc", 3}, {"Привет", 6}, {"皇帝", 2}, {"я\xd0", 2}, {"\x80\xc1z", 1}};
    for (const auto& [text, characters] : cases) {
        EXPECT_EQ(common::ulen(text), characters) << text;
    }
}

TEST(Utf8, CutsOnlyBetweenCharacters)
{
    EXPECT_THAT(common::ustring("\x80я\xff\x80皇z"), ElementsAre("я", "皇", "z"));
    EXPECT_EQ(utf8::prefix("я皇z", 2), "я皇");
    EXPECT_EQ(utf8::prefix("я", 5), "я");
    EXPECT_EQ(utf8::prefix("я", -1), "");
    EXPECT_EQ(utf8::previous("я皇", 5), 2u);
}

TEST(Utf8, SplitKeepsEmptyPieces)
{
    EXPECT_THAT(common::split(",a,,b,", ","), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(common::split("a::b", "::"), ElementsAre("a", "b"));
    EXPECT_THAT(common::split("", "."), ElementsAre(""));
    EXPECT_THAT(common::split("ab", ""), ElementsAre("ab"));
}

TEST(Utf8, SanitisingDropsWhatIsNotText)
{
    EXPECT_EQ(utf8::sanitized("aя皇😀"), "aя皇😀");
    // Overlong, a surrogate, beyond the last plane, cut short.
    for (const char* broken : {"\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe7\x9a", "\x1b\r\xc2\x85"})
        EXPECT_EQ(utf8::sanitized(std::string("<") + broken + ">" + broken), "<>");
    EXPECT_EQ(utf8::sanitized("a\r\nb\tc"), "a b c");
    EXPECT_EQ(utf8::sanitized("a\r\nb", true), "a\nb");
}
