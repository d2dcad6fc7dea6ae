/*
 * Holds what the in-laws' windows have in common: the path of a picture, a popup base with lines
 * of rules, the heir's card with its button, and the question asked before an item is spent. The
 * base keeps the model by reference, so the model must outlive the window.
 */
#include "scene/home/inLaws/inLawPopup.hpp"

#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/family/heirWidgets.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/userModel.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace inLaws {

std::string picture(std::string_view file)
{
    return fmt::format("assets/image/inLaws/{}", file);
}

InLawPopup::InLawPopup(QinJiaViewModel& model, const WindowOptions& options) : WindowPopup(options), model(model)
{
    gUI::holdBack(this);
}

float InLawPopup::addRules(const std::vector<std::string>& lines, float y)
{
    constexpr float margin = 10;
    layout::Objects texts;
    for (const std::string& line : lines)
        texts.push_back(ui::newText({.parent = content,
                                     .text = line,
                                     .size = 19,
                                     .color = gColor::muted,
                                     .width = area().width() - 2 * margin,
                                     .anchor = anchor::topLeft}));
    // The 16 is the gap before whatever follows; callers can use the result as their next y
    // unchanged.
    return layout::column(texts, {.gap = 6, .x = area().left + margin, .y = y, .anchor = anchor::topLeft}).bottom + 16;
}

Handle<Group> addHeirCard(Handle<Group> row, std::string name, const Child& heir)
{
    const auto card =
        gUI::createPlate({.parent = row, .name = std::move(name), .width = row->width(), .height = row->height() - 8});
    const Rect room = card->inner(8);
    family::addFigure(card, heir, {room.left + 64, room.bottom}, 0.36f);
    return card;
}

// Overwrites the parent, size and x in its own copy of the options, so a caller's values for these
// are lost; y, text and handler pass through.
void addCardButton(Handle<Group> card, gUI::CommonButtonOptions options)
{
    options.parent = card;
    options.width = 160;
    options.height = 54;
    options.x = heirCardButtonX;
    gUI::createCommonButton(options);
}

void offerToSpend(int propID, std::string purpose, std::string shortage, Callback<> onAgreed)
{
    gUI::createItemFrame({.prop = propID, .text1 = "Потратить", .text2 = std::move(purpose), .okListener = [=] {
                              // Counted when the player agrees, not when the question opens, since
                              // the number may change in between. One item is enough. Nothing is
                              // deducted here; onAgreed only starts what the item is for.
                              if (userModel().propNumber(propID) >= 1)
                                  return onAgreed();
                              gUI::toast(shortage);
                          }});
}

} // namespace inLaws
