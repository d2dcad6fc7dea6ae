/*
 * Draws the banquet street from what the model holds and turns taps into model requests, redrawing
 * or opening a window once the answer has been stored. The fixed parts are built once, while two
 * groups, street and walkers, are emptied and refilled: refreshHouse() fills the first with the
 * other hosts' houses, refOpenFeast() the second with the crowd at the player's own door. Both
 * groups, the own house's label and the visit counter must exist before those two methods run.
 * Opening a hall passes no banquet along, so a request has to put one into the model first.
 */
#include "scene/map/banquets/feastView.hpp"

#include "engine/display/image.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/requests/itemRequests.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "scene/map/banquets/feastHall.hpp"
#include "scene/map/banquets/hostPopup.hpp"
#include "scene/map/banquets/messagesPopup.hpp"
#include "scene/map/banquets/rankingPopup.hpp"
#include "scene/map/banquets/searchPopup.hpp"
#include "scene/map/banquets/shopPopup.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/random.hpp"

#include <fmt/format.h>

namespace banquets {
namespace {

constexpr int extraVisit = 289;
constexpr Point housePlace{375, 330};
constexpr Rect streetArea{0, 640, 750, 1190};
constexpr float houseStep = 200, barY = 1262;
constexpr Point doorAt{375, 430};
/// Those who stand on the hall's terrace: the greeters between its ends, the messenger and the shopkeeper at them.
constexpr float terraceEnd = 146, greeterStep = 62, figureScale = 0.16f;
constexpr int walkerCount = 5;
// walkTime covers the whole way from the stage's bottom edge to the door, and shorter ways take a
// share of it. A leaving house waits slidePause, then slides for slideTime.
constexpr Millis walkTime = 40000, walkCycle = 1500, slideTime = 300, slidePause = 200;
/// The greeters at the door, left to right: their figures and what they say.
constexpr std::array<std::pair<int, std::string_view>, 4> greeters{
    {{2, "Добро пожаловать!"}, {1, ""}, {1, "Просим к столу!"}, {2, ""}}};

// Each step schedules the next on the object itself, so that the loop ends with it.
void sayAgain(Handle<gUI::Bubble> speech)
{
    // The previous round faded the bubble to zero and the first round finds it hidden, so both are
    // undone before it pops in.
    speech->setAlpha(1);
    speech->setVisible(true);
    animations::popIn(speech, {.noMask = true, .onComplete = [speech] {
                                   // One round is the pop-in, 1000 ms of reading time, a 500 ms
                                   // fade and a random rest of about 700 to 1300 ms.
                                   speech->tween({.alpha = 0, .time = 500, .delay = 1000, .onComplete = [speech] {
                                                      speech->after(static_cast<Millis>(gRandom().between(700, 1300)),
                                                                    [speech] { sayAgain(speech); });
                                                  }});
                               }});
}

// Repeats for as long as the walker exists, using the same object for each lap, so the number of
// walkers stays constant. The walking time is in proportion to the height left to cover, so a
// walker that starts halfway takes half of walkTime instead of moving at half the pace.
void walkToDoor(Handle<Group> walker)
{
    const float from = walker->y();
    walker->tween({.x = doorAt.x,
                   .y = doorAt.y,
                   .time = static_cast<Millis>(walkTime * (from - doorAt.y) / (stageSize.height - doorAt.y)),
                   .onComplete = [walker] {
                       // Each new lap starts 140 above the bottom edge with a fresh sideways
                       // offset of up to 70, so a walker does not retrace its last path.
                       walker->setPosition(
                           {doorAt.x + static_cast<float>(gRandom().between(-70, 70)), stageSize.height - 140});
                       walkToDoor(walker);
                   }});
}

} // namespace

void FeastView::create()
{
    gMusic().rePlayBGM("feast");
    gUI::createScreenFrame({.parent = this, .text = "Банкет", .path = std::string(backdrop)});
    addOwnHouse();
    street = newGroup(this);
    walkers = newGroup(this);
    addBubbles();
    addBottomBar();
    // These two come last because they write into what was made above: street and walkers, the
    // label of the own house and the visit counter.
    refreshHouse();
    refOpenFeast();
    // A new day gives the day's visits anew, on the street under any window open over it.
    gFunc::everyDay(this, [this] {
        model().reqEnter(whileShown([this] {
            refreshHouse();
            refOpenFeast();
        }));
    });
}

void FeastView::addOwnHouse()
{
    const auto house = newImage(this, "assets/image/scene/feast/house.png", housePlace.x, housePlace.y);
    house->setName("ownFeast");
    gFunc::setTap(house,
                  [this] {
                      // The state is read at the tap and not when the house is built, so the same
                      // house leads to hosting before a banquet and into the hall after one is
                      // opened. The cast to void drops the popup's handle, as this callback
                      // returns nothing.
                      if (!model().isOwnOpen())
                          return void(add<HostPopup>(model(), *this));
                      model().reqGoMyFeast(whileShown([this] { openHall(); }));
                  },
                  {.pressedScale = 1.05f, .normalScale = 1});
    const auto bubble = gUI::createPlate({.parent = this,
                                          .kind = gUI::PlateKind::paper,
                                          .width = 330,
                                          .height = 54,
                                          .x = housePlace.x,
                                          .y = housePlace.y - 170});
    // Left without text here; refOpenFeast() writes it, because the words depend on whether the
    // own banquet is open.
    ownBubble = ui::newText({.parent = bubble, .name = "ownBubble", .size = 22, .color = gColor::ink});
    animations::upDownAction(bubble);
}

void FeastView::addBubbles()
{
    // Both entries ask the server first and open their popup from the answer, so the popup finds
    // the model already filled when it is built.
    const struct {
        std::string name, text;
        float x;
        bool isWarned;
        Callback<> onTap;
    } bubbles[] = {
        {"messages", "Вести", housePlace.x - terraceEnd, model().hasSaboteurs(),
         [this] { model().reqVisitMessage(whileShown([this] { add<MessagesPopup>(model(), *this); })); }},
        {"shop", "Лавка", housePlace.x + terraceEnd, false,
         [this] { model().reqIntoExchange(whileShown([this] { add<ShopPopup>(model()); })); }},
    };
    for (const auto& each : bubbles) {
        // The messenger and the shopkeeper stand at the ends of the hall's terrace beside the greeters, their signs
        // below them, clear of the greeters' words.
        const auto group = newGroup(this, each.x, doorAt.y + 40);
        group->setName(each.name);
        figures::createBody(group, {.figureID = each.name == "shop" ? 1004 : 3, .officeLV = 6})->setScale(figureScale);
        const auto plate = gUI::createPlate(
            {.parent = group, .text = each.text, .kind = gUI::PlateKind::paper, .width = 150, .height = 50, .y = 45});
        plate->label->setColor(gColor::ink);
        if (each.isWarned)
            newImage(group, "assets/image/scene/feast/warning.png", 70, 25)->setName("warning");
        animations::upDownAction(plate);
        gFunc::setTap(group, each.onTap);
    }
    gUI::createIconButton(
        {.parent = this,
         .name = "ranking",
         .text = "Рейтинг",
         .path = "assets/image/scene/feast/ranking.png",
         .x = 70,
         .y = 180,
         .onRelease = [this] { model().reqRankList(whileShown([this] { add<RankingPopup>(model()); })); }});
}

void FeastView::addBottomBar()
{
    gUI::createPlate({.parent = this, .kind = gUI::PlateKind::panel, .width = 730, .height = 120, .x = 375, .y = barY});
    subNum = gUI::createValueLine({.parent = this,
                                   .name = "visits",
                                   .text = "Визитов на банкеты: ",
                                   .size = 24,
                                   .width = 300,
                                   .x = 40,
                                   .y = barY});
    gUI::createRoundButton({.parent = this,
                            .name = "addVisit",
                            .glyph = gUI::Glyph::plus,
                            .diameter = 52,
                            .x = 345,
                            .y = barY,
                            .onRelease = [this] { buyVisit(); }});
    ui::newText({.parent = this,
                 .text = "Найти банкет\nпо номеру игрока",
                 .size = 20,
                 .color = gColor::muted,
                 .align = Align::center,
                 .x = 470,
                 .y = barY});
    // Search opens its popup at once, with no request before it, since there is nothing to ask for
    // until a player's number is known.
    gUI::createCommonButton({.parent = this,
                             .name = "search",
                             .text = "Найти",
                             .width = 150,
                             .height = 60,
                             .x = 640,
                             .y = barY,
                             .onRelease = [this] { add<SearchPopup>(model(), *this); }});
}

void FeastView::refOpenFeast()
{
    // Without this each call would add a second crowd. Removing the old greeters and walkers also
    // ends their loops, which are scheduled on those objects.
    walkers->removeChildren();
    subNum->setValue(
        fmt::format("{}/{}", numlib::grouped(model().visitsLeft()), numlib::grouped(model().visitsAllowed())));
    // With no banquet of the player's own the walkers group stays empty: no lanterns, no guests
    // and no greeters.
    if (!model().isOwnOpen()) {
        ownBubble->setText("Нажмите, чтобы устроить");
        return;
    }
    ownBubble->setText("Нажмите, чтобы войти");
    newImage(walkers, "assets/image/scene/feast/lanterns.png", housePlace.x, housePlace.y - 60);
    startGuests();
    for (std::size_t i = 0; i < greeters.size(); ++i) {
        // Centres the four on the door: 375 - 1.5 * 62 = 282 for the first, then 344, 406 and 468.
        const float x = doorAt.x + (static_cast<float>(i) - 1.5f) * greeterStep;
        const auto greeter = newGroup(walkers, x, doorAt.y + 40);
        figures::createBody(greeter, {.figureID = greeters[i].first == 1 ? 2 : 1003, .officeLV = 3})
            ->setScale(figureScale);
        if (greeters[i].second.empty())
            continue;
        const auto speech = gUI::createBubble(
            {.parent = greeter, .text = std::string(greeters[i].second), .size = 16, .width = 150, .y = -70});
        speech->mayOverlap = true;
        // Hidden until its first round begins. The random wait keeps the two speaking greeters
        // from talking in step.
        speech->setVisible(false);
        speech->after(static_cast<Millis>(gRandom().between(500, 1000)), [speech] { sayAgain(speech); });
    }
}

// Spreads the first positions down the road, so the street looks busy at once instead of filling
// from the bottom edge.
void FeastView::startGuests()
{
    float y = 250 + static_cast<float>(gRandom().between(150, 300));
    // Each gap is about 150 to 300, so the fifth walker's y could reach 250 + 5 * 300 = 1750. The
    // limit of 1180 below keeps it on the road, and walkers that hit the limit differ only in x.
    for (int i = 0; i < walkerCount; ++i, y += static_cast<float>(gRandom().between(150, 300))) {
        const auto walker =
            newGroup(walkers, doorAt.x + static_cast<float>(gRandom().between(-70, 70)), std::min(y, 1180.f));
        gUI::createEffectSprite({.parent = walker, .name = "walkFeast", .time = walkCycle, .loop = forever});
        // Only the width varies, from about 0.91 to 1.3, so that copies of one sprite look less
        // alike.
        walker->setScale(0.9f + static_cast<float>(gRandom().between(1, 40)) / 100, 1);
        walkToDoor(walker);
    }
}

// Rebuilds the whole street, the scroll view included. streetView has to be assigned before the
// loop, because addHouse() puts its houses into that view.
void FeastView::refreshHouse()
{
    street->removeChildren();
    streetView = newScrollView(street, {.area = streetArea});
    streetView->setName("street");
    const auto& rows = model().street();
    // A kind above zero marks a slot that holds a banquet; rows may be present and yet all be
    // empty, so checking for an empty list would not do.
    if (std::ranges::none_of(rows, [](const FeastSlotRow& row) { return row.current.kind > 0; }))
        ui::newStrokeText({.parent = street,
                           .name = "noFeast",
                           .text = "На улице пока нет открытых банкетов",
                           .size = 28,
                           .color = gColor::golden,
                           .x = streetArea.center().x,
                           .y = streetArea.top + 150});
    // Two columns, filled by position in the list and not by slot number: index 3 gives x 560 and
    // row 1, hence y 100 + 200 = 300. A row without a banquet still takes up its place and leaves
    // a gap.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const float x = i % 2 == 0 ? 190 : 560;
        const std::size_t row = i / 2;
        addHouse(rows[i], {x, 100 + houseStep * static_cast<float>(row)});
    }
}

void FeastView::addHouse(const FeastSlotRow& row, Point at)
{
    const auto pane = streetView->content();
    // Shared by the present banquet and the one it replaced, so that both look alike and stand at
    // the same spot until the slide begins.
    const auto houseOf = [&](const FeastSlotEntry& entry, std::string name) {
        const auto house = newGroup(pane, at.x, at.y);
        house->setName(std::move(name));
        newImage(house, fmt::format("assets/image/scene/feast/house{}.png", entry.kind));
        // Kind 1 has its own plate and shows the host's name in blue or white by isBlue; for other
        // kinds isBlue has no effect.
        const bool isFamily = entry.kind == 1;
        const auto plate = newImage(
            house, isFamily ? "assets/image/scene/feast/plate1.png" : "assets/image/scene/feast/plate2.png", 0, 80);
        ui::newStrokeText({.parent = house,
                           .text = entry.nickName,
                           .size = 22,
                           .color = isFamily ? (entry.isBlue ? gColor::blue : gColor::white) : gColor::deepYellow,
                           .fitWidth = plate->width() - 30,
                           .y = 80});
        return house;
    };
    Handle<Group> current;
    if (row.current.kind > 0) {
        current = houseOf(row.current, fmt::format("house{}", row.slot));
        // The row is captured by value: the answer replaces the model's list, to which the row
        // parameter refers, before the inner callback runs.
        gFunc::setTap(current, [this, row] {
            model().reqIntoFeast(row.current.userID, row.current.openTime, row.slot,
                                 whileShown([this, slot = row.slot](bool isFound) {
                                     // The answer has already brought a new list, so a banquet
                                     // that is gone or over leads to a redraw from it instead of
                                     // into the hall.
                                     if (!isFound || model().getIsFeastOver(slot))
                                         return refreshHouse();
                                     openHall();
                                 }));
        });
    }
    // The rest is the change of houses and concerns only a slot whose earlier banquet was replaced
    // or has left.
    if (row.replaced.kind <= 0)
        return;
    gUI::toast("Список банкетов обновлён");
    // Odd slots leave to the left and even ones to the right: slot 1 moves by -500, slot 2 by 500.
    const float side = row.slot % 2 == 1 ? -500.f : 500.f;
    const auto old = houseOf(row.replaced, fmt::format("leaving{}", row.slot));
    // Taken before the slide and released once the old house is gone, so the shield covers the
    // pause and the slide out, but not the new house's slide in.
    const Guard shield = ui::touchShield("banquets.street");
    // Both houses have the same position, so the new one stays hidden until the old one has left.
    if (current)
        current->setVisible(false);
    old->tween(
        {.x = at.x + side, .time = slideTime, .delay = slidePause, .onComplete = [old, current, at, side, shield] {
             old.remove();
             shield.release();
             // The slot may have been emptied without a successor, and then there is nothing to
             // slide in.
             if (!current)
                 return;
             // Moved aside before it is shown, or it would appear for a moment at its final place.
             // It enters from the side where the old one left.
             current->setX(at.x + side);
             current->setVisible(true);
             current->tween({.x = at.x, .time = slideTime});
         }});
}

void FeastView::buyVisit()
{
    // The item is not offered while no visit has been used today, so it cannot be spent for
    // nothing.
    if (model().visitsUsedToday() <= 0) {
        gUI::toast("Визитов и так максимум");
        return;
    }
    gUI::createItemFrame({.prop = extraVisit,
                          .text1 = "Использовать ",
                          .text2 = ", чтобы добавить визит?",
                          .okListener = whileShown([this] {
                              gReq::reqUseProp({.propID = extraVisit}, whileShown([this](const PropYield&) {
                                                   gUI::toast("Визит добавлен");
                                                   // The model changes first, because refOpenFeast()
                                                   // prints the counter from it.
                                                   model().restoreVisit();
                                                   refOpenFeast();
                                               }),
                                               rereadAfterLoss(whileShown([this] {
                                                   // Here it is not known whether the item was used, so
                                                   // the visits are read from the server again instead
                                                   // of being changed locally.
                                                   model().reqEnter(whileShown([this] { refOpenFeast(); }));
                                               })));
                          })});
}

// Callers run this from the answer to reqGoMyFeast() or reqIntoFeast(), which have just stored the
// banquet to be shown.
void FeastView::openHall()
{
    add<FeastHall>(model(), *this);
}

} // namespace banquets
