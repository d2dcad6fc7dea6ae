/*
 * Fills a given group with one of the reward section's pages. Every page makes its own scroll view
 * and stacks cards downwards by a running offset, top, which grows by each card's height and its
 * gap. The bands and the sides share addAwardCard, which measures a card as it builds it, while
 * the outfits use plates of a fixed height. The pages only read the model and keep nothing, so a
 * changed model shows once the page is built again.
 */
#include "scene/map/ring/rewardPages.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/bookRow.hpp"
#include "rules/tables/rows/skinBaseRow.hpp"
#include "rules/tables/rows/skinIndexRow.hpp"
#include "scene/map/ring/facing.hpp"
#include "scene/map/ring/rewardSection.hpp"
#include "scene/map/ring/ringArt.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace ring {
namespace {

constexpr float cardGap = 20;
constexpr float titleHeight = 64;
constexpr float cellSize = 96, cellGap = 22;
constexpr float extraLineHeight = 30;
// The step from one outfit card's top to the next; the plate is 14 shorter than this, which leaves
// the gap between cards.
constexpr float outfitPitch = 350;
/// Without a strip, the page reaches down to the servers' line.
constexpr Rect outfitArea{section::page.left, section::page.top, section::page.right, 1228};
constexpr int bandDigits = 56;

/// "Имя ×2, Облик ×1"
std::string listText(const Awards& awards)
{
    // Outfits and other awards take their names from different lookups, so the kind decides which
    // one gets the id. Empty awards give an empty text, which is why createBandsPage tests for
    // them before it writes a sentence around the list.
    std::vector<std::string> names;
    for (const AwardEntry& entry : awards)
        names.push_back(entry.kind == AwardKind::outfit ? russian::times(getSkinIndexName(entry.id), entry.amount)
                                                        : russian::times(getPropName(entry.id), entry.amount));
    return fmt::format("{}", fmt::join(names, ", "));
}

Handle<ScrollView> newPageList(Handle<Group> page)
{
    return newScrollView(page, {.area = section::page, .padding = {.top = 6, .bottom = 10}});
}

/// A card from its top, with the awards five to a line under its heading; it returns the card's height.
float addAwardCard(Handle<Group> list, float top, const std::string& name,
                   const std::function<Handle<Group>(Handle<Group>)>& makeHeading, const Awards& awards,
                   const std::vector<std::string>& extraLines)
{
    const float width = section::page.width();
    // The card's origin is the middle of its top edge: children run from -width / 2 to width / 2
    // across, and their y counts down from the top.
    const auto card = newGroup(list, width / 2, top);
    card->setName(name);
    const auto grid = gUI::createAwardGrid({.parent = card,
                                            .awards = awards,
                                            .fillsRows = true,
                                            .size = cellSize,
                                            .gap = cellGap,
                                            .y = titleHeight,
                                            .anchor = anchor::top});
    // The height grows with the content: the title's 64, the grid, 16 below it, 30 for each extra
    // line and 10 at the foot. A grid 96 high with two lines gives 64 + 96 + 16 + 60 + 10 = 246.
    float height = titleHeight + grid->height() + 16;
    for (const std::string& line : extraLines) {
        ui::newText({.parent = card,
                     .text = line,
                     .size = 18,
                     .color = gColor::grayYellow,
                     .width = width - 60,
                     .x = -width / 2 + 30,
                     .y = height,
                     .anchor = anchor::topLeft});
        height += extraLineHeight;
    }
    height += 10;
    // The plate can only be made once the height is known, so it comes after the grid and the
    // lines and is then sent behind them.
    gUI::createPlate({.parent = card, .width = width, .height = height, .y = height / 2})->toBack();
    // The heading is placed here, centred on y 36, so a makeHeading callback only has to build its
    // group and return it.
    makeHeading(card)->setY(titleHeight / 2 + 4);
    return height;
}

} // namespace

Handle<Group> createBandTitle(Handle<Group> parent, int min, int max)
{
    // Only min decides on the medal, and max is not looked at then: a band from 2 to 2 gets medal
    // 2, while one from 4 to 10 gets the places heading.
    if (min >= 1 && min <= 3)
        return gUI::createRankMedal(parent, min);
    return gUI::createPlacesHeading(parent, min, max, 28, bandDigits);
}

void createBandsPage(Handle<Group> page, const RingViewModel& model)
{
    const auto list = newPageList(page);
    // Where the next card starts, inside the scroll view's content.
    float top = 0;
    int number = 0;
    for (const RingBand& band : model.perAward) {
        // The side's name stands as the subject, where its case holds: «Если победит Вэй Чжэн, его отряд получит: …».
        const std::string_view whose = model.isAdvisers() ? ", его отряд получит: " : ", её отряд получит: ";
        // A band can pay more depending on which side wins: award1 belongs to a victory of name1,
        // award2 to one of name2. Either line is left out when its list is empty, so a card has
        // none, one or two of them.
        std::vector<std::string> extras;
        if (!band.award1.empty())
            extras.push_back("Если победит " + model.name1 + std::string(whose) + listText(band.award1));
        if (!band.award2.empty())
            extras.push_back("Если победит " + model.name2 + std::string(whose) + listText(band.award2));
        // Holding the band by reference is enough, because addAwardCard calls the heading before
        // it returns, within the same turn of the loop.
        const auto heading = [&band](Handle<Group> card) { return createBandTitle(card, band.min, band.max); };
        top +=
            addAwardCard(list->content(), top, fmt::format("band{}", ++number), heading, band.award, extras) + cardGap;
    }
}

void createSidesPage(Handle<Group> page, const RingViewModel& model)
{
    const auto list = newPageList(page);
    float top = 0;
    // Row 1 is the winning side's and row 2 the losing side's; the number picks the heading's
    // picture, the card's name and the entry of aliAward at row - 1.
    for (const int row : {1, 2}) {
        const auto heading = [row](Handle<Group> card) {
            const auto image = newGroup(card);
            newImage(image, artPath(row == 1 ? "winnerHeading" : "loserHeading"));
            return image;
        };
        // A side without an entry in aliAward still gets its card and heading, with no awards in
        // it. The size is cast to int so that it compares with the signed row.
        const bool hasRow = static_cast<int>(model.aliAward.size()) >= row;
        const Awards awards = hasRow ? model.aliAward[static_cast<std::size_t>(row - 1)].award : Awards{};
        top += addAwardCard(list->content(), top, fmt::format("side{}", row), heading, awards, {}) + cardGap;
    }
}

void createOutfitsPage(Handle<Group> page, const RingViewModel& model)
{
    const TableSet& tables = serverData().tables();
    const auto list = newScrollView(page, {.area = outfitArea, .padding = {.top = 6, .bottom = 10}});
    const float width = section::page.width();
    float top = 0;
    for (const int skinIndex : model.getSkinReview()) {
        // Two lookups lead to the outfit: the reviewed id finds the index row, and that row's
        // skinID finds the base row. If either is missing, the entry is skipped before top moves,
        // so the list shows no hole.
        const auto* item = tables.find<SkinIndexRow>(skinIndex);
        const auto* outfit = item ? tables.find<SkinBaseRow>(item->skinID) : nullptr;
        if (!outfit)
            continue;
        // The plate is centred in its step: 336 high in 350, with 7 free above and below.
        const auto card = gUI::createPlate({.parent = list->content(),
                                            .name = fmt::format("outfit{}", skinIndex),
                                            .width = width,
                                            .height = outfitPitch - 14,
                                            .x = width / 2,
                                            .y = top + outfitPitch / 2});
        top += outfitPitch;
        // The skin's type settles how goalID is read: as a servant's id or as a wife's. The
        // figure, the wearer's name and the effect's text below must all follow the same choice.
        const bool isServant = outfit->skinType == SkinType::servant;
        const auto frame = newContainer(card, {260, outfitPitch - 40}, -width / 2 + 150, 0);
        getDirectionRole({.parent = frame,
                          .kind = isServant ? 1 : 2,
                          .id = outfit->goalID,
                          .scaleX = model.isAdvisers() ? 0.6f : 0.35f,
                          .scaleY = model.isAdvisers() ? 0.6f : 0.35f,
                          .skinID = outfit->skinID,
                          .y = isServant ? 100.f : 60.f});
        const std::string wearer = isServant ? getServantName(outfit->goalID) : getWifeName(outfit->goalID);
        const float textLeft = -width / 2 + 300;
        ui::newText({.parent = card,
                     .text = item->skinName,
                     .size = 26,
                     .color = gColor::deepYellow,
                     .isBold = true,
                     .x = textLeft,
                     .y = -100,
                     .anchor = anchor::left});
        ui::newText({.parent = card, .text = wearer, .size = 22, .x = textLeft, .y = -60, .anchor = anchor::left});
        std::string use;
        if (!outfit->effect.empty()) {
            // Only the first effect is described. For a servant its sub is the key of a book; for
            // a wife its amount is the closeness gained. A servant whose book is not in the table
            // gets no text, since the second branch is for wives only.
            const AwardEntry& effect = outfit->effect.front();
            if (const auto* book = isServant ? tables.find<BookRow>(effect.sub) : nullptr)
                use = fmt::format("Открывает книгу «{}» ({} зв., {})", book->name, numlib::grouped(book->star),
                                  getSpecialtyName(static_cast<int>(book->specialtyID)));
            else if (!isServant)
                use = fmt::format("Даёт +{} к близости", numlib::grouped(effect.amount));
        }
        ui::newText({.parent = card,
                     .name = "use",
                     .text = use,
                     .size = 20,
                     .color = gColor::green,
                     .width = 360,
                     .x = textLeft,
                     .y = -30,
                     .anchor = anchor::topLeft});
    }
}

} // namespace ring
