/*
 * Announces the gains of a batch of dates: a celebration backdrop, a scrolling grid with one card
 * for each date, and miracle effects in number with the miracles used. The cards and the closing
 * taps share one delay, so taps start to count when the cards have faded in. The fanfare's channel
 * is kept from construction until dismiss, which stops it.
 */
#include "scene/home/wives/quickDatesPopup.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/celebrations/celebration.hpp"
#include "gamelib/celebrations/miracle.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace wives {
namespace {

constexpr Point bannerAt{stageCenter.x, 130};
constexpr float noteY = 228;
constexpr Rect cardsArea{40, 270, 710, 1270};
constexpr Size cardSize{320, 290};
constexpr float cardGap = 18;
constexpr Millis fadeTime = 500;
constexpr Millis miracleInterval = 400;

// Returns the card with its fade already started, so the caller has just to lay it out.
Handle<Group> createCard(Handle<Group> parent, const QuickDate& date)
{
    constexpr float portraitY = -40;
    const auto card = gUI::createPlate({.parent = parent,
                                        .name = fmt::format("date{}", date.wifeID),
                                        .width = cardSize.width,
                                        .height = cardSize.height});
    newImage(card, artPath("portrait.png"), 0, portraitY);
    const auto window = newContainer(card, {174, 174}, 0, portraitY);
    figures::wife::createFullHead(window, wifeOf(date.wifeID))->setScale(0.6f);
    // With no miracles the second entry is null, and the card carries the experience line by
    // itself.
    layout::column({ui::newMultiText(
                        {.parent = card,
                         .texts = {{"Опыт красавицы "}, {fmt::format("+{}", numlib::grouped(date.exp)), gColor::green}},
                         .fitWidth = cardSize.width - 30}),
                    date.miracles == 0
                        ? nullptr
                        : ui::newText({.parent = card,
                                       .text = fmt::format("Использовать чудо ×{}", numlib::grouped(date.miracles)),
                                       .size = 20,
                                       .color = gColor::orange})},
                   {.gap = 4, .y = 96});
    card->setAlpha(0);
    card->tween({.alpha = 1, .time = fadeTime});
    return card;
}

} // namespace

QuickDatesPopup::QuickDatesPopup(const std::vector<QuickDate>& dates) : StagePopup("quickDates", levels::quickDates, 1)
{
    fanfareChannel = gMusic().playEffect("up_bgm");
    celebration::addSky(panel, celebration::theme::pink);
    celebration::addParticles(panel, "10", {150, -20});
    celebration::addBanner(panel, celebration::theme::pink, "Быстрое свидание", bannerAt);
    ui::newStrokeText({.parent = panel,
                       .text = "Все свидания разом, но без рождения детей",
                       .color = gColor::color3,
                       .x = stageCenter.x,
                       .y = noteY});

    const auto list = newScrollView(panel, {.area = cardsArea});
    // Cards are created first and placed afterwards, because the grid needs the whole set to
    // centre an odd last card. Two cards and their gap take 320 + 18 + 320 = 658 of the area's
    // 670.
    layout::Objects cards;
    int miracles = 0;
    for (const QuickDate& date : dates) {
        cards.push_back(createCard(list->content(), date));
        miracles += date.miracles;
    }
    layout::grid(cards, {.columns = 2, .gap = cardGap, .centersLastRow = true, .x = cardsArea.width() / 2});

    // The count is the sum over the cards: dates with 2, 0 and 1 miracles ask for 3, spaced 400 ms
    // apart.
    if (miracles > 0)
        every(miracleInterval, [this] { gUI::miracle(this, MiracleTrigger::wife); }, miracles);
    after(fadeTime, [this, list] {
        closeOnTap();
        // The list keeps touches from the mask.
        const Size reach{cardsArea.width(), std::max(list->contentSize().height, cardsArea.height())};
        // The area is at least as tall as the view, so 600 of cards in a view of 1000 still leave
        // the empty part below them tappable.
        gFunc::setTap(newTouchArea(list->content(), Rect::at({}, reach)), [this] { dismiss(); }, {.pressedScale = 1});
    });
}

void QuickDatesPopup::dismiss()
{
    gMusic().stopChannel(fanfareChannel);
    close();
}

} // namespace wives
