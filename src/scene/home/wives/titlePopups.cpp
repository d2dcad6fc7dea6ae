/*
 * Takes a wife through a change of title in three popups linked by callbacks: the detail shows how
 * near she is to the next title, the list offers the titles, and the result compares the old title
 * with the new. The first two close themselves as they hand over. Titles are ordered by number, a
 * greater one being higher, and wife.place is the number she holds. After a conferral that place
 * is already the new title, so the old one is carried along separately.
 */
#include "scene/home/wives/titlePopups.hpp"

#include "engine/display/image.hpp"
#include "gamelib/celebrations/celebration.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/userModel.hpp"
#include "scene/home/wives/titles.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace wives {
namespace {

using namespace courtship;

void addRequirement(Handle<Group> parent, const std::string& name, std::string caption, Amount value, Amount need,
                    float y)
{
    newImageRect(parent, artPath(name + ".png"), {36, 36}, -262, y);
    ui::newText({.parent = parent, .text = std::move(caption), .x = -236, .y = y, .anchor = anchor::left});
    const auto bar = gUI::pakProgress(
        {.parent = parent, .name = name, .color = gUI::BarColor::gold, .width = 270, .height = 24, .x = 20, .y = y});
    // The bar and the colour judge the same pair: 80 of 100 fills four fifths and warns, while 100
    // of 100 turns the numbers green.
    bar->setRatio(value, need);
    bar->setText("");
    ui::newText({.parent = parent,
                 .name = name + "Need",
                 .text = fmt::format("{}/{}", numlib::grouped(value), numlib::grouped(need)),
                 .color = value >= need ? gColor::deepGreen : gColor::warning,
                 .isBold = true,
                 .fitWidth = 124,
                 .x = 226,
                 .y = y});
}

void addElevation(Handle<Group> panel, const Wife& wife)
{
    using namespace celebration;
    constexpr Point figureAt{stageCenter.x, 600};
    gMusic().playEffect("up_bgm");
    // Added from back to front: the sky, the glory centred 60 above the figure's point, at 540,
    // the figure, then the particles, clouds and banner over it.
    addSky(panel, theme::pink);
    addGlory(panel, theme::pink, figureAt - Point{0, 60});
    const auto figure = figures::wife::createFullBody(panel, wife);
    figure->setPosition(figureAt);
    figure->setScale(0.82f);
    addParticles(panel, "5", {stageCenter.x, 380});
    addClouds(panel, theme::pink, 930);
    addBanner(panel, theme::pink, "Титул пожалован", {stageCenter.x, 130});
}

} // namespace

TitleDetail::TitleDetail(int wifeID, Callback<> onConfer)
    : WindowPopup({.name = "titleDetail", .text = "Титул", .level = levels::titleDetail, .dim = 0.8f})
{
    const Wife& wife = wifeOf(wifeID);
    newImage(content, artPath("alcove.png"), 0, 280);
    const auto figure = figures::wife::createCutHead(content, wife);
    figure->setScale(0.8f);
    figure->setY(304);
    createTitlePicture(content, wife.place, {0, 46});
    figures::wife::createNameImg(celebration::addNamePlate(content, {0, 540}), wifeID);

    // At the highest title there is no next one, so her own title's row stands in and the lookup
    // stays within the known titles. At title 3 the bars show what title 4 needs, while the effect
    // line below is still that of title 3.
    const WifePositionRow next = titleRow(std::min(wife.place + 1, highestTitle));
    addRequirement(content, "favor", "Близость: ", wife.favor, next.needIntimacy, 616);
    addRequirement(content, "charm", "Обаяние: ", wife.charm, next.needCharm, 666);
    gUI::createValueLine({.parent = content,
                          .text = "Эффект титула: ",
                          .value = "Рост наследников +" + percentText(titleRow(wife.place).addition),
                          .valueColor = gColor::green,
                          .y = 724,
                          .anchor = anchor::center});
    // The handler holds its own copy of onConfer, so it does not hang on the constructor's
    // parameter, which is gone by the time of a tap.
    gUI::createCommonButton({.parent = content,
                             .name = "confer",
                             .text = "Пожаловать титул",
                             .width = 290,
                             .y = 800,
                             .onRelease = [this, onConfer] { closeAtOnce(onConfer); }});
    // No height was given to the window, so it is fitted here, after everything has been added.
    fitToContent();
}

TitleList::TitleList(WifeViewModel& model, int wifeID, Callback<int> onConferred)
    : WindowPopup(
          {.name = "titleList", .text = "Пожаловать титул", .level = levels::titleList, .dim = 0.9f, .height = 1060}),
      model(model),
      wifeID(wifeID),
      onConferred(std::move(onConferred))
{
    // Rows run from the highest title down: index 0 is highestTitle, and the last index,
    // highestTitle - 1, is title 1.
    gUI::createRowView({.parent = content,
                        .area = area(),
                        .rowNum = highestTitle,
                        .rowHeight = 94,
                        .createItemFunc = [this](Handle<Group> row, int index) { addRow(row, highestTitle - index); }});
}

void TitleList::addRow(Handle<Group> row, int positionID)
{
    const Wife& wife = wifeOf(wifeID);
    const WifePositionRow title = titleRow(positionID);
    const bool isHers = wife.place == positionID;
    const auto card = gUI::createPlate(
        {.parent = row, .kind = isHers ? gUI::PlateKind::chosen : gUI::PlateKind::card, .width = 600, .height = 86});
    newImage(card, artPath(fmt::format("title/seal/{}.png", positionID)), -254);
    ui::newText({.parent = card,
                 .text = fmt::format("{} {} ", getConferPosition(positionID), seatsText(title)),
                 .size = 24,
                 .fitWidth = 306,
                 .x = -212,
                 .anchor = anchor::left});
    if (isHers) {
        gUI::createPlate({.parent = card,
                          .text = "(нынешний титул)",
                          .kind = gUI::PlateKind::pill,
                          .size = 19,
                          .width = 192,
                          .height = 46,
                          .x = 196})
            ->label->setColor(gColor::orange);
        return;
    }
    gUI::createCommonButton({.parent = card,
                             .name = fmt::format("choose{}", positionID),
                             .text = "Пожаловать",
                             .width = 176,
                             .height = 56,
                             .x = 196,
                             .onRelease = [=, this] { choose(positionID); }});
    // The lowest title keeps its colour whatever obstacle it may have; the others turn gray when
    // obstacleToTitle gives a reason. The button's handler is the same either way, and choose
    // tells the player that reason.
    card->setGray(positionID != lowestTitle && !obstacleToTitle(userModel(), wife, title).empty());
}

void TitleList::choose(int positionID)
{
    const Wife& wife = wifeOf(wifeID);
    // The obstacle is worked out again at the tap, since the row's colour dates from when it was
    // built.
    if (const auto obstacle = obstacleToTitle(userModel(), wife, titleRow(positionID)); !obstacle.empty())
        gUI::toast(obstacle);
    else
        model.reqWifeConfer(wifeID, positionID, whileShown([this, oldTitle = wife.place] {
                                // oldTitle was copied when the request went out, because by the
                                // reply her place may already be the new title. The inner lambda
                                // copies it again, so as not to depend on this one.
                                closeAtOnce([=, this] { onConferred(oldTitle); });
                            }));
}

// Shows either a celebration or a sober notice, by whether the new place is above the old; an
// equal or lower one gets the notice, in warning colours.
TitleResult::TitleResult(int wifeID, int oldTitle) : StagePopup("titleResult", levels::titleResult, 0.8f)
{
    const Wife& wife = wifeOf(wifeID);
    const bool isHigher = wife.place > oldTitle;
    if (isHigher)
        addElevation(panel, wife);

    const auto plate = gUI::createPlate({.parent = panel,
                                         .kind = gUI::PlateKind::panel,
                                         .width = 700,
                                         .height = 280,
                                         .x = stageCenter.x,
                                         .y = isHigher ? 1120 : stageCenter.y});
    // isHigher doubles as the choice of picture, so both pictures are the faded ones when the
    // title has not risen.
    createTitlePicture(plate, oldTitle, {-176, -72}, isHigher)->setScale(0.78f);
    newImage(plate, gUI::mark::arrow, 0, -72);
    createTitlePicture(plate, wife.place, {176, -72}, isHigher)->setScale(0.78f);

    const Color wordColor = isHigher ? gColor::lightWhite : gColor::warning;
    ui::newText({.parent = plate, .text = "Эффект титула: ускоряет рост характеристик", .color = wordColor, .y = -6});
    ui::newText({.parent = plate, .text = "наследников", .color = wordColor, .y = 26});
    const auto addNumber = [&](std::string text) {
        return ui::newText({.parent = plate,
                            .text = std::move(text),
                            .size = 32,
                            .color = isHigher ? gColor::green : gColor::warning,
                            .isBold = true});
    };
    // Additions of 150 and 250 read as + 1.5%, the arrows and 2.5%.
    layout::row({addNumber(fmt::format("+ {} ", percentText(titleRow(oldTitle).addition))),
                 newImage(plate, artPath("arrows.png")), addNumber(" " + percentText(titleRow(wife.place).addition))},
                {.gap = 10, .y = 84});
    closeOnTap();
}

} // namespace wives
