// The build screen's picker: a card for each servant, the free first in the chosen order, and the restore of one
// who has built once today.
#include "data/storageData.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/render/renderer.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/requests/itemRequests.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/items.hpp"
#include "rules/landmarkRules.hpp"
#include "scene/map/landmarks/buildScreen.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace landmarks {
namespace {

// With the 5 gap, the cards stand 141 apart; `cardX` and `readyCardsBeyondView` both work from
// this distance.
constexpr Size cardSize{136, 200};
constexpr float cardGap = 5;
constexpr float highlightMargin = 4;
constexpr float stripTop = 1080;
constexpr float stripHeight = 230;
constexpr float orderButtonY = 1054;
constexpr Rect stripArea{20, stripTop, stageSize.width - 20, stripTop + stripHeight};
/// The cards from the one at the strip's right edge, whose face is not yet in view, that are readied: a build moves one
/// card in, its builder to the row's end.
constexpr std::size_t cardsReadied = 2;

} // namespace

// Creates the picker on the first call and on later ones brings the cards in line with the model,
// so it can be called after any change of order or status. It also sets the servant that the next
// build will use.
void BuildScreen::servantSelectCombat()
{
    const bool isAscending = storageData().get(orderMemo).flagOr();
    if (!picker) {
        picker = newGroup(scene);
        picker->setName("picker");
        orderButton = gUI::createCommonButton({.parent = picker,
                                               .name = "order",
                                               .btnType = gUI::Btn::lacquer,
                                               .size = 18,
                                               .width = 180,
                                               .height = 44,
                                               .x = 110,
                                               .y = orderButtonY,
                                               .onRelease = [this] { flipOrder(); }});
        strip = newScrollView(picker, {.area = stripArea, .axes = ScrollAxes::horizontal, .onScroll = [this](Point at) {
                                           // During a run a reported position of 0 is not stored,
                                           // so the strip returns to where the player left it when
                                           // the cards are redrawn.
                                           if (!(model.buildAuto && at.x == 0))
                                               scrollViewX = at.x;
                                       }});
    }
    orderButton->setText(isAscending ? "По возрастанию" : "По убыванию");
    order = model.getServantOrder(row.famousBuildPrope);
    // A card whose servant builds as he did stays, and only moves to his new place; the others are drawn anew.
    const ServantStats stats = player::servantStats();
    // Collects the cards for the new order; whatever remains only in `cards` afterwards belongs to
    // servants who have left it.
    std::map<int, Card> kept;
    highlights.clear();
    for (std::size_t index = 0; index < order.size(); ++index) {
        const int servantID = order[index];
        const battle::SortieStatus status = model.servants.getServantStatus(servantID);
        const auto found = cards.find(servantID);
        Card card;
        if (found != cards.end() && found->second.status == status) {
            card = found->second;
            card.group->setX(cardX(static_cast<int>(index) + 1));
        } else {
            // Must be removed here: the servant will be in `kept` with his new card, so the sweep
            // after the loop would pass over the old one.
            if (found != cards.end())
                found->second.group->removeSelf();
            card = addCard(
                strip->content(), static_cast<int>(index) + 1, servantID,
                landmarkRules::builderValue(stats.getAttrs(userModel().servants.at(servantID)), row.famousBuildPrope));
        }
        highlights.push_back(card.highlight);
        kept.emplace(servantID, card);
    }
    for (const auto& [servantID, card] : cards)
        if (!kept.contains(servantID))
            card.group->removeSelf();
    // Has to come before `readyCardsBeyondView`, which looks up each servant of the new order with
    // `at` and would throw for a missing one.
    cards = std::move(kept);
    strip->setContentPosition({scrollViewX, 0});
    readyCardsBeyondView();
    // The index may stay the same while the servant at that place changes, so the ID is looked up
    // again after every redraw. Past the last servant who can build it becomes 0, which
    // `buildStep` answers with a request to choose.
    model.getSeventID =
        model.buildAutoIndex <= model.buildAutoLast ? order[static_cast<std::size_t>(model.buildAutoIndex) - 1] : 0;
    select(model.buildAutoIndex);
}

// The content's position goes negative as the strip scrolls, so subtracting it adds the distance
// scrolled. In a strip 700 wide at position 0, 700 / 141 rounds down to 4, and the fifth and sixth
// cards are readied; at -282 it gives 6. With fewer cards than that, the loop does nothing.
void BuildScreen::readyCardsBeyondView()
{
    const float pitch = cardSize.width + cardGap;
    const auto firstBeyond = static_cast<std::size_t>(std::floor((stripArea.width() - scrollViewX) / pitch));
    for (std::size_t index = firstBeyond; index < std::min(order.size(), firstBeyond + cardsReadied); ++index)
        renderer().prepareAhead(*cards.at(order[index]).group);
}

// Centre of the card at a place counted from 1: place 1 gives 68 + 4 = 72, and place 2 gives 141
// more, 213.
float BuildScreen::cardX(int index)
{
    // The chosen card's highlight runs past it by its margin, which the strip's window must show at its first card.
    return (cardSize.width + cardGap) * static_cast<float>(index - 1) + cardSize.width / 2 + highlightMargin;
}

BuildScreen::Card BuildScreen::addCard(Handle<Group> content, int index, int servantID, Amount value)
{
    const auto card = newGroup(content, cardX(index), cardSize.height / 2);
    // `animationsServant` finds the card by this name to start the flight from it, so both formats
    // must stay the same.
    card->setName(fmt::format("servant{}", servantID));
    const auto plate = gUI::createPlate(
        {.parent = card, .kind = gUI::PlateKind::card, .width = cardSize.width, .height = cardSize.height});
    const auto head = figures::servant::createHeadIcon(card, servantID);
    head->setY(-36);
    newRect(card, Rect::around({0, 40}, {cardSize.width - 8, 34}), Color::rgb(0x000000, 0.75f));
    ui::newText({.parent = card,
                 .text = fmt::format("{}: {}", landmarkRules::indexChangePrope(row.famousBuildPrope), numlib::Y(value)),
                 .size = 16,
                 .fitWidth = cardSize.width - 14,
                 .y = 40});
    // Larger than the card by the margin on each side, 144 by 208, and hidden until `setLight`
    // chooses it.
    const auto frame = newImageRect(card, "assets/image/famousBulid/highlight.png",
                                    Size{cardSize.width + 2 * highlightMargin, cardSize.height + 2 * highlightMargin});
    frame->setVisible(false);
    // Stored in the returned card as the status it was drawn for; the next redraw compares it with
    // the current one to decide whether the card can stay.
    const battle::SortieStatus status = model.servants.getServantStatus(servantID);
    if (status == battle::SortieStatus::free) {
        // The place is looked up at the moment of the tap, because a kept card moves when the
        // order changes and an index captured here would go stale. A servant found at `order[2]`
        // selects place 3.
        gFunc::setTap(
            plate,
            [this, servantID] { select(static_cast<int>(std::ranges::find(order, servantID) - order.begin()) + 1); },
            {.name = "choose", .pressedScale = 0.95f});
        return {.group = card, .highlight = frame, .status = status};
    }
    // A servant who is not free is greyed and gets no tap handler. Only one used once is also
    // offered the restore button.
    head->setGray(true);
    if (status == battle::SortieStatus::usedOnce)
        gUI::createCommonButton({.parent = card,
                                 .name = "restore",
                                 .text = "Вернуть",
                                 .btnType = gUI::Btn::jade,
                                 .size = 18,
                                 .width = 110,
                                 .height = 40,
                                 .y = 80,
                                 .onRelease = [this, servantID] { offerRestore(servantID); }});
    return {.group = card, .highlight = frame, .status = status};
}

// A place outside 1 to `buildAutoLast` leaves the choice as it was and only refreshes the
// highlight. Within the range, the index and the servant's ID are set together, since the run
// reads one and the build the other.
void BuildScreen::select(int index)
{
    if (index <= model.buildAutoLast && index >= 1) {
        model.buildAutoIndex = index;
        model.getSeventID = order[static_cast<std::size_t>(index) - 1];
    }
    setLight();
}

// The second condition matters when nobody can build: with index 1 and `buildAutoLast` 0, the
// first card matches the index but stays unlit.
void BuildScreen::setLight()
{
    for (std::size_t at = 0; at < highlights.size(); ++at)
        highlights[at]->setVisible(static_cast<int>(at) + 1 == model.buildAutoIndex &&
                                   static_cast<int>(at) < model.buildAutoLast);
}

void BuildScreen::flipOrder()
{
    storageData().set(orderMemo, storageData().get(orderMemo).flagOr() ? 0 : 1);
    storageData().save(orderMemo.shelf);
    // The old place and scroll position would point at other servants in the reversed order, so
    // both go back to the start. This must precede the redraw, which restores the strip from
    // `scrollViewX`.
    scrollViewX = 0;
    model.buildAutoIndex = 1;
    servantSelectCombat();
}

// Asks before spending the item; the request is sent only after the player agrees, and the picker
// changes only once it succeeds.
void BuildScreen::offerRestore(int servantID)
{
    const auto onRestored = whileShown([this, servantID] {
        // The model is updated before the redraw, because `servantSelectCombat` compares statuses:
        // with the old one, the grey card would be kept.
        model.servants.restore(servantID);
        gUI::toast("Советник восстановлен");
        servantSelectCombat();
    });
    gUI::createItemFrame({.prop = Item::restoreOrder,
                          .text1 = "Потратить",
                          .text2 = ", чтобы вернуть советника?",
                          .okListener = whileShown([servantID, onRestored] {
                              // Counted when the player confirms, not when the question opens, so
                              // a change in between is taken into account.
                              if (userModel().propNumber(Item::restoreOrder) <= 0)
                                  gUI::toast("Не хватает предметов");
                              else
                                  gReq::reqRestoreServant(servantID, Sortie::landmark, onRestored);
                          })});
}

} // namespace landmarks
