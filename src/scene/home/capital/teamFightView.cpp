/*
 * Plays a fight between two teams as a chain of timed steps. The constructor builds the duel and
 * the lasting parts of the screen; startPair then lays out two fighters, nextBlow draws a blow
 * from the duel, and showBlow animates it and goes on to the next blow or, when the struck fighter
 * has no health left, to the next pair. showResult ends the chain when the duel is over or the
 * player skips. The steps that run after a delay check isSkipped first. The duel keeps the health,
 * while the two Side records keep only what is on screen.
 */
#include "scene/home/capital/teamFightView.hpp"

#include "engine/display/shapes.hpp"
#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "scene/home/capital/capitalArt.hpp"
#include "scene/home/capital/verdict.hpp"
#include "ui/gColor.hpp"
#include "ui/gMusic.hpp"
#include "ui/maskLayer.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace capital {
namespace {

// Heads stand 130 apart from x = 80, so the first three are at 80, 210 and 340.
constexpr float headGap = 130, topHeads = 90, bottomHeads = 1244;
constexpr float theirY = 470, ourY = 900;
constexpr float barWidth = 600;
// An ordinary blow takes 2200 ms: 1000 for the striker's bubble, 1000 for the hurt one and 200 for
// the striker to shrink back. A critical one takes 3000, as its hurt comes 800 later.
constexpr Millis bubbleTime = 1000, hurtTime = 200, trailTime = 500;
constexpr Millis critSweep = 1000, critHurtDelay = 800;
// Indexed by the number of the building's kind, so the order here must follow Kind.
constexpr std::array<std::string_view, 4> trophyNames = {"", "Опыт знаний", "Почёт", "Богатство союза"};

} // namespace

// The duel is built from the model's two teams, the bonus and the seed, so these must be in the
// model, with enemyInfo set, before the view is made. The battlefield view is kept by reference
// and has to outlive this one.
TeamFightView::TeamFightView(BattlefieldView& view, BuildingRef building, std::string enemyName, int enemyArea)
    : view(view),
      building(building),
      enemyName(std::move(enemyName)),
      enemyArea(enemyArea),
      duel(view.model().myTServant, view.model().enemyTServant, view.model().percentAdd, view.model().enemyInfo->seed)
{
    setName("teamFight");
    ui::newMaskLayer(this, 1);
    newImageRect(this, art::path("hall"), stageSize, stageCenter.x, stageCenter.y);
    addHeads(TeamSideID::garrison);
    addHeads(TeamSideID::own);
    // What belongs to the current pair goes into this group, so startPair can clear it at one
    // stroke while the hall, the heads and the skip button stay.
    stageGroup = newGroup(this, 0, 0);
    gUI::createCommonButton({.parent = this,
                             .name = "skip",
                             .text = "Пропустить",
                             .btnType = gUI::Btn::lacquer,
                             .width = 160,
                             .x = stageSize.width - 100,
                             .y = stageCenter.y,
                             .onRelease = [this] {
                                 // A second release would pause again and put a second verdict
                                 // over the first.
                                 if (isSkipped)
                                     return;
                                 // The flag is set before the verdict is shown, because showResult
                                 // reads it to decide whether closing has to set the motions going
                                 // again.
                                 isSkipped = true;
                                 // Everything that moves in the app stands still until the verdict is closed.
                                 scheduler().controlAllMotions(Scheduler::Control::pause);
                                 showResult();
                             }});
    startPair();
}

void TeamFightView::addHeads(TeamSideID id)
{
    Side& shown = side(id);
    const int count = duel.size(id);
    for (int i = 0; i < count; ++i) {
        const TeamFighter& fighter = duel.fighter(id, i);
        const auto head =
            newGroup(this, 80 + static_cast<float>(i) * headGap, id == TeamSideID::own ? bottomHeads : topHeads);
        head->setScale(0.45f);
        // An honorID below 1 is raised to 1, so 0 is drawn as 1.
        figures::servant::createHead2(head,
                                      {fighter.servantID, fighter.skinID, std::max(fighter.honorID, 1), fighter.lv});
        // Heads are added in the duel's order, so a fighter's index in the duel also finds his
        // head; startPair relies on this.
        shown.heads.push_back(head);
    }
}

// The cries of a servant are created the first time he speaks and kept for the view's lifetime.
// Looking up a new ID inserts an empty pointer, which is filled at once, so the call below never
// meets an empty one.
std::string TeamFightView::lineOf(int servantID)
{
    auto& cry = cries[servantID];
    if (!cry)
        cry = std::make_unique<BattleCries>(servantID);
    return cry->getRandomChat();
}

// Begins the next pair, or ends the replay when the duel has none left. It runs once from the
// constructor and then after each blow that leaves the struck fighter at zero.
void TeamFightView::startPair()
{
    if (isSkipped)
        return;
    // This takes away the figures, bars and texts that both Side records point to; the loop below
    // gives them new ones before the next blow uses them.
    stageGroup->removeChildren();
    if (duel.isOver())
        return showResult();
    const TeamPair& pair = duel.pair();
    for (const TeamSideID id : {TeamSideID::garrison, TeamSideID::own}) {
        Side& shown = side(id);
        const int index = id == TeamSideID::own ? pair.own : pair.garrison;
        // The two who fight are shown at full strength and the others on their side at 0.6,
        // whether they have fought or still wait.
        for (int i = 0; i < std::ssize(shown.heads); ++i)
            shown.heads[static_cast<std::size_t>(i)]->setAlpha(i == index ? 1 : 0.6f);
        const TeamFighter& fighter = duel.fighter(id, index);
        const bool isOwn = id == TeamSideID::own;
        const float y = isOwn ? ourY : theirY;
        shown.fighter = newGroup(stageGroup, isOwn ? 220 : 530, y);
        shown.fighter->setScale(isOwn ? 0.55f : 0.45f);
        figures::servant::createFullBody(shown.fighter, {fighter.servantID, fighter.skinID});
        const float barY = isOwn ? 1150 : 190;
        newImageRect(stageGroup, art::path("barBack"), {barWidth, 26}, stageCenter.x, barY);
        // Both bars hang from their left end, 300 left of the centre, so scaling them in x
        // shortens them from the right. At half health 300 of the 600 remain.
        shown.barTrail =
            newImageRect(stageGroup, art::path("barTrail"), {barWidth, 22}, stageCenter.x - barWidth / 2, barY);
        shown.barTrail->setAnchor(anchor::left);
        shown.barFront =
            newImageRect(stageGroup, art::path("barFront"), {barWidth, 22}, stageCenter.x - barWidth / 2, barY);
        shown.barFront->setAnchor(anchor::left);
        // The health comes from the duel, so a fighter who stays on from the last pair starts with
        // what he has left: 300 of 1200 gives 0.25. A maximum of zero gives an empty bar and
        // avoids the division.
        const float share =
            fighter.maxHP > 0 ? static_cast<float>(fighter.health) / static_cast<float>(fighter.maxHP) : 0;
        shown.barFront->setScale(share, 1);
        shown.barTrail->setScale(share, 1);
        shown.health = ui::newText({.parent = stageGroup,
                                    .text = numlib::outOfY(fighter.health, fighter.maxHP),
                                    .size = 20,
                                    .x = stageCenter.x,
                                    .y = barY});
        // With no enemy name the owner's line on the garrison's card stays blank, and no server is
        // shown either.
        const std::string owner = isOwn ? gFunc::withServer(userModel().nickName, crossServer::loginArea())
                                  : enemyName.empty() ? ""
                                                      : gFunc::withServer(enemyName, enemyArea);
        const float cardX = isOwn ? 560 : 190, cardY = isOwn ? 960 : 360;
        newImageRect(stageGroup, art::path("card"), {300, 130}, cardX, cardY);
        ui::newText({.parent = stageGroup,
                     .text = owner,
                     .size = 20,
                     .color = gColor::deepYellow,
                     .fitWidth = 280,
                     .x = cardX,
                     .y = cardY - 40});
        ui::newText({.parent = stageGroup,
                     .text = fmt::format("{} (ур. {})", getServantName(fighter.servantID), fighter.lv),
                     .size = 20,
                     .fitWidth = 280,
                     .x = cardX,
                     .y = cardY});
        ui::newText({.parent = stageGroup,
                     .text = fmt::format("Всего способностей: {}", numlib::grouped(fighter.attr)),
                     .size = 20,
                     .fitWidth = 280,
                     .x = cardX,
                     .y = cardY + 40});
    }
    stageGroup->after(300, [this] { nextBlow(); });
}

// Draws one blow from the duel and hands it to showBlow. It must be called only while the duel has
// a pair, which startPair checks and a blow that leaves some health keeps true.
void TeamFightView::nextBlow()
{
    if (isSkipped)
        return;
    // The pair and both fighters are copied before the duel moves on, so showBlow gets the two who
    // fought, whatever nextBlow changes in the duel's own records.
    const TeamPair pair = duel.pair();
    const TeamFighter own = duel.fighter(TeamSideID::own, pair.own);
    const TeamFighter held = duel.fighter(TeamSideID::garrison, pair.garrison);
    const TeamBlow blow = duel.nextBlow();
    const bool isOwn = blow.attacker == TeamSideID::own;
    showBlow(blow, isOwn ? own : held, isOwn ? held : own);
}

// Lays one blow out in time: the striker grows and speaks, a critical blow adds its banner, then
// the struck fighter flinches, loses health and answers. The delays count from this call, except
// that the last step is set from within the hurt.
void TeamFightView::showBlow(const TeamBlow& blow, const TeamFighter& striker, const TeamFighter& struckFighter)
{
    // These point to the view's own Side members, so the delayed steps may keep them after this
    // method returns.
    Side* attacker = &side(blow.attacker);
    Side* struck = &side(opposite(blow.attacker));
    // The striker's size is kept to be restored at the end: 0.55 grows to 0.594 and comes back.
    // Without it he would grow with each blow.
    const float normal = attacker->fighter->xScale();
    attacker->fighter->tween({.scale = normal * 1.08f, .time = hurtTime});
    struck->fighter->setAlpha(0.6f);
    const Point at = attacker->fighter->position();
    // The bubble stands 150 right of the striker but inside the stage: from x = 220 it goes to
    // 370, while from 530 the 680 is held at 580.
    const auto bubble = newGroup(stageGroup, std::clamp(at.x + 150, 170.f, 580.f), at.y - 220);
    newImageRect(bubble, art::path(blow.isCrit ? "bubbleBig" : "bubble"), {320, 110}, 0, 0);
    ui::newText(
        {.parent = bubble, .text = lineOf(striker.servantID), .size = 20, .color = gColor::blue4, .width = 280});
    if (blow.isCrit) {
        gMusic().playEffect("raidHit2");
        // A banner sweeps across the striker's half under a dark layer; the hurt comes 800 ms into it.
        stageGroup->after(bubbleTime, [this, at] {
            if (isSkipped)
                return;
            const auto shade = newRect(stageGroup, stageRect, Color::rgb(0x000000, 0.45f));
            // The banner starts 360 beyond the right edge and leaves 360 beyond the left, so it is
            // seen neither to appear nor to vanish.
            const auto banner = newImage(stageGroup, art::path("critBanner"), stageSize.width + 360, at.y);
            banner->tween({.x = -360, .time = critSweep, .onComplete = [shade, banner] {
                               shade.remove();
                               banner.remove();
                           }});
        });
    }
    // The hurt comes at 1000 ms, or at 1800 for a critical blow, while its banner is still
    // crossing.
    const Millis hurtAt = bubbleTime + (blow.isCrit ? critHurtDelay : 0);
    stageGroup->after(bubbleTime, [this, bubble, struck] {
        if (isSkipped)
            return;
        bubble.remove();
        struck->fighter->setAlpha(1);
        gMusic().playEffect("raidHit");
    });
    // At least 1, because the share of health below is divided by it.
    const Amount maxHP = std::max<Amount>(struckFighter.maxHP, 1);
    stageGroup->after(hurtAt, [this, blow, struck, attacker, normal, maxHP] {
        if (isSkipped)
            return;
        struck->fighter->setTint(gColor::red);
        const float size = struck->fighter->xScale();
        // The second iteration runs back, so the fighter ends at the size he had: 0.45 goes to
        // 0.405 and returns.
        struck->fighter->tween({.scale = size * 0.9f, .time = hurtTime, .iterations = 2, .isYoyo = true});
        const Point place = struck->fighter->position();
        const auto number = ui::newStrokeText({.parent = stageGroup,
                                               .text = std::string(numlib::minusSign) + numlib::grouped(blow.damage),
                                               .size = 40,
                                               .color = gColor::red,
                                               .x = place.x,
                                               .y = place.y - 120});
        number->tween({.y = place.y - 200, .alpha = 0, .time = 900});
        const float share = static_cast<float>(blow.hpLeft) / static_cast<float>(maxHP);
        // The front bar drops at once and the trail follows over half a second, so the health just
        // lost shows between them.
        struck->barFront->setScale(share, 1);
        struck->barTrail->tween({.xScale = share, .time = trailTime});
        struck->health->setText(numlib::outOfY(blow.hpLeft, maxHP));
        // The answer stands to the left of the struck fighter: from x = 530 it goes to 380, while
        // from 220 the 70 is held at 150.
        const auto hurt = newGroup(stageGroup, std::clamp(place.x - 150, 150.f, 600.f), place.y - 220);
        newImageRect(hurt, art::path("bubble"), {280, 90}, 0, 0);
        ui::newText({.parent = hurt, .text = pickHurtLine(lastHurt), .size = 20, .color = gColor::blue4, .width = 250});
        stageGroup->after(bubbleTime, [this, hurt, struck, attacker, normal, blow] {
            if (isSkipped)
                return;
            hurt.remove();
            struck->fighter->setTint(Color::rgb(0xffffff));
            attacker->fighter->tween({.scale = normal, .time = hurtTime, .onComplete = [this, blow] {
                                          // The next step waits for the striker to regain his
                                          // size, since showBlow reads the current scale as the
                                          // normal one.
                                          if (blow.hpLeft == 0)
                                              return startPair();
                                          nextBlow();
                                      }});
        });
    });
}

void TeamFightView::showResult()
{
    // The outcome is read from the model and not from the duel, so a skipped replay ends with the
    // same verdict as one watched to the end.
    const bool isWon = model().isSuccess == Verdict::won;
    std::vector<std::vector<TextRun>> lines;
    if (isWon) {
        lines.push_back({{"Победа! Захвачено: "}, {model().getName(building.kind, building.level), gColor::green}});
        lines.push_back({{"Трофеи: "},
                         {fmt::format("{} +{}", trophyNames.at(static_cast<std::size_t>(building.kind)),
                                      numlib::grouped(model().totolAward)),
                          gColor::green}});
    } else {
        lines.push_back({{"Наши советники отступили. Попробуйте ещё раз"}});
    }
    // The skip flag is copied into the callback because the view has removed itself by the time it
    // is asked. Removal comes before the motions resume, so the halted replay does not run on; a
    // replay that was not skipped had paused nothing.
    showVerdict(this, isWon, std::move(lines), [this, wasSkipped = isSkipped] {
        removeSelf();
        if (wasSkipped)
            scheduler().controlAllMotions(Scheduler::Control::resume);
    });
}

} // namespace capital
