/*
 * Fills a given row with one of the player's servants: a plate, a picture, the name, three figures
 * and, at the right, a button or a mark. The servant is read from the user model and the figures
 * are computed on each call. Nothing is remembered between calls, so a change shows when the row
 * is filled again.
 */
#include "gamelib/duelFlow/servantRows.hpp"

#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace duelFlow {
namespace {

constexpr float rowWidth = 620, textX = -130, pictureX = -230, buttonX = 215;

} // namespace

void fillServantRow(Handle<Group> row, const ServantRowOptions& options)
{
    // The ID must be that of a servant the player has, as there is no branch for one that is
    // missing.
    const Servant& servant = userModel().servants.at(options.servantID);
    const figures::servant::Look look(servant);
    // The plate is 12 lower than the row, so neighbouring rows show a gap: a row of 180 gets a
    // plate of 168.
    gUI::createPlate({.parent = row, .kind = gUI::PlateKind::card, .width = rowWidth, .height = options.height - 12});
    if (options.isCard) {
        const auto card = figures::servant::newCardImg(row, look);
        card->setScale(0.7f);
        card->setX(pictureX);
        // The card's own level and name plates are hidden, since the row writes both as text
        // beside it. Each handle is tested first because a card may lack a part.
        for (const Handle<DisplayObject>& part :
             {card->imgLvBg.as<DisplayObject>(), card->txtLv.as<DisplayObject>(), card->namePlate.as<DisplayObject>(),
              card->imgName.as<DisplayObject>()})
            if (part)
                part->setVisible(false);
    } else {
        figures::servant::createHead(row, look)->setPosition(pictureX, 0);
    }
    ui::newStrokeText({.parent = row,
                       .text = getServantName(options.servantID),
                       .size = 24,
                       .color = options.nameColor,
                       .x = textX,
                       .y = -55,
                       .anchor = anchor::left});
    const auto stats = player::servantStats();
    const auto line = [&](std::string caption, Amount value, float y) {
        gUI::createValueLine({.parent = row,
                              .text = std::move(caption),
                              .value = numlib::grouped(value),
                              .size = 20,
                              .valueColor = gColor::green,
                              .x = textX,
                              .y = y});
    };
    line("Уровень: ", servant.lv, -15);
    line("Способности: ", stats.getBookAttrs(servant).total(), 20);
    line("Хар-ки: ", stats.getTotalAttr(servant), 55);
    // The mark takes the button's place and the method ends here, so onSend cannot be reached from
    // the row of a used servant.
    if (options.isUsed) {
        ui::newStrokeText(
            {.parent = row, .name = "used", .text = options.usedText, .size = 20, .color = gColor::red, .x = buttonX});
        return;
    }
    gUI::createCommonButton({.parent = row,
                             .name = "send",
                             .text = options.label,
                             .width = 180,
                             .height = 56,
                             .x = buttonX,
                             .onRelease = options.onSend});
}

} // namespace duelFlow
