/*
 * Runs a stronghold's fight as a loop on one page: a wave is drawn, a tap asks for the fight, the
 * reply is played as an animation, and the result either draws the next state or closes the page.
 * The outcome is known before the animation starts, so the battle only shows it. The field and the
 * versus panel work together through the two remaining amounts, which must be set before the field
 * starts to report progress.
 */
#include "scene/map/campaign/strongholdPage.hpp"

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/campaignRules.hpp"
#include "rules/tables/rows/mapNpcRow.hpp"
#include "scene/map/campaign/campaignArt.hpp"
#include "scene/map/campaign/chapterCards.hpp"
#include "scene/map/campaign/fightResult.hpp"
#include "ui/animations.hpp"
#include "ui/layout.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"
#include "util/random.hpp"

namespace campaign {
namespace {

constexpr float wavesY = 148;
constexpr Rect fieldArea{-45, 410, 795, 1050};
constexpr float tauntX = 540;
/// A soldier's frame is empty this far above his head.
constexpr float headroom = 60;
constexpr Point skipAt{650, 980};
constexpr float versusY = 1160;
constexpr float lockLineY = 1308;
constexpr Millis tauntDelay = 200;

} // namespace

StrongholdPage::StrongholdPage(FightViewModel& model, MapStrongholdRow row, Callback<std::optional<int>> onLeft)
    : Popup({.dim = 0.5f}), model(model), stronghold(std::move(row))
{
    setName("strongholdFight");
    // `taken` is read when the page closes, not now. It is still empty if the player leaves by the
    // frame's close button.
    onClosed = [this, onLeft = std::move(onLeft)] { onLeft(taken); };
    // The panel's origin is the middle of the stage; the shift back lets everything on the page
    // use stage coordinates.
    page = newGroup(panel, -stageCenter.x, -stageCenter.y);
    const auto frame =
        gUI::createScreenFrame({.parent = page,
                                .text = fmt::format("{}. {}", stronghold.strongholdID, stronghold.addressName),
                                .path = fieldPicture(stronghold.battleImageID),
                                .onClose = [this] { close(); }});
    // Kept apart from the frame and the lock line, because its children are thrown away for each
    // new wave.
    wave = newGroup(frame->content);
    ui::newStrokeText(
        {.parent = frame->content, .text = model.lockLine(), .size = 20, .x = stageCenter.x, .y = lockLineY});
    refreshStronghold();
}

// Draws the wave from the present state of the models, so it serves both the opening and the
// return from a fight. The field must exist before addTaunt, which measures it, and the panel
// before the start button, which hangs on it.
void StrongholdPage::refreshStronghold()
{
    const UserModel& me = userModel();
    const Amount fullWave = fullEnemyAt(serverData().tables(), me.map);
    const std::string enemyName = serverData().table<MapNpcRow>().at(model.npc.npcID).name;
    wave->removeChildren();

    // The progress handler uses `versus`, which is assigned only below, so the field must not
    // report anything before playBattle starts it.
    field = battle::createSoldierBattle(
        {.parent = wave,
         .figures = battle::getRoleFigure({.mine = me.soldier, .enemy = model.npc.left, .enemyKind = model.npc.npcID}),
         .area = fieldArea,
         .onProgress = [this](double share) { versus->countDown(mineLeft, enemyLeft, share); }});
    // The enemy's bar is measured against the full wave and not against what is left: an enemy
    // with 300 left of 1200 comes back with a quarter.
    versus = battle::createVersusPanel(
        {.parent = wave,
         .player = {me.nickName, player::getOfficeName(), player::getAttrs()[Attribute::force], me.soldier},
         .enemy = {enemyName, fmt::format("Отряд {} из {}", me.map.wave, stronghold.maxProgress),
                   enemyForce(fullWave, me.map.wave), model.npc.left},
         .npcID = model.npc.npcID,
         .fullBar = fullWave,
         .x = stageCenter.x,
         .y = versusY});

    startButton = newGroup(versus);
    ui::newButton({.parent = startButton, .name = "fight", .path = artPath("fight"), .onRelease = [this] { start(); }});
    animations::breathingScale(startButton, {.hideScale = 0.9f});
    refreshStrongholdProgress();
    addTaunt();
}

void StrongholdPage::refreshStrongholdProgress()
{
    // The strip grows by 44 for each wave, with 36 over for the ends: five waves make it 256 wide.
    const auto strip = gUI::createPlate({.parent = wave,
                                         .name = "waves",
                                         .kind = gUI::PlateKind::pill,
                                         .width = 44.f * static_cast<float>(stronghold.maxProgress) + 36,
                                         .height = 52,
                                         .x = stageCenter.x,
                                         .y = wavesY});
    layout::Objects circles;
    // Waves before the current one count as won. In wave 3 of 5, the first two circles are won and
    // the other three are not.
    for (int number = 1; number <= stronghold.maxProgress; ++number)
        circles.emplace_back(newImage(strip, artPath(number < userModel().map.wave ? "waveWon" : "wave")));
    layout::row(circles, {.gap = 10});
}

void StrongholdPage::addTaunt()
{
    // The bubble is hung from the top of the field's drawn bounds, lowered by the empty part of
    // the frame, so that it sits near the soldiers' heads.
    const auto bubble =
        gUI::createBubble({.parent = wave, .name = "taunt", .x = tauntX, .y = field->boundsInParent().top + headroom});
    bubble->after(tauntDelay, [bubble] {
        bubble->say(gRandom().pick(clientData().document("campaignTaunts")["soldiers"].items()).text());
    });
}

void StrongholdPage::start()
{
    // Without any fighting strength no request is sent; the player gets the advice instead, and
    // the guide steps aside.
    if (player::getFightValue() <= 0) {
        gUI::toast(tooFewSoldiers);
        gGuide().standAside({guideStep::fight});
        return showArmyAdvice();
    }
    model.reqFight(whileShown([this](const Outcome& outcome) {
        gGuide().checkRun({guideStep::fight});
        playBattle(outcome);
    }));
}

void StrongholdPage::playBattle(const Outcome& outcome)
{
    // The loser's bar runs down to 0 and the winner's to what the models hold now, after the
    // reply. Both are set before the animation, whose progress handler reads them.
    mineLeft = outcome.isWin() ? userModel().soldier : 0;
    enemyLeft = outcome.isWin() ? 0 : model.npc.left;
    startButton.remove();
    wave->find("taunt").remove();
    versus->showVersus();

    // Added last, so it covers the page. The skip button is put in after the mask and lies above
    // it, which leaves it open to taps while the rest is held.
    const auto blocker = newGroup(page);
    ui::newMaskLayer(blocker);
    gUI::holdBack(blocker);
    if (userModel().isOpenFightSkip && model.isQuickBattleOpen())
        gUI::createCommonButton({.parent = blocker,
                                 .name = "skip",
                                 .text = "Пропустить",
                                 .btnType = gUI::Btn::lacquer,
                                 .width = 170,
                                 .height = 56,
                                 .x = skipAt.x,
                                 .y = skipAt.y,
                                 .onRelease = [this] { field->skip(); }});

    // `outcome` is a reference, but the capture by value copies it, so it is still there when the
    // animation ends.
    field->showAnimations(outcome.isWin(), [=, this] {
        blocker.remove();
        // Share 1 brings the bars to their final amounts, however the animation came to its end.
        versus->countDown(mineLeft, enemyLeft, 1);
        createFightResult(this, FightKind::wave, outcome, [=, this] { afterResult(outcome.jump); });
    });
}

void StrongholdPage::afterResult(Jump jump)
{
    // After the last stronghold of a chapter the intro comes first and the page closes behind it.
    // `taken` stays empty on this way, so the caller gets no stronghold number.
    if (jump == Jump::chapter) {
        createChapterIntro(this, [this] { closeAtOnce(); });
    } else if (jump == Jump::stronghold) {
        // Must be set before the page closes, because closing hands it to the caller.
        taken = stronghold.strongholdID;
        closeAtOnce();
    } else {
        // The page stays open and shows the next wave, or what is left of the same enemy.
        refreshStronghold();
    }
    // The page may already be closed here, so this step uses none of its members.
    gGuide().checkTrigger({guideStep::closeFightResult});
}

} // namespace campaign
