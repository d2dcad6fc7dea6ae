/*
 * Shows the titles as a column of blocks from highest to lowest, with the holders in the unfolded
 * ones, and starts a conferral when a holder is tapped. Folding a block or conferring a title
 * leads to refreshRanking, which rebuilds the blocks from the user's wives and the model's set of
 * folded titles instead of changing them in place. The popups are added to the hall, and their
 * callbacks bring control back to the tab.
 */
#include "scene/home/wives/titlesTab.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/userModel.hpp"
#include "scene/home/wives/titlePopups.hpp"
#include "scene/home/wives/titles.hpp"
#include "ui/animations.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace wives {
namespace {

using namespace courtship;

/// This title and those above it are never folded.
constexpr int firstGreatTitle = 9;
constexpr int seatsInRow = 3;
constexpr float blockWidth = 710;
constexpr float headerHeight = 88;
constexpr Size seatSize{208, 300};
constexpr float seatScale = 0.82f;
constexpr std::string_view growthBonus = "Рост характеристик наследников +";

Handle<Group> addSeat(Handle<Group> block, std::string_view picture)
{
    const auto seat = newGroup(block);
    newImage(seat, artPath(picture));
    // The bounds are fixed so that a portrait or glow added later does not alter the grid's
    // spacing; three seats and two gaps take 3 * 208 + 2 * 12 = 648 of the block's 710.
    seat->fixBounds(Rect::around({}, seatSize));
    return seat;
}

/// The conditions and the effect, hanging from `y`; gives their lower edge.
float addTerms(Handle<Group> block, const WifePositionRow& title, float y)
{
    const auto addLine = [&](std::string caption, std::string value) {
        return gUI::createValueLine({.parent = block, .text = std::move(caption), .value = std::move(value)});
    };
    return layout::column(
               {addLine("Условия: ", fmt::format("близость {}, обаяние {}", title.needIntimacy, title.needCharm)),
                addLine("Эффект: ", std::string(growthBonus) + percentText(title.addition))},
               {.gap = 6, .y = y, .anchor = anchor::top})
        .bottom;
}

} // namespace

TitlesTab::TitlesTab(WifeViewModel& model, Handle<Group> hall, Callback<> onConferred)
    : model(model),
      hall(hall),
      onConferred(std::move(onConferred)),
      list(newScrollView(this, {.area = listArea, .padding = {.top = 6, .bottom = 14}}))
{
    addFooter(this);
    totalLine = gUI::createValueLine({.parent = this,
                                      .name = "total",
                                      .text = "Общий бонус: ",
                                      .size = 24,
                                      .color = gColor::yellow,
                                      .width = blockWidth - 30,
                                      .x = stageCenter.x,
                                      .y = (listArea.bottom + stageSize.height) / 2,
                                      .anchor = anchor::center});
    // Needs totalLine and list to exist, and has to come before the scroll below, which finds a
    // block by the name given in addBlock.
    refreshRanking();

    // With no wives this stays the lowest title, whose block is there to scroll to.
    int highestHeld = lowestTitle;
    for (const auto& [wifeID, wife] : userModel().wives)
        highestHeld = std::max(highestHeld, wife.place);
    list->scrollToItem(find(fmt::format("title{}", highestHeld)),
                       {.edge = ScrollEdge::start, .time = highestHeld >= firstGreatTitle ? 500 : 1000});
}

void TitlesTab::refreshRanking()
{
    totalLine->setValue(std::string(growthBonus) + percentText(totalAddition()));
    list->content()->removeChildren();
    layout::Objects blocks;
    for (int positionID = highestTitle; positionID >= lowestTitle; --positionID)
        blocks.push_back(addBlock(positionID));
    layout::column(blocks, {.gap = 14, .x = blockWidth / 2, .anchor = anchor::top});
    // Folding can make the content shorter than the place scrolled to, so the position is brought
    // back after the new layout.
    list->keepInRange();
}

Handle<Group> TitlesTab::addBlock(int positionID)
{
    const WifePositionRow title = titleRow(positionID);
    const std::vector<int> holders = holdersOf(userModel(), positionID);
    // Title 9 and those above are open even when empty; title 8 with holders is open unless the
    // set has it; title 8 without holders shows no seats and cannot be unfolded.
    const bool canFold = positionID < firstGreatTitle && !holders.empty();
    const bool isUnfolded = positionID >= firstGreatTitle || (canFold && !model.foldedTitles.contains(positionID));

    const auto block = newGroup(list->content());
    block->setName(fmt::format("title{}", positionID));
    const auto header = newGroup(block, 0, headerHeight / 2 + 4);
    header->setName("header");
    createTitlePicture(header, positionID, {});
    ui::newStrokeText({.parent = header, .text = seatsText(title), .size = 24, .color = gColor::yellow, .x = 236});
    if (canFold) {
        newImage(header, artPath("fold.png"), -236)->setRotation(isUnfolded ? 0 : -90);
        newTouchArea(header, Rect::around({}, {blockWidth, headerHeight}));
        gFunc::setTap(header,
                      [this, positionID] {
                          // erase gives 0 when the title was not in the set, that is, when it was
                          // unfolded, and it is then folded by inserting it. The set belongs to
                          // the model, so the choice outlasts the rebuild.
                          if (!model.foldedTitles.erase(positionID))
                              model.foldedTitles.insert(positionID);
                          refreshRanking();
                      },
                      {.pressedScale = 0.98f});
    }

    // Tracks the lower edge of what has been placed; a folded block leaves it at 88, and the terms
    // hang straight under the header.
    float bottom = headerHeight;
    if (isUnfolded) {
        layout::Objects seats;
        for (const int wifeID : holders)
            seats.push_back(addHolder(block, wifeID));
        // Free seats are drawn where the limit fits one row: a limit of 2 with one holder adds
        // one, while a limit of 10 shows the holders alone.
        while (title.wifeMaxNum <= seatsInRow && std::ssize(seats) < title.wifeMaxNum)
            seats.push_back(addSeat(block, "freeSeat.png"));
        if (!seats.empty())
            bottom = layout::grid(seats, {.columns = seatsInRow, .gap = 12, .centersLastRow = true, .y = bottom + 6})
                         .bottom +
                     16;
    }
    // The plate comes last because its height is the lower edge that addTerms returns, plus a
    // margin of 22; toBack then puts it under the content made before it.
    gUI::createPlate({.parent = block,
                      .kind = isUnfolded ? gUI::PlateKind::panel : gUI::PlateKind::card,
                      .width = blockWidth,
                      .height = addTerms(block, title, bottom) + 22,
                      .anchor = anchor::top})
        ->toBack();
    return block;
}

Handle<Group> TitlesTab::addHolder(Handle<Group> block, int wifeID)
{
    const auto seat = addSeat(block, "seat.png");
    const auto portrait = figures::wife::createCutHeadTwo(seat, wifeOf(wifeID));
    portrait->setScale(seatScale);
    portrait->setY(4);
    const auto name = newGroup(seat, 0, seatSize.height / 2 - 30);
    name->setScale(0.8f);
    newImageRect(name, artPath("namePlate.png"), {250, 54});
    figures::wife::createNameImg(name, wifeID);
    if (isUpwardAsce(wifeID)) {
        const auto glow = newImage(seat, artPath("seatGlow.png"));
        glow->setName("rising");
        animations::breathingAlpha(glow, {.showAlpha = 1, .hideAlpha = 0.2f});
    }
    gFunc::setTap(seat, [=, this] { hall->add<TitleDetail>(wifeID, whileShown([=, this] { offerTitles(wifeID); })); },
                  {.name = fmt::format("seat{}", wifeID), .pressedScale = 0.96f});
    return seat;
}

void TitlesTab::offerTitles(int wifeID)
{
    // The hall holds the popups, and may outlast the tab.
    hall->add<TitleList>(model, wifeID, whileShown([=, this](int oldTitle) {
                             // The owner is told first, the ranking follows and the result comes
                             // last, so it opens over a tab already rebuilt with the new title.
                             onConferred();
                             refreshRanking();
                             hall->add<TitleResult>(wifeID, oldTitle);
                         }));
}

} // namespace wives
