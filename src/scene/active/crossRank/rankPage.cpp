/*
 * Shows one contest as a page and keeps it in step with the clock. The constructor lays out what
 * depends on the given standings; start must follow it, to add the chat, set the watch running
 * once a second and open the details. Closing the details brings in the banner of a duel. The
 * watch carries the page from the running contest to the wait for awards, and past the end of its
 * showing time it stops itself and sends the player home.
 */
#include "scene/active/crossRank/rankPage.hpp"

#include "gamelib/chat/chat.hpp"
#include "gamelib/crossServer/activeDetails.hpp"
#include "gamelib/crossServer/contestTexts.hpp"
#include "gamelib/crossServer/rankViews.hpp"
#include "gamelib/crossServer/resultBanner.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "scene/active/crossRank/contest.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

#include <ranges>

namespace crossRank {
namespace {

using namespace crossServer;

constexpr Point detailsAt{stageCenter.x, 640};
constexpr Point bannerAt{stageCenter.x, 310};
constexpr Rect serverPanelRoom{0, 124, stageSize.width, 540};
constexpr Rect noticeArea{20, 736, 730, 916};
// The notice's three lines stand at -55, 0 and 55, in a plate 180 high (916 - 736).
constexpr float noticeStep = 55;
constexpr Rect leadersArea{20, 944, 730, 1270};
constexpr int leaderCount = 3;
constexpr Color ownServerColor = Color::rgb(0x78c4ff);

} // namespace

// type() reads schedule, so schedule has to stay declared ahead of isPlayer, which is initialised
// through it. The body must use standings, as `given` has been moved from.
RankPage::RankPage(MultiNewListRankViewModel& model, const ActiveTimeDetail& schedule, Standings given)
    : Popup({.popsIn = false, .popsOut = false}),
      model(model),
      schedule(schedule),
      standings(std::move(given)),
      isPlayer(model.getIsCanJoin(type()))
{
    setName("rankPage");
    const Contest contest = contestOf(type());
    content =
        gUI::createScreenFrame({.parent = this,
                                .text = std::string(contest.title),
                                .path = fmt::format("assets/image/scene/multiListRank/bg/bg{}.jpg", contest.backdrop),
                                .onClose = [this] { dismiss(); }})
            ->content;
    addLeaders();
    gUI::createIconButton({.parent = content,
                           .name = "showDetails",
                           .text = "Детали события",
                           .path = "assets/image/scene/multiListRank/other/details.png",
                           .width = 140,
                           .x = detailsAt.x,
                           .y = detailsAt.y,
                           .onRelease = [this] { openDetails(); }});
    // A duel leaves this room empty for the banner that showBanner puts there later.
    if (!isDuel(type()))
        layout::align(multiUI::multiPersonalRank(
                          {.parent = this, .model = model, .activeType = type(), .scoreList = standings.score}),
                      serverPanelRoom, anchor::center);
}

void RankPage::start()
{
    multiUI::chatSystem({.parent = this, .activeType = type(), .areaType = model.areaType()});
    // Whoever can join sees no notice while the contest runs; watch builds one for everybody once
    // it has ended.
    if (!isPlayer)
        buildNotice();
    // The timer is stored before the first direct call of watch, because that call may already
    // reach reportEnd, which cancels it. The direct call also spares the notice an empty countdown
    // during the first second.
    watcher = gFunc::everySecond(this, [this] { watch(); });
    watch();
    openDetails();
}

void RankPage::addLeaders()
{
    const PlayerRanking& ranking = standings.ranking;
    std::vector<gUI::RankLine> lines;
    // With fewer than three players the list is simply shorter.
    for (const PlayerScore& player : ranking.players | std::views::take(leaderCount)) {
        // Tells the player's own server from the others. The test for the player's own line comes
        // after it and wins, so that line is green and not blue.
        const Color ofServer = player.areaType == model.areaType() ? ownServerColor : gColor::warning;
        lines.push_back(multiUI::playerLine(player, player.userID == userModel().userID ? gColor::green : ofServer));
    }
    // The own line is passed apart from the leaders, so the player's place is given even when it
    // is below third.
    gUI::createRankList({.parent = content,
                         .name = "leaders",
                         .area = leadersArea,
                         .columns = multiUI::playerColumns(textsOf(type()).pageScore),
                         .lines = std::move(lines),
                         .own = gUI::RankLine{.place = ranking.ownPlace,
                                              .cells = {userModel().nickName, gFunc::getPlatString(loginArea()),
                                                        numlib::Y(ranking.ownScore)}},
                         .hasMedals = false,
                         .rowHeight = 65});
}

void RankPage::openDetails()
{
    // The server's place is worked out from the standings the page was opened with, not asked for
    // again.
    multiUI::createActiveDetails({.parent = this,
                                  .model = model,
                                  .activeType = type(),
                                  .isPlayer = isPlayer,
                                  .areaRank = placeOf(standings.score, model.areaType()),
                                  .onClosed = [this] { showBanner(); }});
}

void RankPage::showBanner()
{
    // Runs at each closing of the details, so a banner already made is kept. It is built with
    // isEnded as it stood at that first closing.
    if (banner || !isDuel(type()))
        return;
    banner = multiUI::createResultAnimation(
        {.parent = content, .data = standings.score, .areaType = model.areaType(), .isEnd = isEnded, .isPlay = true});
    banner->setPosition(bannerAt);
}

void RankPage::watch()
{
    const Seconds now = timelib::getCurTime();
    if (now > schedule.shownUntil)
        return reportEnd();
    // The exchange sets the flag and returns its old value, so the notice is rebuilt once. With
    // aEnd at 1000, the tick at 1000 still shows zero time left, the one at 1001 rebuilds the
    // notice, and the one at 1002 changes just the countdown. The time is tested first, so the
    // flag stays untouched until then.
    if (now > schedule.aEnd && !std::exchange(isEnded, true))
        buildNotice();
    // There is no countdown while somebody who can join watches a running contest. The check comes
    // after the rebuild above, so the new label gets its text in the same tick.
    if (countdown)
        countdown->setText(isEnded ? "До получения награды осталось: " + timelib::format(schedule.shownUntil - now)
                                   : "До конца осталось: " + timelib::format(schedule.aEnd - now));
}

void RankPage::buildNotice()
{
    // Somebody who cannot join and keeps the page open past the end comes here twice; the first
    // plate has to go, or the two would lie over each other.
    notice.remove();
    notice = gUI::createPlate({.parent = content,
                               .name = "notice",
                               .kind = gUI::PlateKind::card,
                               .width = noticeArea.width(),
                               .height = noticeArea.height(),
                               .x = noticeArea.center().x,
                               .y = noticeArea.center().y});
    const auto addLine = [this](std::string text, Color color, float y) {
        return ui::newStrokeText(
            {.parent = notice, .text = std::move(text), .color = color, .fitWidth = noticeArea.width() - 32, .y = y});
    };
    const auto [first, second] = getTextHint();
    // Left empty because both callers go on to the place in watch that fills it.
    countdown = addLine("", gColor::green, -noticeStep);
    addLine(first, gColor::yellow, 0);
    addLine(second, gColor::lightWhite, noticeStep);
}

std::array<std::string, 2> RankPage::getTextHint() const
{
    // Before the end a notice is built just for those who cannot join, hence this wording.
    if (!isEnded)
        return {"Вы не участвуете в событии.", "Но награду сервера получить можно: участники ждут вашей поддержки!"};
    const std::string_view name = contestOf(type()).resultName;
    // The separator depends on the name: "X" gives "X. Событие закончено", an empty name gives the
    // bare sentence.
    std::string result = fmt::format("{}{}Событие закончено", name, name.empty() ? "" : ". ");
    // The first score is taken as the winner's, so this relies on the list being in order of
    // place. Without scores no winner is named.
    if (!standings.score.empty())
        result += ". Победитель — " + gFunc::getPlatString(standings.score.front().areaType) + "!";
    return {result, "Получите награды за участие в состязании серверов"};
}

void RankPage::reportEnd()
{
    // Without this the next tick would come here again and open another dialog over the first.
    watcher.cancel();
    // Serves both OK and cancel, so that dismissing the dialog also leads away from the finished
    // event.
    const auto goHome = [] { gFunc::gotoScene(homeSceneName); };
    gUI::showTextOption({.text = fmt::format("Межсерверное событие «{}» уже закончилось", textsOf(type()).pageScore),
                         .showType = gUI::ShowType::okAlone,
                         .okListener = goHome,
                         .cancelListener = goHome});
}

} // namespace crossRank
