// The daily construction and the contribution shop.
#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/flyUp.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/allianceBuildRow.hpp"
#include "scene/map/alliance/mainScreen.hpp"
#include "scene/map/alliance/windows.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace alliance {
namespace {

// Constructions 1 to 3 cost gold and start at once; from 4 on they take an item and ask first.
// Both addRow and tryBuild split on this number, so the table must keep its gold rows in front.
constexpr int goldBuilds = 3;
constexpr float buildRowHeight = 190;
constexpr float margin = 20;
constexpr float buttonWidth = 150;
constexpr float buttonY = 40;

// The button's centre, counted from the middle of the row. For a row 600 wide it is 300 - 20 - 75
// = 205.
float buttonX(float rowWidth)
{
    return rowWidth / 2 - margin - buttonWidth / 2;
}
// The button's left edge, where the text beside it has to end: 300 - 20 - 150 = 130 for a row 600
// wide.
float buttonLeft(float rowWidth)
{
    return rowWidth / 2 - margin - buttonWidth;
}
constexpr Millis gainInterval = 500;
constexpr float shopCellHeight = 300;
// Three columns stand at -196, 0 and 196; with cards 190 wide this leaves a gap of 6 between
// neighbours.
constexpr float cellPitch = 196;
constexpr float cellWidth = 190;
/// What an offer gives stands this far from its card's sides, clear of the frame, and a size smaller than the price.
constexpr float cellMargin = 8, offerNameSize = 17;

// Brings the main screen up to date after a change made in a window. The screen may be absent, and
// then nothing is done. An exchange asks for the notice alone and leaves the full refresh to the
// closing of its window.
void refreshMain(AllianceView& view, bool isNoticeOnly = false)
{
    if (const auto main = view.mainScreen()) {
        if (isNoticeOnly) {
            main->refreshNotice();
            return;
        }
        main->refresh();
        main->refreshNotice();
    }
}

// Lists the day's constructions and starts one. What a row shows follows from `self.buildID` in
// the shared data, so after a change there the list has to be reloaded; the window keeps no copy
// of the day's state.
class BuildWindow : public WindowPopup {
public:
    explicit BuildWindow(AllianceView& view)
        : WindowPopup({.name = "build", .text = "Ежедневное строительство", .height = 1040}),
          view(view),
          rows(serverData().table<AllianceBuildRow>().rows())
    {
        gold = gUI::createAmountPlate({.parent = content,
                                       .name = "gold",
                                       .text = numlib::grouped(userModel().gold),
                                       .path = gUI::resIconPath(Resource::gold),
                                       .y = 30});
        // The number of rows is taken from `rows` once, here; later reloads change what the rows
        // show and not how many there are.
        list = gUI::createRowView({.parent = content,
                                   .area = {area().left, 70, area().right, area().bottom},
                                   .rowNum = static_cast<int>(rows.size()),
                                   .rowHeight = buildRowHeight,
                                   .createItemFunc = [this](Handle<Group> row, int index) { addRow(row, index); }});
        // The role read again after a fault of the line brings the gold the server kept.
        userModel().changed.connect(this, [this] { gold->setText(numlib::grouped(userModel().gold)); });
        // A new day gives the day's construction anew, in the window left open.
        gFunc::everyDay(this, [this] { this->view.data().ofToday(whileShown([this] { showBuilt(); })); });
    }

private:
    // Puts the window in step with the data already received, without any animation. It serves
    // both a new day and the second continuation of a build request.
    void showBuilt()
    {
        list->reload();
        gold->setText(numlib::grouped(userModel().gold));
    }

    void addRow(Handle<Group> row, int index)
    {
        const AllianceBuildRow& build = rows[static_cast<std::size_t>(index)];
        // The id is the place in the table counted from 1, so the order of the table is part of
        // the protocol: reordering its rows would send another construction's number.
        const int buildID = index + 1;
        row->setName(fmt::format("build{}", buildID));
        const float width = area().width();
        gUI::createPlate({.parent = row, .kind = gUI::PlateKind::card, .width = width, .height = buildRowHeight - 14});
        // A gold construction has a picture of its own, found by number, while the others show the
        // item they take. A fourth gold construction would therefore need a `build4.png` as well.
        const bool isGold = buildID <= goldBuilds;
        if (isGold)
            newImage(row, fmt::format("assets/image/alliance/build{}.png", buildID), -width / 2 + 80, 0);
        else
            gUI::createIcon(row, AwardEntry::item(build.costFormat.id), -width / 2 + 80, 0);
        const float textX = -width / 2 + 160;
        ui::newText({.parent = row,
                     .text = build.buildName,
                     .size = 26,
                     .color = gColor::deepYellow,
                     .x = textX,
                     .y = -54,
                     .anchor = anchor::left});
        // The cost runs above the button, the gains beside it.
        const float costWidth = width / 2 - margin - textX;
        const auto caption = ui::newText({.parent = row, .text = "Расходы: ", .size = 20, .color = gColor::muted});
        // An item's cost has no ingot. An empty object takes its place, so that one layout call
        // serves both kinds of cost.
        const layout::Object ingot =
            isGold ? layout::Object{newImageRect(row, gUI::resIconPath(Resource::gold), {30, 30})} : layout::Object{};
        // The text shrinks to what the caption leaves. The 40 taken off covers the ingot's 30 and
        // the two gaps of 4. In a row 600 wide `textX` is -140 and `costWidth` 420, so the amount
        // gets 380 less the caption's width.
        const auto amount =
            ui::newText({.parent = row,
                         .text = isGold ? numlib::grouped(build.costFormat.amount)
                                        : russian::times(getFormatName(build.costFormat), build.costFormat.amount),
                         .size = 20,
                         .color = gColor::green,
                         .fitWidth = costWidth - caption->localBounds().width() - 40});
        layout::row({caption, ingot, amount}, {.gap = 4, .x = textX, .y = -16, .anchor = anchor::left});
        // The gains share their height with the button, so they wrap before its left edge: 130 -
        // 20 + 140 = 250 in a row 600 wide.
        ui::newText({.parent = row,
                     .texts = {{"Эффект: ", gColor::muted}, {gFunc::getAwardToStr(build.rewardFormat)}},
                     .size = 18,
                     .width = buttonLeft(width) - margin - textX,
                     .x = textX,
                     .y = 40,
                     .anchor = anchor::left});
        // With 0 each row offers its button. Otherwise the row of the day's construction carries
        // the mark and the rest carry neither: after construction 2, row 2 reads as built and rows
        // 1 and 3 have no button.
        const int built = view.data().allianceInfo.self.buildID;
        if (built == 0) {
            gUI::createCommonButton({.parent = row,
                                     .name = "make",
                                     .text = "Создать",
                                     .width = buttonWidth,
                                     .height = 56,
                                     .x = buttonX(width),
                                     .y = buttonY,
                                     .onRelease = [this, buildID] { tryBuild(buildID); }});
        } else if (built == buildID) {
            // build finds this text by the name `built` to play the seal on it, so the name must
            // stay the same in both places.
            ui::newText({.parent = row,
                         .name = "built",
                         .text = "Создано",
                         .size = 28,
                         .color = gColor::red,
                         .x = buttonX(width),
                         .y = buttonY});
        }
    }

    // Checks the wait after joining first, so a newcomer is refused before any confirmation opens.
    // Gold constructions then go straight to build, and the others pass through the item dialog.
    void tryBuild(int buildID)
    {
        AllianceViewModel& data = view.data();
        // The difference is in seconds and is divided as a double, so 5400 seconds count as 1.5
        // hours. With a wait of 2 hours that is refused; exactly 2 hours passes.
        const double hours =
            static_cast<double>(timelib::getCurTime() - data.allianceInfo.self.joinAllianceTime) / 3600;
        if (hours < data.settings.buildProtectHours) {
            gUI::toast(fmt::format("Строить можно через {}\nпосле вступления в союз",
                                   russian::counted(data.settings.buildProtectHours, russian::hours)));
            return;
        }
        if (buildID <= goldBuilds) {
            build(buildID);
            return;
        }
        const AllianceBuildRow& buildRow = rows[static_cast<std::size_t>(buildID - 1)];
        // The confirmation names what the construction takes, not always one item.
        gUI::createItemFrame({.prop = buildRow.costFormat.id,
                              .num = buildRow.costFormat.amount,
                              .text1 = "Потратить",
                              .text2 = ", чтобы начать строительство?",
                              .okListener = whileShown([this, buildID, propID = buildRow.costFormat.id] {
                                  // The stock is read when the player confirms and not when the
                                  // dialog opens, since it may have changed in between. `propID`
                                  // is captured by value, so the answer does not lean on the local
                                  // reference to the row.
                                  if (userModel().propNumber(propID) <= 0) {
                                      gUI::toast("Не хватает предметов");
                                      return;
                                  }
                                  build(buildID);
                              })});
    }

    // Sends the request with two continuations. The first celebrates the new construction with a
    // seal and the gains flying up; the second merely shows the current state again. Both end by
    // refreshing the main screen.
    void build(int buildID)
    {
        view.data().reqBuild(buildID, whileShown([this, buildID] {
                                 // The reload has to come before the search below: addRow lays the
                                 // `built` text only once `self.buildID` holds the new
                                 // construction, and the seal and the gains are attached to that
                                 // new row.
                                 list->reload();
                                 const AllianceBuildRow& built = rows[static_cast<std::size_t>(buildID - 1)];
                                 gold->setText(numlib::grouped(userModel().gold));
                                 // The list may have no such row to give, or the row may lack the
                                 // mark. The effects are then left out, while the gold and the
                                 // main screen are still brought up to date.
                                 if (const auto shown = list->row(buildID - 1); shown && shown->find("built")) {
                                     animations::seal(shown->find("built"));
                                     // `k` counts from 1 and the delay is 500 * (k + 1) ms, so the
                                     // gains appear after 1000, 1500, 2000 ms and so on. The first
                                     // second is left to the seal.
                                     for (int k = 1; const AwardEntry& gain : built.rewardFormat) {
                                         const auto line = ui::newText(
                                             {.parent = shown,
                                              .text = getFormatName(gain) + " +" + numlib::grouped(gain.amount),
                                              .color = gColor::green,
                                              .x = buttonX(area().width()),
                                              .y = buttonY});
                                         // All the gains are laid at once on the same spot, so
                                         // they stay hidden until their turn; otherwise they would
                                         // cover one another.
                                         line->setVisible(false);
                                         // The screen keeps the announcements' sounds going when
                                         // the window closes; its texts go with it.
                                         view.content->after(gainInterval * (k + 1), [line] {
                                             gMusic().playEffect("get1");
                                             if (!line)
                                                 return;
                                             line->setVisible(true);
                                             animations::upToDisappera(line, {.y = 100});
                                         });
                                         ++k;
                                     }
                                 }
                                 refreshMain(view);
                             }),
                             whileShown([this] {
                                 showBuilt();
                                 refreshMain(view);
                             }));
    }

    AllianceView& view;
    // Indexed by `buildID - 1` throughout the window.
    std::vector<AllianceBuildRow> rows;
    Handle<gUI::AmountPlate> gold;
    Handle<gUI::RowView> list;
};

// Sells items for personal contribution. The cells run through `offers` and then `previews`, the
// locked offers of the next level. An exchange updates its own cell in place, while a new day or
// the request's second continuation lays the whole list anew.
class ExchangeWindow : public WindowPopup {
public:
    explicit ExchangeWindow(AllianceView& view)
        : WindowPopup({.name = "exchange", .text = "Обмен вклада", .height = 1040}), view(view)
    {
        // This text must exist before showList, which writes the contribution into it.
        contribution = ui::newText({.parent = content, .name = "contribution", .color = gColor::deepYellow, .y = 30});
        showList();
        // Exchanges refresh just the notice of the main screen, so the rest of it catches up here.
        // The handler captures the view and not the window, which is closing when it runs.
        onClosed = [&view] { refreshMain(view); };
        // A new day, and a new week with it, gives the orders anew in the window left open.
        gFunc::everyDay(this, [this] { this->view.data().ofToday(whileShown([this] { showList(); })); });
    }

private:
    // Takes both lists afresh and builds the cells from them. It asks the server for nothing, so
    // the data must be up to date before the call.
    void showList()
    {
        std::tie(offers, previews) = view.data().getExchange();
        showContribution();
        // The view is replaced and not reloaded, because its number of rows is given at creation
        // and a new set of offers may need another.
        list.remove();
        // Offers and previews are counted together and the rows rounded up: 7 cells give (7 + 2) /
        // 3 = 3 rows, and no cells give none.
        const int cells = static_cast<int>(offers.size() + previews.size());
        list = gUI::createRowView({.parent = content,
                                   .area = {area().left, 70, area().right, area().bottom},
                                   .rowNum = (cells + 2) / 3,
                                   .rowHeight = shopCellHeight,
                                   .createItemFunc = [this](Handle<Group> row, int index) {
                                       // The last row asks for three cells too. With 7 cells, row
                                       // 2 asks for 6, 7 and 8, and addCell drops the last two.
                                       for (int column = 0; column < 3; ++column)
                                           addCell(row, index * 3 + column, column);
                                   }});
    }

    // Shows what can be spent against the total, both read from the user model, so it must be
    // called again after an exchange.
    void showContribution()
    {
        contribution->setText(fmt::format("Личный вклад: {}/{}", numlib::grouped(userModel().alliance.contribution),
                                          numlib::grouped(userModel().alliance.contributionAll)));
    }

    // Lays one card. `index` counts through both lists, while `column` merely places the card
    // within its row.
    void addCell(Handle<Group> row, int index, int column)
    {
        const bool isPreview = index >= static_cast<int>(offers.size());
        // This check has to precede the lookup below, which would otherwise read past the end of
        // `previews`.
        if (index >= static_cast<int>(offers.size() + previews.size()))
            return;
        // With 5 offers, index 5 is the first preview. The row is copied, because the button's
        // handler needs it later and showList may have replaced both vectors by then.
        const AllianceExchangeRow offer = isPreview ? previews[static_cast<std::size_t>(index) - offers.size()]
                                                    : offers[static_cast<std::size_t>(index)];
        const auto cell = newGroup(row, (static_cast<float>(column) - 1) * cellPitch, 0);
        cell->setName(fmt::format("offer{}", offer.exchangeID));
        gUI::createPlate(
            {.parent = cell, .kind = gUI::PlateKind::card, .width = cellWidth, .height = shopCellHeight - 20});
        AwardEntry shown = offer.rewardFormat;
        const auto icon = gUI::createIconWithNum({.parent = cell, .award = shown, .showsAmount = false, .y = -60});
        ui::newText({.parent = cell,
                     .text = russian::times(getFormatName(shown), shown.amount),
                     .size = offerNameSize,
                     .fitWidth = cellWidth - 2 * cellMargin,
                     .y = 10});
        ui::newText({.parent = cell,
                     .text = "Вклад: " + numlib::grouped(offer.contribution),
                     .size = 20,
                     .color = gColor::deepYellow,
                     .y = 42});
        // What remains of the limit: 5 allowed and 2 made leave 3.
        const int left = offer.limitTimes - view.data().exchangedTimes(offer.exchangeID);
        const auto badge = gUI::createPlate({.parent = cell,
                                             .name = "left",
                                             .text = numlib::grouped(left),
                                             .kind = gUI::PlateKind::ribbon,
                                             .size = 18,
                                             .x = 58,
                                             .y = -110});
        // The badge is hidden and not left out, so that exchange has a handle to update whatever
        // the count.
        badge->setVisible(left > 0 && !isPreview);
        if (left <= 0)
            gUI::fillGrey(icon);
        if (!isPreview) {
            // The button is laid even when the limit is used up; exchange then answers the press
            // with a message. The handles go along so that this very card can be updated.
            gUI::createCommonButton(
                {.parent = cell,
                 .name = "exchange",
                 .text = "Обмен",
                 .width = 150,
                 .height = 50,
                 .y = 100,
                 .onRelease = [this, offer, cell, badge, icon] { exchange(offer, cell, badge, icon); }});
            return;
        }
        // The next level's offers lie under a dark cover that takes every touch; their name and price show dimmed.
        const auto cover = newRect(cell, Rect::around({}, {cellWidth, shopCellHeight - 20}), Color{0, 0, 0, 0.8f});
        cover->setName("cover");
        cover->liesOver = cell->name();
        common::setNoReturn(cover);
        // The lock sits at the icon's height, -60, and the condition at 100, where an open offer
        // has its button.
        newImage(cell, std::string(gUI::mark::lock), 0, -60);
        ui::newText({.parent = cell,
                     .name = "locked",
                     .text = fmt::format("Условие открытия: уровень союза {}", offer.lv),
                     .size = 20,
                     .color = gColor::deepYellow,
                     .width = 180,
                     .y = 100});
    }

    // Counts the remaining exchanges again at the press, because the card may have been laid
    // before earlier exchanges. At zero no request is sent.
    void exchange(const AllianceExchangeRow& offer, Handle<Group> cell, Handle<gUI::Plate> badge,
                  Handle<gUI::AwardCell> icon)
    {
        const int left = offer.limitTimes - view.data().exchangedTimes(offer.exchangeID);
        if (left <= 0) {
            gUI::toast("Лимит обменов исчерпан");
            return;
        }
        // The first continuation changes this card alone. Calling showList here would remove the
        // cell that the award effect is attached to. The second continuation has no effect to
        // keep, so it lays the list anew.
        view.data().reqExchange(offer, whileShown([this, offer, cell, badge, icon] {
                                    // The count is taken after the request, so it includes this
                                    // exchange: when 1 was left it is now 0, which hides the badge
                                    // and greys the icon.
                                    const int now = offer.limitTimes - view.data().exchangedTimes(offer.exchangeID);
                                    badge->setText(numlib::grouped(now));
                                    badge->setVisible(now > 0);
                                    showContribution();
                                    gUI::createAwardFullEffect(
                                        {.parent = cell, .awards = {offer.rewardFormat}, .y = 100});
                                    if (now <= 0)
                                        gUI::fillGrey(icon);
                                    refreshMain(view, true);
                                }),
                                whileShown([this] {
                                    showList();
                                    refreshMain(view, true);
                                }));
    }

    AllianceView& view;
    std::vector<AllianceExchangeRow> offers;
    std::vector<AllianceExchangeRow> previews;
    Handle<Text> contribution;
    Handle<gUI::RowView> list;
};

} // namespace

// The window is added in the continuation of `ofToday`, because its rows read `self.buildID` as it
// stands and would otherwise show an earlier day's construction.
void openBuildWindow(AllianceView& view)
{
    view.data().ofToday(view.content->whileShown([&view] { view.content->add<BuildWindow>(view); }));
}

// Waits for the day's data in the same way; here the constructor itself reads the offers through
// showList, so opening the window sooner would lay outdated ones.
void openExchangeWindow(AllianceView& view)
{
    view.data().ofToday(view.content->whileShown([&view] { view.content->add<ExchangeWindow>(view); }));
}

} // namespace alliance
