/*
 * Shows the enemy a search met and leads from it either into the shared fight panel or back to the
 * hub. Attacking checks the event's hours, joins the fight through the model, and opens the panel
 * only when the join's answer shows the enemy alive. Retreating tells the server first and closes
 * the dialog on its answer. The panel works on the model alone, so it goes on after the dialog has
 * closed.
 */
#include "gamelib/enemyHunt/foundEnemy.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"

namespace enemyHunt {
namespace {

constexpr std::string_view endedText = "Событие завершено";

} // namespace

Handle<Popup> openHuntFight(HuntModel& model, Handle<Group> parent, const eventPanels::Encounter& at,
                            Callback<> onComplete)
{
    // A copy of the variant's look, so the picture functions set below stay with this panel. They
    // hold the model by reference, and it must therefore outlive the panel.
    eventPanels::FightLook look = model.variant.fightLook;
    look.titlePicture = [&model](int npcID) { return titlePicture(model.variant, npcID); };
    look.figurePicture = [&model](int npcID) { return figurePicture(model.variant, npcID); };
    return eventPanels::openFightPanel(
        {.model = model,
         .parent = std::move(parent),
         .at = at,
         .look = std::move(look),
         .levels = fightLevels,
         .mayAct = [&model] { return model.getTimeStatus().state == eventPhase::Daily::inHours; },
         .endsAt = model.nextChange(),
         .reqLeave =
             [&model](Callback<> onLeft) { model.reqEnterFight(enemyHunts::IntoType::back, std::move(onLeft)); },
         .pollBand = model.variant.group.isCross ? eventPanels::PollBand::aboveLow : eventPanels::PollBand::inclusive,
         .onComplete =
             [onComplete = std::move(onComplete)] {
                 // The completion is optional here, so an empty one is skipped.
                 if (onComplete)
                     onComplete();
             }});
}

FoundEnemy::FoundEnemy(HuntModel& model, SearchResult found, Callback<> onRefresh)
    : Popup({.level = foundEnemyLevel, .dim = 0.6f}), model(model), found(found), onRefresh(std::move(onRefresh))
{
    setName("foundEnemy");
    // An id without a table row gives a null pointer; the question then shows an empty name and
    // the dialog still opens.
    const DemonNpcRow* npc = model.npc(found.npcID);
    const std::string name = npc ? npc->npcName : "";
    const auto halo = newImage(panel, "assets/enemyHunt/halo.png", 0, -200);
    halo->setScale(0.1f);
    halo->tween({.scale = 1.1f, .time = 1000});
    const auto figure = newImageRect(panel, figurePicture(model.variant, found.npcID), {360, 520}, 0, -200);
    figure->setAlpha(0);
    figure->tween({.alpha = 1, .time = 1000});
    // The question and its two answers stand on a panel of their own, clear of the hub beneath the dimming.
    gUI::createPlate({.parent = panel, .kind = gUI::PlateKind::panel, .width = 660, .height = 400, .y = 240});
    newImageRect(panel, titlePicture(model.variant, found.npcID), {360, 70}, 0, 90);
    newImageRect(panel, "assets/enemyHunt/questionFrame.png", {600, 150}, 0, 210);
    ui::newText({.parent = panel,
                 .name = "question",
                 .texts = {{"Вы нашли врага: "}, {name, gColor::orange}, {model.variant.enemyQuestion}},
                 .size = 26,
                 .width = 540,
                 .y = 210});
    gMusic().playEffect("findNpc");
    gUI::createCommonButton(
        {.parent = panel, .name = "attack", .text = "Атаковать", .x = -150, .y = 360, .onRelease = [this] {
             attack();
         }});
    gUI::createCommonButton({.parent = panel,
                             .name = "retreat",
                             .text = "Отступить",
                             .btnType = gUI::Btn::jade,
                             .x = 150,
                             .y = 360,
                             .onRelease = [this] { dismiss(); }});
}

// Leaving is a request: the dialog closes from the answer's callback and not at the press. The
// retreat button and the message about a beaten enemy both come through here.
void FoundEnemy::dismiss()
{
    model.reqEnterFight(enemyHunts::IntoType::back, whileShown([this] { closeAtOnce(); }));
}

void FoundEnemy::attack()
{
    // The phase is read at the press, since the dialog may have stood open past the end of the
    // hours. The message's listener holds the parent and not this dialog, and dismisses that
    // parent if it is a popup.
    if (model.getTimeStatus().state != eventPhase::Daily::inHours) {
        gUI::showTextOption(
            {.text = std::string(endedText), .showType = gUI::ShowType::okAlone, .okListener = [hub = parent()] {
                 if (const auto popup = hub.as<Popup>())
                     popup->dismiss();
             }});
        return;
    }
    const eventPanels::Encounter at{.npcID = found.npcID, .index = found.npcIndex};
    model.reqJoinFight(at, whileShown([this, at] {
                           // The join's answer has just filled the fight state. Others may have
                           // beaten the enemy since the search, and then the join is undone by the
                           // leave request in dismiss.
                           if (model.fightState().enemy.isDead()) {
                               gUI::showTextOption({.text = "Этот враг уже повержен",
                                                    .showType = gUI::ShowType::okAlone,
                                                    .okListener = whileShown([this] { dismiss(); })});
                               return;
                           }
                           // The panel is opened before this dialog closes, because the call still
                           // needs the dialog's parent and its refresh callback.
                           openHuntFight(model, parent(), at, onRefresh);
                           closeAtOnce();
                       }));
}

} // namespace enemyHunt
