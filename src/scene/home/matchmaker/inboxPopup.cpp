#include "scene/home/matchmaker/inboxPopup.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace matchmaker {
namespace {

constexpr float windowHeight = 1020, listBottom = 904, footY = 952;
constexpr float suitorHeight = 216;
constexpr Size partnerCell{314, 420};

Handle<ui::Button> addCardButton(Handle<Group> card, std::string name, std::string text, gUI::Btn art, Point at,
                                 Callback<> action)
{
    return gUI::createCommonButton({.parent = card,
                                    .name = std::move(name),
                                    .text = std::move(text),
                                    .btnType = art,
                                    .width = 160,
                                    .height = 54,
                                    .x = at.x,
                                    .y = at.y,
                                    .onRelease = std::move(action)});
}

/// In a dark well, as red words are lost on the window's own red.
void addNoPartners(Handle<Group> parent, const Rect& room)
{
    const auto well = gUI::createPlate({.parent = parent,
                                        .kind = gUI::PlateKind::well,
                                        .width = room.width(),
                                        .height = room.height(),
                                        .y = room.center().y});
    layout::column(
        {newImage(well, "assets/image/marriage/matchmaker.png"), ui::newText({.parent = well,
                                                                              .text = "Нет подходящих наследников",
                                                                              .size = 26,
                                                                              .color = gColor::warning,
                                                                              .width = 480})},
        {.gap = 24});
}

} // namespace

InboxPopup::InboxPopup(MarriageViewModel& model, Callback<const Consent&> onPick)
    : MarriagePopup("inbox", "Предложения брака", windowHeight), model(model), onPick(std::move(onPick))
{
    addGold();
    list = gUI::createRowView({.parent = content,
                               .text = "Предложений брака пока нет",
                               .area = {area().left, belowGold, area().right, listBottom},
                               .rowNum = static_cast<int>(model.receivedProposals.size()),
                               .rowHeight = suitorHeight,
                               .createItemFunc = [this](Handle<Group> row, int index) { fillRow(row, index); }});
    refuseAll = gUI::createCommonButton({.parent = content,
                                         .name = "refuseAll",
                                         .text = "Отказать всем",
                                         .btnType = gUI::Btn::jade,
                                         .width = 260,
                                         .y = footY,
                                         .onRelease = [this] { turnDown(MarriageViewModel::everybody); }});
}

void InboxPopup::fillRow(Handle<Group> row, int index)
{
    const Suitor& suitor = model.receivedProposals.at(index);
    row->setName(fmt::format("suitor{}", index + 1));
    const auto card = addAdultCard(row, suitor.heir, {family::totalOf(suitor.heir), fatherFact(suitor.fatherName)});
    const float left = card->localBounds().left;
    family::addDegree(card, suitor.heir.identityID, {left + 80, 80}, 0.7f);
    layout::row({ui::newText({.parent = card, .text = "Расходы: ", .size = 20, .color = gColor::muted}),
                 newImageRect(card, gUI::resIconPath(Resource::gold), {30, 30}),
                 ui::newText({.parent = card,
                              .text = getCostStr(suitor.heir.identityID),
                              .size = 20,
                              .color = gColor::green,
                              .fitWidth = 300})},
                {.gap = 4, .x = left + 164, .y = 66, .anchor = anchor::left});
    addCardButton(card, "accept", "Выбрать", gUI::Btn::vermilion, {cardButtonX, -58},
                  [=, this] { parent()->add<PartnerPicker>(suitor, onPick); });
    addCardButton(card, "refuse", "Отказать", gUI::Btn::jade, {cardButtonX, 6},
                  [=, this] { turnDown(suitor.requestID); });
}

void InboxPopup::turnDown(std::int64_t requestID)
{
    if (model.receivedProposals.empty()) {
        gUI::toast("Предложений брака пока нет");
        return;
    }
    model.reqTurnDownMarry(requestID, whileShown([=, this] {
                               list->reload(static_cast<int>(model.receivedProposals.size()));
                               refuseAll->setVisible(requestID != MarriageViewModel::everybody);
                           }));
}

PartnerPicker::PartnerPicker(Suitor suitor, Callback<const Consent&> onPick)
    : MarriagePopup("partners", "Выбор наследника", windowHeight), suitor(std::move(suitor)), onPick(std::move(onPick))
{
    addGold();
    redraw();
}

void PartnerPicker::redraw()
{
    page.remove();
    page = newGroup(content);
    const auto partners = getNoMarry(suitor.heir, isAscending);
    const Rect room{area().left, belowGold, area().right, listBottom};
    gUI::createRowView({.parent = page,
                        .area = room,
                        .rowNum = static_cast<int>(partners.size() + 1) / 2,
                        .rowHeight = partnerCell.height,
                        .createItemFunc = [=, this](Handle<Group> row, int index) {
                            addPartner(row, partners.at(2 * index), -partnerCell.width / 2);
                            if (2 * index + 1 < std::ssize(partners))
                                addPartner(row, partners.at(2 * index + 1), partnerCell.width / 2);
                        }});
    if (partners.empty())
        addNoPartners(page, room);
    gUI::createCommonButton({.parent = page,
                             .name = "order",
                             .text = isAscending ? "По возрастанию" : "По убыванию",
                             .btnType = gUI::Btn::jade,
                             .width = 320,
                             .y = footY,
                             .onRelease = [this] {
                                 isAscending = !isAscending;
                                 redraw();
                             }});
}

void PartnerPicker::addPartner(Handle<Group> row, int childID, float x)
{
    const Heir& heir = heirOf(childID);
    const auto card = gUI::createPlate({.parent = row,
                                        .name = fmt::format("heir{}", childID),
                                        .width = partnerCell.width - 10,
                                        .height = partnerCell.height - 10,
                                        .x = x});
    family::addFigure(card, heir, {0, 44}, 0.45f);
    family::addDegree(card, heir.identityID, {0, 36}, 0.8f);
    ui::newText({.parent = card, .text = heir.nickName, .size = 24, .color = family::colorOf(heir.sex), .y = 78});
    family::addFacts(
        {.parent = card, .facts = {family::totalOf(heir)}, .size = 20, .y = 110, .anchor = anchor::center});
    addCardButton(card, "match", "Сватать", gUI::Btn::vermilion, {0, 162},
                  [=, this] { onPick({.childID = childID, .requestID = suitor.requestID}); });
}

} // namespace matchmaker
