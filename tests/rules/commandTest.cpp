/*
 * Checks how a command definition's field lists become faults and requests, which codes may be
 * sent again, and that the source tree spells codes in definitions rather than in its callers. The
 * early tests work on definitions built in memory. The last two read source files through
 * codesSpelt and reasonedLiterals, whose paths are relative, so the tests have to run from the
 * directory that holds src. A folder that does not exist makes the directory iterator throw.
 */
#include "rules/command.hpp"
#include "rules/commands/crossRank.hpp"
#include "rules/commands/palace.hpp"
#include "rules/commands/roleEntry.hpp"
#include "rules/commands/welfare.hpp"
#include "rules/readingCommands.hpp"

#include "util/diagnostics.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace {

// The question mark makes count optional: a request with giftID alone has no fault, while one with
// count alone lacks giftID.
constexpr WireCommand giveGift{.code = "123456", .request = "giftID count?", .answer = "info"};

TEST(WireCommand, AFaultNamesTheCommandAndTheField)
{
    using commandFields::requestFault;
    const std::pair<Value, std::string> requests[] = {
        {{{"giftID", 3}}, ""},
        {{{"giftID", 3}, {"count", 2}}, ""},
        {{{"giftId", 3}}, "the request of 123456 lacks its field giftID"},
        {{{"count", 2}}, "the request of 123456 lacks its field giftID"},
    };
    for (const auto& [request, fault] : requests) {
        EXPECT_EQ(requestFault(giveGift, request, false), fault) << request.dump();
        EXPECT_EQ(requestFault(giveGift, request, true), fault) << request.dump();
    }
    // A field that the definition does not name is a fault only when the last argument is true. A
    // missing required field is a fault with either value, as the loop above shows.
    const Value extra{{"giftID", 3}, {"colour", 1}};
    EXPECT_EQ(requestFault(giveGift, extra, false), "");
    EXPECT_EQ(requestFault(giveGift, extra, true),
              "the request of 123456 carries colour, which its definition does not name");
    EXPECT_EQ(commandFields::answerFault(giveGift, {{"info", 1}}), "");
    EXPECT_EQ(commandFields::answerFault(giveGift, {{"stat", 0}}), "the answer of 123456 lacks its field info");
}

TEST(WireCommand, TheRequestCarriesTheCodeAndAMisspeltFieldIsReported)
{
    Diagnostics diagnostics;
    Lifetime listener;
    std::vector<std::string> reported;
    diagnostics.failed.connect(&listener, [&](std::string_view what) { reported.emplace_back(what); });
    EXPECT_EQ(commandFields::requestOf(giveGift, {{"giftID", 3}}), (Value{{"cmd", "123456"}, {"giftID", 3}}));
    EXPECT_TRUE(reported.empty());
    // A fault is reported but does not stop the request: it is still built and still carries its
    // code.
    EXPECT_EQ(commandFields::requestOf(giveGift, {{"giftId", 3}})["cmd"], "123456");
    EXPECT_EQ(reported, std::vector<std::string>{"the request of 123456 lacks its field giftID"});
}

// Definitions that share fields join their lists at compile time, one blank between each, whatever a list holds.
TEST(WireCommand, SharedFieldsJoinTheDefinitionsOwn)
{
    static constexpr commandFields::FieldList shared = "areaID? userID?";
    static_assert(commandFields::joined<shared> == "areaID? userID?");
    static_assert(commandFields::joined<shared, "warType?"> == "areaID? userID? warType?");
    static_assert(commandFields::joined<"", "giftID"> == " giftID");
    constexpr WireCommand joinedGift{.code = "123456", .request = commandFields::joined<"giftID", "count?">};
    EXPECT_EQ(commandFields::requestFault(joinedGift, {{"giftID", 3}, {"count", 2}}, true), "");
    EXPECT_EQ(commandFields::requestFault(joinedGift, {{"count", 2}}, true),
              "the request of 123456 lacks its field giftID");
}

// A command sent again after a lost answer must only read: a claim sent twice may be paid twice.
TEST(WireCommand, OnlyACommandThatReadsIsSentAgain)
{
    const std::pair<WireCommand, bool> commands[] = {
        {roleEntry::enterServer, true}, {roleEntry::readServerTime, true},         {palace::enter, true},
        {palace::listComments, true},   {crossRank::claimNewContestReward, false}, {welfare::claimVipGift, false},
        {palace::bow, false},
    };
    for (const auto& [command, onlyReads] : commands)
        EXPECT_EQ(commandFields::onlyReads(command.code), onlyReads) << command.code;
    EXPECT_FALSE(commandFields::onlyReads("091200"));
}

/// The command codes that the sources of `folder` spell, by file and line.
std::multimap<std::string, std::string> codesSpelt(const std::filesystem::path& folder, bool inDefinitions)
{
    // Two quoted shapes count as a code: six digits with an optional suffix, as in "123456" or
    // "123456_a1", and four digits followed by an underscore and letters, as in "1234_ab". Group 1
    // leaves out the quotes and becomes the key of the map.
    const std::regex code(R"re("([0-9]{6}(_[A-Za-z0-9]+)?|[0-9]{4}_[A-Za-z]+)")re");
    std::multimap<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto ending = entry.path().extension();
        if (ending != ".hpp" && ending != ".cpp")
            continue;
        std::ifstream file(entry.path());
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            // A colour is six hexadecimal digits too; a comment may name a command; a literal that must stay says why.
            const std::string code_part = line.substr(0, line.find("//"));
            // The reason mark is itself a comment, so it has to be looked for in the whole line;
            // code_part has already lost it.
            if (code_part.find("hex(") != std::string::npos || line.find("// spelt out:") != std::string::npos)
                continue;
            // Among definitions, only lines with a code initialiser or the word Commands count. A
            // code quoted on another line would otherwise look like a second definition.
            if (inDefinitions && code_part.find(".code = ") == std::string::npos &&
                code_part.find("Commands") == std::string::npos)
                continue;
            // The iterator keeps a pointer to the regex and positions inside code_part, so both
            // must be named objects that outlive the loop.
            for (std::sregex_iterator it(code_part.begin(), code_part.end(), code), end; it != end; ++it)
                found.emplace((*it)[1].str(), fmt::format("{}:{}", entry.path().string(), number));
        }
    }
    return found;
}

/// The lines of `folder`'s sources that spell a code and say why.
int reasonedLiterals(const std::filesystem::path& folder)
{
    // Counts marked lines whatever the file's extension, and a line counts once even if it spells
    // several codes.
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::ifstream file(entry.path());
        std::string line;
        while (std::getline(file, line))
            count += line.find("// spelt out:") != std::string::npos ? 1 : 0;
    }
    return count;
}

TEST(WireCommand, ScreensAndViewModelsNameCommandsAndSpellNone)
{
    // codesSpelt passes over marked lines, so this ceiling is what keeps the mark from becoming a
    // free way round the rule. An eleventh marked line fails the test.
    constexpr int allowedLiterals = 10;
    for (const char* folder : {"src/scene", "src/gamelib", "src/net", "src/sdks"}) {
        const auto spelt = codesSpelt(folder, false);
        for (const auto& [code, where] : spelt)
            ADD_FAILURE() << where << " spells " << code << " in place of its definition's name";
    }
    int reasoned = 0;
    for (const char* folder : {"src/scene", "src/gamelib", "src/net", "src/sdks"})
        reasoned += reasonedLiterals(folder);
    EXPECT_LE(reasoned, allowedLiterals);
}

TEST(WireCommand, EachCodeIsDefinedOnce)
{
    const auto defined = codesSpelt("src/rules/commands", true);
    // With an empty map the loop below would pass without comparing anything, for instance after a
    // change in how definitions are laid out.
    ASSERT_FALSE(defined.empty());
    // upper_bound jumps past all entries of the same code, so a code is checked once however often
    // it occurs. The message is evaluated only on failure; the count is then at least two, which
    // makes std::next(it) a valid entry.
    for (auto it = defined.begin(); it != defined.end(); it = defined.upper_bound(it->first))
        EXPECT_EQ(defined.count(it->first), 1u) << it->first << " is defined again at " << std::next(it)->second;
}

} // namespace
