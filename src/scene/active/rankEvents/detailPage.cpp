/*
 * Shows one rank event: its dates, countdown, own place, reward bands, ranking button and claim
 * corner. A ticker calls update() every second, which compares the clock with the schedule and,
 * when the event ends or its results are due, enters the event again through the model and
 * rebuilds what depends on the answer. awaitsEnd and awaitsResults record which of these moments
 * are still to come. The header and the claim corner must be built before the first update(),
 * since it writes to the countdown and may lead to a redraw of the others. Personal and alliance
 * events share the page and differ by type, by family and by the looks and twins tables.
 */
#include "scene/active/rankEvents/detailPage.hpp"

#include "data/serverData.hpp"
#include "gamelib/awards/awardPopups.hpp"
#include "gamelib/crossServer/bandList.hpp"
#include "gamelib/crossServer/claimCorner.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/timelib.hpp"
#include "scene/active/rankEvents/looks.hpp"
#include "scene/active/rankEvents/rankingPopups.hpp"
#include "scene/active/rankEvents/twins.hpp"
#include "ui/text.hpp"
#include "util/numberText.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace rankEvents {
namespace {

constexpr int pageLevel = 5;
constexpr Rect headerArea{20, 134, 730, 324};
constexpr Rect bandsArea{20, 340, 730, 1110};
constexpr Point rankingAt{190, 1232};
constexpr Point claimAt{540, 1246};

std::string backdropOf(int type)
{
    return isAllianceType(type) ? "assets/image/scene/allianceRank/bg/bg4.jpg"
                                : fmt::format("assets/image/box/atlistRank/{}.jpg", lookOf(type).page);
}

// Each boundary belongs to the phase it opens. With a start at 100 and an end at 200, second 99
// shows 1 left to the start, second 100 shows 100 left to the end, and second 200 reads as
// finished.
std::string countdownAt(const ActiveTimeDetail& schedule, Seconds now)
{
    if (now < schedule.aStart)
        return "До начала осталось: " + timelib::format(schedule.aStart - now);
    if (now < schedule.aEnd)
        return "До завершения события осталось: " + timelib::format(schedule.aEnd - now);
    return "Событие завершено";
}

} // namespace

// Back closes the page only for the personal family. onWindowClosed is kept for the end of the
// event and is not run by the frame's close button.
DetailPage::DetailPage(RankEventsViewModel& model, const ActiveTimeDetail& schedule, Callback<> onWindowClosed)
    : Popup({.level = pageLevel, .popsIn = false, .popsOut = false, .closesOnBack = model.family == Family::personal}),
      model(model),
      schedule(schedule),
      onWindowClosed(std::move(onWindowClosed))
{
    setName("detail");
    const int type = schedule.smallType;
    // A table entered before the end, or before the results, is entered again, though the page opened after.
    awaitsEnd = model.enteredAt() < schedule.aEnd;
    // Only families whose twin asks for it enter again at the results. With an end at 1000, a
    // computeTime of 300 and an entry at 900, a page opened at 1100 still awaits both moments, and
    // its first update() meets the end at once.
    awaitsResults = twinOf(model.family).reentersAtResults && model.enteredAt() < schedule.aEnd + schedule.computeTime;
    content = gUI::createScreenFrame({.parent = this,
                                      .text = std::string(lookOf(type).subject),
                                      .path = backdropOf(type),
                                      .rules = rulesOf(type),
                                      .ruleStyle = twinOf(model.family).ruleStyle,
                                      .onClose = [this] { dismiss(); }})
                  ->content;
    addHeader();
    addBands();
    gUI::createCommonButton({.parent = content,
                             .name = "ranking",
                             .text = "Рейтинговая таблица",
                             .btnType = gUI::Btn::lacquer,
                             .width = 260,
                             .x = rankingAt.x,
                             .y = rankingAt.y,
                             .onRelease = [this] { openRanking(); }});
    addClaim();
    // Fills the countdown right away; otherwise its line would stay empty until the first tick.
    update();
    ticker = gFunc::everySecond(this, [this] { update(); });
}

void DetailPage::addHeader()
{
    // Named by the event, so that what it draws is known for which.
    const auto header = gUI::createPlate({.parent = content,
                                          .name = "event" + numberText(schedule.smallType),
                                          .kind = gUI::PlateKind::panel,
                                          .width = headerArea.width(),
                                          .height = headerArea.height(),
                                          .x = headerArea.center().x,
                                          .y = headerArea.center().y});
    // The origin is the middle of the plate, so the four rows lie at y -57, -19, 19 and 57. The
    // text may be 640 wide within a plate of 710, which leaves 35 on either side.
    constexpr float left = -320, step = 38;
    const auto line = [&](std::string name, float row) {
        return ui::newText({.parent = header,
                            .name = std::move(name),
                            .size = 22,
                            // A period across a new year names both years and runs longer.
                            .fitWidth = -2 * left,
                            .x = left,
                            .y = -1.5f * step + row * step,
                            .anchor = anchor::left});
    };
    line("dates", 0)->setText("Время проведения события: " + timelib::formatPeriod(schedule.aStart, schedule.aEnd));
    countdown = line("countdown", 1);
    countdown->setColor(gColor::green);
    ownRank = line("ownRank", 2);
    showRank();
    const auto places = line("places", 3);
    places->setRuns({{"Призовых мест: "}, {numlib::grouped(model.lastMax(schedule.smallType)), gColor::deepYellow}});
}

// Reads the bands from the table that fits the type. A type without a row still gets a list, only
// with no bands in it.
void DetailPage::addBands()
{
    const int type = schedule.smallType;
    multiUI::BandListOptions bands{.parent = content, .area = bandsArea, .glowsAll = true};
    if (!isAllianceType(type)) {
        if (const auto* row = serverData().tables().find<RankGrowthRow>(type))
            bands.rankDetail = row->rankDetail;
    } else if (const auto* row = serverData().tables().find<RankGrowth2Row>(type)) {
        // An alliance band carries two rewards. The leader's goes into rankDetail and the member's
        // into secondAwards, one of each per pass, so that equal indexes mean the same band;
        // skipping one would shift the pairs.
        for (const AllianceRankBand& band : row->rankDetail) {
            bands.rankDetail.push_back(
                {.min = band.min, .max = band.max, .rewardFormat = band.rewardOf(leaderPosition)});
            bands.secondAwards.push_back(band.rewardOf(memberPosition));
        }
        bands.captions = {"Глава союза", "Участник"};
    }
    multiUI::createBandList(bands);
}

// Runs on opening and after each new entry. The old corner is removed first, because its state was
// fixed when it was made and a second one would lie on top of it.
void DetailPage::addClaim()
{
    if (claimArea)
        claimArea->removeSelf();
    const int type = schedule.smallType;
    // An alliance reward already claimed counts as qualified even when the rank check fails.
    // Otherwise the corner would say the requirements were not met instead of showing the claim as
    // done.
    const bool isQualified = model.checkInRankByRankType(type) ||
                             (model.family == Family::alliance && model.statusOf(type).state == alliance::claimed);
    // Not qualified gives unavailable; qualified gives claimable while the model's rankState holds
    // for the type, and claimed once it does not.
    const auto state = !isQualified            ? crossServer::RankState::unavailable
                       : model.rankState(type) ? crossServer::RankState::claimable
                                               : crossServer::RankState::claimed;
    // The answer comes later, so granted is captured by value and not as the reference it arrives
    // by. The rank line is refreshed first, then the corner is told of the reward, then the
    // congratulation opens with the place from the answer.
    const auto request = [this, type](const gUI::Granted& granted) {
        model.reqClaim(type, whileShown([this, granted](const Claimed& claimed) {
                           showRank();
                           granted(claimed.reward);
                           gUI::showAwardsWon({.text = fmt::format("Поздравляем, вы заняли {} в рейтинге события",
                                                                   russian::place(claimed.ownPlace)),
                                               .awards = claimed.reward});
                       }));
    };
    // Claims open after the computing time, not at the end itself: with an end at 1000 and a
    // computeTime of 300, at 1300.
    claimArea = content->add<multiUI::ClaimCorner>(
        multiUI::ClaimCornerOptions{.schedule = schedule,
                                    .state = state,
                                    .texts = {.unavailable = "Не выполнены требования",
                                              .claimLeft = "До получения награды осталось:\n",
                                              .expired = "Время получения награды прошло",
                                              .refusesEarly = true},
                                    .opensAt = schedule.aEnd + schedule.computeTime,
                                    .request = request,
                                    .onClaimed = [] {}});
    claimArea->setPosition(claimAt);
}

void DetailPage::update()
{
    const Seconds now = timelib::getCurTime();
    countdown->setText(countdownAt(schedule, now));
    countdown->setColor(now < schedule.aEnd ? gColor::green : gColor::warning);
    // A late tick still counts: each moment is met by the first update at or after it, and one entry serves both.
    const bool hasEnded = awaitsEnd && now >= schedule.aEnd;
    const bool isSettled = awaitsResults && now >= schedule.aEnd + schedule.computeTime;
    if (hasEnded) {
        // Each flag is cleared before the request goes out, so the next tick does not send it
        // again while the answer is pending.
        awaitsEnd = false;
        model.markEnded(schedule.smallType);
    }
    if (isSettled)
        awaitsResults = false;
    // If the first update comes at 1350, with the end at 1000 and the results at 1300, both
    // conditions hold and a single entry covers them. The rank line is refreshed only when the end
    // is among them.
    if (hasEnded || isSettled)
        reenter(hasEnded);
    if (now >= schedule.shownUntil)
        reportEnd();
}

// The claim corner is rebuilt in the answer, not before it, because its state comes from what the
// model knows after the entry.
void DetailPage::reenter(bool refreshesRank)
{
    model.reqEnter(whileShown([this, refreshesRank] {
        if (refreshesRank)
            showRank();
        addClaim();
    }));
}

// Reads the rank from the model on each call, so it has to be called again after anything that may
// change it: a claim, an entry at the end, or the ranking popup.
void DetailPage::showRank()
{
    const int rank = model.statusOf(schedule.smallType).rank;
    ownRank->setRuns({{"Моё место в рейтинге: "}, {russian::placeOrUnranked(rank), gColor::deepYellow}});
}

// The popup opens only with the answer, as it needs the ranking it brings. When it completes, the
// own place is read again from the model.
void DetailPage::openRanking()
{
    model.reqPlayerData(
        schedule.smallType, whileShown([this](const Ranking& ranking) {
            openRankingPopup(
                {.parent = this, .model = model, .type = schedule.smallType, .ranking = ranking, .onComplete = [this] {
                     showRank();
                 }});
        }));
}

// Stops the ticker first; otherwise the next second would find shownUntil still passed and open
// the dialog again. The page stays beneath the dialog until OK, which closes it and hands on
// onWindowClosed.
void DetailPage::reportEnd()
{
    ticker.cancel();
    gUI::showTextOption({.text = "Событие завершено", .showType = gUI::ShowType::okAlone, .okListener = [this] {
                             closeAtOnce(onWindowClosed);
                         }});
}

} // namespace rankEvents
