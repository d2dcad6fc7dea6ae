/*
 * Follows a share from its downloads to the reward, and checks the rating prompt and the scrambler
 * beside it. The parts of the picture are fetched one after another while a wait is shown; then
 * the preview appears and a file goes to the native bridge. The bridge's result decides whether
 * the server is told. Time moves only through advance, so a test controls exactly when a download
 * is late.
 */
#include "engine/render/imageFile.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/share/ratingPrompt.hpp"
#include "gamelib/share/shareView.hpp"
#include "model/loginMemos.hpp"
#include "support/netFixture.hpp"
#include "support/sampleTables.hpp"
#include "util/scrambler.hpp"

namespace {

class ShareTest : public NetFixture {
protected:
    ShareTest()
    {
        chooseServer();
        runtime.channelID = "200";
        // Two entries begin with 4, and the tests expect back.png alone of them to be fetched,
        // never old.png.
        tables.adopt(
            sampleTables(json(R"({"shareBasicConfig": [[200, [[4, 1, "http://a/old.png"], [4, 2, "http://a/back.png"],
            [5, 1, "http://a/over.png"], [6, 1, "http://a/code.png"]]]]})")));
    }

    void share()
    {
        gUI::createShareView({.shareID = ShareID::cityMap, .onComplete = [this] { ++completions; }});
        advance(20);
    }
    // Answers the one download that is due and insists on its address, so the order of calls
    // checks the order of fetching. The same star picture serves for each part, as only its being
    // an image matters.
    void serve(std::string_view url)
    {
        EXPECT_EQ(network.next().url, url);
        network.respond(
            {.status = 200, .body = filelib::read(*resources().find("assets/image/widget/star.png")).value()});
        advance(20);
    }
    bool shows(std::string_view path) const { return static_cast<bool>(layers.popups->find(path)); }

    BackLevels backLevels;
    int completions = 0;
};

} // namespace

TEST_F(ShareTest, TheDownloadsAreSavedAsAJpegAndOnlyASuccessIsReported)
{
    share();
    for (const char* url : {"http://a/back.png", "http://a/code.png", "http://a/over.png"}) {
        EXPECT_TRUE(shows("shareWait"));
        serve(url);
    }
    EXPECT_TRUE(shows("sharePreview"));
    EXPECT_FALSE(shows("shareWait") || shows("default"));
    ASSERT_EQ(bridge.sharedFiles.size(), 1);
    // The parts came as PNG, so the JPEG marker at the start proves that the composed picture was
    // encoded anew.
    EXPECT_TRUE(filelib::read(bridge.sharedFiles[0]).value().starts_with("\xff\xd8\xff"));
    EXPECT_EQ(imageFile::measure(device.directories.documents / "share.jpg"), stageSize);

    // Result 0 is no success: the preview closes and no request follows.
    bridge.onShared(0);
    advance(20);
    EXPECT_FALSE(shows("sharePreview"));
    EXPECT_TRUE(network.waiting.empty());

    // Now from the cache; the result still counts after the preview has been closed.
    share();
    layers.popups->find("sharePreview").remove();
    bridge.onShared(1);
    advance(20);
    EXPECT_EQ(sent()["cmd"], "260101");
    answer({{"giftTimes", 2}});
    // The server's giftTimes replaces the number of gifts left. Completions stand at 1 after two
    // shares, since the first one failed.
    EXPECT_EQ(sceneData<WelfareMemo>().shareGiftsLeft, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(ShareTest, ALateOverlayIsLeftOutAndChangesNothingWhenItComes)
{
    share();
    serve("http://a/back.png");
    serve("http://a/code.png");
    // The overlay is given about ten seconds: just short of that the wait is still up, and 200 ms
    // later the preview appears without it.
    advance(9900);
    EXPECT_TRUE(shows("shareWait"));
    advance(200);
    EXPECT_TRUE(shows("sharePreview"));
    EXPECT_FALSE(shows("default"));
    // The late download is still answered, but no second file is shared.
    serve("http://a/over.png");
    EXPECT_EQ(bridge.sharedFiles.size(), 1);
}

TEST_F(ShareTest, AFailedCodeGivesTheDefaultPictureAtOnce)
{
    share();
    serve("http://a/back.png");
    network.respond({.isError = true});
    // No time is advanced after the failure, so the default picture must not depend on the overlay
    // or on the time limit.
    EXPECT_TRUE(shows("sharePreview/default"));
    EXPECT_FALSE(shows("shareWait"));
}

TEST_F(ShareTest, TheRatingPageOpensOnceAndOnlyForAnOccasionThatIsOn)
{
    runtime.isOpenPinFen = {0, 1, 0, 0, 0, 1, 0, 0, 1};
    // Asked before the bridge offers showGoToMarket, this opens nothing and does not use up the
    // single visit, which office level 4 still gets below.
    gUI::isGameEvaluate(RatingOccasion::heirMarriage);
    bridge.operations = {NativeBridge::Operation::showGoToMarket};
    gUI::isGameEvaluate(RatingOccasion::heirExam);
    for (const int officeLV : {2, 6, 9, 18})
        gUI::isGameEvaluateOffice(officeLV);
    EXPECT_EQ(bridge.marketVisits, 0);

    gUI::isGameEvaluateOffice(4);
    EXPECT_EQ(bridge.marketVisits, 1);
    gUI::isGameEvaluate(RatingOccasion::heirMarriage);
    EXPECT_EQ(bridge.marketVisits, 1);
}

TEST(ScramblerTest, OnlyTheFirstByteOfTheKeyCounts)
{
    // Each byte is combined with the key's first by exclusive or: '1' (0x31) with 'a' (0x61) gives
    // 0x50, 'P'; 'a' with itself gives 0; '3' gives 'R'. The explicit length keeps the zero in the
    // expected string.
    EXPECT_EQ(showSomeTip("1a3", "abc"), std::string("P\0R", 3));
    // The same operation undoes itself, and "k" undoes "key" because they share their first byte.
    EXPECT_EQ(showSomeTip(showSomeTip("Конь 7", "key"), "k"), "Конь 7");
}
