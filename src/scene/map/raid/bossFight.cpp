#include "scene/map/raid/bossFight.hpp"

#include "gamelib/battle/resultPopup.hpp"
#include "gamelib/battle/servantPicker.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/fightAnimation.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "gamelib/widgets/widgets.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "scene/map/raid/damageRank.hpp"
#include "scene/map/raid/fightParts.hpp"
#include "scene/map/raid/raidTexts.hpp"

#include <cmath>
#include <fmt/format.h>
#include <span>

namespace raid {
namespace {

constexpr int fightLevel = 7;
constexpr int pickerLevel = 9;
constexpr int resultLevel = 10;
constexpr double leastPercent = 0.01;
constexpr double stepsPerPercent = 100;
constexpr Millis effectCycle = 800;
constexpr float healthY = 150;
constexpr float healthWidth = 620;
constexpr float namePlateY = 230;
constexpr Point bossAt{375, 500};
constexpr Point servantAreaAt{375, 960};
constexpr Point damageListAt{400, 1130};
constexpr float rowHeight = 36;
constexpr std::size_t shownRows = 4;
constexpr Millis trailTime = 1000;
constexpr Millis bannerFall = 500;
constexpr Millis rankDelay = 600;

std::string percentText(double percent)
{
    return fmt::format("Здоровье: {:.2f}%", percent);
}

} // namespace

double bossPercent(Amount health, Amount fullHealth, bool isAtLeastOneStep)
{
    if (fullHealth <= 0 || health <= 0)
        return 0;
    const double cut =
        std::floor(static_cast<double>(health) * 100 * stepsPerPercent / static_cast<double>(fullHealth)) /
        stepsPerPercent;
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
        const double percent = bossPercent(boss.health, boss.fullHealth, true);
        gUI::ProgressOptions options{.parent = bossGroup,
                                     .name = "trail",
                                     .value = static_cast<float>(percent),
                                     .color = gUI::BarColor::gold,
                                     .width = healthWidth,
                                     .x = stageCenter.x,
                                     .y = healthY};
        trail = gUI::pakProgress(options);
        options.name = "bar";
        options.color = gUI::BarColor::vermilion;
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
        showKillBanner();
    }
    refreshBottom();
}

void BossFight::refreshServant(int servantID)
{
    figure = drawServantArea({.area = servantArea,
                              .servantID = servantID,
                              .power = servantID == 0 ? "" : std::to_string(player::getServantFightValue(servantID)),
                              .onPick =
                                  [this] {
                                      battle::createServantPicker(
                                          {.parent = this,
                                           .sorties = model.bossSorties(),
                                           .attackType = Sortie::raidBoss,
                                           .orderMemo = raidOrderMemo,
                                           .listener = [this](int chosen) { refreshServant(chosen); },
                                           .level = pickerLevel});
                                  },
                              .onAttack = [this, servantID] { attack(servantID); }});
}

void BossFight::refreshBottom()
{
    bottom->removeChildren();
    const RaidBossState& boss = model.bossData();
    ui::newStrokeText({.parent = bottom,
                       .text = std::string(texts::damageHeading),
                       .size = 22,
                       .x = damageListAt.x,
                       .y = damageListAt.y,
                       .anchor = anchor::left});
    const int own = userModel().userID;
    for (std::size_t index = 0; index < std::min(boss.rank.size(), shownRows); ++index) {
        const BossDamageRow& row = boss.rank[index];
        const Color color = row.userID == own ? gColor::green : gColor::lightWhite;
        ui::newText({.parent = bottom,
                     .name = fmt::format("damage{}", index + 1),
                     .text = fmt::format("{}. {} Наносит {} ед. урона", index + 1, row.name, row.damage),
                     .size = 19,
                     .color = color,
                     .fitWidth = stageSize.width - damageListAt.x - 10,
                     .x = damageListAt.x,
                     .y = damageListAt.y + static_cast<float>(index + 1) * rowHeight,
                     .anchor = anchor::left});
    }
    const auto shown = std::span(boss.rank).first(std::min(boss.rank.size(), shownRows));
    const bool isOwnShown = std::ranges::any_of(shown, [own](const BossDamageRow& row) { return row.userID == own; });
    if (boss.myDamage > 0 && !isOwnShown)
        ui::newText(
            {.parent = bottom,
             .name = "ownDamage",
             .text = fmt::format("{}. {} Наносит {} ед. урона", boss.myPlace, userModel().nickName, boss.myDamage),
             .size = 19,
             .color = gColor::green,
             .fitWidth = stageSize.width - damageListAt.x - 10,
             .x = damageListAt.x,
             .y = damageListAt.y + static_cast<float>(shownRows + 1) * rowHeight,
             .anchor = anchor::left});
}

void BossFight::showKillBanner()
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
                       .text = fmt::format("{}{} чел.", texts::participants, boss.participants),
                       .size = 30,
                       .x = stageCenter.x,
                       .y = -30});
    gUI::createCommonButton({.parent = banner,
                             .name = "damageRank",
                             .text = "Рейтинг урона",
                             .x = stageCenter.x,
                             .y = 70,
                             .onRelease = [this] { openDamageRank(); }});
    banner->setY(-700);
    banner->tween({.y = bossAt.y, .time = bannerFall, .easing = easing::outBack});
    if (model.showRank)
        banner->after(rankDelay, [this] {
            model.showRank = false;
            openDamageRank();
        });
}

void BossFight::openDamageRank()
{
    model.reqDamage(whileShown([this] { add<DamageRank>(model); }));
}

void BossFight::attack(int servantID)
{
    model.reqBossFight(servantID, whileShown([=, this](const BossBlow& blow) {
                           const RaidBossState& boss = model.bossData();
                           if (boss.health <= 0 && !blow.isKill) {
                               gUI::showTextOption({.text = fmt::format("{}{} ) ", texts::bossFell, boss.killer),
                                                    .showType = gUI::ShowType::okAlone,
                                                    .okListener = whileShown([this] { build(0); })});
                               return;
                           }
                           playBlow(servantID, blow);
                       }),
                       whileShown([this, servantID] { refreshServant(servantID); }));
}

void BossFight::playBlow(int servantID, const BossBlow& blow)
{
    const RaidBossState& boss = model.bossData();
    const double percent = bossPercent(boss.health, boss.fullHealth, false);
    for (const std::string_view control : {"attack", "power"})
        if (const auto shown = servantArea->find(control))
            shown->setVisible(false);
    gUI::createFightAnimation({.parent = this,
                               .myObj = figure,
                               .enemyObj = bossGroup,
                               .hurtValue = player::getServantFightValue(servantID),
                               .onHurt =
                                   [=, this] {
                                       health->setText(percentText(percent));
                                       bar->setValue(static_cast<float>(percent));
                                       trail->animateTo(static_cast<float>(percent), trailTime);
                                   },
                               .onEnded = [=, this] { showResult(servantID, blow); }});
}

void BossFight::showResult(int servantID, const BossBlow& blow)
{
    const auto popup = add<battle::ResultPopup>(resultLevel);
    if (blow.isKill)
        popup->addLine({{"Поздравляем с победой над ["}, {"Хорзаном", gColor::deepYellow}, {"]"}});
    else
        popup->addLine({{"["},
                        {"Хорзану", gColor::deepYellow},
                        {fmt::format("] нанесено {} ед. урона", player::getServantFightValue(servantID))}});
    addPointLines(*popup, blow.points);
    if (blow.isKill && !blow.awards.empty())
        popup->addAwards({.awards = blow.awards});
    popup->frame(blow.isKill ? "victory" : "bossStands", true,
                 blow.isKill ? battle::victoryParticles : std::string_view{});
    popup->onClosed = [this] {
        if (model.bossData().health <= 0) {
            showKillBanner();
        } else {
            refreshServant(model.proposedBossServant());
        }
        refreshBottom();
    };
}

} // namespace raid
