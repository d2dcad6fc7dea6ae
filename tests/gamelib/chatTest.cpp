/*
 * Plays both ends of the chat: a test makes a channel ask, hands it an answer, and then reads what
 * the callback received and what the channel holds. Answers arrive only when the test gives them,
 * so requests can overlap, come too late or outlive the channel object that made them. The last
 * two tests need no network and check how one message is cut to size and how long polling waits.
 */
#include "gamelib/chat/channel.hpp"
#include "gamelib/chat/pollPace.hpp"
#include "support/netFixture.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace chat {
namespace {

/// Each letter is one message, with that letter as its text and its time.
Value rowsOf(std::string_view letters)
{
    // A later fetch sends one of these times back as its loadTime, so the letter shows from where
    // it resumed.
    return Value::listOf(letters, [](char letter) {
        return Value::list(7, "Ли Вэй", 1, std::string(1, letter), std::string(1, letter), 0, 0);
    });
}

class ChatChannelTest : public NetFixture {
protected:
    ChatChannelTest() { chooseServer(); }

    void fetch(Direction direction = Direction::newer)
    {
        // One entry for each call of the callback: a call without messages would still add an
        // empty string.
        world.reqMessages(direction, Road::async, [this](const Messages& news) { gained.push_back(textOf(news)); });
    }

    static std::string textOf(const Messages& messages)
    {
        std::string text;
        for (const Message& message : messages)
            text += message.text;
        return text;
    }

    Channel world{Kind::world};
    std::vector<std::string> gained;
};

TEST_F(ChatChannelTest, KeepsEachMessageOnceAndInOrder)
{
    fetch();
    answer({{"info", rowsOf("cd")}});
    fetch(Direction::older);
    EXPECT_EQ(sent()["loadTime"], "c");
    answer({{"info", rowsOf("ab")}});

    // Both requests leave before either is answered, so both ask from "d". The second answer
    // brings "e" again, and only "f" counts as gained.
    fetch();
    fetch();
    EXPECT_EQ(sent()["loadTime"], "d");
    answer({{"info", rowsOf("e")}});
    answer({{"info", rowsOf("ef")}});

    EXPECT_THAT(gained, ElementsAre("cd", "ab", "e", "f"));
    EXPECT_EQ(textOf(world.messages()), "abcdef");
}

TEST_F(ChatChannelTest, TakesNothingFromALateOrMalformedAnswer)
{
    fetch();
    world.clear();
    answer({{"info", rowsOf("a")}});

    // One bad row costs the whole answer: the good "b" before it is not kept, and the callback is
    // not called.
    Value rows = rowsOf("b");
    rows.push("no row");
    fetch();
    answer({{"info", rows}});

    EXPECT_THAT(gained, IsEmpty());
    EXPECT_THAT(world.messages(), IsEmpty());
}

TEST_F(ChatChannelTest, LeavesNoAllianceTalkToTheNextRole)
{
    const Channel alliance(Kind::alliance);
    alliance.reqMessages(Direction::older, Road::async, [](const Messages&) {});
    answer({{"sessionState", 1}, {"info", Value::list(Value::list(1, 0, 7, "Ли Вэй", "Тайна", "a", 0, 0, 1))}});
    // Without a message held at this point, the emptiness checked below would prove nothing. The
    // test never clears the channel itself; user.init() does it.
    ASSERT_EQ(textOf(alliance.messages()), "Тайна");

    user.init();
    EXPECT_THAT(alliance.messages(), IsEmpty());
}

TEST_F(ChatChannelTest, TakesOnlyTheSettingsThatEachAnswerOwns)
{
    const Settings& settings = sceneData<ChatMemo>().settings;
    const Value config = Value::list(6000, 7000, 3, 4);
    const auto settingsNow = [&] {
        return std::vector{settings.chatTime, settings.addChatTime, settings.chatOffice, settings.areaChatOffice};
    };

    // The world's fetch leaves the cross-server office alone; the newest of another channel takes nothing.
    fetch();
    answer({{"info", rowsOf("a")}, {"config", config}});
    EXPECT_THAT(settingsNow(), ElementsAre(6000, 7000, 3, 0));
    for (const Kind kind : {Kind::crossServer, Kind::rankEvent}) {
        // The channel is a temporary and is gone before its answer arrives.
        Channel(kind).reqNewest([](const Message&) {});
        answer({{"info", Value::list(7, "Ли Вэй", 1, "c", "c", 0, 0)}, {"config", Value::list(1, 1, 1, 1)}});
    }
    EXPECT_THAT(settingsNow(), ElementsAre(6000, 7000, 3, 0));

    Channel(Kind::crossServer).reqMessages(Direction::newer, Road::async, [](const Messages&) {});
    // A config with one field changes the first setting and leaves the other three as they were.
    answer({{"info", Value::list()}, {"config", Value::list(8000)}});
    EXPECT_THAT(settingsNow(), ElementsAre(8000, 7000, 3, 0));
    world.reqNewest([](const Message&) {});
    answer({{"info", Value::list()}, {"config", config}});
    EXPECT_THAT(settingsNow(), ElementsAre(6000, 7000, 3, 4));
}

TEST(ChatMessage, IsOnePlainParagraphOfBoundedLength)
{
    const auto decode = [](const std::string& text) { return Message::from(Value::list(7, text, 1, text, "a")); };
    // The byte \xd0 opens a two-byte letter that the space does not complete, so it is dropped
    // like \xff and the control character.
    EXPECT_EQ(decode("да\xff\xd0 нет\x01").text, "да нет");
    EXPECT_EQ(decode("раз\nдва").text, "раз два");

    const Message flood = decode(std::string(100'000, 'w'));
    // The ellipsis counts towards the limit: 399 letters and the mark make 400 for a text, 23 and
    // the mark make 24 for a name. A text of exactly 400 stays whole.
    EXPECT_EQ(flood.text, std::string(399, 'w') + "…");
    EXPECT_EQ(flood.nickName, std::string(23, 'w') + "…");
    EXPECT_EQ(decode(std::string(400, 'w')).text, std::string(400, 'w'));
}

TEST(ChatPollPace, SlowsInSilenceAndRecoversOnePollLate)
{
    const Settings settings;
    PollPace pace;
    std::vector waits{pace.restart(settings)};
    for (const bool hadMessages : {false, false, false, false, false, false, false, true, false})
        waits.push_back(pace.afterAnswer(hadMessages, settings));
    // The first wait is from the restart. Silence then gives 5000 and adds 5000 a time up to
    // 30000. The answer with messages still waits 30000, and the next one is back at 5000.
    EXPECT_THAT(waits, ElementsAre(5000, 5000, 10000, 15000, 20000, 25000, 30000, 30000, 30000, 5000));

    // A wait of nothing is raised to a second.
    EXPECT_EQ(pace.restart({.chatTime = 0}), 1000);
}

} // namespace
} // namespace chat
