/*
 * Lists the letters exchanged with one in-law and opens them for reading, replying and writing.
 * The letters stay in the model's chatInfo, which must be loaded for this in-law before the window
 * is made; rows refer to it by index. Reading goes from read() through showLetter() to a
 * LetterView, and from there to a LetterWriter for a reply. Both a reply and a new letter end in
 * onSent(), which redraws the list from its start.
 */
#include "scene/home/inLaws/lettersPopup.hpp"

#include "engine/display/image.hpp"
#include "gamelib/family/heirWidgets.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/timelib.hpp"
#include "scene/home/inLaws/letterSheets.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace inLaws {
namespace {

constexpr float windowHeight = 860, listTop = 56, listBottom = 746, footY = 796, rowHeight = 104;

struct LetterLook {
    std::string_view mark;
    std::string_view caption;
    Color color;
};

// Own letters are sorted out first, whatever their isRead says, so the "new" look is left for the
// in-law's unread letters, the same ones for which isNew() holds.
LetterLook lookOf(const LetterRow& letter)
{
    if (letter.isOwn())
        return {"letterSent.png", "Ваше письмо", gColor::blue};
    if (letter.isRead)
        return {"letterRead.png", "Прочитано", gColor::muted};
    return {"letterNew.png", "Новое письмо", gColor::deepYellow};
}

} // namespace

LettersPopup::LettersPopup(QinJiaViewModel& model, UserID userID)
    : InLawPopup(model, {.name = "mailbox", .text = "Переписка", .height = windowHeight}), userID(userID)
{
    count = gUI::createValueLine(
        {.parent = content, .name = "count", .text = "Писем: ", .y = 24, .anchor = anchor::center});
    // The list area is 690 high, so six rows of 104 fit whole and part of a seventh shows that
    // there is more. `this->model` is needed because the constructor's parameter hides the member,
    // and the lambda captures only `this`.
    list = gUI::createRowView(
        {.parent = content,
         .text = "Писем пока нет",
         .area = band(listTop, listBottom),
         .rowHeight = rowHeight,
         .isTableView = true,
         .createItemFunc = [this](Handle<Group> row, int index) { fillRow(row, index); },
         .picturesOf =
             [this](int index) { return std::vector{picture(lookOf(this->model.chatInfo.at(index)).mark)}; }});
    gUI::createCommonButton({.parent = content, .name = "write", .text = "Написать", .y = footY, .onRelease = [this] {
                                 offerToSpend(carrierPigeon, ", чтобы отправить письмо?",
                                              "Не хватает предметов для письма", whileShown([this] { write(); }));
                             }});
    // Needs both `count` and `list`, so it follows their creation.
    redraw();
}

void LettersPopup::redraw()
{
    count->setValue(
        fmt::format("{}/{}", numlib::grouped(model.chatInfo.size()), numlib::grouped(model.letterCapacity)));
    list->reload(static_cast<int>(model.chatInfo.size()));
}

void LettersPopup::fillRow(Handle<Group> row, int index)
{
    const LetterRow& letter = model.chatInfo.at(index);
    const LetterLook look = lookOf(letter);
    // The handler keeps a copy of the index, not the letter, so the rows must be reloaded whenever
    // chatInfo changes.
    const auto card =
        family::addRowCard(row, fmt::format("letter{}", index + 1), index == selected, [=, this] { read(index); });
    const Rect room = card->localBounds().inset(20);
    newImage(card, picture(look.mark), room.left + 40);
    ui::newText({.parent = card,
                 .text = std::string(look.caption),
                 .size = 24,
                 .color = look.color,
                 .x = room.left + 100,
                 .anchor = anchor::left});
    ui::newText({.parent = card,
                 .text = timelib::formatAllTime(letter.time),
                 .size = 20,
                 .x = room.right,
                 .anchor = anchor::right});
}

void LettersPopup::read(int index)
{
    // A copy, since the letter travels on into a handler that runs after this method has returned.
    const LetterRow letter = model.chatInfo.at(index);
    selected = index;
    redraw();
    // An unread letter from the in-law is reported first and opens with the answer; an own or
    // already read one opens at once, without a request.
    if (letter.isNew())
        model.reqHadRead(userID, letter.privateMsgID, whileShown([=, this] { showLetter(letter); }));
    else
        showLetter(letter);
}

void LettersPopup::showLetter(const LetterRow& letter)
{
    const auto view = parent()->add<LetterView>(letter);
    // The letter may have turned from new to read or answered, so its row is drawn again.
    view->onClosed = whileShown([this] { redraw(); });
    // The sheet stays open beneath the writer. Once the reply is sent its button goes, because a
    // letter can be answered only once.
    view->onReply = whileShown([this, view, answered = letter.privateMsgID] {
        parent()->add<LetterWriter>(model, userID, answered, whileShown([this, view] {
                                        view->hideReply();
                                        onSent();
                                    }));
    });
}

void LettersPopup::write()
{
    parent()->add<LetterWriter>(model, userID, std::nullopt, whileShown([this] { onSent(); }));
}

// `selected` is an index, and a changed list may put another letter under it, so the selection
// returns to the first row and the list scrolls there.
void LettersPopup::onSent()
{
    selected = 0;
    redraw();
    list->view->scrollToStart();
}

} // namespace inLaws
