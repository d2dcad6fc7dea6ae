/*
 * Shows one ranking event: its dates, rules, award bands and the way to claim. createActiveDetails
 * first finds the schedule and asks the server for the own place, and opens the window only with
 * both in hand. Within it, the upper part is built once, while choosing a tab empties `page` and
 * fills it again for the personal or the server's award. Both tabs go through the same path, from
 * place to band to state, with the AwardType deciding whose place counts. A claim goes from the
 * corner through the model and comes back to renew the red dots.
 */
#include "gamelib/crossServer/activeDetails.hpp"

#include "data/serverData.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/awards/awardPopups.hpp"
#include "gamelib/crossServer/bandList.hpp"
#include "gamelib/crossServer/claimCorner.hpp"
#include "gamelib/crossServer/contestTexts.hpp"
#include "gamelib/crossServer/rankViews.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace multiUI {
namespace {

using namespace crossServer;

constexpr int detailsLevel = 6;
// These are positions in the tab bar's list, and must change along with the order of its entries.
constexpr int personalTab = 0, serverTab = 1;

// Down the window.
constexpr float factsTop = 4;
constexpr float rulesTop = 112, rulesBottom = 232, linkY = 256;
/// From the foot of the rules to the middle of the arrow that says they go on.
constexpr float hintBelow = 14;
constexpr float tabsY = 312, bandsTop = 352, bandsBottom = 934;
constexpr float standingY = 978, buttonsY = 1052;
constexpr float standingWidth = 340;

// The place and the schedule are fixed for the window's life; what has been claimed is asked of
// the model whenever it is needed.
class DetailsWindow : public WindowPopup {
public:
    DetailsWindow(const DetailsOptions& options, const ActiveTimeDetail& schedule, int ownPlace)
        : WindowPopup({.name = "details",
                       .text = "Детали события",
                       .skin = gUI::BoxSkin::contest,
                       .level = detailsLevel,
                       .width = 690,
                       .height = 1110}),
          options(options),
          schedule(schedule),
          ownPlace(ownPlace),
          passName(getPropName(record().passItem))
    {
        onClosed = options.onClosed;
        addFacts();
        addRules();
        tabs = gUI::createTabBar(
            {.parent = content,
             .tabs = {{"personal", "Личная награда"}, {"server", "Награда сервера"}},
             .width = area().width(),
             .y = tabsY,
             .onSelect = [this](int tab) { showAward(tab == personalTab ? AwardType::personal : AwardType::server); }});
        // Must exist before a tab is selected, because showAward begins by emptying it.
        page = newGroup(content);
        // A player who cannot take part starts on the server's award, as the personal one is not
        // for them.
        tabs->select(options.isPlayer ? personalTab : serverTab);
        refreshRed();
    }

private:
    // Not kept in a field, so that a call made after a claim sees the model's present state.
    ClaimRecord record() const { return options.model.awardState(options.activeType); }

    RankBands bandsOf(AwardType type) const
    {
        return getRankActiveAwardConfig(serverData().tables(), options.activeType, type);
    }

    // The server's award goes by the server's rank, and the personal one by the player's own
    // place.
    int placeIn(AwardType type) const { return type == AwardType::server ? options.areaRank : ownPlace; }

    /// Nothing when no band holds the own place.
    std::optional<Awards> getMyRankTypeAndAward(AwardType type) const
    {
        // The bands need a name of their own here: `band` points into them, and a temporary would
        // be gone before its awards are copied out.
        const RankBands bands = bandsOf(type);
        const RankBand* band = findBand(bands, placeIn(type));
        return band ? std::optional(band->rewardFormat) : std::nullopt;
    }

    RankState stateOf(AwardType type) const
    {
        // The record tells what has been claimed, and the last argument whether the place earns
        // anything at all.
        return rankState(record(), type, getMyRankTypeAndAward(type).has_value());
    }

    void addFacts()
    {
        const auto addLine = [this](std::string caption, std::string value, Color color) {
            return gUI::createValueLine({.parent = content,
                                         .text = std::move(caption),
                                         .value = std::move(value),
                                         .valueColor = color,
                                         .width = area().width()});
        };
        const auto theme = addLine("Тематика события: ", std::string(themeOf(options.activeType)), gColor::deepYellow);
        const auto dates =
            addLine("Время проведения события: ", timelib::formatDays(schedule.aStart, schedule.aEnd), gColor::green);
        // The line counts down to the end, and then says that it has come.
        const auto countdown = addLine("", "", gColor::green);
        countdown->setName("countdown");
        // Holds only the line and the end, and reads the clock anew each time. With an end of
        // 1000, the second 999 still shows one second left, and 1000 already says that the event
        // is over.
        const auto tick = [countdown, end = schedule.aEnd] {
            if (const Seconds left = end - timelib::getCurTime(); left > 0)
                countdown->setValue("До завершения события осталось: " + timelib::format(left));
            else
                countdown->setValue("Событие завершено", gColor::warning);
        };
        // Run once by hand: otherwise the line would stay blank until the first second has passed,
        // and the column below would be laid out around an empty text.
        tick();
        gFunc::everySecond(countdown, tick);
        layout::column({theme, dates, countdown},
                       {.gap = 6, .x = area().left, .y = factsTop, .anchor = anchor::topLeft});
    }

    void addRules()
    {
        // The rules may be longer than the 120 units between rulesTop and rulesBottom, hence the
        // scrolling.
        const auto scroll = newScrollView(content, {.area = {area().left, rulesTop, area().right, rulesBottom}});
        ui::newText({.parent = scroll->content(),
                     .texts = {{"Правила события: ", gColor::muted}, {shortRules(options.activeType, passName)}},
                     .size = 20,
                     .width = area().width(),
                     .anchor = anchor::topLeft});
        gUI::addScrollHint(scroll, {area().center().x, rulesBottom + hintBelow});

        const auto link = newGroup(content);
        const Rect words =
            ui::newText({.parent = link, .text = "Подробные правила", .color = gColor::yellow})->boundsInParent();
        newRect(link, {words.left, words.bottom - 2, words.right, words.bottom}, gColor::yellow);
        // Widens the bounds by 10 on every side, which gives a finger more than the thin words to
        // hit.
        link->fixBounds(words.inset(-10));
        // Reckoned from the words and not from the widened bounds, so the words themselves end at
        // the right edge of the content.
        link->setPosition(area().right - words.right, linkY);
        gFunc::setTap(link, [this] { gUI::systemRules(fullRules(options.activeType, passName)); },
                      {.name = "rules", .pressedScale = 0.95f});
    }

    void showAward(AwardType type)
    {
        const bool isPersonal = type == AwardType::personal;
        const auto ofServers = isDuel(options.activeType) ? BandHeadings::duel : BandHeadings::servers;
        // Clears the other tab's list, standing and buttons together, since all of them hang on
        // `page`. The group itself stays and is filled again.
        page->removeChildren();
        createBandList({.parent = page,
                        .area = {area().left, bandsTop, area().right, bandsBottom},
                        .rankDetail = bandsOf(type),
                        .headings = isPersonal ? BandHeadings::players : ofServers});
        // The server's standing shares the lower line with the claim button. The personal one
        // moves up to standingY, because the ranking button takes the left of that line.
        if (isPersonal)
            addOwnStanding();
        else
            addStanding(serverStanding(), gColor::deepYellow, buttonsY);

        // `type` is captured by value, so an answer belongs to the award that was asked for,
        // whichever tab is open by then. The dots are renewed before the reward is handed on to
        // the corner.
        const auto request = [=, this](const gUI::Granted& granted) {
            options.model.reqGetAtListAward(options.activeType, type, whileShown([=, this](const Awards& reward) {
                                                refreshRed();
                                                granted(reward);
                                            }));
        };
        // Lacking the item makes the player an observer on the personal tab alone; it does not bar
        // the server's award.
        page->add<ClaimCorner>(ClaimCornerOptions{.schedule = schedule,
                                                  .state = stateOf(type),
                                                  .isObserver = isPersonal && !options.isPlayer,
                                                  .request = request,
                                                  .onClaimed = [=, this] { celebrate(type); }})
            ->setPosition(area().right - ClaimCorner::buttonWidth / 2 - 12, buttonsY);
    }

    // The usual width keeps the text clear of the claim corner on the right. A text on a line of
    // its own may take the whole width.
    void addStanding(std::string text, Color color, float y, float width = standingWidth)
    {
        ui::newText({.parent = page,
                     .name = "standing",
                     .text = std::move(text),
                     .color = color,
                     .width = width,
                     .x = area().left + 8,
                     .y = y,
                     .anchor = anchor::left});
    }

    void addOwnStanding()
    {
        // A place of 0 or less means that the player is not in the ranking.
        if (options.isPlayer)
            addStanding("Моё место в рейтинге: " + (ownPlace > 0 ? numlib::grouped(ownPlace) : "не участвуете"),
                        gColor::deepYellow, standingY);
        else
            addStanding(fmt::format("У вас нет предмета «{}»:\nучаствовать в событии нельзя", passName),
                        gColor::warning, standingY, area().width());
        const auto showRanking = whileShown([this](const PlayerRanking& ranking) {
            createRankView(this, options.activeType, options.model.areaType(), ranking);
        });
        gUI::createCommonButton(
            {.parent = page,
             .name = "ranking",
             .text = "Рейтинговая таблица",
             .btnType = gUI::Btn::gold,
             .width = 280,
             .x = area().left + 4,
             .y = buttonsY,
             .anchor = anchor::left,
             .onRelease = [=, this] { options.model.reqRankList(options.activeType, showRanking); }});
    }

    // Goes by the clock in three spans. With an end of 1000 and shownUntil of 2000, 999 says that
    // there is no winner yet, 1000 to 2000 give the result, and from 2001 the text is empty. In a
    // duel rank 1 has won and any other rank has lost.
    std::string serverStanding() const
    {
        const Seconds now = timelib::getCurTime();
        if (now < schedule.aEnd)
            return "Победитель ещё не определён";
        if (now > schedule.shownUntil)
            return "";
        if (!isDuel(options.activeType))
            return fmt::format("Серверный рейтинг: {}", numlib::grouped(options.areaRank));
        return options.areaRank == 1 ? "Мой сервер: победитель" : "Мой сервер: проигравший";
    }

    // A duel's server award speaks of victory or defeat instead of a place. The awards are looked
    // up by the place once more, as onClaimed brings none, and without a band nothing is shown.
    void celebrate(AwardType type) const
    {
        std::string heading = "Поздравляем, вы заняли " + russian::place(placeIn(type));
        if (type == AwardType::server && isDuel(options.activeType))
            heading = options.areaRank == 1 ? "Серверная награда за победу" : "Серверная награда за поражение";
        if (const auto awards = getMyRankTypeAndAward(type))
            gUI::showAwardsWon({.text = heading, .awards = *awards});
    }

    // Called when the window opens and after each granted claim; `tabs` must have been made by
    // then. Outside the claim window both dots are off, whatever the record says.
    void refreshRed()
    {
        const bool isDue = isInClaimWindow(timelib::getCurTime(), schedule);
        tabs->setRedDot(personalTab, isDue && stateOf(AwardType::personal) == RankState::claimable);
        tabs->setRedDot(serverTab, isDue && !record().isServerClaimed);
    }

    // Has to stay above passName: fields are initialised in the order of their declaration, and
    // passName's value is found through record(), which reads `options`.
    DetailsOptions options;
    ActiveTimeDetail schedule;
    int ownPlace;
    std::string passName;
    Handle<gUI::TabBar> tabs;
    Handle<Group> page;
};

} // namespace

void createActiveDetails(const DetailsOptions& options)
{
    // An event without a schedule sends no request and opens no window.
    if (const auto schedule = getRankActiveConfig(serverData().tables(), options.activeType))
        options.model.reqAwardList(options.activeType, options.parent->whileShown([=](int ownPlace) {
            // The options and the schedule are the callback's own copies, since the reference
            // passed in may no longer be valid when the answer comes.
            options.parent->add<DetailsWindow>(options, *schedule, ownPlace);
        }));
}

} // namespace multiUI
