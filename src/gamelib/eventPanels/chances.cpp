/*
 * Shows how many chances are left, counts down to the next one and sells another for gold. The
 * counts and the clock live in the ChanceModel, which the counter reads anew at each refresh and
 * each one-second tick. While the model has none left, tick either shows the remaining time or,
 * once the span has passed, adds the chance on the client and refreshes. The purchase checks its
 * conditions when the player confirms, since they can change while the offer is open.
 */
#include "gamelib/eventPanels/chances.hpp"

#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/exploreChance.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace eventPanels {

bool hasChanceReturned(const ChanceModel& model, Seconds now)
{
    // The comparison is strict: if the return falls at 600, then at 600 the countdown still shows
    // zero, and the chance counts as returned from 601.
    return model.chancesLeft() <= 0 && now > exploreChance::returnsAt(model.chanceClock(), model.spanMinutes());
}

ChanceCounter::ChanceCounter(ChanceOptions givenOptions) : options(std::move(givenOptions))
{
    setName("chances");
    setPosition({options.x, options.y});
    const auto icon = gUI::createIconButton(
        {.parent = this, .name = "buyChance", .path = options.iconPath, .width = 72, .onRelease = [this] {
             if (!options.iconBuys)
                 return;
             if (options.model.chancesLeft() > 0)
                 gUI::toast(options.texts.enough);
             else
                 offerPurchase();
         }});
    count = ui::newText({.parent = this,
                         .name = "count",
                         .size = 26,
                         .color = gColor::lightWhite,
                         .isBold = true,
                         .x = 44,
                         .anchor = anchor::left});
    countdown = ui::newText({.parent = this,
                             .name = "countdown",
                             .size = 20,
                             .color = gColor::green,
                             .x = options.countdownAt.x,
                             .y = options.countdownAt.y});
    // Both texts must exist by now, because refresh writes the count and its call to tick writes
    // the countdown.
    refresh();
    gFunc::everySecond(this, [this] { tick(); });
}

void ChanceCounter::refresh()
{
    const int left = options.model.chancesLeft();
    // A negative count leaves the text as it was, while tick treats it like zero.
    if (left >= 0)
        count->setText("×" + numlib::grouped(left));
    tick();
}

void ChanceCounter::tick()
{
    ChanceModel& model = options.model;
    if (model.chancesLeft() > 0) {
        countdown->setVisible(false);
        return;
    }
    const Seconds now = timelib::getCurTime();
    if (hasChanceReturned(model, now)) {
        model.addReturnedChance();
        // refresh calls tick again, so this recursion ends only when addReturnedChance has raised
        // the count above zero or moved the clock forward.
        refresh();
        return;
    }
    countdown->setVisible(true);
    countdown->setText(options.countdownLabel +
                       timelib::format(exploreChance::returnsAt(model.chanceClock(), model.spanMinutes()) - now));
}

void ChanceCounter::offerPurchase(Callback<> onBought)
{
    // One offer at a time, however often the player taps.
    if (offer)
        return;
    // The price is fixed here and captured, so the amount checked on confirming is the one the
    // player was shown.
    const Amount price = exploreChance::price(options.model.boughtToday(), options.model.basePrice());
    offer = gUI::createItemFrame({.format = AwardEntry::resource(Resource::gold, userModel().gold),
                                  .num = price,
                                  .text1 = options.texts.before,
                                  .text2 = options.texts.after,
                                  .okListener = whileShown([this, price, onBought] {
                                      if (price > userModel().gold) {
                                          gUI::toast(options.texts.noGold);
                                          return;
                                      }
                                      // A tick may have returned a chance while the offer was
                                      // open; the purchase is then dropped before any request.
                                      if (options.model.chancesLeft() > 0) {
                                          gUI::toast(options.texts.enough);
                                          return;
                                      }
                                      options.model.reqBuyChance(whileShown([this, onBought] {
                                          refresh();
                                          if (onBought)
                                              onBought();
                                      }));
                                  })});
}

Handle<ChanceCounter> createChanceCounter(ChanceOptions options)
{
    // Copied before the options are moved into the new counter, as the parent is itself one of
    // their fields.
    const Handle<Group> parent = options.parent;
    return parent->add<ChanceCounter>(std::move(options));
}

} // namespace eventPanels
