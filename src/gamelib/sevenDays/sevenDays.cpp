/*
 * Shows a popup with a strip of seven day cells above a detail part for the chosen day: poster,
 * rewards and claim button. A tap on a cell runs showDay, which marks the cells and builds the
 * detail part anew. A claim goes through claimDay, which updates the hub's memo; deliver then
 * reads the offer from there again, plays the reward and moves on to the next day. The popup's own
 * copy of the offer is what all the drawing reads, so it has to be renewed before anything is
 * redrawn after a claim.
 */
#include "gamelib/sevenDays/sevenDays.hpp"

#include "engine/lists/scrollView.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/claim.hpp"
#include "gamelib/awards/flyUp.hpp"
#include "gamelib/celebrations/celebration.hpp"
#include "gamelib/celebrations/celebrations.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/sevenDays/dayViews.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/timelib.hpp"
#include "ui/layers.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace sevenDays {
namespace {

constexpr int popupLevel = 1017;
constexpr Rect window{-355, -530, 355, 590};
/// Whole cells only: scrolled to a day, the strip shows it with two whole neighbours on each side.
constexpr int cellsInView = 5;
// Five cells of 122 make a strip 610 wide, so its half is 305.
constexpr float stripHalf = cellSize.width * cellsInView / 2;
constexpr Rect stripArea{-stripHalf, 10, stripHalf, 190};
constexpr float posterY = -228;
constexpr float buttonY = 456;
constexpr float zigzag = 5;
constexpr Millis scrollTime = 400;
/// The day whose prize is held out until it has been claimed; after that it is the last day's.
constexpr int firstLure = 2;

std::string timeLeft(Seconds left)
{
    // The clock gets only what is left beyond whole days: one day and five seconds give a count of
    // 1 and a clock of five seconds. Below one day the count is dropped.
    const std::string clock = timelib::format(left % timelib::day);
    return left < timelib::day ? clock : fmt::format("{} дн. {}", left / timelib::day, clock);
}

class SevenDaysPopup : public Popup {
public:
    explicit SevenDaysPopup(Callback<> whenChanged)
        : Popup({.level = popupLevel, .dim = 0.5f}), onChange(std::move(whenChanged))
    {
        setName("sevenDays");
        gUI::createPlate({.parent = panel,
                          .kind = gUI::PlateKind::panel,
                          .width = window.width(),
                          .height = window.height(),
                          .y = window.center().y});
        // Created after the plate and before the banner, the close button and the strip, so
        // whatever is built in it later still lies between them.
        detail = newGroup(panel);
        celebration::addBanner(panel, celebration::theme::red, "Дары семи дней", {0, window.top});
        gUI::createRoundButton(
            {.parent = panel, .x = window.right - 26, .y = window.top - 64, .onRelease = [this] { dismiss(); }});
        // The strip has to come before the last two calls: showFocusDay marks its cells and
        // scrollToFocusDay looks one up. The time of 0 puts the strip in place without a visible
        // scroll.
        addStrip();
        addCountdown();
        showFocusDay();
        scrollToFocusDay(0);
    }

private:
    void addStrip()
    {
        strip = newScrollView(panel, {.area = stripArea, .axes = ScrollAxes::horizontal});
        for (int number = 1; number <= lastDay; ++number) {
            const auto cell = strip->content()->add<DayCell>(offer.day(number));
            // Day 1 has its middle at x = 61 and day 2 at 183. Odd days sit 5 below the strip's
            // middle and even ones 5 above.
            cell->setPosition(cellSize.width * (static_cast<float>(number) - 0.5f),
                              stripArea.height() / 2 + (number % 2 == 1 ? zigzag : -zigzag));
            // A tapped day shows its own prize on the poster, unlike the focus day, which shows a
            // later one as a lure.
            gFunc::setTap(cell, [=, this] { showDay(number, number); }, {.pressedScale = 0.94f});
            cells.push_back(cell);
        }
    }

    void addCountdown()
    {
        gFunc::displayCountdown(
            {.txtObj = ui::newText({.parent = panel, .name = "left", .color = gColor::green, .y = window.bottom - 58}),
             .endsAt = endsAt(),
             .prefix = "Осталось: ",
             .format = timeLeft});
        // Uses the same end as the countdown's text, so the popup closes when that text runs out,
        // and onChange lets the opener react to the end of the offer.
        gFunc::atGameTime(this, endsAt(), [this] { closeAtOnce(onChange); });
    }

    void scrollToFocusDay(Millis time)
    {
        // focusDay lies within 1 to 7 and addStrip makes seven cells, so the index is 0 to 6.
        strip->scrollToItem(cells.at(static_cast<std::size_t>(offer.focusDay() - 1)),
                            {.edge = ScrollEdge::center, .time = time});
    }

    // The two arguments differ on purpose: the rewards and the button belong to the next day to
    // claim, the poster to the lure. With 0 or 1 as the last claimed day the poster shows day 2;
    // from 2 on it shows day 7.
    void showFocusDay() { showDay(offer.focusDay(), offer.lastClaimed() < firstLure ? firstLure : lastDay); }

    void markCells(int chosenDay)
    {
        for (const auto& cell : cells)
            cell->show(offer, chosenDay);
    }

    void showDay(int number, int posterDay)
    {
        const Day day = offer.day(number);
        markCells(number);
        // Only this group is emptied. The strip lives outside it, so its cells and its scroll
        // position survive a change of day.
        detail->removeChildren();
        addPoster(newGroup(detail, 0, posterY), offer.day(posterDay));
        gUI::createHeading(
            {.parent = detail, .text = fmt::format("Награда за {}-й день", numlib::grouped(number)), .y = 226});
        gUI::createPlate(
            {.parent = detail, .kind = gUI::PlateKind::well, .width = posterSize.width, .height = 140, .y = 328});
        const auto awards = gUI::createAwardGrid(
            {.parent = detail, .awards = day.reward, .maxRows = 1, .hasGlow = !day.isClaimed, .gap = 22, .y = 328});
        // A day that is not yet claimable still gets its button, marked as unavailable.
        const auto button = gUI::createCommonButton({.parent = detail,
                                                     .name = "claim",
                                                     .text = "Получить награду",
                                                     .btnType = gUI::Btn::gold,
                                                     .size = 24,
                                                     .isAvailable = offer.isClaimable(day),
                                                     .width = 300,
                                                     .y = buttonY});
        // Set after the button has been created, because the action needs the button's own handle.
        button->onRelease = [=, this] {
            gUI::claim({.button = button,
                        .fliesUp = false,
                        .request = [number](gUI::Granted granted) { claimDay(number, std::move(granted)); },
                        .onDone =
                            [=, this](const Awards& reward) {
                                // The glow was switched on for an unclaimed day, so it is put out
                                // as soon as the claim succeeds.
                                awards->closeLight();
                                deliver(number, reward);
                            }});
        };
    }

    void deliver(int number, const Awards& reward)
    {
        // claimDay has already written the claim into the memo, so this copy has the day as
        // claimed. markCells then puts the stamp on it while the reward is still flying.
        offer = Offer::current();
        markCells(number);
        // No other day may be claimed before this one's newcomers have come. The shield goes with the popup.
        gUI::createAwardFullEffectFast({.parent = panel,
                                        .awards = reward,
                                        .y = buttonY - 60,
                                        .onDone = [=, this, shield = ui::touchShield("a day's reward flies up")] {
                                            // Released before the newcomers are celebrated, so
                                            // that the shield does not block taps on what opens
                                            // next.
                                            shield.release();
                                            gUI::celebrateNewcomers(reward);
                                            scrollToFocusDay(scrollTime);
                                            // With day 3 just claimed, this shows day 4 with day 7
                                            // on the poster. After day 7 the focus stays on 7,
                                            // whose button is then unavailable.
                                            showFocusDay();
                                        }});
        // Runs at once, without waiting for the animation. While another reached day is unclaimed,
        // the opener is not told.
        if (!offer.hasDueDay())
            tryCall(onChange);
    }

    Callback<> onChange;
    Offer offer = Offer::current();
    Handle<Group> detail;
    Handle<ScrollView> strip;
    std::vector<Handle<DayCell>> cells;
};

} // namespace
} // namespace sevenDays

Handle<Popup> gUI::createSeven(Callback<> onChange)
{
    return openPopup<sevenDays::SevenDaysPopup>(std::move(onChange));
}
