/*
 * Takes a code that the player types, strips its spaces and passes it to the view model, which
 * sends it and tells the result in a toast. Only an accepted code comes back here, with its
 * awards, to be celebrated. The window is not closed by an exchange.
 */
#include "scene/map/cityMap/giftCodePopup.hpp"

#include "gamelib/awards/flyUp.hpp"
#include "gamelib/celebrations/celebrations.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "ui/inputField.hpp"

namespace cityMap {
namespace {

/// The window stands at the middle of the stage, where toasts stand and rise from: the field and its button keep below
/// them, so that a refusal never hides the code it refuses.
constexpr float fieldY = 300, exchangeY = 410;

std::string withoutSpaces(std::string text)
{
    // After an erasure the search goes on from the same place, where the next character now
    // stands, so runs of spaces go too: "A  B" becomes "AB". The wide space takes several bytes,
    // hence the erasing by its size.
    for (const std::string_view space : {" ", "\u3000"})
        for (auto at = text.find(space); at != std::string::npos; at = text.find(space, at))
            text.erase(at, space.size());
    return text;
}

} // namespace

GiftCodePopup::GiftCodePopup(MapViewModel& model)
    : WindowPopup({.name = "giftCodeWindow", .text = "Подарочный код", .width = 660}), model(model)
{
    field = ui::newInputField({.parent = content,
                               .name = "code",
                               .holder = "Введите подарочный код",
                               .size = 28,
                               .width = 600,
                               .height = 72,
                               .y = fieldY});
    gUI::createCommonButton(
        {.parent = content, .name = "exchange", .text = "Обмен", .y = exchangeY, .onRelease = [this] { exchange(); }});
    fitToContent();
}

void GiftCodePopup::dismiss()
{
    field->endEditing();
    close();
}

void GiftCodePopup::exchange()
{
    field->endEditing();
    const std::string code = withoutSpaces(field->text());
    // Written back, so that the field shows exactly the code that is sent. A text of nothing but
    // spaces ends up empty here, and no request is made for it.
    field->setText(code);
    if (code.empty())
        gUI::toast("Введите подарочный код");
    else
        model.reqCDKey(code, whileShown([this](const Awards& awards) { celebrate(awards); }));
}

void GiftCodePopup::celebrate(const Awards& awards)
{
    // Searching from the back finds the last wife among the awards, and her entry alone decides
    // which celebration runs. The test against the end comes first, as awards without a wife give
    // nothing to read.
    const auto lastWife = std::ranges::find(awards.rbegin(), awards.rend(), AwardKind::wife, &AwardEntry::kind);
    if (lastWife != awards.rend() && lastWife->is(WifeSub::unlock))
        gUI::marryAnimations(lastWife->id);
    else
        gUI::showUnLockServant();
    gUI::createAwardFullEffect({.parent = panel, .awards = awards, .y = -200});
}

} // namespace cityMap
