// The fight against one instance's boss: a member sends one servant at a time; after the boss has gone, the outcome,
// the fight log and the damage ranking.
#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/battle/resultPopup.hpp"
#include "gamelib/battle/servantPicker.hpp"
#include "gamelib/battle/welfare.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/fightAnimation.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "gamelib/widgets/recordStrip.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/allianceRules.hpp"
#include "scene/map/alliance/bossWindow.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <cmath>
#include <fmt/format.h>

namespace alliance {
namespace {

using allianceRules::eliteBossLV;

// Both points are in the coordinates of `scene`, which start at the stage's top left corner, not
// at its centre.
constexpr Point bossAt{375, 470};
constexpr Point servantAt{375, 940};
// Shared by the `health` and `trail` bars, which must lie exactly over one another for the trail
// to show behind the falling health.
constexpr float healthY = 190;
constexpr Millis redTime = 600;
// The health bar drops at once when the blow lands, and the trail slides down to it over this
// time, so the lost part stays visible for a moment.
constexpr Millis trailTime = 1000;
constexpr float rankRowHeight = 70;

// A blow larger than the remaining health can leave a negative figure, which is shown as zero.
std::string percentOf(Amount health, Amount maxBlood)
{
    return "Здоровье: " + numlib::percentText(numlib::percentOf(std::max<Amount>(health, 0), maxBlood));
}

// Gives the bars' value on a scale of 0 to 100: 2500 of 10000 gives 25, and a negative health
// gives 0. A boss with no maximum gives 0 instead of a division by zero. The product is taken in
// floating point, so a large health times 100 can't overflow `Amount`.
float shareOf(Amount health, Amount maxBlood)
{
    return maxBlood > 0 ? static_cast<float>(std::max<Amount>(health, 0)) * 100 / static_cast<float>(maxBlood) : 0;
}

// Builds one line of the log from coloured runs of text. The spaces around the names belong to the
// uncoloured runs, so a changed wording must keep them.
gUI::Record describe(const BossRecord& line)
{
    return {.texts = {{line.nickName, gColor::orange},
                      {": советник "},
                      {getServantName(line.servantID), gColor::green},
                      {" нанёс боссу "},
                      {numlib::grouped(line.damage), gColor::red},
                      {" ед. урона"}},
            .time = line.time};
}

// Keeps the order of the log as the server sent it.
gUI::Records describe(const std::vector<BossRecord>& log)
{
    gUI::Records records;
    for (const BossRecord& line : log)
        records.push_back(describe(line));
    return records;
}

// The ranking window, laid out from the top down: how the boss ended, the column heads, the
// scrolling rows, and the player's own figures at the bottom. It doesn't sort, so a player's place
// is simply the position in `rows`.
class DamageRanking : public WindowPopup {
public:
    DamageRanking(const std::vector<DamageRow>& rows, const AllianceBossRow& boss, const BossEntry& entry)
        : WindowPopup({.name = "damageRanking", .text = "Рейтинг урона", .height = 1000})
    {
        // The running height of the layout: each optional line above the table pushes it down, and
        // the table takes what is left.
        float top = 30;
        if (entry.state == BossState::defeated) {
            // A long name and a large award take a second line.
            const auto told = ui::newText(
                {.parent = content,
                 .texts = {{"Босс " + russian::ofLevel(entry.bossLV) + " повержен, добил: ", gColor::yellow},
                           {entry.killer, gColor::red},
                           {". Награда: ", gColor::yellow},
                           {fmt::format("Опыт союза +{}", numlib::grouped(boss.exp))}},
                 .width = area().width(),
                 .y = top - 14,
                 .anchor = anchor::top});
            // Moved by the measured height, since the text may have wrapped to a second line. A
            // fixed step would let the heads run into it.
            top += told->height() + 12;
        } else if (entry.bossLV != eliteBossLV) {
            // An elite boss that isn't marked as defeated gets no line at all, and the table then
            // starts at the top.
            ui::newText({.parent = content, .text = "Никто не победил босса", .color = gColor::muted, .y = top});
            top += 40;
        }
        // The heads and the cells of each row use the same four positions, so a column is moved in
        // one place.
        const float columns[] = {-230, -60, 110, 240};
        const std::string_view heads[] = {"Рейтинг", "Игрок", "Общий урон", "Вклад"};
        for (int index = 0; index < 4; ++index)
            ui::newText({.parent = content,
                         .text = std::string(heads[index]),
                         .size = 20,
                         .color = gColor::muted,
                         .x = columns[index],
                         .y = top});
        // The row function captures `rows` and `columns` by value, so it holds copies and doesn't
        // depend on the constructor's argument and local array still existing when a row is built.
        gUI::createRowView(
            {.parent = content,
             .area = {area().left, top + 30, area().right, area().bottom - 90},
             .rowNum = static_cast<int>(rows.size()),
             .rowHeight = rankRowHeight,
             .createItemFunc = [rows, columns](Handle<Group> row, int index) {
                 // Inside this function `entry` is the player's row and hides the boss entry of
                 // the constructor.
                 const DamageRow& entry = rows[static_cast<std::size_t>(index)];
                 gUI::createPlate({.parent = row, .kind = gUI::PlateKind::row, .width = 620, .height = 60});
                 const std::string place = numlib::grouped(index + 1);
                 // Indexes 0 to 2 show the pictures rank1 to rank3, shrunk to fit the cell; index
                 // 3 is the first to show its place as text, "4".
                 if (index < 3)
                     newImage(row, fmt::format("assets/image/other/rank{}.png", index + 1), columns[0], 0)
                         ->shrinkToFit({54, 54});
                 else
                     ui::newText({.parent = row, .text = place, .x = columns[0]});
                 ui::newText({.parent = row, .text = entry.nickName, .fitWidth = 170, .x = columns[1]});
                 ui::newText({.parent = row, .text = numlib::Y(entry.damage), .x = columns[2]});
                 ui::newText({.parent = row, .text = numlib::grouped(entry.contribution), .x = columns[3]});
             }});
        // The player's own row is looked up by user ID, not by nickname.
        const auto own = std::ranges::find(rows, userModel().userID, &DamageRow::userID);
        const bool isRanked = own != rows.end();
        // Calls `get` only when the player is in the list. Without that test `own` would be the
        // end iterator, which must not be dereferenced.
        const auto value = [&](auto get) { return isRanked ? get(*own) : std::string("нет"); };
        // The place is the distance from the first row plus one, so the third row gives 3; a
        // player who isn't in the list passes 0 for "unranked".
        gUI::createFigureRow(
            {.parent = content,
             .name = "own",
             .figures = {{{"Игрок: "}, {userModel().nickName}},
                         {{"Рейтинг: "}, {russian::placeOrUnranked(isRanked ? own - rows.begin() + 1 : 0)}},
                         {{"Общий урон: "}, {value([](const DamageRow& row) { return numlib::Y(row.damage); })}},
                         {{"Вклад: "},
                          {value([](const DamageRow& row) { return numlib::grouped(row.contribution); })}}},
             .size = 20,
             .width = area().width(),
             .y = area().bottom - 45});
    }
};

// The fight screen, laid over the alliance's view. One round runs `drawServant`, `strike`,
// `playBlow` and `afterBlow`, which either offers the next servant or ends in `showOutcome`. The
// boss's state and the log aren't kept here but read from `view.data()` after each request has
// updated them.
class BossFight : public Popup {
public:
    // `reqEnterRaid` must have been answered before this runs, because the boss's entry and the
    // log are read here at once. `bossLV` must have a row in the boss table. `onLeft` runs through
    // `leave`.
    BossFight(AllianceView& view, int servantID, int bossLV, Callback<> onLeft)
        : Popup({.dim = 1, .popsIn = false, .popsOut = false}),
          view(view),
          bossLV(bossLV),
          row(*serverData().table<AllianceBossRow>().find(bossLV)),
          onLeft(std::move(onLeft))
    {
        setName("bossFight");
        // The panel's origin is at the centre of the stage. Shifting this group by half a stage
        // lets all that follows count from the top left corner.
        const auto stage = newGroup(panel, -stageCenter.x, -stageCenter.y);
        scene = stage;
        newImageRect(scene, "assets/image/alliance/bossField.jpg", stageSize)->setAnchor(anchor::topLeft);
        gUI::createRoundButton(
            {.parent = scene, .name = "close", .x = stageSize.width - 56, .y = 60, .onRelease = [this] { leave(); }});
        // Created before the check of the boss's state below, since `showOutcome` brings the strip
        // to the front and needs it to exist.
        record =
            gUI::createRecord({.parent = scene,
                               .initData = describe(view.data().tBossRecord),
                               .emptyText = "Пока никто не нанёс урона",
                               .checkMoreFunc = [this](Callback<gUI::Records> done) {
                                   // `this->` is needed here: within the constructor the plain
                                   // names mean the parameters, which the lambda doesn't capture.
                                   // The request replaces the whole log, so `done` receives the
                                   // full new list and not only the added lines.
                                   this->view.data().reqTranNotice(this->bossLV, whileShown([this, done] {
                                                                       done(describe(this->view.data().tBossRecord));
                                                                   }));
                               }});
        // Fixed once, on opening, so the watch below compares with one unchanging moment. The boss
        // escapes `bossEscapeLead` earlier than this; the screen stays open in between and can
        // still show the outcome.
        const Seconds midnight = allianceRules::bossEscapeAt(timelib::getCurTime()) + allianceRules::bossEscapeLead;
        gFunc::everySecond(this, [this, midnight] {
            if (timelib::getCurTime() > midnight)
                leave();
        });
        // If the boss has already been defeated or has escaped, neither it nor a servant is drawn,
        // and the handles to those parts stay empty.
        if (view.data().boss.state != BossState::awake) {
            showOutcome();
            return;
        }
        addBoss();
        drawServant(servantID);
    }

    // Goes through `leave`, so that a dismissal also hands on `onLeft`, as the close button does.
    void dismiss() override { leave(); }

private:
    const BossEntry& entry() const { return view.data().boss; }

    void leave()
    {
        // Copied to a local first, so that what is passed on doesn't refer to a member of the
        // popup that is being closed.
        const auto then = onLeft;
        closeAtOnce(then);
    }

    // Draws the boss, its name and its two health bars. The order of creation decides what covers
    // what, so the effects and `toFront` calls can't be reordered freely.
    void addBoss()
    {
        bossGroup = newGroup(scene, bossAt.x, bossAt.y);
        bossGroup->setName("boss");
        const auto effect = [&](std::string name, Millis time) {
            gUI::createEffectSprite({.parent = bossGroup, .name = std::move(name), .time = time, .loop = forever});
        };
        // The elite boss is a skeleton without a name plate, a picture or health bars. This is why
        // the later steps test `bossPicture`, `health` and `trail` before they use them.
        if (bossLV == eliteBossLV) {
            gUI::newSkeletonRole({.parent = bossGroup, .skeletonName = "gboos"});
            return;
        }
        // Level 12 has one effect behind the picture and one before it, so the first must be
        // created ahead of the picture.
        if (bossLV == 12)
            effect("allianceBoss7_1", 1000);
        bossPicture = newImage(bossGroup, fmt::format("assets/image/alliance/boss{}.png", row.imageID));
        if (bossLV == 12) {
            effect("allianceBoss7_2", 1000);
        } else if (bossLV == 11) {
            // This effect is created after the picture, so the picture is raised above it; the
            // effects that follow are then drawn over the picture.
            effect("allianceBoss6_1", 1000);
            bossPicture->toFront();
            effect("allianceBoss6_2", 1000);
            effect("allianceBoss6_2", 1000);
            effect("allianceBoss6_3", 1000);
        } else {
            // The other levels choose their effect by picture, not by level: pictures up to 3
            // share one effect and those from 4 share another. The picture is then raised above
            // it.
            effect(row.imageID <= 3 ? "allianceBoss1" : "allianceBoss3", 600);
            bossPicture->toFront();
        }
        // `showOutcome` finds this plate by the name "bossName" to remove it, so the two strings
        // must stay equal.
        const auto plate = gUI::createPlate({.parent = scene,
                                             .name = "bossName",
                                             .text = row.bossName,
                                             .kind = gUI::PlateKind::ribbon,
                                             .size = 26,
                                             .x = stageCenter.x,
                                             .y = 130});
        (void)plate;
        // Created before the health bar, so that it lies beneath it.
        trail = gUI::pakProgress({.parent = scene,
                                  .color = gUI::BarColor::gold,
                                  .width = 560,
                                  .height = 30,
                                  .x = stageCenter.x,
                                  .y = healthY});
        // Has no track of its own: the gold trail beneath must show through the part that has been
        // lost.
        health = gUI::pakProgress({.parent = scene,
                                   .name = "health",
                                   .color = gUI::BarColor::vermilion,
                                   .hasTrack = false,
                                   .width = 560,
                                   .height = 30,
                                   .x = stageCenter.x,
                                   .y = healthY});
        showHealth(entry().health);
        trail->setValue(shareOf(entry().health, row.maxBlood));
    }

    // Sets the bar and its text at once and leaves the trail alone, so that the caller decides
    // whether the trail jumps or slides. Does nothing for the elite boss, which has no bar.
    void showHealth(Amount left)
    {
        if (!health)
            return;
        health->setValue(shareOf(left, row.maxBlood));
        health->setText(percentOf(left, row.maxBlood));
    }

    // Rebuilds the whole servant area and remembers the servant for the next strike. An ID of 0
    // means that nobody is chosen: only a placeholder is shown, and without a fight button no blow
    // can be sent.
    void drawServant(int servantID)
    {
        if (servantArea)
            servantArea->removeSelf();
        // A new group each time, so the plate, the caption and the button that `strike` hid or
        // removed come back with the next servant.
        servantArea = newGroup(scene, servantAt.x, servantAt.y);
        servantArea->setName("servant");
        chosen = servantID;
        if (servantID == 0) {
            const auto placeholder = gUI::createPlate(
                {.parent = servantArea, .name = "choose", .kind = gUI::PlateKind::shade, .width = 300, .height = 200});
            ui::newText({.parent = placeholder, .text = "Нажмите, чтобы\nвыбрать советника", .size = 26});
            gFunc::setTap(placeholder, [this] { pick(); });
            return;
        }
        figure = figures::servant::createFullBody(servantArea, figures::servant::Look::own(servantID));
        figure->setScale(0.6f);
        gFunc::setTap(figure, [this] { pick(); });
        const auto power = gUI::createPlate(
            {.parent = servantArea,
             .name = "power",
             .text = fmt::format("Боеспособность: {}", numlib::grouped(player::getServantFightValue(servantID))),
             .kind = gUI::PlateKind::shade,
             .width = 360,
             .y = 240});
        const auto caption = ui::newText({.parent = servantArea,
                                          .text = "Нажмите, чтобы выбрать советника",
                                          .size = 20,
                                          .color = gColor::muted,
                                          .y = 276});
        // The plate and the caption are passed along because `strike` hides them for the
        // animation, and they aren't kept as members.
        controls = gUI::createCommonButton({.parent = servantArea,
                                            .name = "fight",
                                            .text = "В бой!",
                                            .sound = "start",
                                            .x = 230,
                                            .y = 150,
                                            .onRelease = [this, power, caption] { strike(power, caption); }});
    }

    // Choosing a servant only redraws the area; nothing is sent until the fight button is pressed.
    void pick()
    {
        battle::createServantPicker({.parent = view.content,
                                     .sorties = view.data().servants,
                                     .attackType = Sortie::allianceBoss,
                                     .orderMemo = sortOrderMemo,
                                     .listener = whileShown([this](int servantID) { drawServant(servantID); })});
    }

    // Sends the chosen servant and sorts the answer into three cases: the blow wasn't fought and a
    // message is shown, the boss is already gone, or the blow is played. If the answer is lost,
    // `showRead` redraws from the data that was read again.
    void strike(Handle<DisplayObject> power, Handle<DisplayObject> caption)
    {
        view.data().reqFight(bossLV, chosen, whileShown([this, power, caption](const FightOutcome& outcome) {
                                 // `reqFight` leaves the result empty when the answer only brings
                                 // a change message. The servant is then redrawn, so the fighting
                                 // power on the plate is worked out anew.
                                 if (!outcome.result) {
                                     welfare::showChange(outcome.msg, whileShown([this] { drawServant(chosen); }));
                                     return;
                                 }
                                 const Seconds now = timelib::getCurTime();
                                 const Seconds untilMidnight =
                                     allianceRules::bossEscapeAt(now) + allianceRules::bossEscapeLead - now;
                                 // True once the moment of escape has passed. With an escape at
                                 // 1000 and a lead of 600, a time of 990 leaves 610 and is in
                                 // time, while 1010 leaves 590 and is late.
                                 const bool isLate = untilMidnight < allianceRules::bossEscapeLead;
                                 // Done before the cases part, so the log is up to date whether
                                 // the blow is played or the outcome is shown.
                                 record->refreshAllMsg(describe(view.data().tBossRecord));
                                 // The blow isn't played when it came too late, had no strength,
                                 // or met an ordinary boss that somebody else had finished. If
                                 // this member's own blow killed it, `isKill` is set and the
                                 // animation still runs.
                                 if (isLate || outcome.damage == 0 ||
                                     (bossLV != eliteBossLV && outcome.health <= 0 && !outcome.result->isKill)) {
                                     showOutcome();
                                     return;
                                 }
                                 // Removed before the animation starts, so that a second blow
                                 // can't be sent while the first is still being played.
                                 controls->removeSelf();
                                 power->setVisible(false);
                                 caption->setVisible(false);
                                 playBlow(outcome);
                             }),
                             whileShown([this] { showRead(); }));
    }

    /// The boss, its record and the servants as the server keeps them, after a blow lost its answer.
    void showRead()
    {
        // Both requests of the reread have finished by now, so the log, the boss and the sorties
        // are all fresh.
        record->refreshAllMsg(describe(view.data().tBossRecord));
        if (entry().state != BossState::awake)
            return showOutcome();
        showHealth(entry().health);
        // Set directly, without sliding, since no blow is being shown.
        trail->setValue(shareOf(entry().health, row.maxBlood));
        // Tells whether the lost blow counted: a servant who has fought is no longer among the
        // free ones, and the choice falls back to nobody. One who is still free stays chosen and
        // can be sent again.
        const auto free = view.data().servants.getNotCombat(view.data().sortieOrder());
        drawServant(std::ranges::find(free, chosen) != free.end() ? chosen : 0);
    }

    // The animation outlasts this call, so its callbacks capture the health and the outcome by
    // value and not through the reference.
    void playBlow(const FightOutcome& outcome)
    {
        gUI::createFightAnimation({.parent = scene,
                                   .myObj = figure,
                                   .enemyObj = bossGroup,
                                   .hurtValue = outcome.damage,
                                   .onHurt =
                                       [this, left = outcome.health] {
                                           // The elite boss has no picture to redden.
                                           if (bossPicture) {
                                               bossPicture->setTint(Color::rgb(0xff4040));
                                               bossPicture->after(redTime, [picture = bossPicture] {
                                                   picture->setTint(Color::rgb(0xffffff));
                                               });
                                           }
                                           showHealth(left);
                                           if (trail)
                                               trail->animateTo(shareOf(left, row.maxBlood), trailTime);
                                       },
                                   .onEnded = [this, outcome] { afterBlow(outcome); }});
    }

    // Expects a result to be present; `strike` has already turned away the outcomes without one.
    // The popup names the damage from the server's result, while the animation showed the
    // servant's fighting power.
    void afterBlow(const FightOutcome& outcome)
    {
        const BossResult& result = *outcome.result;
        // Comes before the popup is added, so that the popup lies above the outcome panel and the
        // panel is ready when it closes.
        if (outcome.health <= 0 && bossLV != eliteBossLV)
            showOutcome();
        const auto popup = add<battle::ResultPopup>();
        if (result.isKill)
            popup->addLine({{"Поздравляем с победой! Повержен враг: "},
                            {.text = row.bossName, .color = gColor::deepYellow, .keepTogether = true}});
        else
            popup->addLine({{fmt::format("Урон по врагу «{}»: {}", row.bossName, numlib::grouped(result.damage))}});
        popup->addLine({{fmt::format("Личный вклад +{}", numlib::grouped(result.contribution)), gColor::green}});
        if (result.award)
            popup->addAwards({.awards = {*result.award}});
        popup->frame(result.isKill ? "victory" : "bossStands", true, battle::victoryParticles);
        // The channel is kept so that closing the popup can stop the sound early.
        const int channel = gMusic().playEffect("fight_success");
        // The elite boss counts as alive whatever its health, so the fight with it goes on to the
        // next servant.
        popup->onClosed = [this, channel, isAlive = outcome.health > 0 || bossLV == eliteBossLV] {
            gMusic().stopChannel(channel);
            if (!isAlive)
                return;
            // Offers the first servant who hasn't fought yet, in the sortie order, or the
            // placeholder when none is left.
            const auto free = view.data().servants.getNotCombat(view.data().sortieOrder());
            drawServant(free.empty() ? 0 : free.front());
        };
    }

    // Clears the fight away and puts a panel with a button to the ranking in its place. It is
    // called both from the constructor, before a boss or servant was drawn, and after a blow, so
    // each part is removed only if it exists.
    void showOutcome()
    {
        for (Handle<Group> part : {servantArea, bossGroup})
            if (part)
                part->removeSelf();
        if (const auto plate = scene->find("bossName"))
            plate->removeSelf();
        for (Handle<gUI::ProgressBar> bar : {health, trail})
            if (bar)
                bar->removeSelf();
        const BossEntry& boss = entry();
        const std::string text = bossLV == eliteBossLV              ? "Бой с боссом уже окончен"
                                 : boss.state == BossState::escaped ? "Босс уже сбежал, загляните в сводку боёв"
                                                                    : "Босс уже побеждён, загляните в сводку боёв";
        const auto plate = gUI::createPlate({.parent = scene,
                                             .name = "outcome",
                                             .kind = gUI::PlateKind::panel,
                                             .width = 640,
                                             .height = 260,
                                             .x = stageCenter.x,
                                             .y = 640});
        ui::newText({.parent = plate, .text = text, .size = 26, .color = gColor::deepYellow, .width = 560, .y = -40});
        gUI::createCommonButton(
            {.parent = plate, .name = "ranking", .text = "Посмотреть", .y = 70, .onRelease = [this] {
                 // Copied when the button is pressed, so the ranking describes the boss as it was
                 // then, even if the model's entry changes before the answer comes.
                 const BossEntry shown = entry();
                 view.data().reqBossRank(bossLV, whileShown([this, shown](const std::vector<DamageRow>& rows) {
                                             // An empty ranking gives a short notice and no
                                             // window.
                                             if (rows.empty()) {
                                                 gUI::toast("С этим боссом никто не сражался");
                                                 return;
                                             }
                                             add<DamageRanking>(rows, row, shown);
                                         }));
             }});
        // The panel was added last and would otherwise cover the log that its text refers to.
        record->toFront();
    }

    // Not owned. The popup is added to this view's content and must not outlive the view.
    AllianceView& view;
    int bossLV;
    // A copy of the boss's table row, used for the name, the picture and the full health.
    AllianceBossRow row;
    Callback<> onLeft;
    Handle<Group> scene;
    Handle<Group> bossGroup;
    Handle<Image> bossPicture;
    Handle<gUI::ProgressBar> health;
    Handle<gUI::ProgressBar> trail;
    Handle<Group> servantArea;
    Handle<Image> figure;
    Handle<ui::Button> controls;
    Handle<gUI::RecordStrip> record;
    // The servant whom the next strike sends; 0 while nobody is chosen.
    int chosen = 0;
};

} // namespace

// Enters the instance first and opens the screen only on the answer, because the constructor reads
// the boss and the log which that request stores. Pass 0 as `servantID` to open without a chosen
// servant.
void openBossFight(AllianceView& view, int servantID, int bossLV, Callback<> onClosed)
{
    view.data().reqEnterRaid(bossLV, view.content->whileShown([&view, servantID, bossLV, onClosed] {
        view.content->add<BossFight>(view, servantID, bossLV, onClosed);
    }));
}

} // namespace alliance
