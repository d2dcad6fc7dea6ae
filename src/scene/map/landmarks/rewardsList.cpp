/*
 * Lists the landmarks' alliance rewards in a popup and lets the player claim them. Opening sends
 * an entry request, and the rows are drawn only once its answer has brought fresh states. Each row
 * is set up for one of three conditions: unbuilt, claimed or open. A claim then changes its row in
 * place, finding the parts by the names that addRow gave them, and does not sort the list again.
 */
#include "scene/map/landmarks/rewardsList.hpp"

#include "engine/display/image.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/awardPopups.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/userModel.hpp"
#include "rules/landmarkRules.hpp"
#include "ui/animations.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace landmarks {
namespace {

constexpr float listWidth = 690, listHeight = 1160;
constexpr float rowHeight = 380;
// The card is 16 lower than its row, which leaves that much space between one card and the next.
constexpr Size rowSize{640, rowHeight - 16};
constexpr int awardsPerLine = 5;
constexpr float awardSize = 100, awardGap = 20;
// Five awards of 100, each with a gap of 20, make 600, which fits in the card's 640.
constexpr float lineWidth = awardsPerLine * (awardSize + awardGap);
constexpr Millis awardDelay = 1000;
constexpr float noteHeight = 70;
// Left of the claim button; a longer status takes a second line.
constexpr float statusWidth = 340;

} // namespace

RewardsList::RewardsList(FamousBulidViewModel& model, Callback<> onLeft)
    : WindowPopup(
          {.name = "rewardsList", .text = "Награды союза", .dim = 0.5f, .width = listWidth, .height = listHeight}),
      model(model)
{
    // Set before the request goes out, so the opener hears of the closing even if no answer has
    // come by then.
    onClosed = std::move(onLeft);
    ui::newText({.parent = content,
                 .text = "После постройки достопримечательности глава союза и его заместитель смогут получить "
                         "соответствующие союзные награды",
                 .size = 20,
                 .color = gColor::muted,
                 .width = area().width() - 20,
                 .y = area().top + noteHeight / 2});
    model.reqEnter(whileShown([this] { draw(); }));
}

void RewardsList::draw()
{
    // The row builder below captures `this` and looks states up here by index, so this list must
    // keep the order and length that the row view was made with.
    order = model.sortState();
    Rect room = area();
    room.top += noteHeight;
    list = gUI::createRowView({.parent = content,
                               .area = room,
                               .rowNum = static_cast<int>(order.size()),
                               .rowHeight = rowHeight,
                               .createItemFunc = [this](Handle<Group> row, int index) {
                                   addRow(row, order.at(static_cast<std::size_t>(index)));
                               }});
}

void RewardsList::addRow(Handle<Group> row, const LandmarkState& state)
{
    const int famousId = state.famousBuildID;
    row->setName(fmt::format("landmark{}", famousId));
    gUI::createPlate({.parent = row, .kind = gUI::PlateKind::card, .width = rowSize.width, .height = rowSize.height});
    newImage(row, fmt::format("assets/image/famousBulid/title{}.png", famousId), 0, -130);
    // The slots below round up to whole lines: no awards still give 5, five give 5, and seven give
    // (7 + 4) / 5 = 2 lines, so 10.
    const Awards awards = model.getAward(famousId);
    // One line, filled up with empty frames to a multiple of five; a longer one scrolls sideways.
    const int slots =
        std::max(1, static_cast<int>((awards.size() + awardsPerLine - 1) / awardsPerLine)) * awardsPerLine;
    const auto line = newScrollView(
        row, {.area = Rect::around({0, -10}, {lineWidth, awardSize + awardGap}), .axes = ScrollAxes::horizontal});
    line->setName("awards");
    gUI::createAwardGrid({.parent = line->content(),
                          .awards = awards,
                          .columns = slots,
                          .fillsRows = true,
                          .hasGlow = true,
                          .size = awardSize,
                          .gap = awardGap,
                          .y = (awardSize + awardGap) / 2,
                          .anchor = anchor::left});
    // The names `status`, `claim` and `seal` are what the claim method looks up later; renaming
    // one here breaks it there.
    const auto status =
        ui::newText({.parent = row, .name = "status", .size = 22, .width = statusWidth, .x = -115, .y = 120});
    const auto button = gUI::createCommonButton({.parent = row,
                                                 .name = "claim",
                                                 .text = "Получить награду",
                                                 .btnType = gUI::Btn::gold,
                                                 .width = 220,
                                                 .x = 190,
                                                 .y = 120,
                                                 .onRelease = [this, row, famousId] { claim(row, famousId); }});
    // Shares the button's place and starts hidden; it is shown where the button is taken away, in
    // the claimed branch and after a claim.
    const auto seal = newImage(row, "assets/image/famousBulid/seal.png", 190, 110);
    seal->setName("seal");
    seal->setVisible(false);
    // The position decides only whether the button can be pressed: a member who may not claim
    // still sees it on an open reward.
    const bool mayClaim = landmarkRules::mayClaim(userModel().alliance.position);
    if (!mayClaim)
        button->setAvailable(false);
    // Tested first, so an unbuilt landmark shows as unbuilt whatever its claim mark, and its
    // button is disabled even for the head.
    if (!state.isBuilt()) {
        status->setText("Нет завершённых построек");
        status->setColor(gColor::red);
        button->setAvailable(false);
    } else if (state.claimMark != 0) {
        status->setText("Получатель: " + state.receiver);
        status->setColor(gColor::deepYellow);
        button->setVisible(false);
        seal->setVisible(true);
    } else {
        status->setText("Получить может глава или заместитель главы союза");
        status->setColor(gColor::green);
    }
}

void RewardsList::claim(Handle<Group> row, int famousId)
{
    // The model has already credited the award when this callback runs; what follows only changes
    // the display.
    model.reqGetReward(
        famousId, whileShown([this, row, famousId] {
            const ClaimResult& result = model.rState;
            // The row is sealed in this case too, with the other player's name as the receiver.
            if (!result.isClaimedHere)
                gUI::toast("Награда уже получена");
            const auto status = row->find("status").as<Text>();
            status->setText("Получатель: " + (result.isClaimedHere ? userModel().nickName : result.receiver));
            status->setColor(gColor::deepYellow);
            row->find("claim")->setVisible(false);
            const auto seal = row->find("seal");
            seal->setVisible(true);
            const Awards awards = model.getAward(famousId);
            // Copied because the animation ends later, and `result` refers to a model field that
            // the next claim's answer overwrites.
            const bool isClaimedHere = result.isClaimedHere;
            // The callback owns the touch shield through its capture, so the shield lasts as long
            // as the callback is kept.
            animations::seal(seal, {.onComplete = [this, guard = ui::touchShield("seal"), awards, isClaimedHere] {
                                 // Only the player's own claim brings an award to show.
                                 if (isClaimedHere)
                                     after(awardDelay, [awards] { gUI::showAwardsWon({.awards = awards}); });
                             }});
        }));
}

} // namespace landmarks
