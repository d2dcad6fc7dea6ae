// A screen's backdrop begins decoding when its request goes out, so that the frame that first shows the screen only
// places it; and what a screen names so is what that frame draws. The landmarks' builds ready the card that each
// brings into view, and a duel's replay the popup that closes it.
#include "app/playFixture.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/render/renderer.hpp"
#include "engine/time/scheduler.hpp"
#include "gamelib/navigation/scenes.hpp"

#include <functional>
#include <vector>

namespace {

/// A screen that has not shown after this many frames went elsewhere, as to its hub.
constexpr int framesToShow = 120;

bool isDrawn(const std::string& path)
{
    bool isFound = false;
    forEachShown(*stage().root(), [&](const DisplayObject& object) {
        const auto picture = object.paintedPicture();
        isFound = isFound || (picture && picture->file().generic_string().ends_with(path));
    });
    return isFound;
}

/// Whether shown or not, as a popup that pops in is not in the frame that builds it.
void forEachInTree(const DisplayObject& root, const std::function<void(const DisplayObject&)>& visit)
{
    visit(root);
    if (const Group* group = root.asGroup())
        for (const auto& child : group->children())
            forEachInTree(*child, visit);
}

class DecodedAtRequest : public PlayFixture {};

// Every screen that the veteran opens from the mansion or the city: its first frame decodes no backdrop, and the
// pictures that a screen names at its registration are on their way before that frame and drawn in it.
TEST_F(DecodedAtRequest, NoScreensFirstFrameDecodesItsBackdrop)
{
    play("start veteran\nopen home.homeView\n");
    drawFrame();
    int opened = 0;
    int named = 0;
    for (const std::string& name : game.gameScreens) {
        if (name == homeSceneName || name.starts_with("default."))
            continue;
        const std::vector<std::string> paths = scenes().decodedAtRequest(name);
        const View* before = scenes().currentView().get();
        gFunc::gotoScene(name);
        for (const std::string& path : paths)
            EXPECT_TRUE(renderer().isOnCard(path)) << name << ": " << path;
        for (int frame = 0; frame < framesToShow; ++frame) {
            game.host().jump(frameMillis);
            const bool isFirst = scenes().currentName() == name && scenes().currentView().get() != before;
            drawFrame();
            if (isFirst) {
                ++opened;
                named += paths.empty() ? 0 : 1;
                EXPECT_EQ(renderer().stats().backdropsDecodedInFrame, 0) << name;
                for (const std::string& path : paths)
                    EXPECT_TRUE(isDrawn(path)) << name << " does not draw " << path;
                break;
            }
        }
        game.settle();
        if (scenes().currentName() != homeSceneName)
            gFunc::gotoScene(homeSceneName);
        game.settle();
        drawFrame();
    }
    EXPECT_GE(opened, 45);
    EXPECT_GE(named, 35);
}

// A build sends its builder to the end of the picker's row and brings the next card into view: its picture was
// readied in the frames of the build before, so that no frame of a build decodes what it shows. The first build's
// flight shows its pictures for the first time and is left out.
TEST_F(DecodedAtRequest, BuildsBringTheirCardsInReadied)
{
    constexpr int servants = 79;
    constexpr int builds = 4;
    play("start veteran\n");
    for (int id = 1; id <= servants; ++id)
        game.server().control("grant", {"3", std::to_string(id), "17", "1"});
    play("restart\nopen map.allianceView\ntap #steward\ntap #landmarks\ntap #landmarks/landmark4\n"
         "tap #landmarkPage/build\n");
    for (int frame = 0; frame < framesToShow; ++frame) {
        game.host().jump(frameMillis);
        drawFrame();
    }
    for (int build = 1; build <= builds; ++build) {
        play("tap #buildScreen/build\n");
        int decodedInView = 0;
        for (int frame = 0; frame < framesToShow || !game.isQuiet(); ++frame) {
            game.host().jump(frameMillis);
            drawFrame();
            decodedInView += renderer().stats().picturesDecodedInView;
        }
        if (build > 1)
            EXPECT_EQ(decodedInView, 0) << "build " << build;
    }
}

// The popup that closes a duel pops in, wholly transparent in the frame that builds it: its outcome, banner and
// captions are on the card before then, and no frame of the replay decodes a file as it draws.
TEST_F(DecodedAtRequest, ADuelsClosingPopupIsReadiedWhileTheDuelIsReplayed)
{
    constexpr int replayFrames = 60 * 60;
    constexpr std::string_view duelArt = "assets/image/tribunal/";
    play("start veteran\nopen map.yamenView\ntap #servant\ntap #answer1\ntap #card1\n");
    // Tapped alone, without the wait for all to be quiet that a journey's line makes, which outlasts the replay.
    game.tap({.words = "Подтвердить"});
    ASSERT_FALSE(stage().root()->find("fightEnd")) << "the duel closed before it was drawn";
    int decodedWhileDrawing = 0;
    std::vector<std::string> undecoded;
    bool isClosed = false;
    for (int frame = 0; frame < replayFrames && !isClosed; ++frame) {
        game.host().jump(frameMillis);
        if (const auto closing = stage().root()->find("fightEnd")) {
            isClosed = true;
            forEachInTree(*closing, [&](const DisplayObject& object) {
                const auto picture = object.paintedPicture();
                const std::string file = picture ? picture->file().generic_string() : "";
                if (const auto at = file.find(duelArt);
                    at != std::string::npos && !renderer().isOnCard(file.substr(at)))
                    undecoded.push_back(file.substr(at));
            });
        }
        drawFrame();
        decodedWhileDrawing += renderer().stats().filesDecodedWhileDrawing;
    }
    ASSERT_TRUE(isClosed) << "the replay never ended";
    for (int frame = 0; frame < framesToShow; ++frame) {
        game.host().jump(frameMillis);
        drawFrame();
        decodedWhileDrawing += renderer().stats().filesDecodedWhileDrawing;
    }
    EXPECT_EQ(undecoded, std::vector<std::string>{});
    EXPECT_EQ(decodedWhileDrawing, 0);
}

} // namespace
