/*
 * Lays the servants out as a scrolling table of cards, three to a row, under a header with counts
 * and a sort control. The id list servantIDs drives everything: rows are cut from it by index, the
 * header counts from it, and choosing an order replaces it and reloads the table. It is therefore
 * filled before anything is built. The sketch constructor builds the same frame, cards and header,
 * but no table and no handlers for the cards.
 */
#include "scene/home/servants/rosterPage.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/userModel.hpp"
#include "scene/home/servants/servantViewModel.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/maskLayer.hpp"
#include "ui/press.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

#include <cmath>

namespace servants {
namespace {

constexpr float headerY = 152;
constexpr Rect listArea{0, 200, stageSize.width, stageSize.height};
constexpr int columns = 3;
constexpr Size cell{238, 280};
constexpr float sortX = 590;
constexpr float sortWidth = 260;
/// The roster is shaded under the open orders, which read as a window of their own.
constexpr float orderShade = 0.5f;
// The pitch of one row in the dropdown: a plate of 56 and the column's gap of 6.
constexpr float orderHeight = 62;
constexpr std::string_view highlightPath = "assets/image/image9/image64.png";
constexpr std::string_view exiledMark = "assets/image/scene/exile/other/5.png";

struct OrderChoice {
    ServantOrder order;
    std::string_view text;
};
constexpr OrderChoice orderChoices[] = {
    {ServantOrder::totalAttr, "Характеристики"},
    {ServantOrder::books, "Способности"},
    {ServantOrder::force, "Мощь"},
    {ServantOrder::brains, "Интеллект"},
    {ServantOrder::political, "Политика"},
    {ServantOrder::charm, "Харизма"},
};

/// The card as it stands, without its highlight and its touch; the exiled are grey and marked.
Handle<Group> newCard(Handle<Group> row, int servantID, Point place)
{
    // The card and the mark hang from one named holder, so that addCard can attach the highlight,
    // the dot and the touch to it.
    const auto holder = newGroup(row, place.x, place.y);
    holder->setName(fmt::format("servant{}", servantID));
    const auto card = figures::servant::newCardImg(holder, servantOf(servantID));
    // Only the card is turned grey. The mark is a sibling added after it, so it keeps its colours.
    if (userModel().exileServants.contains(servantID)) {
        card->setGray(true);
        newImage(holder, exiledMark, 0, 30)->setName("exiled");
    }
    return holder;
}

} // namespace

// The order `none` goes with the label's first text; the list and the header both read servantIDs,
// so it is set before the body runs.
RosterPage::RosterPage(const gUI::Rules& rules, Callback<int> onOpen, Callback<> onClose)
    : onOpen(std::move(onOpen)), servantIDs(getUnLockServantsBySort(ServantOrder::none))
{
    const auto content = addFrame(rules, std::move(onClose));
    // The list goes in before the header, so the header is the later child and lies over the rows.
    createServantList(content);
    addHeader(content);
}

RosterPage::RosterPage(Sketch, const gUI::Rules& rules) : servantIDs(getUnLockServantsBySort(ServantOrder::none))
{
    const auto content = addFrame(rules, {});
    // Rounded up, so that a row cut off by the lower edge counts as well: a height of 1000 would
    // give ceil(1000 / 280) = 4 rows, or 12 cards.
    const auto rowsInView = static_cast<std::size_t>(std::ceil(listArea.height() / cell.height));
    const auto cards = newGroup(content);
    // All cards share one place, since only their pictures matter here. The smaller bound keeps a
    // short roster from being read past its end.
    for (std::size_t i = 0; i < std::min(servantIDs.size(), rowsInView * columns); ++i)
        newCard(cards, servantIDs[i], {});
    addHeader(content);
}

Handle<Group> RosterPage::addFrame(const gUI::Rules& rules, Callback<> onClose)
{
    setName("roster");
    return gUI::createScreenFrame({.parent = this,
                                   .text = "Советники",
                                   .path = "assets/image/servants/roster.jpg",
                                   .rules = rules,
                                   .ruleStyle = 1,
                                   .onClose = std::move(onClose)})
        ->content;
}

void RosterPage::addHeader(Handle<Group> parent)
{
    gUI::createPlate({.parent = parent, .width = 730, .height = 88, .x = stageCenter.x, .y = headerY});
    addCounts(parent);
    addSortControl(parent);
}

void RosterPage::addCounts(Handle<Group> parent)
{
    // servantIDs is this same list with the exiled added, so the difference is the number of
    // exiled: 20 ids with 17 present leave 3.
    const std::size_t present = userModel().getNotExileServants().size();
    const auto line = [=](std::string text, std::size_t count) {
        return gUI::createValueLine(
            {.parent = parent, .text = std::move(text), .value = numlib::grouped(count), .valueColor = gColor::yellow});
    };
    layout::column({line("Советников: ", present), line("В ссылке: ", servantIDs.size() - present)},
                   {.gap = 4, .x = 34, .y = headerY, .anchor = anchor::left});
}

void RosterPage::addSortControl(Handle<Group> parent)
{
    const auto control = newGroup(parent, sortX, headerY);
    // The pill's text is also the record of the chosen order, as showOrders compares it with each
    // choice. The first text matches none of them, so no row is marked until an order has been
    // picked.
    orderLabel = gUI::createPlate(
        {.parent = control, .text = "По умолчанию", .kind = gUI::PlateKind::pill, .width = sortWidth, .height = 52});
    orderLabel->label->setX(-20);
    // The arrow at the pill's end opens the same list: one control.
    gUI::createRoundButton({.parent = control,
                            .glyph = gUI::Glyph::down,
                            .diameter = 56,
                            .x = sortWidth / 2 - 24,
                            .onRelease = [this] { showOrders(); }})
        ->liesOver = "sort";
    gFunc::setTap(orderLabel, [this] { showOrders(); }, {.name = "sort", .pressedScale = 1});
}

void RosterPage::showOrders()
{
    dropdown = newGroup(this);
    dropdown->setName("orders");
    // A touch anywhere else on the shade puts the dropdown away.
    ui::newMaskLayer(dropdown, orderShade)->onRelease = [this] { dropdown.remove(); };
    gUI::sceneJump(dropdown, backLevel::popup, [this] { dropdown.remove(); });
    // The height is six rows of 62 and a margin of 40, or 412. It follows the number of choices by
    // itself.
    const auto plate = gUI::createPlate({.parent = dropdown,
                                         .name = "choices",
                                         .kind = gUI::PlateKind::panel,
                                         .width = sortWidth,
                                         .height = orderHeight * std::size(orderChoices) + 40,
                                         .x = sortX,
                                         .y = headerY + 34,
                                         .anchor = anchor::top});
    layout::Objects rows;
    for (const OrderChoice& choice : orderChoices) {
        // Choices are told apart by their text, so no two of them may read the same.
        const bool isChosen = orderLabel->label->text() == choice.text;
        rows.push_back(gUI::createPlate({.parent = plate,
                                         .text = std::string(choice.text),
                                         .kind = isChosen ? gUI::PlateKind::chosen : gUI::PlateKind::card,
                                         .width = sortWidth - 40,
                                         .height = orderHeight - 6}));
        // Capturing `choice` by reference is sound because it refers to an element of the constant
        // array, which outlives this function and the dropdown.
        gFunc::setTap(rows.back(),
                      [&choice, this] {
                          dropdown.remove();
                          orderLabel->label->setText(std::string(choice.text));
                          // The ids must change before the reload, because buildRow reads
                          // servantIDs afresh for each row. The row count is not set again, so the
                          // new order has to hold as many ids as the old one.
                          servantIDs = getUnLockServantsBySort(choice.order);
                          list->scrollToStart();
                          refreshServant();
                      },
                      {.pressedScale = 0.96f});
    }
    layout::column(rows, {.gap = 6});
}

void RosterPage::createServantList(Handle<Group> parent)
{
    std::vector<int> joined;
    // The newcomers are taken out of the record as they are read, so they are announced once. The
    // check for an empty list spares the record an edit that would change nothing.
    if (!userModel().needShowServantRed.empty())
        userModel().edit([&](PlayerRecord& record) { joined = std::exchange(record.needShowServantRed, {}); });
    newcomers.insert(joined.begin(), joined.end());
    // Searching backwards finds the newcomer who stands last in the shown order, not the one who
    // joined last. With nobody new the result is rend().
    const auto lastNewcomer = std::find_first_of(servantIDs.rbegin(), servantIDs.rend(), joined.begin(), joined.end());

    const int count = static_cast<int>(servantIDs.size());
    // The second bound ends a short last row: with 7 servants, row 2 gets index 6 alone. Columns
    // 0, 1 and 2 stand 238 left of the centre, on it and 238 right of it.
    const auto buildRow = [this](Handle<Group> row, int index) {
        for (int column = 0; column < columns && index * columns + column < std::ssize(servantIDs); ++column)
            addCard(row, servantIDs[index * columns + column],
                    {stageCenter.x + cell.width * static_cast<float>(column - 1), cell.height / 2});
    };
    // Names the files that the row's cards will draw, so it must follow newCard and addCard: a
    // picture added there belongs here too.
    const auto picturesOf = [this](int index) {
        std::vector files{std::string(highlightPath)};
        for (int column = 0; column < columns && index * columns + column < std::ssize(servantIDs); ++column) {
            const int servantID = servantIDs[index * columns + column];
            auto card = figures::servant::cardPictures(servantOf(servantID));
            files.insert(files.end(), card.begin(), card.end());
            if (userModel().exileServants.contains(servantID))
                files.emplace_back(exiledMark);
        }
        return files;
    };
    // The row count is rounded up: 7 servants give (7 + 2) / 3 = 3 rows, and none give 0.
    list = newTableView(parent, {.area = listArea,
                                 .rowCount = (count + columns - 1) / columns,
                                 .rowHeight = cell.height,
                                 .buildRow = buildRow,
                                 .picturesOf = picturesOf,
                                 .padding = {.top = 6, .bottom = 14}});
    list->setName("list");
    // The step is read while the list is being built, before ServantView::create runs the check
    // for this same step.
    list->setIsLocked(gGuide().guideID() == guideStep::openServants);
    // The reverse position is turned back into an index: for index 7 of 10, rend() - lastNewcomer
    // is 8, less 1 is 7, and 7 / 3 is row 2.
    if (lastNewcomer != servantIDs.rend())
        list->scrollToRow(static_cast<int>(servantIDs.rend() - lastNewcomer - 1) / columns, {.edge = ScrollEdge::end});
}

void RosterPage::addCard(Handle<Group> row, int servantID, Point place)
{
    const auto holder = newCard(row, servantID, place);
    // The exiled get no highlight, no dot and no touch, so onOpen is never called for them from
    // here.
    if (userModel().exileServants.contains(servantID))
        return;
    const Servant& servant = servantOf(servantID);

    const auto highlight = newImage(holder, highlightPath, 0, -4);
    // The highlight is created after the card and has to be sent behind it. It stays invisible
    // until a hover or the newcomer's blink.
    highlight->toBack();
    highlight->setAlpha(0);
    // erase() tells whether the id was still waiting, and removes it, so a card built again by
    // scrolling or a reload does not blink twice.
    if (newcomers.erase(servantID) > 0)
        highlight->tween({.alpha = 1, .iterations = 4, .isYoyo = true});
    // The dot is worked out when the card is built. It changes only when the row is built anew, as
    // refreshServant does.
    gUI::setRedDot(holder, isCanShowRed(servant), Point{96, -120});
    ui::trackPress(holder, {.onHover = [highlight](bool isOver) { highlight->setAlpha(isOver ? 1 : 0); },
                            .onRelease =
                                [=, this] {
                                    gMusic().playEffect("button");
                                    onOpen(servantID);
                                }});
}

} // namespace servants
