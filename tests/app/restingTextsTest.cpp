// Screens that draw many texts smaller than their size rasterise each of them once, at the scale at which it is drawn,
// and put its glyphs on the card before the frame draws, so that neither their rest, a scroll nor a countdown's next
// second holds a frame up; nor does a scroll decode a file while it draws, or make a large texture.
#include "app/playFixture.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/lists/scrollView.hpp"
#include "engine/render/renderer.hpp"
#include "engine/text/fonts.hpp"
#include "engine/text/text.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/navigation/view.hpp"

#include <algorithm>
#include <chrono>

namespace {

/// Time enough for any text's scale to come to rest, which takes two frames after the first.
constexpr int restingFrames = 30;
constexpr float unitsAFrame = 24;

/// What held up the frames of a scroll, at the most in one frame.
struct ScrollWaits {
    int glyphsPlaced = 0;
    int filesDecodedWhileDrawing = 0;
    int largeTexturesMade = 0;

    bool operator==(const ScrollWaits&) const = default;
};

class RestingTexts : public PlayFixture {
protected:
    int placedInAFrame(double millis = frameMillis)
    {
        game.host().jump(millis);
        renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
        return renderer().stats().glyphsPlacedWhileDrawing;
    }

    /// The most glyphs that one frame placed while it drew, from the screen's first frame until all is at rest.
    int mostPlacedWhileDrawing()
    {
        const int rasterised = fonts().rasterisedCount();
        int most = 0;
        for (int frame = 0; frame < restingFrames; ++frame)
            most = std::max(most, placedInAFrame());
        EXPECT_GT(fonts().rasterisedCount(), rasterised) << "the screen's glyphs were drawn before";
        return most;
    }

    /// The same while the screen's largest list scrolls from its start to its end, with the files that a frame
    /// decoded as it drew and the large textures that it made.
    ScrollWaits mostWaitedWhileScrolling()
    {
        ScrollView* largest = nullptr;
        forEachShown(*scenes().currentView(), [&](DisplayObject& object) {
            if (auto* list = dynamic_cast<ScrollView*>(&object);
                list && (!largest || list->viewSize().height * list->viewSize().width >
                                         largest->viewSize().height * largest->viewSize().width))
                largest = list;
        });
        if (!largest)
            return {};
        const Handle<ScrollView> list = largest;
        list->setContentPosition({});
        // The sheets that the login keeps are decoded apart and placed by the frames that find them done, long before
        // a player has reached a list to scroll it.
        const auto given = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (renderer().picturesAhead() > 0 && std::chrono::steady_clock::now() < given)
            placedInAFrame();
        EXPECT_EQ(renderer().picturesAhead(), 0) << "the pictures readied ahead were never placed";
        ScrollWaits most;
        while (list->distanceToEnd() > 0) {
            const Point way = list->endPosition() - list->contentPosition();
            list->setContentPosition(list->contentPosition() + Point{std::clamp(way.x, -unitsAFrame, unitsAFrame),
                                                                     std::clamp(way.y, -unitsAFrame, unitsAFrame)});
            most.glyphsPlaced = std::max(most.glyphsPlaced, placedInAFrame());
            const RenderStats drawn = renderer().stats();
            most.filesDecodedWhileDrawing = std::max(most.filesDecodedWhileDrawing, drawn.filesDecodedWhileDrawing);
            most.largeTexturesMade = std::max(most.largeTexturesMade, drawn.largeTexturesMade);
        }
        return most;
    }
};

void PrintTo(const ScrollWaits& waits, std::ostream* out)
{
    *out << waits.glyphsPlaced << " glyphs placed, " << waits.filesDecodedWhileDrawing << " files decoded and "
         << waits.largeTexturesMade << " large textures made in one frame";
}

/// A frame each quarter of a second, so that every second of a countdown is drawn.
constexpr double tickingFrameMillis = 250;
constexpr int tickingFrames = 24;

/// What the screen's texts read.
std::vector<std::string> textsShown()
{
    std::vector<std::string> shown;
    forEachShown(*stage().root(), [&](const DisplayObject& object) {
        if (const auto* text = dynamic_cast<const Text*>(&object))
            shown.push_back(text->shownText());
    });
    return shown;
}

struct Screen {
    const char* name;
    const char* lines;
};

constexpr Screen screens[] = {
    {"the elimination tribunal's map",
     "clock +3600\ntap #eliminationTribunal\nscene active.jueDiYaMenView\ntap #details/close\ntap #standing\n"
     "unseen #standing\n"},
    {"the rankings", "open map.rankView\ntap #local/open\nsee #localRanks\n"},
    {"the palace", "open map.palaceView\nsent 091200_N\n"},
    {"the war", "tap #allianceWar\nscene active.warView\n"},
    {"the war's bracket", "clock +184000\ntap #allianceWar\ntap #bracketButton\nsee #bracket\n"},
};

TEST_F(RestingTexts, AScreensFramesAndItsScrollsPlaceNoGlyphsWhileTheyDrawAndItsScrollsDecodeNoFileAsTheyDraw)
{
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        play(std::string("start veteran\n") + screen.lines);
        EXPECT_EQ(mostPlacedWhileDrawing(), 0);
        EXPECT_EQ(mostWaitedWhileScrolling(), ScrollWaits{});
    }
}

// Each second a countdown lays its text out anew, in a frame that looks for no new picture.
TEST_F(RestingTexts, ACountdownsNextSecondPlacesNoGlyphWhileTheFrameDraws)
{
    for (const Screen& screen : {screens[0], screens[3]}) {
        SCOPED_TRACE(screen.name);
        play(std::string("start veteran\n") + screen.lines);
        mostPlacedWhileDrawing();
        const std::vector<std::string> before = textsShown();
        int most = 0;
        for (int frame = 0; frame < tickingFrames; ++frame)
            most = std::max(most, placedInAFrame(tickingFrameMillis));
        EXPECT_NE(textsShown(), before) << "no countdown ticked";
        EXPECT_EQ(most, 0);
    }
}

} // namespace
