/*
 * Draws a day in two forms from the same Day: a small cell that is built once and then updated
 * through show, and a large poster that is built whole and never changed. Both let the first award
 * of the day's reward stand for it. The poster picks its backdrop and words by the kind of that
 * award, and then either a full figure or an enlarged icon. Pictures are stacked in the order in
 * which they are added, so that order matters in both.
 */
#include "gamelib/sevenDays/dayViews.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/celebrations/celebration.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "ui/animations.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace sevenDays {
namespace {

constexpr float medallionY = -16;
constexpr Point prizeAt{150, 0};
constexpr float wordsX = -160;

std::string art(std::string_view file)
{
    return fmt::format("assets/image/scene/sevenday/{}", file);
}

struct Billing {
    std::string_view backdrop;
    std::string promise;
    std::string name;
};

// A servant or a wife is announced by name; any other kind, the blank entry of a day without a
// reward included, falls through to the gifts.
Billing billingOf(const AwardEntry& prize)
{
    if (prize.kind == AwardKind::servant)
        return {"servant.jpg", "К вам на службу придёт", getServantName(prize.id)};
    if (prize.kind == AwardKind::wife)
        return {"wife.jpg", "В ваш дом войдёт", getWifeName(prize.id)};
    return {"gifts.jpg", "Вас ждёт щедрый дар", getFormatName(prize)};
}

void addPrize(Handle<Group> poster, const AwardEntry& prize)
{
    // Added first so that the rays lie behind the icon or the figure.
    celebration::addRays(poster, celebration::theme::gold, prizeAt + Point{0, -30}, 700);
    if (prize.kind != AwardKind::servant && prize.kind != AwardKind::wife) {
        const auto icon = gUI::createIcon(poster, prize, prizeAt.x, prizeAt.y - 30);
        icon->setScale(1.5f);
        animations::upDownAction(icon);
        return;
    }
    const auto figure = prize.kind == AwardKind::servant ? figures::servant::createFullBody(poster, prize.id)
                                                         : figures::wife::createFullBody(poster, prize.id);
    // The figure may be 680 tall on a poster of 460, so it hangs by its top: from y = -230 - 10 =
    // -240 it can reach 440, well past the lower edge at 230, and the head stays at the top of the
    // poster.
    figure->shrinkToFit({480, 680});
    figure->setAnchor(anchor::top);
    figure->setPosition(prizeAt.x, -posterSize.height / 2 - 10);
}

} // namespace

DayCell::DayCell(const Day& day) : number(day.number)
{
    setName(fmt::format("day{}", number));
    fixBounds(Rect::around({}, cellSize));
    // The turning ring goes in first and the medallion after the masked icon, so the medallion's
    // rim covers the edges of both. The stamp comes last, over everything else.
    ring = newImage(this, art("ring.png"), 0, medallionY);
    animations::circle(ring, 8000);
    gUI::createIconWithNumNotTap({.parent = this, .award = day.prize(), .showsAmount = false, .y = medallionY})
        ->setMask({.picture = pictures().get(art("round.png"))});
    newImage(this, art("medallion.png"), 0, medallionY);
    gUI::createPlate({.parent = this,
                      .text = fmt::format("{}-й день", numlib::grouped(number)),
                      .kind = gUI::PlateKind::pill,
                      .size = 19,
                      .width = 112,
                      .height = 34,
                      .y = 54});
    stamp = newImage(this, gUI::mark::claimed, 0, medallionY);
    stamp->setName("stamp");
    stamp->shrinkToFit({116, 116});
}

void DayCell::show(const Offer& offer, int chosenDay)
{
    // The cell keeps only its number and looks the day up in the offer it is given, so a claim
    // shows as soon as show is called with a fresh offer.
    const Day day = offer.day(number);
    ring->setVisible(number == chosenDay);
    stamp->setVisible(day.isClaimed);
    // The dot follows isDue, which does not ask for the order of claims: with three days reached
    // and none claimed, days 1, 2 and 3 all carry it.
    gUI::setRedDot(this, offer.isDue(day), Point{38, medallionY - 38});
}

void addPoster(Handle<Group> parent, const Day& day)
{
    const Billing billing = billingOf(day.prize());
    const auto poster = newContainer(parent, posterSize);
    poster->setName("poster");
    newImage(poster, art(billing.backdrop));
    addPrize(poster, day.prize());
    // After the prize, so that the frame lies over a figure's edges.
    newImage(poster, art("frame.png"));

    // The texts are fitted to 280 and centred at x = -160, so they span -300 to -20 and keep to
    // the half of the poster opposite the prize.
    const auto write = [&](std::string text, float size, Color color) {
        return ui::newStrokeText(
            {.parent = poster, .text = std::move(text), .size = size, .color = color, .isBold = true, .fitWidth = 280});
    };
    layout::column({write(fmt::format("{}-й день", day.number), 60, gColor::golden),
                    gUI::createHeading({.parent = poster, .width = 280}),
                    write(billing.promise, 22, gColor::lightWhite), write(billing.name, 38, gColor::deepYellow)},
                   {.gap = 14, .x = wordsX, .y = -10});
}

} // namespace sevenDays
