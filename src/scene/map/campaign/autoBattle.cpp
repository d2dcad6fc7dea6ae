/*
 * Adds the auto-battle button and picks up a battle that is already under way. The constructor
 * reads `model.autoFight`: with none running there is just the button, a finished one is claimed
 * at once, and an unfinished one shows a countdown that ends in the claim. A new battle starts in
 * `offer`, whose request ends in `onChanged`; the control built after that finds the battle
 * running.
 */
#include "scene/map/campaign/autoBattle.hpp"

#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "scene/map/campaign/campaignArt.hpp"
#include "scene/map/campaign/fightResult.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace campaign {
namespace {

constexpr Point buttonAt{672, 1082};
constexpr float clockY = 790;

gUI::Paragraph fact(const char* caption, std::string value)
{
    return std::vector<TextRun>{{caption, gColor::muted}, {std::move(value), gColor::green}};
}

} // namespace

AutoBattle::AutoBattle(FightViewModel& model, Handle<Group> screen, Callback<> onChanged)
    : model(model), screen(std::move(screen)), onChanged(std::move(onChanged))
{
    gUI::createIconButton({.parent = this,
                           .name = "auto",
                           .text = "Автобой",
                           .path = artPath("auto"),
                           .x = buttonAt.x,
                           .y = buttonAt.y,
                           .onRelease = [this] { offer(); }});
    if (!model.autoFight->isRunning)
        return;
    // The comparison is strict, so a battle that ends this very second still goes to
    // `showRunning`. With an end of 1000 the claim is made from 1001 on, which matches the
    // `endTime + 1` there.
    if (model.autoFight->endTime < timelib::getCurTime())
        claim();
    else
        showRunning();
}

// Fights, soldiers and duration are worked out when the dialog opens. At 30 seconds a fight, 8
// fights would be shown as 240 seconds. With no fights left there is a toast and no dialog.
void AutoBattle::offer()
{
    const int fights = model.getCurfightNum();
    if (fights <= 0) {
        gUI::toast("На этом уровне не осталось пунктов");
        return;
    }
    const Amount soldiers = model.getCurSoldierNum();
    gUI::Paragraph count = fact("Число битв: ", numlib::grouped(fights));
    count.gap = 36;
    gUI::showCusOption(
        {.text = "Автоматически завершить\nоставшиеся пункты текущего уровня?",
         .texts = {count, fact("Задействовано солдат: ", numlib::Y(soldiers)),
                   fact("Длительность битвы: ", timelib::format(model.autoFight->secondsPerFight * fights))},
         .btnType = gUI::Btn::lacquer,
         .okListener = whileShown([=, this] {
             // Checked on confirmation and not before, so the player can read the cost even when
             // he is short of soldiers. The stock is read afresh, while the cost is the one the
             // dialog showed.
             if (userModel().soldier < soldiers)
                 gUI::toast(tooFewSoldiers);
             else
                 model.reqAutoFight(whileShown(onChanged));
         })});
}

void AutoBattle::showRunning()
{
    const auto running = newGroup(this);
    running->setName("running");
    ui::newMaskLayer(running, 0.5f);
    gUI::createPlate({.parent = running,
                      .kind = gUI::PlateKind::panel,
                      .width = 600,
                      .height = 290,
                      .x = stageCenter.x,
                      .y = clockY - 80});
    gUI::createEffectSprite(
        {.parent = running, .name = "autofight", .x = stageCenter.x, .y = clockY - 130, .time = 1500, .loop = forever});
    gUI::createHeading({.parent = running, .width = 500, .x = stageCenter.x, .y = clockY - 54});

    const Seconds endTime = model.autoFight->endTime;
    gFunc::displayCountdown({.txtObj = ui::newText({.parent = running, .size = 26, .x = stageCenter.x, .y = clockY}),
                             .endsAt = endTime,
                             .prefix = "До конца битвы: "});
    // Waits one second past the end, so that the end has surely passed when the claim is sent. The
    // panel goes first, leaving the screen free for the result.
    gFunc::atGameTime(this, endTime + 1, [=, this] {
        running.remove();
        claim();
    });
}

void AutoBattle::claim()
{
    // Tied to the screen and holding copies of `screen` and `onChanged` instead of `this`, so the
    // result can open even if this control has been rebuilt before the answer comes.
    model.reqAutoAward(screen->whileShown([screen = screen, onChanged = onChanged](const Outcome& outcome) {
        createFightResult(screen, FightKind::automatic, outcome, onChanged);
    }));
}

} // namespace campaign
