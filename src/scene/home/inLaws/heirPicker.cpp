/*
 * Lets the player choose an heir to send on a study trip to one in-law. The constructor lays out
 * the header, the rules and the list, and fillRow makes a card for each heir. From a card's button
 * control passes through the offer to spend an item, then send and the model's request, to the
 * departure scene, after which the popup closes.
 */
#include "scene/home/inLaws/heirPicker.hpp"

#include "engine/display/image.hpp"
#include "gamelib/family/heirWidgets.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/userModel.hpp"
#include "scene/home/inLaws/studyScenes.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace inLaws {

HeirPicker::HeirPicker(QinJiaViewModel& model, UserID userID)
    : InLawPopup(model, {.name = "heirs", .text = "Учебная поездка", .width = 680, .height = 860}), userID(userID)
{
    layout::row({newImage(content, picture("residence.png")), ui::newText({.parent = content,
                                                                           .text = model.inLaw(userID).name,
                                                                           .size = 28,
                                                                           .color = gColor::yellow,
                                                                           .fitWidth = 340})},
                {.gap = 14, .y = 34});
    // The rules return the height at which they end, and the list takes what is left of the popup,
    // so a longer rule shortens the list.
    const float listTop =
        addRules({"1. Наследники, ещё не сдававшие императорский экзамен, могут ездить на учёбу раз в день",
                  "2. Учёба повышает характеристики наследника, прибавка зависит от близости принимающей красавицы",
                  "3. Пока наследник на учёбе, сдать императорский экзамен нельзя"},
                 74);
    // The list is copied into the row builder, so an index means the same heir whenever a row is
    // filled, even if the model's own list changes meanwhile.
    const std::vector<int> heirs = model.getChildStateList();
    gUI::createRowView({.parent = content,
                        .text = "Некого отправить на учёбу",
                        .area = band(listTop, area().bottom),
                        .rowNum = static_cast<int>(heirs.size()),
                        .rowHeight = heirCardHeight,
                        .createItemFunc = [=, this](Handle<Group> row, int index) { fillRow(row, heirs.at(index)); }});
    // A trip whose answer was lost may have gone: the screen behind shows it as the server keeps it.
    model.renewed.connect(this, [this] { closeAtOnce(); });
}

// Reads the heir by id from the player's record at the time of filling. The id has to be in the
// record still.
void HeirPicker::fillRow(Handle<Group> row, int childID)
{
    const Heir& heir = userModel().childs.at(childID);
    const auto card = addHeirCard(row, fmt::format("heir{}", childID), heir);
    ui::newStrokeText({.parent = card,
                       .text = heir.nickName,
                       .size = 26,
                       .color = family::colorOf(heir.sex),
                       .x = heirCardTextX,
                       .y = -44,
                       .anchor = anchor::left});
    family::addFacts({.parent = card,
                      .facts = {{"Уровень: ", fmt::format("{}/{}", heir.lv, heir.getMaxLV())},
                                {"Характеристики: ", numlib::grouped(heir.getTotalAttr()), gColor::golden}},
                      .width = 290,
                      .x = heirCardTextX,
                      .y = 4});

    // An heir who is not free gets a text where the button would stand, so no trip can be started
    // from that card. Apart from being away, any other state is told as a trip already made today.
    if (const HeirState state = model.isChildVisit(childID); state != HeirState::free) {
        ui::newStrokeText({.parent = card,
                           .text = state == HeirState::away ? "В учебной поездке" : "Поездка сегодня уже была",
                           .color = gColor::warning,
                           .width = 150,
                           .x = heirCardButtonX});
        return;
    }
    // The text starts with a comma because it is the tail of a question. It is held as a string of
    // its own, which the button's callback copies for use at the tap.
    const std::string purpose(
        family::bySex(heir.sex, ", чтобы отправить наследника на учёбу?", ", чтобы отправить наследницу на учёбу?"));
    // The request goes from the callback of the offer and not from the tap itself.
    addCardButton(card, {.name = "send", .text = "На учёбу", .onRelease = [=, this] {
                             offerToSpend(studyCart, purpose, "Не хватает предметов для поездки",
                                          whileShown([=, this] { send(childID); }));
                         }});
}

// The departure is added to the popup's parent and not to the popup, so that it does not hang on
// the popup's life. The popup stays beneath it until the departure calls back, and then closes at
// once.
void HeirPicker::send(int childID)
{
    model.reqGotoVisit(userID, childID, whileShown([this] {
                           parent()->add<Departure>(model.inLaw(userID).name, whileShown([this] { closeAtOnce(); }));
                       }));
}

} // namespace inLaws
