/*
 * Keeps a log, shows its newest entry on a bar, and slides a sheet with the whole list up from
 * behind that bar. A press on the button loads the log through the owner's function, and the
 * answer opens the sheet; a press while it is open closes it. `isShow` decides what the bar, the
 * button and a refresh do, so opening and closing set it before they call anything else. The sheet
 * is built at each opening and cleared once it has slid away.
 */
#include "gamelib/widgets/recordStrip.hpp"

#include "engine/display/image.hpp"
#include "engine/lists/tableView.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/timelib.hpp"
#include "ui/animations.hpp"
#include "ui/layers.hpp"
#include "ui/maskLayer.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace gUI {
namespace {

constexpr float barY = stageSize.height - RecordStrip::barHeight / 2;
// The lower edge goes 8 past the top of the bar, which is drawn over it, so no gap shows between
// the two.
constexpr Rect sheet{10, 560, 740, stageSize.height - RecordStrip::barHeight + 8};
constexpr Rect listArea = sheet.inset(26);
constexpr float textLeft = 72;
constexpr float buttonRoom = 166;
/// Above an entry's text, and below it for the time line and the divider.
constexpr float rowHead = 14, rowFoot = 46;
constexpr Millis slideTime = 100;

// Measuring and drawing share this style, so a row's height fits the text in it. The list is 678
// wide, which leaves 440 for a text beside a button and 596 for one without.
TextStyle entryStyle(const Record& record)
{
    return {.size = 23, .width = listArea.width() - textLeft - (record.createButton ? buttonRoom : 10), .lineGap = 2};
}

float naturalHeight(const Record& record)
{
    std::string text;
    for (const TextRun& run : record.texts)
        text += run.text;
    // A text 56 high makes a row of 14 + 56 + 46 = 116.
    return rowHead + measureText(text, entryStyle(record)).height + rowFoot;
}

void fillRow(Handle<Group> row, const Record& record, int number, float height)
{
    createPlate({.parent = row,
                 .text = numlib::grouped(number),
                 .kind = PlateKind::pill,
                 .width = 56,
                 .height = 44,
                 .x = 30,
                 .y = 36})
        ->label->setColor(gColor::golden);
    const auto text = row->add<Text>(record.texts, entryStyle(record));
    text->setAnchor(anchor::topLeft);
    text->setPosition(textLeft, rowHead);
    ui::newText({.parent = row,
                 .text = "Время: " + timelib::formatStamp(record.time),
                 .size = 19,
                 .color = gColor::muted,
                 .x = textLeft,
                 .y = height - 26,
                 .anchor = anchor::left});
    if (record.createButton)
        record.createButton(newGroup(row, listArea.width() - buttonRoom / 2, height / 2));
    createHeading({.parent = row, .width = listArea.width(), .x = listArea.width() / 2, .y = height - 3});
}

} // namespace

std::string recordTime(const Value& row, bool timeFlag)
{
    return row.at(row.size() > 3 && !timeFlag ? 6 : 3).textOr();
}

RecordStrip::RecordStrip(RecordStripOptions given)
    : options(std::move(given)),
      records(std::move(options.initData)),
      dim(ui::newMaskLayer(this, 0.5f)),
      holder(newGroup(this))
{
    setName("records");
    dim->setVisible(false);
    common::setNoReturn(newImage(this, "assets/image/widget/recordBar.png", stageCenter.x, barY));
    line = ui::newText({.parent = this,
                        .name = "newest",
                        .size = 23,
                        .maxLines = 1,
                        .width = 630,
                        .x = 24,
                        .y = barY + 2,
                        .anchor = anchor::left});
    button = newGroup(this, stageSize.width - 48, barY + 2);
    createRoundButton(
        {.parent = button, .name = "more", .glyph = Glyph::up, .diameter = 56, .onRelease = [this] { checkMore(); }});
    animations::upDownAction(button);
    showNewest();
}

void RecordStrip::checkMore()
{
    // It counts as open only once the log is there, so the press after a failed request asks again.
    if (isShow)
        close();
    else
        options.checkMoreFunc(whileShown([this](Records log) { open(std::move(log)); }));
}

void RecordStrip::refreshTopMsg(const Record& record)
{
    // Only the bar changes: the record does not join `records`, and the next `showNewest` puts the
    // first of those back.
    line->setRuns(record.texts);
    button->setVisible(true);
}

void RecordStrip::refreshAllMsg(Records log)
{
    // The list takes its row count when it is built but reads `records` as rows come into view, so
    // an open list has to be built anew after the exchange.
    records = std::move(log);
    showNewest();
    if (isShow)
        buildList();
}

void RecordStrip::showNewest()
{
    if (records.empty())
        refreshTopMsg({.texts = {{options.emptyText, gColor::muted}}});
    else
        refreshTopMsg(records.front());
    // This comes after `refreshTopMsg`, which shows the button even for the text of an empty log.
    // With nothing to open the button is hidden, but an open list keeps it, as it is the way to
    // close.
    button->setVisible(isShow || !records.empty());
    button->setRotation(isShow ? 180 : 0);
    line->setVisible(!isShow);
}

void RecordStrip::open(Records log)
{
    // Set first, because `refreshAllMsg` builds the list only while this is true.
    isShow = true;
    refreshAllMsg(std::move(log));
    dim->setVisible(true);
    dim->setAlpha(0);
    dim->tween({.alpha = 0.5f, .time = slideTime});
    // A closing slide that still ran would pull the sheet down again.
    holder->cancelTweens();
    holder->setY(sheet.height());
    // The shield is held by the callback, and so lasts as long as the tween keeps that.
    holder->tween({.y = 0, .time = slideTime, .onComplete = [shield = ui::touchShield("the log opens")] {}});
}

void RecordStrip::close()
{
    isShow = false;
    dim->setVisible(false);
    showNewest();
    // The list stays until the slide ends, so that the player sees it go down.
    holder->tween({.y = sheet.height(),
                   .time = slideTime,
                   .onComplete = [this, shield = ui::touchShield("the log closes")] { holder->removeChildren(); }});
}

void RecordStrip::buildList()
{
    holder->removeChildren();
    const auto plate = createPlate({.parent = holder,
                                    .kind = PlateKind::panel,
                                    .width = sheet.width(),
                                    .height = sheet.height(),
                                    .x = sheet.center().x,
                                    .y = sheet.center().y});
    // While the log is open, Back closes it; the plate goes with the log, and its level with it.
    sceneJump(plate, backLevel::popup, [this] {
        // Back may come while the sheet slides away and the plate still exists; the log then
        // counts as closed already.
        if (isShow)
            close();
    });
    const auto recordAt = [this](int index) -> const Record& { return records.at(static_cast<std::size_t>(index)); };
    const auto heightOf = [=, this](int index) {
        return options.height > 0 ? options.height : naturalHeight(recordAt(index));
    };
    newTableView(holder, {.area = listArea,
                          .rowCount = static_cast<int>(records.size()),
                          .heightOf = heightOf,
                          .buildRow = [=](Handle<Group> row,
                                          int index) { fillRow(row, recordAt(index), index + 1, heightOf(index)); }})
        ->setName("log");
}

Handle<RecordStrip> createRecord(const RecordStripOptions& options)
{
    return options.parent->add<RecordStrip>(options);
}

} // namespace gUI
