// The layer over each map level: title and rules, the top bar with the enthusiasm, the way out, the holdings and the
// institutes' entrances on the overview, the zoom, the level picker, the notice strip and the announcement.
#include "scene/home/capital/capitalLevel.hpp"

#include "data/serverData.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/awards/restorePopup.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/recordStrip.hpp"
#include "model/labels.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/items.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "scene/home/capital/capitalArt.hpp"
#include "scene/home/capital/noticeItem.hpp"
#include "ui/gColor.hpp"
#include "ui/gMusic.hpp"
#include "ui/maskLayer.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace capital {
namespace {

constexpr float barY = 140;
/// The button that adds enthusiasm, and what it keeps clear of the texts on either side.
constexpr float plusDiameter = 40, plusGap = 10;
// One press of a zoom button changes the scale by 4 steps of 0.1, that is by 0.4, in 4 × 20 = 80
// ms.
constexpr float zoomStep = 0.1f;
constexpr int zoomSteps = 4;
constexpr Millis zoomInterval = 20;
constexpr float pickerY = 222;
constexpr float pickerRowHeight = 56;
constexpr float pickerListY = pickerY + 30;
/// The list slides so far every step, in so many steps, while it fades in or out.
constexpr float pickerSlide = 25;
// The slide covers 5 × 25 = 125 in 5 × 20 = 100 ms, so it is over well before the fade of 500 ms.
constexpr int pickerSlideSteps = 5;
constexpr Millis pickerStepTime = 20, pickerFade = 500;
constexpr float pickerShade = 0.6f, pickerWidth = 300;
constexpr Millis tickerStep = 20;
// Per tick of 20 ms, which makes 250 a second.
constexpr float tickerSpeed = 5;
constexpr float tickerWidth = 650, tickerHeight = 56, tickerStart = 560, tickerGap = 100;
constexpr float cloudHeight = 120;

struct Entrance {
    Kind kind;
    Point at;
};
constexpr Entrance entrances[] = {
    {Kind::culture, {210, 1150}}, {Kind::politics, {375, 1175}}, {Kind::trade, {540, 1150}}};

} // namespace

void CapitalLevel::createLevelTop()
{
    // The clouds are added before the top layer, so the panels and buttons lie over them.
    if (kind == Kind::residence)
        addClouds();
    const auto layer = newGroup(this, 0, 0);
    layer->setName("top");
    newImageRect(layer, art::path("topPanel"), {stageSize.width, 252}, stageCenter.x, 126);
    // The footing of what stands below the map: the top's panel, upside down.
    const float foot = stageSize.height - mapBottom();
    newImageRect(layer, art::path("topPanel"), {stageSize.width, foot}, stageCenter.x, stageSize.height - foot / 2)
        ->setScale(1, -1);
    newImage(layer, art::path(fmt::format("title{}", static_cast<int>(kind))), stageCenter.x, 52);
    gUI::Rules rules;
    for (const ::RuleLine& line : model().getRuleText(kind))
        rules.push_back(line);
    gUI::createRuleBtn({.parent = layer, .rules = rules, .style = 20, .x = 56, .y = 52});
    ui::newText({.parent = layer,
                 .texts = {{"Мой ранг: "}, {player::getOfficeName(), gColor::deepYellow}},
                 .size = 22,
                 .x = 30,
                 .y = barY - 40,
                 .anchor = anchor::left});
    // Holds the values that change. It must exist before refreshTop runs at the end of this
    // method, as refreshTop empties and refills it.
    topValues = newGroup(layer, 0, 0);
    // The overview has the way home, the holdings and the entrances; on the other kinds the same
    // corner holds a button that leads back to the overview.
    if (kind == Kind::residence) {
        gUI::createRoundButton(
            {.parent = layer, .x = stageSize.width - 52, .y = 52, .onRelease = [] { gUI::homeORmap(); }});
        const auto holdings = holdingsButton = newGroup(layer, 66, 1160);
        holdings->setName("holdings");
        newImageRect(holdings, art::path("holdings"), {96, 96}, 0, 0);
        gFunc::setTap(holdings, [this] {
            // The holdings open only from the reply to the request. The callback handed to them
            // brings the bar and the red dot up to date, since both are drawn from the model and
            // do not follow it by themselves.
            model().reqTerritorial(false, whileShown([this] {
                                       view.openHoldings([this] {
                                           refreshTop();
                                           gUI::setRedDot(holdingsButton, model().isShowRed(), Point{30, -30});
                                       });
                                   }));
        });
        gUI::setRedDot(holdings, model().isShowRed(), Point{30, -30});
        for (const Entrance& entrance : entrances) {
            const auto door = newImageRect(layer, art::path(fmt::format("enter{}", static_cast<int>(entrance.kind))),
                                           {150, 116}, entrance.at.x, entrance.at.y);
            // The entrance's kind is captured under its own name on purpose: without it, kind in
            // the lambda would be this level's member, and the door would lead back to the level
            // it stands on.
            gFunc::setTap(door, [this, kind = entrance.kind] { view.changeHouseType(kind); },
                          {.name = fmt::format("enter{}", static_cast<int>(entrance.kind)),
                           .pressedScale = 0.9f,
                           .normalScale = 1});
        }
    } else {
        gUI::createRoundButton({.parent = layer,
                                .name = "close",
                                .glyph = gUI::Glyph::back,
                                .x = stageSize.width - 52,
                                .y = 52,
                                .onRelease = [this] { view.changeHouseType(Kind::residence); }});
    }
    addZoomButtons();
    refreshTop();
}

void CapitalLevel::addClouds()
{
    // Two layers drift across the upper map and start again at the left, one in 80 s and the other in 160 s, along
    // the rows without buildings.
    const std::pair<float, Millis> layers[] = {{330, 80'000}, {450, 160'000}};
    // The number picks the picture and then the name, and grows only in setName, so both use the
    // same value: cloud1, then cloud2.
    for (int n = 1; const auto& [y, crossing] : layers) {
        const auto cloud = newImage(this, art::path(fmt::format("cloud{}", n)), -210, y);
        cloud->setName(fmt::format("cloud{}", n++));
        cloud->setAlpha(0.8f);
        // Runs from 210 left of the stage to 210 right of it, so that the jump back to the start
        // happens beyond the edges.
        cloud->tween({.x = stageSize.width + 210, .time = crossing, .iterations = forever});
        rideDecorRows(cloud, cloudHeight);
    }
}

void CapitalLevel::refreshTop()
{
    topValues->removeChildren();
    // The timer goes with the group it runs on, so each refresh has a group of its own.
    const auto values = newGroup(topValues, 0, 0);
    // Called before the texts are built, because they read the energy and the time of the next
    // settlement from the model.
    model().getRecoverTime();
    // A value after its label, in small letters where the player holds none: «Моя резиденция: нет».
    const bool holdsNone = model().ownHouseLevel < 0;
    ui::newText({.parent = values,
                 .texts = {{"Моя резиденция: "},
                           {holdsNone ? std::string("нет") : model().getName(Kind::residence, model().ownHouseLevel),
                            gColor::deepYellow}},
                 .size = 22,
                 .x = 30,
                 .y = barY - 6,
                 .anchor = anchor::left});
    // Shows the count and its limit while there is energy, otherwise the time left until the next
    // settlement. It is a lambda because the timer below asks for it again every second.
    const auto value = [this] {
        if (model().ownEnergy > 0)
            return fmt::format("{}/{}", numlib::grouped(model().ownEnergy),
                               model().ratesOf(model().ownHouseLevel).limit);
        return timelib::format(model().myNextSettlement() - timelib::getCurTime());
    };
    const auto energy = ui::newText({.parent = values,
                                     .name = "energy",
                                     .texts = {{"Боевой дух: "}, {value(), gColor::green}},
                                     .size = 22,
                                     .x = 30,
                                     .y = barY + 28,
                                     .anchor = anchor::left});
    const auto plus = gUI::createRoundButton({.parent = values,
                                              .name = "addEnergy",
                                              .glyph = gUI::Glyph::plus,
                                              .diameter = plusDiameter,
                                              .y = barY + 28,
                                              .onRelease = [this] { offerEnthusiasm(); }});
    // The rates are asked for with ownHouseLevel even when it is negative, that is when the player
    // holds no residence, so ratesOf has to accept such a level.
    const auto perHour =
        ui::newText({.parent = values,
                     .text = fmt::format("(+{} ед. в час)", model().ratesOf(model().ownHouseLevel).perHour),
                     .size = 20,
                     .color = gColor::muted,
                     .y = barY + 28,
                     .anchor = anchor::left});
    // The button keeps its distance from the figure as the figure grows, a countdown as a count.
    const auto place = [energy, plus, perHour] {
        // A text 200 wide puts the button's centre at 30 + 200 + 10 + 20 = 260 and the hourly rate
        // at 260 + 20 + 10 = 290.
        const float plusX = 30 + energy->localBounds().width() + plusGap + plusDiameter / 2;
        plus->setPosition({plusX, barY + 28});
        perHour->setPosition({plusX + plusDiameter / 2 + plusGap, barY + 28});
    };
    // The button and the rate are created without an x, so they need this first call before the
    // timer takes over.
    place();
    values->every(1000, [this, energy, value, place] {
        // When the countdown has run out, the model is asked to work out the recovery again before
        // the text is set, so that the new text shows its result.
        if (model().myNextSettlement() - timelib::getCurTime() <= 0)
            model().getRecoverTime();
        energy->setRuns({{"Боевой дух: "}, {value(), gColor::green}});
        // The text's width may have changed with its new value, so the placing has to follow
        // setRuns.
        place();
    });
}

// Offers drums in one of three ways: a toast when the player has no entry for them, a popup for
// choosing how many when he has more than one, and a plain question for a single one. The last two
// spend them through the same use function, which redraws the bar once the reply arrives.
void CapitalLevel::offerEnthusiasm()
{
    const Amount held = userModel().propNumber(Item::warDrum);
    const auto use = [this](int count) {
        model().reqUseProp(Item::warDrum, count, 0, whileShown([this] { refreshTop(); }));
    };
    // Tests for an entry, not for a count. An entry with a count of 0 passes on to the single-item
    // question, where the check on confirming catches it.
    if (!userModel().props.contains(Item::warDrum))
        return void(gUI::toast("Не хватает предметов"));
    if (held > 1)
        return gUI::holdBack(view.add<gUI::RestorePopup>(Item::warDrum, static_cast<int>(held), use));
    // The row is looked up only if it exists; otherwise the name stays empty and the toast ends
    // after its colon.
    const std::string name = serverData().tables().table<PropRow>().contains(Item::warDrum)
                                 ? serverData().tables().table<PropRow>().at(Item::warDrum).name.str()
                                 : std::string();
    gUI::holdBack(gUI::createItemFrame({.prop = Item::warDrum,
                                        .text1 = "Потратить",
                                        .text2 = ", чтобы пополнить боевой дух?",
                                        .okListener = [use, name] {
                                            // The count is read again on confirming, since the
                                            // drums may have been spent while the question was
                                            // open.
                                            if (userModel().propNumber(Item::warDrum) < 1)
                                                return void(gUI::toast("Не хватает: " + name));
                                            use(1);
                                        }}));
}

void CapitalLevel::addZoomButtons()
{
    const float y = kind == Kind::residence ? 1160 : 1260;
    // Only one of the two buttons is shown at a time. A press hides both and brings up the
    // opposite one greyed, until the zoom is done. The lambda reads zoomIn and zoomOut when it is
    // pressed, so it may be written before they are assigned.
    const auto step = [this](float direction) {
        zoomIn->setVisible(false);
        zoomOut->setVisible(false);
        const auto other = direction > 0 ? zoomOut : zoomIn;
        other->setVisible(true);
        other->setGray(true);
        // Rounding to one decimal keeps the float error of repeated 0.1 steps from piling up. The
        // scale is read afresh on each tick, so zoomMap must have stored the previous one: 0.5
        // then goes through 0.6, 0.7 and 0.8 to 0.9.
        every(
            zoomInterval, [this, direction] { zoomMap(std::round((currentScale + direction * zoomStep) * 10) / 10); },
            zoomSteps);
        // Waits as long as the four zoom ticks take together, 80 ms.
        after(zoomInterval * zoomSteps, [other] { other->setGray(false); });
    };
    zoomIn = gUI::createRoundButton({.parent = this,
                                     .name = "zoomIn",
                                     .glyph = gUI::Glyph::plus,
                                     .x = stageSize.width - 60,
                                     .y = y,
                                     .onRelease = [step] { step(1); }});
    zoomOut = gUI::createRoundButton({.parent = this,
                                      .name = "zoomOut",
                                      .glyph = gUI::Glyph::minus,
                                      .x = stageSize.width - 60,
                                      .y = y,
                                      .onRelease = [step] { step(-1); }});
    // A map that opens above 0.7 counts as close and offers only the way out; at 0.7 or below it
    // offers only the way in.
    const bool isClose = currentScale > 0.7f;
    zoomIn->setVisible(!isClose);
    zoomOut->setVisible(isClose);
}

// Levels are counted from 1 here and in pickLevel, while the names are indexed from 0, hence the -
// 1. The mask is created before the list and the caption is raised last, which gives the stacking:
// map, shade, list, caption.
void CapitalLevel::createLevelPicker(int jumpLevel)
{
    pickerCaption = newGroup(this, stageCenter.x, pickerY);
    pickerCaption->setName("picker");
    newImageRect(pickerCaption, art::path("pickerPlate"), {300, 52}, 0, 0);
    const auto caption = ui::newText(
        {.parent = pickerCaption, .text = model().getName(kind, jumpLevel - 1), .size = 24, .fitWidth = 230, .x = -14});
    newImage(pickerCaption, art::path("arrow"), 124, 0);
    // A drop-down on a ground of its own, over the map, which is shaded and closes it on a touch while it is open.
    pickerMask = ui::newMaskLayer(this, pickerShade);
    pickerMask->onRelease = [this] { closePicker(); };
    pickerMask->setVisible(false);
    pickerList = newGroup(this, stageCenter.x, pickerListY);
    pickerList->setName("pickerList");
    pickerList->setVisible(false);
    const auto names = model().listLevelName(kind);
    // The list's origin is the middle of its top edge, so the ground grows downwards with the
    // number of names: 5 names make it 5 × 56 = 280 high.
    const Rect ground{-pickerWidth / 2, 0, pickerWidth / 2, static_cast<float>(std::ssize(names)) * pickerRowHeight};
    newRoundedRect(pickerList, ground.inset(-8), 10, gColor::lacquer)->setStroke(gColor::goldLine, 1.5f);
    for (int level = 1; level <= std::ssize(names); ++level) {
        // Centres the row in its slot: level 1 at 28, level 2 at 84.
        const auto row = newGroup(pickerList, 0, (static_cast<float>(level) - 0.5f) * pickerRowHeight);
        newImageRect(row, art::path("pickerRow"), {pickerWidth, pickerRowHeight - 4}, 0, 0);
        ui::newText({.parent = row, .text = names[level - 1], .size = 22, .fitWidth = 270});
        // The name is copied into the lambda, because the list of names is a local that is gone by
        // the time of the tap. The caption changes at once, without waiting for the map's reply.
        gFunc::setTap(row,
                      [this, level, caption, name = names[level - 1]] {
                          caption->setText(name);
                          pickLevel(level);
                      },
                      {.name = fmt::format("level{}", level)});
    }
    gFunc::setTap(pickerCaption, [this] {
        // A tap on the caption closes an open list, but reopens one that is still fading out.
        if (pickerList->isVisible() && !isPickerClosing)
            return closePicker();
        openPicker();
    });
    // The list comes down from under the caption, which stands clear of the shade.
    pickerCaption->toFront();
}

void CapitalLevel::openPicker()
{
    // It fades in while it comes down from under the caption.
    isPickerClosing = false;
    // A closing fade may still be running; left alone, it would go on pulling the alpha to 0 and
    // hide the list that has just been reopened.
    pickerList->cancelTweens();
    pickerList->setVisible(true);
    pickerList->setAlpha(0);
    // Starts 125 above the resting place, at 252 - 125 = 127, which the five steps of 25 make up
    // exactly. The position is set outright, so it does not matter where an interrupted slide left
    // the list.
    pickerList->setY(pickerListY - pickerSlide * pickerSlideSteps);
    pickerList->tween({.alpha = 1, .time = pickerFade});
    pickerMask->cancelTweens();
    pickerMask->setVisible(true);
    pickerMask->setAlpha(0);
    pickerMask->tween({.alpha = pickerShade, .time = pickerFade});
    slidePicker(pickerSlide);
}

void CapitalLevel::closePicker()
{
    // A second close during the fade does nothing, so the fade and the slide are not started over.
    if (!pickerList->isVisible() || isPickerClosing)
        return;
    isPickerClosing = true;
    pickerList->cancelTweens();
    // The list stays visible until the fade ends, and isPickerClosing marks that stretch for the
    // caption's tap. Y is then set to the resting place outright, as a close that cuts the opening
    // slide short would leave it off.
    pickerList->tween({.alpha = 0, .time = pickerFade, .onComplete = [this] {
                           pickerList->setVisible(false);
                           pickerList->setY(pickerListY);
                           isPickerClosing = false;
                       }});
    pickerMask->cancelTweens();
    pickerMask->tween({.alpha = 0, .time = pickerFade, .onComplete = [this] { pickerMask->setVisible(false); }});
    slidePicker(-pickerSlide);
}

void CapitalLevel::slidePicker(float step)
{
    // The previous slide is stopped first; two running together would add up their steps and take
    // the list past its place.
    pickerSlider.cancel();
    pickerSlider = pickerList->every(pickerStepTime, [this, step] { pickerList->moveBy(0, step); }, pickerSlideSteps);
}

void CapitalLevel::pickLevel(int level)
{
    closePicker();
    const Grid& layout = grid();
    // Levels from the third on start 2 before the last row of the level above: with last[1] = 40,
    // level 3 starts at 38. The first two are set apart, since level - 2 would be a negative index
    // for level 1, and level 2 starts right on last[0].
    const int start = level == 1 ? 1 : level == 2 ? layout.last[0] : layout.last[level - 2] - 2;
    // The view is built only when the map's data has arrived. start and level are captured by
    // value, as this method has long returned by then.
    model().reqMap(kind, computePoint(layout, start + 14, 3),
                   whileShown([this, start, level] { createView(start, Direction::down, Mode::restart, level); }));
}

void CapitalLevel::rebuildNoticeStrip()
{
    // The strip can be rebuilt any number of times; the old one goes first, so that two do not lie
    // on top of each other.
    if (noticeStrip)
        noticeStrip.remove();
    noticeStrip = gUI::createRecord(
        {.parent = this,
         .initData = noticeRecords(model(), model().battleNotices),
         .height = 180,
         .checkMoreFunc = [this](Callback<gUI::Records> done) {
             // The records are made again from the model after the reply, so the strip gets the
             // notices as they stand then and not those it was built with.
             model().reqGetNotice(whileShown([this, done] { done(noticeRecords(model(), model().battleNotices)); }));
         }});
}

void CapitalLevel::startTicker()
{
    const auto banner = newGroup(this, stageCenter.x, 0);
    banner->setName("ticker");
    rideDecorRows(banner, tickerHeight);
    const auto strip = newImageRect(banner, art::path("tickerBar"), {800, tickerHeight}, 0, 0);
    // The bar starts with no width and unrolls sideways from its middle, while the window over it
    // fades in a little more slowly.
    strip->setScale(0, 1);
    strip->tween({.xScale = 1, .alpha = 1, .time = 1200});
    const auto clip = newContainer(banner, {tickerWidth, tickerHeight}, 0, 0);
    // The line runs through the window, which cuts it where it comes in and where it goes out.
    clip->mayOverlap = true;
    clip->setAlpha(0);
    clip->tween({.alpha = 1, .time = 1500});
    // tickerStart is measured from the window's left edge, but the clip's origin is its centre, so
    // the line begins at 560 - 325 = 235.
    const auto line = newGroup(clip, tickerStart - tickerWidth / 2, 0);
    float x = 0, widths = 0;
    for (const std::string& text : model().getActivityText()) {
        const auto shown = ui::newText({.parent = line, .text = text, .size = 24, .x = x, .anchor = anchor::left});
        widths += shown->localBounds().width();
        // A text can be placed only once the one before it is measured: after a first text 200
        // wide, the second starts at 200 + 100 = 300.
        x += shown->localBounds().width() + tickerGap;
    }
    // The timer belongs to the banner and goes with it when it is removed. The handles and the
    // width are captured by value, because they are locals of a method that returns at once.
    banner->every(tickerStep, [banner, clip, strip, line, widths] {
        line->moveBy(-tickerSpeed, 0);
        if (line->position().x >= -widths - tickerWidth / 2)
            return;
        clip->tween({.alpha = 0, .time = 500});
        strip->tween({.alpha = 0, .time = 2000, .onComplete = [banner] { banner.remove(); }});
    });
}

} // namespace capital
