/*
 * Checks how an heir is read from a positional row, when the exam is open, and which degree a
 * total of attributes earns. Rows come from childRow and are parsed by Heir::from or initData. The
 * degree tests use the sample tables and the art manifest, which is opened by a relative path, so
 * the working directory matters.
 */
#include "rules/heirRules.hpp"

#include "support/sampleTables.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

using testing::ElementsAre;

// Only the marriage state varies; it fills the single pair of braces near the end. The rest of the
// row is fixed, and the expected numbers below depend on it.
Value childRow(std::string_view state)
{
    return json(fmt::format(R"([3, "Бао", 4, 1, 2, 5, 6, 7, 10, 20, 30, 40, 0, 8, 9, 1234, 1, 0, 55, {}, 1])", state));
}

TEST(HeirRow, IsReadByPositionWithItsMarriage)
{
    Heir heir = Heir::from(childRow(R"([5, [9, "Лин", 2, 1, 2, 3, 4, 777, "Сват", 3, 50, 1, 2, 88]])"));
    EXPECT_TRUE(static_cast<Child&>(heir) == (Child{3, "Бао", Sex::boy, 4, 8, 6, true, 2, {10, 20, 30, 40}}));
    EXPECT_THAT((std::vector<Amount>{heir.getMaxLV(), heir.exp, heir.trainTimes, heir.trainTime, heir.requestID}),
                ElementsAre(50, 7, 9, 1234, 55));
    const Spouse spouse{{9, "Лин", Sex::girl, 3, 2, 50, true, 0, {1, 2, 3, 4}}, 777, 88};
    EXPECT_TRUE(heir.family == spouse);
    EXPECT_EQ(heir.requestName, "Сват");

    // Reading a second row into the same heir replaces the request fields but keeps the spouse
    // from the first row, although the heir no longer counts as married.
    heir.initData(childRow(R"([2, [1000, 77, "Сосед"]])"));
    EXPECT_EQ(std::tie(heir.requestTime, heir.requestUserID, heir.requestName), std::tuple(1000, 77, "Сосед"));
    EXPECT_FALSE(heir.getIsMarriage());
    EXPECT_TRUE(heir.family == spouse);
}

TEST(HeirRow, AMalformedOneChangesNothing)
{
    Heir heir;
    // The spouse's row holds a word where a number belongs and then stops short. Since the heir
    // must stay equal to a fresh one, initData may not store anything before the whole row has
    // been read.
    EXPECT_THROW(heir.initData(childRow(R"([5, [9, "Лин", 2, "много"]])")), BadAnswer);
    EXPECT_TRUE(heir == Heir());
}

// The heirs' screen offers the exam, and the server takes it, at the talent's last level and not before or after.
TEST(HeirRow, IsReadyForTheExamAtItsTalentsLastLevelUntilItIsAdult)
{
    Heir heir;
    heir.talentLV = 5;
    heir.nickName = "Бао";
    // For talent 5 the last level is 50, so 49 is the last level at which the exam is still
    // closed.
    heir.lv = 49;
    EXPECT_FALSE(heir.isReadyForExam());
    heir.lv = 50;
    EXPECT_TRUE(heir.isReadyForExam());
    EXPECT_FALSE(heir.isTrainable());
    heir.isAdult = true;
    EXPECT_FALSE(heir.isReadyForExam());
}

TEST(HeirDegree, IsTheFirstBandThatHoldsTheTotal)
{
    const Tables tables = sampleTables();
    const struct {
        std::int64_t total;
        int identityID;
        std::string_view name;
    } cases[] = {{100, 1, "Туншэн"}, {101, 2, "Сюцай"}, {200, 2, "Сюцай"}, {201, 7, "Чжуанъюань"}};
    for (const auto& [total, identityID, name] : cases) {
        // The whole total sits in one attribute. The starting degree 7 differs from the first
        // three expectations, so a calculation that changed nothing would fail there.
        Child heir{.identityID = 7, .attributes = {total, 0, 0, 0}};
        calIdentityID(*tables, heir);
        EXPECT_EQ(heir.identityID, identityID) << total;
        EXPECT_EQ(getIdentityName(heir.identityID), name) << total;
    }
}

// The plaque of each degree, drawn by the art, bears the name that the texts give it.
TEST(HeirDegree, IsNamedAsItsPlaqueReads)
{
    std::ifstream file("art/heirs/heirs.art.json");
    std::stringstream manifest;
    manifest << file.rdbuf();
    // The match results hold positions inside this string, so it must be a named object that
    // outlives them. An unreadable manifest leaves it empty, and the assertion below stops the
    // test.
    const std::string text = manifest.str();
    std::smatch plaques;
    ASSERT_TRUE(std::regex_search(
        text, plaques, std::regex(R"re("degree/\{\{id\}\}\.png"[^\n]*\n\s*"text": "\{\{pick\(id, ([^)]*)\)\}\}")re")));
    const std::string list = plaques[1].str();
    const std::regex quoted("'([^']*)'");
    int identityID = 0;
    // The names in the list are matched to degrees by order, counting from 1.
    for (auto name = std::sregex_iterator(list.begin(), list.end(), quoted); name != std::sregex_iterator(); ++name)
        EXPECT_EQ(getIdentityName(++identityID), (*name)[1].str()) << identityID;
    EXPECT_EQ(identityID, 7);
    EXPECT_EQ(getIdentityName(8), "");
}

} // namespace
