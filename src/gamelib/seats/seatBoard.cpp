/*
 * Lays out the seats on a scrolling ground and sells further ones. A rebuild discards all tiles,
 * asks the options' factory for new ones and ends by refreshing the counter, which in turn tells
 * onCounted. Buying goes from the button through confirmGold to the model's request, and its
 * success leads back to a rebuild. Tiles hold seat IDs from 1 upwards, in the order of the cells.
 */
#include "gamelib/seats/seatBoard.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/awards/resourcePlate.hpp"
#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/userModel.hpp"
#include "ui/animations.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

#include <cmath>

namespace seats {
namespace {

constexpr float boardTop = 92;
constexpr float boardWidth = 750;
constexpr int columns = 2;
constexpr float columnOffset = 178;
constexpr float counterY = 142;
constexpr Size counterSize{340, 46};
constexpr float margin = 20;

} // namespace

std::string artPath(std::string_view art, std::string_view file)
{
    return fmt::format("assets/image/seats/{}/{}", art, file);
}

std::vector<std::string> boardPictures(std::string_view art)
{
    return {artPath(art, "scene.jpg"), artPath(art, "ground.jpg")};
}

void confirmGold(Amount price, std::string before, std::string after, Callback<> onConfirm)
{
    gUI::createItemFrame({.format = AwardEntry::resource(Resource::gold, userModel().gold),
                          .num = price,
                          .text1 = std::move(before),
                          .text2 = std::move(after),
                          .okListener = std::move(onConfirm)});
}

SeatBoard::SeatBoard(SeatsViewModel& model, BoardOptions given)
    : model(model),
      options(std::move(given)),
      scroll(newScrollView(this, {.area = {0, boardTop, boardWidth, options.bottom}, .bounces = false}))
{
    scroll->setName("seats");
    // The counter and the button must exist before the rebuild, which ends in refreshCounter. That
    // first refresh comes before an owner can have set onCounted, so it goes unheard.
    addCounter();
    rebuild();
}

void SeatBoard::addCounter()
{
    const auto plate = gUI::createPlate({.parent = this,
                                         .kind = gUI::PlateKind::pill,
                                         .width = counterSize.width,
                                         .height = counterSize.height,
                                         .x = margin + counterSize.width / 2,
                                         .y = counterY});
    counter = gUI::createValueLine({.parent = plate,
                                    .name = "counter",
                                    .text = options.counterCaption,
                                    .width = counterSize.width - 2 * margin,
                                    .anchor = anchor::center});
    // The button has a group of its own, which carries both the breathing and the visibility.
    buyButton = newGroup(this, counterSize.width + margin + 36, counterY);
    gUI::createRoundButton(
        {.parent = buyButton, .name = "addSeat", .glyph = gUI::Glyph::plus, .diameter = 58, .onRelease = [this] {
             offerSeat();
         }});
    animations::breathingScale(buyButton, {.hideScale = 0.88f});

    constexpr float goldWidth = 200;
    gUI::createResourcePlate({.parent = this,
                              .resource = Resource::gold,
                              .width = goldWidth,
                              .x = boardWidth - margin - goldWidth / 2,
                              .y = counterY});
}

void SeatBoard::rebuild()
{
    const auto content = scroll->content();
    content->removeChildren();
    tiles.clear();

    // The order of the groups is the order of drawing: wind blows over the ground but behind the
    // tiles. All three stand at the middle of the board, so x counts from there.
    const auto ground = newGroup(content, boardWidth / 2);
    const auto air = newGroup(content, boardWidth / 2);
    const auto front = newGroup(content, boardWidth / 2);
    float laid = 0;
    const auto lay = [&](std::string_view file) {
        const auto picture = newImage(ground, artPath(options.art, file), 0, laid);
        picture->setAnchor(anchor::top);
        if (options.isWindy)
            gUI::newSkeletonRole({.parent = air, .skeletonName = "wind", .y = laid + picture->height() / 2});
        laid += picture->height();
        return picture->height();
    };
    const float sceneHeight = lay("scene.jpg");
    // One strip holds several rows: a "ground.jpg" 600 high with 2 rows per strip makes a row of
    // 300.
    const float rowHeight = lay("ground.jpg") / static_cast<float>(options.rowsPerStrip);
    // Rounded up, so that 5 seats take 3 rows.
    const int seatRows = (model.seatCount() + columns - 1) / columns;
    // The content is never lower than the view. With a scene of 400, rows of 300 and a view of
    // 1000, one seat needs 700 and gets 1000, while 5 seats get 1300.
    const float height = std::max(sceneHeight + rowHeight * static_cast<float>(seatRows), scroll->viewSize().height);
    while (laid < height)
        lay("ground.jpg");

    // Rows beyond the seats fill the visible ground: in the example, one seat gets round(600 /
    // 300) = 2 rows, hence one tile and three spare cells.
    const int rows = std::max(seatRows, static_cast<int>(std::round((height - sceneHeight) / rowHeight)));
    for (int cell = 0; cell < rows * columns; ++cell) {
        const int row = cell / columns;
        // Even cells go left and odd ones right, each at the middle of its row; cell 3 lies in row
        // 1, at 400 + 300 * 1.5 = 850.
        const Point at{cell % columns == 0 ? -columnOffset : columnOffset,
                       sceneHeight + rowHeight * (static_cast<float>(row) + 0.5f)};
        if (cell >= model.seatCount()) {
            // Every third spare picture is mirrored, so that they look less alike.
            newImage(ground, artPath(options.art, "spare.png"), at.x, at.y)->setScale(cell % 3 == 0 ? -1 : 1, 1);
            continue;
        }
        tiles.push_back(options.createTile(front, cell + 1));
        tiles.back()->setPosition(at);
        // The factory only makes the tile; its contents are drawn here.
        tiles.back()->refresh();
    }
    // The last strip may reach below this height, and the scroll range leaves that rest out.
    scroll->setContentSize(Size{boardWidth, height});
    refreshCounter();
}

void SeatBoard::refreshCounter()
{
    counter->setValue(fmt::format("{}/{}", numlib::grouped(model.occupiedCount()), numlib::grouped(model.seatCount())));
    // Without a next price no seat can be bought, so the button disappears.
    buyButton->setVisible(model.nextSeatPrice().has_value());
    tryCall(onCounted);
}

Handle<SeatTile> SeatBoard::tile(int seatID) const
{
    // IDs start at 1 and the vector at 0. An ID past the last tile gives an empty handle.
    return seatID <= std::ssize(tiles) ? tiles.at(seatID - 1) : nullptr;
}

void SeatBoard::offerSeat()
{
    const auto price = model.nextSeatPrice();
    if (!price)
        return void(gUI::toast("Больше мест добавить нельзя"));
    // The price is copied into the callback, so what is requested is what the question showed,
    // while the gold is read only on confirmation.
    confirmGold(*price, "Потратить ", options.buyQuestion, [price = *price, this] {
        if (price > userModel().gold)
            return void(gUI::gotoRecharge());
        model.reqAddSeat(price, whileShown([this] {
                             gUI::toast("Место добавлено");
                             rebuild();
                             // Looked up after the rebuild, because the earlier tiles are gone;
                             // the new seat has the highest ID and so is the last.
                             scroll->scrollToItem(tiles.back(), {.edge = ScrollEdge::nearest});
                         }));
    });
}

} // namespace seats
