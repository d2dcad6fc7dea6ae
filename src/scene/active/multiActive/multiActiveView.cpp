/*
 * Builds the main screen of one universal event and fits it to the day's phase and the player's
 * claims. The entry's answer is mapped into the model first, then the widgets are laid out. Only
 * after that do showPhase and refreshRedImg run, because they work through the handles to the
 * countdown plate, the enter button and the rewards button that the layout sets. The buttons lead
 * on to the popups and the target view, which work on this screen's own model.
 */
#include "scene/active/multiActive/multiActiveView.hpp"

#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/timelib.hpp"
#include "scene/active/multiActive/eventPopups.hpp"
#include "scene/active/multiActive/targetView.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace multiActive {
namespace {

constexpr Point itemsAt{110, 230};
constexpr Point enterAt{stageCenter.x, 640};
constexpr float countdownY = 790;
constexpr float nameY = 880, plainY = 920, plainWidth = 650;
/// Behind the name, the description and the dates, clear of the countdown above and the buttons below.
constexpr Rect shadeArea{25, 838, 725, 1196};
constexpr float datesY = 1110, hoursY = 1150;
constexpr float buttonsY = 1240;

} // namespace

void MultiActiveView::create()
{
    const auto [id, enterData] = model().params<UniversalEventParams>();
    // Kept in the view for showPhase, which createMainView calls at its end.
    activeID = id;
    gMusic().rePlayBGM("find");
    // The entry was answered before the screen opened, so its points and counts are taken from the
    // parameters without another request.
    model().mappingEnter(enterData);
    createMainView(id);
}

void MultiActiveView::createMainView(int id)
{
    // Requests and claim checks read the id from the model, so it has to be there before
    // refreshRedImg or a button sends anything.
    model().data.activeID = id;
    // An event without a schedule still gets a screen: an empty schedule stands in for it, and the
    // title falls back to the general wording.
    const auto schedule = model().getMultiActiveTimeConfig(id).value_or(ActiveTimeDetail{});
    // The title names the event as its icon and its notices do.
    const auto frame =
        gUI::createScreenFrame({.parent = this,
                                .text = schedule.name.empty() ? "Праздничное событие" : schedule.name.str(),
                                .path = packPath(id, "bg1.jpg"),
                                .onClose = gUI::homeORmap});
    content = frame->content;

    const auto items = ui::newButton(
        {.parent = content, .name = "items", .path = packPath(id, "btn1.png"), .x = itemsAt.x, .y = itemsAt.y});
    items->onRelease = [this] { openItems(1); };
    animations::breathingScale(items, {.showScale = 1, .hideScale = 0.95f});

    enterButton = ui::newButton({.parent = content,
                                 .name = "enter",
                                 .path = packPath(id, "btn2.png"),
                                 .pathOver = packPath(id, "btn2_over.png"),
                                 .x = enterAt.x,
                                 .y = enterAt.y});
    enterButton->onRelease = [this] { activeView(); };
    // Hidden until showPhase decides: before today's hours it waits for the opening time, and
    // after the event is over it stays hidden.
    enterButton->setVisible(false);
    animations::breathingScale(enterButton, {.showScale = 1, .hideScale = 0.95f});

    countdownPlate = gUI::createPlate({.parent = content,
                                       .name = "countdown",
                                       .kind = gUI::PlateKind::pill,
                                       .width = 460,
                                       .height = 52,
                                       .x = stageCenter.x,
                                       .y = countdownY});

    // The plate is placed by its centre, so the edges 25 to 725 become a width of 700 around x
    // 375. It is added before the texts so that they lie over it.
    gUI::createPlate({.parent = content,
                      .kind = gUI::PlateKind::shade,
                      .width = shadeArea.width(),
                      .height = shadeArea.height(),
                      .x = shadeArea.center().x,
                      .y = shadeArea.center().y});
    ui::newStrokeText({.parent = content,
                       .name = "name",
                       .text = schedule.name,
                       .size = 32,
                       .color = gColor::golden,
                       .isBold = true,
                       .x = stageCenter.x,
                       .y = nameY});
    // Anchored at its top, so a longer description grows downwards from 920. The dates stay fixed
    // at 1110, which leaves about 190 units for the wrapped text.
    ui::newText({.parent = content,
                 .name = "plain",
                 .text = schedule.plain,
                 .size = 22,
                 .width = plainWidth,
                 .x = stageCenter.x,
                 .y = plainY,
                 .anchor = anchor::top});
    gUI::createValueLine({.parent = content,
                          .name = "dates",
                          .text = "Время проведения события: ",
                          .value = timelib::formatDays(schedule.aStart, schedule.aEnd),
                          .valueColor = gColor::deepYellow,
                          .x = stageCenter.x,
                          .y = datesY,
                          .anchor = anchor::center});
    gUI::createValueLine({.parent = content,
                          .name = "hours",
                          .text = "Часы проведения: ",
                          .value = timelib::formatHours(schedule.pStart, schedule.pEnd),
                          .valueColor = gColor::deepYellow,
                          .x = stageCenter.x,
                          .y = hoursY,
                          .anchor = anchor::center});

    gUI::createCommonButton({.parent = content,
                             .name = "exchange",
                             .text = "Лавка",
                             .btnType = gUI::Btn::jade,
                             .x = 200,
                             .y = buttonsY,
                             .onRelease = [this] { openPointsExchange(model()); }});
    rewardsButton = gUI::createCommonButton({.parent = content,
                                             .name = "rewards",
                                             .text = "Награда",
                                             .btnType = gUI::Btn::gold,
                                             .x = stageSize.width - 200,
                                             .y = buttonsY,
                                             .onRelease = [this] {
                                                 // The claims are asked for first, so the panel opens
                                                 // on fresh places and states. Closing it asks again,
                                                 // since a reward claimed inside changes the dot.
                                                 model().reqMyInfo(whileShown([this] {
                                                     openRankRewards(model(), whileShown([this] { refreshRedImg(); }));
                                                 }));
                                             }});
    // No dot is shown until the claims have been answered.
    gUI::setRedDot(rewardsButton, false);
    showPhase();
    refreshRedImg();
}

// Meant to run once for a screen: it adds a new text to the plate each time, so a second call
// would lay one text over another.
void MultiActiveView::showPhase()
{
    const auto status = model().getTimeStatus(activeID);
    const auto text = ui::newText({.parent = countdownPlate, .name = "text", .size = 24, .color = gColor::lightWhite});
    switch (status.state) {
    case eventPhase::Daily::beforeHours: {
        // The opening is fixed as a moment, and the time left is worked out anew on each tick, so
        // a late or missed tick adds no error. With 90 seconds left at 36000 the opening is 36090,
        // and a tick at 36030 shows 60. The clamp to 0 keeps a tick after the opening from showing
        // a negative time.
        const Seconds opening = timelib::getCurTime() + status.left;
        const auto write = [text, opening] {
            text->setText("До начала осталось: " +
                          timelib::format(std::max<Seconds>(opening - timelib::getCurTime(), 0)));
        };
        // Written once by hand so that the plate is not empty before the first tick.
        write();
        gFunc::everySecond(text, write);
        gFunc::atGameTime(countdownPlate, opening, [this] {
            enterButton->setVisible(true);
            countdownPlate->setVisible(false);
        });
        break;
    }
    // The plate stays and carries the notice in place of a countdown.
    case eventPhase::Daily::over:
        text->setText(std::string(eventKit::eventOverText));
        text->setColor(gColor::red);
        break;
    // In the remaining states there is nothing to count down to, so the way to the target is open
    // at once.
    default: countdownPlate->setVisible(false); enterButton->setVisible(true);
    }
}

// Needs rewardsButton to exist, so createMainView calls it last. The dot changes only when the
// answer comes, and the result is also kept in the model as isExistRed.
void MultiActiveView::refreshRedImg()
{
    model().reqMyInfo(whileShown([this] {
        model().data.isExistRed = model().getRed();
        gUI::setRedDot(rewardsButton, model().data.isExistRed);
    }));
}

void MultiActiveView::activeView(std::optional<int> shopPropID)
{
    // The target view is added only from the answer, when the model already holds the health,
    // ranks and notices it was sent.
    model().reqIntoActive(whileShown([this, shopPropID] { add<TargetView>(*this, model(), shopPropID); }));
}

void MultiActiveView::openItems(int tab)
{
    // With isChange on, the popup passes the bag's choice to activeView itself, so no listener is
    // given.
    openItemPopup(*this, model(), {.openIndex = tab, .isChange = true, .curScene = backLevel::screen});
}

} // namespace multiActive
