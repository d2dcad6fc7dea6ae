/*
 * Lists the academy's levels as rows and lets the player raise the next one. The levels are joined
 * with their books once, at construction, while the progress is read from the view model each time
 * a row is built. A press on the button goes through research to the server, then to a seal over
 * the row and to announce, which shows the gains and finally calls refreshRow. Until that last
 * step the list still shows the old progress, apart from the marks that research changes by hand.
 * The touch shield spans the time from the reply to the last announced line.
 */
#include "scene/map/academy/researchPopup.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/bookIcon.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/academyLvRow.hpp"
#include "rules/tables/rows/bookRow.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace academy {
namespace {

constexpr float headHeight = 60;
constexpr float rowHeight = 150;
constexpr float iconX = -252;
constexpr float textX = -186;
constexpr float textWidth = 320;
constexpr float controlX = 228;
/// The digit style of a specialty is this plus its number.
constexpr int specialtyDigits = 44;
constexpr std::string_view doneMark = "assets/image/academy/studied.png";

/// The level's digits are in the colours of its book.
int digitsOf(const BookInfo& level)
{
    return specialtyDigits + static_cast<int>(level.specialtyID);
}
constexpr Millis lineInterval = 200;
constexpr Millis rebuildDelay = 600;

// Joins each level with the book named by the first entry of its reward, in the order of the level
// table. That order is also the order of the rows.
std::vector<BookInfo> getBookInfo()
{
    std::vector<BookInfo> levels;
    const auto books = serverData().table<BookRow>();
    for (const AcademyLvRow& row : serverData().table<AcademyLvRow>()) {
        const BookRow& book = books.at(row.rewardFormat.empty() ? 0 : row.rewardFormat.front().id);
        levels.push_back({row.academyLv, row.academyExp, book.bookID, book.name, book.specialtyID});
    }
    return levels;
}

} // namespace

ResearchPopup::ResearchPopup(AcademyViewModel& model)
    : WindowPopup({.name = "levels", .text = "Исследования", .width = 690, .height = 1000}),
      model(model),
      levels(getBookInfo())
{
    gUI::holdBack(this);
    experience = gUI::createValueLine({.parent = content,
                                       .name = "experience",
                                       .text = "Опыт академии: ",
                                       .size = 26,
                                       .valueColor = gColor::green,
                                       .y = headHeight / 2 - 6,
                                       .anchor = anchor::center});
    // Leaves the top 60 for the experience line, which stays in place while the list scrolls.
    Rect room = area();
    room.top += headHeight;
    // A row's index is an index into `levels`. That vector keeps its size after construction, and
    // refreshRow passes exactly that size, so the callbacks stay within it.
    list = gUI::createRowView({.parent = content,
                               .area = room,
                               .rowHeight = rowHeight,
                               .isTableView = true,
                               .createItemFunc = [this](Handle<Group> row, int index) { buildRow(row, levels[index]); },
                               .picturesOf = [this](int index) { return rowPictures(levels[index]); }});
    refreshRow();
}

void ResearchPopup::refreshRow()
{
    // Rereads the experience and rebuilds every row, so it is the one call needed after the model
    // has changed.
    const auto count = static_cast<int>(levels.size());
    experience->setValue(numlib::grouped(model.academyExp));
    list->reload(count);
    // Aims two below the current level, so that rows already done stay visible above the next one:
    // level 5 gives 3. Levels 0 to 2 all give 0, because the lower bound keeps the result from
    // going negative. The upper bound is `count + 2`, so the range remains valid even for an empty
    // table.
    list->scrollToRow(std::clamp(model.academyLevel, 2, count + 2) - 2, 1000);
}

// Has to match what buildRow draws. The lock and the done mark are both listed whatever the row's
// state, because that state changes with the academy's level while the row's index does not.
std::vector<std::string> ResearchPopup::rowPictures(const BookInfo& level) const
{
    auto files = gUI::numImgPictures(numlib::grouped(level.academyLv), digitsOf(level));
    files.insert(files.end(),
                 {figures::bookIconPath(level.specialtyID), std::string(gUI::mark::lock), std::string(doneMark)});
    return files;
}

void ResearchPopup::buildRow(Handle<Group> row, const BookInfo& level)
{
    // At academy level 4, row 4 is done, row 5 is next and row 6 is locked. A row can't be done
    // and next at once.
    const bool isDone = level.academyLv <= model.academyLevel;
    const bool isNext = level.academyLv - 1 == model.academyLevel;
    const auto card = gUI::createPlate({.parent = row,
                                        .name = fmt::format("level{}", level.academyLv),
                                        .kind = isNext ? gUI::PlateKind::chosen : gUI::PlateKind::card,
                                        .width = area().width(),
                                        .height = rowHeight - 10});
    figures::createBookIcon(card, level.specialtyID)->setPosition(iconX, -6);
    gUI::createNumImg(
        {.parent = card, .text = numlib::grouped(level.academyLv), .imgType = digitsOf(level), .x = iconX, .y = 42});
    // A locked row stops here, before the `done` mark and the `raise` button exist. Only the next
    // row has a button, so research can look up both names on its card.
    if (!isDone && !isNext) {
        ui::newText({.parent = card, .text = "Пока закрыто", .size = 24, .x = textX, .anchor = anchor::left});
        newImage(card, gUI::mark::lock, controlX);
        card->setTint(gColor::gray);
        return;
    }

    layout::Objects lines{ui::newText({.parent = card,
                                       .text = "После повышения: книга «" + level.name + "» у всех советников +1 ур.",
                                       .size = 20,
                                       .color = isDone ? gColor::deepYellow : gColor::lightWhite,
                                       .width = textWidth,
                                       .anchor = anchor::left})};
    // Created for the next level too, but hidden: research needs it in place as the target of its
    // seal.
    const auto mark = newImage(card, doneMark, controlX);
    mark->setName("done");
    mark->setVisible(isDone);
    if (isNext) {
        // Only colours the price. The button is there either way, and research explains a shortage
        // when it is pressed.
        const bool isAffordable = level.academyExp <= model.academyExp;
        lines.push_back(gUI::createValueLine({.parent = card,
                                              .text = "Нужно для повышения: ",
                                              .value = numlib::grouped(level.academyExp),
                                              .size = 19,
                                              .valueColor = isAffordable ? gColor::green : gColor::warning,
                                              .width = textWidth}));
        // The capture copies the level as well as the card's handle, so the press does not depend
        // on the reference given to buildRow.
        gUI::createCommonButton({.parent = card,
                                 .name = "raise",
                                 .text = "Повысить",
                                 .width = 156,
                                 .height = 56,
                                 .x = controlX,
                                 .onRelease = [=, this] { research(level, card); }});
    }
    layout::column(lines, {.gap = 8, .x = textX, .anchor = anchor::left});
}

void ResearchPopup::research(const BookInfo& level, Handle<Group> card)
{
    // Stops before the request when the experience is short; having exactly the price is enough.
    if (model.academyExp < level.academyExp) {
        gUI::toast("Не хватает опыта академии");
        return;
    }
    // Worked out before the request, while the card certainly exists. The announced lines belong
    // to the popup and not to the row, so they need a stage position that outlives the card.
    const Point at = card->localToStage({textX + textWidth / 2, 30});
    // The callback holds its own copy of `level`. The reference passed in belongs to the button's
    // handler, which can go with its row before the reply comes.
    model.reqReserch(whileShown([=, this] {
        // A list that was still moving may have dropped the row by now.
        if (!card)
            return announce(level, at);
        // Held from here until announce releases it, so that no touch disturbs the seal and the
        // lines that follow.
        shield = ui::touchShield("academy research");
        // The level is already raised on the server, so the button must not stay for a second
        // press.
        card->find("raise").remove();
        const auto mark = card->find("done");
        // The mark is checked again at the end of the effect, since the row may be gone by then.
        // The announcement is made in either case, because it also releases the shield and
        // rebuilds the list.
        animations::sealEffect({.group = this, .path = std::string(doneMark), .obj = mark, .onListener = [=, this] {
                                    if (mark)
                                        mark->setVisible(true);
                                    announce(level, at);
                                }});
    }));
}

void ResearchPopup::announce(const BookInfo& level, Point at)
{
    gUI::toast("Уровень повышен");
    int shown = 0;
    // Servants without the book are skipped and take no time slot, so the lines follow each other
    // without gaps. Three servants with the book give delays of 0, 200 and 400 ms.
    for (const auto& [servantID, servant] : userModel().servants) {
        if (!servant.findBook(level.bookID))
            continue;
        after(lineInterval * shown++, [=, this, text = getServantName(servantID) + ": «" + level.name + "» +1"] {
            const auto line =
                ui::newStrokeText({.parent = this, .text = text, .color = gColor::green, .x = at.x, .y = at.y});
            animations::upToDisappera(line, {.onComplete = [line] { line.remove(); }});
            gMusic().playEffect("bookLvUp");
        });
    }
    // The delay of the last line: 400 ms for three servants, and 0 for one or none, where the
    // bound avoids a negative delay. The shield is released then, and the list is rebuilt 600 ms
    // later, at 1000 ms for three.
    const Millis lastLine = lineInterval * std::max(shown - 1, 0);
    after(lastLine, [this] { shield.release(); });
    after(lastLine + rebuildDelay, [this] { refreshRow(); });
}

} // namespace academy
