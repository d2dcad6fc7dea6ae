/*
 * Lists the player's servants for a fight and lets one be chosen, or brought back with an item
 * after a sortie. The same build step runs at opening and after each change of order, and it reads
 * the order afresh, so a flip only has to store the new direction and build again. Whether a
 * servant can be chosen, restored or neither comes from the sortie status in the options. Choosing
 * closes the window before the listener is told.
 */
#include "gamelib/battle/servantPicker.hpp"

#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/servantList/servantListWindow.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/items.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace battle {
namespace {

constexpr float footHeight = 84;
constexpr float noteHeight = 70;

// The facts shown for a servant when the options bring no function of their own.
std::vector<ServantFact> fightFacts(int servantID)
{
    const Servant& servant = userModel().servants.at(servantID);
    return {{"Уровень: ", numlib::grouped(servant.lv)},
            {"Мощь: ", numlib::grouped(player::servantStats().getBookAttrs(servant)[Attribute::force])},
            {"Боеспособность: ", numlib::Y(player::getServantFightValue(servantID))}};
}

class ServantPicker : public gUI::ServantListWindow {
public:
    // The note's height is reserved only if there is a note; otherwise the head takes no room.
    explicit ServantPicker(const ServantPickerOptions& options)
        : ServantListWindow({.level = options.level,
                             .dim = 0.6f,
                             .headHeight = options.note.empty() ? 0 : noteHeight,
                             .footHeight = footHeight}),
          options(options)
    {
        gMusic().playEffect("button");
        if (!options.note.empty())
            ui::newText({.parent = head, .name = "note", .text = options.note, .size = 22, .color = gColor::green});
        build();
    }

private:
    void build();
    void addControls(Handle<gUI::ServantLine> line, int servantID);
    void flipOrder();
    void offerRestore(int servantID);

    // A copy, because the buttons use its callbacks and sorties long after the constructor has
    // returned.
    ServantPickerOptions options;
};

void ServantPicker::build()
{
    // A caller that supplies `isAscending` owns the direction; otherwise it is read from storage
    // under `orderMemo`.
    const auto order = options.isAscending ? SortieOrder{options.sortKey, options.isAscending()}
                                           : SortieOrder::stored(options.orderMemo, options.sortKey);
    showServants(options.sorties.getServantOrder(order), options.facts ? options.facts : fightFacts,
                 std::bind_front(&ServantPicker::addControls, this));
    // Without this each rebuild would put another order button on top of the last.
    foot->removeChildren();
    gUI::createCommonButton({.parent = foot,
                             .name = "order",
                             .text = order.isAscending ? "В порядке возрастания" : "В порядке убывания",
                             .btnType = gUI::Btn::lacquer,
                             .width = 330,
                             .height = 60,
                             .y = 10,
                             .onRelease = [this] { flipOrder(); }});
}

// Free servants can be chosen, those used once can be restored, and those used up get a grey
// portrait and no button.
void ServantPicker::addControls(Handle<gUI::ServantLine> line, int servantID)
{
    switch (options.sorties.getServantStatus(servantID)) {
    case SortieStatus::free:
        // The listener is copied into the closing callback, so that call does not depend on the
        // picker, which is closed by then.
        line->addButton("choose", options.chooseText,
                        [=, this] { closeAtOnce([=, listener = options.listener] { listener(servantID); }); });
        break;
    case SortieStatus::usedOnce:
        line->addButton("restore", "Вернуть", [=, this] { offerRestore(servantID); }, gUI::Btn::jade);
        break;
    case SortieStatus::usedUp: line->portrait->setGray(true);
    }
}

void ServantPicker::flipOrder()
{
    // `isAscending` is called here without a test, so a caller that gives `setAscending` must give
    // both.
    if (options.setAscending) {
        options.setAscending(!options.isAscending());
        build();
        return;
    }
    // Switches the stored flag between 0 and 1. This has to come before `build`, which reads it
    // back.
    storageData().set(options.orderMemo, storageData().get(options.orderMemo).flagOr() ? 0 : 1);
    storageData().save(options.orderMemo.shelf);
    build();
}

void ServantPicker::offerRestore(int servantID)
{
    // With a request of the caller's own, `sorties` is not updated here; the toast and the
    // refreshed line follow in both cases.
    const bool isOwnRequest = static_cast<bool>(options.reqRestore);
    const auto onRestored = whileShown([=, this] {
        if (!isOwnRequest)
            options.sorties.restore(servantID);
        gUI::toast("Советник восстановлен");
        refreshServant(servantID);
    });
    gUI::createItemFrame({.prop = Item::restoreOrder,
                          .text1 = options.restoreText1,
                          .text2 = ", чтобы вернуть советника?",
                          .okListener = whileShown([=, this] {
                              // The item frame warns of a shortage but leaves its ok button
                              // working, so the refusal happens here. The number is read at the
                              // tap and may differ from the one held when the frame opened.
                              if (userModel().propNumber(Item::restoreOrder) <= 0)
                                  gUI::toast("Не хватает предметов");
                              else if (options.reqRestore)
                                  options.reqRestore(servantID, onRestored);
                              else
                                  gReq::reqRestoreServant(servantID, options.attackType, onRestored);
                          })});
}

} // namespace

Handle<Popup> createServantPicker(const ServantPickerOptions& options)
{
    return options.parent->add<ServantPicker>(options);
}

} // namespace battle
