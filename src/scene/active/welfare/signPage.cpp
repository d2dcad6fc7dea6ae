// The daily sign-in: eleven days in a row, today's to be signed.
#include "engine/display/image.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/awards/flyUp.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "rules/signIn.hpp"
#include "scene/active/welfare/activeView.hpp"
#include "scene/active/welfare/pageParts.hpp"
#include "ui/animations.hpp"
#include "ui/layers.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace welfare {
namespace {

constexpr float cardSpacing = 130;
/// The strip shows this many whole cards, masked between them, so that no card stands cut at an edge; today's card
/// stands on the middle one once there are days before it.
constexpr int shownCards = 5;
// Counted from 1, as the slots are.
constexpr int middleCard = 3;
// 5 * 130 / 2 = 325, so the strip is 650 wide: exactly five spacings, with a card's centre 65 in
// from either edge.
constexpr float stripHalfWidth = shownCards * cardSpacing / 2;
constexpr Rect stripArea{stageCenter.x - stripHalfWidth, 330, stageCenter.x + stripHalfWidth, 950};
constexpr Size dayCardSize{120, 560};
/// Inside the ring painted at the foot of a day's card, which holds the word that signs the day.
constexpr float signRingInside = 72;
constexpr int dayDigits = 11;
constexpr float takenAlpha = 0.5f;

/// Scrolled by whole cards.
float stripStart(int today)
{
    // Today's card is taken to stand at the slot of its own number until `signIn::todaySlot`, and
    // to stay at that slot on later days.
    const int todaySlot = std::min(today, signIn::todaySlot);
    // Slot 5 gives (5 - 3) * 130 = 260: the card's centre, at 585 in the content, then shows at
    // 325, the middle of the strip. Slots 1 to 3 give 0, so the strip does not start scrolled
    // before its first card.
    return static_cast<float>(std::max(todaySlot - middleCard, 0)) * cardSpacing;
}

// One day of the strip. The constructor builds the same parts for all days and then settles the
// state: past or signed, today and still to sign, or yet to come. Only the second gets a working
// button, and `playSigned` later turns that card into a signed one in place, without rebuilding
// the strip.
class DayCard : public Group {
public:
    DayCard(ActiveViewModel& model, int slot, const PageContext& page) : day(model.getItemDay(slot))
    {
        setName(fmt::format("day{}", day));
        const bool isToday = day == model.today, isPast = day < model.today;
        // The rope hangs at the card's left edge, halfway to the card before, so the first slot
        // has none.
        if (slot > 1)
            newImage(this, art("rope.png"), -cardSpacing / 2, -dayCardSize.height / 2 + 40);
        // Built disabled and without a word; only today's unsigned card changes that below. The
        // text stands at 560 / 2 - 70 = 210, the same height as the seal, so the two take turns in
        // the ring.
        button = ui::newButton({.parent = this,
                                .name = "sign",
                                .path = art("dayCard.png"),
                                .size = 17,
                                .textY = dayCardSize.height / 2 - 70,
                                .isEnabled = false,
                                .labelWidth = signRingInside});
        glow = newImage(this, art("dayGlow.png"));
        glow->setVisible(isToday);
        constexpr float numberY = -dayCardSize.height / 2 + 70;
        gUI::createPlate({.parent = this, .kind = gUI::PlateKind::pill, .width = 104, .height = 40, .y = numberY});
        const auto number = newGroup(this);
        number->setName("number");
        layout::row({ui::newText({.parent = number, .text = "День", .size = 19}),
                     gUI::createNumImg({.parent = number, .text = std::to_string(day), .imgType = dayDigits})},
                    {.gap = 4, .y = numberY});
        rewards = newGroup(this);
        rewards->setName("rewards");
        std::vector<Handle<DisplayObject>> cells;
        // The awards glow only while they can be claimed, whereas the glow behind the card marks
        // today even after signing.
        for (const AwardEntry& award : model.getSignAwards(day))
            cells.push_back(gUI::createIconWithNum(
                {.parent = rewards, .award = award, .hasGlow = isToday && !model.isSign, .size = 92}));
        layout::column(cells, {.gap = 14, .y = -40});
        stamp = newImage(this, art("seal.png"), 0, dayCardSize.height / 2 - 70);
        stamp->setName("stamp");
        const auto cover = newImage(this, art("dayCover.png"));
        cover->setAlpha(day > model.today ? 0.6f : 0);
        // A day to come is dimmed, and its rewards still read through.
        cover->setName("cover");
        cover->liesOver = name();

        // A day signed keeps its rewards in sight, faded above the seal, so that the player sees what it gave.
        if (isPast || (isToday && model.isSign)) {
            rewards->setAlpha(takenAlpha);
            stamp->setVisible(true);
            // Leaving here keeps the button disabled and blank under the seal.
            return;
        }
        stamp->setVisible(false);
        if (!isToday)
            return;
        animations::breathingAlpha(glow, {.showAlpha = 1, .hideAlpha = 0.4f});
        button->setEnabled(true);
        button->setText("Отметиться");
        // `page` is copied, since the constructor's reference may be gone by the time of the tap;
        // the model is held by reference and must outlive the card.
        button->onRelease = [this, &model, page] {
            // Disabled before the request goes out, so that a second tap cannot send another while
            // the answer is awaited.
            button->setEnabled(false);
            model.reqSignInfo(whileShown([this, &model, page] { playSigned(model, page); }));
        };
    }

private:
    void playSigned(ActiveViewModel& model, const PageContext& page)
    {
        // Runs on the answer to the request, so the red dots are redrawn from the model as it
        // stands after signing.
        page.listener();
        // The word makes room for the seal, which lands on the same spot.
        button->setText("");
        rewards->tween({.alpha = takenAlpha, .time = 300});
        // The breathing has to stop before the alpha is set, or it would go on changing the value.
        animations::cancel(glow);
        glow->setAlpha(1);
        stamp->setVisible(true);
        // The shield is taken as these arguments are built, before the seal starts to move, and
        // released when it has landed, ahead of the award effect.
        animations::seal(stamp, {.onComplete = [this, &model, shield = ui::touchShield("signIn")] {
                             shield.release();
                             gUI::createAwardFullEffectFast(
                                 {.awards = model.getSignAwards(day), .x = x() - stageCenter.x, .y = 0});
                         }});
    }

    // The day of the sign-in run, not the slot: awards and the comparison with `model.today` go by
    // it.
    int day;
    Handle<ui::Button> button;
    Handle<Image> glow;
    Handle<Group> rewards;
    Handle<Image> stamp;
};

} // namespace

void createSign(const PageContext& page)
{
    page.setTitle("Ежедневный вход");
    newImage(page.area, art(ActiveView::signBackdrop), stageCenter.x, pageArea.center().y);
    ui::newStrokeText({.parent = page.area,
                       .text = "Заходите каждый день и отмечайтесь: награды растут с каждым днём подряд",
                       .size = 22,
                       .color = gColor::golden,
                       .width = 600,
                       .x = stageCenter.x,
                       .y = 220});
    const auto strip = newScrollView(page.area, {.area = stripArea, .axes = ScrollAxes::horizontal});
    strip->setName("days");
    // Slots start at 1 and centres lie half a spacing in: 65, 195, 325 and so on.
    for (int slot = 1; slot <= signIn::cardCount; ++slot)
        strip->content()
            ->add<DayCard>(page.model, slot, page)
            ->setPosition(cardSpacing / 2 + cardSpacing * static_cast<float>(slot - 1), stripArea.height() / 2);
    // Negative, because scrolling forward moves the content to the left.
    strip->setContentPosition({-stripStart(page.model.today), 0});
}

} // namespace welfare
