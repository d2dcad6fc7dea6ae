/*
 * Fills the shared result popup for fights and for story games. Each entry function adds the
 * popup, stores the caller's callback as its `onClosed`, adds the lines and awards, and then
 * chooses the frame. A fight ends in one of three ways: a win, a boss who still stands, or a lost
 * wave, which also brings up the advice on raising an army. The model has taken the outcome in
 * before it gets here, so the chapter read here is the one after the fight.
 */
#include "scene/map/campaign/fightResult.hpp"

#include "gamelib/battle/resultPopup.hpp"
#include "gamelib/dialogs/warmHint.hpp"
#include "model/player.hpp"
#include "scene/home/bag/api.hpp"
#include "ui/gColor.hpp"
#include "ui/gMusic.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace campaign {
namespace {

constexpr int fightResultLevel = 7;
constexpr int gameResultLevel = 12;
constexpr std::string_view clearedParticles = "assets/particle/4.json";

std::vector<TextRun> prestigeLine()
{
    // The player has already moved on, so the gain is the new chapter's prestige less that of the
    // chapter just cleared: 150 after 120 gives "+30". Without a cleared chapter the whole value
    // counts as gain.
    const MapRow* cleared = player::getPreMapConfig();
    const auto gain = fmt::format("+{}", shownChapter().prestige - (cleared ? cleared->prestige : 0));
    return {{"Известность "}, {gain, gColor::green}, {", в день: "}, {gain, gColor::green}};
}

} // namespace

void createFightResult(Handle<Group> parent, FightKind kind, const Outcome& outcome, Callback<> onComplete)
{
    const bool isAutomatic = kind == FightKind::automatic;
    // An auto battle is shown as a win even when its outcome reports no jump.
    const bool isWin = isAutomatic || outcome.isWin();
    const auto popup = parent->add<battle::ResultPopup>(fightResultLevel, 0.5f);
    popup->onClosed = std::move(onComplete);
    gMusic().playEffect(isWin ? "fight_success" : "fight_fail");

    if (isWin) {
        // A claimed auto battle never gets the chapter-cleared frame, even if it has led into a
        // new chapter.
        const bool isAllGo = !isAutomatic && outcome.jump == Jump::chapter;
        if (isAutomatic)
            popup->addLine({{"Автобой окончен"}});
        popup->addAwards({.awards = outcome.awards, .opensDetail = !isAutomatic});
        if (isAllGo)
            popup->addLine(prestigeLine(), 22);
        popup->frame(isAllGo ? "cleared" : "victory", true, isAllGo ? clearedParticles : battle::victoryParticles);
        // Reached only when the player's position has not changed, so `shownChapter()` still names
        // the boss who was struck.
        popup->addGoOnLine();
    } else if (kind == FightKind::boss) {
        popup->addLine({{"Урон по врагу «"},
                        {shownChapter().bossName, gColor::yellow},
                        {"»: "},
                        {numlib::grouped(outcome.damage), gColor::warning}});
        popup->frame("bossStands", false);
    } else {
        popup->addLine({{"Битва проиграна"}}, 30);
        popup->addLine({{"В следующий раз получится!", gColor::muted}});
        popup->frame("defeat", false);
        // Opened on top of a lost wave only; a boss who still stands is no defeat and brings no
        // advice.
        showArmyAdvice();
    }
}

void createGameResult(Handle<Group> parent, const std::string& plain, const Awards& gameAward, Callback<> onComplete)
{
    // One negative amount is enough to make the choice a mistake: +50 with -10 is shown as one. An
    // empty award holds no negative amount and so counts as a win.
    const bool judgeWin = std::ranges::none_of(gameAward, [](const AwardEntry& award) { return award.amount < 0; });
    const auto popup = parent->add<battle::ResultPopup>(gameResultLevel, 0.2f);
    popup->onClosed = std::move(onComplete);
    popup->addLine({{plain}}, 22);
    popup->addAwards({.awards = gameAward, .opensDetail = false});
    popup->frame(judgeWin ? "verdict" : "mistake", judgeWin);
}

void showArmyAdvice()
{
    // The second button passes the soldier shortage along, so the view it opens knows which
    // resource the player is after.
    gUI::createWarmHint(
        {.tText = {"1. Улучшая советников и повышая их мощь, можно сократить число задействованных солдат",
                   "2. Улучшая советников и повышая их харизму, можно увеличить число вербуемых солдат",
                   "3. Солдат набирают в хозяйстве"},
         .txtBtn2 = "Предметы",
         .txtBtn2Url = "home.propsView",
         .btn2Params = bag::Params{.res = bag::Shortage::soldiers}});
}

} // namespace campaign
