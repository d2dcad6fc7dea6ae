#include "app/playFixture.hpp"
#include "engine/display/image.hpp"
#include "gamelib/figures/figureSheets.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/guide/tipPlacement.hpp"
#include "gamelib/hud/hubMemo.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "model/userModel.hpp"
#include "ui/layers.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>

namespace {

/// What a player who is shown nothing would tap, by step.
constexpr std::array<std::string_view, guideStep::farewell> ownMoves{
    "collection",    "coins/collect",   "food/collect", "soldiers/collect",
    "close",         "gBtn1",           "servant1",     "levelUp",
    "close",         "close",           "toCityMap",    "campaign",
    "current",       "fight",           "close",        "close",
    "toMansion",     "topBar/portrait", "promote",      "promotion/raise",
    "close",         "close",           "wives",        "close",
    "close",         "questBar",        "quest/go",     "quest/go",
    "coins/collect", "questBar",        "quest/claim",  "quest/close"};

/// Whatever of these is in the way goes with a tap.
constexpr std::string_view interludes[] = {"pictureGuide", "story/next", "intro", "result", "promoted", "recruiting"};

const server::Interception refusal{.refusal = "Отказано"};

enum class Mishap { restart, refusal, back, cut };

class TutorialTest : public PlayFixture {
protected:
    TutorialTest() : TutorialTest("") {}
    /// With the choices made at the role's creation, as taps.
    explicit TutorialTest(std::string_view choices)
    {
        play(fmt::format("start none\ntap #enter\ntap #skip\n{}tap #confirm\nscene home.homeView", choices));
    }

    /// Does as the tutorial says, or else the nearest thing towards its due step.
    void playUntil(const std::function<bool()>& isReached)
    {
        constexpr int mostMoves = 600, framesPerMove = 24;
        for (int move = 0; move < mostMoves; ++move) {
            if (const auto at = nextTap())
                game.host().tap(*at);
            for (int frame = 0; frame < framesPerMove; ++frame) {
                if (isReached())
                    return;
                game.advance(1);
            }
        }
        script.reportProblem("tutorial", fmt::format("stuck at step {}", gGuide().guideID()));
        throw std::runtime_error("the player cannot go on");
    }

    void playTo(int step)
    {
        playUntil([step] { return gGuide().guideID() >= step; });
    }

    static bool isFreeWithFirstReward()
    {
        return sceneData<HubMemo>().mainMission.number > 1 && ui::layers().guide->numChildren() == 0 &&
               gUI::curSceneIndex() == backLevel::mansion;
    }

    /// The server refuses whatever comes from that step on, until the player has been told so.
    void refuseFrom(int step)
    {
        game.server().interceptor = [this, step](const server::Command&) {
            const bool isDue = gGuide().guideID() >= step || gGuide().guideID() == guideStep::finished;
            return isDue && !wasRefused ? refusal : server::Interception{};
        };
    }

    /// The first answer of the queue from that step on comes cut short, after the server has acted.
    void cutFrom(int step)
    {
        game.server().interceptor = [this, step](const server::Command& command) {
            const bool isDue = gGuide().guideID() >= step || gGuide().guideID() == guideStep::finished;
            if (!isDue || wasCut || command.cmd == "route" || command.data["isAsyn"] == 1)
                return server::Interception{};
            wasCut = true;
            return server::Interception{.isAnswerCut = true};
        };
    }

    /// On a hub the residents make way for the tutorial's lines, which then stand by the control that they speak of,
    /// at every step there.
    void expectTipsNearOnTheHub()
    {
        std::map<int, float> farthest;
        playUntil([&] {
            const auto lit = drive::findAll({true, "lesson/spotlight"});
            for (const auto& tip : drive::findAll({true, "lesson/prompt"}))
                if (tip->isShown() && !lit.empty() && guide::hubInView()) {
                    float& gap = farthest[gGuide().guideID()];
                    gap = std::max(gap, guide::gapBetween(tip->contentBounds(), lit.front()->contentBounds()));
                }
            return isFreeWithFirstReward();
        });
        EXPECT_THAT(farthest, testing::Contains(testing::Key(guideStep::openQuest)));
        // The city's entry and the portrait lie among the event icons, where every near place hides a label or a
        // red dot: those two tips stand farther off, beside the icons.
        const std::set<int> crowded = {guideStep::openCityMap, guideStep::openProfile};
        for (const auto& [step, gap] : farthest)
            EXPECT_LE(gap, crowded.contains(step) ? farOnTheCrowdedIcons : guide::nearEnough) << "step " << step;
    }

    /// How far the tips of the steps crowded by the event icons may stand off.
    static constexpr float farOnTheCrowdedIcons = 400;

    bool wasRefused = false;
    bool wasCut = false;

private:
    static std::optional<Point> pointOf(std::string_view words, bool isName = true)
    {
        for (const auto& object : drive::findAll({isName, std::string(words)}))
            if (const auto at = drive::uncoveredPoint(*object))
                return at;
        return {};
    }

    std::optional<Point> nextTap()
    {
        wasRefused = wasRefused || ui::layers().alertGroup->numChildren() > 0;
        if (const auto at = pointOf("Подтвердить", false))
            return at;
        for (const std::string_view interlude : interludes)
            if (const auto at = pointOf(interlude))
                return at;
        if (const auto lit = drive::findAll({true, "lesson/spotlight"}); !lit.empty())
            return lit.front()->contentBounds().center();
        if (sceneData<HubMemo>().mainMission.number > 1)
            return pointOf("quest/close");
        for (int step = gGuide().guideID(); step >= 1; --step)
            if (const auto at = pointOf(ownMoves.at(static_cast<std::size_t>(step - 1))))
                return at;
        return {};
    }
};

class MishapTest : public TutorialTest, public testing::WithParamInterface<std::tuple<int, Mishap>> {};

TEST_P(MishapTest, ThePlayerGoesOnToTheEnd)
{
    const auto [step, mishap] = GetParam();
    if (mishap == Mishap::refusal)
        refuseFrom(step);
    else if (mishap == Mishap::cut)
        cutFrom(step);
    playTo(step);
    if (mishap == Mishap::restart)
        play("restart");
    else if (mishap == Mishap::back)
        play("back\nwait 600\nback");
    playUntil(isFreeWithFirstReward);
    EXPECT_EQ(userModel().officeLV, 2);

    // A farewell that was cut short comes when the quest's window next closes.
    play("tap #questBar\nback");
    playUntil([] { return gGuide().guideID() == guideStep::finished; });
    EXPECT_EQ(wasRefused, mishap == Mishap::refusal || mishap == Mishap::cut);
    play("restart\nunseen #story\nunseen #lesson");
    EXPECT_EQ(gGuide().guideID(), guideStep::finished);
}

std::string nameOf(const testing::TestParamInfo<MishapTest::ParamType>& info)
{
    constexpr std::array names{"restart", "refusal", "back", "cut"};
    const auto [step, mishap] = info.param;
    return fmt::format("{}At{}", names.at(static_cast<std::size_t>(mishap)), step);
}

INSTANTIATE_TEST_SUITE_P(AtEveryStep, MishapTest,
                         testing::Combine(testing::Range(1, guideStep::farewell + 1),
                                          testing::Values(Mishap::restart, Mishap::refusal, Mishap::back, Mishap::cut)),
                         nameOf);

TEST_F(TutorialTest, ASpotlightLetsGoOfAPlayerWhoCannotDoAsItAsks)
{
    const struct {
        int step;
        Amount Holdings::* holding;
    } cases[] = {{guideStep::levelServant, &Holdings::money},
                 {guideStep::fight, &Holdings::soldier},
                 {guideStep::promote, &Holdings::exp}};
    game.excusedFields = {"money", "soldier", "exp"};
    for (const auto& [step, holding] : cases) {
        playUntil([&] { return gGuide().guideID() == step && game.sees({true, "lesson"}); });
        const Amount held = userModel().*holding;
        userModel().edit([&](PlayerRecord& record) { record.*holding = 0; });
        play(fmt::format("tap #{}\nback\nwait 600\nunseen #lesson", ownMoves.at(static_cast<std::size_t>(step - 1))));
        EXPECT_EQ(gGuide().guideID(), step);
        userModel().edit([&](PlayerRecord& record) { record.*holding = held; });
    }
    playUntil(isFreeWithFirstReward);
}

TEST_F(TutorialTest, RefusedCheckpointsHoldNobodyUp)
{
    for (const int checkpoint : {guideStep::promote, guideStep::claimQuest}) {
        playTo(checkpoint);
        game.intercept("010103", refusal);
        wasRefused = false;
        playUntil([this] { return wasRefused; });
        EXPECT_EQ(gGuide().guideID(), checkpoint);
    }
    playUntil(isFreeWithFirstReward);
}

// At each of the collection's steps the prompt leaves the heading of the lit card readable.
TEST_F(TutorialTest, CollectionPromptsLeaveTheLitCardsHeading)
{
    constexpr std::array<std::pair<int, std::string_view>, 3> cards{{{guideStep::collectCoins, "coins"},
                                                                     {guideStep::collectFood, "food"},
                                                                     {guideStep::collectSoldiers, "soldiers"}}};
    for (const auto& [step, card] : cards) {
        playUntil([step, card] {
            return gGuide().guideID() == step && !drive::findAll({true, "lesson/prompt"}).empty() &&
                   !drive::findAll({true, std::string(card) + "/stock"}).empty();
        });
        const Rect prompt = drive::findAll({true, "lesson/prompt"}).front()->contentBounds();
        const Rect heading = drive::findAll({true, std::string(card) + "/stock"}).front()->contentBounds();
        EXPECT_FALSE(prompt.overlaps(heading)) << card;
    }
}

class LadyTutorialTest : public TutorialTest {
protected:
    LadyTutorialTest() : TutorialTest("tap #women\n") {}
};

TEST_F(TutorialTest, OnTheHubTheTipsStandByWhatTheySpeakOf)
{
    expectTipsNearOnTheHub();
}

TEST_F(LadyTutorialTest, OnTheHubTheTipsStandByWhatTheySpeakOf)
{
    expectTipsNearOnTheHub();
}

/// A robe of the player on the stage, as seen.
struct Robe {
    Rect source;
    float alpha = 1;
    bool isCelebrated = false;
};

/// The promotion panel, which sets this office's robe beside the next one's, counts only for the celebration that
/// it opens.
void collectRobes(const DisplayObject& object, float alpha, bool counts, bool isCelebrated, std::vector<Robe>& robes)
{
    if (!object.isShown())
        return;
    alpha *= object.alpha();
    isCelebrated = isCelebrated || object.name() == "promoted";
    counts = isCelebrated || (counts && object.name() != "promotion");
    if (const auto* image = dynamic_cast<const Image*>(&object);
        counts && image && image->frame().picture == gUI::figureFrame(FigureSheet::userOffice, 1).picture)
        robes.push_back({image->frame().source, alpha, isCelebrated});
    if (const auto* group = dynamic_cast<const Group*>(&object))
        for (const auto& child : group->children())
            collectRobes(*child, alpha, counts, isCelebrated, robes);
}

// The hubs, the edicts and the dialogues draw the player in the robe of the office he holds, and a battle's story in
// its armour; the celebration of a promotion shows the robe of the office he leaves until its edict has unrolled, and
// then the new one.
TEST_F(TutorialTest, ThePlayerWearsTheRobeOfHisOfficeOrOfHisBattle)
{
    constexpr int armourCostume = 1002;
    const auto robeOf = [](int id) { return gUI::figureFrame(FigureSheet::userOffice, id).source; };
    std::set<std::string> mismatches;
    bool isOldRobeCelebrated = false, isNewRobeCelebrated = false;
    playUntil([&] {
        std::vector<Robe> robes;
        for (const auto& layer : {ui::layers().scenes, ui::layers().guide, ui::layers().popups})
            collectRobes(*layer, 1, true, false, robes);
        const int officeLV = userModel().officeLV;
        for (const Robe& robe : robes) {
            const bool isWorn = robe.source == robeOf(officeLV);
            const bool isCostume = robe.source == robeOf(armourCostume);
            const bool isLeft = robe.isCelebrated && robe.source == robeOf(officeLV - 1);
            if (robe.alpha > 0.5f && !isWorn && !isCostume && !isLeft)
                mismatches.insert(fmt::format("step {} at level {}", gGuide().guideID(), gUI::curSceneIndex()));
            isOldRobeCelebrated = isOldRobeCelebrated || (isLeft && robe.alpha > 0.99f);
            // It fades in, and the tutorial's next tap may close the celebration before it is whole.
            isNewRobeCelebrated = isNewRobeCelebrated || (robe.isCelebrated && isWorn && robe.alpha > 0.2f);
        }
        return isFreeWithFirstReward();
    });
    EXPECT_TRUE(mismatches.empty()) << fmt::format("{}", fmt::join(mismatches, ", "));
    EXPECT_TRUE(isOldRobeCelebrated) << "the celebration did not begin in the robe of the office left";
    EXPECT_TRUE(isNewRobeCelebrated) << "the celebration never put the new office's robe on";
}

} // namespace
