/*
 * Builds the window in which luck is raised, with a card for each of three resources. A press goes
 * through `offer`, which refuses, asks for confirmation or passes straight on to `relieve`. The
 * model's answer then informs the listener, rewrites the luck and the costs and plays the gain.
 * The window keeps no luck or price of its own: `refresh` reads both from the model, after a
 * relief and once a second.
 */
#include "scene/map/outings/reliefPopup.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/awards/resourcePlate.hpp"
#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "model/player.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "scene/map/outings/autoReliefPanel.hpp"
#include "scene/map/outings/places.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

namespace outings {

// Defined outside the unnamed namespace because the header declares it there for `addRelief`;
// inside, it would be a different type.
struct Relief {
    Resource resource;
    std::string_view name;
    std::string_view title;
};

namespace {

// The order here is that of the resource plates at the top and of the cards below. `name` becomes
// the name of the card in the display tree.
constexpr Relief reliefs[] = {
    {Resource::money, "byCoins", "Помочь монетами"},
    {Resource::food, "byFood", "Помочь продовольствием"},
    {Resource::gold, "byGold", "Помочь слитками"},
};
/// What the next raise asks, before it is paid: its icon says of what.
constexpr std::string_view costLabel = "Стоимость: ";

constexpr float platesHeight = 56;
constexpr Point emblemAt{-236, 146};
constexpr Point luckAt{-128, 116};
constexpr Point flowersAt{84, 178};
// Everything above this height stands at fixed positions; everything from here down is stacked by
// the column in the constructor. A taller standing needs a larger value.
constexpr float settingsTop = 240;
constexpr float cardHeight = 142;
constexpr float cardTextLeft = -186;

constexpr Millis emblemTurn = 10000;
constexpr Millis swellTime = 250;

} // namespace

// The parts have to exist before the first `refresh`: `addStanding` creates the luck text and the
// flowers, and `addRelief` fills `costs`. The model is held by reference and must outlive the
// window.
ReliefPopup::ReliefPopup(FindViewModel& model, Callback<> listener)
    : WindowPopup({.name = "relief",
                   .text = "Помощь в беде",
                   .level = backLevel::popup + 1,
                   .dim = 0.8f,
                   .width = 690,
                   .height = 1090}),
      model(model),
      listener(std::move(listener))
{
    addStanding();
    // Collected in the order in which they are stacked from top to bottom; the cards and the line
    // on free reliefs are appended below.
    layout::Objects parts{gUI::createHeading({.parent = content, .text = "Автоматическая помощь в беде: ", .size = 24}),
                          content->add<AutoReliefPanel>(model, area().width()),
                          gUI::createHeading({.parent = content, .text = "Помощь в беде: ", .size = 24})};
    for (const Relief& relief : reliefs)
        parts.push_back(addRelief(relief));
    // The row for the player's own level, so the line names the free raises that this player has.
    const VipRow& vip = player::getVipConfig();
    parts.push_back(
        ui::newText({.parent = content,
                     .text = fmt::format("{} может бесплатно повысить удачу {} в день", gFunc::vipLevel(vip.vipLV),
                                         russian::counted(vip.freeLuck, russian::repeats)),
                     .color = gColor::golden}));
    layout::column(parts, {.gap = 14, .y = settingsTop, .anchor = anchor::top});
    fitToContent();
    // Hangs 40 below the box and reads its bottom edge, so it has to come after `fitToContent`,
    // which settles the height.
    gUI::createPlate({.parent = panel,
                      .text = "*Чем выше удача, тем чаще на прогулке встречаются красавицы",
                      .size = 20,
                      .width = 705,
                      .height = 60,
                      .y = box->boundsInParent().bottom + 40});

    // Fills in the luck and the costs, which were created without a value.
    refresh();
    // Luck and prices can change in the model while the window stays open, and nothing else here
    // would show that before the next relief.
    gFunc::everySecond(this, [this] { refresh(); });
}

void ReliefPopup::addStanding()
{
    layout::Objects plates;
    for (const Relief& relief : reliefs)
        plates.push_back(gUI::createResourcePlate({.parent = content, .resource = relief.resource, .width = 202}));
    layout::spread(plates, {area().left, 0, area().right, platesHeight});

    animations::circle(newImage(content, artPath("emblem"), emblemAt.x, emblemAt.y), emblemTurn);
    // The number is placed 40 behind the measured end of this caption, so a longer wording pushes
    // it along instead of running into it.
    const auto caption = ui::newText({.parent = content,
                                      .text = "Удача сейчас: ",
                                      .size = 28,
                                      .x = luckAt.x,
                                      .y = luckAt.y,
                                      .anchor = anchor::left});
    luckValue = ui::newText({.parent = content,
                             .name = "luck",
                             .size = 38,
                             .color = gColor::deepYellow,
                             .isBold = true,
                             .x = caption->boundsInParent().right + 40,
                             .y = luckAt.y});
    flowers = content->add<LuckFlowers>(flowersAt);
}

Handle<Group> ReliefPopup::addRelief(const Relief& relief)
{
    // A copy, because the button's callback outlives this call and needs the resource at every
    // press.
    const Resource resource = relief.resource;
    const auto card = gUI::createPlate(
        {.parent = content, .name = std::string(relief.name), .width = area().width(), .height = cardHeight});
    // Only the icon is wanted, so the amount is 0 and hidden.
    gUI::createIconWithNum(
        {.parent = card, .award = AwardEntry::resource(resource, 0), .showsAmount = false, .size = 100, .x = -252});
    ui::newText({.parent = card,
                 .text = std::string(relief.title),
                 .size = 23,
                 .color = gColor::golden,
                 .x = cardTextLeft,
                 .y = -38,
                 .anchor = anchor::left});
    // The gain depends on the resource alone, so it is written once and `refresh` leaves it as it
    // is.
    gUI::createValueLine({.parent = card,
                          .text = "Эффект: ",
                          .value = fmt::format("Удача +{}", numlib::grouped(luckOfRelief(resource))),
                          .size = 21,
                          .valueColor = gColor::green,
                          .x = cardTextLeft});
    // Kept by resource, so that `refresh` can ask the model for the price that belongs to each
    // line.
    costs[resource] = gUI::createValueLine(
        {.parent = card, .name = "cost", .text = std::string(costLabel), .size = 21, .x = cardTextLeft, .y = 38});
    gUI::createCommonButton({.parent = card,
                             .name = "raise",
                             .text = "Повысить",
                             .btnType = resource == Resource::gold ? gUI::Btn::gold : gUI::Btn::vermilion,
                             .width = 164,
                             .height = 56,
                             .x = 224,
                             .y = -10,
                             .onRelease = [=, this] { offer(resource); }});
    return card;
}

void ReliefPopup::refresh()
{
    luckValue->setText(numlib::grouped(model.luck()));
    flowers->refresh(model.luck());
    for (const auto& [resource, line] : costs) {
        // Three cases: no price in the table shows a dash, a price of 0 shows the word for free,
        // and 1500 shows as a grouped number. The empty case is tested first because the others
        // read the value.
        const auto cost = model.getNeedValue(resource);
        line->setValue(!cost ? "—" : *cost == 0 ? "бесплатно" : numlib::grouped(*cost));
    }
}

// Decides what a press leads to. Nothing is spent here: the request goes out from `relieve`, at
// once or after the player has confirmed.
void ReliefPopup::offer(Resource resource)
{
    const bool isGold = resource == Resource::gold;
    const auto cost = model.getNeedValue(resource);
    // The entry is built with 0 and becomes what the player holds, which serves both the
    // comparison and the confirmation.
    const AwardEntry held = gUI::asHeld(AwardEntry::resource(resource, 0));
    // The order matters. A missing price is caught first, as the later branches read it. The limit
    // for coins and provisions comes before the comparison with what is held, so a player who is
    // short of coins is not told so when coins would not help anyway. With a price of 500 and 300
    // held, gold leads to the recharge and the others to a toast; exactly 500 is enough. Only gold
    // that is not free asks for confirmation.
    if (model.luck() >= highestLuck || !cost)
        gUI::toast("Удача уже максимальная");
    else if (model.luck() >= ordinaryLuck && !isGold)
        gUI::toast("Когда удача выше 90, помогать в беде можно только за слитки");
    else if (*cost > held.amount && isGold)
        gUI::gotoRecharge();
    else if (*cost > held.amount)
        gUI::toast("Не хватает ресурсов");
    else if (isGold && !model.isGoldReliefFree())
        gUI::createItemFrame({.format = held,
                              .num = *cost,
                              .text1 = "Использовать",
                              .text2 = ", чтобы повысить удачу?",
                              .okListener = whileShown([this] {
                                  gMusic().playEffect("get");
                                  relieve(Resource::gold);
                              })});
    else
        relieve(resource);
}

void ReliefPopup::relieve(Resource resource)
{
    // The answer comes later and touches the window's own texts, hence `whileShown`. The listener
    // runs first, then the new luck is written, and only then does the number swell, already
    // showing its new value.
    model.reqRelieve(resource, whileShown([this](int gain) {
                         gMusic().playEffect("get");
                         listener();
                         refresh();
                         showGain(gain);
                     }));
}

void ReliefPopup::showGain(int gain)
{
    // A swelling from the relief before may still be running; two tweens on one scale would pull
    // against each other.
    luckValue->cancelTweens();
    // The shield is taken as the swelling starts and released at its end, after 250 ms. The way
    // back to normal size no longer blocks touches.
    luckValue->tween({.scale = 2, .time = swellTime, .onComplete = [shield = ui::touchShield("luck swells"), this] {
                          shield.release();
                          luckValue->tween({.scale = 1, .time = swellTime});
                      }});
    const auto label = ui::newStrokeText({.parent = content,
                                          .text = fmt::format("Удача +{}", numlib::grouped(gain)),
                                          .size = 40,
                                          .strokeColor = gColor::black,
                                          .x = flowersAt.x,
                                          .y = settingsTop + 40});
    // The label floats across parts that are already laid out, so the overlap is intended.
    label->mayOverlap = true;
    // Rises from 280 to 180 and is removed at 1500 ms, just when the fade, begun at 1000, has
    // reached 0.
    label->tween({.y = label->y() - 100, .time = 1500, .onComplete = [label] { label.remove(); }});
    label->tween({.alpha = 0, .time = 500, .delay = 1000});
}

} // namespace outings
