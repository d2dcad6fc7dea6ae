/*
 * Logs in with a typed password, restarts, and searches the files under the machine's folder for
 * it, with canPrint both off and on. Then the stored passwords are cleared, and another restart
 * must stop at the account panel.
 */
#include "app/playFixture.hpp"
#include "engine/platform/nativeBridge.hpp"

namespace {

class PasswordTest : public PlayFixture, public testing::WithParamInterface<bool> {};

TEST_P(PasswordTest, ARestartLogsInWithNoPasswordInAnyFile)
{
    game.settingsJson.set("canPrint", GetParam());
    play(R"(setting isOurSDK 1
            server prepare newcomer
            start none
            tap #account
            type "scholar1"
            tap #password
            type "peony2024"
            tap #submit
            tap #agreement/confirm
            restart
            sent Login userName "scholar1")");
    device().exiting.emit();

    const wire::Encoding enciphered{.key = wireEncoding().key};
    std::string everything;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.machine.folder.path())) {
        const std::string bytes = filelib::read(entry.path()).value_or("");
        // Each file is searched as it lies, deciphered by key alone, and through the whole wire
        // encoding; a decoding that fails adds nothing.
        everything += bytes + enciphered.decode(bytes).value_or("") + wireEncoding().decode(bytes).value_or("");
    }
    // Finding the name shows that the search reaches what the login left; otherwise the password's
    // absence would prove little.
    EXPECT_NE(everything.find("scholar1"), std::string::npos);
    EXPECT_EQ(everything.find("peony2024"), std::string::npos);

    // Without the credential store, the player is asked.
    game.machine.passwords.clear();
    play(R"(restart only
            see #accountPanel/account "scholar1"
            unsent Login)");
}

INSTANTIATE_TEST_SUITE_P(DebugLog, PasswordTest, testing::Bool());

} // namespace
