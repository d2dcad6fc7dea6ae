/*
 * Shows the details of the tribunal: a scrolling header above two award tabs, with a list of place
 * bands and a bar for the ranking and the claim. Choosing a tab rebuilds the list and the bar from
 * the model; the bar alone is rebuilt when a ranking closes or the final places arrive. A tick
 * once a second rewrites the countdown, and at the end of the settling it asks for those places.
 * Building the bar also ends in a tick, so the header's countdown label and the tab bar must exist
 * before the first tab is selected.
 */
#include "scene/active/eliminationTribunal/detailsPage.hpp"

#include "data/serverData.hpp"
#include "engine/display/shapes.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/awards/awardPopups.hpp"
#include "gamelib/crossServer/bandList.hpp"
#include "gamelib/crossServer/claimCorner.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/eventKit/eventPhase.hpp"
#include "gamelib/eventPanels/entryLines.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "scene/active/eliminationTribunal/rankPopups.hpp"
#include "scene/active/eliminationTribunal/roundsPopup.hpp"
#include "scene/active/eliminationTribunal/tribunalLooks.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

namespace elimination {
namespace {

constexpr float windowWidth = 690, windowHeight = 1160;
constexpr float headerHeight = 392, lineGap = 8, labelSize = 22;
/// The arrow that says the header goes on stands in its bottom right corner, below the last line in view.
constexpr float hintInset = 14;
// The parts below the header are stacked from its height: with 392 the tabs stand at 432 and the
// bands begin at 472.
constexpr float tabsY = headerHeight + 40;
constexpr float bandsTop = tabsY + 40, barHeight = 190;
constexpr float claimX = 170, rankingX = -170;

std::string serversLine()
{
    // An event without a row in the table is treated as one with no servers.
    const auto* row = serverData().tables().find<MultiAreaConfigRow>(activeType);
    return eventPanels::serverLabels(row ? row->areaList : std::vector<int>{}, ", ");
}

/// A grey caption and its value, wrapped at the width of the header.
Handle<Text> addLine(Handle<Group> parent, std::string name, std::string caption, std::string value, float y,
                     float width)
{
    // Anchored at the top left, so `y` is the line's upper edge and adding its height gives the
    // place for what follows. The value has no colour of its own and takes the text's default.
    return ui::newText({.parent = parent,
                        .name = std::move(name),
                        .texts = {{std::move(caption), gColor::muted}, {std::move(value)}},
                        .size = labelSize,
                        .width = width,
                        .y = y,
                        .anchor = anchor::topLeft});
}

} // namespace

DetailsPage::DetailsPage(JueDiYaMenViewModel& model)
    : WindowPopup({.name = "details",
                   .text = "Детали события",
                   .level = tribunalLevel::details,
                   .width = windowWidth,
                   .height = windowHeight}),
      model(model)
{
    const Seconds now = timelib::getCurTime();
    const ActiveTimeDetail& schedule = model.activeTimeConfig;
    // True if the window opens before the results are due. With aEnd at 1000 and computeTime at
    // 300, opening at 1200 leaves a request to be made at 1300, while opening at 1300 or later
    // makes none. It is set before the first tab is selected, because that leads to tick, which
    // reads it.
    awaitsResults = now < schedule.aEnd + schedule.computeTime;
    addHeader();
    tabs = gUI::createTabBar({.parent = content,
                              .tabs = {{"personal", "Личная награда"}, {"alliance", "Союзная награда"}},
                              .width = area().width(),
                              .y = tabsY,
                              .onSelect = [this](int index) {
                                  gMusic().playEffect("button");
                                  showTab(static_cast<RewardTab>(index));
                              }});
    // Done after `tabs` is assigned, since drawing the bar sets the red dots through that handle.
    tabs->select(0);
    gFunc::everySecond(this, [this] { tick(); });
}

void DetailsPage::addHeader()
{
    const Rect room = area();
    const auto plate = gUI::createPlate({.parent = content,
                                         .kind = gUI::PlateKind::well,
                                         .width = room.width(),
                                         .height = headerHeight,
                                         .y = headerHeight / 2});
    const Rect inner = plate->inner(16);
    const auto scroll = newScrollView(plate, {.area = inner});
    const auto lines = scroll->content();
    const ActiveTimeDetail& schedule = model.activeTimeConfig;
    const float width = inner.width();
    float y = 0;
    const auto next = [&](Handle<Text> line) { y += line->height() + lineGap; };
    next(addLine(lines, "subject", "Событие: ", "Трибунал на выбывание", y, width));
    next(addLine(lines, "dates", "Время проведения события: ", timelib::formatDays(schedule.aStart, schedule.aEnd), y,
                 width));
    // The value stays empty until tick writes it. The caption is there from the start because the
    // line's height is measured now, and the lines below are not moved when the text changes.
    countdownLabel = addLine(lines, "phaseCountdown", "Начало отсчёта: ", "", y, width);
    next(countdownLabel);
    next(addLine(lines, "servers", "Участвующие серверы: ", serversLine(), y, width));
    const auto rules = addLine(lines, "rules", "Правила события:\n", model.getActiveDetailsText().first, y, width);
    next(rules);
    // By now `y` lies below the rules, so the link closes the scrolled text.
    addRoundsLink(y);
    gUI::addScrollHint(scroll, {inner.right - hintInset, inner.bottom + hintInset});
}

void DetailsPage::addRoundsLink(float y)
{
    // The label's parent is the content of the scroll view, so the link scrolls along with the
    // rules.
    const auto link = newGroup(countdownLabel->parent(), 0, y);
    link->setName("roundsLink");
    const auto text = ui::newText({.parent = link,
                                   .text = "(Раунд исключения)",
                                   .size = labelSize,
                                   .color = gColor::green,
                                   .anchor = anchor::topLeft});
    // The underline: one unit high, just below the text and as wide as it measures, so it must
    // come after the text is made.
    newRect(link, {0, text->height() + 1, text->width(), text->height() + 2}, gColor::green);
    gFunc::setTap(link, [this] { add<RoundsPopup>(model); });
}

void DetailsPage::showTab(RewardTab tab)
{
    // Nothing is there on the first call. Later the old list has to go, because the new one takes
    // the same area.
    if (bands)
        bands->removeSelf();
    addBands(tab);
    refreshButtom(tab);
}

void DetailsPage::addBands(RewardTab tab)
{
    const Rect room = area();
    // The list stops 190 above the window's lower edge, where the bar begins.
    multiUI::BandListOptions options{
        .parent = content, .area = {room.left, bandsTop, room.right, room.bottom - barHeight}, .glowsAll = true};
    // Personal bands can be passed as they are. Alliance bands hold awards by position and are
    // split below into one list for the leader and one for a member.
    if (tab == RewardTab::personal)
        options.rankDetail = model.standings.personalBands;
    else {
        for (const EliminationAllianceAwardRow& band : model.standings.allianceBands) {
            const Awards* leader = band.awardOf(static_cast<int>(AlliancePosition::leader));
            const Awards* member = band.awardOf(static_cast<int>(AlliancePosition::member));
            // Both lists grow by one entry per band, so that entry n of secondAwards belongs to
            // band n. A missing award is therefore added empty and not skipped: a band for places
            // 1 to 3 without a member's award still adds an empty second entry.
            options.rankDetail.push_back(
                {.min = band.min, .max = band.max, .rewardFormat = leader ? *leader : Awards{}});
            options.secondAwards.push_back(member ? *member : Awards{});
        }
        // The captions follow the order of the two award lists: the leader first, then the member.
        options.captions = {std::string(positionName(static_cast<int>(AlliancePosition::leader))),
                            std::string(positionName(static_cast<int>(AlliancePosition::member)))};
    }
    bands = multiUI::createBandList(options);
}

void DetailsPage::refreshButtom(RewardTab tab)
{
    if (bar)
        bar->removeSelf();
    const Rect room = area();
    // 180 high in a strip of 190 and centred in it, which leaves 5 free above and below.
    bar = gUI::createPlate({.parent = content,
                            .name = "bar",
                            .kind = gUI::PlateKind::well,
                            .width = room.width(),
                            .height = barHeight - 10,
                            .y = room.bottom - barHeight / 2});
    const bool isPersonal = tab == RewardTab::personal;
    gUI::createCommonButton({.parent = bar,
                             .name = "ranking",
                             .text = isPersonal ? "Личный рейтинг" : "Рейтинг союза",
                             .btnType = gUI::Btn::lacquer,
                             .x = rankingX,
                             .y = 40,
                             .onRelease = [this, tab] { openRanking(tab); }});
    // A reference into the model, used while the bar is being built; the button handlers above and
    // the claim do not hold on to it.
    const RankData& ranks = model.standings.rankData;
    const std::string pass = model.passName();
    const auto lines = [&](std::string first, std::string second) {
        ui::newText({.parent = bar,
                     .name = "note",
                     .text = std::move(first),
                     .size = 22,
                     .color = gColor::warning,
                     .width = room.width() - 40,
                     .y = -50});
        ui::newText({.parent = bar,
                     .text = std::move(second),
                     .size = 20,
                     .color = gColor::muted,
                     .width = room.width() - 40,
                     .y = -16});
    };
    // Three cases: a participant sees a place and the claim; somebody without isExistPlay who
    // already has a place is told that no battle can be started; the rest are told that they
    // cannot take part.
    if (model.isExistPlay) {
        const int rank = isPersonal ? ranks.ownPlace : ranks.allianceRank;
        // Both places must be known before either is shown. With ownPlace 12 and allianceRank 0,
        // both tabs say that the player is not taking part.
        const bool isRanked = ranks.ownPlace != 0 && ranks.allianceRank != 0;
        ui::newText({.parent = bar,
                     .name = "ownRank",
                     .texts = {{"Моё место в рейтинге: "},
                               {isRanked ? numlib::grouped(rank) : "не участвуете", gColor::deepYellow}},
                     .size = 22,
                     .y = -50});
        addClaim(tab);
    } else if (ranks.ownPlace > 0)
        lines("Вы уже участвуете в состязании", "У вас нет предмета «" + pass + "»: битву не начать");
    else
        lines("У вас нет предмета «" + pass + "»:", "участвовать в состязании нельзя");
    refreshRedDots();
    // Brings the countdown up to date at once, so on opening the window the player does not wait a
    // second for it.
    tick();
}

void DetailsPage::addClaim(RewardTab tab)
{
    const bool isPersonal = tab == RewardTab::personal;
    const Claims claims = model.getIsAcceptRed();
    const bool isClaimed = isPersonal ? model.awardState.isPersonalClaimed : model.awardState.isServerClaimed;
    const bool qualifies = isPersonal ? claims.personalQualifies : claims.allianceQualifies;
    using crossServer::RankState;
    // Claimed is tested first, so an award already taken is not offered again even though the
    // player still qualifies. Time plays no part here; the corner gets the opening time
    // separately.
    const RankState state = isClaimed ? RankState::claimed : qualifies ? RankState::claimable : RankState::unavailable;
    const ActiveTimeDetail& schedule = model.activeTimeConfig;
    // A contest decided early pays at once.
    const Seconds opensAt = model.isActivityGameOver ? schedule.aStart : schedule.aEnd + schedule.computeTime;
    // Copied into the congratulation below, so it is the place at the time the bar was built. The
    // rebuild after the final results renews it.
    const int rank = isPersonal ? model.standings.rankData.ownPlace : model.standings.rankData.allianceRank;
    const auto request = [this, isPersonal](const gUI::Granted& granted) {
        // Passes on the awards from lastClaimed, so the model must have filled that before it
        // calls back. The popup further down reads the same field.
        const auto onClaimed = whileShown([this, granted] { granted(model.lastClaimed); });
        isPersonal ? model.reqPerAward(onClaimed) : model.reqAllianceAward(onClaimed);
    };
    const auto corner = bar->add<multiUI::ClaimCorner>(multiUI::ClaimCornerOptions{
        .schedule = schedule,
        .state = state,
        .texts = {.waiting = "", .unavailable = "Вы не выполнили условия получения награды"},
        .opensAt = opensAt,
        .request = request,
        .onClaimed = [this, rank] {
            gMusic().playEffect("up_bgm");
            // The claim has changed what awaits the player, and the bar is not rebuilt here, so
            // the dots are set again directly.
            refreshRedDots();
            gUI::showAwardsWon({.text = "Поздравляем, вы заняли " + russian::place(rank), .awards = model.lastClaimed});
        }});
    corner->setPosition({claimX, 40});
}

void DetailsPage::refreshRedDots()
{
    // Asked of the model anew at each refresh. Index 0 is the personal tab and 1 the alliance's,
    // in the order given to the tab bar, and without isExistPlay neither gets a dot.
    const Claims claims = model.getIsAcceptRed();
    tabs->setRedDot(0, model.isExistPlay && claims.personalRed);
    tabs->setRedDot(1, model.isExistPlay && claims.allianceRed);
}

void DetailsPage::openRanking(RewardTab tab)
{
    const std::optional<PhaseInfo> phase = model.getWeedNumTime();
    // While a round is being settled the ranking is not requested; a toast gives the time left.
    // Without phase information the request goes ahead.
    if (phase && phase->phase == Phase::settling) {
        gUI::toast("Раунд окончен, итоги подводятся, осталось " + timelib::format(phase->left));
        return;
    }
    // The popup opens when the answer has come, so it is built after the request has been served
    // and not from what the window knew before.
    model.reqRank(whileShown([this, tab] {
        // The request may have brought new places, so closing the popup rebuilds the bar of the
        // tab it was opened from.
        const auto onClosed = [this, tab] { refreshButtom(tab); };
        if (tab == RewardTab::personal)
            add<PersonRankPopup>(model, onClosed);
        else
            add<AllianceRankPopup>(model, onClosed);
    }));
}

void DetailsPage::tick()
{
    const Seconds now = timelib::getCurTime();
    const ActiveTimeDetail& schedule = model.activeTimeConfig;
    // With aEnd at 1000, computeTime at 300 and shownUntil at 5000, an undecided contest shows 100
    // left to its end at 900, 200 to the results at 1100 and 3600 for the awards at 1400. At 5000
    // it has finished.
    const Seconds results = schedule.aEnd + schedule.computeTime;
    std::string label, value;
    // Tested first, because the later branches would also match here and show a time of zero or
    // less.
    if (now >= schedule.shownUntil) {
        label = "Этап получения наград завершён";
        // The exchange lets the dialog open once, although tick goes on each second and after each
        // rebuild of the bar.
        if (!std::exchange(hasEnded, true))
            gUI::showTextOption({.text = "Событие завершено", .showType = gUI::ShowType::okAlone, .okListener = [] {
                                     gUI::homeORmap();
                                 }});
    } else if (now > schedule.aEnd && now >= results) {
        // Both tests are needed when computeTime is 0: the results then fall on aEnd itself, and
        // that second still counts as part of the contest.
        label = "До получения награды осталось: ";
        value = timelib::format(schedule.shownUntil - now);
    } else if (now > schedule.aEnd) {
        label = "До подведения итогов осталось: ";
        value = timelib::format(results - now);
    } else if (now < schedule.aStart) {
        label = "Начало отсчёта: ";
        value = timelib::format(schedule.aStart - now);
    } else if (model.isActivityGameOver) {
        // Decided before its planned end: the claims are open already, so the time runs to the end
        // of the showing and not to aEnd.
        label = "До получения награды осталось: ";
        value = timelib::format(schedule.shownUntil - now);
    } else {
        label = std::string(eventKit::endCountdownText);
        value = timelib::format(schedule.aEnd - now);
    }
    countdownLabel->setRuns({{label, gColor::muted}, {value, gColor::green}});
    // At the end of the settling the final places are asked for, and the claims follow them.
    if (awaitsResults && now >= results && now > schedule.aEnd) {
        // Cleared before the request goes out. Otherwise the following ticks would send it again,
        // and so would the answer, since refreshButtom ends in a tick.
        awaitsResults = false;
        // The selected tab is read when the answer arrives, so a tab chosen in the meantime is the
        // one whose bar is redrawn.
        model.reqEnter2(whileShown([this] { refreshButtom(static_cast<RewardTab>(tabs->selected())); }));
    }
}

} // namespace elimination
