/*
 * Builds the popup that takes a worship, the notice after it and the page that follows the
 * worshipped alliance, all over one WarViewModel. In the popup a row's button asks for
 * confirmation, checks the gold and sends reqAdmire; the answer closes the popup, runs the
 * caller's callback and opens the notice. The page draws a summary and one WorshipRow for each
 * schedule tip, then drives them from a single timer: a RoundWatch tells which boundary has been
 * crossed, and that decides between fetching the records again and merely redrawing.
 * refreshSummary sets the count of rounds that the timer and the first scroll rely on.
 */
#include "scene/active/war/worship.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/allianceRow.hpp"
#include "scene/active/war/warLooks.hpp"
#include "scene/active/war/worshipRow.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace war {
namespace {

// Both windows share one size; the title is the path of a picture, so it must name art and not
// hold the words themselves.
WindowOptions windowOf(std::string_view name, std::string_view title)
{
    return {.name = std::string(name), .titlePath = artPath(title), .width = 690, .height = 1080};
}

constexpr float admireRowHeight = 180;
/// The popup's list is built this many rows at a time, so that a long one does not stall its opening.
constexpr int rowsPerBatch = 5;
// Height kept free under both lists for the rules. The list areas end at room.bottom - footHeight
// and the text starts 10 below that, so longer rules need a larger value here.
constexpr float footHeight = 130;
constexpr Color valueColor = Color::rgb(0x2dbf00);

/// The rules at the foot of a window, over its bottom edge.
void addFoot(Handle<Group> content, Rect room, std::string text)
{
    ui::newText({.parent = content,
                 .name = "rules",
                 .text = std::move(text),
                 .size = 17,
                 .color = gColor::gray2,
                 .width = room.width() - 20,
                 .x = room.left + 10,
                 .y = room.bottom - footHeight + 10,
                 .anchor = anchor::topLeft});
}

} // namespace

WorshipPopup::WorshipPopup(WarViewModel& model, Callback<> onWorshipped)
    : WindowPopup(windowOf("worship", "worshipTitle")), model(model), onWorshipped(std::move(onWorshipped))
{
    const Rect room = area();
    // The number of rows is fixed here, while each row is filled from model.allianceList when the
    // list asks for it, so the alliances must stay in the model, in the same order, until the rows
    // are built.
    gUI::createRowView({.parent = content,
                        .name = "alliances",
                        .area = {room.left, room.top, room.right, room.bottom - footHeight},
                        .rowNum = static_cast<int>(model.allianceList.size()),
                        .rowHeight = admireRowHeight,
                        .delayRow = rowsPerBatch,
                        .createItemFunc = [this](Handle<Group> row, int index) { refreshAlliancelist(row, index); }});
    addFoot(content, room,
            "1. В день подготовки игроки, которые не участвуют в событии, могут поклониться одному из союзов-"
            "участников. Когда битвы начнутся, выбрать союз будет нельзя.\n"
            "2. Поклонившийся получает монеты лавки по числу побед выбранного союза.");
}

// Positions are relative to the middle of the row: x runs from -width / 2 to width / 2 and y grows
// downwards. The name at -60 thus stands above the four lines, which fall at -26, 0, 26 and 52.
void WorshipPopup::refreshAlliancelist(Handle<Group> row, int index)
{
    const AdmireRow& alliance = model.allianceList.at(static_cast<std::size_t>(index));
    const float width = area().width();
    row->setName("alliance" + std::to_string(index + 1));
    newImageRect(row, artPath("worshipCard"), {width - 10, admireRowHeight - 12}, 0, 0);
    // The medal follows the place in the list, counted from 1, so the order of model.allianceList
    // is what the player sees as the ranking.
    gUI::createRankMedal(row, index + 1, -width / 2 + 56, 0);
    const float left = -width / 2 + 110;
    ui::newText({.parent = row,
                 .name = "name",
                 .text = alliance.name + " (ур. " + numlib::grouped(alliance.lv) + ")",
                 .size = 23,
                 .color = gColor::yellow1,
                 .fitWidth = 420,
                 .x = left,
                 .y = -60,
                 .anchor = anchor::left});
    const auto table = serverData().tables().table<AllianceRow>();
    // The limit of members comes from the table row of the alliance's level. The pointer is null
    // for a level the table lacks, and the limit then reads 0.
    const AllianceRow* level = table.find(alliance.lv);
    const std::pair<std::string, std::string> lines[] = {
        {"Глава союза: ", alliance.leader},
        {"Сервер: ", gFunc::getPlatQu(alliance.areaType)},
        {"Общее влияние: ", numlib::Y(alliance.influence)},
        {"Участников: ", numlib::grouped(alliance.members) + "/" + numlib::grouped(level ? level->maxNum : 0)}};
    for (std::size_t line = 0; line < std::size(lines); ++line)
        ui::newText({.parent = row,
                     .name = "line" + std::to_string(line + 1),
                     .texts = {{lines[line].first}, {lines[line].second, valueColor}},
                     .size = 18,
                     .fitWidth = 380,
                     .x = left,
                     .y = -26 + 26 * static_cast<float>(line),
                     .anchor = anchor::left});
    // The handler holds its own copy of the alliance, so a later change to model.allianceList
    // cannot leave it with a dangling reference.
    gUI::createCommonButton({.parent = row,
                             .name = "worship",
                             .text = "Поклон",
                             .btnType = gUI::Btn::gold,
                             .width = 150,
                             .height = 58,
                             .x = width / 2 - 95,
                             .y = 30,
                             .onRelease = [this, alliance] { worship(alliance); }});
}

// Runs in three steps, each inside the callback of the one before: the question, the request once
// it is confirmed, and the closing once the request is answered.
void WorshipPopup::worship(const AdmireRow& alliance)
{
    // Read once and captured, so that the sum in the question and the sum compared with the gold
    // on confirmation are the same.
    const Amount price = model.schedule().base().worshipPrice;
    gUI::newCreateItemFrame({.format = AwardEntry::resource(Resource::gold, userModel().gold),
                             .num = price,
                             .text1 = "Потратить ",
                             .text2 = fmt::format(" {}, ", russian::agreeingAfterCount(price, russian::goldIngots)),
                             .text3 = "чтобы поклониться союзу «",
                             .text4 = alliance.name,
                             .text5 = "»?",
                             .okListener = whileShown([this, alliance, price] {
                                 // The gold is read again here, as it may have changed while the
                                 // question was open. A balance equal to the price is enough: at a
                                 // price of 50, a player with 50 goes on, while one with 49 is
                                 // sent to the recharge and no request is made.
                                 if (price > userModel().gold) {
                                     gUI::gotoRecharge();
                                     return;
                                 }
                                 model.reqAdmire(alliance.allianceID, alliance.areaType, whileShown([this] {
                                                     gMusic().playEffect("button");
                                                     // The closing callback gets copies of the parent and
                                                     // of onWorshipped and does not capture the popup, so
                                                     // it does not depend on the popup's members while
                                                     // that is going away.
                                                     const Handle<Group> parent = this->parent();
                                                     const auto worshipped = onWorshipped;
                                                     closeAtOnce([parent, worshipped] {
                                                         // The caller's callback goes first, so the notice is
                                                         // added to the parent after anything that callback
                                                         // puts there.
                                                         worshipped();
                                                         openWorshipNotice(parent);
                                                     });
                                                 }));
                             })});
}

// The notice hangs on the given parent and not on the popup, so it can outlast the popup that led
// to it. It needs nothing from the model.
void openWorshipNotice(Handle<Group> parent)
{
    class Notice : public Popup {
    public:
        Notice() : Popup({.closesOnTap = true})
        {
            setName("worshipNotice");
            newImage(panel, artPath("worshipNotice"));
            ui::newStrokeText({.parent = panel,
                               .name = "title",
                               .text = "Вы уже поклонились",
                               .size = 28,
                               .color = gColor::yellow1,
                               .y = -60});
            ui::newText({.parent = panel,
                         .name = "text",
                         .text = "Чем больше побед у союза, которому вы поклонились, тем больше монет лавки вы "
                                 "получите",
                         .size = 21,
                         .width = 520,
                         .y = 30});
        }
    };
    parent->add<Notice>();
}

// The order of the body matters: the summary group must exist before refreshSummary fills it, that
// call must set `counted` before firstScroll reads it, and the rows and the content size must be
// in place before the scroll.
WorshipPage::WorshipPage(WarViewModel& model, Callback<> onClose)
    : WindowPopup(windowOf("worshipPage", "worshipPageTitle")),
      model(model),
      watch(model.schedule(), timelib::getCurTime())
{
    onClosed = std::move(onClose);
    const Rect room = area();
    const AdmireInfo& info = model.myAdmireInfo;
    ui::newText({.parent = content,
                 .name = "allianceName",
                 .texts = {{"Название союза: "}, {info.name, gColor::yellow1}},
                 .size = 21,
                 .fitWidth = 380,
                 .x = room.left + 10,
                 .y = room.top + 20,
                 .anchor = anchor::left});
    ui::newText({.parent = content,
                 .name = "server",
                 .texts = {{gFunc::getPlatString(info.areaType), gColor::yellow1}},
                 .size = 21,
                 .x = room.right - 10,
                 .y = room.top + 20,
                 .anchor = anchor::right});
    // A group of its own lets refreshSummary clear and redraw the figures without touching the
    // name, the server and the rules.
    summary = newGroup(content);
    refreshSummary();
    addFoot(content, room,
            "1. Когда союз, которому вы поклонились, побеждает, монеты лавки за его победы можно получить на этой "
            "странице\n"
            "2. Чем больше битв выиграл союз, тем больше монет лавки вы получите.");
    // With no records the page stays still: it gets no list, no rows and no timer, and
    // firstScroll, which needs `list`, is not reached.
    if (model.myAdmireLogbush.empty()) {
        ui::newText({.parent = content,
                     .name = "empty",
                     .text = "Союз, которому вы поклонились, ещё не сражался",
                     .size = 22,
                     .color = gColor::gray2,
                     .width = room.width() - 80});
        return;
    }
    list = newScrollView(content, {.area = {room.left, room.top + 100, room.right, room.bottom - footHeight}});
    list->setName("rounds");
    const auto& tips = model.schedule().tips();
    // Rows follow the schedule's tips and not the records, so rounds still to come and truces have
    // a row too. Row numbers count from 1.
    for (std::size_t index = 0; index < tips.size(); ++index) {
        auto row =
            list->content()->add<WorshipRow>(model, *this, tips[index], static_cast<int>(index) + 1, room.width());
        // Rows are placed by their middle, hence the half: index 0 lies at 0.5 row heights and
        // index 2 at 2.5.
        row->setPosition({room.width() / 2, worshipRowHeight * (static_cast<float>(index) + 0.5f)});
        rows.push_back(row);
    }
    list->setContentSize(Size{room.width(), worshipRowHeight * static_cast<float>(rows.size())});
    gFunc::everySecond(this, [this] { tick(); });
    firstScroll();
}

// Can be called again at any time, since it empties the group first. A WorshipRow also calls it
// once its points have been claimed.
void WorshipPage::refreshSummary()
{
    summary->removeChildren();
    const Rect room = area();
    const AdmireInfo& info = model.myAdmireInfo;
    counted = model.schedule().marks(timelib::getCurTime()).counted;
    std::string rank = numlib::grouped(info.rank);
    const int size = model.schedule().base().playoffSize;
    // A rank of 0 means that the record has none, so the entry list is tried next. If the alliance
    // is not listed there, a list of exactly playoffSize entries gives that size as a lower bound:
    // with 32 entries and a size of 32 the text is "32+". A list of another length gives "100+".
    if (info.rank == 0) {
        const EntryRow* listed = model.entryOf(model.admiredAlliance);
        rank = listed                                ? numlib::grouped(listed->position)
               : std::ssize(model.enterData) == size ? numlib::grouped(size) + "+"
                                                     : "100+";
    }
    const std::pair<std::string, std::string> lines[] = {{"Рейтинг события: ", rank},
                                                         {"Общее влияние союза: ", numlib::Y(info.influence)},
                                                         {"Побед союза: ", numlib::grouped(info.wins)}};
    // The middle column is the widest, and its text is fitted to 270, so it ends at 500, just
    // short of the third column at 510. The first ends at 210, before the second at 230.
    const float columns[] = {room.left + 10, room.left + 230, room.left + 510};
    for (std::size_t line = 0; line < std::size(lines); ++line)
        ui::newText({.parent = summary,
                     .name = "summary" + std::to_string(line + 1),
                     .texts = {{lines[line].first}, {lines[line].second, valueColor}},
                     .size = 19,
                     .fitWidth = line == 1 ? 270.0f : 200.0f,
                     .x = columns[line],
                     .y = room.top + 62,
                     .anchor = anchor::left});
}

// Crossing a counting boundary needs new records from the server, while crossing a locking one
// only changes how the known data is shown.
void WorshipPage::tick()
{
    const auto [isCounted, isLocked] = watch.crossed(timelib::getCurTime());
    // The exchange runs only when isCounted is true, and it sets the flag as it tests it, so a
    // second request is not sent while one is under way.
    if (isCounted && !std::exchange(isFetching, true)) {
        model.reqAllianceLogbush(whileShown([this] {
            isFetching = false;
            // Must come before the loop, which compares with the new `counted`. With `counted` at
            // 3, rows 3 and up are rebuilt, while 1 and 2 keep what they show.
            refreshSummary();
            for (const auto& row : rows)
                if (row->number() >= counted)
                    row->refresh();
        }));
    } else if (isLocked) {
        refreshSummary();
        for (const auto& row : rows)
            row->refresh();
    }
    // Comes after the redraw because WorshipRow::refresh hides the countdown; ticking in the same
    // pass brings it back at once.
    for (const auto& row : rows)
        row->tick();
}

// Picks the row to start at. With 10 rows, an award state of 3 puts row 3 on top (top = 2), and a
// state of 1 stays at the start. With a state of 0 the count decides: 5 counted rounds give top =
// 5, while 8 are held to 6, so that the last four rows fill the view. A list of four rows or fewer
// does not move.
void WorshipPage::firstScroll()
{
    const int awarded = model.getAwardState(), count = static_cast<int>(rows.size());
    constexpr int rowsShown = 4;
    int top = 0;
    if (awarded > 1 && awarded < count - rowsShown)
        top = awarded - 1;
    else if (awarded != 1 && count > rowsShown)
        top = counted <= count - rowsShown ? counted : count - rowsShown;
    // The offset is negative because the content moves up to bring a lower row into view.
    list->scrollToPosition({.y = -worshipRowHeight * static_cast<float>(top), .time = 1000});
}

} // namespace war
