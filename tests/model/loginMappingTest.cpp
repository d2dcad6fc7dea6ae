/*
 * Feeds one hand-written login answer to roleDataMapping and checks what reaches the user record,
 * the runtime flag and the scene memos. The fixture prepares the clock, a session and a signal
 * listener; the tests then map the answer, or a spoiled copy of it, and read the shared state
 * back. The base list is read by position, so adding or removing a slot in the sample shifts the
 * values after it. Entries with id 777 are in the answer but not in the expected record.
 */
#include "model/loginMapping.hpp"

#include "model/loginMemos.hpp"
#include "model/timelib.hpp"
#include "support/modelFixture.hpp"

namespace {

using testing::ElementsAre;

struct LoginMapping : ModelFixture {
    LoginMapping()
    {
        // The clock stands one second past 999, the expiry of outfit 101 in the answer, so that
        // outfit has run out. Outfit 102 carries expiry 0 and stays on.
        timelib::setCurTime(1000);
        user.session = "token";
        // The gold is copied while the signal is running, so finding 11 there later proves that
        // the record was filled before loginMapped went out.
        user.loginMapped.connect(user, [this](const Value&) { goldAtSignal = user.gold; });
    }

    // Empty until loginMapped fires, which tells a mapping that never signalled from one that
    // signalled a gold of zero.
    std::optional<Amount> goldAtSignal;
    Value answer = json(R"({
        "base": [101, "Чжао", 3, 4, 2, 6, 7, 8, "9000000000", 10, 11, 12, 13, [1, 4], 15, 5, 0, 62, 19, 20, 2, 0, 0, 0, 0, 26],
        "skin": [[1011, 2]], "props": [[12, 5, 77], [13, 1], [777, 1]],
        "fuli": [[0, 1], 0, 300, 0, 0, 0, 0, 800, 0, 0, [31]], "share": [0, 3],
        "map": ["0020304", 2, 3, 4], "crossUrl": [[9, "http://cross"]], "userCountryInfo": [2, 5, "Ван"],
        "servant": [[1, 9, [[5, 2]], [[1, 3], [2, 4]], 2, 60, 70, [[1, 2]], [[7, 1]], 101, [[101, 1011, 0, 999]]],
                    [2, 1, [], [], 1, 0, 0, [], [], 102, [[102, 1020, 1, 0]]], [777, 1, [], [], 1, 0, 0, [], []]],
        "wives": [[1, 600, [[1, 2]], 3, 44], [2, 5, [], 1], [777, 1, [], 1]],
        "exileServant": 2, "exileWives": [1],
        "child": [[1, 1, 1, 2, 3, 4, 5, [9, 2, 10, 20, 30, 40]], [2, 2, 1, 1, 1, 1, 0, []]],
        "notice": [["Заголовок", "Метка", "Текст"]], "update": [2400, "Обновите", [[1, 4, 0, 50]], "http://app", 1],
        "keys": [1, 0, 0, 0, 0, 0, 1, "1", 0, 0, 0, 1], "codeSwitchInfo": [1], "lock": [2, 3, [6, 5]]
    })");
};

TEST_F(LoginMapping, FillsTheRecordByPosition)
{
    roleDataMapping(answer);

    EXPECT_EQ(goldAtSignal, 11);
    EXPECT_TRUE(runtime.isInGame);
    EXPECT_EQ(user.session, "token");
    EXPECT_EQ(timelib::getCurTime(), 1000);
    EXPECT_THAT((std::vector<Amount>{user.userID, user.figureID, user.foodLV, user.moneyLV, user.RMB, user.readState,
                                     user.honorID, user.roleCreateTime, user.huaAnFigureID, user.academyLv,
                                     user.isVip13ShowBgID}),
                ElementsAre(101, 3, 6, 7, 13, 15, 62, 19, 20, 2, 26));
    // Skills that the answer omits are expected at level 1: wife 1 is sent with skill 1 alone, yet
    // skills 2 and 3 appear too. Money arrives as text and must survive as a number beyond 32
    // bits.
    EXPECT_EQ(holdingsOf(user).dump(), json(R"({
        "vipLV": 4, "officeLV": 2, "soldier": 8, "money": 9000000000, "food": 10, "gold": 11, "exp": 12,
        "props.12": 5, "props.13": 1, "skinProps.1011": 2,
        "servants.1.lv": 9, "servants.1.books.1": 3, "servants.1.books.2": 4, "servants.1.skills.1": 2, "servants.2.lv": 1,
        "servants.1.bookExp": 60, "servants.1.skillExp": 70, "servants.1.halos.7": 1, "servants.1.honorID": 2,
        "servants.1.skins.101.expiry": 999, "servants.2.honorID": 1, "servants.2.skinID": 102,
        "servants.2.skins.102.level": 1,
        "wives.1.favor": 600, "wives.1.charm": 44, "wives.1.place": 3, "wives.1.skills.1": 2, "wives.1.skills.2": 1,
        "wives.1.skills.3": 1, "wives.2.favor": 5, "wives.2.charm": 1, "wives.2.place": 1, "wives.2.skills.1": 1,
        "childs.1.force": 1, "childs.1.brains": 2, "childs.1.political": 3, "childs.1.charm": 4,
        "childs.2.force": 1, "childs.2.brains": 1, "childs.2.political": 1, "childs.2.charm": 1})")
                                           .dump());

    const Servant& servant = user.servants.at(1);
    EXPECT_THAT((std::vector<Amount>{servant.honorID, servant.bookExp, servant.skillExp, servant.props.at(5)}),
                ElementsAre(2, 60, 70, 2));
    EXPECT_THAT(servant.halos, ElementsAre(Halo{7, 1}));
    EXPECT_THAT(user.wives.at(1).skillLevels, ElementsAre(2, 1, 1));
    EXPECT_EQ(user.wives.at(1).place, 3);
    // The answer exiles servant 2 and wife 1; both stay in the record and drop out of these two
    // lists.
    EXPECT_THAT(user.getNotExileServants(), ElementsAre(1));
    EXPECT_THAT(user.getNotExileWives(), ElementsAre(2));
    // The attributes of both children are summed, and the nested list of the first child adds its
    // last four numbers: force is 1 + 1 + 10 = 12 and charm is 4 + 1 + 40 = 45.
    EXPECT_THAT(user.getChildAttr().values, ElementsAre(12, 23, 34, 45));
    EXPECT_THAT(user.heirsOf(2), ElementsAre(2));
    EXPECT_EQ(user.props.at(12).getTime, 77);
    EXPECT_EQ(user.map.code(), "0020304");
    EXPECT_EQ(user.crossUrl.at(9), "http://cross");
    EXPECT_EQ(user.countryData.role, CountryRole::subject);
}

TEST_F(LoginMapping, FillsSwitchesGatesAndMemos)
{
    roleDataMapping(answer);

    EXPECT_TRUE(user.isOpenChat && user.isOpenAlliance && user.oneKeyFind && user.isOpenCDKey);
    EXPECT_FALSE(user.isOpenWelfare || user.isOpenServantHonor || user.oneKeyProducing || user.isOpenFeast);
    EXPECT_THAT(
        (std::vector{user.isHadAdultChild, user.findOpenOfficeLV, user.cabinetOfficeLv, user.battlefieldOfficeLv}),
        ElementsAre(2, 3, 1, 9));
    EXPECT_THAT(sceneData<UnlockMemo>().announced, ElementsAre(6, 5));

    const auto& welfare = sceneData<WelfareMemo>();
    EXPECT_THAT(welfare.firstRecharge, ElementsAre(1, 4));
    EXPECT_THAT((std::vector<Amount>{welfare.firstFlushMarker, welfare.isFirstFlushClaimed, welfare.monthOvertime,
                                     welfare.yearOvertime, welfare.tWelfareID.at(0), welfare.shareGiftsLeft}),
                ElementsAre(0, 1, 300, 800, 31, 3));
    EXPECT_EQ(sceneData<NoticeMemo>().gameNotice.at(0).body, "Текст");
    EXPECT_THAT(sceneData<UpdateRewardMemo>().reward, ElementsAre(AwardEntry::resource(Resource::gold, 50)));

    EXPECT_EQ(loginGuidePosition(answer), 5);
    // The answer stays the same, so the route flag alone moves the result from 5 to 31.
    runtime.routeData = RouteData{.other = {.tiaoguo = true}};
    EXPECT_EQ(loginGuidePosition(answer), 31);
}

TEST_F(LoginMapping, AnOutfitThatHasRunOutIsTakenOffButKept)
{
    roleDataMapping(answer);
    EXPECT_EQ(user.servants.at(1).skinID, 0);
    EXPECT_TRUE(user.servants.at(1).skins.contains(101));
    EXPECT_EQ(user.servants.at(2).skinID, 102);
}

TEST_F(LoginMapping, AMalformedAnswerChangesNothing)
{
    // The faults sit in three different sections: a base that is too short, text where a number
    // belongs, and an award cut to two numbers. A mapping that wrote while it was still reading
    // would leave earlier sections behind.
    const std::pair<const char*, const char*> faults[] = {
        {"base", "[101]"}, {"child", R"([[1, 1, "сила"]])"}, {"update", R"([1, "", [[1, 4]]])"}};
    for (const auto& [field, malformed] : faults) {
        Value broken = answer;
        broken.set(field, json(malformed));
        EXPECT_THROW(roleDataMapping(broken), BadAnswer) << field;
        // The cast limits the comparison to the Holdings part, leaving out user fields such as the
        // session that the fixture has set.
        EXPECT_TRUE(static_cast<Holdings&>(user) == Holdings());
        EXPECT_THAT(sceneData<WelfareMemo>().firstRecharge, testing::IsEmpty());
        EXPECT_FALSE(goldAtSignal || runtime.isInGame);
    }
}

} // namespace
