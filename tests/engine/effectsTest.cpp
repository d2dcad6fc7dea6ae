/*
 * Checks particle emitters and bone-animated figures built from JSON files that the tests write
 * into a temporary folder. The fixture first saves two white squares there, which serve as
 * particle textures and as the pictures a figure wears. Tests then move time on and compare
 * particle counts, pixels, bounds or a log of callbacks with values worked out by hand.
 */
#include "engine/effects/emitter.hpp"
#include "engine/effects/skeleton.hpp"
#include "engine/render/imageFile.hpp"
#include "support/engineFixture.hpp"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class EffectsTest : public EngineFixture {
protected:
    EffectsTest()
    {
        // The squares are opaque white with sides of 10 and 20, named after their size, so a
        // measured width tells which picture is shown.
        for (const int side : {10, 20})
            EXPECT_TRUE(imageFile::save({side, side, std::vector<std::uint8_t>(4 * side * side, 255)},
                                        folder / (std::to_string(side) + ".png")));
    }

    std::string write(const char* name, std::string_view json)
    {
        EXPECT_TRUE(filelib::writeAtomically(folder / name, json));
        return folder / name;
    }

    // The body is turned by 90 degrees, so the arm's x runs along the figure's y, and the tests
    // read the animation from the height of the picture's centre. The arm rests at 100 and the
    // keys are offsets from there: idle adds 0 to 200 over two seconds, hit holds at 100 - 50 =
    // 50.
    Handle<Skeleton> makeFigure()
    {
        write("skeleton.json", R"({
            "bones": [{"name": "body", "rotation": 90}, {"name": "arm", "parent": "body", "x": 100}],
            "slots": [{"name": "hand", "bone": "arm", "picture": "10.png"}],
            "skins": {"glove": {"hand": "20.png"}},
            "animations": {
                "idle": {"bones": {"arm": {"x": [[0, 0, "linear"], [2, 200]]}}},
                "hit": {"duration": 0.5, "bones": {"arm": {"x": [[0, -50]]}}, "events": [[0, "swing"], [0.4, "strike"]]}
            }})");
        return newSkeleton(root, folder.string());
    }

    Path folder = machine.folder.path();
};

TEST_F(EffectsTest, ParticleFilesNameTheirTextureAndAreDecodedOnce)
{
    EXPECT_EQ(particleDesigner::texturePath("assets/particle/3.json"), "assets/particle/3.png");
    // With an underscore in the name, the number after it picks the texture; the one before it
    // does not matter.
    EXPECT_EQ(particleDesigner::texturePath("assets/particle/12_1.json"), "assets/particle/1.png");

    const std::string file = write("3_10.json", "{broken");
    EXPECT_EQ(particleDesigner::newEmitter(root, file)->particleCount(), 0);
    EXPECT_EQ(particleDesigner::loadParams("assets/particle/none.json"), nullptr);
    // The broken file yielded an emitter without particles, and that failure must not be
    // remembered: the same path now loads. A second load returns the same object, which shows that
    // the decoded file is shared.
    write("3_10.json", R"({"maxParticles": 7})");
    const auto params = particleDesigner::loadParams(file);
    ASSERT_TRUE(params && params->texture);
    EXPECT_EQ(particleDesigner::loadParams(file), params);
}

TEST_F(EffectsTest, AnEmitterHoldsItsCountAndABurstEnds)
{
    const auto endless = particleDesigner::newEmitter(
        root, write("1_10.json", R"({"maxParticles": 60, "particleLifespan": 2, "duration": -1})"));
    const auto burst = particleDesigner::newEmitter(
        root, write("2_10.json", R"({"maxParticles": 60, "particleLifespan": 2, "duration": 0.2})"));
    advance(1000);
    // Sixty particles living 2 s are sent out at 30 a second, so one second gives 30. The burst
    // has just 0.2 s and must send all 60 within it; they are dead by 2.2 s.
    EXPECT_NEAR(endless->particleCount(), 30, 1);
    EXPECT_NEAR(burst->particleCount(), 60, 1);
    advance(4000);
    EXPECT_NEAR(endless->particleCount(), 59, 1);
    EXPECT_EQ(burst->particleCount(), 0);
    // The endless emitter is still running here, yet it does not count as work to wait for.
    EXPECT_FALSE(scheduler().hasWorkWithin(5000));

    endless->stop();
    // After the stop the last particles live up to 2 s more, and then nothing may remain
    // scheduled.
    advance(2500);
    EXPECT_FALSE(scheduler().nextDue());
}

TEST_F(EffectsTest, ParticlesFlyAlongTheirAngleInTheirColour)
{
    const auto emitter = particleDesigner::newEmitter(root, write("1_10.json", R"({
        "maxParticles": 100, "particleLifespan": 1, "angle": 90, "speed": 40, "startParticleSize": 6,
        "finishParticleSize": -1, "startColorGreen": 0, "finishColorGreen": 0})"));
    advance(1000);
    ASSERT_TRUE(renderer().save(*emitter, {-50, -50, 50, 50}, folder / "shot.png"));
    const Bitmap shot = imageFile::load(folder / "shot.png").value();
    // The picture starts at -50 on both axes, so pixel (50, 80) is the point (0, 30), on the path
    // of particles that fly down to 40. Pixel (50, 20) lies as far above the emitter and stays
    // black.
    const auto pixel = [&](int x, int y) { return std::span(shot.pixels).subspan(4 * (100 * y + x), 3); };
    EXPECT_THAT(pixel(50, 80), ElementsAre(255, 0, 255));
    EXPECT_THAT(pixel(50, 20), ElementsAre(0, 0, 0));
}

TEST_F(EffectsTest, ASkeletonIsPosedAtOnceAndPlaysAtItsOwnSpeed)
{
    const auto figure = makeFigure();
    const auto reach = [&] { return figure->localBounds().center().y; };
    // A centre at 200 means that idle stands 1 s into its two-second loop when the figure appears:
    // 100 + 100.
    EXPECT_NEAR(reach(), 200, 0.1);
    figure->timeScale = 0.5f;
    jump(1000);
    // At half speed one second moves the animation by 0.5 s, which adds 50.
    EXPECT_NEAR(reach(), 250, 0.1);

    figure->setPaused(true);
    jump(700);
    figure->setPaused(false);
    jump(2000);
    // The 700 ms spent paused count for nothing. The next 2 s add 1 s of animation, taking 1.5 to
    // 2.5, which wraps to 0.5 and gives 100 + 50.
    EXPECT_NEAR(reach(), 150, 0.1);

    EXPECT_FALSE(figure->setSkin("none"));
    EXPECT_TRUE(figure->setSkin("glove"));
    EXPECT_NEAR(figure->width(), 20, 0.1);
}

TEST_F(EffectsTest, AnimationsCrossFadeAndNotify)
{
    const auto figure = makeFigure();
    std::vector<std::string> log;
    const auto note = [&](std::string what) {
        return [&log, what](const std::string& name) { log.push_back(what + name); };
    };
    figure->hooks = {note("start "), note("interrupt "), note("end "), note("complete "), note("")};

    EXPECT_FALSE(figure->setAnimationByName(0, "none", false));
    figure->setAnimationByName(0, "hit", false);
    jump(100);
    // Halfway through the fade both poses weigh the same. Idle keeps running meanwhile and has
    // reached 210, while hit stands at 50.
    EXPECT_NEAR(figure->localBounds().center().y, (210 + 50) / 2., 0.1);
    advance(2000);
    EXPECT_NEAR(figure->localBounds().center().y, 50, 0.1);
    EXPECT_THAT(log, ElementsAre("interrupt idle", "start hit", "swing", "end idle", "strike", "complete hit"));
}

TEST_F(EffectsTest, UpdateListenersMayRemoveThemselvesOrTheFigure)
{
    const auto figure = makeFigure();
    std::string log;
    // The closure refers to the variable that this very call sets, which works because listeners
    // run later, during advance. It also writes to the log after removing itself, so it must stay
    // alive until it returns.
    const int once = figure->addUpdateListener([&] {
        figure->removeUpdateListener(once);
        log += 'a';
    });
    figure->addUpdateListener([&] {
        if ((log += 'b').size() > 3)
            figure.remove();
    });
    figure->addUpdateListener([&] { log += 'c'; });
    advance(200);
    // The first frame logs a, b and c. In the second, b makes the log four long and removes the
    // figure, so c must not follow.
    EXPECT_EQ(log, "abcb");
}

TEST_F(EffectsTest, AFaultySkeletonIsReportedAndShowsNothing)
{
    // The bone names itself as its parent and is not yet known at that point, so the lookup fails.
    // The figure's handle stays usable, but it has no animation to set.
    write("skeleton.json", R"({"bones": [{"name": "arm", "parent": "arm"}]})");
    const auto figure = newSkeleton(root, folder.string());
    EXPECT_FALSE(figure->setAnimationByName(0, "idle", true));
    EXPECT_THAT(std::exchange(failures, {}), ElementsAre(HasSubstr("no bone is called 'arm'")));
}

} // namespace
