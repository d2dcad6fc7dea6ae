/*
 * Shows the ranking beneath the dais, one card for each player, and claims a waiting reward as the
 * page opens. `rankList` must already be loaded: the constructor copies it for the rows, and the
 * model finds in it the servants who share the reward. The rows are in place before the claim is
 * sent, and its answer later adds a celebration to the page.
 */
#include "scene/map/cabinet/rankScreen.hpp"

#include "engine/display/image.hpp"
#include "gamelib/celebrations/celebration.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace cabinet {
namespace {

constexpr Size cardSize{710, 250};
constexpr float rowGap = 10;
constexpr Size portraitSize{200, 236};
constexpr float portraitX = -240;
constexpr float textX = -130;
constexpr float textWidth = 465;
constexpr float slotScale = 0.42f;
constexpr float slotPitch = 94;
constexpr float slotsY = 60;
constexpr Point claimAt{375, 640};
constexpr Size gainSize{350, 132};
constexpr float gainIconX = -108;
constexpr std::string_view emptySlot = "assets/image/cabinet/emptySlot.png";

// Draws the same number of slots for everyone, with empty pictures after the last servant, so the
// cards line up from row to row.
void addServants(Handle<Group> card, const std::vector<figures::servant::Look>& servants)
{
    for (int index = 0; index < CabinetRow::mostServants; ++index) {
        // Slot centres start 0.47 of a pitch from the text's left edge: the first is at -130 + 94
        // × 0.47 = -85.82, the fifth at -130 + 94 × 4.47 = 290.18.
        const auto slot = newGroup(card, textX + slotPitch * (static_cast<float>(index) + 0.47f), slotsY);
        slot->setScale(slotScale);
        if (index < std::ssize(servants))
            figures::servant::createHead2(slot, servants[index]);
        else
            newImage(slot, emptySlot);
    }
}

/// Those of a row's that differ from row to row: its medal and its servants' heads.
std::vector<std::string> rowPictures(const RankRow& entry, int place)
{
    // The explicit `std::string` gives both elements one type, from which the vector's type is
    // deduced.
    std::vector files{gUI::rankMedalPicture(place), std::string(emptySlot)};
    for (const figures::servant::Look& servant : entry.servants) {
        const auto head = figures::servant::headPictures(servant);
        files.insert(files.end(), head.begin(), head.end());
    }
    return files;
}

/// A card of the claim, with room for a picture at `gainIconX`.
Handle<Group> addGain(Handle<Group> parent, std::string text)
{
    // The text begins at -108 + 68 = -40, clear of the picture, and with a width of 205 ends at
    // 165, short of the card's half width of 175.
    const auto card = gUI::createPlate({.parent = parent, .width = gainSize.width, .height = gainSize.height});
    ui::newText({.parent = card,
                 .text = std::move(text),
                 .size = 22,
                 .color = gColor::green,
                 .width = 205,
                 .x = gainIconX + 68,
                 .anchor = anchor::left});
    return card;
}

} // namespace

// `state` is needed only while the constructor runs; what the page uses later is the copy of its
// task in the base class.
RankScreen::RankScreen(CabinetViewModel& model, const EventState& state) : HallPage("ranks", model, state.task)
{
    addDais(content, "Ваши труды на благо державы не забыты. Примите награду!");
    // Both functions hold their own copy of the ranking, so a row built later still matches the
    // row count given here, even if the model's list has been replaced. Indices count from 0 and
    // places from 1, so index 0 is place 1. A row is 260 high, the card's 250 and the gap of 10.
    gUI::createRowView(
        {.parent = content,
         .text = "На это поручение ещё никто не отправлял советников",
         .area = {20, daisHeight + rowGap, 730, stageSize.height},
         .rowNum = static_cast<int>(model.rankList.size()),
         .rowHeight = cardSize.height + rowGap,
         .isTableView = true,
         .bottomPadding = rowGap,
         .createItemFunc = [this, entries = model.rankList](Handle<Group> row,
                                                            int index) { buildRow(row, entries[index], index + 1); },
         .picturesOf = [entries = model.rankList](int index) { return rowPictures(entries[index], index + 1); }});
    // Claims only when the task says that a reward is due; otherwise the page is just the ranking.
    if (state.isAwardDue)
        model.reqGetAward(task, whileShown([this](const Claim& claim) { showClaim(claim); }));
}

// `place` is the position in the sorted list and decides the medal, the colour and the band of the
// reward. `entry.rank` served only for the sorting.
void RankScreen::buildRow(Handle<Group> row, const RankRow& entry, int place) const
{
    const bool isOwn = entry.userID == userModel().userID;
    const auto card = gUI::createPlate({.parent = row,
                                        .name = fmt::format("rank{}", place),
                                        .kind = isOwn ? gUI::PlateKind::chosen : gUI::PlateKind::card,
                                        .width = cardSize.width,
                                        .height = cardSize.height});
    const auto body = figures::createBody(newContainer(card, portraitSize, portraitX), entry.look);
    body->setScale(0.58f);
    body->setY(90);
    gUI::createRankMedal(card, place, card->inner().left + 22, card->inner().top + 24);

    // Collected in a list because the reward line may be missing; the column then simply ends
    // after two lines.
    layout::Objects lines{
        gUI::createFigureRow({.parent = card,
                              .figures = {{{russian::place(place), gUI::rankColor(place)}}, {{entry.name}}},
                              .size = 24,
                              .width = textWidth}),
        gUI::createValueLine({.parent = card,
                              .text = sumCaptionOf(task),
                              .value = numlib::Y(entry.sum),
                              .size = 20,
                              .width = textWidth})};
    const Awards awards = task.bandOf(place).awardFormat;
    // The emptiness test must come first, as `front` needs an element. A band without awards, or
    // whose first amount is 0, gets no reward line.
    if (!awards.empty() && awards.front().amount != 0)
        lines.push_back(ui::newText({.parent = card,
                                     .text = fmt::format("Награда: почёт +{}", numlib::grouped(awards.front().amount)),
                                     .size = 20,
                                     .color = gColor::orange}));
    layout::column(lines, {.gap = 6, .x = textX, .y = card->inner(16).top, .anchor = anchor::topLeft});
    addServants(card, entry.servants);
}

// Lays the celebration out around `claimAt`: with y = 640 the glory sits at 430, the envoys at
// 490, and the text and gains start at 740.
void RankScreen::showClaim(const Claim& claim)
{
    using namespace celebration;
    const auto page = add<Celebration>(Options{.name = "claim", .dim = 0.88f, .tapDelay = 800}, theme::gold)->panel;
    addGlory(page, theme::gold, claimAt + Point{0, -210});
    newImage(page, "assets/image/cabinet/envoys.png", claimAt.x, claimAt.y - 150);
    addBanner(page, theme::gold, "Награда", claimAt);

    const auto gains = newGroup(page);
    layout::Objects cards;
    // Only the first of the player's awards gets a card, and an empty list gets none. The
    // servants' cards follow, one for each entry.
    if (!claim.forPlayer.empty()) {
        const auto card = addGain(gains, fmt::format("Почёт +{}", numlib::grouped(claim.forPlayer.front().amount)));
        newImage(card, "assets/image/res/5.png", gainIconX, 0);
        cards.push_back(card);
    }
    for (const AwardEntry& entry : claim.forServants) {
        const auto card =
            addGain(gains, fmt::format("{}\nОпыт знаний +{}", getServantName(entry.id), numlib::grouped(entry.amount)));
        figures::servant::createHeadIcon(card, entry.id)->setX(gainIconX);
        cards.push_back(card);
    }
    // Two cards and the gap take 2 × 350 + 12 = 712. One card for the player and two for servants
    // fill a row and leave a third card, which is centred below. The cards are arranged inside
    // `gains` before the column places that group as a single object.
    layout::grid(cards, {.columns = 2, .cell = gainSize, .gap = 12, .centersLastRow = true});
    layout::column({ui::newStrokeText({.parent = page,
                                       .text = "Поздравляем! За эту отправку вы заняли " + russian::place(claim.rank),
                                       .size = 28,
                                       .color = gColor::yellow,
                                       .fitWidth = cardSize.width}),
                    gains},
                   {.gap = 30, .x = claimAt.x, .y = claimAt.y + 100, .anchor = anchor::top});
}

} // namespace cabinet
