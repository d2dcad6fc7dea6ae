/*
 * Draws one servant's numbers and picks the one action open to him. What does not depend on his
 * level, such as the specialty, the details button and the box for ten levels, is built in the
 * constructor. The rest goes under the numbers group, which show() empties and fills again, so the
 * panel has no numbers until show() is called and keeps the old ones until it is called again.
 * Positions are measured from the panel's middle.
 */
#include "scene/home/servants/cardPanel.hpp"

#include "gamelib/figures/bookIcon.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/servantRow.hpp"
#include "rules/tables/tableSet.hpp"
#include "rules/trainingRules.hpp"
#include "scene/home/servants/detailFrame.hpp"
#include "scene/home/servants/detailsPopup.hpp"
#include "scene/home/servants/promotionPopup.hpp"
#include "ui/checkBox.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace servants {
namespace {

constexpr Size size{328, 484};
constexpr float left = -140;
constexpr float lineWidth = 280;
constexpr float levelY = -202;
constexpr float specialtyY = -148;
constexpr float totalY = -82;
constexpr float attributesY = -36;
constexpr float attributePitch = 38;
constexpr float tenY = 126;
constexpr float buttonY = 190;

} // namespace

// In the body the name onLevelUp means the parameter, already moved from; addMainButton() reads
// the member instead. The [&frame] of the lambdas refers to the DetailFrame itself, not to the
// parameter, so it holds for as long as the frame lives.
CardPanel::CardPanel(DetailFrame& frame, Callback<> onLevelUp) : frame(frame), onLevelUp(std::move(onLevelUp))
{
    gUI::createPlate({.parent = this, .kind = gUI::PlateKind::panel, .width = size.width, .height = size.height})
        ->setAlpha(0.93f);
    // The line takes 172 from -140 and ends at 32. The details button, 104 wide with its right
    // edge at 140, starts at 36, so there is no room to widen either of them.
    gUI::createValueLine({.parent = this,
                          .name = "specialty",
                          .text = "Сильная сторона:\n",
                          .value = getSpecialtyName(tables().row<ServantRow>(frame.servantID).specialtyID),
                          .size = 19,
                          .valueColor = gColor::green,
                          .width = 172,
                          .x = left,
                          .y = specialtyY});
    gUI::createCommonButton({.parent = this,
                             .name = "details",
                             .text = "Подробнее",
                             .btnType = gUI::Btn::jade,
                             .size = 19,
                             .width = 104,
                             .height = 46,
                             .x = -left,
                             .y = specialtyY,
                             .anchor = anchor::right,
                             .onRelease = [&frame] { frame.add<DetailsPopup>(frame.servant()); }});
    gUI::createPlate({.parent = this,
                      .name = "attributes",
                      .kind = gUI::PlateKind::well,
                      .width = lineWidth + 16,
                      .height = 212,
                      .y = -4});
    // The choice is written to the frame's view model, not kept here, so a panel built later
    // starts with the same setting.
    if (userModel().isOpenServantTen)
        ui::newCheckBox({.parent = this,
                         .name = "ten",
                         .text = "10 уровней за раз",
                         .isChecked = frame.model.isTen,
                         .size = 20,
                         .y = tenY + 3,
                         .onRelease = [&frame](bool isOn) { frame.model.isTen = isOn; }})
            ->setScale(0.9f);
    numbers = newGroup(this);
}

void CardPanel::show(const Servant& shown)
{
    // Without this each call would draw a second set of lines over the first.
    numbers->removeChildren();
    ui::newStrokeText({.parent = numbers,
                       .name = "level",
                       .texts = {{"Уровень: "}, {numlib::grouped(shown.lv), gColor::deepYellow}},
                       .size = 30,
                       .isBold = true,
                       .y = levelY});
    addAttributes(shown);
    addMainButton(shown);
}

void CardPanel::addAttributes(const Servant& shown)
{
    constexpr float iconSide = 34;
    const Attributes values = player::servantStats().getAttrs(shown);
    gUI::createValueLine({.parent = numbers,
                          .name = "total",
                          .text = "Характеристики: ",
                          .value = numlib::grouped(values.total()),
                          .size = 25,
                          .color = gColor::yellow,
                          .valueColor = gColor::orange,
                          .width = lineWidth,
                          .y = totalY,
                          .anchor = anchor::center});
    float y = attributesY;
    // Rows go down by 38: -36, 2, 40 and so on. The icon's centre is at -117; the text starts at
    // -90 and, 230 wide, ends on the right edge at 140. std::exchange gives the line the same y as
    // its icon and moves y on for the next row.
    for (const Attribute attribute : allAttributes) {
        const auto icon = figures::createBookIcon(numbers, attribute);
        icon->setSize({iconSide, iconSide});
        icon->setPosition(left + iconSide / 2 + 6, y);
        gUI::createValueLine({.parent = numbers,
                              .text = std::string(attributeName(attribute)) + ": ",
                              .value = numlib::grouped(values[attribute]),
                              .width = lineWidth - iconSide - 16,
                              .x = left + iconSide + 16,
                              .y = std::exchange(y, y + attributePitch)});
    }
}

void CardPanel::addMainButton(const Servant& shown)
{
    gUI::CommonButtonOptions button{.parent = numbers,
                                    .name = "levelUp",
                                    .text = "Повысить",
                                    .size = 26,
                                    .width = 260,
                                    .y = buttonY,
                                    .onRelease = onLevelUp};
    // With a cap of 100, level 99 gets the level button. Level 100 gets the promotion button if
    // there is a next honor, and a plain notice if there is none.
    if (shown.lv < getMaxLv(tables(), shown)) {
        gUI::createCommonButton(button);
    } else if (getNextHonor(tables(), shown)) {
        button.name = "promote";
        button.text = "Продвинуть";
        button.btnType = gUI::Btn::gold;
        // PromotionPopup reads the row of the next honor at once, so it belongs in this branch,
        // where getNextHonor() has found one. It is added to the frame because a promotion
        // rebuilds the card while the popup is still open.
        button.onRelease = [this] { frame.add<PromotionPopup>(frame); };
        gUI::setRedDot(gUI::createCommonButton(button), isCanUpHonnor(tables(), userModel(), shown));
    } else {
        ui::newText({.parent = numbers, .text = "Максимальный уровень", .color = gColor::warning, .y = buttonY});
    }
}

} // namespace servants
