/*
 * Shows the outcome of a finished contest, one side at a time. The constructor either puts up a
 * notice and stops, or builds a tab for each side and selects the winner's. Choosing a tab goes
 * through select, which swaps the background, replaces the supporter list and plays an effect; the
 * list then calls fillRow for its rows. Tabs, lists and rows read model.rank through resultOf, so
 * they depend on the constructor's check that it is there.
 */
#include "scene/map/ring/finalStandings.hpp"

#include "engine/display/image.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "scene/map/ring/facing.hpp"
#include "scene/map/ring/ringArt.hpp"
#include "scene/map/ring/ringTexts.hpp"
#include "scene/map/ring/ringView.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace ring {
namespace {

constexpr float tabY = 190;
// Left, top, right and bottom: 710 wide and 1020 high, room for four rows of 250.
constexpr Rect listArea{20, 300, 730, 1320};
constexpr float rowHeight = 250;
constexpr int placeDigits = 63;
// Indexed by the row's index, so first place is entry 0.
constexpr std::array<std::string_view, 3> medalFigures{"ring/first", "ring/second", "ring/third"};
constexpr Millis effectTime = 2000;
/// The chosen side's tab stands out a little larger.
constexpr float chosenScale = 1.08f;
/// A tab's lines, beside its badge, stay on its shade plate even at the chosen tab's scale.
constexpr float tabX = 90, shadeX = 270, shadeWidth = 212, textX = 76, textMargin = 4;
/// A side's total, the longest of its lines, is set a little smaller than the others.
constexpr float totalSize = 18;
// The room for a tab's text at its larger scale. The plate's inner limit is 270 + 106 - 4 = 372
// and the scaled text starts at 90 + 76 * 1.08 = 172.08; the 199.92 between them, divided by 1.08,
// gives about 185. Leaving out the last division would let the chosen tab's text run off the
// plate.
constexpr float textWidth = (shadeX + shadeWidth / 2 - textMargin - (tabX + textX * chosenScale)) / chosenScale;

// Needs model.rank to be set. Any team other than 1 gives the second side.
const SideResult& resultOf(const RingViewModel& model, int team)
{
    return team == 1 ? model.rank->first : model.rank->second;
}

} // namespace

FinalStandings::FinalStandings(RingViewModel& model) : Popup({.level = levels::standings, .dim = 1}), model(model)
{
    setName("finalStandings");
    // Kept in a member because select changes its picture with the chosen side.
    background = newImageRect(panel, artPath("winBg", ".jpg"), stageSize);
    newImage(panel, artPath(variantOf(model.kind()).title), 0, 64 - stageCenter.y);
    gUI::createRoundButton(
        {.parent = panel, .x = stageCenter.x - 50, .y = 64 - stageCenter.y, .onRelease = [this] { dismiss(); }});
    page = newGroup(panel, -stageCenter.x, -stageCenter.y);
    // Both a winning side and a ranking are needed. On the early return no tabs exist, so select,
    // which uses both of them, cannot be reached.
    if ((model.winTeam != 1 && model.winTeam != 2) || !model.rank) {
        gUI::createEmptyNotice({.parent = page,
                                .text = "Событие ещё не завершилось",
                                .width = listArea.width() - 80,
                                .height = listArea.height(),
                                .onPicture = true,
                                .x = listArea.center().x,
                                .y = listArea.center().y});
        return;
    }
    for (const int team : {1, 2})
        addTab(team);
    // Comes after both tabs are made, since select rescales the pair. The screen therefore opens
    // on the winner, with the winning effect.
    select(model.winTeam);
}

// Side 2 is side 1 mirrored: positions are taken from the right edge, and the text runs from the
// badge toward the middle.
void FinalStandings::addTab(int team)
{
    const SideResult& result = resultOf(model, team);
    const bool isLeft = team == 1;
    const float x = isLeft ? tabX : stageSize.width - tabX;
    // The plate belongs to the panel and not to the tab, so it keeps its size when the tab is
    // enlarged. Its position is converted from stage coordinates to the panel's centred ones.
    gUI::createPlate({.parent = panel,
                      .kind = gUI::PlateKind::shade,
                      .width = shadeWidth,
                      .height = 120,
                      .x = (isLeft ? shadeX : stageSize.width - shadeX) - stageCenter.x,
                      .y = tabY - stageCenter.y});
    const auto tab = newGroup(panel, x - stageCenter.x, tabY - stageCenter.y);
    tab->setName(fmt::format("side{}", team));
    // The picture depends on the winner as well as the side: if side 2 won, side 1 uses tab2_1 and
    // side 2 uses tab2_2.
    newImage(tab, artPath(fmt::format("tab{}_{}", model.winTeam, team)));
    gFunc::setTap(tab, [this, team] { select(team); });
    tabs[static_cast<std::size_t>(team - 1)] = tab;
    const float lineX = isLeft ? textX : -textX;
    const Point anchor = isLeft ? anchor::left : anchor::right;
    ui::newStrokeText({.parent = tab,
                       .text = model.nameOf(team),
                       .size = 26,
                       .color = gColor::deepYellow,
                       .fitWidth = textWidth,
                       .x = lineX,
                       .y = -36,
                       .anchor = anchor});
    ui::newText({.parent = tab,
                 .name = "supporters",
                 .texts = {{"Сторонники: "}, {numlib::grouped(result.count), gColor::green}},
                 .size = 20,
                 .fitWidth = textWidth,
                 .x = lineX,
                 .y = 0,
                 .anchor = anchor});
    ui::newText({.parent = tab,
                 .name = "total",
                 .texts = {{std::string(variantOf(model.kind()).sideTotalLabel)},
                           {numlib::Y(result.total), gColor::deepYellow}},
                 .size = totalSize,
                 .fitWidth = textWidth,
                 .x = lineX,
                 .y = 32,
                 .anchor = anchor});
}

// Runs once from the constructor and then on each tap of a tab. It may be called repeatedly, as it
// resets both tabs and replaces the old list.
void FinalStandings::select(int team)
{
    const bool isWinner = team == model.winTeam;
    background->setPath(artPath(isWinner ? "winBg" : "loseBg", ".jpg"));
    for (const int each : {1, 2}) {
        const auto& tab = tabs[static_cast<std::size_t>(each - 1)];
        tab->setScale(each == team ? chosenScale : 1);
        // The chosen tab is switched off, so that pressing it again does not rebuild the list and
        // replay the effect.
        tab->isEnabled = each != team;
    }
    // The earlier list is found by its name and removed first; otherwise the new one would be
    // added on top of it. On the first call there is none.
    if (const auto old = page->find("list"))
        old.remove();
    const int count = static_cast<int>(resultOf(model, team).supporters.size());
    gUI::createRowView({.parent = page,
                        .name = "list",
                        .text = "Записей пока нет",
                        .isOverPicture = true,
                        .area = listArea,
                        .rowNum = count,
                        .rowHeight = rowHeight,
                        .delayRow = 4,
                        .createItemFunc = [this, team](Handle<Group> row, int index) { fillRow(row, team, index); }});
    const std::string effect(isWinner ? variantOf(model.kind()).winEffect : "ring_lost");
    const auto sprite = gUI::createEffectSprite({.parent = panel, .name = effect, .y = -200, .time = effectTime});
    // Only the winning effect of side 2 is flipped, by the negative x scale; the losing effect
    // looks the same for both sides.
    sprite->setScale(isWinner && team == 2 ? -2.f : 2.f, 2.f);
    // The delay of 1000 and the fade of 1000 add up to effectTime, so the sprite is fully faded
    // just as its time ends.
    sprite->tween({.alpha = 0, .time = 1000, .delay = 1000});
}

// The index counts from 0 and must lie within the side's supporters; select passes their number as
// the row count.
void FinalStandings::fillRow(Handle<Group> row, int team, int index)
{
    const SupporterRow& supporter = resultOf(model, team).supporters[static_cast<std::size_t>(index)];
    const int place = index + 1;
    const bool isWinner = team == model.winTeam;
    // Places 1 to 3 have pictures of their own and the rest share the fourth: place 7 gives rank4.
    // The picture is 10 lower than the row, which leaves a gap.
    newImageRect(row, artPath(fmt::format("rank{}", std::min(place, 4))), {listArea.width(), rowHeight - 10});
    // The skin is asked for at the current time, so the same supporter may be drawn in another one
    // later. The character is the side's own in every row; only the skin varies.
    const int skinID = supporter.skinAt(timelib::getCurTime());
    const auto figure = newContainer(row, {220, rowHeight - 16}, -230, 0);
    if (model.isAdvisers()) {
        const auto body = figures::servant::createFullBody(figure, {model.characterOf(team), skinID});
        body->setScale(0.42f);
        body->setPosition(0, 50);
    } else {
        // Stand::centre means that the wife's figure is never mirrored here, whichever side she
        // belongs to.
        getDirectionRole({.parent = figure,
                          .kind = 2,
                          .id = model.characterOf(team),
                          .directionNow = Stand::centre,
                          .scaleX = 0.38f,
                          .scaleY = 0.38f,
                          .skinID = skinID,
                          .y = 60});
    }
    // Only advisers carry a badge, and only from honour 2 up; honour 1 shows none.
    if (model.isAdvisers() && supporter.honorID >= 2)
        figures::servant::createHonorBadge(row, supporter.honorID)->setPosition(-290, -70);
    createNamePlate(row, model.nameOf(team), -230, rowHeight / 2 - 36);
    constexpr float rowTextX = -100;
    const std::array lines{supporter.nickName, "(" + gFunc::getPlatString(supporter.areaType) + ")",
                           std::string(variantOf(model.kind()).finalValueLabel), numlib::grouped(supporter.value)};
    for (std::size_t line = 0; line < lines.size(); ++line)
        ui::newText({.parent = row,
                     .text = lines[line],
                     .size = line == 0 ? 24.f : 20.f,
                     .color = line == 3 ? gColor::deepYellow : gColor::lightWhite,
                     .isBold = line == 0,
                     .fitWidth = 300,
                     .x = rowTextX,
                     .y = -66 + static_cast<float>(line) * 40,
                     .anchor = anchor::left});
    const float markX = listArea.width() / 2 - 90;
    // Only the winner's first three get a medal figure. It stands at -62, so their place mark
    // moves down to 40 to make room; in other rows the mark stays at the middle.
    const bool hasFigure = isWinner && place <= 3;
    const float markY = hasFigure ? 40 : 0;
    // The losing side's first place gets a plain number, not the special picture.
    if (place == 1 && isWinner)
        newImage(row, artPath("best"), markX, markY)->setName("best");
    else
        gUI::createNumImg({.parent = row,
                           .name = "place",
                           .text = numlib::grouped(place),
                           .imgType = placeDigits,
                           .x = markX,
                           .y = markY});
    // hasFigure limits place to 3, so index is at most 2 and stays within medalFigures.
    if (hasFigure)
        gUI::newSkeletonRole({.parent = row,
                              .skeletonName = std::string(medalFigures[static_cast<std::size_t>(index)]),
                              .x = markX,
                              .y = -62,
                              .scale = 0.8f});
}

} // namespace ring
