/*
 * Opens the two popups of the reward section, each laid out in full by its constructor from what
 * the model holds at that moment. Neither asks the server for anything or follows later changes,
 * so the caller opens them after the answer has been stored: the last claim's lists for the one,
 * model.rank for the other.
 */
#include "scene/map/ring/rewardPopups.hpp"

#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/eventKit/rewardPanelPopups.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "model/userModel.hpp"
#include "scene/map/ring/ringArt.hpp"
#include "scene/map/ring/ringView.hpp"
#include "ui/layout.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace ring {
namespace {

constexpr int iconsPerRow = 4;
constexpr float iconPitch = 150;
// The box's height with one row of icons; each further row adds iconPitch.
constexpr float baseHeight = 320;

// Shows the awards in centred rows of up to four, in a box that grows with the number of rows.
class ClaimAwardPopup : public Popup {
public:
    ClaimAwardPopup(const Awards& awards, const std::string& message)
        : Popup({.dim = 0.7f, .closesOnBack = false, .closesOnTap = true})
    {
        setName("claimAward");
        // Rounds up to whole rows: 5 awards give (5 + 3) / 4 = 2 rows and a height of 320 + 150 =
        // 470. No awards would give 0, so the minimum of 1 keeps the box at its base height.
        const int rows = std::max(1, (static_cast<int>(awards.size()) + iconsPerRow - 1) / iconsPerRow);
        const float height = baseHeight + iconPitch * static_cast<float>(rows - 1);
        gUI::createCommonBox(
            {.parent = panel, .text = "Награда", .skin = gUI::BoxSkin::contest, .width = 640, .height = height});
        gUI::createPlate({.parent = panel,
                          .name = "message",
                          .text = message,
                          .kind = gUI::PlateKind::shade,
                          .width = 560,
                          .height = 50,
                          .y = -height / 2 + 70});
        // The panel's y counts from the box's middle, so -height / 2 is its top edge. With two
        // rows the icons stand at -235 + 190 = -45 and at 105.
        const float firstY = -height / 2 + 190;
        for (std::size_t index = 0; index < awards.size(); ++index) {
            const int row = static_cast<int>(index) / iconsPerRow;
            // How many icons this row really holds, so that a short last row is centred on its own
            // count. With 6 awards, row 1 holds 6 - 4 = 2, and they stand half a pitch to the left
            // and right of the middle.
            const int inRow = std::min(iconsPerRow, static_cast<int>(awards.size()) - row * iconsPerRow);
            const int column = static_cast<int>(index) % iconsPerRow;
            // A full row needs the fixed pitch to fit the box: 4 icons stand at -225, -75, 75 and
            // 225. A shorter row takes its pitch from the icon's size instead.
            const float pitch = inRow < iconsPerRow ? gUI::iconSize + 50 : iconPitch;
            gUI::createIconWithNum({.parent = panel,
                                    .name = fmt::format("award{}", index + 1),
                                    .award = awards[index],
                                    .x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * pitch,
                                    .y = firstY + static_cast<float>(row) * iconPitch});
        }
    }
};

// Lists the winning side's supporters in the order the model gives them, with the player's own
// line fixed below the list.
class WinnerRankPopup : public Popup {
public:
    explicit WinnerRankPopup(const RingViewModel& model) : Popup({.level = levels::standings, .dim = 0.5f})
    {
        setName("winnerRanking");
        constexpr float width = 680, height = 1040;
        const auto box = gUI::createCommonBox({.parent = panel,
                                               .text = "Рейтинг победителей",
                                               .skin = gUI::BoxSkin::contest,
                                               .width = width,
                                               .height = height,
                                               .onClose = [this] { dismiss(); }});
        const Rect area = box->area();
        std::vector<gUI::RankLine> lines;
        // The rank is read only when a side has won, and it must be present then. With any other
        // winTeam the list stays empty.
        if (model.winTeam == 1 || model.winTeam == 2) {
            const SideResult& winner = model.winTeam == 1 ? model.rank->first : model.rank->second;
            for (const SupporterRow& row : winner.supporters)
                lines.push_back(
                    {.cells = {row.nickName, gFunc::getPlatString(row.areaType), numlib::grouped(row.value)},
                     .isOwn = row.userID == userModel().userID});
        }
        // The list ends 110 above the area's foot, which leaves room for the own lines that start
        // 80 above it.
        gUI::createRankList({.parent = box->content,
                             .area = {area.left, area.top, area.right, area.bottom - 110},
                             .columns = {{"Игрок", 3}, {"Сервер", 2}, {"Характеристики", 2}},
                             .lines = std::move(lines),
                             .rowHeight = 70});
        // An ownTeam of 0 means no side. Without the first test it would equal a winTeam of 0, and
        // a player without a side would count as a winner. Players who are not on the winning side
        // see themselves as unranked, with no value.
        const bool isWinner = model.ownTeam != 0 && model.ownTeam == model.winTeam;
        const std::string none;
        eventKit::addOwnLines(
            box->content, area, area.bottom - 80,
            {{"Игрок", userModel().nickName},
             {"Рейтинг", isWinner ? model.ownRank.place.text() : std::string(russian::unranked), true},
             {"Сервер", gFunc::getPlatQu(crossServer::loginArea())},
             {"Характеристики", isWinner ? numlib::grouped(model.ownRank.value) : none, true}});
    }
};

} // namespace

void createClaimAwardView(const RingViewModel& model, const std::string& message)
{
    // Works on a copy, so the model's list stays as the claim left it while the outfits are added
    // behind the other awards.
    Awards awards = model.lastClaimed;
    awards.insert(awards.end(), model.lastClaimedSkins.begin(), model.lastClaimedSkins.end());
    openPopup<ClaimAwardPopup>(awards, message);
}

void createWinnerRankView(const RingViewModel& model)
{
    openPopup<WinnerRankPopup>(model);
}

} // namespace ring
