/*
 * Shows the prison screen and plays out a hit on the current prisoner. A tap on the cell reaches
 * hit(), which checks the conditions and sends the request through the view model; by the time
 * showHit() runs, the model already holds the new state and the player has the awards. From there
 * the view only animates: the blow, the prestige line, the scattered loot and the rising awards,
 * and after a finished prisoner also a new timeline and the notice about the next one. The instant
 * mode is kept in PrisonMemo, which the check box writes and both the view and the model read.
 */
#include "scene/map/prison/prisonerView.hpp"

#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/flyUp.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/warmHint.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/mapRow.hpp"
#include "rules/unlocks.hpp"
#include "scene/map/prison/prisonerCards.hpp"
#include "scene/map/prison/timeline.hpp"
#include "ui/checkBox.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/random.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace prison {
namespace {

constexpr Rect prestigeArea{20, 1106, 730, 1222};
constexpr float footerY = 1278;

/// Low enough for the rising awards to stay clear of a toast.
constexpr float awardsY = 910;
constexpr Rect lootArea{50, 975, 700, 1075};
constexpr Millis lootFlight = 500;
constexpr Millis lootRest = 2000;

// A null row, when there is no such map, counts as no income.
int dailyPrestige()
{
    const MapRow* passed = player::getPreMapConfig();
    return passed ? passed->prestige : 0;
}

/// The awards fly out of the middle of the stage and lie on the floor for a while.
void scatterLoot(Handle<Group> parent, const Awards& awards)
{
    const auto loot = newGroup(parent);
    loot->mayOverlap = true;
    // A resource is scattered as several icons, a number drawn between 3 and 10, and any other
    // award as one. The number of icons says nothing of the amount.
    for (const AwardEntry& award : awards)
        for (auto left = award.kind == AwardKind::resource ? gRandom().between(3, 10) : 1; left > 0; --left) {
            const auto icon = gUI::createAwardIcon(loot, award);
            icon->setPosition(stageCenter);
            // The two axes move in separate tweens because they ease differently: with inBack the
            // icon first pulls away from its target height and then drops to it, which bends the
            // path.
            icon->tween(
                {.x = static_cast<float>(gRandom().uniform(lootArea.left, lootArea.right)), .time = lootFlight});
            icon->tween({.y = static_cast<float>(gRandom().uniform(lootArea.top, lootArea.bottom)),
                         .time = lootFlight,
                         .easing = easing::inBack});
        }
    // The fade waits for the flight and the rest, 500 + 2000 = 2500 ms, and takes 500 ms more.
    // Removing the group then takes all its icons with it.
    loot->tween({.alpha = 0, .time = 500, .delay = lootFlight + lootRest, .onComplete = [loot] { loot.remove(); }});
}

} // namespace

// The order matters: content is the parent of everything that follows, and addPrestigePanel() must
// have set the prestige line before refreshPrestige() writes to it.
void PrisonerView::create()
{
    gMusic().rePlayBGM("prisoner");
    content = gUI::createScreenFrame({.parent = this, .text = "Тюрьма", .path = std::string(backdrop)})->content;
    addFooter();
    refreshTimeline();
    cell = content->add<Cell>(model(), [this] { hit(); });
    addPrestigePanel();
    refreshPrestige();
    awaitMidnight();
}

void PrisonerView::addPrestigePanel()
{
    const auto panel = gUI::createPlate({.parent = content,
                                         .kind = gUI::PlateKind::panel,
                                         .width = prestigeArea.width(),
                                         .height = prestigeArea.height(),
                                         .x = prestigeArea.center().x,
                                         .y = prestigeArea.center().y});
    const auto addLine = [&](std::string name, std::string caption, float y) {
        return gUI::createValueLine({.parent = panel,
                                     .name = std::move(name),
                                     .text = std::move(caption),
                                     .size = 24,
                                     .valueColor = gColor::deepYellow,
                                     .y = y,
                                     .anchor = anchor::center});
    };
    prestige = addLine("prestige", "Известность: ", -20);
    // Set once, so its handle is not kept, unlike the line above, which refreshPrestige() rewrites
    // after a hit.
    addLine("daily", "Известность в день: ", 20)->setValue(fmt::format("+{}", numlib::grouped(dailyPrestige())));
}

// The check box appears when the player has the feature and enough captives. With the feature
// alone the note names the number still required, and without the feature neither is shown.
void PrisonerView::addFooter()
{
    std::string note = "*Проходите кампанию дальше, чтобы получать больше известности";
    Handle<DisplayObject> instant;
    if (userModel().oneKeyPrisoner && model().isInstantOpen())
        instant = ui::newCheckBox({.parent = content,
                                   .name = "instant",
                                   .text = "Мгновенное перевоспитание",
                                   .isChecked = sceneData<PrisonMemo>().isOnePrisoner,
                                   .onRelease = [this](bool isChecked) {
                                       // Switching the box off does not clear the flag, which
                                       // stays set for the rest of the visit.
                                       isFirstIn |= isChecked;
                                       // Written to the memo and not to the view, because
                                       // reqFight() reads it there to choose the command.
                                       sceneData<PrisonMemo>().isOnePrisoner = isChecked;
                                   }});
    else if (userModel().oneKeyPrisoner)
        note += ".\nМгновенное перевоспитание откроется, когда под стражей будет " +
                russian::counted(unlock::instantPrisoners, russian::criminals);
    // Without a check box the instant handle is empty and the note is the column's only item.
    layout::column(
        {instant,
         ui::newStrokeText({.parent = content, .text = note, .size = 19, .color = gColor::muted, .fitWidth = 710})},
        {.gap = 4, .x = stageCenter.x, .y = footerY});
}

// Arms itself again from its own callback, with the time read anew, so that a view left open gets
// the message on the next day as well.
void PrisonerView::awaitMidnight()
{
    gFunc::atGameTime(this, timelib::get24Sec(), [this] {
        gUI::showTextOption({.text = "В тюрьме перемены: зайдите в неё снова",
                             .showType = gUI::ShowType::okAlone,
                             .okListener = [] { gFunc::gotoScene(mapSceneName); }});
        awaitMidnight();
    });
}

// Besides the two numbers, this decides what to say when a prisoner's turn begins. No hit on the
// current one yet and first in line means the notice; later in line means a toast, but only once
// isFirstIn is set, so that merely entering the prison does not bring it up.
void PrisonerView::refreshPrestige()
{
    const PrisonState& state = model().state();
    // The second number is twice the daily income: 500 a day shows as a limit of 1000.
    prestige->setValue(fmt::format("{}/{}", numlib::grouped(state.prestige), numlib::grouped(2 * dailyPrestige())));
    // The current prisoner has already been hit, so there is no arrival to speak of.
    if (state.fightTimes > 0)
        return;
    if (state.prisonerID == 1)
        announcePrisoner();
    else if (isFirstIn)
        gUI::toast("Новый заключённый прибудет, когда этот будет перевоспитан");
}

// The strip is rebuilt as a whole, since the current head, the grey ones and the count change
// together. On the first call, from create(), there is no old one yet.
void PrisonerView::refreshTimeline()
{
    timeline.remove();
    timeline =
        createTimeline(content, model(), [this](const PrisonerEntry& prisoner) { showPrisonerCard(this, prisoner); });
}

// Does nothing when there is no current prisoner, as after the last one or with no captives.
void PrisonerView::announcePrisoner()
{
    if (const PrisonerEntry* prisoner = model().current())
        showCaptureNotice(this, *prisoner);
}

void PrisonerView::hit()
{
    // This check must come first: canAffordHit() is also false when nobody is left, and the player
    // would be told that he lacks prestige.
    if (!model().current())
        gUI::toast("Все заключённые перевоспитаны");
    else if (!model().canAffordHit())
        gUI::createWarmHint({.tText = {"Не хватает известности: продвиньтесь дальше в кампании"},
                             .txtBtn1 = "Перейти к кампании",
                             .txtBtn1Url = "map.fightView"});
    else if (sceneData<PrisonMemo>().isOnePrisoner && !model().isInstantOpen())
        gUI::toast("Условие открытия: под стражей " + russian::counted(unlock::instantPrisoners, russian::criminals));
    else
        model().reqFight(whileShown([this](const Awards& awards) { showHit(awards); }));
}

// Runs after the model has taken the answer, so the state read here is the one after the hit.
void PrisonerView::showHit(const Awards& awards)
{
    // The answer to a finishing hit already points to the next prisoner, with no hits on him.
    // After any other hit fightTimes is at least 1.
    const bool isFinished = model().state().fightTimes == 0;
    // The shield is taken as this lambda is made, before the blow starts, and is held until the
    // awards are done. It must be released on both paths, so that comes before the early return.
    const auto afterAwards = [isFinished, shield = ui::touchShield("re-education"), this] {
        shield.release();
        if (!isFinished)
            return;
        cell->refresh(true);
        refreshTimeline();
        announcePrisoner();
    };
    const bool isInstant = sceneData<PrisonMemo>().isOnePrisoner;
    isFirstIn |= isInstant;
    // The capture by value copies the awards, which are passed by reference and are still needed
    // when the blow lands.
    cell->hurtEffect(isInstant, [=, this] {
        refreshPrestige();
        // Set after refreshPrestige(), so an ordinary first hit of the visit does not raise the
        // toast, while an instant one does, having set the flag above.
        isFirstIn = true;
        // A finished prisoner stays in his cell while the awards rise; afterAwards brings in the
        // next one.
        if (isFinished)
            cell->showFinished();
        else
            cell->refresh(true);
        scatterLoot(content, awards);
        gUI::createAwardFullEffectFast(
            {.parent = content, .awards = awards, .x = stageCenter.x, .y = awardsY, .onDone = afterAwards});
    });
}

} // namespace prison
