/*
 * Turns a press in the bag into a popup or a request, and shows what comes back. `use` first
 * checks the stock, then picks one path by the item's id and by the lookups of items.cpp. The
 * paths that need no other choice end in `useAndShow`, which asks the view model and lets the
 * awards decide the window. Answers that open something on the screen pass through `whileShown`,
 * and their callbacks hold copies of the row and of the screen handle, because the arguments are
 * references that may not last until the answer.
 */
#include "scene/home/bag/itemActions.hpp"

#include "gamelib/awards/flyUp.hpp"
#include "gamelib/awards/restorePopup.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/userModel.hpp"
#include "rules/ownItems.hpp"
#include "scene/home/bag/profilePopups.hpp"
#include "scene/home/bag/recipientPicker.hpp"
#include "scene/home/bag/summaries.hpp"
#include "scene/home/bag/wearingPopup.hpp"

#include <fmt/format.h>

namespace bag {
namespace {

/// Below the middle of the stage: at the foot of the grid, where nothing is read.
constexpr float flyUpY = 250;

/// Empty where the celebration speaks instead.
std::string_view wearingNotice(int propID, bool wasWorn)
{
    // An empty text is a signal to `wear`, which then opens the WearingPopup. An ordinary title
    // therefore has a text for taking off alone, while the background has one for both directions.
    switch (propID) {
    case ownItem::gatekeeperOutfit: return "Хуа Ан переодет";
    case ownItem::vipBackground: return wasWorn ? "Снято" : "Надето";
    default: return wasWorn ? "Облик снят" : "";
    }
}

} // namespace

void askCount(Handle<Group> parent, const PropRow& prop, Callback<int> onUse)
{
    // The limit comes before the cast, so a stock above INT32_MAX offers INT32_MAX and not a
    // wrapped number.
    const auto cap = static_cast<int>(std::min<Amount>(mostAtOnce(prop), INT32_MAX));
    const auto popup = parent->add<gUI::RestorePopup>(prop.propID, cap, std::move(onUse));
    popup->setName("howMany");
    popup->box->setTitle("Использование");
}

void ItemActions::use(const PropRow& prop) const
{
    // The first match wins, so an item that needs a recipient or brings a servant is not asked for
    // a count, however many are held. Of the rest, an item held 7 times opens the count popup if
    // `offersCount` agrees and its `isMultiUse` is not 1; otherwise one is used at once.
    if (userModel().propNumber(prop.propID) <= 0)
        gUI::toast("У вас нет этого предмета");
    else if (prop.propID == ownItem::rename)
        rename();
    else if (prop.propID == ownItem::changeFigure)
        screen->add<FigurePopup>(model);
    else if (const Recipient recipient = recipientOf(prop.propID); recipient != Recipient::none)
        screen->add<RecipientPicker>(model, prop, recipient);
    else if (bringsServant(prop.propID))
        model.reqUse({prop.propID});
    else if (offersCount(prop.propID) && prop.isMultiUse != 1)
        askCount(screen, prop, [*this, prop](int count) { useAndShow(prop, count); });
    else
        useAndShow(prop, 1);
}

void ItemActions::useAndShow(const PropRow& prop, Amount count) const
{
    model.reqUse({prop.propID, count}, screen->whileShown([screen = screen, prop, count](const PropYield& yield) {
        const Outcome outcome{prop.name, count, yield};
        // `none` opens nothing, yet the grid and the panel still follow, since `reqUse` emits
        // `used` whatever window is chosen here.
        switch (getWindomType(yield.awards)) {
        case ResultWindow::none: break;
        case ResultWindow::flyUp: gUI::createAwardFullEffectFast({.awards = yield.awards, .y = flyUpY}); break;
        case ResultWindow::icons: screen->add<IconSummary>(outcome); break;
        case ResultWindow::figures: screen->add<FigureSummary>(outcome); break;
        }
    }));
}

void ItemActions::rename() const
{
    screen->add<RenamePopup>(
        [*this](const std::string& name) { model.reqRename(name, [] { gUI::toast("Имя изменено"); }); });
}

void ItemActions::editDeclaration(int propID) const
{
    screen->add<DeclarationPopup>(model, propID);
}

void ItemActions::wear(const PropRow& prop) const
{
    // Both this and `before` are read ahead of the request. When the answer comes the record may
    // have changed, and `isWorn` would then tell the new state. The view can be kept in the
    // callback because it points to string literals.
    const std::string_view notice = wearingNotice(prop.propID, isWorn(prop.propID));
    model.reqWear(prop.propID, screen->whileShown([screen = screen, prop, notice, before = figures::ownLook()] {
        if (notice.empty())
            screen->add<WearingPopup>(prop, before);
        else
            gUI::toast(notice);
    }));
}

void ItemActions::wearAvatar(const PropRow& prop) const
{
    // The old look is taken when the player confirms, just before the request. `reqWearAvatar`
    // sets the new figure before it calls back, so taking it any later would give the popup the
    // new look as the old one.
    gUI::showTextOption({.text = fmt::format("Сменить аватар на «{}»?", prop.name), .okListener = [*this, prop] {
                             model.reqWearAvatar(
                                 prop.propID, screen->whileShown([screen = screen, prop, before = figures::ownLook()] {
                                     screen->add<WearingPopup>(prop, before);
                                 }));
                         }});
}

} // namespace bag
