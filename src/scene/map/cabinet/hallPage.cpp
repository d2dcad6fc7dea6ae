/*
 * Builds the titled frame that the pages over the task list share, and draws the dais with whoever
 * presides. The constructor sets `content`, so a derived page can fill it from its own
 * constructor's body. The dais reads `honorInfo` when it is drawn and does not follow later
 * changes, so the answer that fills it must have arrived by then.
 */
#include "scene/map/cabinet/hallPage.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "ui/text.hpp"

namespace cabinet {
namespace {

constexpr Point figureAt{375, 316};
constexpr float figureScale = 0.56f;
constexpr float nameY = 476;
constexpr Point speechAt{430, 220};

} // namespace

// The model is kept by reference and must outlive the page, while the task is a copy and survives
// a reload of the task list.
HallPage::HallPage(std::string name, CabinetViewModel& model, const CabinetRow& task)
    : Popup({.popsIn = false, .popsOut = false, .closesOnBack = false}), model(model), task(task)
{
    setName(std::move(name));
    content = gUI::createScreenFrame({.parent = this, .text = task.eventName, .onClose = [this] { close(); }})->content;
}

void HallPage::addDais(Handle<Group> parent, const std::string& speech) const
{
    newImage(parent, "assets/image/cabinet/dais.jpg")->setAnchor(anchor::topLeft);
    const auto& presider = model.honorInfo;
    // With nobody presiding, a default `HonorInfo` supplies the figure. The title comes from the
    // task, not from the player, so it is the same in both cases.
    const auto body = figures::createBody(
        parent, {.figureID = presider.value_or(HonorInfo{}).figureID, .honorID = task.presidingTitle()});
    body->setScale(figureScale);
    body->setPosition(figureAt);
    gUI::createBubble({.parent = parent,
                       .text = speech,
                       .tail = gUI::Tail::left,
                       .size = 20,
                       .width = 230,
                       .x = speechAt.x,
                       .y = speechAt.y});

    // Takes its x from the figure, so moving `figureAt` moves the name along with it.
    const auto label = newGroup(parent, figureAt.x, nameY);
    // Without a player there is no name or region to write, and the image of the title takes the
    // place of the plate.
    if (!presider) {
        figures::createHonorImg(label, task.presidingTitle());
        return;
    }
    const auto plate = gUI::createPlate({.parent = label, .kind = gUI::PlateKind::pill, .width = 340, .height = 44});
    gUI::createFigureRow({.parent = plate,
                          .figures = {{{gFunc::getPlatString(presider->areaType), gColor::green}}, {{presider->name}}},
                          .size = 22,
                          .width = plate->inner().width()});
}

} // namespace cabinet
