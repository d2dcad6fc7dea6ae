/*
 * Shows the day's wave of enemies and takes a fight from the tap on a card to the redrawn screen.
 * create() builds the lasting parts and two groups, top and mid, which the refresh methods empty
 * and fill again from the player's data and the model's run. A tap goes through fight() to the
 * model's request, and the answer to playBattle(), which opens the battle, then the result, and
 * redraws when that closes. A quick battle arrives at playOneKey() and goes straight to the
 * result.
 */
#include "scene/map/dailyWaves/taofaView.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/resourcePlate.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/officeRow.hpp"
#include "scene/map/dailyWaves/battleScene.hpp"
#include "scene/map/dailyWaves/enemyCard.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace dailyWaves {
namespace {

constexpr int ruleStyle = 7;
constexpr int waveDigits = 35;
/// The word's picture ends in 3 units of margin and a digit begins with 5: with these, one word space between them.
constexpr float waveWordGap = 2;
constexpr Rect plateRow{10, 126, 740, 174};
constexpr float badgeY = 240;
constexpr Rect cardArea{0, 304, 750, 1232};
constexpr float cardGap = 11;
constexpr float footY = 1278;

constexpr Millis slideTime = 400;
constexpr Millis slideInterval = 150;
constexpr Millis waveChangeTime = 900;
/// "после 1 победы", "после 10 побед"
constexpr russian::Noun victoriesAfter{"победы", "побед", "побед"};

// Both gains are written for a defeat as for a win, with whatever numbers the outcome carries.
Report reportOf(Banner banner, std::string headline, const Outcome& outcome)
{
    Report report{.banner = banner,
                  .lines = {std::move(headline)},
                  .gains = {fmt::format("Баллы сражений +{}", numlib::grouped(outcome.score)),
                            fmt::format("Почёт +{}", numlib::grouped(outcome.exp))}};
    for (const AwardEntry& award : outcome.awardWin)
        (award.kind == AwardKind::item ? report.pictured : report.written).push_back(award);
    // The written awards appear in the reverse of their order in awardWin; the pictured ones keep
    // it.
    std::ranges::reverse(report.written);
    return report;
}

} // namespace

void TaofaView::create()
{
    gMusic().rePlayBGM("card");
    const auto frame = gUI::createScreenFrame(
        {.parent = this,
         .text = "Сражения",
         .path = std::string(backdrop),
         .rules = {{"Битва: ",
                    "Сила отряда складывается из мощи игрока и числа солдат. В каждой волне появляются 3 случайных "
                    "врага: выберите одного и победите его, чтобы перейти к следующей волне. Каждое утро счёт "
                    "волн начинается с первой."},
                   {"Здоровье врага: ",
                    "Урон не накапливается: после вашего поражения враг полностью восстанавливает здоровье."}},
         .ruleStyle = ruleStyle});
    // Separate groups let a refresh empty one without touching the buttons and the hint, which
    // belong to the frame's content.
    top = newGroup(frame->content);
    mid = newGroup(frame->content);
    addRankButton(frame->content, {680, badgeY - 2});

    oneKeyButton = addOneKeyButton(frame->content, {155, footY});
    // The button and the hint exclude each other here: with a need of 10, a best of 9 shows the
    // hint and a best of 10 the button.
    oneKeyButton->setVisible(isOneKeyOpen());
    oneKeyHint = ui::newStrokeText({.parent = frame->content,
                                    .text = fmt::format("*После {} станет доступно «Быстрое сражение»",
                                                        russian::counted(model().run().oneKeyNeedWave, victoriesAfter)),
                                    .color = gColor::yellow,
                                    .fitWidth = EnemyCard::size.width,
                                    .x = gUI::ScreenFrame::area.right,
                                    .y = footY,
                                    .anchor = anchor::right});
    oneKeyHint->setVisible(!isOneKeyOpen());
    refresh();
}

void TaofaView::refresh()
{
    refreshTop();
    refreshMid();
}

void TaofaView::refreshTop()
{
    top->removeChildren();
    gUI::createAmountPlate({.parent = top,
                            .name = "force",
                            .text = numlib::Y(player::getAttrs()[Attribute::force]),
                            .path = wavesArt("force"),
                            .width = 220});
    gUI::createResourcePlate({.parent = top, .resource = Resource::soldier, .followsRecord = false});
    const auto bar =
        gUI::pakProgress({.parent = top, .name = "exp", .color = gUI::BarColor::azure, .width = 220, .height = 34});
    const OfficeRow* next = player::getNextOfficeCfg();
    // With no next office there is no goal: the bar is given 0 in its place and the text ends in
    // «макс.».
    bar->setRatio(userModel().exp, next ? next->exp : 0);
    bar->setText(fmt::format("{}/{}", numlib::grouped(userModel().exp), next ? numlib::grouped(next->exp) : "макс."));
    layout::spread(top->childHandles(), plateRow);
}

void TaofaView::refreshMid()
{
    // The handles in cards point at children of mid, so both are emptied together; otherwise
    // refreshWithAnimation() would go on to tween cards of an earlier wave.
    mid->removeChildren();
    cards.clear();
    const Run& run = model().run();
    // A finished run has no badge and no cards: the early return leaves cards empty, and the badge
    // made earlier went with mid's children.
    if (run.isFinished()) {
        oneKeyButton->setVisible(false);
        const auto plate = gUI::createPlate({.parent = mid,
                                             .name = "finished",
                                             .kind = gUI::PlateKind::panel,
                                             .width = EnemyCard::size.width,
                                             .height = 190,
                                             .x = stageCenter.x,
                                             .y = stageCenter.y});
        ui::newText({.parent = plate,
                     .text = "Все волны на сегодня пройдены.\nПродолжайте завтра",
                     .size = 26,
                     .color = gColor::orange,
                     .lineGap = 14,
                     .fitWidth = plate->inner(30).width()});
        return;
    }
    addWaveBadge();
    gUI::createRowView({.parent = mid,
                        .area = cardArea,
                        .rowNum = static_cast<int>(run.npcList.size()),
                        .rowHeight = EnemyCard::size.height + cardGap,
                        .createItemFunc = [&run, this](Handle<Group> row, int index) {
                            // index starts at 0 and is copied into the tap's callback, so a card
                            // keeps its own place in npcList; the first card is named enemy1.
                            cards.emplace_back(
                                row->add<EnemyCard>(run.npcList[index], run, [=, this] { fight(index); }));
                            cards.back()->setName(fmt::format("enemy{}", index + 1));
                        }});
}

void TaofaView::addWaveBadge()
{
    badge = newGroup(mid, stageCenter.x, badgeY);
    badge->setName(fmt::format("wave{}", model().run().stage));
    gUI::createPlate({.parent = badge, .kind = gUI::PlateKind::ribbon, .width = 330, .height = 70});
    layout::row(
        {newImage(badge, fmt::format("assets/image/num/{}/di.png", waveDigits)),
         gUI::createNumImg({.parent = badge, .text = std::to_string(model().run().stage), .imgType = waveDigits})},
        {.gap = waveWordGap});
}

void TaofaView::refreshWithAnimation()
{
    // Taken before the first tween and released when the new wave has faded in, so that a card
    // sliding away can't start a fight. The nested callbacks carry it along as a copy.
    const Guard shield = ui::touchShield("wave change");
    Millis delay = 0;
    // exchange() hands over the old delay and stores the next: three cards start at 0, 150 and 300
    // ms, and the last stops at 700, before the refresh at 900. Five would need 1000 ms and be cut
    // short, so waveChangeTime has to grow with the cards.
    for (const auto& card : cards)
        card->tween({.x = stageSize.width, .time = slideTime, .delay = std::exchange(delay, delay + slideInterval)});
    // The button and the hint change places here, because refresh() can hide the button but
    // doesn't show it.
    if (isOneKeyOpen() && !oneKeyButton->isVisible()) {
        oneKeyButton->setVisible(true);
        oneKeyHint->setVisible(false);
        gUI::toast("Откройте быстрое сражение");
    }
    after(waveChangeTime, [=, this] {
        // refresh() replaces the badge, so the stamp must come after it. After the last wave no
        // new badge is made, hence the test.
        refresh();
        if (badge)
            animations::seal(badge);
        mid->setAlpha(0);
        mid->tween({.alpha = 1, .onComplete = [shield] { shield.release(); }});
    });
}

void TaofaView::fight(int index)
{
    if (stopsForNewDay())
        return;
    if (model().held() <= 0) {
        gUI::toast("Не хватает солдат");
        return;
    }
    // Taken before the request: by the time of the answer the run may already hold the next wave,
    // while the battle and the headline speak of this one.
    const Clash clash{.wave = model().run().stage,
                      .player = {.name = userModel().nickName,
                                 .force = player::getAttrs()[Attribute::force],
                                 .soldiers = model().held()},
                      .enemy = model().run().npcList.at(index)};
    // The request counts enemies from 1 and npcList from 0, so the first card sends 1.
    model().reqFight(index + 1, whileShown([=, this](const Outcome& outcome) { playBattle(clash, outcome); }));
}

void TaofaView::playBattle(const Clash& clash, const Outcome& outcome)
{
    const bool isWin = outcome.isWin();
    const Report report = reportOf(isWin ? Banner::victory : Banner::defeat,
                                   fmt::format("Волна {}: побеждён враг «{}»", clash.wave, clash.enemy.name), outcome);
    // The battle stays open beneath the result and is removed when the result closes, before the
    // redraw. A win slides the old wave away first; a defeat redraws at once.
    replay = open<BattleScene>(clash, outcome, [=, this] {
        showResult(report, [=, this] {
            replay.remove();
            if (isWin)
                refreshWithAnimation();
            else
                refresh();
        });
    });
}

void TaofaView::playOneKey(const Outcome& outcome)
{
    // However many waves were passed, the animation runs once, straight to the run's current wave.
    showResult(reportOf(Banner::quickBattle, fmt::format("Пройдено волн: {}", outcome.stagesWon), outcome),
               [this] { refreshWithAnimation(); });
}

} // namespace dailyWaves
