/*
 * Builds two windows over the hall, both with a tab for each kind and cards from
 * createOutfitCards. The first reads the player's outfits and their bonuses from the model and
 * sends owned ones to the hall's openDetail. The second lists what fragments can buy, counts down
 * to the renewal and asks the model again when it is due. A purchase there runs from the card's
 * button through a question to the model's request, and then the fragments are taken, the list is
 * redrawn and the news is shown. Both windows keep a reference to the hall's model, which must
 * outlive them.
 */
#include "scene/map/outfitHall/myOutfits.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/outfits/outfitKind.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/attribute.hpp"
#include "scene/map/outfitHall/lingyangeView.hpp"
#include "scene/map/outfitHall/outfitCards.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace outfitHall {
namespace {

constexpr Size window{690, 1160};
// Used both as this window's level and as the one given to openDetail, so that closing a detail
// comes back to this window.
constexpr int ownLevel = 5;
// The item ids of the two fragments. The code below tests for the first alone and treats any other
// price as the wives' fragment.
constexpr int servantFragment = 569, wifeFragment = 570;
/// On an exchange card, under the outfit's names: the fragment's count from here to the button.
constexpr float fragmentsX = -84, swapButtonX = 95, swapButtonWidth = 112;
/// Low enough to keep clear of the outfit's name above it.
constexpr float swapButtonHeight = 42;

// The order of the tabs is tied to typeOf, which reads 0 as servants and the rest as wives.
Handle<gUI::TabBar> addTabs(Handle<Group> parent, Callback<int> onSelect)
{
    return gUI::createTabBar({.parent = parent,
                              .tabs = {{"servantOutfits", "Облик советника"}, {"wifeOutfits", "Облик красавицы"}},
                              .width = 500,
                              .y = 40,
                              .onSelect = std::move(onSelect)});
}

SkinType typeOf(int tab)
{
    return tab == 0 ? SkinType::servant : SkinType::wife;
}

} // namespace

MyOutfits::MyOutfits(LingyangeViewModel& model, LingyangeView& hall)
    : WindowPopup({.name = "myOutfits",
                   .titlePath = "assets/image/scene/lingyange/title/title2.png",
                   .level = ownLevel,
                   .width = window.width,
                   .height = window.height}),
      model(model),
      hall(hall)
{
    // The page is made before the tabs, because selecting the first one draws into it. Each later
    // choice empties the page and leaves the tabs alone.
    page = newGroup(content);
    addTabs(content, [this](int tab) { showType(typeOf(tab)); })->select(0);
}

void MyOutfits::showType(SkinType type)
{
    page->removeChildren();
    const auto [owned, all] = model.getMySkinList(type);
    // The bonus is reckoned from owned alone, so its num is the number of outfits owned for good,
    // shown against all of the kind.
    const SkinBonus bonus = model.getSkinAddValue(owned, type);
    const Rect room = area();
    gUI::createValueLine({.parent = page,
                          .name = "count",
                          .text = "Количество обликов: ",
                          .value = fmt::format("{}/{}", numlib::grouped(bonus.num), numlib::grouped(all.size())),
                          .size = 22,
                          .width = 400,
                          .x = room.left + 10,
                          .y = 95});
    // Each bonus that the outfits give, by the stat it raises; one of nothing is not listed.
    std::vector<std::string> bonuses;
    const auto add = [&](std::string_view stat, Amount amount) {
        if (amount > 0)
            bonuses.push_back(fmt::format("{} +{}", stat, numlib::grouped(amount)));
    };
    if (type == SkinType::servant)
        for (const Attribute attribute : allAttributes)
            add(attributeName(attribute), bonus.attributes[attribute]);
    else
        add("Близость красавицы", bonus.qinMi);
    // The label stands alone when there are bonuses, as they follow in lines of their own;
    // otherwise it ends in a note that there are none yet.
    ui::newText({.parent = page,
                 .name = "bonuses",
                 .texts = {{"Бонусы облика: ", gColor::muted}, {bonuses.empty() ? "пока нет" : "", gColor::muted}},
                 .size = 22,
                 .x = room.left + 10,
                 .y = 130,
                 .anchor = anchor::left});
    // Two to a line, filled from left to right. The fourth, i = 3, falls in row 1 at y 195 and
    // starts half the room's width further right than the third.
    for (std::size_t i = 0; i < bonuses.size(); ++i) {
        const std::size_t row = i / 2;
        ui::newText({.parent = page,
                     .name = fmt::format("bonus{}", i + 1),
                     .text = bonuses[i],
                     .size = 20,
                     .color = gColor::green,
                     .fitWidth = room.width() / 2 - 20,
                     .x = room.left + 10 + room.width() / 2 * static_cast<float>(i % 2),
                     .y = 165 + 30 * static_cast<float>(row),
                     .anchor = anchor::left});
    }
    // A servant's outfits can raise four attributes, which take lines at 165 and 195, so the cards
    // start at 240. Wives have the one line at 165, and 200 is low enough.
    const float top = type == SkinType::servant ? 240 : 200;
    createOutfitCards({.parent = page,
                       .area = {room.left, top, room.right, room.bottom},
                       .outfits = all,
                       .fill = [this](Handle<Group> card, const SkinBaseRow& outfit, int) {
                           // An outfit held for a limited time counts as not owned here. Its card
                           // turns grey and gets no tap, so openDetail is called from here with
                           // owned outfits alone.
                           const bool isOwned = ownsForGood(outfit);
                           ui::newText({.parent = card,
                                        .text = isOwned ? "Уже есть" : "Ещё нет",
                                        .size = 22,
                                        .color = isOwned ? gColor::green : gColor::muted,
                                        .y = 170});
                           if (!isOwned) {
                               card->setGray(true);
                               return;
                           }
                           // createOutfitCards may already have shrunk the card to fit the window.
                           // The press starts from that scale and returns to it: at 0.9 it dips to
                           // 0.855, where a normal scale of 1 would leave the card too large.
                           const float scale = card->xScale();
                           gFunc::setTap(card, [this, outfit] { hall.openDetail(outfit, true, ownLevel); },
                                         {.pressedScale = scale * 0.95f, .normalScale = scale});
                       }});
}

FragmentExchange::FragmentExchange(LingyangeViewModel& model)
    : WindowPopup({.name = "fragmentExchange",
                   .titlePath = "assets/image/scene/lingyange/title/title3.png",
                   .width = window.width,
                   .height = window.height}),
      model(model),
      refreshAt(model.updateTime())
{
    const Rect room = area();
    // Made without text, which tick fills in. It belongs to the content and not to the page, so a
    // change of tab leaves it standing.
    countdown = ui::newText(
        {.parent = content, .name = "renewal", .size = 22, .x = room.left + 10, .y = 95, .anchor = anchor::left});
    ui::newText({.parent = content,
                 .text = "*Фрагмент облика можно получить в событиях",
                 .size = 18,
                 .color = gColor::muted,
                 .x = room.left + 10,
                 .y = 130,
                 .anchor = anchor::left});
    page = newGroup(content);
    addTabs(content, [this](int tab) { showType(typeOf(tab)); })->select(0);
    every(1000, [this] { tick(); });
    // Called once by hand, so that the countdown doesn't stay blank for the first second.
    tick();
}

// Runs each second. If the answer brings a renewal time that has already passed, or the request is
// refused, the next tick asks again. A model that has never been given a time reports 0, so the
// first tick asks at once.
void FragmentExchange::tick()
{
    const Seconds now = timelib::getCurTime();
    if (now >= refreshAt && !isAsking) {
        // One request at a time: the next tick asks again only once this one is answered or refused.
        isAsking = true;
        // The new time is taken from the model before the redraw, and the tab open at that moment
        // is drawn, even if the player changed it while waiting. The list goes back to its top.
        model.reqEnter(shown, whileShown([this] {
                           isAsking = false;
                           refreshAt = model.updateTime();
                           showType(shown);
                       }),
                       whileShown([this] { isAsking = false; }));
    }
    countdown->setRuns({{"До обновления обликов: ", gColor::muted}, {timelib::format(refreshAt - now), gColor::green}});
}

void FragmentExchange::showType(SkinType type, float scrolledTo)
{
    // Remembered for tick and exchange, which redraw whichever tab is open. A change of tab asks
    // nothing of the server, as the model filters the recipes it has.
    shown = type;
    page->removeChildren();
    const Rect room = area();
    const auto offers = model.getCompoundConfig(type);
    // Runs parallel to offers: the card's index finds its recipe there, so neither list may be
    // sorted or filtered without the other. An outfit alone would not do, since it may have
    // several recipes.
    std::vector<SkinBaseRow> outfits;
    for (const Exchange& offer : offers)
        outfits.push_back(offer.outfit);
    cards = createOutfitCards(
        {.parent = page,
         .area = {room.left, 160, room.right, room.bottom},
         .outfits = outfits,
         .fill = [this, offers](Handle<Group> card, const SkinBaseRow&, int index) {
             const Exchange& offer = offers[static_cast<std::size_t>(index)];
             const AwardEntry& price = offer.recipe.price();
             // Read when the card is built and not followed afterwards, so the page must be
             // redrawn once fragments are spent.
             const Amount held = userModel().getCurNumber(price);
             newImage(card,
                      fmt::format("assets/image/scene/lingyange/box/box{}.png", price.id == servantFragment ? 8 : 9),
                      -110, 165);
             // The fragment's picture names it; its count reads against what the player holds.
             ui::newText({.parent = card,
                          .name = "fragments",
                          .text = russian::withHeld("×" + numlib::grouped(price.amount), numlib::grouped(held)),
                          .size = 18,
                          .color = held >= price.amount ? gColor::green : gColor::red,
                          .fitWidth = swapButtonX - swapButtonWidth / 2 - 6 - fragmentsX,
                          .x = fragmentsX,
                          .y = 165,
                          .anchor = anchor::left});
             // The button's left edge is at 95 - 56 = 39. The count starts at -84 and is fitted to
             // 117, so it ends at 33, 6 short of the button. The button works even when the
             // fragments are too few; that is tested after the question.
             gUI::createCommonButton({.parent = card,
                                      .name = "swap",
                                      .text = "Обмен",
                                      .width = swapButtonWidth,
                                      .height = swapButtonHeight,
                                      .x = swapButtonX,
                                      .y = 165,
                                      .onRelease = [this, offer, card] { exchange(offer, card); }});
         }});
    // The rows are new, so an earlier position has to be set again. It is 0 except after an
    // exchange.
    cards->view->setContentPosition({0, scrolledTo});
}

void FragmentExchange::exchange(const Exchange& offer, Handle<Group> card)
{
    const AwardEntry& price = offer.recipe.price();
    // Brings the price to one of the two known fragments, for the picture and the name in the
    // question; the amounts still come from the recipe's own price.
    const int fragment = price.id == servantFragment ? servantFragment : wifeFragment;
    const auto& kind = outfits::kindOf(offer.outfit.skinType);
    const auto question = gUI::createItemFrame(
        {.format = AwardEntry::item(fragment, userModel().getCurNumber(price)),
         .num = price.amount,
         .text1 = "Использовать",
         .fragment = getPropName(fragment),
         .text2 = ", чтобы получить:",
         .text3 = fmt::format("{} ({}) ×1", offer.outfit.skinName, kind.nameOf(offer.outfit.goalID)),
         .text3Size = 22,
         .okListener = whileShown([this, offer] {
             // The balance is tested at the moment of consent, as it may have changed while the
             // question was open. Nothing has been sent by then, so a shortage ends in a message
             // alone.
             const AwardEntry& cost = offer.recipe.price();
             if (userModel().getCurNumber(cost) < cost.amount) {
                 gUI::toast("Не хватает фрагментов, соберите ещё");
                 return;
             }
             // Read before the request, so that the redrawn list returns to where the player was
             // on agreeing.
             const float scrolled = cards->view->contentPosition().y;
             // The order matters: the model has credited the outfit by now, the fragments are
             // taken next, and the redraw then shows the new counts. The offer is captured by
             // value, since the redraw removes the card whose button held it.
             model.reqCompound(offer.recipe.mixID, whileShown([this, offer, scrolled] {
                                   userModel().reduce(offer.recipe.cost);
                                   showType(shown, scrolled);
                                   celebrate(offer);
                               }));
         })});
    // The question goes with the card, as when the day's renewal takes the offer away.
    question->closesWith(card);
}

// Shows the news and changes no data: the outfit is credited and the fragments are taken before
// this is called.
void FragmentExchange::celebrate(const Exchange& offer)
{
    const auto& kind = outfits::kindOf(offer.outfit.skinType);
    const auto popup = add<Popup>(PopupOptions{.level = backLevel::popup + 3, .dim = 0.6f, .closesOnTap = true});
    popup->setName("exchanged");
    // The news stands on a panel of its own, clear of the names and buttons beneath the dimming.
    gUI::createPlate({.parent = popup->panel, .kind = gUI::PlateKind::panel, .width = 640, .height = 380, .y = 50});
    newImage(popup->panel, "assets/image/scene/lingyange/other/succeed.png", 0, -160);
    gUI::createIcon(popup->panel, offer.recipe.product, 0, -40);
    // Chooses the closing words, which send the player to the servant's page or the wife's to put
    // the outfit on.
    const bool isServant = offer.outfit.skinType == SkinType::servant;
    ui::newText(
        {.parent = popup->panel,
         .texts = {{"Поздравляем! Из фрагментов облика ("},
                   {fmt::format("{} шт.", offer.recipe.price().amount)},
                   {") синтезирован облик\n"},
                   {fmt::format("«{}» ({})", offer.outfit.skinName, kind.nameOf(offer.outfit.goalID)), gColor::green},
                   {", он помещён в сумку.\n"},
                   {std::string("Наденьте его на странице ") + (isServant ? "советника" : "красавицы")}},
         .size = 24,
         .width = 550,
         .y = 110});
}

} // namespace outfitHall
