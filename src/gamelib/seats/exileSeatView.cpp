/*
 * Runs the shared screen from its seats: picking leads from the tile through the candidate list
 * and the confirmation to the exile request, and a tap on an occupant leads through the gold
 * question to the recall request. Both ways end in refreshSeat, after the tile's lid and the
 * popups have had their turn. The model changes as soon as the answer arrives, but the tile is
 * redrawn only at the end, so the animation in between still shows the old seat.
 */
#include "gamelib/seats/exileSeatView.hpp"

#include "data/clientData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/userModel.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace seats {
namespace {

constexpr float boardBottom = 1092;
constexpr Rect rulesArea{34, 1146, 716, 1322};

} // namespace

void ExileSeatView::create()
{
    gMusic().rePlayBGM(look.music);
    const auto frame = gUI::createScreenFrame({.parent = this, .text = std::string(look.title)});
    // The callbacks are attached in the factory that the board keeps and calls on each rebuild, so
    // tiles made anew after a seat is bought are wired as well.
    const auto createWiredTile = [this](Handle<Group> parent, int seatID) {
        const auto tile = createTile(parent, seatID);
        tile->onPick = [=, this] { tile->open([=, this] { pickCandidate(tile, seatID); }); };
        tile->onRecall = [=, this] { offerRecall(tile, seatID); };
        return tile;
    };
    board = frame->content->add<SeatBoard>(model(), BoardOptions{.art = look.art,
                                                                 .rowsPerStrip = look.rowsPerStrip,
                                                                 .isWindy = true,
                                                                 .bottom = boardBottom,
                                                                 .counterCaption = "Мест занято: ",
                                                                 .buyQuestion = ", чтобы добавить место для ссылки?",
                                                                 .createTile = createWiredTile});
    addRules(frame->content);
}

void ExileSeatView::addRules(Handle<Group> parent)
{
    constexpr float textSize = 20;
    newImage(parent, "assets/image/seats/edge.png", stageCenter.x, boardBottom);
    gUI::createHeading({.parent = parent, .text = "Правила", .size = 24, .x = stageCenter.x, .y = boardBottom + 30});
    const auto content = newScrollView(parent, {.area = rulesArea})->content();
    float top = 0;
    // The table is held in the loop's own initialiser, because the range is only a reference into
    // it and must stay valid to the last rule.
    for (const auto pages = clientData().table<SystemRulesRow>();
         const RuleLine& rule : pages.at(look.rulesPage).lines) {
        // The text begins 8 after its title and wraps in what is left of the line: in the area's
        // 682, a title 30 wide gives an indent of 38 and a text width of 644.
        const float indent = 8 + ui::newText({.parent = content,
                                              .text = rule.title,
                                              .size = textSize,
                                              .color = gColor::deepYellow,
                                              .y = top,
                                              .anchor = anchor::topLeft})
                                     ->width();
        // Only the text's height moves the next rule down, so a title is expected to be no higher
        // than its text.
        top += 4 + ui::newText({.parent = content,
                                .text = rule.text,
                                .size = textSize,
                                .width = rulesArea.width() - indent,
                                .x = indent,
                                .y = top,
                                .anchor = anchor::topLeft})
                       ->height();
    }
}

void ExileSeatView::pickCandidate(Handle<ExileSeatTile> tile, int seatID)
{
    // The conditions are asked for anew at each choice. The list stays open beneath the
    // confirmation.
    list = add<CandidateList>(model(), look, [=, this](int occupantID) {
        confirmation =
            add<ExileConfirmation>(look, occupantID, conditions(), [=, this] { confirmExile(seatID, occupantID); });
    });
    // Covers a list closed without an exile: the tile is shut again, and then redrawn from the
    // unchanged seat.
    list->onClosed = [=, this] { tile->shut([=, this] { refreshSeat(seatID); }); };
}

void ExileSeatView::confirmExile(int seatID, int occupantID)
{
    // With 10 to be kept, 11 candidates allow an exile and 10 do not. The refusal sends nothing
    // and leaves both popups open.
    if (std::ssize(model().candidates()) <= model().config().kept)
        return void(gUI::toast(fmt::format("{}{}", look.tooFewText, model().config().kept)));
    // The seat is shut after the announcement, in place of after the list.
    model().reqExile(seatID, occupantID, list->whileShown([=, this] {
        // The list's onClosed is moved to the announcement before the list is removed; otherwise
        // the seat would be shut and redrawn while the announcement is still up.
        add<ExileAnnouncement>(look, occupantID, model().config().days)->onClosed = std::move(list->onClosed);
        confirmation.remove();
        list.remove();
    }));
}

void ExileSeatView::offerRecall(Handle<ExileSeatTile> tile, int seatID)
{
    // A copy, not a reference: the recall vacates the seat in the model, yet the celebration
    // afterwards still needs to know who sat there.
    const TimedSeatRow seat = model().seat(seatID);
    // The price is fixed when the question opens, and the same amount is shown, checked, reported
    // and celebrated, even if the time left shrinks meanwhile.
    const Amount price = recallPrice(seat.left(), model().config().goldPerDay);
    const auto celebrate = [=, this] {
        showRecalled(seat.occupantID, price)->onClosed = [=, this] { refreshSeat(seatID); };
    };
    confirmGold(price, "Потратить ",
                fmt::format(", чтобы вернуть из ссылки: {}?", look.subject.nameOf(seat.occupantID)), [=, this] {
                    // The gold is compared at the confirmation and not at the tap, since the
                    // balance may have changed while the question was open. A price equal to the
                    // balance is accepted.
                    if (price > userModel().gold)
                        return void(gUI::toast("Не хватает золотых слитков"));
                    model().reqRecall(seatID, price, tile->whileShown([=] { tile->release(celebrate); }));
                });
}

void ExileSeatView::refreshSeat(int seatID)
{
    board->tile(seatID)->refresh();
    board->refreshCounter();
}

} // namespace seats
