/*
 * Shows one alliance's record as a head of totals above a scrolling list with a row for every tip
 * of the schedule. drawHead() stores in `settled` how many rounds are counted, and drawRows()
 * reads it, so the head is always drawn first when the record changes. A tick each second redraws
 * the rows for their countdowns, and asks for the record again once the schedule counts more
 * rounds than `settled`.
 */
#include "scene/active/war/recordPopup.hpp"

#include "engine/display/image.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "scene/active/war/roundClock.hpp"
#include "scene/active/war/warLooks.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace war {
namespace {

// drawRows() steps by this height and the constructor sizes the scrolled content with it, so the
// two agree: 10 tips make 1200.
constexpr float rowHeight = 120, headHeight = 150;
/// A round's two alliances, with its win or loss stamped between them.
constexpr float nameWidth = 230, nameMargin = 20, stampY = 74;
constexpr Color goodColor = Color::rgb(0x2dbf00);

} // namespace

RecordPopup::RecordPopup(WarViewModel& model, RecordParams params, int warType)
    : WindowPopup({.name = "allianceRecord", .text = "Битвы союза", .width = 690, .height = 1080}),
      model(model),
      params(std::move(params)),
      warType(warType)
{
    // The argument `params` has been moved from by now, so the texts below read the member through
    // `this->params`.
    const Rect room = area();
    ui::newText({.parent = content,
                 .name = "allianceName",
                 .text = "Название союза: " + this->params.allianceName,
                 .size = 21,
                 .x = room.left + 10,
                 .y = room.top + 18,
                 .anchor = anchor::left});
    ui::newText({.parent = content,
                 .name = "server",
                 .text = "Сервер: " + gFunc::getPlatQu(this->params.areaID),
                 .size = 21,
                 .x = room.right - 10,
                 .y = room.top + 18,
                 .anchor = anchor::right});
    head = newGroup(content);
    auto list = newScrollView(content, {.area = {room.left, room.top + headHeight, room.right, room.bottom}});
    list->setName("rounds");
    rows = list->content();
    drawHead();
    drawRows();
    list->setContentSize(Size{room.right - room.left, rowHeight * static_cast<float>(model.schedule().tips().size())});
    gFunc::everySecond(this, [this] { tick(); });
}

void RecordPopup::drawHead()
{
    head->removeChildren();
    const Rect room = area();
    // The number of counted rounds that the record on display answers for. It changes only here,
    // so tick() can compare the clock against it.
    settled = model.schedule().marks(timelib::getCurTime()).counted;
    int wins = 0;
    for (const auto& [warID, entry] : model.battleRecord.rounds)
        wins += entry.result == 1 ? 1 : 0;
    const std::pair<std::string, std::string> lines[] = {
        {"Рейтинг события: ", numlib::grouped(model.battleRecord.rank)},
        {"Общее влияние союза: ", numlib::Y(model.battleRecord.influence)},
        {"Побед союза: ", numlib::grouped(wins)}};
    for (std::size_t index = 0; index < std::size(lines); ++index)
        ui::newMultiText({.parent = head,
                          .name = "head" + std::to_string(index + 1),
                          .texts = {{lines[index].first}, {lines[index].second, goodColor}},
                          .size = 20,
                          .x = room.left + 10,
                          .y = room.top + 56 + 30 * static_cast<float>(index),
                          .anchor = anchor::left});
}

void RecordPopup::drawRows()
{
    // All rows are rebuilt on each call, so nothing may keep a handle to one of them between
    // ticks.
    rows->removeChildren();
    const Seconds now = timelib::getCurTime();
    const Schedule& schedule = model.schedule();
    const float width = area().right - area().left;
    const int entries = static_cast<int>(model.battleRecord.rounds.size());
    float y = 0;
    for (const RoundTip& tip : schedule.tips()) {
        auto row = newGroup(rows, 0, y);
        y += rowHeight;
        row->setName(tip.warID == 0 ? "truce" : "round" + std::to_string(tip.warID));
        const auto found = model.battleRecord.rounds.find(tip.warID);
        const RecordEntry* entry = found == model.battleRecord.rounds.end() ? nullptr : &found->second;
        // An alliance is out of a round that it has no entry for once as many rounds are counted
        // as it has entries. With 3 entries and 3 counted rounds the fourth is lost to it; with
        // only 2 counted it may still be drawn.
        const bool isOut = tip.kind != 0 && !entry && settled >= entries;
        // The order of the tests matters. A result changes the plate only once its round is
        // counted, and being out wins over being current. With 2 rounds counted, a won round 2
        // gets the won plate and round 3 the current one, unless the alliance is out.
        std::string plate = "recordPlate";
        if (tip.kind == 0)
            plate = "recordTruce";
        else if (isOut || (entry && tip.index <= settled && entry->result == -1))
            plate = "recordOut";
        else if (entry && tip.index <= settled && entry->result == 1)
            plate = "recordWon";
        else if (tip.index == settled + 1)
            plate = "recordCurrent";
        newImage(row, artPath(plate), width / 2, rowHeight / 2);
        const std::string label = roundLabel(tip);
        const Color text = isOut ? gColor::gray2 : gColor::lightWhite;
        ui::newText({.parent = row,
                     .name = "label",
                     .text = label,
                     .size = 18,
                     .color = text,
                     .x = 30,
                     .y = 30,
                     .anchor = anchor::left});
        // A truce has no opponent, stamp or countdown. The offset for the next row has already
        // been advanced above.
        if (tip.kind == 0)
            continue;
        ui::newText({.parent = row,
                     .name = "own",
                     .text = gFunc::withServer(params.allianceName, params.areaID),
                     .size = 18,
                     .color = isOut ? gColor::gray2 : gColor::blue1,
                     .fitWidth = nameWidth,
                     .x = nameMargin,
                     .y = 70,
                     .anchor = anchor::left});
        // An entry decides the text first. Without one, being out comes before a promotion note,
        // and the waiting text is left for when neither applies.
        std::string right;
        Color rightColor = gColor::deepYellow;
        if (entry)
            right = entry->opponentID == noOpponent ? "В этом туре нет соперника, союз проходит в следующий"
                                                    : gFunc::withServer(entry->opponentName, entry->opponentArea);
        else if (isOut) {
            right = "Вы выбыли";
            rightColor = gColor::red;
        } else if (const auto note = promotionNote(schedule, tip, now))
            right = *note;
        else
            right = "Ожидание подтверждения";
        ui::newText({.parent = row,
                     .name = "opponent",
                     .text = right,
                     .size = 17,
                     .color = rightColor,
                     .width = nameWidth,
                     .x = width - nameMargin - nameWidth / 2,
                     .y = 70});
        const RoundClock clock = roundClock(schedule, tip.index, now);
        // The clock can reach the settled state while the entry's result is still 0. Then there is
        // no stamp, and the countdown's place says that the results are being counted.
        if (entry && clock.time == RoundTime::settled && entry->result != 0)
            newImage(row, artPath(entry->result == 1 ? "other/win" : "other/lose"), width / 2, stampY)
                ->setName("stamp");
        auto countdown = ui::newText({.parent = row,
                                      .name = "countdown",
                                      .size = 16,
                                      .color = goodColor,
                                      .x = width - 30,
                                      .y = 30,
                                      .anchor = anchor::right});
        if (entry && clock.time == RoundTime::settled && entry->result == 0)
            countdown->setText("Подведение итогов");
        else if (!clock.label().empty())
            countdown->setText(std::string(clock.label()) + timelib::format(clock.left));
    }
}

// Crossing the end of a round sends one request, even if several rounds ended at once: with
// `settled` at 2 and 4 rounds counted there is a single call. `isFetching` is set only when the
// first test holds, and while it stays set the ticks go on redrawing the rows from the old record.
void RecordPopup::tick()
{
    // The record is asked for anew once on crossing the end of a round's counting, however far the clock moved.
    if (model.schedule().marks(timelib::getCurTime()).counted > settled && !std::exchange(isFetching, true)) {
        model.reqBattleInfo(params.areaID, warType, params.allianceID, whileShown([this] {
                                isFetching = false;
                                // This raises `settled` to the present count, which stops the next
                                // tick from asking again, and it must precede drawRows(), which
                                // picks plates by it.
                                drawHead();
                                drawRows();
                            }));
        return;
    }
    drawRows();
}

} // namespace war
