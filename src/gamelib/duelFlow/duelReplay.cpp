// The replay of a duel that the server has decided: the same draws from its seed, blow by blow, at the pace of the
// blows' animations. It changes nothing; the answer was applied before it began.
#include "gamelib/duelFlow/duelScreens.hpp"

#include "engine/display/image.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "model/names.hpp"
#include "model/speech.hpp"
#include "model/timelib.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace duelFlow {
namespace {

// Plays a decided duel again on a full-stage layer. ServantDuel, fed with the stored fighters,
// bonus and seed, yields the blows, and each goes through nextBlow(), attack(), injured() and
// hurt(), which leads back to nextBlow(); every step is started by the end of a tween or a delay
// of the one before. The steps share the two fighter displays and the dark mask. When the duel is
// over or the player skips, end() closes the chain, opens the result view and afterwards leads on
// to the hall or the next pre-fight screen.
constexpr Millis grow = 200, hold = 1000, sweep = 1000, critWait = 800, hurtShrink = 200, trail = 500, death = 500;
constexpr Millis delayedHit = 1000;
constexpr float enemyY = 420, myY = 980, enemyScale = 0.6f, myScale = 0.72f;
constexpr float barHeight = 30;
/// A fighter's plate stands beside the emblem, clear of its ring, towards the stage's edge.
constexpr float plateWidth = 260, plateReach = 235, plateText = plateWidth - 20;
/// The court's emblem stands between the fighters, above the reach of mine as he grows to strike.
constexpr float emblemY = 590;
/// Bubbles stand beside a fighter's face, the hurt line a little further off, clear of the damage; towards the middle
/// of the stage for the one above and the edge for the one below.
constexpr float bubbleReach = 50, hurtReach = 80, bubbleWidth = 240;
// Offsets from the fighter's root and not from the stage: the enemy's stands at a stage height of
// 420 - 160 = 260, mine at 980 - 390 = 590.
constexpr Point enemyCritBubble{190, -160}, myCritBubble{-150, -390};
constexpr Color critInk = Color::rgb(0x4a2410), critOutline = Color::rgb(0xfff1d6);
constexpr int damageDigits = 19;
/// The defender stands in the attacker's shadow at half brightness: a warm shade, under which a face stays a face and
/// does not turn grey as it does under an even one.
constexpr Color inShadow{0.62f, 0.5f, 0.42f};
/// What a bubble keeps clear of the stage's edges.
constexpr float stageMargin = 20;

/// Moves a bubble in from the edge of the stage that it would cross, tail and all.
void keepOnStage(Handle<gUI::Bubble> bubble)
{
    // With its left edge at 5 a bubble moves 15 to the right; one that reaches 15 past `room`
    // moves 15 to the left, and one that fits gets 0. The left edge is tested first and wins for a
    // bubble too wide for both. Call it after the text is set and before the bubble pops in, so
    // that the full size is measured.
    const Rect shown = bubble->contentBounds();
    const float room = stageSize.width - stageMargin;
    bubble->moveBy(shown.left < stageMargin ? stageMargin - shown.left : std::min(0.f, room - shown.right), 0);
}

// What one side has on the stage. `isTop` marks the enemy, who is side two of the duel, and
// `baseScale` is the size to which the figure returns after growing or shrinking. The banner hangs
// on the replay itself and not on `root`, so it can be raised above the dark mask.
struct FighterDisplay {
    Handle<Group> root;
    Handle<Image> figure;
    Handle<gUI::ProgressBar> front;
    Handle<gUI::ProgressBar> yellow;
    Handle<Text> hp;
    Handle<Image> banner;
    float baseScale = 1;
    bool isTop = false;
    /// What the health text last showed.
    Amount shownHP = 0;
    BattleCries cries;
};

class Replay : public Group {
public:
    // `fighgEffectInfo` must hold a duel by now. It is copied, so the replay keeps its own
    // fighters and seed whatever the flow does with its fight info meanwhile.
    Replay(DuelHost& host, bool isOver)
        : host(host),
          isOver(isOver),
          fought(*host.flow().fightInfo().fighgEffectInfo),
          duel(fought.roleOne, fought.roleTwo, fought.bonus, fought.seed),
          mine{.cries = BattleCries(fought.roleOne.servantID)},
          enemy{.cries = BattleCries(fought.roleTwo.servantID)}
    {
        setName("replay");
        ui::newMaskLayer(this, 1);
        newImageRect(this, duelArt("duel.jpg"), stageSize, stageCenter.x, stageCenter.y);
        // The order of building is the order of drawing: the enemy, the emblem over him, my
        // fighter over the emblem, and the mask over all three.
        build(enemy, fought.roleTwo, rivalSkin(), true);
        newImage(this, duelArt("emblem.png"), stageCenter.x, emblemY)->setScale(0.8f);
        build(mine, fought.roleOne, figures::servant::Look::own(fought.roleOne.servantID).skinID, false);
        darkMask = ui::newMaskLayer(this, 0.9f);
        darkMask->setName("maskTwo");
        darkMask->setVisible(false);
        // build() made the banners before the mask existed; without this they would sweep by
        // underneath it.
        for (FighterDisplay* side : {&mine, &enemy})
            side->banner->toFront();
        // Back rests while the duel is shown.
        gUI::holdBack(this);
        readyFightEnd(host.flow());
        nextBlow();
        // Created after the mask, so it stays visible above it during a crit.
        gUI::createCommonButton({.parent = this,
                                 .name = "skip",
                                 .text = "Пропустить",
                                 .btnType = gUI::Btn::lacquer,
                                 .sound = "",
                                 .width = 180,
                                 .height = 60,
                                 .x = 640,
                                 .y = 1250,
                                 .onPress = [this] { skip(); }});
    }

private:
    int rivalSkin() const
    {
        // Gives 0 when the rival has no skin for this servant or its time has run out. An expiry
        // of 0 means no end; any other must lie after the present second, so one equal to it has
        // already lapsed.
        const auto& skins = host.flow().fightInfo().enemySkin;
        const auto found = skins.find(fought.roleTwo.servantID);
        if (found == skins.end())
            return 0;
        return found->second.expiry == 0 || found->second.expiry > timelib::getCurTime() ? found->second.skinID : 0;
    }

    void build(FighterDisplay& side, const DuelFighter& fighter, int skinID, bool isTop)
    {
        side.isTop = isTop;
        side.baseScale = isTop ? enemyScale : myScale;
        side.root = newGroup(this, stageCenter.x, isTop ? enemyY : myY);
        side.root->setName(isTop ? "enemy" : "mine");
        side.figure = figures::servant::createFullBody(side.root, {fighter.servantID, skinID});
        side.figure->setScale(side.baseScale);
        // Counted from the root, which stands at the fighter's height. The enemy's comes to 20 -
        // 420 + 30 = -370, a stage height of 50; mine likewise ends up 50 above the stage's
        // bottom.
        const float barY = isTop ? 20 - (isTop ? enemyY : myY) + barHeight : stageSize.height - barHeight - 20 - myY;
        // A percentage: 300 of 1200 gives 25. The cast comes first, so that no whole-number
        // division cuts the fraction off, and a maximum of 0 gives an empty bar.
        const float share = fighter.maxHP > 0 ? static_cast<float>(fighter.health) * 100 / fighter.maxHP : 0;
        side.yellow = gUI::pakProgress({.parent = side.root,
                                        .value = share,
                                        .color = gUI::BarColor::gold,
                                        .width = 710,
                                        .height = barHeight,
                                        .y = barY});
        // Lies over the yellow bar and has no track of its own, so that yellow shows wherever this
        // one is shorter.
        side.front = gUI::pakProgress({.parent = side.root,
                                       .value = share,
                                       .color = gUI::BarColor::vermilion,
                                       .hasTrack = false,
                                       .width = 710,
                                       .height = barHeight,
                                       .y = barY});
        side.yellow->setTint(Color::rgb(0xc6b209));
        side.shownHP = fighter.health;
        side.hp = ui::newStrokeText({.parent = side.root,
                                     .name = "hp",
                                     .text = numlib::outOfY(fighter.health, fighter.maxHP),
                                     .size = 22,
                                     .y = barY});
        const auto plate = gUI::createPlate({.parent = side.root,
                                             .kind = gUI::PlateKind::shade,
                                             .width = plateWidth,
                                             .height = 84,
                                             .x = isTop ? plateReach : -plateReach,
                                             .y = isTop ? 190.f : 150.f});
        ui::newStrokeText({.parent = plate,
                           .name = "name",
                           .text = fmt::format("{} (ур. {})", getServantName(fighter.servantID), fighter.lv),
                           .size = 22,
                           .color = gColor::golden,
                           .fitWidth = plateText,
                           .y = -18});
        ui::newStrokeText({.parent = plate,
                           .text = fmt::format("Общие способности: {}", numlib::grouped(fighter.totalBookAttr)),
                           .size = 20,
                           .fitWidth = plateText,
                           .y = 18});
        // Waits off the stage's right edge, 40 above its fighter's height, until a crit sends it
        // across.
        side.banner = newImage(this, duelArt("critBanner.png"), stageSize.width + 400, isTop ? 380.f : 940.f);
        side.banner->setName(isTop ? "enemyCrit" : "mineCrit");
    }

    FighterDisplay& displayOf(DuelSide side) { return side == DuelSide::one ? mine : enemy; }

    void nextBlow()
    {
        // A step that comes due after the end stops here, and no further blow is drawn.
        if (isEnded)
            return;
        if (duel.isOver()) {
            // winner() is read only once the duel is over. The loser fades for half a second
            // before the result opens.
            FighterDisplay& loser = displayOf(other(*duel.winner()));
            loser.figure->tween({.alpha = 0, .time = death, .onComplete = [this] { end(); }});
            return;
        }
        const DuelBlow blow = duel.nextBlow();
        attack(displayOf(blow.attacker), displayOf(other(blow.attacker)), blow);
    }

    // The displays are passed on by reference through all the delayed steps, which works because
    // they are members of the replay. The blow is a local of nextBlow(), so each callback keeps a
    // copy of it.
    void attack(FighterDisplay& attacker, FighterDisplay& defender, const DuelBlow& blow)
    {
        defender.figure->setTint(inShadow);
        attacker.figure->tween({.scale = attacker.baseScale * 1.3f, .time = grow});
        if (blow.isCrit)
            gMusic().playEffect("raidHit2");
        const std::string cry = attacker.cries.getRandomChat();
        Handle<Group> bubble;
        if (blow.isCrit) {
            bubble = critBubble(attacker, cry);
        } else {
            const auto plain = gUI::createBubble({.parent = attacker.root,
                                                  .name = "cry",
                                                  .tail = attacker.isTop ? gUI::Tail::left : gUI::Tail::right,
                                                  .width = bubbleWidth,
                                                  .x = attacker.isTop ? bubbleReach : -bubbleReach,
                                                  .y = -200});
            plain->setText(cry);
            keepOnStage(plain);
            bubble = plain;
        }
        animations::popIn(bubble, {.noMask = true});
        // The cry stands for a second, in which the attacker has long finished growing. A plain
        // blow then lands at once, a crit 800 ms later.
        after(hold, [this, &attacker, &defender, blow, bubble] {
            // White is the neutral tint: it gives the figure its own colours back.
            defender.figure->setTint(Color::rgb(0xffffff));
            bubble.remove();
            if (!blow.isCrit) {
                gMusic().playEffect("raidHit");
                injured(attacker, defender, blow);
                return;
            }
            // The sound falls due 1000 ms from here, just when the defender, struck at 800, has
            // shrunk for 200 and is at his smallest.
            after(delayedHit, [] { gMusic().playEffect("raidHit"); });
            darkMask->setVisible(true);
            attacker.banner->setX(stageSize.width + 400);
            // The sweep takes 1000 ms and the blow lands after 800, so the banner is still leaving
            // as the defender is hit. It is then put back to the right for the next crit.
            attacker.banner->tween({.x = -400.f, .time = sweep, .onComplete = [&attacker] {
                                        attacker.banner->setX(stageSize.width + 400);
                                    }});
            after(critWait, [this, &attacker, &defender, blow] { injured(attacker, defender, blow); });
        });
    }

    /// The large bubble of a crit, beside the fighter's face with its tail towards it.
    static Handle<Group> critBubble(const FighterDisplay& attacker, std::string cry)
    {
        // For my fighter, below, -1 mirrors the burst so that its tail points the other way. The
        // text is a child of the bubble and not of the burst, so it is not mirrored with it.
        const float lean = attacker.isTop ? 1 : -1;
        const Point at = attacker.isTop ? enemyCritBubble : myCritBubble;
        const auto bubble = newGroup(attacker.root, at.x, at.y);
        bubble->setName("critCry");
        const auto burst = newImage(bubble, duelArt("critBubble.png"));
        // Its tail points down and to the left, at a fighter on the left.
        burst->setScale(lean, 1);
        ui::newStrokeText({.parent = bubble,
                           .text = std::move(cry),
                           .size = 26,
                           .color = critInk,
                           .isBold = true,
                           .strokeColor = critOutline,
                           .offset = 2,
                           .fitHeight = 90,
                           .width = 230,
                           .y = -8});
        return bubble;
    }

    void injured(FighterDisplay& attacker, FighterDisplay& defender, const DuelBlow& blow)
    {
        if (isEnded)
            return;
        defender.figure->setTint(blow.isCrit ? Color::rgb(0xff0000) : Color{1, 0.4f, 0.4f});
        gUI::createEffectSprite({.parent = defender.root, .name = blow.isCrit ? "bong6" : "bong7", .time = 700});
        // Down to four fifths and back, 200 ms each way: the enemy goes from 0.6 to 0.48. The
        // damage is shown only when he is back at his size.
        defender.figure->tween(
            {.scale = defender.baseScale * 0.8f, .time = hurtShrink, .onComplete = [this, &attacker, &defender, blow] {
                 defender.figure->tween(
                     {.scale = defender.baseScale,
                      .time = hurtShrink,
                      .onComplete = [this, &attacker, &defender, blow] { hurt(attacker, defender, blow); }});
             }});
    }

    void hurt(FighterDisplay& attacker, FighterDisplay& defender, const DuelBlow& blow)
    {
        defender.figure->setTint(Color::rgb(0xffffff));
        const auto damage = gUI::createNumImg({.parent = defender.root,
                                               .text = std::string(numlib::minusSign) + numlib::grouped(blow.damage),
                                               .imgType = damageDigits,
                                               .y = -120});
        damage->mayOverlap = true;
        animations::upToDisappera(damage, {.onComplete = [damage] { damage.remove(); }});
        // The reverse of displayOf(). The fighter is needed for his maximum alone; the health
        // comes from the blow.
        const DuelFighter& fighter = duel.fighter(defender.isTop ? DuelSide::two : DuelSide::one);
        const float share = fighter.maxHP > 0 ? static_cast<float>(blow.hpLeft) * 100 / fighter.maxHP : 0;
        // The red bar drops at once and the yellow one follows in half a second, so the strip
        // between them shows what this blow took.
        defender.front->setValue(share);
        defender.yellow->animateTo(share, trail);
        // The exchange hands over the old number and stores the new one, so each count begins
        // where the last ended: a blow from 1200 to 900 counts down between these, and the next
        // starts at 900.
        animations::changeValue(defender.hp,
                                {.fromValue = static_cast<double>(std::exchange(defender.shownHP, blow.hpLeft)),
                                 .toValue = static_cast<double>(blow.hpLeft),
                                 .time = trail,
                                 .onChange = [hp = defender.hp, max = fighter.maxHP](double value) {
                                     hp->setText(numlib::outOfY(static_cast<Amount>(value), max));
                                 }});
        const auto line = gUI::createBubble({.parent = defender.root,
                                             .name = "hurt",
                                             .tail = defender.isTop ? gUI::Tail::left : gUI::Tail::right,
                                             .width = bubbleWidth,
                                             .x = defender.isTop ? hurtReach : -hurtReach,
                                             .y = -140});
        line->setText(host.flow().getHurtText());
        keepOnStage(line);
        animations::popIn(line, {.noMask = true});
        // The hurt line stands for a second, then the attacker shrinks back and the next blow
        // begins. A plain blow thus lasts 1000 + 400 + 1000 + 200 = 2600 ms and a crit 800 more.
        after(hold, [this, &attacker, line] {
            line.remove();
            attacker.figure->tween({.scale = attacker.baseScale, .time = grow, .onComplete = [this] {
                                        // Done after plain blows too, where the mask was not shown
                                        // and this changes nothing.
                                        darkMask->setVisible(false);
                                        nextBlow();
                                    }});
        });
    }

    void skip()
    {
        gMusic().playEffect("button");
        // Running animations are stopped before the result opens over them.
        animations::cancel(this);
        end();
    }

    /// Once, whether the replay ran out or was skipped.
    void end()
    {
        // The first call finds false and goes on; a later one finds true and leaves, so a skip
        // during the loser's fading does not open a second result.
        if (std::exchange(isEnded, true))
            return;
        createFightEndView(host, whileShown([this] {
                               // What is needed later is taken into locals first, since nothing
                               // after removeSelf() may touch the replay's members.
                               DuelHost& owner = host;
                               const bool isSeriesOver = isOver;
                               const int servantID = fought.roleOne.servantID;
                               removeSelf();
                               // A finished series returns to the hall and then opens the hearing
                               // dialog for the servant who fought. An unfinished one goes on to
                               // the next pre-fight screen, without changing the music here.
                               if (isSeriesOver) {
                                   gMusic().rePlayBGM("yamen");
                                   owner.createMainView();
                                   hearingDialog(owner, servantID, true);
                               } else if (owner.hasLeft()) {
                                   // Left the contest meanwhile, he has no series to go on with.
                                   gMusic().rePlayBGM("yamen");
                                   owner.createMainView();
                               } else {
                                   preFightView(owner, owner.flow().isYaMenShow());
                               }
                           }));
    }

    DuelHost& host;
    const bool isOver;
    // Must stay declared before `duel`: members are initialised in the order of declaration, and
    // `duel` is built from this one.
    const FoughtDuel fought;
    ServantDuel duel;
    FighterDisplay mine, enemy;
    Handle<ui::MaskLayer> darkMask;
    bool isEnded = false;
};

} // namespace

void fightAnimations(DuelHost& host, bool isOver)
{
    // Goes into the host's layer, so it lies over the screens added there before it.
    host.layer()->add<Replay>(host, isOver);
}

} // namespace duelFlow
