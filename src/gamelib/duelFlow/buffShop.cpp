// The shop of temporary buffs: three offers for the coming duel, at most one of them bought.
#include "gamelib/duelFlow/duelScreens.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "model/userModel.hpp"
#include "ui/animations.hpp"
#include "ui/checkBox.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numberText.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace duelFlow {
namespace {

// Rows are stacked downwards from rowsTop, one rowHeight each.
constexpr float rowHeight = 150, rowsTop = 120;
constexpr std::string_view kindNames[] = {"Бонус атаки", "Бонус навыка", "Бонус здоровья"};
/// A tier's offer is its kind with the tier before it: «Начальный бонус атаки».
constexpr std::string_view tierNames[] = {"Начальный", "Средний", "Высший"};
constexpr std::string_view offerKinds[] = {"бонус атаки", "бонус навыка", "бонус здоровья"};
constexpr Millis barMove = 1000, pulse = 500;

// Kinds count from 1; a number outside 1 to 3 gives an empty name instead of an index outside the
// array.
std::string_view kindName(int buffType)
{
    return buffType >= 1 && buffType <= 3 ? kindNames[buffType - 1] : "";
}

// The shop window. A purchase runs through buy, which checks the means and may ask a question,
// then send, which makes the request, then bought, which stamps the row, and afterStamp, which
// shows the new values and closes the shop. Tiers count from 1 throughout, while the offers and
// stamps are indexed by tier - 1.
class BuffShop : public WindowPopup {
public:
    // A level of 0 from popupLevel means that the variant's own level is not used, and the common
    // popup level takes its place. In the initialisers host is the parameter, as the member is not
    // yet bound when the base is built.
    BuffShop(DuelHost& host, Callback<> onBought)
        : WindowPopup({.name = "buffShop",
                       .text = "Временные бонусы",
                       .level = popupLevel(host, host.flow().variant().levels.buffs).level
                                    ? host.flow().variant().levels.buffs
                                    : backLevel::popup,
                       .isClosable = true,
                       .width = 680,
                       .height = 800}),
          host(host),
          onBought(std::move(onBought))
    {
        // The window is always built closable, so that it has its close button; where the variant
        // does not let Back close it, Back is held separately.
        if (!popupLevel(host, host.flow().variant().levels.buffs).closesOnBack)
            gUI::holdBack(this);
        build();
    }

private:
    void build()
    {
        const YamenDuelFlow& flow = host.flow();
        const MyInfo& my = flow.fightInfo().player;
        // Gold comes from the user model but stars from the fight info, so afterStamp has to read
        // both again.
        gold = gUI::createAmountPlate({.parent = content,
                                       .name = "gold",
                                       .text = numlib::grouped(userModel().gold),
                                       .path = "assets/image/res/4.png",
                                       .x = -150,
                                       .y = 40});
        stars = gUI::createAmountPlate({.parent = content,
                                        .name = "stars",
                                        .text = numlib::grouped(my.star),
                                        .path = duelArt("star.png"),
                                        .x = 150,
                                        .y = 40});
        for (int tier = 1; tier <= static_cast<int>(std::size(tierNames)); ++tier)
            addRow(tier);
        // The three rows end at 120 + 3 * 150 = 570, which puts the bonuses at 590, the health bar
        // at 650 and the check box at 720, within the window's height of 800.
        const float y = rowsTop + 3 * rowHeight + 20;
        fightAdd = gUI::createValueLine({.parent = content,
                                         .name = "fightAdd",
                                         .text = "Бонус атаки: ",
                                         .value = numlib::percentText(my.fightAdd),
                                         .valueColor = gColor::green,
                                         .x = -300,
                                         .y = y});
        skillAdd = gUI::createValueLine({.parent = content,
                                         .name = "skillAdd",
                                         .text = "Бонус навыка: ",
                                         .value = numlib::percentText(my.skillAdd),
                                         .valueColor = gColor::green,
                                         .x = 20,
                                         .y = y});
        ui::newStrokeText({.parent = content,
                           .text = "Здоровье: ",
                           .size = 22,
                           .color = gColor::muted,
                           .x = -300,
                           .y = y + 60,
                           .anchor = anchor::left});
        health = gUI::pakProgress({.parent = content,
                                   .name = "health",
                                   .color = gUI::BarColor::vermilion,
                                   .width = 440,
                                   .height = 32,
                                   .x = 60,
                                   .y = y + 60});
        showHealth(flow.healthPercent());
        ui::newCheckBox({.parent = content,
                         .name = "hide",
                         .text = "Скрыть временные бонусы",
                         .isChecked = flow.isYaMenShow(),
                         .y = y + 130,
                         .onRelease = [this](bool isChecked) {
                             gMusic().playEffect("button");
                             this->host.flow().setYaMenShow(isChecked);
                         }});
    }

    // Only the bar is limited: 120 would fill it to 100, while the text is still made from 120.
    void showHealth(double percent)
    {
        health->setValue(static_cast<float>(std::clamp(percent, 0.0, 100.0)));
        health->setText(numlib::percentText(percent));
    }

    void addRow(int tier)
    {
        const YamenDuelFlow& flow = host.flow();
        const MyInfo& my = flow.fightInfo().player;
        // With fewer offers than tiers the row is still drawn, from a default offer, so the layout
        // keeps its three rows.
        const BuffOffer offer = tier <= std::ssize(my.buff) ? my.buff[tier - 1] : BuffOffer{};
        // The y is the middle of the row: 195, 345 and 495 for the three tiers. The plate is 12
        // lower than its row, which leaves a gap between neighbours.
        const auto row = gUI::createPlate({.parent = content,
                                           .name = fmt::format("tier{}", tier),
                                           .kind = gUI::PlateKind::row,
                                           .width = 620,
                                           .height = rowHeight - 12,
                                           .y = rowsTop + (static_cast<float>(tier) - 0.5f) * rowHeight});
        newImage(row, fmt::format("assets/image/props/yamen_skill/{}_{}.png", offer.buffType, tier), -250, 0);
        ui::newStrokeText({.parent = row,
                           .text = offer.buffType >= 1 && offer.buffType <= 3
                                       ? fmt::format("{} {}", tierNames[tier - 1], offerKinds[offer.buffType - 1])
                                       : std::string(),
                           .size = 24,
                           .color = gColor::orange,
                           .x = -180,
                           .y = -40,
                           .anchor = anchor::left});
        ui::newStrokeText(
            {.parent = row,
             .text = fmt::format("{} на время: +{}", kindName(offer.buffType), numlib::percentText(offer.percent)),
             .size = 21,
             .x = -180,
             .y = 0,
             .anchor = anchor::left});
        const std::vector<BuffPrice> prices = flow.getTempAttribute(tier);
        // Only the first price is shown. A gold price of 0 shows nothing, and the row then has
        // neither number nor icon.
        if (!prices.empty() && (prices.front().isInStars() || prices.front().gold != 0)) {
            // A price in stars is checked in stars, and shown in them.
            const bool isInStars = prices.front().isInStars();
            const auto price =
                ui::newStrokeText({.parent = row,
                                   .name = "price",
                                   .text = fmt::format("{}{}", flow.variant().texts.pricePrefix,
                                                       isInStars ? prices.front().star : prices.front().gold),
                                   .size = 21,
                                   .color = gColor::yellow});
            const auto icon = newImage(row, isInStars ? duelArt("star.png") : "assets/image/res/4.png");
            // Fitted before the row is laid out, which places price and icon by their sizes.
            icon->shrinkToFit({34, 34});
            layout::row({price, icon}, {.gap = 8, .x = -180, .y = 40, .anchor = anchor::left});
        }
        const auto stamp = newImage(row, duelArt("bought.png"), 220, 0);
        stamp->setName("bought");
        stamp->setVisible(my.buyLevel == tier);
        // Must come before the return below, so that every tier has its stamp at tier - 1.
        stamps.push_back(stamp);
        // buyLevel is the tier already bought, or 0. One purchase takes the buttons from all the
        // rows, not just from its own.
        if (my.buyLevel != 0)
            return;
        buttons.push_back(gUI::createCommonButton({.parent = row,
                                                   .name = "buy",
                                                   .text = "Купить",
                                                   .width = 150,
                                                   .height = 56,
                                                   .x = 220,
                                                   .onRelease = [this, tier] { buy(tier); }}));
    }

    // The means are checked first, so that the question about health is never put to a player who
    // cannot pay.
    void buy(int tier)
    {
        YamenDuelFlow& flow = host.flow();
        if (!flow.buffEnough(tier)) {
            gUI::showTextOption({.text = "Не хватает средств", .showType = gUI::ShowType::okAlone});
            return;
        }
        const BuffOffer offer = flow.fightInfo().player.buff[tier - 1];
        // Health at 90 with an offer of 20 makes 110 and asks first; 80 with 20 makes exactly 100
        // and is sent without a question. The other kinds go straight to send.
        if (offer.buffType == static_cast<int>(servantDuel::BuffKind::health) &&
            flow.healthPercent() + offer.percent > 100) {
            // The question is a popup of its own, so its listener is tied to the shop and does
            // nothing once the shop is gone.
            gUI::showTextOption({.text = "Здоровье уже полное, всё равно купить?",
                                 .okListener = whileShown([this, tier] { send(tier); })});
            return;
        }
        send(tier);
    }

    void send(int tier)
    {
        // Back rests from the purchase until its last animation has ended; a refusal drops the hold with the answer.
        const Guard hold = gUI::holdBack("buff");
        host.flow().reqBuff(tier, whileShown([this, tier, hold] {
                                // The callback's copy of the guard ends with the callback; the
                                // copy in the member keeps Back held through the animations.
                                purchase = hold;
                                bought(tier);
                            }));
    }

    void bought(int tier)
    {
        // All the buttons go at once, so that no second tier can be bought while the animations
        // run.
        for (const auto& button : buttons)
            button->setVisible(false);
        const auto stamp = stamps[tier - 1];
        // The stamp was built hidden and has to be visible before its animation starts.
        stamp->setVisible(true);
        animations::seal(stamp, {.onComplete = [this, tier] { afterStamp(tier); }});
    }

    // Reads the flow and the user model afresh, as the values shown so far date from the building
    // of the window. onBought runs here, while the shop is still open and before the last
    // animation.
    void afterStamp(int tier)
    {
        const YamenDuelFlow& flow = host.flow();
        const MyInfo& my = flow.fightInfo().player;
        gold->setText(numlib::grouped(userModel().gold));
        stars->setText(numlib::grouped(my.star));
        tryCall(onBought);
        const auto done = [this] {
            // The guard is a member, so it is released while the popup is still there, and only
            // then does the shop close.
            purchase.release();
            closeAtOnce();
        };
        // Each case ends in done, which alone gives Back free and closes the shop; a further kind
        // would need a case that does the same.
        switch (static_cast<servantDuel::BuffKind>(my.buff[tier - 1].buffType)) {
        case servantDuel::BuffKind::attack:
            fightAdd->setValue(numlib::percentText(my.fightAdd), gColor::green);
            // Two iterations with yoyo take the line to double size and back again.
            fightAdd->tween({.scale = 2, .time = pulse, .iterations = 2, .isYoyo = true, .onComplete = done});
            break;
        case servantDuel::BuffKind::skill:
            skillAdd->setValue(numlib::percentText(my.skillAdd), gColor::green);
            skillAdd->tween({.scale = 2, .time = pulse, .iterations = 2, .isYoyo = true, .onComplete = done});
            break;
        case servantDuel::BuffKind::health:
            health->setText(numlib::percentText(flow.healthPercent()));
            // The text jumps to the new value, while the bar still stands where build put it and
            // moves from there, so the player sees the gain.
            health->animateTo(static_cast<float>(std::clamp(flow.healthPercent(), 0.0, 100.0)), barMove, done);
            break;
        }
    }

    // Held by reference, so the host must outlive the shop.
    DuelHost& host;
    Callback<> onBought;
    Handle<gUI::AmountPlate> gold, stars;
    Handle<gUI::ValueLine> fightAdd, skillAdd;
    Handle<gUI::ProgressBar> health;
    std::vector<Handle<Image>> stamps;
    std::vector<Handle<ui::Button>> buttons;
    // Empty until a purchase has been accepted.
    Guard purchase;
};

} // namespace

// The shop goes on the host's layer. onBought runs only after a purchase, not when the shop is
// merely closed.
Handle<Popup> createBuffView(DuelHost& host, Callback<> onBought)
{
    return host.layer()->add<BuffShop>(host, std::move(onBought));
}

} // namespace duelFlow
