/*
 * Shows the terms in a scrolling sheet, with a check box and two buttons below. The clauses come
 * from the client's "userAgreement" document, one text for each item. `onAccepted` is handed on
 * only when the player confirms with the box checked; the way back closes the popup without it.
 */
#include "scene/default/entry/agreementPopup.hpp"

#include "data/clientData.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/checkBox.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace entry {
namespace {

// The check box and the buttons are placed from `bottom`, so they follow when the sheet's height
// changes.
constexpr Rect termsArea{-300, 20, 300, 560};
constexpr float termsMargin = 24;

void addTerms(Handle<Group> parent)
{
    gUI::createPlate({.parent = parent,
                      .kind = gUI::PlateKind::paper,
                      .width = termsArea.width(),
                      .height = termsArea.height(),
                      .y = termsArea.center().y});
    // The sheet is 600 by 540; a margin of 24 on each side leaves 552 by 492, and the clauses wrap
    // at that width.
    const Rect room = termsArea.inset(termsMargin);
    const auto list = newScrollView(parent, {.area = room});
    layout::Objects clauses;
    for (const Value& clause : clientData().document("userAgreement").items())
        clauses.push_back(ui::newText({.parent = list->content(),
                                       .text = clause.text(),
                                       .color = gColor::ink,
                                       .width = room.width(),
                                       .anchor = anchor::topLeft}));
    // The clauses are created without a position and stacked here, once all of them exist, since
    // their heights depend on how the text wraps.
    layout::column(clauses, {.gap = 14, .anchor = anchor::topLeft});
}

} // namespace

AgreementPopup::AgreementPopup(Callback<> onAccepted) : WindowPopup({.name = "agreement", .text = "Соглашение"})
{
    addTerms(content);
    const auto consent = ui::newCheckBox({.parent = content,
                                          .name = "accept",
                                          .text = "Принимаю условия\nпользовательского соглашения",
                                          .isChecked = true,
                                          .y = termsArea.bottom + 55});
    // The box is read at the moment of the tap. Unchecked, the popup stays open and a toast tells
    // the player what is needed.
    const auto confirm = [=, this] {
        if (consent->isChecked())
            closeAtOnce(onAccepted);
        else
            gUI::toast("Сначала примите условия пользовательского соглашения");
    };
    layout::row(
        {gUI::createCommonButton({.parent = content,
                                  .name = "back",
                                  .text = "Назад",
                                  .btnType = gUI::Btn::jade,
                                  .onRelease = [this] { dismiss(); }}),
         gUI::createCommonButton({.parent = content, .name = "confirm", .text = "Подтвердить", .onRelease = confirm})},
        {.gap = 50, .y = termsArea.bottom + 145});
    // Comes last, when everything that counts towards the popup's size has been added.
    fitToContent();
}

} // namespace entry
