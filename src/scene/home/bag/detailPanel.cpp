/*
 * Shows one item at a time: `show` empties `content` and rebuilds the name, icon, texts, expiry
 * and buttons, while the plate behind them stays. The buttons follow from the status in the item's
 * table row and from what the player holds, and their taps go to the `ItemActions` handed in. A
 * running expiry is rewritten every second and, when it ends, has the whole panel drawn again.
 * Outfits are shown without a table row, and so without source, expiry or buttons.
 */
#include "scene/home/bag/detailPanel.hpp"

#include "data/serverData.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/honors.hpp"
#include "rules/ownItems.hpp"
#include "scene/home/bag/items.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace bag {
namespace {

// Coordinates count from the panel's centre. A size of 710 by 380 inset by 36 runs from -319 to
// 319 across and from -154 to 154 down, which puts the header at -140, the rule at -108, the
// body's top at -88 and the buttons at 130.
constexpr Rect inner = Rect::around({}, DetailPanel::size).inset(36);
constexpr float headerY = inner.top + 14;
constexpr float headerWidth = 590;
constexpr float ruleY = headerY + 32;
constexpr float bodyTop = ruleY + 20;
constexpr float iconScale = 1.15f;
constexpr float iconSide = gUI::iconSize * iconScale;
constexpr float textLeft = inner.left + iconSide + 26;
constexpr float textWidth = inner.right - textLeft;
constexpr float buttonsY = inner.bottom - 24;

// False for every other item, so it can be asked of any row.
bool isBackgroundClosed(const PropRow& prop)
{
    return prop.propID == ownItem::vipBackground && !userModel().isVip13ShowBg;
}

/// What is worn is not counted.
bool showsCount(const PropRow& prop)
{
    return (prop.status != PropStatus::wearable && prop.status != PropStatus::avatar) || isBackgroundClosed(prop);
}

// The VIP background goes by its flag and by being held, everything else by time. `isPast` gives
// the seconds left, negative once the item has run out, so an item with 0 left can still be worn.
bool isWearable(const PropRow& prop)
{
    if (prop.propID == ownItem::vipBackground)
        return !isBackgroundClosed(prop) && userModel().propNumber(prop.propID) > 0;
    return isPast(prop) >= 0;
}

Handle<Text> addParagraph(Handle<Group> parent, const char* caption, const std::string& text, float height)
{
    return ui::newText({.parent = parent,
                        .texts = {{caption, gColor::muted}, {text}},
                        .fitHeight = height,
                        .width = textWidth,
                        .anchor = anchor::topLeft});
}

} // namespace

DetailPanel::DetailPanel(ItemActions actions, Callback<> onExpired)
    : actions(std::move(actions)), onExpired(std::move(onExpired))
{
    setName("chosen");
    gUI::createPlate({.parent = this, .kind = gUI::PlateKind::panel, .width = size.width, .height = size.height});
    content = newGroup(this);
    // The notice lies in `content`, so the first `show` clears it away with the rest.
    gUI::createEmptyNotice({.parent = content, .text = "Здесь пока пусто"});
}

void DetailPanel::show(const AwardEntry& entry)
{
    content->removeChildren();
    // Kept for the redraw on expiry. That redraw passes `shown` itself as `entry`, so the two may
    // be the same object here.
    shown = entry;
    const bool isOutfit = entry.kind == AwardKind::outfit;
    // Null for an outfit and for an ID that the table lacks, so each use below checks it first.
    const PropRow* prop = isOutfit ? nullptr : serverData().tables().find<PropRow>(entry.id);

    std::vector<TextRun> header{
        {fmt::format("«{}»", isOutfit ? getSkinIndexName(entry.id) : getPropName(entry.id)), gColor::golden}};
    if (!prop || showsCount(*prop))
        header.push_back({fmt::format(" (в наличии: {})", numlib::grouped(gUI::heldNumber(entry)))});
    ui::newText(
        {.parent = content, .name = "name", .texts = header, .size = 26, .fitWidth = headerWidth, .y = headerY});
    gUI::createHeading({.parent = content, .width = inner.width(), .y = ruleY});
    gUI::createIcon(content, entry, inner.left + iconSide / 2, bodyTop + iconSide / 2)->setScale(iconScale);

    const bool hasApproach = prop && !prop->approach.empty();
    // A null handle stands for a line that this item does not have.
    layout::column({addParagraph(content, "Эффект: ", itemExplain(entry), 64),
                    hasApproach ? addParagraph(content, "Где получить: ", prop->approach, 64) : nullptr,
                    prop ? addExpiry(*prop) : nullptr},
                   {.gap = 8, .x = textLeft, .y = bodyTop, .anchor = anchor::topLeft});
    if (prop)
        addButtons(*prop);
}

Handle<DisplayObject> DetailPanel::addExpiry(const PropRow& prop)
{
    // `isExpired` marks an item that can run out, not one that already has. Such an item gets a
    // line only while the player holds it.
    if (!prop.isExpired || prop.propID == ownItem::vipBackground || userModel().propNumber(prop.propID) <= 0)
        return {};
    const auto line =
        gUI::createValueLine({.parent = content, .name = "expiry", .text = "Срок действия: ", .width = textWidth});
    const auto write = [line](Seconds left) {
        line->setValue(left < 0 ? "истёк" : timelib::format(left), left < 0 ? gColor::warning : gColor::green);
    };
    // Written at once, so the line has its value before the first tick and before the column is
    // laid out.
    write(isPast(prop));
    // An item that has already run out gets no timer. Otherwise each tick would redraw the panel,
    // and each redraw would start another timer.
    if (isPast(prop) >= 0)
        // The buttons and the icon follow the expiry, so the whole panel is drawn again when it comes.
        gFunc::everySecond(line, [this, write, prop] {
            const Seconds left = isPast(prop);
            // Zero still counts as time left, as in `isWearable`. The redraw comes with the first
            // negative reading.
            if (left >= 0)
                return write(left);
            show(shown);
            tryCall(onExpired);
        });
    return line;
}

void DetailPanel::addButtons(const PropRow& prop)
{
    layout::Objects buttons{addMainButton(prop)};
    // The declaration can be edited only while the item can be worn, so this button disappears
    // with the redraw on expiry.
    if (prop.status == PropStatus::wearable && isHonorSay(prop.propID) && isWearable(prop))
        buttons.push_back(gUI::createCommonButton({.parent = content,
                                                   .name = "declare",
                                                   .text = "Обращение",
                                                   .btnType = gUI::Btn::jade,
                                                   .onRelease = [=, this] { actions.editDeclaration(prop.propID); }}));
    layout::row(buttons, {.gap = 40, .y = buttonsY});
}

Handle<DisplayObject> DetailPanel::addMainButton(const PropRow& prop)
{
    // The action comes as a pointer to a member, so the kinds of button differ only in condition,
    // text and method. The tap handler copies `prop` and `action`, because it runs after this call
    // has returned.
    const auto addButton = [&](bool isOffered, const char* text, void (ItemActions::*action)(const PropRow&) const) {
        if (!isOffered)
            return Handle<ui::Button>();
        return gUI::createCommonButton(
            {.parent = content, .name = "use", .text = text, .onRelease = [=, this] { (actions.*action)(prop); }});
    };
    switch (prop.status) {
    case PropStatus::usable: return addButton(!bringsSomeoneOwned(prop.propID), "Использовать", &ItemActions::use);
    case PropStatus::wearable:
        return addButton(isWearable(prop), isWorn(prop.propID) ? "Снять" : "Надеть", &ItemActions::wear);
    case PropStatus::avatar:
        return addButton(userModel().propNumber(prop.propID) > 0, "Использовать", &ItemActions::wearAvatar);
    default: break;
    }
    // This relies on the order of the `PropStatus` values: a remaining status up to `kept` gets no
    // button, a later one gets the unavailable sale button.
    if (prop.status <= PropStatus::kept)
        return {};
    // The protocol has no sale.
    return gUI::createCommonButton({.parent = content, .name = "sell", .text = "Продать", .isAvailable = false});
}

} // namespace bag
