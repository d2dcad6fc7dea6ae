#include "engine/platform/alertBox.hpp"
#include "engine/display/stage.hpp"
#include "support/engineFixture.hpp"

using testing::ElementsAre;

/// Both the drawn alert box and the alert that a headless run only records.
class AlertBox : public EngineFixture, public testing::WithParamInterface<bool> {
protected:
    AlertBox()
    {
        stage().backPressed.connect(owner, [this] { heard.push_back(0); });
    }

    void show(std::vector<std::string> buttons, bool isChoiceRequired = false)
    {
        NativeAlert alert{.title = "Внимание",
                          .buttons = std::move(buttons),
                          .onButton = [this](int button) { heard.push_back(button); },
                          .isChoiceRequired = isChoiceRequired};
        if (GetParam())
            device.showAlert(owner, std::move(alert));
        else
            showAlertBox(owner, std::move(alert));
    }

    void pressBack()
    {
        stage().pressBack();
        advance(100);
    }

    /// The alerts still up.
    std::size_t shown() const { return GetParam() ? (device.alert ? 1 : 0) : stage().root()->children().size() - bare; }

    const std::size_t bare = stage().root()->children().size();

    Lifetime owner;
    /// The buttons pressed, and a 0 for each Back that the game beneath heard.
    std::vector<int> heard;
};

TEST_P(AlertBox, BackDoesWhatTheOnlyButtonOrTheDecliningOneDoesAndNeverReachesTheGame)
{
    show({"ОК"});
    pressBack();
    show({"Подтвердить", "Отмена"});
    pressBack();
    EXPECT_THAT(heard, ElementsAre(1, 2));
    EXPECT_EQ(shown(), 0U);
    pressBack();
    EXPECT_THAT(heard, ElementsAre(1, 2, 0));
}

TEST_P(AlertBox, AnAlertWhoseChoiceMustBeMadeStaysOnBackAndKeepsItFromTheGame)
{
    show({"Продолжить"}, true);
    pressBack();
    pressBack();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(shown(), 1U);
    if (GetParam())
        return; // a headless run keeps the latest alert alone
    // The alert that came last takes Back first; the one beneath still holds it after.
    show({"ОК"});
    pressBack();
    pressBack();
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_EQ(shown(), 1U);
}

INSTANTIATE_TEST_SUITE_P(DrawnOrRecorded, AlertBox, testing::Bool());
