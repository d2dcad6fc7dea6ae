/*
 * Checks the display tree: how taps travel through it, how objects die together, and how timers,
 * tweens, sprites and painted boxes behave. Most listeners append a word to the shared list heard,
 * so one comparison shows both what ran and in which order. Time moves only when a test advances
 * it, which makes the moments below exact.
 */
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/sprite.hpp"
#include "engine/render/imageFile.hpp"
#include "support/engineFixture.hpp"

#include <fstream>
#include <unistd.h>

using testing::ElementsAre;

class Display : public EngineFixture {
protected:
    // The box covers 100 by 100 units. Its listener keeps copies of the name and the flag, and its
    // return value decides whether the tap stops here or goes on to what lies beneath.
    Handle<Shape> listeningBox(Handle<Group> parent, const std::string& name, bool consumes)
    {
        auto box = newTouchArea(parent, {0, 0, 100, 100});
        box->onTap([=, this](Point) {
            heard.push_back(name);
            return consumes;
        });
        return box;
    }

    std::vector<std::string> heard;
};

TEST_F(Display, ATapPassesDownUntilConsumedAndSkipsWhatIsHiddenOrClipped)
{
    // Later children lie on top, so the tap meets these boxes from the last to the first. The
    // passer lets it through, the clipped, transparent and hidden boxes are skipped, and the
    // consumer ends it before the first box.
    listeningBox(root, "unreached", true);
    listeningBox(root, "consumer", true);
    listeningBox(root, "hidden", true)->setVisible(false);
    listeningBox(root, "transparent", true)->setAlpha(0);
    listeningBox(newContainer(root, {20, 20}), "clipped", true);
    listeningBox(root, "passer", false);
    tap({50, 50});
    // A drag over the same boxes is no tap, so it adds nothing to the list.
    drag({50, 50}, {80, 50});
    EXPECT_THAT(heard, ElementsAre("passer", "consumer"));
}

TEST_F(Display, WhatAppearsUnderAFingerDoesNotGetItsTap)
{
    newTouchArea(root, stageRect)->onTouch([this](const Touch& touch) {
        // The new box is added while the finger's release is being handled, on top and under the
        // same point. It did not exist when the touch began, so the tap must pass it by.
        if (touch.isOver())
            listeningBox(root, "latecomer", true);
        return true;
    });
    tap({50, 50});
    EXPECT_TRUE(heard.empty());
}

TEST_F(Display, AListenerMayRemoveItsAncestorAndNothingOfItRunsAfterwards)
{
    const auto popup = newGroup(root);
    const auto box = newTouchArea(popup, {0, 0, 100, 100});
    // The guard runs its function when it is destroyed. The timer's closure owns it, so "released"
    // in the list proves that the closure was freed with the removed popup, and the absence of
    // "timer" proves that it was not run first.
    Guard guard([this] { heard.emplace_back("released"); });
    box->after(10, [this, held = std::move(guard)] { heard.emplace_back("timer"); });
    box->tween({.x = 5, .time = 10, .onComplete = [this] { heard.emplace_back("tween"); }});
    box->onTap([popup](Point) {
        popup->removeSelf();
        return true;
    });
    tap({50, 50});
    EXPECT_THROW(box->x(), DeadHandle);
    advance(100);
    EXPECT_THAT(heard, ElementsAre("released"));
}

TEST_F(Display, WhatGoesWithAnOwnerGoesAtOnceAlongTheChainAndNeverAfterItWentItself)
{
    const auto screen = newGroup(root);
    const auto panel = newGroup(root);
    const auto bags = newGroup(root);
    const auto gone = newGroup(root);
    // The panel follows the screen and the bags follow the panel, so removing the screen must
    // reach the bags through two links. The fourth group is removed by itself beforehand, and its
    // callback must then stay silent when the screen goes.
    panel->goesWith(screen);
    bags->goesWith(panel);
    gone->goesWith(screen, [this] { heard.emplace_back("gone ran"); });
    gone->removeSelf();
    const auto stranger = newGroup(root);
    newTouchArea(screen, {0, 0, 100, 100})->onTap([screen](Point) {
        screen->removeSelf();
        return true;
    });
    tap({50, 50});
    EXPECT_FALSE(panel);
    EXPECT_FALSE(bags);
    EXPECT_TRUE(stranger);
    EXPECT_TRUE(heard.empty());

    const auto late = newGroup(root);
    late->goesWith(screen);
    EXPECT_FALSE(late) << "an owner already gone takes it at once";
}

TEST_F(Display, AnAnchoredGroupPlacesItsContentAsOnePiece)
{
    const auto group = newGroup(root, 300, 200);
    const auto box = newRect(group, {40, 40, 140, 90});
    group->setAnchor(anchor::bottomRight);
    group->setScale(2);
    // The content's lower right corner, (140, 90), lands on the group's position (300, 200). At
    // double scale the 100 by 50 box becomes 200 by 100, so it starts at (100, 100). Its own
    // origin is its centre, which is (200, 150) on the stage.
    EXPECT_EQ(box->contentBounds(), (Rect{100, 100, 300, 200}));
    EXPECT_EQ(box->stageToLocal({200, 150}), Point{});
}

TEST_F(Display, TimersFireInTheOrderOfTheirMomentsAndAPauseDefersThem)
{
    root->after(10, [this] { heard.emplace_back("ten"); });
    // A timer that throws must not stop the others: the error is collected in failures, and the
    // timer due at 10 still runs.
    root->after(2, [] { throw std::runtime_error("broken"); });
    root->after(1, [this] { heard.emplace_back("one"); });
    const Timer ticks = root->every(100, [this] { heard.emplace_back("tick"); }, 2);
    advance(150);
    // The pause comes 50 ms before the second tick. After the resume another 40 ms leave 10 still
    // to wait, so only one tick has been heard; the long advance then brings the second and last.
    ticks.pause();
    advance(1000);
    ticks.resume();
    advance(40);
    EXPECT_THAT(heard, ElementsAre("one", "ten", "tick"));
    advance(1000);
    EXPECT_EQ(heard.size(), 4);
    EXPECT_THAT(std::exchange(failures, {}), ElementsAre("broken"));
    EXPECT_FALSE(scheduler().nextDue());
}

TEST_F(Display, ATweenStartsFromWhereItsDelayLeftTheObjectAndTellsOfACancel)
{
    const auto box = newGroup(root);
    box->tween({.x = 200, .time = 100, .delay = 100, .onCancel = [this] { heard.emplace_back("cancelled"); }});
    box->setX(100);
    advance(150);
    // The delay ends at 100 ms with x at 100, and half of the tween's time later x is midway
    // between 100 and 200. Had the start been taken when the tween was made, x would be 100 here.
    EXPECT_FLOAT_EQ(box->x(), 150);
    box->cancelTweens();
    box->tween({.y = 10,
                .time = 50,
                .iterations = 2,
                .isYoyo = true,
                .onComplete = [box] { box->cancelTweens(); },
                .onCancel = [this] { heard.emplace_back("cancelled when over"); }});
    advance(500);
    EXPECT_EQ(box->position(), (Point{150, 0}));
    EXPECT_THAT(heard, ElementsAre("cancelled"));
}

TEST_F(Display, ABouncingSequenceReturnsAndEndsOnce)
{
    const auto sprite = root->add<Sprite>(std::vector<Sequence>{{"sway", std::vector<Frame>(3), 300, 1, true}});
    sprite->onEnded = [this] { heard.emplace_back("ended"); };
    sprite->play();
    // Three frames share 300 ms, so each lasts 100. Starting at 50 samples every frame in its
    // middle, away from the moments when frames change.
    advance(50);
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i, advance(100))
        shown.push_back(sprite->frameNumber());
    EXPECT_THAT(shown, ElementsAre(1, 2, 3, 2, 1, 1));
    EXPECT_THAT(heard, ElementsAre("ended"));
}

// The boxes that the bake writes into a PNG's text chunk are read back, and an image shows them where its frame and
// its size put them; a file without the chunk has none.
TEST_F(Display, AnImageKnowsWhereTheWordsPaintedIntoItsPictureLie)
{
    const Path folder = std::filesystem::temp_directory_path() / ("vermilion-labels-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // Lays out one PNG chunk: the data's length in four bytes with the highest first, then the
    // type, the data and four bytes in the checksum's place. Those four are no real checksum, so
    // the reading below works only while the reader does not verify it.
    const auto chunk = [](std::string_view type, std::string_view data) {
        std::string bytes;
        for (const int shift : {24, 16, 8, 0})
            bytes += static_cast<char>(data.size() >> shift & 0xff);
        return bytes + std::string(type) + std::string(data) + "CRC!";
    };
    const std::string signature = "\x89PNG\r\n\x1a\n";
    {
        // A box is written as left, top, width and height, so "10 20 30 8" reads as the corners
        // (10, 20) and (40, 28). The explicit string lengths keep the zero byte that parts the
        // keyword from its text.
        std::ofstream(folder / "sign.png", std::ios::binary)
            << signature << chunk("IHDR", std::string(13, '\0'))
            << chunk("tEXt", std::string("labels\0", 7) + "10 20 30 8;0 0 4 4")
            << chunk("tEXt", std::string("faces\0", 6) + "2 4 6 8") << chunk("IEND", "");
        std::ofstream(folder / "plain.png", std::ios::binary) << signature << chunk("IEND", "");
    }
    const Picture::Painted painted = imageFile::paintedBoxes(folder / "sign.png");
    EXPECT_THAT(painted.labels, ElementsAre(Rect{10, 20, 40, 28}, Rect{0, 0, 4, 4}));
    EXPECT_THAT(painted.faces, ElementsAre(Rect{2, 4, 8, 12}));
    EXPECT_TRUE(imageFile::paintedBoxes(folder / "plain.png").labels.empty());
    EXPECT_TRUE(imageFile::paintedBoxes(folder / "plain.png").faces.empty());

    // A frame that shows the picture's lower right part, drawn twice as large about the image's centre.
    const auto picture = std::make_shared<Picture>(folder / "sign.png", Size{100, 50}, painted);
    const auto image = stage().root()->add<Image>(Frame{picture, {5, 10, 55, 40}, {50, 30}, {}});
    image->setSize({100, 60});
    // Taking away the frame's corner (5, 10) and its half size (25, 15) turns the first label into
    // (-20, -5) to (10, 3), and doubling gives the result. The second label ends at x 4, left of
    // the frame, so it is dropped.
    EXPECT_THAT(image->paintedLabels(), ElementsAre(Rect{-40, -10, 20, 6}));
    std::filesystem::remove_all(folder);
}
