/*
 * Drives the widgets, dialogs, toasts and story player on a test stage as a player would, by
 * touches, by going back and by letting time pass. The tests build an object under the root or a
 * layer, reach its parts by path, and compare what the listeners reported or where things stand
 * with what is expected. Listeners collect their calls in a local variable, so one call too many
 * fails a test just as a missing one does. Time has to be advanced between steps, because rows,
 * dialogs and toasts change with it. A second fixture repeats the clipboard test for several kinds
 * of device.
 */
#include "engine/display/image.hpp"
#include "engine/display/stage.hpp"
#include "gamelib/dialogs/clipboard.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "gamelib/widgets/slider.hpp"
#include "gamelib/widgets/switch.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "util/numlib.hpp"

#include "gamelib/story/storyPlayer.hpp"

#include "support/engineFixture.hpp"

using testing::ElementsAre;

namespace {

class Widgets : public EngineFixture {
protected:
    // The path is searched from the stage's root and must name an object that exists, since the
    // result is used unchecked. The position is read at the moment of the call, so a part that has
    // moved is found where it stands now.
    Point centerOf(std::string_view path) const { return stage().root()->find(path)->contentBounds().center(); }
    // Sends a real touch to the place where the part stands, so whatever lies above it there gets
    // the touch instead. The time that follows lets the press take effect before the test looks at
    // the result.
    void press(std::string_view path)
    {
        tap(centerOf(path));
        advance(300);
    }
    void back()
    {
        gUI::returnGuge();
        advance(300);
    }

    BackLevels backLevels;
};

TEST_F(Widgets, ASwitchFlipsOnATapAndSettlesAfterADrag)
{
    std::vector<bool> states;
    gUI::createSwitch(
        {.parent = root, .name = "sound", .x = 300, .y = 300, .listener = [&](bool isOn) { states.push_back(isOn); }});
    press("sound");
    // The switch was on and the tap turned it off. This drag ends at 280, still left of the centre
    // at 300, so the switch settles back to off and reports false a second time; the drag to 600
    // passes the centre and reports true.
    drag({260, 300}, {280, 300});
    advance(100);
    drag({260, 300}, {600, 300});
    EXPECT_THAT(states, ElementsAre(false, false, true));
}

TEST_F(Widgets, ACountPickerStaysBetweenOneAndItsMaximum)
{
    std::vector<Amount> counts;
    const auto picker = gUI::createCountPicker(
        {.parent = root, .max = 10, .x = 375, .y = 300, .onChange = [&](Amount count) { counts.push_back(count); }});
    // The knob's centre is read anew for each pull, because the touch must begin on the knob and
    // the pull before has moved it. The height stays the same, so only x decides the count.
    const auto pullTo = [&](float x) {
        const Point knob = centerOf("knob");
        stage().touchDown(knob);
        stage().touchMove({x, knob.y});
        stage().touchUp({x, knob.y});
    };
    press("minus");
    press("plus");
    pullTo(385);
    pullTo(749);
    press("plus");
    pullTo(0);
    // The count starts at 1, so minus reports nothing and plus gives 2. The middle of 1 to 10 is
    // 5.5, at x 375, so 385 rounds to 6. Pulling to 749 gives 10, where plus is silent, and
    // pulling to 0 stops at 1.
    EXPECT_THAT(counts, ElementsAre(2, 6, 10, 1));

    // With a maximum of 0 or 1 there is just one possible count, the maximum itself, so neither a
    // pull nor plus may move the knob. A maximum of 0 gives a count of 0, not the usual lowest
    // count of 1.
    for (const Amount max : {0, 1}) {
        picker->setMax(max);
        const Point fixed = centerOf("knob");
        pullTo(375);
        press("plus");
        EXPECT_EQ(picker->count(), max);
        EXPECT_EQ(centerOf("knob"), fixed);
    }
}

TEST_F(Widgets, ATabBarSelectsOneTabAndMayRefuse)
{
    std::vector<int> chosen;
    const auto bar = gUI::createTabBar({.parent = root,
                                        .tabs = {{"a", "А"}, {"b", "Б"}, {"locked", "В"}},
                                        .x = 375,
                                        .y = 300,
                                        .maySelect = [](int index) { return index != 2; },
                                        .onSelect = [&](int index) { chosen.push_back(index); }});
    for (const char* name : {"a", "b", "b", "locked", "a"})
        press(name);
    // The first tab is selected from the start, so pressing "a" reports nothing. "b" reports 1 and
    // its repeat is silent, the refused "locked" leaves "b" selected, and the last "a" reports 0.
    EXPECT_THAT(chosen, ElementsAre(1, 0));
    EXPECT_TRUE(bar->tab(0)->isOver());
    EXPECT_FALSE(bar->tab(1)->isOver() || bar->tab(2)->isOver());
}

TEST_F(Widgets, NumberImagesDrawUnitWordsAndSkipWhatTheyLack)
{
    const auto number = gUI::createNumImg({.parent = root, .text = "-" + numlib::Y(1'500'000) + " 2.5?"});
    std::vector<std::string> files;
    for (const auto& glyph : number->childHandles())
        files.push_back(glyph.as<Image>()->frame().picture->file().stem());
    // The unit word is a single picture, "m", and the minus is "sub". The spaces and the question
    // mark have no picture and are left out without disturbing the glyphs after them.
    EXPECT_THAT(files, ElementsAre("sub", "1", "comma", "5", "m", "2", "dot", "5"));

    // A server's label reads as its text does, its words drawn by the label's styles: the chat's, the banners' and
    // the alliance battle's.
    const std::string label = "Сервер\u00a015,\u00a0район\u00a02";
    for (const int style : {41, 42, 38, 39, 43, 44}) {
        const auto server = gUI::createNumImg({.parent = root, .text = label, .imgType = style});
        files.clear();
        for (const auto& glyph : server->childHandles())
            files.push_back(glyph.as<Image>()->frame().picture->file().stem());
        // "Сервер" is the one picture "q" and "район" is "f", while the spaces add no picture. The
        // text given back by drawn() still has to equal the whole label, spaces included.
        EXPECT_THAT(files, ElementsAre("q", "1", "5", "comma", "f", "2")) << style;
        EXPECT_EQ(server->drawn(), label) << style;
    }
}

// The pictures of a figure stand as the typeface sets the same figure in bold, without tracking: "1,19 млн", not
// "1 , 1 9  млн".
TEST_F(Widgets, NumberImagesAreSetAsTheTypefaceSetsThem)
{
    for (const std::string& text : {numlib::Y(1'190'000), std::string("1 000"), std::string("+25%")}) {
        const auto number = gUI::createNumImg({.parent = root, .text = text});
        // The width runs from the left edge of the first picture to the right edge of the last, so
        // every gap between them counts. Pictures set too far apart would make the figure wider
        // than the measured text.
        const Rect first = number->childHandles().front()->boundsInParent();
        const Rect last = number->childHandles().back()->boundsInParent();
        // The outline's room on either side of the figure, 3 pixels, is no part of its width.
        EXPECT_NEAR(last.right - first.left - 6, measureText(text, {.size = 34, .isBold = true}).width, 3) << text;
        number.remove();
    }
}

TEST_F(Widgets, ReloadingARowViewEndsTheBatchesOfTheLoadBefore)
{
    int built = 0;
    const auto list = gUI::createRowView({.parent = root,
                                          .text = "Пусто",
                                          .area = {0, 0, 750, 600},
                                          .rowNum = 25,
                                          .delayRow = 10,
                                          .createItemFunc = [&](Handle<Group>, int) { ++built; }});
    // The first 10 of the 25 rows are built at once and the other 15 are left for later batches.
    EXPECT_EQ(built, 10);
    list->reload(3);
    advance(100);
    // 10 rows of the first load and 3 of the second make 13. Had the 15 delayed rows still been
    // built, the count would have gone past that.
    EXPECT_EQ(built, 13);
    EXPECT_EQ(list->row(2)->localToStage(), (Point{375, 300}));
    EXPECT_FALSE(list->find("empty"));
    // The text for an empty list appears only when a reload leaves no rows; with three rows it was
    // absent.
    list->reload(0);
    EXPECT_TRUE(list->find("empty"));
}

TEST_F(Widgets, RowsOfTheirOwnHeightsStandOneAfterAnother)
{
    const std::vector<float> heights{180, 220, 180, 180};
    const auto list = gUI::createRowView({.parent = root,
                                          .area = {0, 0, 750, 300},
                                          .rowNum = 4,
                                          .heightOf = [&](int index) { return heights[index]; },
                                          .createItemFunc = [](Handle<Group>, int) {}});
    // A row's position is its centre. Row 1 stands at 180 + 220 / 2 = 290 and row 2 at 180 + 220 +
    // 180 / 2 = 490; all four heights add up to the content's 760.
    EXPECT_EQ(list->row(1)->localToStage(), (Point{375, 290}));
    EXPECT_EQ(list->row(2)->localToStage(), (Point{375, 490}));
    EXPECT_EQ(list->view->contentSize().height, 760);
    // Row 2 begins at 400, and the content can scroll by up to 760 - 300 = 460, so the row reaches
    // the top of the view and its centre moves from 490 to 90.
    list->scrollToRow(2);
    EXPECT_EQ(list->row(2)->localToStage(), (Point{375, 90}));
}

TEST_F(Widgets, ARankingPinsTheOwnLineOnlyWhileTheListedOneIsOutOfSight)
{
    // Ten lines of 50 fit the window above the pinned line; the own line is the fifteenth.
    std::vector<gUI::RankLine> lines(30);
    for (int place = 1; place <= 30; ++place)
        lines[place - 1] = {.place = place, .cells = {std::to_string(place)}, .isOwn = place == 15};
    const auto ranking = gUI::createRankList({.parent = root,
                                              .area = {0, 0, 750, 556},
                                              .columns = {{"", 1}},
                                              .lines = lines,
                                              .own = gUI::RankLine{.place = 15, .cells = {"15"}},
                                              .hidesOwnInView = true,
                                              .rowHeight = 50});
    // The own line has index 14. At first rows 0 to 9 are in view and the pinned line shows; from
    // row 10 the window holds rows 10 to 19 and it hides; from row 20 it shows again.
    const auto own = ranking->find("own");
    EXPECT_TRUE(own->isVisible());
    ranking->list->scrollToRow(10);
    EXPECT_FALSE(own->isVisible());
    ranking->list->scrollToRow(20);
    EXPECT_TRUE(own->isVisible());

    // Replacing the lines must not cut the link between scrolling and the pinned line. That line
    // is looked up again afterwards, so the check holds whether setLines keeps the object or
    // builds another.
    ranking->setLines(lines, gUI::RankLine{.place = 15, .cells = {"15"}});
    ranking->list->scrollToRow(10);
    EXPECT_FALSE(ranking->find("own")->isVisible()) << "again after new lines";
}

TEST_F(Widgets, EachDialogCallsOneListenerOnceAndBackReachesTheOlder)
{
    // The three functions take the same options, so one scenario covers them all.
    for (const auto show : {gUI::showTextOption, gUI::showCusOption, gUI::showMultiTextOption}) {
        std::string calls;
        // The dialogs open in this order, leaving "c" on top. The listeners copy the name because
        // the loop variable is gone by the time they run, while calls is shared to keep the order
        // of the answers.
        for (const std::string name : {"a", "b", "c"})
            show({.name = name,
                  .text = "Точно?",
                  .showType = name == "a" ? gUI::ShowType::okAlone : gUI::ShowType::okAndCancel,
                  .okListener = [&, name] { calls += name + "+"; },
                  .cancelListener = [&, name] { calls += name + "-"; }});
        advance(300);
        EXPECT_FALSE(layers.popups->find("a/cancel"));
        press("c/ok");
        press("b/cancel");
        // Going back answers "a", the only dialog left, with its cancel listener although it has
        // no cancel button. The second step back finds no dialog and must not call a listener
        // again.
        back();
        back();
        EXPECT_EQ(calls, "c+b-a-");
        EXPECT_EQ(gUI::curSceneIndex(), backLevel::none);
    }
}

TEST_F(Widgets, ADialogOfAnyLengthKeepsItsButtonsOnTheStage)
{
    gUI::showTextOption({.texts = std::vector<gUI::Paragraph>(80, "Строка")});
    advance(300);
    // Eighty paragraphs are more than the dialog can show at once, yet the button's centre has to
    // stay on the stage, or no touch could close the dialog.
    EXPECT_TRUE(stageRect.contains(centerOf("ok")));
    press("ok");
    EXPECT_EQ(layers.popups->numChildren(), 0);
}

TEST_F(Widgets, AToastLetsTouchesThroughAndGoes)
{
    // A lone space does not count as input where input is required. The refusal is told by a
    // toast, which is the one examined below.
    EXPECT_EQ(numlib::inputLimit(" ", {.isRequired = true}), std::nullopt);
    advance(1050);
    EXPECT_EQ(layers.toasts->numChildren(), 1);
    // No listener is found at the centre while the toast is up, so a touch there goes to whatever
    // lies below.
    EXPECT_TRUE(stage().listenersAt(stageCenter).empty());
    advance(2000);
    EXPECT_EQ(layers.toasts->numChildren(), 0);
}

TEST_F(Widgets, AToastStaysLongerForALongerTextAndIsRenewedWhenToldAgain)
{
    gUI::toast("Имя занято");
    gUI::toast("Это имя уже занято другим чиновником, выберите другое");
    // By now the short text has gone and the longer one remains.
    advance(2000);
    EXPECT_EQ(layers.toasts->numChildren(), 1);
    // Telling the same text again adds no second toast but restarts its time. It is still there
    // 5000 after it was first told, and gone 4200 after the repeat, so only the renewal can have
    // kept it that long.
    gUI::toast("Это имя уже занято другим чиновником, выберите другое");
    EXPECT_EQ(layers.toasts->numChildren(), 1);
    advance(3000);
    EXPECT_EQ(layers.toasts->numChildren(), 1);
    advance(1200);
    EXPECT_EQ(layers.toasts->numChildren(), 0);
}

TEST_F(Widgets, ToastsOfTwoTextsStandOneAboveTheOtherWithTheNewestAtTheCentre)
{
    const auto first = gUI::toast("Будить босса могут только глава союза и заместители");
    const auto second = gUI::toast("Будить босса могут только глава союза,\nзаместители и элита");
    advance(300);
    ASSERT_TRUE(first && second);
    const Rect older = first->contentBounds(), newer = second->contentBounds();
    // Stage y grows downwards, so the older toast ending at or before the newer one's top means
    // that it stands above without overlapping.
    EXPECT_LE(older.bottom, newer.top);
    EXPECT_NEAR(newer.center().y, stageCenter.y, newer.height());
}

// Over a person at the middle of the screen, a toast steps up the least way that leaves his face in view, and the one
// told before goes above it.
TEST_F(Widgets, ToastsLeaveThePeopleOnTheScreenInView)
{
    const Rect face = Rect::around(stageCenter, {80, 90});
    layers.peopleShown = [face] { return std::vector{face}; };
    const auto first = gUI::toast("Будить босса могут только глава союза и заместители");
    const auto second = gUI::toast("Награду союза может получить только глава");
    advance(300);
    ASSERT_TRUE(first && second);
    const Rect older = first->contentBounds(), newer = second->contentBounds();
    EXPECT_FALSE(newer.overlaps(face));
    EXPECT_FALSE(older.overlaps(face));
    EXPECT_LE(older.bottom, newer.top);
    // Staying clear of the face is not enough: the newer toast must also end within 20 of the
    // face's top, so it may not move up further than needed.
    EXPECT_NEAR(newer.bottom, face.top, 20);
}

TEST_F(Widgets, AStoryReleasesItsOwnHoldOnBackHoweverItEndsAndKeepsAnOlderOne)
{
    int backs = 0;
    // This handler stays in place after it is called, so backs counts each step back that reaches
    // the screen. While a story plays the count must not move.
    gUI::sceneJump(root, backLevel::screen, [&] { ++backs; });
    const auto play = [] { return story::play({.reveal = story::Reveal::atOnce}, {{.text = "Раз"}}); };

    play();
    back();
    EXPECT_EQ(backs, 0);
    press("story/next");
    back();
    EXPECT_EQ(backs, 1);

    // Removing the story before its end is the other way out, and it too has to release the hold,
    // or this step back would be swallowed.
    play().remove();
    back();
    EXPECT_EQ(backs, 2);

    // This hold is taken before the story begins. The story's end may release only its own hold,
    // so back stays blocked until the older one is released as well.
    const Guard older = gUI::holdBack("older");
    play();
    press("story/next");
    back();
    EXPECT_EQ(backs, 2);
    older.release();
    back();
    EXPECT_EQ(backs, 3);
}

TEST_F(Widgets, APopupStandsAboveTheTutorialAndBelowTheErrorDialog)
{
    std::string pressed;
    for (const auto& [layer, name] : {std::pair{layers.guide, "guide"}, {layers.alertGroup, "alert"}})
        gUI::createCommonButton({.parent = layer,
                                 .name = name,
                                 .text = name,
                                 .x = stageCenter.x,
                                 .y = stageCenter.y,
                                 .onRelease = [&, name] { pressed += name; }});
    openPopup<Popup>();
    advance(300);
    tap(stageCenter);
    advance(300);
    EXPECT_EQ(pressed, "alert");
    // With the alert's button gone, only the popup still covers the tutorial's button at the same
    // point. The second tap therefore adds nothing to pressed.
    layers.alertGroup->removeChildren();
    tap(stageCenter);
    advance(300);
    EXPECT_EQ(pressed, "alert");
}

} // namespace

namespace {

class Copying : public EngineFixture, public testing::WithParamInterface<DeviceKind> {
protected:
    // The device kind has to be in the settings before the engine is built, so it is passed to the
    // base constructor. GetParam and on are both static and can be called that early.
    Copying() : EngineFixture(on(GetParam())) {}

    static Settings on(DeviceKind kind)
    {
        Settings settings = developmentSettings();
        settings.device = kind;
        return settings;
    }
};

TEST_P(Copying, ATextReachesTheClipboardExceptInTheSimulator)
{
    const bool isSimulator = GetParam() == DeviceKind::simulator;
    // The earlier text shows whether the clipboard was touched. In the simulator both copying and
    // clearing leave it alone, and copying shows a toast instead; on a device copying is silent.
    device.setClipboard("earlier");
    gUI::copyText("ID 42");
    EXPECT_EQ(device.clipboard(), isSimulator ? "earlier" : "ID 42");
    EXPECT_EQ(layers.toasts->numChildren(), isSimulator ? 1 : 0);
    gUI::clearClipboard();
    EXPECT_EQ(device.clipboard(), isSimulator ? "earlier" : "");
}

INSTANTIATE_TEST_SUITE_P(Devices, Copying,
                         testing::Values(DeviceKind::android, DeviceKind::ios, DeviceKind::simulator));

} // namespace
