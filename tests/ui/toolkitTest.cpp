/*
 * Checks the building blocks of screens: drawing, colours, layout, animations, batched work,
 * sound, names and line breaking. Results are read from outside, as captured pixels, bounds in the
 * parent, rectangles handed to a recording painter, or listeners on the stage. Where motion or
 * batches are involved, the tests move time forward by hand, so each check belongs to the moment
 * at which it stands.
 */
#include "engine/display/shapes.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/renderer.hpp"
#include "support/engineFixture.hpp"
#include "ui/animations.hpp"
#include "ui/circleProgress.hpp"
#include "ui/delayToFunc.hpp"
#include "ui/layout.hpp"
#include "ui/randomNames.hpp"
#include "ui/sprite9Image.hpp"
#include "ui/text.hpp"
#include "util/files.hpp"
#include "util/utf8.hpp"

using testing::ElementsAre;

namespace {

class Toolkit : public EngineFixture {
protected:
    Handle<DisplayObject> box(float width = 100, float height = 40)
    {
        return newRect(root, Rect::around({}, {width, height}));
    }
    // The boxes here have no listeners of their own, so one at the stage's centre means that a
    // shield is up.
    static bool isShielded() { return !stage().listenersAt(stageCenter).empty(); }
};

TEST_F(Toolkit, ARingFillsClockwiseFromItsTop)
{
    constexpr Point centre{300, 300};
    constexpr float radius = 40;
    const auto ring = ui::newCircleProgress({.parent = root, .x = centre.x, .y = centre.y});
    // Gold where the ring is filled, the brown of its track elsewhere.
    const auto isFilledAt = [&](float degrees) {
        const float turn = degrees * std::numbers::pi_v<float> / 180;
        // Zero degrees is the top, and y grows downwards, hence the minus. At 90 degrees the sine
        // is 1 and the cosine 0, which gives the point 40 to the right of the centre.
        const Point at = centre + Point{std::sin(turn), -std::cos(turn)} * radius;
        return renderer().capture(*root, Rect::at(at, {1, 1})).pixels[0] > 0xa0;
    };
    // Values are percentages: 25 fills 90 degrees, so the ring is gold at 80 and brown at 100. The
    // ends are clamped, 0 to 0.01 and 150 to 100.
    const struct {
        float value, shown;
        std::vector<float> filled, empty;
    } cases[] = {{0, 0.01f, {}, {10, 170, 190, 350}},
                 {25, 25, {10, 80}, {100, 190, 350}},
                 {50, 50, {10, 170}, {190, 350}},
                 {75, 75, {10, 170, 190, 260}, {280, 350}},
                 {150, 100, {10, 170, 190, 350}, {}}};
    for (const auto& [value, shown, filled, empty] : cases) {
        ring->setValue(value);
        EXPECT_EQ(ring->value(), shown);
        for (const float degrees : filled)
            EXPECT_TRUE(isFilledAt(degrees)) << value << " at " << degrees;
        for (const float degrees : empty)
            EXPECT_FALSE(isFilledAt(degrees)) << value << " at " << degrees;
    }
}

TEST_F(Toolkit, HexadecimalColoursAreCutToHundredthsAndNamedOnesAreNot)
{
    EXPECT_EQ(gColor::hex("6cff00"), (Color{0.42f, 1, 0}));
    // 0xf1 is 241 / 255 = 0.945, cut to 0.94 where rounding would give 0.95.
    EXPECT_EQ(gColor::hex("FFF1DF"), (Color{1, 0.94f, 0.87f}));
    EXPECT_EQ(gColor::getColor("green"), Color::rgb(0x6cff00));
    // Only names are looked up here; hexadecimal digits give nothing.
    EXPECT_EQ(gColor::getColor("FFFFFF"), std::nullopt);
}

TEST_F(Toolkit, RowsColumnsAndGridsGoByWhatObjectsCover)
{
    const auto a = box(), b = box(200), c = box(100, 20);
    b->setScale(0.5);
    b->setAnchor(anchor::bottomRight);
    // At half scale `b` covers 100 by 20, so the row is 100 + 10 + 100 = 210 wide and starts at
    // 400 - 105 = 295. The null entry takes neither room nor a gap. Since `b` is anchored at its
    // bottom right, it lies wholly above y 0.
    layout::centerInX(400, 10, {a, nullptr, b});
    EXPECT_EQ(a->boundsInParent(), (Rect{295, -20, 395, 20}));
    EXPECT_EQ(b->boundsInParent(), (Rect{405, -20, 505, 0}));
    // Here 700 is the row's right end: 700 - 210 = 490.
    layout::leftInX(700, 10, {a, b});
    EXPECT_EQ(a->boundsInParent().left, 490);

    // The heights add up to 40 + 5 + 20 = 65, from y 20 to 85.
    EXPECT_EQ(layout::column({a, b}, {.gap = 5, .x = 10, .y = 20, .anchor = anchor::topLeft}), (Rect{10, 20, 110, 85}));
    // Each row is as high as the tallest object, 40, so the grid ends at 40 + 10 + 40 = 90
    // although `c` covers only 20. Alone in the last row, `c` is centred across and stays at the
    // top of its cell.
    EXPECT_EQ(layout::grid({a, b, c}, {.columns = 2, .gap = 10, .centersLastRow = true}), (Rect{-105, 0, 105, 90}));
    EXPECT_EQ(c->boundsInParent(), (Rect{-50, 50, 50, 70}));
}

TEST_F(Toolkit, ANineSliceKeepsItsCornersUntilTheyNoLongerFit)
{
    struct Recorder : Painter {
        void drawPicture(const Picture&, const Rect&, const Rect& target, Color) override { targets.push_back(target); }
        void drawPicture(const Picture&, const Rect&, const Rect&, const Matrix&, Color) override {}
        void fillQuad(const std::array<Point, 4>&, const std::array<Color, 4>&) override {}
        Matrix toPixels() const override { return {}; }
        float windowScale() const override { return 1; }
        std::vector<Rect> targets;
    } wide, tiny;
    const auto image = ui::newSprite9Image({.parent = root,
                                            .path = "assets/image/widget/well.png",
                                            .edge = ui::Edge{10, 20, 30, 20},
                                            .width = 300,
                                            .height = 100,
                                            .anchor = anchor::topLeft});
    image->paint(wide);
    ASSERT_EQ(wide.targets.size(), 9u);
    // The middle piece is what the edges leave of 300 by 100: 20 off each side, 10 off the top and
    // 30 off the bottom.
    EXPECT_EQ(wide.targets[4], (Rect{20, 10, 280, 70}));
    image->setSize({20, 20});
    image->paint(tiny);
    // Edges of 20 + 20 across and 10 + 30 down are both twice the size of 20, so they are halved,
    // to 10 and 10, and to 5 and 15. Nothing is left between them, and only the four corners are
    // drawn.
    EXPECT_THAT(tiny.targets,
                ElementsAre(Rect{0, 0, 10, 5}, Rect{10, 0, 20, 5}, Rect{0, 5, 10, 20}, Rect{10, 5, 20, 20}));
}

TEST_F(Toolkit, APopsShieldGoesHoweverThePopEnds)
{
    // The pop runs out, has its tweens cancelled, or loses its object.
    const std::function<void(Handle<DisplayObject>)> endings[] = {
        [&](auto) { advance(100); }, [](auto object) { object->cancelTweens(); }, [](auto object) { object.remove(); }};
    int completions = 0;
    for (const auto& end : endings) {
        const auto object = box();
        animations::popIn(object, {.onComplete = [&] { ++completions; }});
        advance(130);
        EXPECT_TRUE(isShielded());
        end(object);
        advance(20);
        EXPECT_FALSE(isShielded());
    }
    // Only the pop that ran to its end reports completion.
    EXPECT_EQ(completions, 1);
}

TEST_F(Toolkit, MotionsEndWhereTheyShouldAndEndlessOnesAreNoWork)
{
    const auto number = ui::newText({.parent = root, .text = "1500"});
    const auto stamp = box(), attacker = box(), enemy = box(), glow = box();
    stamp->setScale(0.85f);
    bool isHurt = false;
    animations::changeTextValue(number, {.toValue = 1000});
    animations::seal(stamp);
    animations::fightAminitions({.myObj = attacker, .enemyObj = enemy, .onHurt = [&] { isHurt = true; }});
    animations::breathingScale(glow);
    advance(250);
    // Half way from 1500 to 1000, with some room for where the frames fall.
    EXPECT_NEAR(std::stoi(number->text()), 1250, 20);
    // The stamp starts far larger than its own scale and must settle back to exactly 0.85.
    EXPECT_GT(stamp->xScale(), 3);
    advance(1200);

    EXPECT_EQ(number->text(), "1000");
    EXPECT_FLOAT_EQ(stamp->xScale(), 0.85f);
    EXPECT_TRUE(isHurt);
    EXPECT_EQ(attacker->position(), (Point{0, -450}));
    EXPECT_EQ(enemy->y(), 0);
    // `glow` breathes without end, yet must not count as pending work.
    EXPECT_FALSE(scheduler().hasWorkWithin(5000));
}

TEST_F(Toolkit, SpreadWorkComesInBatchesAndStopsWithItsGroup)
{
    // The first batch runs within the call itself, the others one a frame. Of 25, the third frame
    // does the last 5 and completes at once; of 20, the second batch is full, so completion waits
    // for a third frame. With nothing to do it completes immediately.
    const struct {
        int total;
        std::vector<int> doneByFrame;
    } cases[] = {{0, {-1}}, {25, {10, 20, -1}}, {20, {10, 20, -1}}};
    for (const auto& [total, doneByFrame] : cases) {
        int done = 0;
        // `count` is the running total, and -2 would show a completion that came before all the
        // work was done.
        gFunc::delayToFunc({.group = root,
                            .totalTimes = total,
                            .doTimes = 10,
                            .delayFunc = [&](int count) { done = count; },
                            .onComplete = [&] { done = done == total ? -1 : -2; }});
        for (const int expected : doneByFrame) {
            EXPECT_EQ(done, expected) << total;
            jump(frameMillis);
        }
    }
    const auto group = box();
    gFunc::delayToFunc({.group = group, .totalTimes = 1, .onComplete = [] { FAIL(); }});
    // Removed before the next frame, the group must take the completion with it.
    group.remove();
    advance(100);
}

TEST_F(Toolkit, EffectsOverlapUpToTheVoiceChannelAndATrackComesBackAfterSilence)
{
    // No time passes between the calls, so no effect ends and each needs a channel of its own.
    // Once 2 to 31 are taken the next effect gets 0, as 32 is kept for the voice.
    for (int channel = 2; channel < 32; ++channel)
        EXPECT_EQ(music.playEffect("button"), channel);
    EXPECT_EQ(music.playEffect("button"), 0);

    music.playDub("servant1");
    EXPECT_TRUE(audio.isPlaying(32));
    music.playDub();
    EXPECT_FALSE(audio.isPlaying(32));

    music.rePlayBGM("home");
    // An unknown track silences the music. Asking for "home" afterwards must start it again, not
    // take it for the track already playing.
    music.playBGM("no such track");
    EXPECT_FALSE(audio.isPlaying(1));
    music.playBGM("home");
    EXPECT_TRUE(audio.isPlaying(1));
}

// A name is drawn from the tables whoever is to bear it: a family name, then a given name of the one list of men's and
// women's names, so that both kinds come up; an heir, who bears the family's name, takes the given name alone.
TEST_F(Toolkit, RandomNamesHaveTheirFormsWhateverTheSex)
{
    const Value names = filelib::readJson("content/names.json").value();
    const auto isIn = [&](const char* list, const std::string& name) {
        return std::ranges::any_of(names[list].items(), [&](const Value& each) { return each.text() == name; });
    };
    std::set<std::string> listsDrawn;
    // One draw cannot show that both lists are in use, so there are sixty, every other one an
    // heir's.
    for (int draw = 0; draw < 60; ++draw) {
        const bool isHeirs = draw % 2 == 0;
        const std::string name = isHeirs ? gFunc::getChildName() : gFunc::getName();
        const auto blank = name.find(' ');
        // Must stop the test on failure: the cuts below rely on the blank, and without one `blank
        // + 1` would wrap round to 0.
        ASSERT_EQ(blank == std::string::npos, isHeirs) << name;
        if (!isHeirs)
            EXPECT_TRUE(isIn("surnames", name.substr(0, blank))) << name;
        const std::string given = isHeirs ? name : name.substr(blank + 1);
        for (const char* list : {"menNames", "womenNames"})
            if (isIn(list, given))
                listsDrawn.insert(list);
        EXPECT_TRUE(isIn("menNames", given) || isIn("womenNames", given)) << name;
        // An epithet of two words, a name, and a number.
        const std::string made = gFunc::getName1();
        EXPECT_THAT(made, testing::MatchesRegex("[^ ]+ [^ ]+ [^ ]+ [^ ]+ [0-9]{1,4}"));
    }
    EXPECT_EQ(listsDrawn, (std::set<std::string>{"menNames", "womenNames"}));
}

TEST_F(Toolkit, TextIsCutIntoTheLongestLinesThatFitInTheBoldFont)
{
    const std::string text = "Императорский двор созывает всех советников на утренний приём";
    const TextStyle bold{.size = 24, .isBold = true};
    // The limit is the exact width of the first three words, so a line that just fits must not be
    // cut shorter.
    const float limit = measureText("Императорский двор созывает", bold).width;
    const auto lines = common::uWidth(text, limit, 24);
    ASSERT_GT(lines.size(), 1u);
    EXPECT_EQ(lines.front(), "Императорский двор созывает");
    std::string joined;
    for (const auto& line : lines) {
        EXPECT_LE(measureText(line, bold).width, limit) << line;
        joined += line;
    }
    // The first line ends without a blank, so the blank must open the second: cutting loses no
    // character.
    EXPECT_EQ(joined, text);
    // An empty text gives no lines, not one empty line.
    EXPECT_TRUE(common::uWidth("", limit, 24).empty());
}

} // namespace
