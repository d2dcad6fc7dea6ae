#include "scene/home/matchmaker/marriagePopup.hpp"

#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/resourcePlate.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace matchmaker {
namespace {

constexpr float dowryHeight = 120, dowryGap = 10;

} // namespace

MarriagePopup::MarriagePopup(std::string name, std::string title, float height, float width)
    : WindowPopup({.name = std::move(name),
                   .text = std::move(title),
                   .skin = gUI::BoxSkin::red,
                   .width = width,
                   .height = height})
{
    gUI::holdBack(this);
}

void MarriagePopup::addGold()
{
    gUI::createResourcePlate({.parent = content, .resource = Resource::gold, .y = 28});
}

void MarriagePopup::addDowries(Handle<Group> parent, int identityID, float top, Callback<const Dowry&> onChoose)
{
    layout::Objects cards;
    for (const Dowry& dowry : getChildMarryCost(identityID)) {
        const auto card = gUI::createPlate({.parent = parent,
                                            .name = dowry.useType == DowryKind::gold ? "gold" : "items",
                                            .width = area().width(),
                                            .height = dowryHeight});
        const Rect room = card->inner(14);
        const std::string name = getFormatName(dowry.cost);
        const Amount held = userModel().getCurNumber(dowry.cost);
        gUI::createIconWithNum(
            {.parent = card, .award = dowry.cost, .size = room.height(), .x = room.left + room.height() / 2});
        family::addFacts({.parent = card,
                          .facts = {{"Цена: ", cards.size() == 1 ? name : russian::times(name, dowry.cost.amount)},
                                    {"В наличии: ", numlib::grouped(held),
                                     held < dowry.cost.amount ? gColor::warning : gColor::green}},
                          .width = 310,
                          .x = room.left + room.height() + 16,
                          .y = -18});
        gUI::createCommonButton({.parent = card,
                                 .name = "choose",
                                 .text = "Выбрать",
                                 .btnType = gUI::Btn::gold,
                                 .width = 160,
                                 .height = 56,
                                 .x = room.right - 84,
                                 .onRelease = [=] { onChoose(dowry); }});
        cards.push_back(card);
    }
    layout::column(cards, {.gap = dowryGap, .y = top, .anchor = anchor::top});
}

family::Fact degreeOf(const Child& child)
{
    return {"Статус: ", std::string(getIdentityName(child.identityID))};
}

family::Fact fatherFact(const std::string& name)
{
    return {"Родитель: ", name};
}

Handle<Group> addAdultCard(Handle<Group> row, const Child& child, std::vector<family::Fact> facts)
{
    const auto card = gUI::createPlate({.parent = row, .width = row->width(), .height = row->height() - 10});
    const Rect room = card->inner(8);
    const auto figure = family::addFigure(card, child, {room.left + 72, room.bottom}, 1);
    figure->shrinkToFit(room.size());
    const float left = room.left + 156;
    ui::newText({.parent = card,
                 .text = child.nickName,
                 .size = 26,
                 .color = family::colorOf(child.sex),
                 .fitWidth = 260,
                 .x = left,
                 .y = -54,
                 .anchor = anchor::left});
    family::addFacts({.parent = card, .facts = std::move(facts), .size = 20, .step = 32, .x = left, .y = -12});
    return card;
}

} // namespace matchmaker
