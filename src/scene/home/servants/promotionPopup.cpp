/*
 * Shows what the next honor gives and costs, and carries the promotion out. The constructor reads
 * the rows of the present and the next honor and lays out the figure, the two titles, the costs
 * and the button, which calls promote(). Once the request is answered, the frame is rebuilt, the
 * result is scheduled on the frame and this popup closes, so nothing that follows may depend on
 * the popup.
 */
#include "scene/home/servants/promotionPopup.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/awardLines.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/servantHonorRow.hpp"
#include "rules/tables/tableSet.hpp"
#include "rules/trainingRules.hpp"
#include "scene/home/servants/detailFrame.hpp"
#include "scene/home/servants/promotionResult.hpp"
#include "scene/home/servants/servantCard.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace servants {
namespace {

constexpr int promotionLevel = 10;
constexpr Point figurePlace{-180, 226};
constexpr float titlesX = 140;
constexpr float titleWidth = 350;
constexpr float headingY = 516;
/// What the promotion takes, a line for each item, from this height down to the button.
constexpr float costsY = 574, costLineHeight = 56, costsWidth = 420;
constexpr float buttonY = 762;
constexpr Millis resultDelay = 100;

Handle<Group> createTitle(Handle<Group> parent, const ServantHonorRow& honor, std::string_view caption, bool isNext)
{
    const auto plate = gUI::createPlate({.parent = parent,
                                         .kind = isNext ? gUI::PlateKind::card : gUI::PlateKind::well,
                                         .width = titleWidth,
                                         .height = 200});
    const auto line = [&](std::string text) {
        return ui::newText({.parent = plate,
                            .text = std::move(text),
                            .color = isNext ? gColor::green : gColor::lightWhite,
                            .fitWidth = titleWidth - 30});
    };
    layout::column({figures::servant::createHonorBadge(plate, honor.honorID),
                    line(fmt::format("{}{}", caption, honor.name)),
                    line(fmt::format("Предел уровня: {}", honor.maxServantLV))},
                   {.gap = 3});
    return plate;
}

} // namespace

PromotionPopup::PromotionPopup(DetailFrame& frame)
    : WindowPopup({.name = "promotion", .text = "Продвижение", .level = promotionLevel, .width = 690}), frame(frame)
{
    const Servant& servant = frame.servant();
    const auto figure = figures::servant::createFullBody(content, servant);
    figure->setScale(0.58f);
    figure->setPosition(figurePlace);
    figures::servant::createImageName(content, servant.servantID)->setPosition(figurePlace + Point{0, 236});

    // Needs a row for honorID + 1, so the popup must not be opened at the last honor. The card's
    // button sees to that by asking getNextHonor() first.
    const auto& next = tables().row<ServantHonorRow>(servant.honorID + 1);
    addTitles(tables().row<ServantHonorRow>(servant.honorID), next);
    addCosts(next);
    gUI::createCommonButton(
        {.parent = content, .name = "confirm", .text = "Продвинуть", .width = 260, .y = buttonY, .onRelease = [this] {
             promote();
         }});
    fitToContent();
}

void PromotionPopup::addTitles(const ServantHonorRow& present, const ServantHonorRow& next)
{
    // Two plates of 200, an arrow of at most 48 and two gaps of 10 make 468. From y 6 the column
    // ends at 474 at the latest, above the heading at 516; taller plates would mean moving the
    // heading and all below it.
    const auto arrow = newImage(content, gUI::mark::arrow);
    arrow->shrinkToFit({48, 48});
    arrow->setRotation(90);
    layout::column({createTitle(content, present, "Сейчас: ", false), arrow,
                    createTitle(content, next, "После продвижения: ", true)},
                   {.gap = 10, .x = titlesX, .y = 6, .anchor = anchor::top});
}

void PromotionPopup::addCosts(const ServantHonorRow& next)
{
    gUI::createHeading({.parent = content, .text = "Нужно для продвижения", .size = 22, .width = 640, .y = headingY});
    float lineY = costsY;
    int index = 0;
    // Lines fall at 574, 630 and 686. A fourth would come at 742, only 20 above the button's own
    // position, so a longer list of costs needs buttonY moved down.
    for (const AwardEntry& cost : next.needFormat) {
        gUI::createNeedLine({.parent = content,
                             .name = fmt::format("need{}", ++index),
                             .need = cost,
                             .width = costsWidth,
                             .x = -costsWidth / 2,
                             .y = lineY});
        lineY += costLineHeight;
    }
}

void PromotionPopup::promote()
{
    // Checked on the press, since the popup can be opened and its button pressed whether or not
    // the items suffice.
    if (!isCanUpHonnor(tables(), userModel(), frame.servant())) {
        gUI::toast("Не хватает предметов");
        return;
    }
    frame.model.reqPromote(frame.servantID, whileShown([this] {
                               frame.refreshServantDetail();
                               // The shield is made at once, not when the timer fires, so it
                               // covers the 100 ms before the result opens and is then handed to
                               // it. The timer is set on the frame and captures the frame, not
                               // this, because the popup closes right away.
                               frame.after(resultDelay, [&host = frame, shield = ui::touchShield("promotion")] {
                                   host.add<PromotionResult>(host.servant(), shield);
                               });
                               // Comes last, as the steps above still read the popup's frame
                               // member.
                               closeAtOnce();
                           }));
}

} // namespace servants
