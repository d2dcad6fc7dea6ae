/*
 * Shows what each band of places in an event's ranking is paid, and lets the player claim his
 * reward once the results are settled. `openRewardPanel` fetches the records and opens the popup
 * on the answer; records and boards are matched by index. `show` rebuilds the content for one
 * board, and `tick`, run every second, sets the phase line, the countdown and the claim button
 * from the schedule. `claimOf` is the one judge of a board's claim, for the tabs' dots, the button
 * and the closing callback alike. A claim is marked in the local record, so later redraws show it
 * as taken.
 */
#include "gamelib/eventKit/rewardPanel.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/claim.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/eventKit/eventPhase.hpp"
#include "gamelib/eventKit/rewardPanelPopups.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/timelib.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace eventKit {
namespace {

constexpr float headingHeight = 70;
constexpr float sectionHeading = 50;
constexpr float cellSize = 96, cellGap = 20;
constexpr int bandDigits = 56;
constexpr Rect bandsArea{20, 130, 730, 1090};
// Centred at 190, the ranking button spans 40 to 340, so its left edge meets that of the place
// line; the claim button mirrors it from the right edge.
constexpr float placeY = 1130, phaseY = 1182, buttonsY = 1250;
/// The ranking and claim buttons stand apart at the foot, wide enough for the longest ranking caption.
constexpr float rankingX = 190, footButtonWidth = 300;

Handle<Group> createBandHeading(Handle<Group> parent, const RewardBand& band, bool medalsByMinRank)
{
    // A medal stands for a single place from 1 to 3. With `medalsByMinRank` the first place of the
    // band is enough: places 2 to 5 then get the medal of 2, and otherwise a heading with both
    // numbers.
    if ((band.minRank == band.maxRank || medalsByMinRank) && band.minRank >= 1 && band.minRank <= 3)
        return gUI::createRankMedal(parent, band.minRank);
    return gUI::createPlacesHeading(parent, band.minRank, band.maxRank, 26, bandDigits);
}

class EventRankAward : public Popup {
public:
    EventRankAward(RewardPanelOptions givenOptions, std::vector<BoardRecord> givenRecords)
        : Popup({.dim = 1, .closesOnBack = true}), options(std::move(givenOptions)), records(std::move(givenRecords))
    {
        setName("rewardPanel");
        // Moves the origin from the middle of the stage to its corner, so that all positions below
        // are stage coordinates.
        const auto stage = newGroup(panel, -stageCenter.x, -stageCenter.y);
        frame = gUI::createScreenFrame({.parent = stage, .text = options.title, .onClose = [this] { dismiss(); }});
        content = newGroup(stage);
        if (options.boards.size() > 1) {
            std::vector<gUI::TabEntry> entries;
            for (std::size_t index = 0; index < options.boards.size(); ++index)
                entries.push_back({fmt::format("board{}", index + 1), options.boards[index].tab});
            tabs = gUI::createTabBar({.parent = stage,
                                      .tabs = entries,
                                      .x = stageCenter.x,
                                      .y = bandsArea.top - 2,
                                      .onSelect = [this](int index) { show(static_cast<std::size_t>(index)); }});
            // The dots of all the boards are set here at once, because later `setClaimable`
            // touches the dot of the shown board alone.
            if (options.dotsOnTabs)
                for (std::size_t index = 0; index < options.boards.size(); ++index)
                    tabs->setRedDot(static_cast<int>(index), isRewardWaiting(options.schedule, timelib::getCurTime(),
                                                                             claimOf(index), options.phases));
            // Comes after `tabs` is assigned, since `show` reads it to leave room for the bar.
            // With a single board there is no bar, and `show` is called directly.
            tabs->select(0);
        } else {
            show(0);
        }
        timer = every(1000, [this] { tick(); });
    }

    void dismiss() override
    {
        // Tells the opener whether a reward is still unclaimed on some board, not just the one
        // shown, so that it can keep its own mark.
        bool isWaiting = false;
        for (std::size_t index = 0; index < options.boards.size(); ++index)
            isWaiting =
                isWaiting || isRewardWaiting(options.schedule, timelib::getCurTime(), claimOf(index), options.phases);
        // The callback and the result are captured by value, so nothing in it reads the popup once
        // that has closed.
        close([onClosed = options.onClosed, isWaiting] { tryCall(onClosed, isWaiting); });
    }

private:
    BoardClaim claimOf(std::size_t index) const
    {
        // A board without a record, or one that pays nothing to claim, is never claimable, so
        // callers may ask for any board of the panel.
        if (index >= records.size() || !options.boards.at(index).hasClaim)
            return BoardClaim::unavailable;
        const BoardRecord& record = records.at(index);
        // A claim state sent with the record wins over the one worked out from the place, but only
        // until `isClaimed` is set. After a claim made here the sent state may still say
        // claimable, and the local mark must prevail.
        if (record.claim && !record.isClaimed)
            return *record.claim;
        return boardClaim(record.isClaimed, record.place, options.boards.at(index).bands);
    }

    void show(std::size_t index)
    {
        board = index;
        content->removeChildren();
        const RewardBoard& shown = options.boards[index];
        // With tabs the list starts at 170 in place of 130. A board with a claim stops at 1090 to
        // leave the foot free; the others run on to 20 above the stage's lower edge.
        const float top = tabs ? bandsArea.top + 40 : bandsArea.top;
        const float bottom = shown.hasClaim ? bandsArea.bottom : stageSize.height - 20;
        const auto list = newScrollView(
            content, {.area = {bandsArea.left, top, bandsArea.right, bottom}, .padding = {.top = 6, .bottom = 10}});
        float y = 0;
        // Each card returns its height, which places the next one 16 below it. Bands are numbered
        // from 1 for their names and title images.
        for (std::size_t number = 0; number < shown.bands.size(); ++number)
            y += addBand(list->content(), shown, shown.bands[number], number + 1, y) + 16;
        if (shown.hasClaim)
            addBottom();
    }

    // Builds one band's card from the top down, adding up the height as it goes, and returns it. A
    // band with one section whose grid is 96 high comes to 70 + 50 + 96 + 12 = 228.
    float addBand(Handle<Group> list, const RewardBoard& shown, const RewardBand& band, std::size_t number, float top)
    {
        const float width = bandsArea.width();
        const auto card = newGroup(list, width / 2, top);
        card->setName(fmt::format("band{}", number));
        float height = headingHeight;
        for (std::size_t section = 0; section < band.sections.size(); ++section) {
            const auto heading = newGroup(card, 0, height + sectionHeading / 2);
            // A section without an image of its own still keeps the space of a heading, so the
            // sections stay evenly spaced.
            if (section < shown.sectionImages.size())
                newImage(heading, shown.sectionImages[section]);
            height += sectionHeading;
            const auto grid = gUI::createAwardGrid({.parent = card,
                                                    .name = fmt::format("section{}", section + 1),
                                                    .awards = band.sections[section],
                                                    .fillsRows = true,
                                                    .size = cellSize,
                                                    .gap = cellGap,
                                                    .y = height,
                                                    .anchor = anchor::top});
            height += grid->height() + 12;
        }
        // The plate can be made only now, when the height is known, so it is sent behind the parts
        // already added.
        gUI::createPlate({.parent = card, .width = width, .height = height, .y = height / 2})->toBack();
        // Title images serve the first bands in order; the bands beyond them get a heading made
        // from their places. With two images, the third band is the first to do so.
        if (number <= shown.bandTitles.size())
            newImage(card, shown.bandTitles[number - 1], 0, headingHeight / 2 + 4);
        else
            createBandHeading(card, band, options.medalsByMinRank)->setY(headingHeight / 2 + 4);
        return height;
    }

    void addBottom()
    {
        const RewardBoard& shown = options.boards[board];
        const BoardRecord& record = records[board];
        gUI::createValueLine({.parent = content,
                              .name = "place",
                              .text = shown.placeLabel,
                              .value = shown.absentPlace.value_or(record.place.text),
                              .size = 24,
                              .valueColor = gColor::deepYellow,
                              .x = 40,
                              .y = placeY});
        // The ranking stays open to a player who takes no part; only the claim gives way to the notice.
        gUI::createCommonButton({.parent = content,
                                 .name = "ranking",
                                 .text = shown.rankingButton,
                                 .btnType = gUI::Btn::jade,
                                 .width = footButtonWidth,
                                 .x = shown.absentNotice ? stageCenter.x : rankingX,
                                 .y = buttonsY,
                                 .onRelease = [this] { openRanking(); }});
        // With the notice shown there is no phase line, countdown or claim button, so nothing of
        // the foot is left for `tick` to keep up.
        if (shown.absentNotice) {
            ui::newText({.parent = content,
                         .name = "absent",
                         .text = *shown.absentNotice,
                         .size = 22,
                         .color = gColor::red,
                         .width = 660,
                         .x = stageCenter.x,
                         .y = phaseY});
            return;
        }
        // This line ends at the middle of the stage and the countdown begins there, so the two
        // read as one sentence however long each is.
        phaseLine = ui::newText({.parent = content,
                                 .name = "phase",
                                 .size = 22,
                                 .color = gColor::golden,
                                 .x = stageCenter.x,
                                 .y = phaseY,
                                 .anchor = anchor::right});
        countdown = ui::newText({.parent = content,
                                 .name = "countdown",
                                 .size = 22,
                                 .color = gColor::green,
                                 .x = stageCenter.x,
                                 .y = phaseY,
                                 .anchor = anchor::left});
        claimButton = gUI::createCommonButton({.parent = content,
                                               .name = "claim",
                                               .text = "Получить награду",
                                               .btnType = gUI::Btn::gold,
                                               .width = footButtonWidth,
                                               .x = stageSize.width - rankingX,
                                               .y = buttonsY,
                                               .onRelease = [this] { claim(); }});
        gUI::setRedDot(claimButton, false);
        if (claimOf(board) == BoardClaim::claimed) {
            // The button is hidden and not left out, since the stamp takes its position. Hiding
            // the phase line keeps `tick` from changing this foot.
            claimButton->setVisible(false);
            newImage(content, gUI::mark::claimed, claimButton->x(), claimButton->y())->setName("claimed");
            phaseLine->setVisible(false);
            countdown->setVisible(false);
            return;
        }
        phaseLine->setText(std::string(endCountdownText));
        countdown->setText(timelib::format(options.schedule.aEnd - timelib::getCurTime()));
        // Brings the foot to its phase at once; otherwise it would show the running event's texts
        // until the timer's next beat.
        tick();
    }

    void setClaimable(bool isClaimable)
    {
        claimButton->isEnabled = isClaimable;
        claimButton->setGray(!isClaimable);
        // The dot goes on the button or on the board's tab, as `dotsOnTabs` says, and never on
        // both.
        gUI::setRedDot(claimButton, isClaimable && !options.dotsOnTabs);
        if (tabs && options.dotsOnTabs)
            tabs->setRedDot(static_cast<int>(board), isClaimable);
    }

    // Chooses the phase by the clock. With an end at 1000, a `computeTime` of 600 and `shownUntil`
    // at 5000, the time to the end is counted up to 999, the time to the results from 1001 to
    // 1600, the time to claim from 1601 to 4999, and from 5000 on all is over.
    void tick()
    {
        // A claimed board, or one whose claim is under way, has its phase line hidden; stopping
        // here keeps the button out of reach of the clock.
        if (!phaseLine || !phaseLine->isVisible())
            return;
        const Seconds t = timelib::getCurTime();
        const ActiveTimeDetail& s = options.schedule;
        const Seconds settledAt = s.aEnd + s.computeTime;
        // The phases below change colour, anchor and text, so the usual look is restored before
        // one is chosen.
        phaseLine->setColor(gColor::golden);
        phaseLine->setAnchor(anchor::right);
        phaseLine->setX(stageCenter.x);
        // Must be tested first: the later tests on `settledAt` have no upper bound and would hold
        // here too.
        if (t >= s.shownUntil) {
            timer.cancel();
            phaseLine->setText("Этап получения наград завершён");
            phaseLine->setAnchor(anchor::center);
            countdown->setVisible(false);
            setClaimable(false);
            // Switching tabs runs `tick` again after the end, even with the timer stopped; the
            // flag keeps the dialog from opening a second time.
            if (!std::exchange(hasShownEnd, true))
                gUI::showTextOption({.text = std::string(eventOverText),
                                     .showType = gUI::ShowType::okAlone,
                                     .okListener = [] { gUI::homeORmap(); }});
            return;
        }
        if (s.aStart < t && t < s.aEnd) {
            phaseLine->setText(std::string(endCountdownText));
            countdown->setText(timelib::format(s.aEnd - t));
            countdown->setVisible(true);
            setClaimable(false);
        } else if (s.aEnd < t && t <= settledAt) {
            phaseLine->setText("До подведения итогов осталось: " + timelib::format(settledAt - t));
            phaseLine->setAnchor(anchor::center);
            countdown->setVisible(false);
            setClaimable(false);
        } else if (settledAt < t && claimOf(board) == BoardClaim::claimable) {
            phaseLine->setText("До конца получения наград: ");
            countdown->setText(timelib::format(s.shownUntil - t));
            countdown->setVisible(true);
            setClaimable(true);
        } else if (settledAt < t) {
            phaseLine->setText("Условия получения награды\nещё не выполнены");
            phaseLine->setColor(gColor::gray1);
            phaseLine->setAnchor(anchor::center);
            countdown->setVisible(false);
            setClaimable(false);
        } else {
            setClaimable(false);
        }
    }

    void claim()
    {
        // The board and its place are fixed at the press, because the player may turn to another
        // tab before the answer comes.
        const std::size_t index = board;
        const std::string place = records[index].place.text;
        // Hiding the line also halts `tick`, so the timer cannot enable the button again while the
        // request runs.
        phaseLine->setVisible(false);
        countdown->setVisible(false);
        gUI::claim({.button = claimButton,
                    .stampScale = 1.2f * gUI::usualStampScale,
                    .fliesUp = false,
                    .request = [this, index](gUI::Granted granted) { options.boards[index].reqClaim(granted); },
                    .onDone = whileShown([this, index, place](const Awards& awards) {
                        gMusic().playEffect("up_bgm");
                        // From here `claimOf` answers claimed for this board, so a redraw shows
                        // the stamp, and the closing callback no longer counts it as waiting.
                        records[index].isClaimed = true;
                        if (tabs && options.dotsOnTabs)
                            tabs->setRedDot(static_cast<int>(index), false);
                        timer.cancel();
                        openRankReward(place, awards);
                    })});
    }

    void openRanking()
    {
        const RewardBoard& shown = options.boards[board];
        const auto notice = options.rankingNotice ? options.rankingNotice() : std::nullopt;
        // The columns and the notice are copied into the callback, so the ranking opens with those
        // of the board on which the button was pressed.
        shown.reqRanking(whileShown([this, columns = shown.rankingColumns, notice](const Ranking& ranking) {
            // A newer place can change the claim as well as the place line, so the foot is rebuilt
            // before the ranking opens over it.
            if (ranking.place) {
                records[board].place = *ranking.place;
                show(board);
            }
            openRankingPopup(columns, ranking, notice);
        }));
    }

    RewardPanelOptions options;
    std::vector<BoardRecord> records;
    // Index of the board shown, into both `options.boards` and `records`.
    std::size_t board = 0;
    Handle<gUI::ScreenFrame> frame;
    Handle<Group> content;
    Handle<gUI::TabBar> tabs;
    Handle<Text> phaseLine;
    Handle<Text> countdown;
    Handle<ui::Button> claimButton;
    Timer timer;
    bool hasShownEnd = false;
};

} // namespace

// A positive number becomes a place that can be compared with the bands. Zero, a negative number
// or a text leaves `number` empty and keeps only what is to be shown, so such a player counts as
// unranked.
Place Place::from(const Value& value)
{
    const int number = value.int32Or(0);
    if (number > 0)
        return {number, numlib::grouped(number)};
    return {std::nullopt, numlib::grouped(value.textOr())};
}

BoardClaim boardClaim(bool isClaimed, const Place& place, const std::vector<RewardBand>& bands)
{
    if (isClaimed)
        return BoardClaim::claimed;
    // Only the last band's `maxRank` is compared, so the bands must run from the best places to
    // the worst without gaps. With bands 1, 2 to 3 and 4 to 10, place 10 is claimable and 11 is
    // not. The test for no bands must precede `back()`.
    return place.number && !bands.empty() && *place.number <= bands.back().maxRank ? BoardClaim::claimable
                                                                                   : BoardClaim::unavailable;
}

bool isRewardWaiting(const ActiveTimeDetail& schedule, Seconds now, BoardClaim claim,
                     const eventPhase::PhaseOptions& phases)
{
    // The event's end is not enough: the settling must be over too, and the reward must be
    // claimable by place or by the record's own state.
    return eventPhase::getTimeStatus(schedule, now, phases).state == eventPhase::Daily::over &&
           now >= eventPhase::settledAt(schedule) && claim == BoardClaim::claimable;
}

void openRewardPanel(RewardPanelOptions options)
{
    // The request is copied out first, because `options` is moved into the callback that this same
    // call receives.
    const auto request = options.reqRecords;
    request(whileTopScreen([options = std::move(options)](const std::vector<BoardRecord>& records) {
        openPopup<EventRankAward>(options, records);
    }));
}

} // namespace eventKit
