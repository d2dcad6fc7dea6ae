/*
 * Builds a task's card from its state, the event's times and one phase. The constructor adds the
 * picture with its head count, then the terms with the countdown, then the button, and hands
 * `onPress` to that button. The phase picks the button's caption and availability and the
 * countdown's caption and end. Nothing here updates the card when the phase changes, apart from
 * the countdown text it starts.
 */
#include "scene/map/cabinet/taskCard.hpp"

#include "engine/display/image.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/player.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace cabinet {
namespace {

// Measured from the card's middle, as are the other positions here. The card is 710 wide, so its
// edges lie at -355 and 355.
constexpr float pictureX = -245;
constexpr float textX = -130;
// Lines start at -130 and may reach 335, which leaves 20 before the card's right edge.
constexpr float textWidth = 465;
/// Of the lines beside the button.
constexpr float narrowWidth = 280;
// The button is 186 wide, so it begins at 248 - 93 = 155. A line of `narrowWidth` ends at -130 +
// 280 = 150, just short of it.
constexpr Point buttonAt{248, 72};

constexpr int entrySeal = 461, middleSeal = 462, highSeal = 463;
// Indexed by the number of the phase, so the order must follow that of `Phase`. `Phase::over` is
// not looked up here; its text is set in `addTerms`.
constexpr std::array phaseCaptions{"До начала: ", "До конца отправки: ", "До итогов: ", "До конца наград: "};

/// Until the dispatch ends the button sends advisers; from then on it leads to the task's results.
std::string actionOf(Phase phase, bool isClaim)
{
    // Tested first, because a claim falls in the awards phase, which would otherwise give the
    // results caption. `Phase::over` gives that caption too, on a button that is not available.
    if (isClaim)
        return "Получить награду";
    return phase == Phase::notBegun || phase == Phase::dispatch ? "Отправить" : "Итоги";
}

std::string levelOf(const CabinetRow& task)
{
    // A task with any other ID gets no level text, and its heading shows the event's name alone.
    switch (task.needProID) {
    case entrySeal: return "(простое поручение)";
    case middleSeal: return "(важное поручение)";
    case highSeal: return "(высшей важности)";
    default: return "";
    }
}

} // namespace

TaskCard::TaskCard(const EventState& state, const TimeInfo& times, Phase phase, Callback<> onPress)
    : Plate({.width = size.width, .height = size.height})
{
    addPicture(state);
    addTerms(state, times, phase);
    // Both halves are needed: an award that is due can be claimed in the awards phase alone. This
    // one flag sets the button's caption, its gold colour and its red dot, so the three agree.
    const bool isClaim = phase == Phase::awards && state.isAwardDue;
    const auto button = gUI::createCommonButton({.parent = this,
                                                 .name = "action",
                                                 .text = actionOf(phase, isClaim),
                                                 .btnType = isClaim ? gUI::Btn::gold : gUI::Btn::vermilion,
                                                 .isAvailable = phase != Phase::over,
                                                 .width = 186,
                                                 .height = 58,
                                                 .x = buttonAt.x,
                                                 .y = buttonAt.y,
                                                 .onRelease = std::move(onPress)});
    gUI::setRedDot(button, isClaim);
}

// The count takes the warning colour when it equals the number of seats: 12/12 is shown in it,
// 11/12 in green.
void TaskCard::addPicture(const EventState& state)
{
    newImage(this, fmt::format("assets/image/cabinet/task{}.png", state.task.eventType), pictureX);
    ui::newText({.parent = this, .text = "Отправили", .size = 17, .x = pictureX, .y = 60});
    ui::newText({.parent = this,
                 .name = "people",
                 .text = fmt::format("{}/{}", numlib::grouped(state.people), numlib::grouped(state.task.maxNum)),
                 .color = state.people == state.task.maxNum ? gColor::warning : gColor::green,
                 .x = pictureX,
                 .y = 85});
}

// The heading and the lines are made without a position and gathered in `lines`; `layout::column`
// then stacks them from the top. The countdown is placed apart, level with the button.
void TaskCard::addTerms(const EventState& state, const TimeInfo& times, Phase phase)
{
    const CabinetRow& task = state.task;
    const auto heading = ui::newText({.parent = this,
                                      .texts = {{task.eventName + " "}, {levelOf(task), gColor::green}},
                                      .size = 24,
                                      .color = gColor::yellow,
                                      .fitWidth = textWidth,
                                      .anchor = anchor::left});
    // Makes one line of caption and value as a child of the card and returns it for the column.
    // The colour applies to the value.
    const auto write = [this](std::string caption, std::string value, Color color = gColor::lightWhite) {
        return gUI::createValueLine({.parent = this,
                                     .text = std::move(caption),
                                     .value = std::move(value),
                                     .size = 20,
                                     .valueColor = color,
                                     .width = textWidth});
    };
    layout::Objects lines{heading, write("Учитывается: ", attributeOf(task))};
    // A level of 0 means that no rank is asked for. The line is then not made at all, so the
    // column closes up without a gap.
    if (task.officeLv != 0)
        lines.push_back(write("Нужен ранг: ", player::getOfficeName(task.officeLv)));
    lines.push_back(state.isDispatched ? write("Советники: ", "отправлены", gColor::green)
                                       : write("Советники: ", "не отправлены", gColor::warning));
    layout::column(lines, {.gap = 7, .x = textX, .y = inner(16).top, .anchor = anchor::topLeft});

    // Starts with the text for a finished event, which stands when the phase is `over`. In the
    // other phases the countdown is given this same text object to write in.
    const auto time = ui::newText({.parent = this,
                                   .name = "phase",
                                   .text = "Событие завершено",
                                   .size = 20,
                                   .color = phase == Phase::over ? gColor::warning : gColor::deepYellow,
                                   .fitWidth = narrowWidth,
                                   .x = textX,
                                   .y = buttonAt.y,
                                   .anchor = anchor::left});
    // `over` has no end to count to and no caption of its own, so it must not reach the lookup
    // below.
    if (phase != Phase::over)
        gFunc::displayCountdown({.txtObj = time,
                                 .endsAt = times.endOf(phase),
                                 .prefix = phaseCaptions.at(static_cast<std::size_t>(phase))});
}

} // namespace cabinet
