#include "scene/home/matchmaker/boardPopup.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace matchmaker {
namespace {

constexpr float rowHeight = 196, headingY = 284, listTop = 312, footY = 952;

} // namespace

BoardPopup::BoardPopup(MarriageViewModel& model, int childID, Callback<const Consent&> onPick)
    : MarriagePopup("board", "Поиск пары", 1020), model(model), childID(childID)
{
    addGold();
    const Heir& heir = heirOf(childID);
    const auto own = newGroup(content, 0, belowGold + rowHeight / 2);
    own->fixBounds(Rect::around({}, {area().width(), rowHeight}));
    addAdultCard(own, heir, {fatherFact(userModel().nickName), degreeOf(heir), family::totalOf(heir)});
    newImage(own, "assets/image/marriage/knot.png", cardButtonX);
    gUI::createHeading(
        {.parent = content, .text = "В поисках пары: ", .size = 24, .width = area().width(), .y = headingY});

    const auto fillRow = [=, &model](Handle<Group> row, int index) {
        const Suitor& suitor = model.sideInfo.at(index);
        const Consent consent{childID, suitor.requestID, index + 1};
        row->setName(fmt::format("suitor{}", consent.index));
        const auto card = addAdultCard(
            row, suitor.heir, {fatherFact(suitor.fatherName), degreeOf(suitor.heir), family::totalOf(suitor.heir)});
        gUI::createCommonButton({.parent = card,
                                 .name = "match",
                                 .text = "Сватать",
                                 .width = 160,
                                 .height = 56,
                                 .x = cardButtonX,
                                 .onRelease = [=] { onPick(consent); }});
    };
    list = gUI::createRowView({.parent = content,
                               .text = "Пока никто не ищет пару",
                               .area = {area().left, listTop, area().right, listTop + 3 * rowHeight},
                               .rowHeight = rowHeight,
                               .createItemFunc = fillRow});

    const auto caption = ui::newText(
        {.parent = content, .text = "До обновления: ", .x = area().left + 16, .y = footY, .anchor = anchor::left});
    timeLeft = ui::newText({.parent = content,
                            .name = "timeLeft",
                            .color = gColor::green,
                            .x = caption->boundsInParent().right + 4,
                            .y = footY,
                            .anchor = anchor::left});
    gUI::createCommonButton({.parent = content,
                             .name = "refresh",
                             .text = "Обновить",
                             .btnType = gUI::Btn::jade,
                             .x = area().right - 120,
                             .y = footY,
                             .onRelease = [this] { refresh(); }});
    redraw();
}

void BoardPopup::redraw()
{
    list->reload(static_cast<int>(model.sideInfo.size()));
    countdown.cancel();
    countdown = gFunc::displayCountdown({.txtObj = timeLeft, .endsAt = model.freeRefreshAt});
}

void BoardPopup::refresh()
{
    // The free time may come while the question about the price is open.
    const auto isFree = [this] { return timelib::getCurTime() >= model.freeRefreshAt; };
    const Callback<> send = whileShown([=, this] {
        const auto onComplete = whileShown([this] { redraw(); });
        if (isFree())
            model.reqLookMarryObject(childID, onComplete);
        else
            model.reqRefreshMarryObject(childID, onComplete);
    });
    if (isFree())
        return send();
    gUI::createItemFrame({.format = gUI::asHeld(AwardEntry::resource(Resource::gold, 0)),
                          .num = boardRefreshGold,
                          .text1 = "Потратить ",
                          .text2 = ", чтобы обновить список?",
                          .okListener = send});
}

} // namespace matchmaker
