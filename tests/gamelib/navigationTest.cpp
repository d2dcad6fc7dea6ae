/*
 * Checks how parameters reach a screen's model. A scene is registered with a model that hands
 * itself to a hook on entry, and each test sets that hook before going to the scene, then looks at
 * what the model could read. Parameters travel as std::any, so a wrong type shows up only when the
 * model asks for them.
 */
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/navigation/view.hpp"

#include <gmock/gmock.h>

namespace {

struct PageParams {
    int page = 1;
};
struct OtherParams {
    int id = 0;
};

/// Reads its parameters where a real screen does, before anything is shown, and stays on the entry.
struct ReadingModel : ViewModel {
    // Static because the scene creates the model itself, which leaves a test no instance to set
    // the hook on.
    static inline Callback<const ReadingModel&> onEntry;

    // The callback goes unused, so the entry never reports that it is done; that is why the scene
    // below can do with a factory that gives a null view.
    void reqEnter(Callback<>) override { onEntry(*this); }
};

class SceneParamsTest : public testing::Test {
protected:
    SceneParamsTest()
    {
        scenes.add("home.pageView",
                   {[] { return std::make_shared<ReadingModel>(); }, [] { return std::unique_ptr<View>(); }});
    }

    Scenes scenes;
};

TEST_F(SceneParamsTest, AScreenReadsWhatItWasGivenOrItsDefaults)
{
    // An empty std::any stands for a screen opened without parameters and yields the default page,
    // 1.
    const struct {
        std::any given;
        int page;
    } cases[] = {{{}, 1}, {PageParams{.page = 3}, 3}};
    for (const auto& [given, page] : cases) {
        int read = 0;
        ReadingModel::onEntry = [&](const ReadingModel& model) { read = model.params<PageParams>().page; };
        gFunc::gotoScene("home.pageView", given);
        EXPECT_EQ(read, page);
    }
}

TEST_F(SceneParamsTest, ParametersOfAnotherTypeAreAFaultThatNamesTheScreenAndBothTypes)
{
    // The read throws inside the entry, and the fault has to pass through gotoScene to be caught
    // here.
    ReadingModel::onEntry = [](const ReadingModel& model) { model.params<PageParams>(); };
    try {
        gFunc::gotoScene("home.pageView", OtherParams{.id = 4});
        FAIL() << "parameters of another type were taken";
    } catch (const std::logic_error& fault) {
        EXPECT_THAT(fault.what(), testing::AllOf(testing::HasSubstr("home.pageView"), testing::HasSubstr("OtherParams"),
                                                 testing::HasSubstr("PageParams")));
    }
}

TEST_F(SceneParamsTest, TheQuestPointsApartFromTheScreensOwnParameters)
{
    int page = 0;
    int servantID = 0;
    ReadingModel::onEntry = [&](const ReadingModel& model) {
        page = model.params<PageParams>().page;
        servantID = model.questEntry().servantID;
    };
    gFunc::gotoSceneForQuest("home.pageView", QuestEntry{.servantID = 7});
    EXPECT_EQ(page, 1);
    EXPECT_EQ(servantID, 7);
    // An ordinary visit after a quest's must not inherit its target: servantID falls from 7 back
    // to 0.
    gFunc::gotoScene("home.pageView", PageParams{.page = 2});
    EXPECT_EQ(servantID, 0);
}

} // namespace
