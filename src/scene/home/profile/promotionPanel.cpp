/*
 * Draws the present and the next office side by side over a bar of honour, and runs the promotion.
 * The button leads to promote, which sends the request through the shared view model; its answer
 * moves the bar, and the end of that movement opens the celebration. When the celebration closes,
 * refreshUp draws the next pair of offices from the updated player record, or closes the panel if
 * none is left.
 */
#include "scene/home/profile/promotionPanel.hpp"

#include "engine/display/image.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "scene/home/profile/promotionCelebration.hpp"
#include "scene/home/profile/rights.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace profile {
namespace {

// The columns mirror each other about x = 375, 182 units to either side. Heights are on the page,
// since a column's group is shifted only sideways.
constexpr float leftX = 193, rightX = 557;
constexpr float figureY = 390, figureScale = 0.74f;
constexpr float nameY = 636;
constexpr Size rightsSize{346, 424};
constexpr float rightsY = 894;
constexpr float barY = 1158, buttonY = 1262;
constexpr Millis barTime = 500;

// A percentage for the progress bar: 12 honour of 30 gives 40. An office that costs nothing counts
// as full, which also avoids a division by zero. The result is not capped here, so 45 of 30 gives
// 150.
float honourShareOf(const OfficeRow& office)
{
    return office.exp > 0 ? static_cast<float>(userModel().exp) / static_cast<float>(office.exp) * 100 : 100;
}

// Draws one column: figure, name and rights. The present office stands on the left with golden
// values, the next on the right with green ones.
void addOffice(Handle<Group> page, const OfficeRow& office, bool isNext)
{
    const auto column = newGroup(page, isNext ? rightX : leftX);
    column->setName(isNext ? "next" : "present");
    const auto body = figures::createBody(column, {.figureID = userModel().figureID, .officeLV = office.officeLV});
    body->setScale(figureScale);
    body->setY(figureY);
    gUI::createPlate({.parent = column,
                      .text = office.name,
                      .kind = isNext ? gUI::PlateKind::ribbon : gUI::PlateKind::jadeRibbon,
                      .size = 24,
                      .width = 290,
                      .height = 52,
                      .y = nameY});

    const auto box = gUI::createPlate({.parent = column,
                                       .kind = gUI::PlateKind::panel,
                                       .width = rightsSize.width,
                                       .height = rightsSize.height,
                                       .y = rightsY});
    Rect room = box->inner(24);
    gUI::createHeading({.parent = box, .text = "Привилегии", .size = 24, .width = 260, .y = room.top + 12});
    // The heading keeps the top 38 units of the room, and the scroll view gets what remains, so a
    // long list of rights scrolls below the heading without running under it.
    room.top += 38;
    ui::newText({.parent = newScrollView(box, {.area = room})->content(),
                 .name = "rights",
                 .texts = describeRights(office, Wording::comparison, isNext ? gColor::green : gColor::golden),
                 .size = 19,
                 .lineGap = 4,
                 .width = room.width(),
                 .anchor = anchor::topLeft});
}

} // namespace

// The model is held by reference and must outlive the panel.
PromotionPanel::PromotionPanel(UserViewModel& model) : Popup({.popsIn = false, .popsOut = false}), model(model)
{
    setName("promotion");
    const auto frame = gUI::createScreenFrame(
        {.parent = this, .text = "Повышение", .path = "assets/image/user/hall.jpg", .onClose = [this] { dismiss(); }});
    page = frame->content;
    refreshUp();
}

void PromotionPanel::refreshUp()
{
    const OfficeRow* next = player::getNextOfficeCfg();
    // Reached after the promotion to the highest office: there is nothing left to compare, so the
    // panel closes itself, and its owner hears of it through onClosed.
    if (!next)
        return close();
    // Everything is built again, so bar and button are new objects after each call; both handles
    // are reassigned below, and copies of the old ones must not be kept.
    page->removeChildren();
    addOffice(page, player::getOfficeCfg(), false);
    addOffice(page, *next, true);
    newImage(page, gUI::mark::arrow, stageCenter.x, figureY);

    gUI::createPlate(
        {.parent = page, .kind = gUI::PlateKind::shade, .width = 710, .height = 68, .x = stageCenter.x, .y = barY});
    bar = gUI::pakProgress({.parent = page,
                            .name = "honour",
                            .text = honourText(),
                            .value = honourShareOf(*next),
                            .color = gUI::BarColor::vermilion,
                            .width = 490,
                            .height = 34});
    layout::row({ui::newText({.parent = page, .text = "До повышения: ", .size = 24, .color = gColor::golden}), bar},
                {.gap = 8, .x = stageCenter.x, .y = barY});
    button = gUI::createCommonButton({.parent = page,
                                      .name = "raise",
                                      .text = "Повысить",
                                      .size = 26,
                                      .width = 280,
                                      .x = stageCenter.x,
                                      .y = buttonY,
                                      .onRelease = [this] { promote(); }});
}

void PromotionPanel::promote()
{
    // Without enough honour no request is sent; the player gets a message and the guide's promote
    // step is told to stand aside.
    if (!player::getIsCanUp()) {
        gUI::showTextOption({.text = "Не хватает почёта для повышения", .showType = gUI::ShowType::okAlone});
        return gGuide().standAside({guideStep::promote});
    }
    // The shield is made together with the callback, before the request goes out, so it covers
    // both the wait for the answer and the bar's movement. That keeps a second tap from sending
    // another promotion.
    model.reqOfficeUp(whileShown([this, shield = ui::touchShield("promotion")] {
        gGuide().checkRun({guideStep::promote});
        button->setEnabled(false);
        // The player record has already changed, so the office just reached is now the present
        // one. It is the same office the bar was measured against as the next, which keeps the
        // scale: going from 3 to 4, both shares are of the honour that office 4 costs.
        bar->animateTo(honourShareOf(player::getOfficeCfg()), barTime, [this, shield] {
            shield.release();
            celebrate();
        });
    }));
}

void PromotionPanel::celebrate()
{
    // The page still shows the old pair under the celebration and is redrawn only once that
    // closes.
    add<PromotionCelebration>(player::getOfficeCfg())->onClosed = [this] { refreshUp(); };
}

} // namespace profile
