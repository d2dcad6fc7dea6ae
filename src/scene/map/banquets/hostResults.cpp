/*
 * Shows the host two windows about his guests: those who have newly arrived, and the settled
 * result. Both read the model, turn each guest's way of joining into a score through
 * getFeastTotal(), and list the guests in a box made by windowIn(). The summary also hands the
 * hall a score to start from. The result is left through its button: confirm() lets two lines of
 * winnings float up, then closes the popup and leaves the hall.
 */
#include "scene/map/banquets/hostResults.hpp"

#include "engine/display/image.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "scene/map/banquets/backKey.hpp"
#include "scene/map/banquets/feastHall.hpp"
#include "scene/map/banquets/scoreText.hpp"
#include "ui/animations.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace banquets {
namespace {

// Both windows count their lists from this size. The summary's list ends at 820 - 60 = 760, the
// result's at 820 - 110 = 710, which leaves room for the button at 760.
constexpr Size windowSize{650, 820};

/// Green only for a gain.
Color gainColor(Amount score)
{
    // Zero is no gain, so it comes out red just as a loss does.
    return score > 0 ? gColor::green : gColor::red;
}

// The close callback holds the popup by reference. That relies on the box sitting in this popup's
// own panel and not being used after the popup is gone.
Handle<gUI::CommonBox> windowIn(Popup& popup, std::string title)
{
    return gUI::createCommonBox({.parent = popup.panel,
                                 .text = std::move(title),
                                 .width = windowSize.width,
                                 .height = windowSize.height,
                                 .onClose = [&popup] { popup.dismiss(); }});
}

} // namespace

ArrivalSummary::ArrivalSummary(FeastViewModel& model, FeastHall& hall)
    : Popup({.level = backLevel::popup + 1, .dim = 0.5f})
{
    setName("arrivals");
    leaveOnBack(this);
    const auto box = windowIn(*this, "Гости банкета");
    // Needed twice: for the heading, and at the end to take the arrivals' share out of the whole
    // score.
    const Amount total = model.arrivalsScore();
    ui::newText({.parent = box->content,
                 .texts = {{"Гостей на банкете: "},
                           {numlib::grouped(model.arrivals().size()), gColor::green},
                           {", баллы рейтинга "},
                           {total > 0 ? signedScore(total) : numlib::grouped(total), gainColor(total)}},
                 .size = 22,
                 .width = windowSize.width - 80,
                 .y = 50});
    std::vector<gUI::RankLine> lines;
    // When the table has no row for a guest's way of joining, the pointer is null. The guest still
    // gets a line, with a change of 0.
    for (const FeastNotice& guest : model.arrivals()) {
        const FeastJoinRow* way = model.getFeastTotal(guest.joinType);
        const Amount change = way ? way->holdScore : 0;
        lines.push_back({.cells = {guest.nickName, signedScore(change)}, .color = scoreColor(change)});
    }
    gUI::createRankList({.parent = box->content,
                         .area = {-300, 110, 300, windowSize.height - 60},
                         .placeTitle = "",
                         .columns = {{"Гость", 3}, {"Баллы рейтинга", 2}},
                         .lines = std::move(lines),
                         .hasMedals = false,
                         .isByPlace = false,
                         .rowHeight = 56});
    // The hall is given the score without the new arrivals: with 120 in all and 30 of it theirs,
    // it gets 90.
    hall.riseToScore(model.getFeastCalInfo() - total);
}

ResultPopup::ResultPopup(FeastViewModel& model, FeastHall& hall)
    : Popup({.level = backLevel::popup + 1, .closesOnBack = false}), hall(hall)
{
    setName("feastResult");
    leaveOnBack(this);
    const auto box = windowIn(*this, "Итоги банкета");
    // With the close button hidden and closesOnBack off, the host is led through confirm(), which
    // also takes him out of the hall.
    box->btnClose->setVisible(false);
    const int kind = model.hall().kind;
    // Kind 2 takes the second picture; any other kind, 0 included, falls back to the first.
    newImage(box->content, fmt::format("assets/image/scene/feast/house{}.png", kind == 2 ? 2 : 1), 0, 110)
        ->setScale(0.7f);
    const Amount score = model.getFeastCalInfo();
    ui::newText({.parent = box->content,
                 .text = fmt::format("Всего гостей на банкете: {}", numlib::grouped(model.guests().size())),
                 .size = 24,
                 .y = 220});
    // One score fills both lines: a result of 40 is shown as 40 rating points on the left and 40
    // shop coins on the right.
    for (int i = 0; i < 2; ++i)
        ui::newText({.parent = box->content,
                     .texts = {{i == 0 ? "Баллы рейтинга " : "Монеты лавки "}, {signedScore(score), scoreColor(score)}},
                     .size = 24,
                     .x = i == 0 ? -150.f : 150.f,
                     .y = 265});
    std::vector<gUI::RankLine> lines;
    for (const FeastNotice& guest : model.guests()) {
        const FeastJoinRow* way = model.getFeastTotal(guest.joinType);
        const Amount change = way ? way->holdScore : 0;
        lines.push_back({.cells = {guest.nickName, signedScore(change)}, .color = gainColor(change)});
    }
    gUI::createRankList({.parent = box->content,
                         .text = "На этот раз гостей не было. Пригласите друзей по номеру игрока!",
                         .area = {-300, 300, 300, windowSize.height - 110},
                         .placeTitle = "№",
                         .columns = {{"Игрок", 3}, {"Баллы рейтинга", 2}},
                         .lines = std::move(lines),
                         .hasMedals = false,
                         .isByPlace = false,
                         .rowHeight = 56});
    // The score is copied into the callback, so confirm() shows the same figure as the window even
    // if the model has changed since.
    gUI::createCommonButton({.parent = box->content,
                             .name = "confirm",
                             .text = "Подтвердить",
                             .y = windowSize.height - 60,
                             .onRelease = [this, score] { confirm(score); }});
}

// The lines are added to the popup's panel, so the popup has to stay open until they have floated
// away.
void ResultPopup::confirm(Amount score)
{
    // The shield keeps a second tap from starting the animation again. The last line's callback
    // holds a copy, so it lasts beyond the end of this method.
    const Guard shield = ui::touchShield("banquets.result");
    Handle<Text> last;
    for (int i = 0; i < 2; ++i) {
        last = ui::newText(
            {.parent = panel,
             .texts = {{i == 0 ? "Баллы рейтинга " : "Монеты лавки "}, {signedScore(score), scoreColor(score)}},
             .size = 30,
             .y = static_cast<float>(i) * 50});
        // Both lines start together, and only the second carries the callback, so that the way out
        // runs once.
        animations::upToDisappera(last, {.onComplete = i == 1 ? Callback<>([this, shield] {
                                             shield.release();
                                             // Closing may end this popup, so the hall is taken
                                             // out of the member first. The inner callback then
                                             // refers to the hall itself and not to the popup.
                                             FeastHall& shown = hall;
                                             closeAtOnce([&shown] { shown.leave(); });
                                         })
                                                              : Callback<>()});
    }
}

} // namespace banquets
