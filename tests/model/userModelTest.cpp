/*
 * Checks the user record and the player functions that read it. Changes go in through award,
 * reduce, setTotal and edit, which raise the changed signal; the player functions then derive
 * titles, bag contents, promotion and bonuses from the record, the game clock and the sample
 * tables. A test that depends on time sets the clock first, since awards and expiry both refer to
 * it.
 */
#include "model/player.hpp"
#include "model/stateBonus.hpp"
#include "model/timelib.hpp"
#include "rules/honors.hpp"
#include "rules/tables/rows/mapRow.hpp"
#include "support/modelFixture.hpp"

#include <stdexcept>

namespace {

using Player = ModelFixture;
using testing::ElementsAre;
using timelib::day;

// The default of -850 is what a memo made anew holds, which lets the test tell it from the 0
// written before the reset.
struct ScrollMemo {
    int x = -850;
};

TEST_F(Player, AResetEndsTheVisitAndKeepsOnlyTheFunnelPoints)
{
    user.gold = 5;
    user.buryPoint.set("account", 1);
    sceneData<ScrollMemo>().x = 0;
    const Owner visit = user.visit();
    std::optional<int> memoAtReset;
    // Reading the memo inside the signal shows that the old memos are already gone when wasReset
    // listeners run.
    user.wasReset.connect(user, [&] { memoAtReset = sceneData<ScrollMemo>().x; });

    user.init();
    EXPECT_EQ(memoAtReset, -850);
    EXPECT_EQ(user.gold, 0);
    EXPECT_EQ(user.buryPoint["account"], 1);
    EXPECT_FALSE(visit.isAlive());
    EXPECT_TRUE(user.visit().isAlive());
}

TEST_F(Player, AListOfAwardsIsSignalledOnceAndANewServantQueuedOnce)
{
    std::vector<Amount> goldSeen;
    user.changed.connect(user, [&] { goldSeen.push_back(user.gold); });
    const auto recruit = AwardEntry::servant(2, ServantSub::unlock);

    user.award({recruit, recruit, AwardEntry::resource(Resource::gold, 30), AwardEntry::item(12, 4)});
    user.reduce(AwardEntry::resource(Resource::gold, 10));
    user.setTotal(AwardEntry::resource(Resource::gold, 7));
    timelib::setCurTime(900);
    // Lowering the count from 4 to 1 at time 900 leaves getTime at 0, the time of the award.
    user.setTotal(AwardEntry::item(12, 1));

    // Four calls give four signals. The list of awards counts as one, and the last signal comes
    // from the item, so the gold is 7 twice.
    EXPECT_THAT(goldSeen, ElementsAre(30, 20, 7, 7));
    EXPECT_THAT(user.unLockServantList, ElementsAre(2));
    EXPECT_THAT(user.needShowServantRed, ElementsAre(2));
    EXPECT_EQ(user.props[12], (Prop{.number = 1, .getTime = 0}));
}

TEST_F(Player, AnEditSignalsOnceWhenItEndsHoweverManyChangesItHolds)
{
    std::vector<Amount> goldSeen;
    int awardsSeen = 0;
    user.changed.connect(user, [&] { goldSeen.push_back(user.gold); });
    user.awarded.connect(user, [&](const Awards&) { ++awardsSeen; });

    user.edit([&] { user.nickName = "Ли"; });
    user.edit([&] {
        user.award(AwardEntry::resource(Resource::gold, 30));
        user.edit([&] { user.reduce(AwardEntry::resource(Resource::gold, 10)); });
        user.setTotal(AwardEntry::resource(Resource::gold, 25));
        // Nothing has been signalled since the first edit, although gold has gone 0, 30, 20, 25
        // and an inner edit has ended. The signal waits for the outermost edit.
        EXPECT_THAT(goldSeen, ElementsAre(0));
    });
    EXPECT_THAT(goldSeen, ElementsAre(0, 25));
    EXPECT_EQ(awardsSeen, 2);

    // What an edit changed before it failed is in the record, and the next edit still signals.
    EXPECT_THROW(user.edit([&] {
        user.gold = 40;
        throw std::out_of_range("no such heir");
    }),
                 std::out_of_range);
    // This signal arrives only if the failed edit was properly closed; an edit still counted as
    // open would hold back the 41.
    user.edit([&] { user.gold = 41; });
    EXPECT_THAT(goldSeen, ElementsAre(0, 25, 40, 41));
}

TEST_F(Player, TheServersListOfWivesKeepsTheStateOfThoseItNames)
{
    user.initUnlockWife({1, 2});
    user.wives[2].favor = 50;
    // Wife 1 is dropped because the new list omits her, and 777 is not taken in. Rebuilding wife 2
    // from nothing would lose her favor of 50.
    user.initUnlockWife({2, 777});
    EXPECT_THAT(user.getNotExileWives(), ElementsAre(2));
    EXPECT_EQ(user.getFavor(), 50);
}

// The picker's first tab holds men, its second women; the avatars are either; a figure of neither is spoken to as a
// man.
TEST_F(Player, IsSpokenToByTheSexOfTheFigureChosen)
{
    using russian::Sex;
    // The rows probe the ends of the tabs: 14 is a man, 1014 a woman, and 1015 falls outside both.
    // The larger numbers do not split at one point, as 10250 is a woman and 10477 a man.
    const std::pair<int, Sex> figures[] = {
        {1, Sex::man},      {10, Sex::man},    {14, Sex::man},      {1001, Sex::woman},  {1010, Sex::woman},
        {1014, Sex::woman}, {10249, Sex::man}, {10250, Sex::woman}, {10252, Sex::woman}, {10465, Sex::woman},
        {10477, Sex::man},  {0, Sex::man},     {1015, Sex::man}};
    for (const auto& [figure, sex] : figures)
        EXPECT_EQ(player::sexOfFigure(figure), sex) << figure;
    user.figureID = 1003;
    EXPECT_EQ(player::sex(), Sex::woman);
    user.figureID = 3;
    EXPECT_EQ(player::sex(), Sex::man);
}

TEST_F(Player, ATimedItemLastsToTheEndOfItsLastDay)
{
    timelib::setCurTime(day + 100);
    user.award({AwardEntry::item(62), AwardEntry::item(99)});
    user.honorID = 62;
    user.huaAnFigureID = 9;

    // Expiry falls on a midnight, not on the hour of the award: the items came at day + 100 and
    // have run out by 3 * day + 1. At 3 * day itself the two readers differ, the figure being gone
    // while the honour still counts.
    timelib::setCurTime(3 * day - 1);
    EXPECT_EQ(player::getHuaAnFigureID(), 9);
    timelib::setCurTime(3 * day);
    EXPECT_EQ(player::getHuaAnFigureID(), 0);
    EXPECT_EQ(player::getHonor(), 62);
    timelib::setCurTime(3 * day + 1);
    int changes = 0;
    // Connected after the awards, so the counter would catch just those changes caused by reading.
    user.changed.connect(user, [&] { ++changes; });
    EXPECT_EQ(player::getHonor(), 0);
    EXPECT_FALSE(player::getHonorPast());
    EXPECT_EQ(player::getHuaAnFigureID(), 0);
    EXPECT_EQ(user.honorID, 62) << "reading what is worn leaves the record as it is";
    EXPECT_EQ(user.huaAnFigureID, 9);
    EXPECT_EQ(changes, 0);
}

TEST_F(Player, ARobeIsWornButIsNoTitle)
{
    user.honorID = 434;
    timelib::setCurTime(900 * day);
    EXPECT_EQ(player::getHonor(), 0);
    EXPECT_EQ(user.honorID, 434);
    // A worn id can be a title, a robe or both: 1 is a title alone, 434 a robe alone, and 633
    // both.
    for (const auto [worn, title, cloth] : {std::array{633, 633, 633}, {434, 0, 434}, {10001, 0, 10001}, {1, 1, 0}}) {
        EXPECT_EQ(getHonorID(server.tables(), worn), title);
        EXPECT_EQ(getClothID(server.tables(), worn), cloth);
    }
    EXPECT_THAT(getHonorIDSort({5, 197, 566, 567, 633}), ElementsAre(633, 567, 566, 197, 5));
}

TEST_F(Player, TheBagHoldsNoTitlesAndAnItemMayBeForSomeChannels)
{
    user.award({AwardEntry::item(12, 0), AwardEntry::item(13), AwardEntry::item(62), AwardEntry::item(99)});
    // Item 12 is left out for its count of 0 and item 62 as a title. Item 13 is listed even while
    // its channel does not match, so the channel is a separate question for isPropShown.
    EXPECT_THAT(player::getExistProps(), ElementsAre(13, 99));
    EXPECT_FALSE(player::isPropShown(13));
    runtime.channelID = "7";
    EXPECT_TRUE(player::isPropShown(13));
}

TEST_F(Player, PromotionNeedsTheNextOfficesExperience)
{
    // The threshold is inclusive: 100 is enough where 99 is not. From office 2 no experience in
    // the sample is enough, and office 3 has no name there.
    for (const auto [officeLV, exp, canRise] : {std::tuple{1, 99, false}, {1, 100, true}, {2, 9999, false}}) {
        user.officeLV = officeLV;
        user.exp = exp;
        EXPECT_EQ(player::getIsCanUp(), canRise) << exp;
    }
    EXPECT_EQ(player::getOfficeName(3), "Нет");
}

TEST_F(Player, TheOldCampaignEndsAtChapter200)
{
    Value maps;
    for (int id = 1; id <= 250; ++id)
        maps.push(Value::list(id, "", 1, 1, "", "", "", 1, "", 1, 0, 0));
    server.adopt(sampleTables({{"map", maps}}));

    // Without isOpenNewFight a request for 250 is held at 200. With it, one chapter past the last
    // still gives the last, 251 giving 250, and two past gives null.
    EXPECT_EQ(player::getCurMapConfig(250)->mapID, 200);
    user.isOpenNewFight = true;
    EXPECT_EQ(player::getCurMapConfig(251)->mapID, 250);
    EXPECT_EQ(player::getCurMapConfig(252), nullptr);
}

TEST_F(Player, StateBonuses)
{
    user.isOpenCountry = true;
    EXPECT_EQ(getActiveTypeTxt(StateBonus::from(json("[1, 1, 12.7]"))), StateBonusText());
    user.initCountryData(json(R"([2, 5, "Ван"])"));
    // Fractions are cut, not rounded, so 12.7 becomes 12, and the noun takes the form that the
    // number calls for. A share such as 0.07 is shown as 7 %.
    const std::pair<const char*, StateBonusText> cases[] = {
        {"[1, 1, 12.7]", {"Гос. бонус: ", "12 золотых\u00a0слитков"}},
        {"[1, 1, 2]", {"Гос. бонус: ", "2 золотых\u00a0слитка"}},
        {"[2, 1, 0.07]", {"Гос. бонус: ", "7\u00a0%"}},
        {"[3, 1, 0.1]", {}},
        {"[]", {}},
    };
    for (const auto& [bonus, text] : cases)
        EXPECT_EQ(getActiveTypeTxt(StateBonus::from(json(bonus))), text) << bonus;

    user.award(AwardEntry::servant(1, ServantSub::unlock));
    setServantAdd(json("[[2, 1], [3, 1], [4, 2], [9, 1]]"));
    // Of the four entries passed in, one is kept.
    EXPECT_EQ(user.servantFightAdd.size(), 1);
    EXPECT_EQ(player::getServantFightValue(1), 75150);
}

} // namespace
