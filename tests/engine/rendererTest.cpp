#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/lists/scrollView.hpp"
#include "engine/render/shaderProgram.hpp"
#include "engine/text/fonts.hpp"
#include "engine/text/text.hpp"
#include "engine/time/scheduler.hpp"
#include "support/engineFixture.hpp"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <thread>

namespace {

constexpr Color red = Color::rgb(0xff0000);

std::shared_ptr<Picture> whitePicture(int side)
{
    return std::make_shared<Picture>(Bitmap{side, side, std::vector<std::uint8_t>(std::size_t{4} * side * side, 255)});
}

std::shared_ptr<Picture> redPicture(int side)
{
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < side * side; ++i)
        pixels.insert(pixels.end(), {255, 0, 0, 255});
    return std::make_shared<Picture>(Bitmap{side, side, std::move(pixels)});
}

} // namespace

class Drawing : public EngineFixture {
protected:
    std::uint32_t pixelAt(Point at)
    {
        const auto rgba = renderer().capture(*root, Rect::at(at, {1, 1}), Color::rgb(0x0000ff)).pixels;
        return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
    }
};

TEST_F(Drawing, LooksClipsAndMasksReachThePixels)
{
    const auto cell = [this](float x) { return newGroup(root, x, 100); };
    const Rect box{-40, -40, 40, 40};
    newRect(cell(100), box, red)->setGray(true);
    newRect(cell(200), box, red)->setAdditive(true);
    newRect(newContainer(cell(300), {20, 20}), box, red);
    newRect(cell(400), box, red)->setMask({whitePicture(20), {30, 0}});
    newCircle(cell(500), {}, 40, red);

    const std::pair<Point, std::uint32_t> cases[] = {
        {{100, 100}, 0x4c4c4c}, {{200, 100}, 0xff00ff}, {{300, 100}, 0xff0000}, {{320, 100}, 0x0000ff},
        {{430, 100}, 0xff0000}, {{400, 100}, 0x0000ff}, {{525, 125}, 0xff0000}, {{535, 135}, 0x0000ff}};
    for (const auto& [at, color] : cases)
        EXPECT_EQ(pixelAt(at), color) << at.x << ", " << at.y;
}

TEST_F(Drawing, SmallPicturesAndGlyphsShareOneCallAndWhatIsOffScreenOrClippedIsNotSubmitted)
{
    for (int i = 0; i < 50; ++i) {
        root->add<Image>(Frame::whole(whitePicture(16)))->setPosition(100, i < 30 ? 100 : 2000);
        newRect(root, {0, 0, 10, 10})->setY(i < 30 ? 100 : -100);
    }
    const auto window = newContainer(newGroup(root, 300, 300), {20, 20});
    newRect(window, {15, 15, 40, 40});
    root->add<Image>(Frame::whole(whitePicture(16)))->setPosition(-20, 300);
    root->add<Text>(std::vector<TextRun>{{.text = "Пора"}}, TextStyle{})->setPosition(200, 200);
    renderer().capture(*root, stageRect);
    EXPECT_EQ(renderer().stats().drawCalls, 1);
    EXPECT_EQ(renderer().stats().quads, 64);
}

TEST_F(Drawing, TheDriversTimeIsCountedAnewEachFrameAndLiesWithinIt)
{
    const auto threadTime = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    };
    for (int i = 0; i < 200; ++i)
        newRect(root, {0, 0, 300, 300}, red)->setPosition(static_cast<float>(i), 0);
    for (int frame = 0; frame < 3; ++frame) {
        const auto begun = threadTime();
        renderer().capture(*root, stageRect);
        const auto spent = threadTime() - begun;
        EXPECT_GT(renderer().stats().driverTime.count(), 0) << frame;
        EXPECT_LE(renderer().stats().driverTime, spent) << frame;
    }
}

TEST_F(Drawing, AStillStageIsNotDrawnAgainAndNothingWakesTheLoop)
{
    const auto box = newRect(root, {0, 0, 10, 10});
    stage().takeRedraw();
    box->setX(box->x());
    advance(100);
    EXPECT_FALSE(stage().takeRedraw());
    EXPECT_EQ(scheduler().nextDue(), std::nullopt);
    box->setX(box->x() + 5);
    EXPECT_TRUE(stage().takeRedraw());
}

TEST_F(Drawing, TheAtlasKeepsWhatItHoldsAsMoreJoinItAndStillDrawsInOneCall)
{
    // Beneath it, so that it does not lie at the atlas's corner.
    for (int i = 0; i < 5; ++i)
        root->add<Image>(Frame::whole(whitePicture(8)))->setPosition(10, 10);
    root->add<Image>(Frame::whole(redPicture(8)))->setPosition(10, 10);
    EXPECT_EQ(pixelAt({10, 10}), 0xff0000);
    // More than a first atlas of 1024 a side holds, which grows where memory is short.
    for (int i = 0; i < 40; ++i)
        root->add<Image>(Frame::whole(whitePicture(300)))->setPosition(400, 400);
    EXPECT_EQ(pixelAt({400, 400}), 0xffffff);
    EXPECT_EQ(pixelAt({10, 10}), 0xff0000);
    EXPECT_EQ(renderer().stats().drawCalls, 1);
}

TEST_F(Drawing, UnusedTexturesAreEvictedAboveTheBudgetAndComeBackWhenShown)
{
    std::vector<Handle<Image>> images;
    for (int i = 0; i < 16; ++i) {
        images.push_back(root->add<Image>(Frame::whole(whitePicture(2048))));
        EXPECT_EQ(pixelAt({}), 0xffffff);
        images.back()->setVisible(false);
    }
    EXPECT_LE(renderer().stats().textureBytes, std::size_t{256} << 20);
    images.front()->setVisible(true);
    EXPECT_EQ(pixelAt({}), 0xffffff);
}

TEST_F(Drawing, AKeptSheetIsDecodedApartDrawnInTheFirstFrameThatShowsItAndNeverEvicted)
{
    const Path file = device.directories.temporary / "kept.png";
    const auto swatch = newRect(root, {0, 0, 1200, 1200}, red);
    ASSERT_TRUE(renderer().save(*swatch, {0, 0, 1200, 1200}, file));
    swatch.remove();
    const auto sheet = pictures().get(file.string());
    renderer().keep(sheet);
    EXPECT_EQ(renderer().picturesAhead(), 1);
    // Shown before the frames have placed it: the first frame that draws it waits for the rest.
    const auto shown = root->add<Image>(Frame::whole(sheet));
    EXPECT_EQ(pixelAt({10, 10}), 0xff0000);
    EXPECT_EQ(renderer().picturesAhead(), 0);

    shown->setVisible(false);
    std::vector<Handle<Image>> images;
    for (int i = 0; i < 16; ++i) {
        images.push_back(root->add<Image>(Frame::whole(whitePicture(2048))));
        EXPECT_EQ(pixelAt({}), 0xffffff);
        images.back()->setVisible(false);
    }
    EXPECT_LE(renderer().stats().textureBytes, std::size_t{256} << 20);
    shown->setVisible(true);
    renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
    EXPECT_EQ(renderer().stats().picturesDecoded, 0);
    EXPECT_EQ(pixelAt({10, 10}), 0xff0000);
}

TEST_F(Drawing, PicturesAskedForAheadAreDecodedFromTheFrameAfterTheNextAndNotAgainWhenShown)
{
    const std::function<void(const Path&)> asks[] = {
        [](const Path& file) { renderer().prepareAhead(std::array{file.string()}); },
        // By a tree of the next screen, built out of sight and gone before they are decoded.
        [](const Path& file) {
            Group sample;
            for (int copy = 0; copy < 9; ++copy)
                newImage(&sample, file.string());
            renderer().prepareAhead(sample);
            EXPECT_EQ(renderer().picturesAhead(), 1);
        },
    };
    for (std::size_t way = 0; way < std::size(asks); ++way) {
        // What the file holds when it is decoded is what shows.
        const Path file = device.directories.temporary / fmt::format("ahead{}.png", way);
        const auto fill = [&](Color color) {
            const auto swatch = newRect(root, {0, 0, 20, 20}, color);
            ASSERT_TRUE(renderer().save(*swatch, {0, 0, 20, 20}, file));
            swatch.remove();
        };
        fill(red);
        asks[way](file);
        renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
        fill(Color::rgb(0x00ff00));
        // The decoders have it from the frame after the next, and a frame that finds it done places it.
        const auto given = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        do
            renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
        while (renderer().picturesAhead() > 0 && std::chrono::steady_clock::now() < given);
        fill(Color::rgb(0xffffff));
        const auto shown = newImage(root, file.string(), 200, 200);
        EXPECT_EQ(pixelAt({200, 200}), 0x00ff00) << way;
        shown.remove();
    }
}

TEST_F(Drawing, ALargePictureBelowAListsFoldIsDecodedAheadAndNotByTheFrameThatScrollsItIn)
{
    const Path file = device.directories.temporary / "below.png";
    const auto swatch = newRect(root, {0, 0, 600, 600}, red);
    ASSERT_TRUE(renderer().save(*swatch, {0, 0, 600, 600}, file));
    swatch.remove();
    const auto draw = [] {
        renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
        return renderer().stats().picturesDecoded;
    };
    const auto list = newScrollView(root, {.area = {0, 0, 750, 400}});
    list->setContentSize(Size{750, 2400});
    newImage(list->content(), file.string(), 375, 1200);
    EXPECT_EQ(draw(), 0) << "the list's first frame decodes what it shows";
    // Decoded on a thread of its own, and placed by the frames that find it done.
    const auto given = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (renderer().picturesAhead() > 0 && std::chrono::steady_clock::now() < given)
        draw();
    EXPECT_EQ(renderer().picturesAhead(), 0);

    list->setContentPosition({0, -1000});
    EXPECT_EQ(draw(), 0);
    EXPECT_EQ(pixelAt({375, 200}), 0xff0000);
}

// The frames that readied the next screen's pictures decoded eight files on threads of their own and waited for
// them all: the login's frames at the mansion took up to 50 ms on the clock with 4 ms of their own.
TEST_F(Drawing, NoFrameWaitsForThePicturesReadiedAheadAndOneThatShowsThemFirstDecodesEachOnce)
{
    constexpr int count = 12;
    const auto draw = [] {
        renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
        return renderer().stats();
    };
    const auto saved = [&](std::string_view set) {
        std::vector<std::string> files;
        for (int i = 0; i < count; ++i) {
            // The last too large for the atlas, as a screen's backdrop.
            const Size size = i + 1 < count ? Size{200, 200} : Size{900, 900};
            const Path file = device.directories.temporary / fmt::format("{}{}.png", set, i);
            const auto swatch = newRect(root, Rect::at({}, size), red);
            EXPECT_TRUE(renderer().save(*swatch, Rect::at({}, size), file));
            swatch.remove();
            files.push_back(file.string());
        }
        return files;
    };
    const auto shown = [&](const std::vector<std::string>& files) {
        std::vector<Handle<Image>> images;
        for (int i = 0; i < count; ++i)
            images.push_back(newImage(root, files[static_cast<std::size_t>(i)], 40.f * static_cast<float>(i), 0));
        return images;
    };
    draw();

    const std::vector<std::string> ahead = saved("waitless");
    renderer().prepareAhead(ahead);
    const auto given = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int frame = 0; renderer().picturesAhead() > 0 && std::chrono::steady_clock::now() < given; ++frame) {
        const RenderStats drawn = draw();
        EXPECT_EQ(drawn.decodeWait.count(), 0) << "frame " << frame;
        EXPECT_EQ(drawn.picturesDecodedInView, 0) << "frame " << frame;
    }
    ASSERT_EQ(renderer().picturesAhead(), 0);
    auto images = shown(ahead);
    EXPECT_EQ(draw().picturesDecoded, 0);
    EXPECT_EQ(pixelAt({40 * (count - 1) + 10, 10}), 0xff0000);
    EXPECT_EQ(pixelAt({10, 10}), 0xff0000);
    for (auto& image : images)
        image.remove();

    // Shown while some are still being decoded and others still to be: each is decoded once, by a decoder or by the
    // frame, which waits for those that it shows alone.
    const std::vector<std::string> late = saved("late");
    renderer().prepareAhead(late);
    int decoded = draw().picturesDecoded;
    decoded += draw().picturesDecoded;
    images = shown(late);
    decoded += draw().picturesDecoded;
    EXPECT_EQ(pixelAt({40 * (count - 1) + 10, 10}), 0xff0000);
    EXPECT_EQ(pixelAt({10, 10}), 0xff0000);
    for (int frame = 0; frame < 3; ++frame)
        decoded += draw().picturesDecoded;
    EXPECT_EQ(decoded, count);
    EXPECT_EQ(renderer().picturesAhead(), 0);
}

// A player's fling through a list of cards whose small pictures lay below its fold: each was decoded by the frame that
// scrolled it in, which waited for it. Those far below the fold stay undecoded while the list is at rest, so that the
// atlas does not grow for what may never be seen.
TEST_F(Drawing, AFlungListsFramesDecodeNothingThatTheyShowAndWhatLiesFarBelowItsFoldIsLeft)
{
    constexpr int cards = 40;
    constexpr float cardHeight = 150;
    constexpr float unitsAFrame = 80;
    const auto list = newScrollView(root, {.area = {0, 100, 750, 600}});
    list->setContentSize(Size{750, cards * cardHeight});
    std::vector<std::string> files;
    for (int i = 0; i < cards; ++i) {
        const Path file = device.directories.temporary / fmt::format("card{}.png", i);
        const auto swatch = newRect(root, {0, 0, 120, 120}, red);
        ASSERT_TRUE(renderer().save(*swatch, {0, 0, 120, 120}, file));
        swatch.remove();
        files.push_back(file.string());
        newImage(list->content(), file.string(), 375, cardHeight * (static_cast<float>(i) + 0.5f));
    }
    // At 60 frames a second, as the player sees them. The decoders, below the client's priority, may fall behind on a
    // machine busy with other work; what is measured is whether the list asked for its pictures in time, so a frame
    // lasts until they have done what they were given, if that takes longer.
    constexpr auto patience = std::chrono::seconds(5);
    auto next = std::chrono::steady_clock::now();
    const auto frame = [&] {
        renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
        next += std::chrono::microseconds(static_cast<int>(1000 * frameMillis));
        std::this_thread::sleep_until(next);
        for (const auto until = next + patience;
             renderer().filesDecodingAhead() > 0 && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        next = std::max(next, std::chrono::steady_clock::now());
        return renderer().stats();
    };
    for (int rest = 0; rest < 30; ++rest)
        frame();
    EXPECT_FALSE(renderer().isOnCard(files[cards / 2])) << "a card five windows below the fold";

    while (list->distanceToEnd() > 0) {
        list->setContentPosition(list->contentPosition() - Point{0, unitsAFrame});
        const RenderStats drawn = frame();
        EXPECT_EQ(drawn.picturesDecodedInView, 0) << "at " << -list->contentPosition().y;
        EXPECT_EQ(drawn.decodeWait.count(), 0) << "at " << -list->contentPosition().y;
    }
    EXPECT_EQ(pixelAt({380, 550}), 0xff0000);
}

// A popup pops in from wholly transparent: the frame that built it found nothing of it to show, and the frame after it
// decoded its pictures one at a time as it drew them.
TEST_F(Drawing, PicturesThatComeIntoSightAreDecodedTogetherBeforeTheFrameDraws)
{
    struct Way {
        const char* name;
        std::function<void(Group&, bool)> show;
    };
    const Way ways[] = {
        {"alpha", [](Group& group, bool isShown) { group.setAlpha(isShown ? 0.5f : 0); }},
        {"visible", [](Group& group, bool isShown) { group.setVisible(isShown); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const Path file = device.directories.temporary / fmt::format("{}.png", way.name);
        const auto swatch = newRect(root, {0, 0, 20, 20}, red);
        ASSERT_TRUE(renderer().save(*swatch, {0, 0, 20, 20}, file));
        swatch.remove();
        const auto group = newGroup(root, 0, 0);
        way.show(*group, false);
        newImage(group, file.string(), 300, 300);
        renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
        EXPECT_EQ(renderer().stats().picturesDecoded, 0) << "what is not shown is not decoded";
        way.show(*group, true);
        renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
        EXPECT_EQ(renderer().stats().picturesDecoded, 1);
        EXPECT_EQ(renderer().stats().filesDecodedWhileDrawing, 0);
        group.remove();
    }
}

// A figure's mask, whose picture the frame's search for pictures passed over: the mansion's frames decoded it as they
// drew, waiting for it.
TEST_F(Drawing, AMasksPictureIsDecodedWithTheFramesOthersBeforeItDraws)
{
    const Path file = device.directories.temporary / "mask.png";
    const auto swatch = newRect(root, {0, 0, 40, 40}, Color::rgb(0xffffff));
    ASSERT_TRUE(renderer().save(*swatch, {0, 0, 40, 40}, file));
    swatch.remove();
    renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));

    newRect(newGroup(root, 400, 100), {-40, -40, 40, 40}, red)->setMask({pictures().get(file.string()), {30, 0}});
    renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
    EXPECT_EQ(renderer().stats().picturesDecoded, 1);
    EXPECT_EQ(renderer().stats().filesDecodedWhileDrawing, 0);
    EXPECT_EQ(pixelAt({430, 100}), 0xff0000);
    EXPECT_EQ(pixelAt({400, 100}), 0x0000ff);
}

TEST_F(Drawing, ALargePictureDecodedAtOnceIsOnlyPlacedByTheFrameThatFirstDrawsIt)
{
    const Path file = device.directories.temporary / "atOnce.png";
    const auto swatch = newRect(root, {0, 0, 600, 600}, red);
    ASSERT_TRUE(renderer().save(*swatch, {0, 0, 600, 600}, file));
    swatch.remove();
    const Path small = device.directories.temporary / "small.png";
    const auto dot = newRect(root, {0, 0, 20, 20}, red);
    ASSERT_TRUE(renderer().save(*dot, {0, 0, 20, 20}, small));
    dot.remove();
    renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));

    // The small one, for the atlas, is left to the frame, which decodes it with the others on all cores.
    renderer().decodeAtOnce(
        std::array{pictures().get(file.string()), pictures().get(small.string()), std::shared_ptr<const Picture>{}});
    EXPECT_TRUE(renderer().isOnCard(file.string()));
    EXPECT_FALSE(renderer().isOnCard(small.string()));
    newImage(root, file.string(), 300, 300);
    renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
    EXPECT_EQ(renderer().stats().picturesDecoded, 0);
    EXPECT_EQ(renderer().picturesAhead(), 0) << "the frame that draws it waits for the rest";
    EXPECT_EQ(pixelAt({300, 300}), 0xff0000);
}

TEST_F(Drawing, ALargePictureThatItsFirstFrameWaitedForIsLetGoByAFullBudgetOnceHidden)
{
    // As the backdrops of screens opened one after another, each decoded at its request and shown for a frame.
    const Path first = device.directories.temporary / "shown0.png";
    const auto swatch = newRect(root, {0, 0, 1600, 1600}, red);
    ASSERT_TRUE(renderer().save(*swatch, {0, 0, 1600, 1600}, first));
    swatch.remove();
    // Some 13 MB each with their smaller copies: twenty of them and the atlas are past the budget.
    for (int i = 0; i < 20; ++i) {
        const Path file = device.directories.temporary / fmt::format("shown{}.png", i);
        if (i > 0)
            std::filesystem::copy_file(first, file);
        const auto picture = pictures().get(file.string());
        renderer().decodeAtOnce(std::array{picture});
        auto shown = root->add<Image>(Frame::whole(picture));
        EXPECT_EQ(pixelAt({10, 10}), 0xff0000) << i;
        shown.remove();
        renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
        EXPECT_LE(renderer().stats().textureBytes, std::size_t{256} << 20) << i;
    }
}

TEST_F(Drawing, NoFrameMakesALargeTextureOnceTheFirstHasBeenDrawn)
{
    const auto draw = [] {
        renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
        return renderer().stats().largeTexturesMade;
    };
    const auto saved = [&](const char* name, Size size) {
        const Path file = device.directories.temporary / name;
        const auto swatch = newRect(root, Rect::at({}, size), red);
        EXPECT_TRUE(renderer().save(*swatch, Rect::at({}, size), file));
        swatch.remove();
        return file.string();
    };
    const auto drawUntilPlaced = [&](const char* what) {
        const auto given = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (renderer().picturesAhead() > 0 && std::chrono::steady_clock::now() < given)
            EXPECT_EQ(draw(), 0) << what;
        EXPECT_EQ(renderer().picturesAhead(), 0) << what;
    };
    draw();

    // More than an atlas of 2048 a side holds.
    std::vector<Handle<Image>> many;
    for (int i = 0; i < 60; ++i)
        many.push_back(root->add<Image>(Frame::whole(whitePicture(300))));
    EXPECT_EQ(draw(), 0) << "the atlas";
    EXPECT_EQ(pixelAt({10, 10}), 0xffffff);
    for (auto& image : many)
        image.remove();

    // Its decoding ends in one of the frames, which then places it.
    renderer().keep(pictures().get(saved("sheet.png", {1600, 1600})));
    drawUntilPlaced("a kept sheet");

    // Asked for by a button, for the screen that it opens.
    const std::string backdrop = saved("backdrop.png", {2400, 1000});
    renderer().prepareAhead(std::array{backdrop});
    drawUntilPlaced("a picture readied ahead");
    auto shown = newImage(root, backdrop);
    EXPECT_EQ(draw(), 0);
    EXPECT_EQ(pixelAt({10, 10}), 0xff0000);
    shown.remove();

    // Drawn without being asked for, it is made in the frame; once it has gone, the next of its size takes its place.
    const auto drawn = [&](const std::shared_ptr<Picture>& picture) {
        auto image = root->add<Image>(Frame::whole(picture));
        const int made = draw();
        image.remove();
        stage().endFrame();
        return made;
    };
    EXPECT_EQ(drawn(whitePicture(1500)), 1);
    draw();
    EXPECT_EQ(drawn(redPicture(1500)), 0) << "a texture that comes and goes";
}

TEST_F(Drawing, PicturesDecodedApartAreUploadedAFewMegabytesAFrameTheirTexturesMakingCountedAndALargeOneMadeAlone)
{
    // Two layers, some 12 MB each with their smaller copies, and four backdrops of some 5 MB: a frame that made a
    // layer's texture and filled 8 MB of it took 20 ms and more, and one that made seven backdrops' 8 ms.
    const std::pair<const char*, Size> files[] = {{"layer1.png", {2400, 1000}},   {"layer2.png", {2400, 1000}},
                                                  {"backdrop1.png", {750, 1334}}, {"backdrop2.png", {750, 1334}},
                                                  {"backdrop3.png", {750, 1334}}, {"backdrop4.png", {750, 1334}}};
    std::vector<std::shared_ptr<const Picture>> apart;
    for (const auto& [name, size] : files) {
        const Path file = device.directories.temporary / name;
        const auto swatch = newRect(root, Rect::at({}, size), red);
        ASSERT_TRUE(renderer().save(*swatch, Rect::at({}, size), file));
        swatch.remove();
        apart.push_back(pictures().get(file.string()));
    }
    renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
    renderer().decodeAtOnce(apart);
    constexpr std::size_t layerBytes = std::size_t{2400} * 1000 * 4 * 21 / 16;
    int frames = 0;
    int made = 0;
    const auto given = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (renderer().picturesAhead() > 0 && std::chrono::steady_clock::now() < given) {
        renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
        const RenderStats drawn = renderer().stats();
        if (drawn.largeTexturesMade > 0)
            EXPECT_EQ(drawn.bytesUploadedApart, layerBytes) << "the frame that made a layer's texture, " << frames;
        else
            EXPECT_LE(drawn.bytesUploadedApart, std::size_t{8} << 20) << frames;
        made += drawn.largeTexturesMade;
        frames += drawn.bytesUploadedApart > 0 ? 1 : 0;
    }
    EXPECT_EQ(renderer().picturesAhead(), 0);
    EXPECT_EQ(made, 2);
    EXPECT_GE(frames, 8) << "frames that uploaded";
    for (const auto& picture : apart)
        root->add<Image>(Frame::whole(picture));
    EXPECT_EQ(pixelAt({10, 10}), 0xff0000);
}

TEST_F(Drawing, GlyphsAreOnTheCardBeforeTheFrameDrawsWhenAScrollBringsTheirTextInOrItIsLaidOutAnew)
{
    const auto draw = [] {
        renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
        return renderer().stats().glyphsPlacedWhileDrawing;
    };
    // Below the list's fold, and smaller than its size, as the names on a map are.
    const auto list = newScrollView(root, {.area = {0, 0, 750, 400}});
    list->setContentSize(Size{750, 2400});
    const auto field = newGroup(list->content(), 375, 1200);
    field->setScale(0.75f);
    const auto name = field->add<Text>(std::vector<TextRun>{{.text = "Юаньский союз"}}, TextStyle{.strokeWidth = 2});
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(draw(), 0) << frame;

    list->setContentPosition({0, -1000});
    EXPECT_EQ(draw(), 0);
    // In a frame that looks for new pictures anyway, as one in which the list moves.
    name->setText("Щитовой");
    list->setContentPosition({0, -1010});
    EXPECT_EQ(draw(), 0);

    // In frames that look for nothing new: a countdown's next second, a text that comes in, and one that pops in and
    // comes to rest smaller than the window's scale.
    name->setText("Щитовой 17:59");
    EXPECT_EQ(draw(), 0) << "laid out anew";
    const auto added = field->add<Text>(std::vector<TextRun>{{.text = "Ёж"}}, TextStyle{.strokeWidth = 2});
    added->setY(40);
    EXPECT_EQ(draw(), 0) << "new";
    const auto popped = field->add<Text>(std::vector<TextRun>{{.text = "Фэй"}}, TextStyle{.strokeWidth = 2});
    popped->setY(80);
    popped->setScale(0.2f);
    popped->tween({.scale = 1, .time = 100});
    for (int frame = 0; frame < 12; ++frame) {
        jump(20);
        EXPECT_EQ(draw(), 0) << "popped, frame " << frame;
    }
}

TEST_F(Drawing, AListsFirstFrameRasterisesOnlyTheTextsInItsWindow)
{
    const auto draw = [] {
        renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
        return renderer().stats().glyphsPlacedWhileDrawing;
    };
    const auto list = newScrollView(root, {.area = {0, 0, 750, 400}});
    list->setContentSize(Size{750, 2400});
    list->content()->add<Text>(std::vector<TextRun>{{.text = "Шэньси"}}, TextStyle{.strokeWidth = 2})->setY(200);
    list->content()
        ->add<Text>(std::vector<TextRun>{{.text = "Цзянсу, Чжэцзян"}}, TextStyle{.strokeWidth = 2})
        ->setPosition(375, 1200);
    draw();
    const int rasterised = fonts().rasterisedCount();
    list->setContentPosition({0, -1000});
    EXPECT_EQ(draw(), 0);
    EXPECT_GT(fonts().rasterisedCount(), rasterised) << "the text below the fold was rasterised in the first frame";
}

TEST_F(Drawing, APictureGivenTheTextureOfOneThatHasGoneShowsItselfAndLeavesTheAtlasAsItWas)
{
    auto gone = root->add<Image>(Frame::whole(whitePicture(1500)));
    EXPECT_EQ(pixelAt({10, 10}), 0xffffff);
    gone.remove();
    stage().endFrame();
    EXPECT_EQ(pixelAt({10, 10}), 0x0000ff);

    // In one frame the small one joins the atlas, and then the large one, of the shape of the one that has gone, is
    // drawn.
    const int made = renderer().stats().largeTexturesMade;
    root->add<Image>(Frame::whole(whitePicture(8)))->setPosition(20, 20);
    root->add<Image>(Frame::whole(redPicture(1500)))->setPosition(375, 1200);
    renderer().capture(*root, stageRect);
    EXPECT_EQ(renderer().stats().largeTexturesMade, made) << "its texture is the one that had gone";
    EXPECT_EQ(pixelAt({375, 1000}), 0xff0000) << "the large one";
    EXPECT_EQ(pixelAt({20, 20}), 0xffffff) << "the small one";
}

TEST_F(Drawing, ASavedGroupLoadsAgainAndAMissingPictureIsReported)
{
    newRect(root, {0, 0, 30, 20}, red);
    for (const char* name : {"saved.png", "saved.jpg"}) {
        const Path file = device.directories.temporary / name;
        ASSERT_TRUE(renderer().save(*root, {0, 0, 30, 20}, file));
        EXPECT_EQ(newImage(root, file.string(), 200, 200)->localBounds().size(), (Size{30, 20}));
        EXPECT_GE(pixelAt({200, 200}), 0xfd0000);
    }
    EXPECT_FALSE(tryImage(root, "nowhere.png"));
    newImage(root, "nowhere.png");
    EXPECT_THAT(std::exchange(failures, {}), testing::ElementsAre("Failed to find image 'nowhere.png'"));
}

TEST_F(Drawing, ShadersThatCompileButDoNotLinkAreReportedWithTheDriversLog)
{
    constexpr const char* vertex = "out vec3 shade;\nvoid main() { shade = vec3(1.0); gl_Position = vec4(0.0); }";
    constexpr const char* matching = "precision highp float;\nin vec3 shade;\nout vec4 result;\n"
                                     "void main() { result = vec4(shade, 1.0); }";
    constexpr const char* mismatched = "precision highp float;\nin vec2 shade;\nout vec4 result;\n"
                                       "void main() { result = vec4(shade, 0.0, 1.0); }";
    const std::string preamble = "#version 300 es\n";
    pixelAt({}); // the renderer makes its context when it first draws
    EXPECT_NE(linkProgram(preamble, vertex, matching), 0u);
    try {
        linkProgram(preamble, vertex, mismatched);
        ADD_FAILURE() << "a mismatched pair linked";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("shaders do not link: "));
        EXPECT_GT(std::string(error.what()).size(), std::string("shaders do not link: ").size());
    }
}

TEST_F(Drawing, NoFrameCompilesAProgramForTheStatesThatScreensDrawIn)
{
    const auto frame = [] {
        renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
    };
    newRect(root, {0, 0, 10, 10}, red);
    frame();

    // Plain, grey, blurred and masked by either kind of mask, on a picture of the atlas and on one of its own.
    const std::shared_ptr<Picture> masks[] = {whitePicture(20), whitePicture(32)};
    for (int look = 0; look < 5; ++look)
        for (const int side : {16, 300}) {
            const auto cell = newGroup(root, 100.f + 150 * static_cast<float>(look), side == 16 ? 200.f : 600.f);
            cell->add<Image>(Frame::whole(redPicture(side)));
            cell->setGray(look == 1);
            cell->setBlur(look == 2 ? 3 : 0);
            if (look > 2)
                cell->setMask({masks[look - 3]});
        }
    frame();
    EXPECT_GE(renderer().stats().drawCalls, 6);
    EXPECT_EQ(renderer().stats().programsLinked, 0);
}
