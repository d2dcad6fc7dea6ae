/*
 * Runs the fight against the commander from the model's boss data. `build` lays the stage out
 * anew: while he has health it draws him with his bars and the chosen servant, otherwise the end
 * banner, and in both cases the damage list. The attack button leads through `attack` to the
 * model's request; the answer goes to `playBlow`, then to `createResultView`, and closing that
 * popup redraws the servant area or brings the banner. These steps share the handles that `build`
 * fills on its living branch, so a blow has to start from the controls drawn there.
 */
#include "scene/map/raid/bossFight.hpp"

#include "engine/display/image.hpp"
#include "gamelib/battle/resultPopup.hpp"
#include "gamelib/battle/servantPicker.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/fightAnimation.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "scene/map/raid/damageRank.hpp"
#include "scene/map/raid/fightParts.hpp"
#include "scene/map/raid/pointsPanels.hpp"
#include "scene/map/raid/raidTexts.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>
#include <ranges>

namespace raid {
namespace {

constexpr int fightLevel = 7;
constexpr int pickerLevel = 9;
constexpr int resultLevel = 10;
constexpr double leastPercent = 0.01;
constexpr Millis effectCycle = 800;
constexpr float healthY = 150;
/// The damage table's heading stands this far below the top of its list, inside the board's frame.
constexpr float headingDrop = 13;
constexpr float healthWidth = 620;
constexpr float namePlateY = 230;
constexpr Point bossAt{375, 500};
constexpr float damageRowHeight = 40;
constexpr float damagePlaceWidth = 44, damageNameWidth = 170, damageHonorWidth = 150;
constexpr Millis trailTime = 1000;
constexpr Millis bannerFall = 500;
// Longer than `bannerFall`, so the ranking is asked for 100 ms after the banner has landed.
constexpr Millis rankDelay = 600;

std::string percentText(double percent)
{
    return "Здоровье: " + numlib::percentText(percent);
}

} // namespace

double bossPercent(Amount health, Amount fullHealth, bool isAtLeastOneStep)
{
    // Keeps a full health of zero out of the division, and comes before the least step, so that a
    // dead commander gets 0 even when the caller asks for at least one step.
    if (fullHealth <= 0 || health <= 0)
        return 0;
    const double cut = numlib::percentOf(health, fullHealth);
    // With 1 health left of 1,000,000 the share is 0.0001 percent, which the cut turns into 0;
    // with the flag set the result is 0.01, without it 0.
    return isAtLeastOneStep ? std::max(cut, leastPercent) : cut;
}

BossFight::BossFight(RaidViewModel& model, int servantID, Callback<> onLeft)
    : Popup({.level = fightLevel, .dim = 0, .popsIn = false, .popsOut = false}), model(model), onLeft(std::move(onLeft))
{
    setName("bossFight");
    build(servantID);
    gFunc::atGameTime(this, RaidViewModel::getStartOverTimeTable().bossEnd, [this] {
        gUI::showTextOption({.text = std::string(texts::bossOver),
                             .showType = gUI::ShowType::okAlone,
                             .okListener = [this] { dismiss(); }});
    });
}

void BossFight::dismiss()
{
    closeAtOnce(onLeft);
}

// Also the full redraw after some answers to `attack`, so it empties the panel and takes every
// group anew. With the commander dead `servantID` goes unused and `figure`, `health`, `bar` and
// `trail` are not assigned; `playBlow` needs them, but no attack button is drawn on that branch.
void BossFight::build(int servantID)
{
    panel->removeChildren();
    field = addBattlefield(panel, [this] { dismiss(); });
    bossGroup = newGroup(field);
    servantArea = newGroup(field);
    servantArea->setPosition(servantAreaAt.x, servantAreaAt.y);
    bottom = newGroup(field);
    const RaidBossState& boss = model.bossData();
    if (boss.health > 0) {
        newImage(bossGroup, "assets/image/raid/ground.png", bossAt.x, bossAt.y + 200);
        gUI::createEffectSprite({.parent = bossGroup,
                                 .name = "soldierSmoke",
                                 .x = bossAt.x,
                                 .y = bossAt.y + 140,
                                 .time = effectCycle,
                                 .loop = forever});
        gUI::createEffectSprite(
            {.parent = bossGroup, .name = "smoke", .x = bossAt.x, .y = bossAt.y, .time = effectCycle, .loop = forever});
        newImage(bossGroup, "assets/image/otherRole/raid/boss/enemy0.png", bossAt.x, bossAt.y)->setName("boss");
        gUI::createEffectSprite({.parent = bossGroup,
                                 .name = "fire",
                                 .x = bossAt.x,
                                 .y = bossAt.y + 100,
                                 .time = effectCycle,
                                 .loop = forever});
        gUI::createPlate({.parent = bossGroup,
                          .name = "bossName",
                          .text = std::string(texts::bossName),
                          .kind = gUI::PlateKind::ribbon,
                          .size = 26,
                          .x = stageCenter.x,
                          .y = namePlateY});
        showBossTaunt(bossGroup);
        const double percent = bossPercent(boss.health, boss.fullHealth, true);
        gUI::ProgressOptions options{.parent = bossGroup,
                                     .name = "trail",
                                     .value = static_cast<float>(percent),
                                     .color = gUI::BarColor::gold,
                                     .width = healthWidth,
                                     .x = stageCenter.x,
                                     .y = healthY};
        // The gold trail is made before the red bar and at the same value, so the bar hides it
        // until a blow parts them.
        trail = gUI::pakProgress(options);
        options.name = "bar";
        options.color = gUI::BarColor::vermilion;
        // The trail already brings the track; a second one on the bar would cover the trail.
        options.hasTrack = false;
        bar = gUI::pakProgress(options);
        health = ui::newStrokeText({.parent = bossGroup,
                                    .name = "health",
                                    .text = percentText(percent),
                                    .size = 22,
                                    .x = stageCenter.x,
                                    .y = healthY});
        refreshServant(servantID);
    } else {
        createEndBanner();
    }
    refreshBottom();
}

// The attack button keeps the servant it was drawn with, as `servantID` is captured by value, so a
// change of servant has to come through here. 0 means nobody is chosen: no fight value is looked
// up and `figure` becomes empty.
void BossFight::refreshServant(int servantID)
{
    figure = drawServantArea({.area = servantArea,
                              .servantID = servantID,
                              .power = servantID == 0 ? "" : numlib::grouped(player::getServantFightValue(servantID)),
                              .onPick = [this] { createRaidPickView(); },
                              .onAttack = [this, servantID] { attack(servantID); }});
}

void BossFight::createRaidPickView()
{
    battle::createServantPicker({.parent = this,
                                 .sorties = model.bossSorties(),
                                 .attackType = Sortie::raidBoss,
                                 .orderMemo = raidOrderMemo,
                                 .listener = [this](int chosen) { refreshServant(chosen); },
                                 .level = pickerLevel});
}

void BossFight::refreshBottom()
{
    bottom->removeChildren();
    const RaidBossState& boss = model.bossData();
    ui::newStrokeText({.parent = bottom,
                       .text = std::string(texts::damageHeading),
                       .size = 22,
                       .x = bottomList.left + 10,
                       .y = bottomList.top + headingDrop,
                       .anchor = anchor::left});
    const int own = userModel().userID;
    const float width = bottomList.width();
    // Draws a line of the list or the player's own line, measured from the row's middle. With a
    // width of 710 the place starts at -345, the name at -301, the title is centred at -56 and the
    // damage starts at 19, with 326 left to fit into.
    const auto line = [width](Handle<Group> row, std::string place, const std::string& name, int honorID, Amount damage,
                              Color color) {
        const float left = -width / 2 + 10;
        ui::newStrokeText(
            {.parent = row, .text = std::move(place), .size = 20, .color = color, .x = left, .anchor = anchor::left});
        ui::newText({.parent = row,
                     .text = name,
                     .size = 20,
                     .color = color,
                     .fitWidth = damageNameWidth,
                     .x = left + damagePlaceWidth,
                     .anchor = anchor::left});
        addHonor(row, honorID, {left + damagePlaceWidth + damageNameWidth + damageHonorWidth / 2, 0});
        ui::newText({.parent = row,
                     .text = fmt::format("Наносит {} ед. урона", numlib::grouped(damage)),
                     .size = 20,
                     .color = color,
                     .fitWidth = width / 2 - (left + damagePlaceWidth + damageNameWidth + damageHonorWidth) - 10,
                     .x = left + damagePlaceWidth + damageNameWidth + damageHonorWidth,
                     .anchor = anchor::left});
    };
    // Copied, as the list builds its rows through a callback that can run after the model has
    // taken new boss data.
    const std::vector<BossDamageRow> rows = boss.rank;
    // The lowest 40 units of the board stay free for the own line: the list runs from 1156 to 1286
    // and the own line is centred at 1306.
    const Rect listArea{bottomList.left, bottomList.top + damageRowHeight / 2, bottomList.right,
                        bottomList.bottom - damageRowHeight};
    const auto list =
        gUI::createRowView({.parent = bottom,
                            .name = "damage",
                            .text = std::string(texts::noDamageYet),
                            .area = listArea,
                            .rowNum = static_cast<int>(rows.size()),
                            .rowHeight = damageRowHeight,
                            .isTableView = true,
                            .createItemFunc = [rows, own, line](Handle<Group> row, int index) {
                                const BossDamageRow& each = rows[static_cast<std::size_t>(index)];
                                row->setName(fmt::format("damage{}", index + 1));
                                line(row, fmt::format("{}.", index + 1), each.name, each.honorID, each.damage,
                                     each.userID == own ? gColor::green : gColor::lightWhite);
                            }});
    if (boss.myDamage <= 0)
        return;
    const auto ownLine = newGroup(bottom, listArea.center().x, bottomList.bottom - damageRowHeight / 2);
    ownLine->setName("ownDamage");
    line(ownLine, fmt::format("{}.", boss.ownPlace), userModel().nickName, userModel().honorID, boss.myDamage,
         gColor::green);
    // The own line gives way while the player's own row of the list is in view.
    const auto ownRow = std::ranges::find(std::views::reverse(rows), own, &BossDamageRow::userID);
    if (ownRow == std::views::reverse(rows).end())
        return;
    // Turns the reverse position back into a plain index: in five rows with the own row at index
    // 1, the distance to the reversed end is 2, and less 1 gives 1. If the player were listed
    // twice, the later row would count.
    const int ownIndex = static_cast<int>(std::distance(ownRow, std::views::reverse(rows).end())) - 1;
    const auto giveWay = [list, ownLine, ownIndex] {
        if (ownLine && list)
            ownLine->setAlpha(list->row(ownIndex) ? 0 : 1);
    };
    list->view->setListener([giveWay](Point) { giveWay(); });
    // Sets the opening state without waiting for the view to move; a list too short to scroll
    // could otherwise show the player twice.
    giveWay();
}

// Reached from `build` with empty groups, and from a closed result with the living picture still
// up. Clearing both groups then takes away the bars and the attack button, so no further blow
// starts from here.
void BossFight::createEndBanner()
{
    bossGroup->removeChildren();
    servantArea->removeChildren();
    const RaidBossState& boss = model.bossData();
    const auto banner = newGroup(field);
    banner->setName("killBanner");
    newImage(banner, "assets/image/raid/plate.png", stageCenter.x, 0)->setScale(1.6f, 2.2f);
    ui::newStrokeText({.parent = banner,
                       .texts = {{std::string(texts::killer)}, {boss.killer, gColor::red}},
                       .size = 30,
                       .x = stageCenter.x,
                       .y = -90});
    ui::newStrokeText({.parent = banner,
                       .text = fmt::format("{}{}", texts::participants, numlib::grouped(boss.participants)),
                       .size = 30,
                       .x = stageCenter.x,
                       .y = -30});
    gUI::createCommonButton({.parent = banner,
                             .name = "damageRank",
                             .text = "Рейтинг урона",
                             .x = stageCenter.x,
                             .y = 70,
                             .onRelease = [this] { createDamageRankView(); }});
    // The children are placed around the banner's own y: at -700 its button sits at -630, above
    // the stage, and after the fall to 500 it stands at 570.
    banner->setY(-700);
    banner->tween({.y = bossAt.y, .time = bannerFall, .easing = easing::outBack});
    if (model.showRank)
        banner->after(rankDelay, [this] {
            // Cleared only when the delayed call runs, so the ranking opens by itself once; until
            // then the flag still stands. Later the button opens it.
            model.showRank = false;
            createDamageRankView();
        });
}

// `DamageRank` reads the model in its constructor, so it is added only from the answer, when the
// ranking and the player's own figures are in the record.
void BossFight::createDamageRankView()
{
    model.reqDamage(whileShown([this] { add<DamageRank>(model); }));
}

// The request can end in three ways: with a blow, with the servant area redrawn for the same
// servant, or with a whole rebuild around the servant the model now proposes. Each callback uses
// `this`, hence `whileShown`.
void BossFight::attack(int servantID)
{
    model.reqBossFight(servantID, whileShown([=, this](const BossBlow& blow) {
                           const RaidBossState& boss = model.bossData();
                           // The commander is dead, but not by this blow: somebody else was
                           // faster. The blow is not played; after the message `build` finds him
                           // without health and shows the banner, so the 0 does not matter.
                           if (boss.health <= 0 && !blow.killBoss) {
                               gUI::showTextOption({.text = fmt::format("{} ({})", texts::bossFell, boss.killer),
                                                    .showType = gUI::ShowType::okAlone,
                                                    .okListener = whileShown([this] { build(0); })});
                               return;
                           }
                           playBlow(servantID, blow);
                       }),
                       whileShown([this, servantID] { refreshServant(servantID); }),
                       whileShown([this] { build(model.proposedBossServant()); }));
}

// The model already holds the health after the blow, so the percentage is worked out first and
// captured by value for the moment of the hit. No least step is asked for here.
void BossFight::playBlow(int servantID, const BossBlow& blow)
{
    const RaidBossState& boss = model.bossData();
    const double percent = bossPercent(boss.health, boss.fullHealth, false);
    // Found by the names that `drawServantArea` gives them; a control renamed there would simply
    // stay visible. The figure remains, because it acts in the animation.
    for (const std::string_view control : {"attack", "power"})
        if (const auto shown = servantArea->find(control))
            shown->setVisible(false);
    gUI::createFightAnimation({.parent = this,
                               .myObj = figure,
                               .enemyObj = bossGroup,
                               .hurtValue = player::getServantFightValue(servantID),
                               .onHurt =
                                   [=, this] {
                                       // Text and bar jump to the new value at the hit, while the
                                       // trail takes a second to follow: from 60 to 55 percent,
                                       // the strip between them shows in gold and shrinks away.
                                       health->setText(percentText(percent));
                                       bar->setValue(static_cast<float>(percent));
                                       trail->animateTo(static_cast<float>(percent), trailTime);
                                   },
                               .onEnded = [=, this] { createResultView(servantID, blow); }});
}

void BossFight::createResultView(int servantID, const BossBlow& blow)
{
    const auto popup = add<battle::ResultPopup>(resultLevel);
    if (blow.killBoss)
        popup->addLine({{"Победа! Повержен враг «Хорзан»"}});
    else
        popup->addLine({{"Урон по врагу «Хорзан»: "},
                        {numlib::grouped(player::getServantFightValue(servantID)), gColor::deepYellow}});
    addPointLines(*popup, blow.points);
    if (blow.killBoss && !blow.awards.empty())
        popup->addAwards({.awards = blow.awards});
    popup->frame(blow.killBoss ? "victory" : "bossStands", true,
                 blow.killBoss ? battle::victoryParticles : std::string_view{});
    popup->onClosed = [this] {
        // Asks the model and not `blow`, so a commander who is dead by now gets the banner whoever
        // killed him. While he lives, redrawing the servant area also brings back the controls
        // that `playBlow` hid.
        if (model.bossData().health <= 0) {
            createEndBanner();
        } else {
            refreshServant(model.proposedBossServant());
        }
        refreshBottom();
    };
}

} // namespace raid
