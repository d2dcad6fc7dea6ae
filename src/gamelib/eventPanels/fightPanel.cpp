/*
 * Runs the fight panel as a cycle of polling and blows over a model that holds the shared state of
 * the fight. While the enemy lives, arm sets a timer, its request updates the model, and onPolled
 * redraws the panel and arms again. A blow stops that cycle: strike sends it, onBlow sorts the
 * answer, and the animation and the result window lead to afterResult, which resumes polling.
 * Whichever path finds the enemy dead ends in the kill plate, with the ranking left below it.
 * Callbacks that touch the panel after a request or another window go through whileShown.
 */
#include "gamelib/eventPanels/fightPanel.hpp"

#include "engine/display/image.hpp"
#include "engine/effects/skeleton.hpp"
#include "gamelib/battle/servantPicker.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/eventPanels/fightParts.hpp"
#include "gamelib/figures/fightAnimation.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/strengtheningSign.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/random.hpp"

#include <fmt/format.h>

namespace eventPanels {
namespace {

// Places are relative to the panel's group, with y growing downwards: the enemy stands above the
// middle, the fighter below it and the ranking under both.
constexpr float barWidth = 600;
constexpr float enemyY = -340;
constexpr float enemyScale = 0.75f;
constexpr float fighterY = 130;
constexpr float fighterScale = 0.3f;
constexpr float rankingTop = 430;

enum class Status { free = 0, usedOnce = 1, usedUp = 2 };
constexpr Millis tauntMs = 2000;

// Holds what is on screen, while the health, the ranking and the killer are read from the model
// each time. At most one poll timer is pending, and none is started while a blow is under way.
class FightPanel : public Popup {
public:
    // The base takes its level from `givenOptions` before the options are moved out of it, and
    // `poll` is then built from the moved `options`.
    explicit FightPanel(FightPanelOptions givenOptions)
        : Popup({.level = givenOptions.levels.panel, .dim = 0.9f, .popsIn = false}),
          options(std::move(givenOptions)),
          poll(options.model.pollTable(), options.pollBand)
    {
        setName("fightPanel");
        newImageRect(panel, "assets/eventPanels/fightBg.jpg", stageSize);
        if (options.look.titlePicture)
            newImage(panel, options.look.titlePicture(options.at.npcID), 0, -590);
        gUI::createRoundButton({.parent = panel, .x = 320, .y = -600, .onRelease = [this] { dismiss(); }});
        // The ranking's group is made before the check for a dead enemy, because the kill plate's
        // view shows it too. Hiding the group rather than skipping it lets refreshBottom work the
        // same in both cases.
        bottom = panel->add<Group>();
        bottom->setName("damageRanking");
        bottom->setPosition({0, rankingTop});
        if (options.killedAtOpening)
            bottom->setVisible(false);
        refreshBottom();
        // With a dead enemy the constructor stops here, so the enemy, fighter and shop groups stay
        // null and no poll starts. Code that can run later has to allow for that.
        if (options.model.fightState().enemy.isDead()) {
            showKillPlate();
            return;
        }
        // The order matters: buildEnemy creates the group that the taunt hangs on and sets
        // `shownHealth`, from which arm picks its first delay.
        buildEnemy();
        showTaunt();
        arm();
        refreshServant(firstFree());
        if (options.hasShop)
            buildShop();
    }

    void dismiss() override
    {
        // Polling stops before the leave request goes out, so the timer sends no join request
        // while the panel waits for the answer.
        pollTimer.cancel();
        const auto finish = [this] { closeAtOnce(options.onComplete); };
        if (options.reqLeave)
            options.reqLeave(whileShown(finish));
        else
            finish();
    }

private:
    void buildEnemy()
    {
        enemy = panel->add<Group>();
        enemy->setName("enemy");
        enemy->setPosition({0, enemyY});
        // A figure built by the event wins over a picture. With neither, `figure` stays null and
        // the enemy is shown by its bar and health text alone.
        if (options.look.createFigure)
            figure = options.look.createFigure(enemy, options.at.npcID);
        else if (options.look.figurePicture)
            figure = newImage(enemy, options.look.figurePicture(options.at.npcID));
        if (figure)
            figure->setScale(enemyScale);
        bar = enemy->add<gUI::ProgressBar>(
            gUI::ProgressOptions{.name = "healthBar", .color = gUI::BarColor::vermilion, .width = barWidth});
        bar->setPosition({0, 228});
        health = ui::newText({.parent = enemy, .name = "health", .size = 22, .y = 268});
        refreshBlood(options.model.fightState().enemy.health);
    }

    void showTaunt()
    {
        if (!options.look.taunts)
            return;
        const auto lines = options.look.taunts(options.at.npcID);
        // pick needs at least one line to choose from, so an empty list keeps the enemy silent
        // just as a missing `taunts` does.
        if (lines.empty())
            return;
        gUI::createBubble(
            {.parent = enemy, .name = "taunt", .tail = gUI::Tail::bottomLeft, .width = 230, .x = 110, .y = -120})
            ->say(gRandom().pick(lines), tauntMs);
    }

    void refreshBlood(Amount shown)
    {
        // A last blow may take the health below zero: -250 is kept and shown as 0. The kept value
        // also sets the pace of the next poll in arm.
        shownHealth = std::max<Amount>(shown, 0);
        const EnemyInfo info = options.model.enemyInfo(options.at.npcID);
        // The bar and the text are null once endFight has removed the enemy, hence both checks.
        if (bar)
            bar->setValue(static_cast<float>(healthPercent(shownHealth, info.maxBlood)));
        if (health)
            health->setText(options.look.healthLabel +
                            healthText(shownHealth, info.maxBlood, options.look.showsPercent(options.at.npcID)));
    }

    void arm()
    {
        pollTimer.cancel();
        // The delay depends on the health last shown against the enemy's maximum, so it is worked
        // out anew for each poll.
        const int delay = poll.arm(shownHealth, options.model.enemyInfo(options.at.npcID).maxBlood);
        pollTimer = after(delay, [this] {
            // Each timer sends one request, and the next is armed from its answer. Once the end is
            // reached nothing is sent, so the chain stops by itself: with `endsAt` 5000, a timer
            // firing at 4999 still asks and one firing at 5000 does not.
            if (!options.endsAt || timelib::getCurTime() < *options.endsAt)
                options.model.reqJoinFight(options.at, whileShown([this] { onPolled(); }));
        });
    }

    void onPolled()
    {
        refreshBottom();
        refreshBlood(options.model.fightState().enemy.health);
        // The ranking and the health are redrawn before this check, so the final standings are
        // already in place when the kill plate appears.
        if (options.model.fightState().enemy.isDead()) {
            pollTimer.cancel();
            endFight();
            return;
        }
        // A poll sent before a blow can be answered during it. The timer is then left alone, since
        // the blow's own answer or its result arms it again.
        if (!isStriking)
            arm();
    }

    /// The first free servant of the order, or none.
    std::optional<int> firstFree()
    {
        // Free servants come first in the order, so looking at the front is enough: if that one is
        // not free, none is.
        const auto order = getServantOrder(options.model);
        if (order.empty() || options.model.sorties().getServantStatus(order.front()) != battle::SortieStatus::free)
            return std::nullopt;
        return order.front();
    }

    void refreshServant(std::optional<int> servantID)
    {
        // The group is made once and afterwards only emptied, so its touch handler stays in force
        // and a tap opens the picker even when no fighter is set.
        if (!place) {
            place = panel->add<Group>();
            place->setName("fighter");
            place->setPosition({0, fighterY});
            gFunc::touchRelease(place, [this] { openPicker(); });
        }
        place->removeChildren();
        fighter = servantID;
        // The old figure has just gone with the other children, so the handle is cleared before
        // the branch that creates no new one.
        fighterFigure = nullptr;
        newImageRect(place, "assets/eventPanels/fighterPlace.png", {220, 260}, 0, 0);
        // Without a servant there is no start button either, so a blow cannot be begun from here
        // until one is picked.
        if (!servantID) {
            ui::newText(
                {.parent = place, .name = "hint", .text = options.look.emptyHint, .size = 22, .color = gColor::yellow});
            return;
        }
        // The scale is set on a holder around the figure, so the texts and the button beside it
        // keep their own size.
        const auto holder = place->add<Group>();
        fighterFigure = figures::servant::createFullBody(holder, figures::servant::Look::own(*servantID));
        holder->setScale(fighterScale);
        ui::newText(
            {.parent = place,
             .name = "power",
             .texts = {{"Боеспособность: "}, {numlib::grouped(shownPower(options.model, *servantID)), gColor::green}},
             .size = 22,
             .y = 148});
        ui::newText({.parent = place,
                     .name = "hint",
                     .text = "Нажмите, чтобы выбрать советника",
                     .size = 20,
                     .color = gColor::yellow,
                     .y = 176});
        // onBlow looks this button up by its name "start" to remove it, so the two must agree.
        const auto start = gUI::createCommonButton({.parent = place,
                                                    .name = "start",
                                                    .text = "Атаковать",
                                                    .sound = "start",
                                                    .width = 200,
                                                    .height = 56,
                                                    .y = 218,
                                                    .onRelease = [this] { strike(); }});
        animations::breathingScale(start);
    }

    void openPicker()
    {
        gMusic().playEffect("button");
        // The lambdas below refer to the model itself, not to this function's local name, so they
        // stay valid after it returns for as long as the model lives.
        FightModel& model = options.model;
        battle::createServantPicker(
            {.parent = this,
             .sorties = model.sorties(),
             .sortKey = [&model](int servantID) { return model.fightValue(servantID); },
             .facts =
                 [&model](int servantID) {
                     const Servant& servant = userModel().servants.at(servantID);
                     return std::vector<gUI::ServantFact>{
                         {"Уровень: ", numlib::grouped(servant.lv)},
                         {"Боеспособность: ", numlib::Y(shownPower(model, servantID))}};
                 },
             .chooseText = options.look.chooseText,
             .listener = whileShown([this](int servantID) { refreshServant(servantID); }),
             .level = options.levels.picker,
             .isAscending = [&model] { return model.upDown() != 0; },
             .setAscending = [&model](bool isAscending) { model.setUpDown(isAscending ? 1 : 0); },
             .reqRestore = [&model](int servantID, Callback<> onDone) { model.reqRestoreServant(servantID, onDone); },
             .restoreText1 = options.look.restoreText1,
             .note = "+ Знак усиления поднимает боеспособность на " +
                     numlib::percentText(strengtheningSign::bonusPercent(model.signs(), model.signPercent()))});
    }

    void strike()
    {
        // `mayAct` is asked last because it may show the player a message: a tap without a fighter
        // or during a blow must not trigger it.
        if (!fighter || isStriking || !options.mayAct())
            return;
        // Set before the request goes out, so a second tap on the button is ignored while the
        // first blow is unanswered.
        isStriking = true;
        pollTimer.cancel();
        const int servantID = *fighter;
        // The damage is fixed now and carried through to the animation and the result window, so
        // signs bought or spent meanwhile do not change the number shown. The request itself gets
        // the plain value without the signs.
        const Amount damage = shownPower(options.model, servantID);
        options.model.reqStartFight(
            options.at, servantID, options.model.fightValue(servantID),
            whileShown([this, servantID, damage](const BlowResult& result) { onBlow(servantID, damage, result); }));
    }

    void onBlow(int servantID, Amount damage, const BlowResult& result)
    {
        const FightState& state = options.model.fightState();
        if (result.refused) {
            // The fighter stays, and the health is polled again as before the blow.
            isStriking = false;
            arm();
            return;
        }
        // The flag stays set while the message is open, which keeps polls and further blows off.
        // On confirmation the same servant is drawn again, so the power shown takes in the changed
        // bonus.
        if (result.bonusChanged) {
            gUI::showMultiTextOption({.text = result.message,
                                      .showType = gUI::ShowType::okAlone,
                                      .okListener = whileShown([this, servantID] {
                                          isStriking = false;
                                          refreshServant(servantID);
                                          arm();
                                      })});
            return;
        }
        // From here the blow counts as struck. The button goes for the length of the animation and
        // the result, and refreshServant builds a new one afterwards.
        if (const auto start = place->find("start"))
            start.remove();
        // Someone else's kill came first, so there is no blow to animate and no result to show.
        if (state.enemy.isDead() && !state.isMy) {
            isStriking = false;
            refreshBottom();
            endFight();
            gUI::toast(options.look.killedByOther);
            return;
        }
        gUI::createFightAnimation(
            {.parent = this,
             .myObj = fighterFigure,
             .enemyObj = figure,
             .hurtValue = damage,
             .onHurt = whileShown([this] {
                 // Only a skeleton can play "hit"; for a picture the cast gives nothing and the
                 // step is skipped.
                 if (const auto bones = figure.as<Skeleton>())
                     bones->setAnimationByName(1, "hit", false);
                 const Amount left = options.model.fightState().enemy.health;
                 if (bar)
                     bar->animateTo(static_cast<float>(healthPercent(
                                        std::max<Amount>(left, 0), options.model.enemyInfo(options.at.npcID).maxBlood)),
                                    1000);
                 refreshBlood(left);
             }),
             .onEnded = whileShown([this, damage] { openResult(damage); })});
    }

    void openResult(Amount damage)
    {
        const FightState& state = options.model.fightState();
        const EnemyInfo info = options.model.enemyInfo(options.at.npcID);
        openFightResult({.parent = this,
                         .level = options.levels.result,
                         .npcName = info.npcName,
                         .damage = damage,
                         .score = state.score,
                         .isOwnKill = state.enemy.isDead() && state.isMy,
                         .killAward = state.killAward,
                         .onClosed = whileShown([this] { afterResult(); })});
    }

    void afterResult()
    {
        // The flag has been held through the request, the animation and the result window. It must
        // be cleared before arm, or the next poll's answer would not arm another.
        isStriking = false;
        refreshBottom();
        if (options.model.fightState().enemy.isDead()) {
            endFight();
            return;
        }
        // The servant who struck may no longer be free, so the choice is made afresh from the
        // current order.
        refreshServant(firstFree());
        arm();
    }

    void endFight()
    {
        pollTimer.cancel();
        // Clearing the handles as well as removing the groups is what later checks rely on, such
        // as `place` after a visit to the shop. `bottom` is not in the list, so the ranking
        // remains.
        for (auto* part : {&enemy, &place, &shop})
            if (*part) {
                part->remove();
                *part = nullptr;
            }
        // Both were children of the enemy's group and are gone with it; refreshBlood skips null
        // handles.
        bar = nullptr;
        health = nullptr;
        showKillPlate();
    }

    void showKillPlate()
    {
        const FightState& state = options.model.fightState();
        const EnemyInfo info = options.model.enemyInfo(options.at.npcID);
        createKillPlate({.parent = panel,
                         .npcName = info.npcName,
                         .participants = state.enemy.participants,
                         .killer = options.look.killerName(state.enemy),
                         .paysAward = !options.killedAtOpening && state.isMy,
                         .struckScore = info.struckScore,
                         .killAward = state.killAward});
        // The notice is for a player who watched the enemy fall to someone else. It is left out on
        // his own kill, when the panel opened on a dead enemy, and while his blow is still
        // unanswered.
        if (!options.killedAtOpening && !state.isMy && !isStriking)
            gUI::toast(options.look.killedByOther);
    }

    void buildShop()
    {
        shop = panel->add<Group>();
        shop->setName("shop");
        shop->setPosition({-270, 150});
        gUI::createCommonButton({.parent = shop,
                                 .name = "openShop",
                                 .text = "Лавка",
                                 .btnType = gUI::Btn::jade,
                                 .width = 150,
                                 .height = 56,
                                 .onRelease = [this] {
                                     // The shop may have changed the signs, so both the bonus and
                                     // the fighter's power are redrawn. The fight can end while
                                     // the shop is open, leaving `place` null, and during a blow a
                                     // redraw would bring the start button back too early. The
                                     // redraw also returns to the first free servant, whoever was
                                     // picked before.
                                     options.model.openShop(whileShown([this] {
                                         refreshShop();
                                         if (place && !isStriking)
                                             refreshServant(firstFree());
                                     }));
                                 }});
        bonus = ui::newText({.parent = shop, .name = "bonus", .size = 22, .color = gColor::green, .y = -46});
        refreshShop();
    }

    void refreshShop()
    {
        if (bonus)
            bonus->setText("+" + numlib::percentText(strengtheningSign::bonusPercent(options.model.signs(),
                                                                                     options.model.signPercent())));
    }

    void refreshBottom()
    {
        // Only the children are replaced, so a group hidden at opening stays hidden. The rows come
        // from the model, which must already hold the new state.
        bottom->removeChildren();
        createDamageRanking({.parent = bottom,
                             .rows = options.model.fightState().ranking,
                             .self = options.model.self(),
                             .naming = options.look.rankNaming,
                             .npcName = options.model.enemyInfo(options.at.npcID).npcName});
    }

    // Must stay declared before `poll`: members are initialised in this order, and `poll` reads
    // its table and band from here.
    FightPanelOptions options;
    HpPoll poll;
    Timer pollTimer;
    Amount shownHealth = 0;
    std::optional<int> fighter;
    // True from sending a blow until it is refused, its message is confirmed, its result is closed
    // or another's kill is found.
    bool isStriking = false;
    Handle<Group> enemy, place, shop, bottom;
    Handle<DisplayObject> figure, fighterFigure;
    Handle<gUI::ProgressBar> bar;
    Handle<Text> health, bonus;
};

} // namespace

std::string killerWithServer(const EnemyState& enemy)
{
    return gFunc::withServer(enemy.killerName, enemy.killer.server);
}

Amount shownPower(const FightModel& model, int servantID)
{
    // The panel, the picker and the damage numbers share this sum, so they agree as long as the
    // signs do not change between them.
    return strengtheningSign::signedPower(model.fightValue(servantID), model.signs(), model.signPercent());
}

std::vector<int> getServantOrder(FightModel& model)
{
    // Any non-zero direction means ascending, matching the 1 and 0 that the picker writes back.
    return model.sorties().getServantOrder(
        {[&model](int servantID) { return model.fightValue(servantID); }, model.upDown() != 0});
}

Handle<Popup> openFightPanel(FightPanelOptions options)
{
    // The parent is copied out before `options` is moved into the panel, so it can still be used
    // to add the panel to the screen's group.
    if (const Handle<Group> parent = options.parent)
        return parent->add<FightPanel>(std::move(options));
    return openPopup<FightPanel>(std::move(options));
}

} // namespace eventPanels
