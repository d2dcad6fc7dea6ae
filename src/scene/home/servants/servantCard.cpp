/*
 * Draws a servant's figure in its scene, with a panel of numbers beside it and a bar for the coins
 * paid towards the next level, and runs the purchase of levels. A purchase goes from buyLevels to
 * the view model, and its answer through celebrate to climbFrom, which replays the levels gained
 * one by one. By then the record already holds the final level, so the steps between are shown
 * from altered copies. The servant and the view model are both reached through the DetailFrame,
 * which must outlive the card.
 */
#include "scene/home/servants/servantCard.hpp"

#include "engine/display/image.hpp"
#include "engine/effects/emitter.hpp"
#include "gamelib/celebrations/miracle.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/warmHint.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/servantLVRow.hpp"
#include "rules/tables/rows/servantRow.hpp"
#include "rules/tables/tableSet.hpp"
#include "rules/trainingRules.hpp"
#include "scene/home/servants/cardPanel.hpp"
#include "scene/home/servants/detailFrame.hpp"
#include "scene/home/servants/upgradeEffects.hpp"
#include "ui/gMusic.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace servants {
namespace {

constexpr float sceneY = 396;
constexpr Point standPlace{206, 378};
constexpr float figureScale = 0.72f;
constexpr float captionY = 250;
constexpr Point badgePlace{74, 172};
constexpr Point panelPlace{572, 410};
constexpr float panelTravel = 380;
constexpr float barY = 680;
// Used both for filling the bar once and for the gap between a miracle's extra sounds, so the two
// keep the same pace.
constexpr Millis stepTime = 350;

struct Scenery {
    int servantType;
    std::string_view path;
};
constexpr Scenery sceneries[] = {{6, "assets/image/bg/bg298.png"},
                                 {7, "assets/image/bg/bg299.png"},
                                 {14, "assets/image/bg/bg300.png"},
                                 {18, "assets/image/scene/servantSanguo/bgServant.png"},
                                 {21, "assets/image/scene/servantSuitang/bgServant.png"}};

// A high level or title outweighs the servant's type. Both limits are inclusive: level 400 with
// title 7 still gets the scene of his type, while level 401 or title 8 does not. A type without an
// entry gets the common scene.
std::string_view sceneryOf(const Servant& servant)
{
    constexpr int lastPlainLV = 400;
    constexpr int lastPlainHonor = 7;
    if (servant.lv > lastPlainLV || servant.honorID > lastPlainHonor)
        return "assets/image/bg/bg331.png";
    const int type = tables().row<ServantRow>(servant.servantID).servantType;
    const auto own = std::ranges::find(sceneries, type, &Scenery::servantType);
    return own == std::end(sceneries) ? "assets/image/bg/bg297.png" : own->path;
}

/// The servants who are drawn in motion, whatever they wear.
struct LivingFigure {
    int servantID;
    std::string_view skeletonName;
    bool isMirrored;
    float scale;
};
constexpr LivingFigure livingFigures[] = {
    {63, "vip/servant/vip14", true, 1}, {64, "vip/servant/vip15", false, 1}, {79, "vip/servant/vip16", true, 1.2f}};

/// How much of the next level has been paid, in percent; nothing when the table ends.
std::optional<float> paidShare(const Servant& servant)
{
    const auto* next = tables().find<ServantLVRow>(servant.lv + 1);
    // Without a next row, or with a price of zero, there is nothing to divide by. showNumbers then
    // shows an empty bar, and climbFrom leaves out the last animation.
    if (!next || next->exp <= 0)
        return std::nullopt;
    // Worked in double, as whole numbers would drop the fraction: 250 paid of 1000 gives 25.
    return static_cast<float>(100 * static_cast<double>(servant.exp) / static_cast<double>(next->exp));
}

} // namespace

ServantCard::ServantCard(DetailFrame& frame) : frame(frame)
{
    setName("card");
    // The scene, like the badge below, is chosen once here. refresh() redraws the panel and the
    // bar alone.
    newImage(this, sceneryOf(frame.servant()), stageCenter.x, sceneY);
    particleDesigner::newEmitter(this, "assets/particle/9.json", stageCenter.x, sceneY);
    // Figure, caption and effects share this group, so slideAside moves them with one tween.
    stand = newGroup(this, standPlace.x, standPlace.y);
    figure = newGroup(stand);
    figure->setScale(figureScale);
    caption = stand->add<outfits::LookCaption>(SkinType::servant, frame.servantID, 370);
    caption->setY(captionY);
    // A sibling of the figure with the same scale, not its child, because createFigure empties the
    // figure's group and would take running effects with it.
    effects = newGroup(stand);
    effects->setScale(figureScale);
    figures::servant::createHonorBadge(this, frame.servant().honorID)->setPosition(badgePlace);

    panel = add<CardPanel>(frame, [this] { buyLevels(); });
    panel->setPosition(panelPlace);
    bar = gUI::pakProgress(
        {.parent = this, .name = "levelBar", .width = 714, .height = 34, .x = stageCenter.x, .y = barY});
}

void ServantCard::refresh()
{
    showNumbers(frame.servant());
}

void ServantCard::showNumbers(const Servant& shown)
{
    panel->show(shown);
    // At his title's limit the bar gets a text and no value: whatever value it had stays.
    if (shown.lv >= getMaxLv(tables(), shown))
        return bar->setText("Максимальный уровень");
    bar->setValue(paidShare(shown).value_or(0));
    // The noun follows the number, as Russian requires: 1 монета, 2 монеты, 5 монет. The price is
    // that of one level, even when ten are bought at once.
    bar->setText("Стоимость повышения: " +
                 russian::counted(getLevelCost(tables(), shown, 1), {"монета", "монеты", "монет"}));
}

void ServantCard::topServantChange(int skinID, bool isShowNum, bool isShengJi)
{
    caption->show(skinID, isShowNum, isShengJi);
    // The caption is updated on each call, but the figure is rebuilt only for another look.
    // shownSkinID starts empty, so the first call always builds one.
    if (std::exchange(shownSkinID, skinID) != skinID)
        createFigure(skinID);
}

void ServantCard::createFigure(int skinID)
{
    figure->removeChildren();
    // For the servants in this table skinID has no effect on the figure; the others are drawn in
    // the look asked for.
    const auto living = std::ranges::find(livingFigures, frame.servantID, &LivingFigure::servantID);
    if (living == std::end(livingFigures))
        figures::servant::createFullBody(figure, {frame.servantID, skinID});
    else
        gUI::newSkeletonRole({.parent = figure,
                              .skeletonName = std::string(living->skeletonName),
                              .scale = living->scale,
                              .isMirrored = living->isMirrored});
}

void ServantCard::slideAside(bool isAside)
{
    // A repeated call with the same state returns before the tweens are touched, so a slide under
    // way is not restarted.
    if (std::exchange(standsAside, isAside) == isAside)
        return;
    // A slide still running the other way is cancelled first, or two tweens would pull at the same
    // x.
    stand->cancelTweens();
    panel->cancelTweens();
    stand->tween({.x = isAside ? stageCenter.x : standPlace.x, .easing = easing::outCubic});
    panel->tween(
        {.x = panelPlace.x + (isAside ? panelTravel : 0), .alpha = isAside ? 0 : 1, .easing = easing::outCubic});
}

void ServantCard::buyLevels()
{
    const Amount coins = userModel().money;
    // The limit is checked before the coins, so a servant who can rise no further gets that answer
    // even when the purse is empty. A single level needs just one coin, since part of its price
    // can be paid and kept in exp; ten levels need their whole price at hand.
    if (frame.servant().lv >= getMaxLv(tables(), frame.servant())) {
        gUI::showTextOption({.text = "Максимальный уровень", .showType = gUI::ShowType::okAlone});
    } else if (coins <= 0 || (frame.model.isTen && coins < getLevelCost(tables(), frame.servant(), levelsAtOnce))) {
        gUI::toast("Не хватает монет для повышения");
        gUI::createWarmHint({.tText = {"Монеты приносит торговля в хозяйстве!"}});
    } else {
        frame.model.reqUpServantLV(frame.servantID, whileShown([this](LevelUp levelUp) { celebrate(levelUp); }));
        // Returning here keeps the guide in place while the answer is awaited. The line below the
        // branches is reached only when no request was sent.
        return;
    }
    gGuide().standAside({guideStep::levelServant});
}

void ServantCard::celebrate(const LevelUp& levelUp)
{
    gGuide().checkRun({guideStep::levelServant});
    if (levelUp.isMiracle) {
        gUI::miracle(&frame, MiracleTrigger::servantLevel);
        // The miracle's extra sounds number one less than its multiple: 3 gives two of them, and 1
        // gives none.
        const int echoes = tables().row<MiracleRow>(static_cast<int>(MiracleTrigger::servantLevel)).multiple - 1;
        if (echoes > 0)
            every(stepTime, [] { gMusic().playEffect("up_success"); }, echoes);
    }
    // The shield is taken here and passed from step to step, to be released when the last one
    // finishes.
    climbFrom(levelUp.fromLV, ui::touchShield("level animation"));
}

// Each call shows one level and calls itself again from the bar's completion: from 12 to 15 takes
// three fillings of 350 ms. If coins were paid but no level was gained, the first call goes
// straight to the closing part.
void ServantCard::climbFrom(int shownLV, const Guard& shield)
{
    if (shownLV < frame.servant().lv) {
        bar->animateTo(100, stepTime, [=, this] {
            gMusic().playEffect("up_success");
            gUI::createEffectSprite({.parent = effects, .name = "upgrade", .time = 1000})->setScale(1.7f);
            playLevelSign(stand, {0, -20}, 120);
            // A copy is altered, because the record is already at the final level. Its exp is zero
            // so that the bar starts the new level empty.
            Servant shown = frame.servant();
            shown.lv = shownLV + 1;
            shown.exp = 0;
            showNumbers(shown);
            // Needed besides showNumbers, which sets no value for a servant at his limit and would
            // leave the bar full.
            bar->setValue(0);
            climbFrom(shown.lv, shield);
        });
        return;
    }
    // refresh() puts back the true numbers after the copies, including the coins left over. The
    // guide moves on after the touch has been freed.
    const auto finish = [=, this] {
        refresh();
        shield.release();
        gGuide().checkTrigger({guideStep::closeServant});
    };
    // Both branches end in finish, so the shield is released in either case. The time shrinks as
    // the bar fills: from 40 it takes 160 ms.
    if (const auto share = paidShare(frame.servant()))
        bar->animateTo(*share, 200 - static_cast<Millis>(bar->value()), finish);
    else
        finish();
}

} // namespace servants
