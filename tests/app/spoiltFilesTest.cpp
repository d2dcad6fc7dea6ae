/*
 * Plants the record of a spoilt file in the fixture's machine, restarts, and expects the start to
 * report it twice: in the alert to the player and in output.txt, with both paths.
 */
#include "app/playFixture.hpp"

using testing::HasSubstr;

TEST_F(PlayFixture, AFileSetAsideAtStartIsToldToThePlayerAndWrittenInTheLog)
{
    play("start none");
    const Path file = documents() / "deviceID.txt";
    game.machine.spoiltFiles = {{.file = file, .keptAs = Path(file) += ".unreadable"}};
    game.settingsJson.set("canPrint", 1);
    play("restart only");

    const auto& alert = game.host().device.alert;
    ASSERT_TRUE(alert.has_value());
    EXPECT_THAT(alert->message, HasSubstr(file.string() + ".unreadable"));
    EXPECT_THAT(filelib::read(documents() / "output.txt").value_or(""),
                HasSubstr(file.string() + " could not be read and is kept as " + file.string() + ".unreadable"));
    // Answering fails if the alert has no such button.
    ASSERT_TRUE(game.host().device.answerAlert("Продолжить"));
}
