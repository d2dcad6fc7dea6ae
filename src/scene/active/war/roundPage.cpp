/*
 * Builds the list of rounds and the header above it, and keeps both in step with the clock.
 * refreshHeader() stores the marks, the phase and the rank tip that the rows read back through the
 * page, so it has to run before any row is built or redrawn. Each second tick() is passed on to
 * the rows, and a row that finds its round newly settled calls fetchResults(), which redraws the
 * header and then the rows.
 */
#include "scene/active/war/roundPage.hpp"

#include "engine/display/image.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "model/timelib.hpp"
#include "scene/active/war/pageClose.hpp"
#include "scene/active/war/roundRow.hpp"
#include "scene/active/war/warLooks.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace war {
namespace {

constexpr float rowHeight = 225, listTop = 244, listHeight = 1090;
constexpr Millis scrollTime = 1000;
/// Rows that fill the list's window.
constexpr int rowsInView = 5;
constexpr float endOffset = 1100;
constexpr Color rankColor = Color::rgb(0x2dbf00), excludedColor = Color::rgb(0xdf320a);

} // namespace

RoundPage::RoundPage(WarViewModel& model, Callback<> onClose)
    : model(model), warType(model.schedule().warType(timelib::getCurTime()))
{
    setName("roundPage");
    ui::newMaskLayer(this, 1);
    newImage(this, artPath("bg", ".jpg"), stageCenter.x, stageCenter.y);
    header = newGroup(this);
    // A row draws itself and runs its ticker as it is built, so it must find the rounds already counted.
    refreshHeader();
    list = newScrollView(this, {.area = {0, listTop, stageSize.width, listTop + listHeight}});
    list->setName("rounds");
    for (const RoundTip& tip : model.schedule().tips()) {
        auto row = list->content()->add<RoundRow>(model, *this, tip);
        // rows.size() is read before the row is pushed, so the first row stands at 0 and the third
        // at 450.
        row->setPosition({0, rowHeight * static_cast<float>(rows.size())});
        rows.push_back(row);
    }
    list->setContentSize(Size{stageSize.width, rowHeight * static_cast<float>(rows.size())});
    addCloseButton(this, std::move(onClose));
    gFunc::everySecond(this, [this] { tick(); });
    firstScroll();
}

void RoundPage::refreshHeader()
{
    header->removeChildren();
    const Seconds now = timelib::getCurTime();
    roundMarks = model.schedule().marks(now);
    pagePhase = model.schedule().dispatchPhase(now);
    rankTip = model.getRankTip(now);
    const bool isQualifying = pagePhase == 0 || pagePhase == 1;
    newImage(header, artPath("titleBar"), stageCenter.x, 64);
    newImage(header, artPath(isQualifying ? "roundTitleQualifier" : "roundTitleFinal"), stageCenter.x, 64);
    ui::newText({.parent = header,
                 .name = "rankTip",
                 .text = rankTip.text,
                 .size = 24,
                 .color = gColor::hex(rankTip.color),
                 .fitWidth = 700,
                 .x = stageCenter.x,
                 .y = 150});
    // A rank of 0 stands for an alliance that is out, and is worded instead of printed.
    const bool isOut = model.myAllianceRank == 0;
    const Color value = isOut ? excludedColor : rankColor;
    ui::newMultiText({.parent = header,
                      .name = "rank",
                      .texts = {{"Место союза: "}, {isOut ? "выбыл" : numlib::grouped(model.myAllianceRank), value}},
                      .size = 21,
                      .x = 40,
                      .y = 200,
                      .anchor = anchor::left});
    ui::newMultiText({.parent = header,
                      .name = "wins",
                      .texts = {{"Побед: "}, {numlib::grouped(model.winCount()), value}},
                      .size = 21,
                      .x = 420,
                      .y = 200,
                      .anchor = anchor::left});
}

void RoundPage::refreshRows()
{
    for (const auto& row : rows)
        row->refresh();
}

void RoundPage::fetchResults()
{
    // Several rows may ask within one tick; exchange() returns the old flag, so only the first
    // call sends a request until the answer lowers it.
    if (std::exchange(isFetching, true))
        return;
    model.reqFightList(whileShown([this] {
        // Lowered before the redraw, because each refreshed row ends in its own tick and may ask
        // again. The header goes first: with the old marks the rows would take their round for
        // unsettled and fetch once more.
        isFetching = false;
        refreshHeader();
        refreshRows();
    }));
}

void RoundPage::tick()
{
    // Once every round is settled, or the alliance is out, the rows no longer change by themselves.
    if (settled() == std::ssize(model.schedule().rounds()) || rankTip.level <= 4)
        return;
    for (const auto& row : rows)
        row->tick();
}

void RoundPage::firstScroll()
{
    const int count = static_cast<int>(rows.size()), tipIndex = rankTip.index;
    // Rows near the end share one offset, so the list does not scroll past its last row. With 12
    // rows, index 3 gives -675, while index 8 is above 12 - 5 and gives -2700 + 1100 = -1600.
    const auto offsetOf = [&](int index) {
        return index <= count - rowsInView ? -rowHeight * static_cast<float>(index)
                                           : -rowHeight * static_cast<float>(count) + endOffset;
    };
    float offset = count <= rowsInView || rankTip.level <= 4 ? 0 : offsetOf(tipIndex);
    const int reward = model.getRewardIndex();
    // A waiting reward overrides the current round; adding one row height leaves a row visible
    // above, so 3 gives -675 + 225 = -450.
    if (reward > 0 && count > rowsInView)
        offset = offsetOf(reward) + rowHeight;
    if (tipIndex > 0 || reward > 0)
        list->scrollToPosition({.y = offset, .time = scrollTime});
}

} // namespace war
