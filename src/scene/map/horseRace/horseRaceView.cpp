/*
 * Builds the race's main screen and keeps it in step with the event's clock. create() places the
 * squad's area and a bottom panel; isExistTroops() fills the area according to whether the model
 * has a squad, and refreshActivityType() writes the countdown for the current phase. When the
 * phase changes, and at midnight, the server is asked again and both run anew. The area and the
 * countdown's group must be created before these methods run, as they use them without a check.
 */
#include "scene/map/horseRace/horseRaceView.hpp"

#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/eventKit/eventPhase.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/timelib.hpp"
#include "scene/map/horseRace/eventPanels.hpp"
#include "scene/map/horseRace/raceLayer.hpp"
#include "scene/map/horseRace/squadArea.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numberText.hpp"

namespace horseRace {
namespace {

constexpr Rect bottomPanel{20, 920, 730, 1314};
constexpr float textWidth = 650;

} // namespace

void HorseRaceView::create()
{
    gMusic().rePlayBGM("horseRace");
    // Back does nothing while the screen is open, and only while it is.
    gUI::holdBack(this);
    const auto frame = gUI::createScreenFrame({.parent = this,
                                               .text = "Забег",
                                               .path = std::string(backdrop),
                                               .rules = model().getHorseRule(),
                                               .onClose = gUI::homeORmap});
    squadArea = frame->content->add<SquadArea>(*this, model());
    createBottomPanel(frame->content);
    isExistTroops();
    // The forming day's end, the day's hours and midnight change what the screen offers: it asks the server again.
    gFunc::atEachBoundary(
        this,
        [this] {
            // The earlier of the next change and midnight is taken: a change at 18:00 comes first,
            // and with no change ahead midnight remains.
            const Seconds midnight = timelib::get24Sec();
            return std::optional(std::min(model().phase.nextChange().value_or(midnight), midnight));
        },
        [this] {
            model().reqEnter(whileShown([this] {
                // Both run on the answer and not at the boundary itself, so they draw from the
                // renewed model.
                refreshActivityType();
                isExistTroops();
            }));
        });
}

void HorseRaceView::isExistTroops()
{
    if (!model().hasSquad()) {
        model().noteJoined(false);
        squadArea->showNoSquad();
    } else {
        existTroopsFunction();
    }
    refreshRedImg();
}

void HorseRaceView::existTroopsFunction(std::optional<std::string> teamName)
{
    squadArea->showSquad(teamName);
}

void HorseRaceView::refreshRedImg()
{
    // createBottomPanel() makes the button as its last step, hence the test. The dot needs both
    // conditions: a waiting prize alone doesn't light it.
    if (rewardsButton)
        gUI::setRedDot(rewardsButton, model().intoHorseInfo.isPrizeWaiting && model().phase.getComputetime());
}

void HorseRaceView::openRace()
{
    add<RaceLayer>(model(), *this);
}

void HorseRaceView::createBottomPanel(Handle<Group> parent)
{
    const auto panel = gUI::createPlate({.parent = parent,
                                         .name = "about",
                                         .kind = gUI::PlateKind::panel,
                                         .width = bottomPanel.width(),
                                         .height = bottomPanel.height(),
                                         .x = bottomPanel.center().x,
                                         .y = bottomPanel.center().y});
    // Without a schedule a default one is used, so the panel is still drawn.
    const auto schedule = model().phase.schedule().value_or(ActiveTimeDetail{});
    // Positions on the plate count from its centre: the text begins at -325, and with a height of
    // 394 the column's top lies at -173.
    const float left = -textWidth / 2;
    const auto line = [&](std::string text, Color color = gColor::lightWhite) {
        return ui::newText({.parent = panel,
                            .text = std::move(text),
                            .size = 20,
                            .color = color,
                            .width = textWidth,
                            .anchor = anchor::left});
    };
    // formingEnds() closes the first period and opens the second, so the two lines meet without a
    // gap.
    layout::column(
        {gUI::createHeading({.parent = panel, .text = "Забег", .width = textWidth}),
         line("Пока идёт сбор отрядов, их можно свободно собирать; когда сбор закончится, все участники отряда "
              "выходят на забеги.",
              gColor::muted),
         line("Сбор отрядов: " + timelib::formatPeriod(schedule.aStart, model().formingEnds())),
         line("Забеги: " + timelib::formatPeriod(model().formingEnds(), schedule.aEnd)), line(model().playingHours())},
        {.gap = 10, .x = left, .y = -bottomPanel.height() / 2 + 24, .anchor = anchor::topLeft});
    // Must exist before refreshActivityType(), which writes into it.
    countdownLine = newGroup(panel, 0, bottomPanel.height() / 2 - 124);
    countdownLine->setName("countdown");
    refreshActivityType();

    gUI::createCommonButton({.parent = panel,
                             .name = "shop",
                             .text = "Лавка события",
                             .btnType = gUI::Btn::jade,
                             .width = 280,
                             .x = -160,
                             .y = bottomPanel.height() / 2 - 60,
                             .onRelease = [this] { openShop(model()); }});
    rewardsButton = gUI::createCommonButton({.parent = panel,
                                             .name = "rewards",
                                             .text = "Рейтинговые награды",
                                             .btnType = gUI::Btn::gold,
                                             .width = 280,
                                             .x = 160,
                                             .y = bottomPanel.height() / 2 - 60,
                                             .onRelease = [this] { openRewards(model(), *this); }});
}

void HorseRaceView::refreshActivityType()
{
    const auto holder = countdownLine;
    // Emptying the holder first leaves one line in it, whichever state wrote the last. The
    // contest's end callback copies write and runs after this method has returned, so holder is
    // captured by value.
    const auto write = [holder](std::string caption) {
        holder->removeChildren();
        return gUI::createValueLine({.parent = holder,
                                     .text = std::move(caption),
                                     .size = 22,
                                     .color = gColor::yellow,
                                     .valueColor = gColor::green,
                                     .x = -textWidth / 2});
    };
    const auto status = model().phase.getTimeStatus2();
    // The end is fixed once and the clock is subtracted from it at each tick, so a late tick
    // causes no drift. With 90 seconds left at 1000 the end is 1090: at 1030 the line shows 60
    // seconds, and past the end max() holds it at 0.
    const Seconds endsAt = timelib::getCurTime() + status.left;
    const auto count = [=](std::string caption, Callback<> onEnd) {
        const auto line = write(std::move(caption));
        const auto show = [=] {
            line->setValue(timelib::format(std::max<Seconds>(endsAt - timelib::getCurTime(), 0)));
        };
        show();
        // Both timers are bound to the line they serve, not to the view, since write() replaces
        // the line.
        gFunc::everySecond(line, show);
        gFunc::atGameTime(line, endsAt, std::move(onEnd));
    };
    using eventPhase::Forming;
    switch (status.state) {
    // The callback is empty because the end of forming is also a boundary watched in create(),
    // which asks the server and then rewrites this line.
    case Forming::forming: return count("До конца сбора отрядов осталось: ", [] {});
    case Forming::contest:
        return count(std::string(eventKit::endCountdownText), [this, write] {
            write(std::string(eventKit::eventOverText));
            // Set before isExistTroops(), whose squad area was given the same model. The end is
            // shown here at once, without waiting for an answer from the server.
            model().isActivityFinish = true;
            isExistTroops();
        });
    case Forming::over: write(std::string(eventKit::eventOverText)); break;
    // Like the state before it, this one has no countdown: the text stays until the next
    // boundary's answer calls this method again.
    case Forming::afterHours: write("Сегодняшнее событие завершено"); break;
    }
}

} // namespace horseRace
