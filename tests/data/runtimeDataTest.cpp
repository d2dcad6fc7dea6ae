/*
 * Route answers become the server addresses and switches that the runtime gives out, and these
 * tests pin that step along with the short request history and the language filter. Route data is
 * assigned before anything is asked, because setAreaType and the switches work from it.
 */
#include "data/runtimeData.hpp"

#include "support/modelFixture.hpp"

namespace {

using Runtime = ModelFixture;
using testing::ElementsAre;

TEST_F(Runtime, TheLastMatchingServerGivesTheAddressesAndTheFirstIsLookedUp)
{
    // Two entries share areaType 1, one of them as text, and both must match the number 1. The
    // later one has no chatUrl, so the chat address comes from the shared block as "common", not
    // from the earlier entry's "own".
    runtime.routeData = RouteData::from(json(R"({"other": {"chatUrl": "common"}, "url": [
        {"areaType": 1, "name": "first", "chatUrl": "own"}, {"areaType": "1", "fromArea": 2, "name": "merged"},
        {"areaType": 3, "name": "third", "chatUrl": "own", "state": 4}]})"));

    runtime.setAreaType(1);
    EXPECT_EQ(runtime.fromArea, 1);
    EXPECT_EQ(runtime.areaUrlData->name, "merged");
    EXPECT_EQ(runtime.getAreaConfig()->name, "first");
    EXPECT_EQ(runtime.getChatUrl(), "common");

    runtime.setAreaType(1, 2);
    EXPECT_EQ(runtime.getAreaConfig()->name, "merged");
    runtime.setAreaType(3);
    EXPECT_EQ(runtime.getChatUrl(), "own");
    EXPECT_EQ(runtime.areaUrlData->state, AreaState::recommended);
    EXPECT_EQ(runtime.getAreaConfig(9), nullptr);
}

TEST_F(Runtime, RouteSwitchesHaveDefaultsAndMayComeAsText)
{
    // The channel is text and the excluded 200 a number, yet they must match. The alliance list
    // holds only "7", so that check stays open.
    runtime.channelID = "200";
    runtime.routeData = RouteData::from(json(R"({"other": {
        "ver": "2400", "tiaoguo": "1", "exceptChannel": [200], "exceptAllianceChannel": ["7"], "cont": "a#b"}})"));
    EXPECT_EQ(runtime.other().ver, 2400);
    EXPECT_TRUE(runtime.other().tiaoguo && runtime.other().isNewPlayConfig && runtime.other().isOpenLogServer);
    EXPECT_FALSE(runtime.other().isOpenBack);
    EXPECT_FALSE(runtime.getChannelOpen());
    EXPECT_TRUE(runtime.getChannelAllianceOpen());
    EXPECT_THAT(runtime.getContantUS(), ElementsAre("a", "b"));

    // An array at the top or a url entry without an areaType is refused, not filled with defaults.
    EXPECT_THROW(RouteData::from(json("[]")), BadAnswer);
    EXPECT_THROW(RouteData::from(json(R"({"url": [{"name": "no id"}]})")), BadAnswer);
}

TEST_F(Runtime, TheLastThreeRequestsAreKeptNewestFirst)
{
    for (const char* request : {"1", "2", "3", "4"})
        runtime.setRequestData(request);
    EXPECT_THAT(runtime.netRequestData, ElementsAre("4", "3", "2"));
}

TEST(LanguageFilter, HidesMarkedRowsAndThoseOfOtherLanguages)
{
    EXPECT_TRUE(isShownInLanguage({"200"}));
    EXPECT_TRUE(isShownInLanguage({"korean", "chinese"}));
    EXPECT_FALSE(isShownInLanguage({"korean"}));
    EXPECT_FALSE(isShownInLanguage({"chinese", "nodisplay"}));
}

} // namespace
