// The chances of an event's digs or searches: the count with its icon, the countdown to the next one that comes
// back, and the purchase of one more for gold while none is left.
#pragma once

#include "engine/display/group.hpp"
#include "engine/text/text.hpp"
#include "gamelib/eventPanels/panelModel.hpp"
#include "gamelib/navigation/popup.hpp"

namespace eventPanels {

/// The words of one event.
struct ChanceTexts {
    std::string enough = "Раскопок пока хватает, докупать не нужно";
    std::string before = "Потратить ";
    std::string after = ", чтобы купить ещё одну раскопку?";
    std::string noGold = "Не хватает золотых слитков";
};

struct ChanceOptions {
    Handle<Group> parent;
    ChanceModel& model;
    ChanceTexts texts;
    /// Of the icon's centre.
    float x = 0, y = 0;
    /// The icon; a tap on it offers a purchase.
    std::string iconPath;
    /// Before the countdown, such as "Следующий поиск: ". Empty: the countdown stands alone.
    std::string countdownLabel;
    /// Whether a tap on the icon offers the purchase.
    bool iconBuys = true;
    /// Of the countdown's centre from the icon's.
    Point countdownAt{0, 50};
};

/// "chances", with "count", "countdown" and the icon "buyChance". It follows the model once a second.
class ChanceCounter : public Group {
public:
    explicit ChanceCounter(ChanceOptions options);

    /// After an answer that set the count.
    void refresh();
    /// Offers the purchase while no chance is left; `onBought` once the answer is in the model.
    void offerPurchase(Callback<> onBought = {});

private:
    void tick();

    ChanceOptions options;
    Handle<Text> count;
    Handle<Text> countdown;
    Handle<Popup> offer;
};
Handle<ChanceCounter> createChanceCounter(ChanceOptions options);

/// Whether a chance waits on the client's clock: none left and the span since the clock passed.
bool hasChanceReturned(const ChanceModel& model, Seconds now);

} // namespace eventPanels
