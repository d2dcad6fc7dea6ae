#include "drive/layoutCheck.hpp"
#include "app/playFixture.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "gamelib/hud/spotlight.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "ui/inputField.hpp"
#include "ui/layers.hpp"
#include "ui/maskLayer.hpp"
#include "ui/sprite9Image.hpp"
#include "ui/text.hpp"

#include <algorithm>
#include <fmt/ranges.h>

namespace {

class LayoutCheckTest : public PlayFixture {
protected:
    /// Whether the check, run on what is on stage, finds a fault whose words hold `kind`, and `about` if given.
    bool reports(std::string_view kind, std::string_view about = "")
    {
        const auto faults = drive::LayoutCheck().faults([&] { game.advance(16); });
        return std::ranges::any_of(faults, [&](const std::string& fault) {
            return fault.find(kind) != fault.npos && fault.find(about) != fault.npos;
        });
    }
};

/// A spotlight whose hole stands low on the stage, dimming the rest by `dim`, with its lines across the stage's middle
/// at `linesY`.
void addSpotlightLines(Handle<Group> sheet, float dim, float linesY)
{
    gUI::createCanTouchArea(sheet, {300, 1000, 450, 1100})->setAlpha(dim);
    ui::newSprite9Image({.parent = sheet,
                         .name = "lines",
                         .path = "assets/image/widget/panel.png",
                         .width = 500,
                         .height = 90,
                         .x = 375,
                         .y = linesY});
}

/// The panel that the cases below set their texts on, as wide as `width`, at the middle of the stage.
void addPlate(Handle<Group> sheet, float width)
{
    ui::newSprite9Image(
        {.parent = sheet, .path = "assets/image/widget/panel.png", .width = width, .height = 160, .x = 375, .y = 700});
}

// A text written over another meets it, unless a picture drawn between the two hides all of the lower one where
// they meet: a panel over the rows of a list that scrolled under it.
TEST_F(LayoutCheckTest, TextsMeetUnlessAPanelBetweenHidesTheLowerOne)
{
    play("start veteran\n");
    const struct {
        std::string_view name;
        /// The panel's span across the texts' line, none where empty; and its opacity.
        float panelLeft, panelRight, opacity;
        bool isFault;
    } cases[] = {
        {"nothing between", 0, 0, 1, true},
        {"an opaque panel", 100, 650, 1, false},
        {"a see-through panel", 100, 650, 0.3f, true},
        {"a panel over part of the meeting", 100, 330, 1, true},
    };
    for (const auto& [name, panelLeft, panelRight, opacity, isFault] : cases) {
        const auto sheet = ui::layers().popups->add<Group>();
        ui::newText({.parent = sheet,
                     .name = "lower",
                     .text = "Нижняя строка, что ушла под панель",
                     .size = 26,
                     .x = 375,
                     .y = 700});
        if (panelRight > panelLeft)
            newRect(sheet, {panelLeft, 640, panelRight, 760}, Color{0.2f, 0.1f, 0.1f, opacity});
        ui::newText({.parent = sheet,
                     .name = "upper",
                     .text = "Верхняя строка, написанная на панели",
                     .size = 26,
                     .x = 375,
                     .y = 700});
        EXPECT_EQ(reports("upper) overlaps"), isFault) << name;
        sheet->removeSelf();
    }
}

// A field that the player types into shows the end of a long text and clips the rest, as every field does; a label
// that runs off its plate, or that a pane cuts, is still a fault.
TEST_F(LayoutCheckTest, AFieldMayClipItsOwnTextButALabelMayNotLeaveItsPlate)
{
    play("start veteran\n");
    const std::string longText = "Очень длинное имя, которое не помещается в поле ввода целиком";
    const struct {
        std::string_view name;
        std::function<void(Handle<Group>)> build;
        /// What the fault says, or empty for none.
        std::string_view fault;
    } cases[] = {
        {"a field's own text",
         [&](Handle<Group> sheet) {
             addPlate(sheet, 500);
             ui::newInputField({.parent = sheet, .name = "field", .text = longText, .width = 300, .x = 375, .y = 700});
         },
         ""},
        {"a label off its plate",
         [&](Handle<Group> sheet) {
             addPlate(sheet, 300);
             ui::newText({.parent = sheet, .name = "label", .text = longText, .size = 22, .x = 375, .y = 700});
         },
         "leaves its plate"},
        {"a label that a pane cuts",
         [&](Handle<Group> sheet) {
             addPlate(sheet, 700);
             const auto pane = sheet->add<Container>(Size{300, 100});
             pane->setPosition({375, 700});
             ui::newText({.parent = pane, .name = "label", .text = longText, .size = 22});
         },
         "is cut by the edge"},
    };
    for (const auto& [name, build, fault] : cases) {
        const auto sheet = ui::layers().popups->add<Group>();
        build(sheet);
        std::vector<std::string> said;
        for (const std::string& each : drive::LayoutCheck().faults([&] { game.advance(16); }))
            if (each.find(longText) != std::string::npos)
                said.push_back(each);
        if (fault.empty())
            EXPECT_THAT(said, testing::IsEmpty()) << name;
        else
            EXPECT_THAT(said, testing::Contains(testing::HasSubstr(std::string(fault)))) << name;
        sheet->removeSelf();
    }
}

// A frame that cuts a figure's legs off is a fault; a list that scrolls one out of view, or a glow that twinkles out
// past its frame, is not.
TEST_F(LayoutCheckTest, AWindowThatCutsAFigureIsAFaultUnlessItScrollsOrTheFigureGlows)
{
    play("start veteran\n");
    const struct {
        std::string_view name;
        float windowHeight;
        bool isList, glows, isFault;
    } cases[] = {
        {"the whole horse", 400, false, false, false},
        {"its legs cut off", 110, false, false, true},
        {"a list's view", 110, true, false, false},
        {"a glow", 110, false, true, false},
    };
    for (const auto& [name, windowHeight, isList, glows, isFault] : cases) {
        const auto sheet = ui::layers().popups->add<Group>();
        const Size window{400, windowHeight};
        const Handle<Group> holder =
            isList ? newScrollView(sheet, {.area = Rect::around({375, 700}, window), .contentSize = Size{400, 600}})
                         ->content()
                   : Handle<Group>(newContainer(sheet, window, 375, 700));
        const auto horse = gUI::newSkeletonRole(
            {.parent = holder, .skeletonName = "imperial/horse", .x = isList ? 200.f : 0.f, .y = isList ? 55.f : 0.f});
        horse->setAdditive(glows);
        EXPECT_EQ(reports("is cut by the edge"), isFault) << name;
        sheet->removeSelf();
    }
}

// A popup's button that stands on no panel of its own, over part of a text beneath the popup's dimming, is read
// with that text; on a panel, or over a dimming too dark to read through, it is not.
TEST_F(LayoutCheckTest, APopupsControlOverATextBeneathItsDimmingNeedsAPanel)
{
    play("start veteran\n");
    const struct {
        std::string_view name;
        float dim;
        bool hasPanel;
        bool isFault;
    } cases[] = {
        {"a light dimming and no panel", 0.6f, false, true},
        {"a panel under the button", 0.6f, true, false},
        {"a dimming too dark to read through", 0.8f, false, false},
    };
    for (const auto& [name, dim, hasPanel, isFault] : cases) {
        const auto sheet = ui::layers().popups->add<Group>();
        ui::newText({.parent = sheet,
                     .name = "beneath",
                     .text = "Пока никто не получил баллов",
                     .size = 26,
                     .x = 375,
                     .y = 700});
        ui::newMaskLayer(sheet, dim);
        if (hasPanel)
            ui::newSprite9Image({.parent = sheet,
                                 .path = "assets/image/widget/panel.png",
                                 .width = 600,
                                 .height = 300,
                                 .x = 375,
                                 .y = 700});
        ui::newSprite9Image({.parent = sheet,
                             .name = "attack",
                             .path = "assets/image/widget/panel.png",
                             .width = 200,
                             .height = 70,
                             .x = 300,
                             .y = 700});
        EXPECT_EQ(reports("stands on no panel"), isFault) << name;
        sheet->removeSelf();
    }
}

// A button over the end of a line cuts its last letter even where it hides less than a letter's square; one that
// stands clear, or only grazes the ink's outline, does not.
TEST_F(LayoutCheckTest, AControlOverTheEndOfALineCutsItsLastLetter)
{
    play("start veteran\n");
    const struct {
        std::string_view name;
        /// How far into the line's ink the button reaches.
        float reach;
        bool isFault;
    } cases[] = {
        {"clear of the line", -10, false},
        {"grazing the outline", 1, false},
        {"over the last letter", 4, true},
    };
    for (const auto& [name, reach, isFault] : cases) {
        const auto sheet = ui::layers().popups->add<Group>();
        const auto line = ui::newText({.parent = sheet,
                                       .name = "cost",
                                       .text = "Стоимость: 200 золотых слитков",
                                       .size = 24,
                                       .x = 300,
                                       .y = 700});
        const float inkRight = line->contentBounds().right;
        ui::newSprite9Image({.parent = sheet,
                             .name = "take",
                             .path = "assets/image/widget/panel.png",
                             .width = 170,
                             .height = 58,
                             .x = inkRight - reach + 85,
                             .y = 700});
        EXPECT_EQ(reports("is covered by"), isFault) << name;
        sheet->removeSelf();
    }
}

// A text that flies across the stage, as a comment does, crosses every still text on its line, wherever it is in the
// shot; one that flies clear of them, or is marked to lie over them, does not.
TEST_F(LayoutCheckTest, AMovingTextCrossesTheStillTextsOnItsWay)
{
    play("start veteran\n");
    const struct {
        std::string_view name;
        /// The line that the comment flies along.
        float y;
        bool mayOverlap, isFault;
    } cases[] = {
        {"on the name's line", 700, false, true},
        {"on a line of its own", 400, false, false},
        {"marked to lie over texts", 700, true, false},
    };
    for (const auto& [name, y, mayOverlap, isFault] : cases) {
        const auto sheet = ui::layers().popups->add<Group>();
        ui::newText({.parent = sheet, .name = "holder", .text = "Чжао Мин (Сервер 1)", .size = 30, .x = 375, .y = 700});
        const auto flying = newGroup(sheet);
        flying->mayOverlap = mayOverlap;
        // Far to the right of the name: only its way leads over it.
        const auto comment = ui::newText(
            {.parent = flying, .name = "comment", .text = "Да здравствует князь!", .size = 40, .x = 900, .y = y});
        comment->tween({.x = -300, .time = 4000});
        game.advance(100);
        EXPECT_EQ(reports("crosses"), isFault) << name;
        sheet->removeSelf();
    }
}

// A map that fills the stage and moves sideways is read wherever it rests: a sign half beyond the edge is cut there.
// A list's row scrolled beyond its window, and a sign wholly off the screen, are no fault.
TEST_F(LayoutCheckTest, AMapsSignHalfBeyondTheEdgeWhereItRestsLeavesTheStage)
{
    play("start veteran\n");
    const struct {
        std::string_view name;
        bool isMap;
        /// Where the sign stands on the content.
        float x;
        bool isFault;
    } cases[] = {
        {"a map's sign at the edge", true, 740, true},
        {"a map's sign off the screen", true, 1300, false},
        {"a map's sign in view", true, 375, false},
        {"a list's row beyond its window", false, 740, false},
    };
    for (const auto& [name, isMap, x, isFault] : cases) {
        const auto sheet = ui::layers().popups->add<Group>();
        const auto view = newScrollView(sheet, {.area = isMap ? stageRect : Rect{20, 300, 730, 1000},
                                                .axes = isMap ? ScrollAxes::horizontal : ScrollAxes::both,
                                                .contentSize = Size{2250, isMap ? stageRect.height() : 1400.f}});
        ui::newText(
            {.parent = view->content(), .name = "sign", .text = "Полночный лотос", .size = 24, .x = x, .y = 400});
        EXPECT_EQ(reports("leaves the stage"), isFault) << name;
        sheet->removeSelf();
    }
}

// The words painted into a picture are read as a text: a box laid over them later hides them, one beside them does
// not, and neither does the picture itself.
TEST_F(LayoutCheckTest, ABoxOverTheWordsPaintedIntoAPictureCoversThem)
{
    play("start veteran\n");
    const auto picture =
        std::make_shared<Picture>("sign.png", Size{120, 120}, Picture::Painted{.labels = {{10, 90, 110, 114}}});
    for (const auto& [name, boxAt, isFault] : {std::tuple{"over the caption", Point{375, 1000}, true},
                                               std::tuple{"beside the icon", Point{600, 950}, false}}) {
        const auto sheet = ui::layers().popups->add<Group>();
        sheet->add<Group>()->add<Image>(Frame::whole(picture))->setPosition({375, 950});
        newRect(sheet, Rect::around(boxAt, {160, 60}), Color{0.3f, 0.2f, 0.1f});
        EXPECT_EQ(reports("painted into"), isFault) << name;
        sheet->removeSelf();
    }
}

// A spotlight whose edge runs through a caption lights half of it, and the player reads neither half; a caption wholly
// in the light or wholly in the dark is read as it is, and so are the words painted into an icon.
TEST_F(LayoutCheckTest, ASpotlightsEdgeThroughACaptionCutsIt)
{
    play("start veteran\n");
    const auto icon =
        std::make_shared<Picture>("icon.png", Size{120, 120}, Picture::Painted{.labels = {{10, 90, 110, 114}}});
    const struct {
        std::string_view name;
        /// The lit hole's left edge; the caption and the icon's words span about 325 to 425.
        float holeLeft;
        bool isPainted, isFault;
    } cases[] = {
        {"the caption in the light", 250, false, false},
        {"the caption in the dark", 500, false, false},
        {"the edge through the caption", 375, false, true},
        {"the edge through an icon's words", 375, true, true},
    };
    for (const auto& [name, holeLeft, isPainted, isFault] : cases) {
        const auto sheet = ui::layers().popups->add<Group>();
        if (isPainted)
            sheet->add<Group>()->add<Image>(Frame::whole(icon))->setPosition({375, 640});
        else
            ui::newText({.parent = sheet, .name = "caption", .text = "Награды", .size = 26, .x = 375, .y = 700});
        gUI::createCanTouchArea(sheet, {holeLeft, 600, 700, 800})->setAlpha(gUI::spotlightDim);
        EXPECT_EQ(reports("cut by the edge of a spotlight", isPainted ? "icon.png" : "Награды"), isFault) << name;
        sheet->removeSelf();
    }
}

// A spotlight's lines laid over words or a control that its dimming still lets be read hide them; over what it dims
// too deeply to read, or beside them, they do not.
TEST_F(LayoutCheckTest, ASpotlightsLinesHideWhatIsStillSeenThroughItsDimming)
{
    play("start veteran\n");
    const struct {
        std::string_view name;
        float dim, linesY;
        bool isFault;
    } cases[] = {
        {"over a line read through the dimming", 0.5f, 700, true},
        {"over a line dimmed too deeply to read", 0.8f, 700, false},
        {"beside the line", 0.5f, 400, false},
    };
    for (const auto& [name, dim, linesY, isFault] : cases) {
        const auto sheet = ui::layers().popups->add<Group>();
        ui::newText({.parent = sheet, .name = "beneath", .text = "Награда: 300 монет", .size = 26, .x = 375, .y = 700});
        // An icon that a tap opens, beside the line.
        const auto icon = ui::newSprite9Image({.parent = sheet,
                                               .name = "rewardIcon",
                                               .path = "assets/image/widget/panel.png",
                                               .width = 100,
                                               .height = 100,
                                               .x = 600,
                                               .y = 700});
        icon->onTap([](Point) { return true; });
        addSpotlightLines(sheet, dim, linesY);
        EXPECT_EQ(reports("over the dimming", "Награда"), isFault) << name;
        EXPECT_EQ(reports("over the dimming", "rewardIcon"), isFault) << name;
        sheet->removeSelf();
    }
}

// A spotlight's lines over a face painted on a card or a portrait hide it, with its hair and hat, where the dimming
// still lets it be seen; beside the face, or over a face dimmed too deeply to see, they hide nothing.
TEST_F(LayoutCheckTest, ASpotlightsLinesOverAPaintedFaceHideIt)
{
    play("start veteran\n");
    // The face stands about 325 to 375 across and 350 to 450 down.
    const auto portrait =
        std::make_shared<Picture>("card.png", Size{200, 300}, Picture::Painted{.faces = {{50, 0, 100, 100}}});
    const struct {
        std::string_view name;
        float dim, linesY;
        bool isFault;
    } cases[] = {
        {"over the face", 0.5f, 420, true},
        {"over the face dimmed too deeply to see", 0.8f, 420, false},
        {"below the face, over the body", 0.5f, 560, false},
    };
    for (const auto& [name, dim, linesY, isFault] : cases) {
        const auto sheet = ui::layers().popups->add<Group>();
        sheet->add<Group>()->add<Image>(Frame::whole(portrait))->setPosition({375, 500});
        addSpotlightLines(sheet, dim, linesY);
        EXPECT_EQ(reports("hides the face painted into", "card.png"), isFault) << name;
        sheet->removeSelf();
    }
}

// A spotlight's lines over a figure's painted body hide the figure, though its face shows, where the dimming still
// lets it be seen and they cover more than a small share of the body or of the lines: the body is what the picture
// paints below the face, whether it is cut out or painted on a scene. Over its clear pixels beside the body, over the
// scene painted beside a figure, over a figure drawn as small as an icon, or over a backdrop's painted crowd, they
// hide no figure.
TEST_F(LayoutCheckTest, ASpotlightsLinesOverAFiguresBodyHideIt)
{
    play("start veteran\n");
    // A figure cut out, 200 by 400, whose body is a column from 100 to 180 across, its face at the top.
    Bitmap pixels{.width = 200, .height = 400, .pixels = std::vector<std::uint8_t>(200 * 400 * 4, 0)};
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 100; x < 180; ++x)
            std::fill_n(&pixels.pixels[(static_cast<std::size_t>(y) * pixels.width + x) * 4], 4, 255);
    const auto cutOut = std::make_shared<Picture>(pixels, Picture::Painted{.faces = {{100, 0, 180, 80}}});
    // A scene, opaque throughout, with a figure painted in its middle.
    const auto scene =
        std::make_shared<Picture>("scene.png", Size{600, 300}, Picture::Painted{.faces = {{270, 0, 330, 60}}});
    const struct {
        std::string_view name;
        std::shared_ptr<Picture> picture;
        float dim, scale;
        /// The figure cut out stands about 275 to 475 across and 300 to 700 down, its body from 375 to 455 across;
        /// the scene 75 to 675 across and 350 to 650 down, its figure's face from 345 to 405 across.
        Rect lines;
        bool isFault;
    } cases[] = {
        {"over the body", cutOut, 0.5f, 1, {125, 560, 625, 650}, true},
        {"over the body's edge", cutOut, 0.5f, 1, {125, 600, 400, 690}, true},
        {"over the body dimmed too deeply to see", cutOut, 0.8f, 1, {125, 560, 625, 650}, false},
        {"over the clear pixels beside the body", cutOut, 0.5f, 1, {125, 560, 370, 650}, false},
        {"over a figure drawn as small as an icon", cutOut, 0.5f, 0.4f, {125, 480, 625, 520}, false},
        {"over a backdrop's painted crowd", cutOut, 0.5f, 3.3f, {125, 560, 625, 650}, false},
        {"over the body of a figure painted on a scene", scene, 0.5f, 1, {250, 560, 500, 650}, true},
        {"over the scene beside the figure", scene, 0.5f, 1, {80, 560, 270, 650}, false},
    };
    for (const auto& [name, picture, dim, scale, lines, isFault] : cases) {
        const auto sheet = ui::layers().popups->add<Group>();
        const auto shown = sheet->add<Group>()->add<Image>(Frame::whole(picture));
        shown->setPosition({375, 500});
        shown->setScale(scale);
        gUI::createCanTouchArea(sheet, {300, 1000, 450, 1100})->setAlpha(dim);
        ui::newSprite9Image({.parent = sheet,
                             .name = "lines",
                             .path = "assets/image/widget/panel.png",
                             .width = lines.width(),
                             .height = lines.height(),
                             .x = lines.center().x,
                             .y = lines.center().y});
        EXPECT_EQ(reports("lies over the body of the figure"), isFault) << name;
        sheet->removeSelf();
    }
}

// A spotlight's lines or finger over a red dot, or over the icon that tells what a figure counts, hide what is new and
// what the figure is, where the dimming still lets them be seen; beside them, over them dimmed too deeply to see, or
// the finger on the dot of the control that it taps, hide nothing.
TEST_F(LayoutCheckTest, ASpotlightsLinesOrFingerOverARedDotOrAnAmountsIconHideIt)
{
    play("start veteran\n");
    const auto fingerPicture = std::make_shared<Picture>("finger.png", Size{70, 70});
    const struct {
        std::string_view name;
        float dim, linesY;
        /// The dots of an icon and of the tapped button stand at about 440, 680 and 440, 1020; the amount's icon at
        /// about 300, 440.
        Point fingerAt;
        std::string_view hidden;
    } cases[] = {
        {"the lines over a dot", 0.5f, 700, {600, 1200}, "redDot"},
        {"the lines over a dot dimmed too deeply to see", 0.8f, 700, {600, 1200}, ""},
        {"the lines beside the dot", 0.5f, 850, {600, 1200}, ""},
        {"the finger's wrist over an amount's icon", 0.5f, 850, {300, 450}, "amount"},
        {"the finger on the dot of its own button", 0.5f, 850, {440, 1025}, ""},
    };
    for (const auto& [name, dim, linesY, fingerAt, hidden] : cases) {
        const auto sheet = ui::layers().popups->add<Group>();
        const auto icon = newGroup(sheet);
        icon->setName("event");
        newRect(icon, {320, 680, 440, 760}, Color{0.4f, 0.2f, 0.1f, 1});
        gUI::setRedDot(icon, true);
        gUI::createAmountPlate({.parent = sheet,
                                .name = "amount",
                                .text = "500",
                                .path = gUI::resIconPath(Resource::food),
                                .width = 200,
                                .x = 380,
                                .y = 440});
        const auto button = newGroup(sheet);
        button->setName("promote");
        newRect(button, {320, 1020, 440, 1080}, Color{0.4f, 0.2f, 0.1f, 1});
        gUI::setRedDot(button, true);
        addSpotlightLines(sheet, dim, linesY);
        const auto finger = sheet->add<Image>(Frame::whole(fingerPicture));
        finger->setName("finger");
        finger->setPosition(fingerAt);
        finger->liesOver = "promote";
        const auto faults = drive::LayoutCheck().faults([&] { game.advance(16); });
        const auto hides = [&](std::string_view about) {
            return std::ranges::any_of(faults, [&](const std::string& fault) {
                return fault.find(" hides ") != fault.npos && fault.find(about) != fault.npos &&
                       fault.find("face") == fault.npos;
            });
        };
        EXPECT_EQ(hides("redDot") || hides("amount"), !hidden.empty())
            << name << ": " << fmt::format("{}", fmt::join(faults, "; "));
        if (!hidden.empty())
            EXPECT_TRUE(hides(hidden)) << name;
        sheet->removeSelf();
    }
}

// A spotlight's finger hides the words it lies on: those of other controls that its dimming still lets be read, and
// the caption of the very control that it taps; beside them it hides nothing.
TEST_F(LayoutCheckTest, ASpotlightsFingerOverAnyTextItLetsBeReadHidesIt)
{
    play("start veteran\n");
    const struct {
        std::string_view name;
        /// Where the finger's tip stands; the caption is drawn about 375, 700, the tapped button about 375, 1050.
        Point finger;
        std::string_view hidden;
    } cases[] = {
        {"over a caption read through the dimming", {330, 690}, "Почёт: 30/30"},
        {"over the tapped control's own caption", {330, 1040}, "Повышение"},
        {"its circle on the last letter of the tapped control's caption", {492, 1108}, "Повышение"},
        {"its circle on the tapped control, clear of its caption", {512, 1125}, ""},
        {"beside both", {600, 850}, ""},
    };
    for (const auto& [name, finger, hidden] : cases) {
        const auto sheet = ui::layers().popups->add<Group>();
        ui::newText({.parent = sheet, .text = "Почёт: 30/30", .size = 26, .x = 375, .y = 700});
        gUI::createCommonButton({.parent = sheet, .name = "promote", .text = "Повышение", .x = 375, .y = 1050});
        gUI::createCanTouchArea(sheet, {250, 1000, 500, 1100})->setAlpha(gUI::spotlightDim);
        const auto pointer = gUI::createEffectSprite(
            {.parent = sheet, .name = "finger", .x = finger.x, .y = finger.y, .time = 500, .loop = forever});
        pointer->liesOver = "promote";
        for (const std::string_view text : {"Почёт: 30/30", "Повышение"})
            EXPECT_EQ(reports("over the dimming", fmt::format("\"{}\"", text)), text == hidden) << name << ": " << text;
        sheet->removeSelf();
    }
}

// A spotlight's finger or lines that hide an icon in its light hide what the step shows the player: the stats that its
// tap raises, lit beside the button. The finger on the icon of the control that it taps, and lines over an icon in the
// dark, hide nothing that the step shows.
TEST_F(LayoutCheckTest, ASpotlightsFingerOrLinesOverAnIconInItsLightHideIt)
{
    play("start veteran\n");
    // Over an empty stage, not over the mansion's icons and its residents' bubbles, which the light would show too.
    ui::layers().scenes->setVisible(false);
    const auto statIcon = std::make_shared<Picture>("stat.png", Size{34, 34});
    const auto buttonIcon = std::make_shared<Picture>("button.png", Size{60, 60});
    const auto fingerPicture = std::make_shared<Picture>("finger.png", Size{70, 70});
    const struct {
        std::string_view name;
        /// The stat's icon stands at 320, 600, in the light; the tapped button's at 500, 850; a stat in the dark at
        /// 150, 600.
        Point linesAt, fingerAt;
        std::string_view hidden;
    } cases[] = {
        {"the lines over a lit stat", {350, 600}, {530, 880}, "stat.png"},
        {"the finger over a lit stat", {375, 1100}, {330, 610}, "stat.png"},
        {"the finger on its own button", {375, 1100}, {510, 860}, ""},
        {"the lines over a stat in the dark", {150, 600}, {530, 880}, ""},
    };
    for (const auto& [name, linesAt, fingerAt, hidden] : cases) {
        const auto sheet = ui::layers().popups->add<Group>();
        const auto stats = newGroup(sheet);
        stats->setName("attributes");
        stats->add<Image>(Frame::whole(statIcon))->setPosition({320, 600});
        stats->add<Image>(Frame::whole(statIcon))->setPosition({150, 600});
        const auto button = newGroup(sheet);
        button->setName("levelUp");
        button->add<Image>(Frame::whole(buttonIcon))->setPosition({500, 850});
        gUI::createCanTouchArea(sheet, {250, 550, 650, 900})->setAlpha(gUI::spotlightDim);
        ui::newSprite9Image({.parent = sheet,
                             .name = "lines",
                             .path = "assets/image/widget/panel.png",
                             .width = 200,
                             .height = 90,
                             .x = linesAt.x,
                             .y = linesAt.y});
        const auto finger = sheet->add<Image>(Frame::whole(fingerPicture));
        finger->setName("finger");
        finger->setPosition(fingerAt);
        finger->liesOver = "levelUp";
        EXPECT_EQ(reports("which its spotlight lights"), !hidden.empty()) << name;
        if (!hidden.empty())
            EXPECT_TRUE(reports("which its spotlight lights", hidden)) << name;
        sheet->removeSelf();
    }
}

// A toast hides what the player types where it lies over the field that holds it; over an empty field, or away from
// the one in use, it hides nothing.
TEST_F(LayoutCheckTest, AToastOverAFieldThatHoldsWhatIsTypedHidesIt)
{
    play("start veteran\n");
    for (const auto& [name, fieldY, typed, isFault] : {std::tuple{"over the typed code", 667.f, "VERMILION", true},
                                                       std::tuple{"over an empty field", 667.f, "", false},
                                                       std::tuple{"away from the field", 450.f, "VERMILION", false}}) {
        const auto sheet = ui::layers().popups->add<Group>();
        addPlate(sheet, 660);
        ui::newInputField({.parent = sheet,
                           .name = "code",
                           .text = typed,
                           .holder = "Введите код",
                           .width = 600,
                           .x = 375,
                           .y = fieldY});
        gUI::toast("Такого подарочного кода нет");
        game.advance(500);
        EXPECT_EQ(reports("lies over the field"), isFault) << name;
        sheet->removeSelf();
        ui::layers().toasts->removeChildren();
    }
}

// Two texts that stand nearer than a thin blank, side by side or one under the other, or a control not its own as near
// above or below a text, read as one or look crammed; a label set a blank from its value, or a line under another at
// its leading, is read as meant.
TEST_F(LayoutCheckTest, ATextAllButTouchingAnotherOrAControlIsCrammed)
{
    play("start veteran\n");
    // Over an empty stage, not over the mansion's residents, on whom the texts would stand.
    ui::layers().scenes->setVisible(false);
    enum class Beside { text, textBelow, button };
    const struct {
        std::string_view name;
        Beside beside;
        float gap;
        bool isFault;
    } cases[] = {
        {"a label a blank from its value", Beside::text, 7, false},
        {"a label all but touching", Beside::text, 1, true},
        {"a line at its leading", Beside::textBelow, 6, false},
        {"a line all but touching", Beside::textBelow, 0.5f, true},
        {"a button at arm's length", Beside::button, 20, false},
        {"a button all but touching", Beside::button, 1, true},
    };
    for (const auto& [name, beside, gap, isFault] : cases) {
        const auto sheet = ui::layers().popups->add<Group>();
        // A label beside a value; a line that a button or a line below may crowd.
        const auto first = ui::newText({.parent = sheet,
                                        .text = beside == Beside::text ? "Влияние" : "Влияние 1,19 млн",
                                        .size = 24,
                                        .x = 100,
                                        .y = 700,
                                        .anchor = anchor::left});
        const Rect letters = first->stageMatrix().apply(first->inkBounds());
        if (beside == Beside::button) {
            const auto button =
                gUI::createCommonButton({.parent = sheet, .name = "change", .text = "Поменять", .x = 0});
            const Rect area = button->contentBounds();
            button->moveBy(letters.left - area.left, letters.bottom + gap - area.top);
        } else {
            const auto second =
                ui::newText({.parent = sheet, .text = "5 марта, 09:00", .size = 24, .anchor = anchor::left});
            const Rect other = second->stageMatrix().apply(second->inkBounds());
            if (beside == Beside::text)
                second->moveBy(letters.right + gap - other.left, letters.center().y - other.center().y);
            else
                second->moveBy(letters.left - other.left, letters.bottom + gap - other.top);
        }
        EXPECT_EQ(reports("all but touches"), isFault) << name;
        sheet->removeSelf();
    }
}

// Two values side by side in a bar, as a counter and a clock, read as one run a blank apart: they need a wider gap or
// a divider between them. A label a blank from its value is read as meant.
TEST_F(LayoutCheckTest, TwoValuesSideBySideNeedMoreThanABlankOrADivider)
{
    play("start veteran\n");
    const struct {
        std::string_view name, first;
        float gap;
        bool hasDivider, isFault;
    } cases[] = {
        {"two values a blank apart", "1,19 млн", 6, false, true},
        {"two values well apart", "1,19 млн", 18, false, false},
        {"two values a blank apart with a divider", "1,19 млн", 8, true, false},
        {"a label a blank from a value", "Влияние", 6, false, false},
    };
    for (const auto& [name, first, gap, hasDivider, isFault] : cases) {
        const auto sheet = ui::layers().popups->add<Group>();
        const auto value = ui::newText(
            {.parent = sheet, .text = std::string(first), .size = 20, .x = 100, .y = 700, .anchor = anchor::left});
        const Rect letters = value->stageMatrix().apply(value->inkBounds());
        const auto clock =
            ui::newText({.parent = sheet, .text = "31 декабря, 09:12", .size = 16, .anchor = anchor::left});
        const Rect other = clock->stageMatrix().apply(clock->inkBounds());
        clock->moveBy(letters.right + gap - other.left, letters.center().y - other.center().y);
        if (hasDivider)
            newRect(sheet, Rect::around({letters.right + gap / 2, letters.center().y}, {2, 20}),
                    Color{0.6f, 0.5f, 0.3f});
        EXPECT_EQ(reports("two values side by side"), isFault) << name;
        sheet->removeSelf();
    }
}

// A figure drawn from pictures of digits is read as a text of its pictures' height, by the ink of its digits: one that
// all but touches the date beside it, stands a mere blank from it, runs into a text or leaves the stage is a fault, and
// one well clear of it is read as meant.
TEST_F(LayoutCheckTest, AFigureOfDigitPicturesIsJudgedAsAText)
{
    play("start veteran\n");
    const struct {
        std::string_view name;
        /// Where the figure's ink starts, from the end of the text's.
        float gap;
        /// How far the figure stands from the stage's left edge, before the text.
        std::optional<float> fromLeftEdge;
        std::string_view fault;
    } cases[] = {
        {"well clear of the date", 14, {}, ""},
        {"a blank from the date",
         6,
         {},
         "(#popups/influence) and \"5 марта, 09:00\" (#popups), two values side by side, run together"},
        {"all but touching the date", 1, {}, "(#popups/influence) all but touches \"5 марта"},
        {"run into the date", -12, {}, "(#popups) overlaps \"1,19"},
        {"half off the stage", 8, -30, "(#popups/influence) leaves the stage"},
    };
    for (const auto& [name, gap, fromLeftEdge, fault] : cases) {
        const auto sheet = ui::layers().popups->add<Group>();
        const auto figure = gUI::createNumImg(
            {.parent = sheet, .name = "influence", .text = "1,19 млн", .x = 100, .y = 700, .anchor = anchor::left});
        const auto date =
            ui::newText({.parent = sheet, .text = "5 марта, 09:00", .size = 20, .y = 700, .anchor = anchor::left});
        drive::LayoutCheck pixels;
        if (fromLeftEdge)
            figure->moveBy(*fromLeftEdge - figure->contentBounds().left, 0);
        // The last digit's ink ends short of its picture's edge, which leaves room for an outline.
        const auto& last = *figure->children().back();
        const Rect picture = last.contentBounds();
        const float inkRight = picture.left + pixels.inkOf(*last.paintedPicture()).right /
                                                  last.paintedPicture()->size().width * picture.width();
        const Rect letters = date->stageMatrix().apply(date->inkBounds());
        date->moveBy(inkRight + gap - letters.left, 0);
        // The date on the mansion's wall is no concern here.
        std::vector<std::string> faults;
        for (std::string& each : pixels.faults([&] { game.advance(16); }))
            if (each.find("1,19") != std::string::npos)
                faults.push_back(std::move(each));
        if (fault.empty())
            EXPECT_THAT(faults, testing::IsEmpty()) << name;
        else
            EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(std::string(fault)))) << name;
        sheet->removeSelf();
    }
}

// A control laid over the words painted into a picture hides them, as the figure or box over an emblem's caption.
TEST_F(LayoutCheckTest, AControlOverThePaintedCaptionHidesIt)
{
    play("start veteran\n");
    const auto emblem =
        std::make_shared<Picture>("emblem.png", Size{240, 240}, Picture::Painted{.labels = {{80, 90, 160, 150}}});
    for (const auto& [name, buttonY, isFault] :
         {std::tuple{"over the caption", 650.f, true}, std::tuple{"below the emblem", 860.f, false}}) {
        const auto sheet = ui::layers().popups->add<Group>();
        sheet->add<Group>()->add<Image>(Frame::whole(emblem))->setPosition({375, 667});
        gUI::createCommonButton({.parent = sheet, .name = "skip", .text = "Пропустить", .x = 375, .y = buttonY});
        EXPECT_EQ(reports("painted into #popups (emblem.png) are covered"), isFault) << name;
        sheet->removeSelf();
    }
}

// A text set against the border line of the panel it stands on reads as crammed into the frame; one a little further
// in is set as meant. A caption on a sign, as a badge's, is set as its rim allows, and a list's row that scrolls past
// the panel's border meets it only in passing.
TEST_F(LayoutCheckTest, ATextSetAgainstItsPanelsBorderMeetsIt)
{
    play("start veteran\n");
    constexpr Rect panelBox{75, 600, 675, 900};
    enum class On { panel, sign, list };
    const struct {
        std::string_view name;
        On on;
        /// How far the text's ink stands within the panel's top, or within the sign's right.
        float within;
        bool isFault;
    } cases[] = {
        {"a heading on the panel's border", On::panel, 3, true},
        {"a heading under the panel's border", On::panel, 30, false},
        {"a digit at a sign's rim", On::sign, 3, false},
        {"a list's row passing the panel's border", On::list, 3, false},
    };
    for (const auto& [name, on, within, isFault] : cases) {
        const auto sheet = ui::layers().popups->add<Group>();
        ui::newSprite9Image({.parent = sheet,
                             .path = "assets/image/widget/panel.png",
                             .width = panelBox.width(),
                             .height = panelBox.height(),
                             .x = panelBox.center().x,
                             .y = panelBox.center().y});
        if (on == On::sign) {
            const Rect sign = Rect::around({375, 750}, {160, 60});
            ui::newSprite9Image({.parent = sheet,
                                 .path = "assets/image/widget/panel.png",
                                 .width = sign.width(),
                                 .height = sign.height(),
                                 .x = sign.center().x,
                                 .y = sign.center().y});
            const auto digit = ui::newText({.parent = sheet, .name = "heading", .text = "VIP 0", .size = 24});
            const Rect ink = digit->stageMatrix().apply(digit->inkBounds());
            digit->moveBy(sign.right - within - ink.right, sign.center().y - ink.center().y);
        } else {
            const Handle<Group> holder = on == On::list
                                             ? newScrollView(sheet, {.area = {95, panelBox.top, 655, panelBox.bottom},
                                                                     .contentSize = Size{560, 900}})
                                                   ->content()
                                             : sheet;
            const auto heading =
                ui::newText({.parent = holder, .name = "heading", .text = "О событии", .size = 24, .x = 280});
            const Rect ink = heading->stageMatrix().apply(heading->inkBounds());
            heading->moveBy(0, panelBox.top + within - ink.top);
        }
        EXPECT_EQ(reports("is set against the border", "heading"), isFault) << name;
        sheet->removeSelf();
    }
}

// A picture of a list that scrolls up and down, which its window cuts at the left or the right, can never be scrolled
// into view; cut at the top or the bottom, it scrolls on, and a list that scrolls sideways brings it in.
TEST_F(LayoutCheckTest, AListThatScrollsDownCutsNoPictureAtItsSides)
{
    play("start veteran\n");
    const struct {
        std::string_view name;
        /// Where the card stands in the content, whose window is 400 by 300.
        Point at;
        ScrollAxes axes;
        bool isFault;
    } cases[] = {
        {"a card within the window", {200, 150}, ScrollAxes::vertical, false},
        {"a card cut at the right", {370, 150}, ScrollAxes::vertical, true},
        {"a card cut at the left", {30, 150}, ScrollAxes::vertical, true},
        {"a card cut at the bottom", {200, 290}, ScrollAxes::vertical, false},
        {"a card cut at the right of a sideways list", {370, 150}, ScrollAxes::horizontal, false},
    };
    const auto card = std::make_shared<Picture>("card.png", Size{120, 160});
    for (const auto& [name, at, axes, isFault] : cases) {
        const auto sheet = ui::layers().popups->add<Group>();
        const auto list =
            newScrollView(sheet, {.area = Rect::around({375, 700}, {400, 300}),
                                  .axes = axes,
                                  .contentSize = axes == ScrollAxes::vertical ? Size{400, 900} : Size{900, 300}});
        list->content()->add<Image>(Frame::whole(card))->setPosition(at);
        EXPECT_EQ(reports("is cut at the side of the list"), isFault) << name;
        sheet->removeSelf();
    }
}

} // namespace

// A chat's strip drawn over a frame's border or a list's window cuts what they hold; a pane that holds the strip well
// within its border is its ground, and a frame or list drawn over the strip is no concern of the strip's.
TEST_F(LayoutCheckTest, AChatsStripOverAFramesBorderOrAListCutsIt)
{
    play("start veteran\n");
    const struct {
        std::string_view name;
        Rect box;
        bool isList, isOverStrip, isFault;
    } cases[] = {
        {"a frame whose foot runs under the strip", {10, 560, 740, 1266}, false, false, true},
        {"a frame that ends above the strip", {10, 560, 740, 1150}, false, false, false},
        {"a pane that holds the strip", {0, 900, 750, 1334}, false, false, false},
        {"a frame over the strip", {10, 560, 740, 1266}, false, true, false},
        {"a list that runs under the strip", {36, 600, 714, 1240}, true, false, true},
        {"a list that ends above the strip", {36, 600, 714, 1150}, true, false, false},
    };
    for (const auto& [name, box, isList, isOverStrip, isFault] : cases) {
        const auto sheet = ui::layers().popups->add<Group>();
        const auto addBox = [&] {
            if (isList)
                newScrollView(sheet, {.area = box, .contentSize = Size{box.width(), 2 * box.height()}});
            else
                ui::newSprite9Image({.parent = sheet,
                                     .path = "assets/image/widget/panel.png",
                                     .width = box.width(),
                                     .height = box.height(),
                                     .x = box.center().x,
                                     .y = box.center().y});
        };
        if (!isOverStrip)
            addBox();
        const auto strip = sheet->add<Group>();
        strip->setName("allianceChat");
        newRect(strip, {0, 1192, 750, 1244}, Color{0.1f, 0.05f, 0.05f, 0.8f});
        if (isOverStrip)
            addBox();
        EXPECT_EQ(reports("the chat's strip"), isFault) << name;
        sheet->removeSelf();
    }
}
