/*
 * Fills a popup in one pass from the constructor: the box, the turning halo, the clipped figure,
 * the title's picture and the VIP plate, then the nickname and a grid of values. Nothing is kept
 * for later, so `card` is read only while the popup is being built. Most of the layout is measured
 * from `figureClip`, in coordinates whose origin is the middle of `panel`.
 */
#include "scene/map/palace/holderCard.hpp"

#include "engine/display/image.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "model/player.hpp"
#include "ui/animations.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace palace {
namespace {

constexpr int level = 8;
constexpr Size cardSize{690, 1180};
// The box is 590 wide and 780 high with its centre at (0, -170). The halo, the container, the
// title's picture and the text all take their places from it, while the VIP plate has fixed
// coordinates and has to be moved by hand.
constexpr Rect figureClip{-295, -560, 295, 220};
constexpr Millis haloTurn = 10000;

} // namespace

HolderCard::HolderCard(const PlayerCardInfo& card, int figureID, int honorID) : Popup({.level = level})
{
    setName("holderCard");
    gUI::createCommonBox(
        {.parent = panel, .width = cardSize.width, .height = cardSize.height, .onClose = [this] { dismiss(); }});
    const auto halo = newImageRect(panel, "assets/image/celebration/rays.png", {900, 900}, 0, figureClip.center().y);
    halo->setScale(0.9f);
    halo->setAlpha(0.4f);
    animations::circle(halo, haloTurn);
    const auto clipped = newContainer(panel, figureClip.size(), figureClip.center().x, figureClip.center().y);
    figures::createBody(clipped, {figureID, card.officeLV, honorID})->setPosition({0, 90});
    newImage(panel, fmt::format("assets/image/user/palace/title/{}.png", honorID), 0, figureClip.bottom - 30);
    const auto vip = gUI::createPlate(
        {.parent = panel, .kind = gUI::PlateKind::shade, .width = 110, .height = 50, .x = -260, .y = -520});
    figures::createVipImg(vip, card.vipLV)->setScale(0.8f);

    // This gives 260 with the present clip. The columns begin at x -300 and 0.
    const float top = figureClip.bottom + 40, left = -300, column = 300;
    ui::newStrokeText(
        {.parent = panel, .name = "nickName", .text = card.nickName, .size = 26, .color = gColor::yellow, .y = top});
    // The order here decides the place on the card: even entries go left and odd ones right.
    const std::pair<std::string, std::string> lines[] = {
        {"Номер игрока: ", std::to_string(card.userID)},
        {"Влияние: ", numlib::Y(card.influence)},
        {"Мощь: ", numlib::Y(card.attributes[Attribute::force])},
        {"Интеллект: ", numlib::Y(card.attributes[Attribute::brains])},
        {"Политика: ", numlib::Y(card.attributes[Attribute::political])},
        {"Харизма: ", numlib::Y(card.attributes[Attribute::charm])},
        {"Ранг: ", player::getOfficeName(card.officeLV)},
        {"Близость: ", numlib::Y(card.favor)},
        {"Почёт: ", numlib::Y(card.exp)},
        {"Кампания: ", gFunc::getPointName(card.stage)},
    };
    // Entry 3, for example, has side 1 and row 1, so it stands at x 0 and y 260 + 50 + 46 = 356.
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        const auto side = static_cast<float>(i % 2);
        const std::size_t rowIndex = i / 2;
        const auto row = static_cast<float>(rowIndex);
        gUI::createValueLine({.parent = panel,
                              .text = lines[i].first,
                              .value = lines[i].second,
                              .size = i == 1 ? 26.f : 22.f,
                              .width = column - 20,
                              .x = left + column * side,
                              .y = top + 50 + 46 * row});
    }
}

} // namespace palace
