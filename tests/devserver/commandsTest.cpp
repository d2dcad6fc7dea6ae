/*
 * Collects the command codes from the rule sources by pattern and sends each to the server, which
 * must know them all. The folder is relative, so the test has to run from the project's root.
 */
#include "support/serverFixture.hpp"

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

using Commands = ServerFixture;

TEST_F(Commands, EveryDefinedCommandIsRegistered)
{
    const std::regex definition(R"re(\.code = "([0-9A-Z_]+)")re");
    std::vector<std::string> codes;
    for (const auto& entry : std::filesystem::directory_iterator("src/rules/commands")) {
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        for (std::sregex_iterator it(text.begin(), text.end(), definition), end; it != end; ++it)
            codes.push_back((*it)[1].str());
    }
    ASSERT_FALSE(codes.empty());
    enterAs("newcomer");
    // Sent without fields: a refusal does not matter here, only an unknown code.
    for (const std::string& code : codes)
        send(code);
    EXPECT_TRUE(server->unknownCommands().empty()) << fmt::format("{}", fmt::join(server->unknownCommands(), ", "));
}

} // namespace
