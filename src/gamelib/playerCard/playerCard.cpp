/*
 * Asks the server for a player's data and, on the answer, opens a popup that lays it out from top
 * to bottom: portrait, influence, eight facts, titles. The popup is built once, in its
 * constructor, from copies of the answer, the server number and the chat message, and it isn't
 * redrawn afterwards. What the viewer has set for himself in userModel() matters too: it decides
 * whether the VIP look is shown and whether blocking is offered. The message decides which buttons
 * stand on the card, and reporting and blocking each send a request and say the outcome in a
 * toast.
 */
#include "gamelib/playerCard/playerCard.hpp"

#include "data/runtimeData.hpp"
#include "engine/display/image.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "gamelib/requests/blockList.hpp"
#include "gamelib/requests/playerRequests.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "model/userModel.hpp"
#include "rules/honors.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace gUI {
namespace {

constexpr int level = 2012;
constexpr float portraitHeight = 440;
constexpr float figureScale = 1.15f;
/// Below the portrait's middle: the figure shows from its hat to its waist.
constexpr float figureDrop = 180;
constexpr float influenceY = 480;
constexpr float factsTop = 512;
// The pitch of the rows, gap included: a cell is 44 high with a gap of 6. Eight facts in two
// columns make four rows, 4 * 50 - 6 = 194 in height, which leaves room for the heading of the
// titles at 742.
constexpr float factHeight = 50;
constexpr float titlesTop = 770;
// Counted in `panel`, which holds the buttons, while the heights above are counted in `content`.
constexpr float actionsY = 568;

// Needs both a background of the shown player and the viewer's own setting. It is a free function
// because the constructor asks it while choosing the skin for the base class, before the member
// `player` exists.
bool hasVipLook(const PlayerCardInfo& player)
{
    return player.vip13BgID > 0 && userModel().isVip13ShowBg;
}

// The default takes in every state but the two named, so a state added to BanState would be told
// as "already on the list" until it gets a case here.
std::string_view outcomeText(chat::BanState state)
{
    switch (state) {
    case chat::BanState::blocked: return "Игрок добавлен в чёрный список";
    case chat::BanState::listIsFull: return "Чёрный список переполнен";
    default: return "Этот игрок уже в чёрном списке";
    }
}

class PlayerCard : public WindowPopup {
public:
    // The base and the members are set up first, since the four methods called in the body read
    // the members `player`, `areaType` and `message`.
    PlayerCard(const PlayerCardInfo& player, int areaType, const CardMessage& message)
        : WindowPopup({.name = "playerCard",
                       .text = "Сведения об игроке",
                       .skin = hasVipLook(player) ? BoxSkin::red : BoxSkin::lacquer,
                       .level = level,
                       .width = 655,
                       .height = 960}),
          player(player),
          areaType(areaType),
          message(message)
    {
        addPortrait();
        addFacts();
        addTitles();
        addActions();
    }

private:
    void addPortrait()
    {
        // The container's origin is its middle, so `frame` runs from -220 to 220 in height. Placed
        // at y 220, it fills `content` from 0 to 440.
        const Size size{area().width(), portraitHeight};
        const Rect frame = Rect::around({}, size);
        const auto portrait = newContainer(content, size, 0, portraitHeight / 2);
        const auto backdrop = hasVipLook(player) ? createVip13BgID(portrait, player.vip13BgID)
                                                 : newImage(portrait, "assets/image/playerCard/backdrop.jpg");
        // The larger of the two ratios makes the picture cover the whole frame and keep its
        // proportions. In a frame of 600 by 440 a picture of 600 by 400 gets max(1, 1.1) = 1.1 and
        // stands out by 30 on either side; the smaller ratio would leave bare strips.
        backdrop->setScale(std::max(size.width / backdrop->width(), size.height / backdrop->height()));

        const auto figure = figures::createBody(portrait, {player.figureID, player.officeLV, player.honorID});
        figure->setScale(figureScale);
        figure->setY(figureDrop);
        if (hasVipLook(player))
            newSkeletonRole({.parent = portrait, .skeletonName = "vip/toprank"});
        newImageRect(portrait, "assets/image/playerCard/mount.png", size);

        const auto rank = figures::createOfficeOrTitel(portrait, player.officeLV, player.honorID);
        // Shrunk before it is aligned, because the distance to the corner depends on the final
        // size.
        rank->shrinkToFit({200, 56});
        layout::align(rank, frame, anchor::topRight, 16);
        if (player.vipLV > 0)
            layout::align(figures::createVipImg(portrait, player.vipLV), frame, anchor::topLeft, 20);

        // With frame.bottom at 220 the ribbon's middle lies at 152 and its 48 units reach from 128
        // to 176, above the row of server and number at 195.
        createPlate({.parent = portrait,
                     .name = "nickName",
                     .text = player.nickName,
                     .kind = PlateKind::ribbon,
                     .size = 24,
                     .width = 320,
                     .height = 48,
                     .y = frame.bottom - 68})
            ->label->setColor(Color::rgb(0xebe89b));
        createFigureRow(
            {.parent = portrait,
             .name = "origin",
             .figures = {{{gFunc::getPlatString(areaType)}}, {{fmt::format("Номер игрока: {}", player.userID)}}},
             .size = 20,
             .isStroked = true,
             .width = size.width - 40,
             .y = frame.bottom - 25});
    }

    void addFacts()
    {
        createValueLine({.parent = content,
                         .name = "influence",
                         .text = "Общее влияние: ",
                         .value = numlib::grouped(player.influence),
                         .size = 28,
                         .color = gColor::golden,
                         .valueColor = gColor::deepYellow,
                         .width = area().width(),
                         .y = influenceY,
                         .anchor = anchor::center});
        const auto attribute = [this](Attribute which) { return numlib::grouped(player.attributes[which]); };
        const std::pair<std::string, std::string> facts[] = {
            {"Мощь: ", attribute(Attribute::force)},
            {"Интеллект: ", attribute(Attribute::brains)},
            {"Политика: ", attribute(Attribute::political)},
            {"Харизма: ", attribute(Attribute::charm)},
            {"Союз: ", player.allianceName.empty() ? "нет" : player.allianceName},
            {"Почёт: ", numlib::grouped(player.exp)},
            {"Близость: ", numlib::grouped(player.favor)},
            {"Кампания: ", gFunc::getPointName(player.stage)}};

        constexpr float gap = 6;
        // Two cells and the gap between them fill the width: 606 gives (606 - 6) / 2 = 300.
        const float width = (area().width() - gap) / 2;
        layout::Objects cells;
        for (const auto& [caption, value] : facts) {
            const auto cell =
                createPlate({.parent = content, .kind = PlateKind::row, .width = width, .height = factHeight - gap});
            // Counted from the cell's middle, the line begins 16 units inside the left edge and
            // ends 16 before the right one: for a width of 300, from -134 to 134.
            createValueLine(
                {.parent = cell, .text = caption, .value = value, .width = width - 32, .x = 16 - width / 2});
            cells.push_back(cell);
        }
        // The cells were made without a position; the grid gives them one, in the order of
        // `facts`.
        layout::grid(cells, {.columns = 2, .gap = gap, .y = factsTop});
    }

    void addTitles()
    {
        const Rect room{area().left, titlesTop, area().right, area().bottom};
        createHeading({.parent = content, .text = "Титулы", .size = 24, .y = titlesTop - 28});
        const auto well = createPlate({.parent = content,
                                       .name = "titles",
                                       .kind = PlateKind::well,
                                       .width = room.width(),
                                       .height = room.height(),
                                       .y = room.center().y});
        if (player.ownedHonors.empty()) {
            ui::newText({.parent = well, .text = "Без титула", .size = 30, .color = gColor::muted});
            return;
        }
        const Rect window = well->inner(4);
        const auto strip = newScrollView(well, {.area = window, .padding = {.top = 6, .bottom = 6}});
        // Ids that name no title leave the strip empty, with nothing said.
        strip->setName("titleStrip");
        strip->emptySaidBy = strip->name();
        layout::Objects titles;
        // An id without a picture yields an empty handle and is passed over, so it takes up no
        // cell in the grid.
        for (const int honorID : getHonorIDSort(player.ownedHonors))
            if (const auto title = figures::createHonorImg(strip->content(), honorID))
                titles.push_back(title);
        layout::grid(titles, {.columns = 3, .cell = {200, 50}, .gap = 0, .x = window.width() / 2});
    }

    void addActions()
    {
        // A card opened from a name or portrait has no message text and gets no buttons, nor does
        // one opened from the player's own message. A report-only message skips both tests.
        if (!message.isReportOnly && (message.msgText.empty() || player.userID == userModel().userID))
            return;
        // Stays empty for a report-only message or while isOpenBlackList is off, and is handed to
        // the row all the same.
        Handle<ui::Button> blockButton;
        if (!message.isReportOnly && userModel().isOpenBlackList)
            blockButton = createCommonButton(
                {.parent = panel, .name = "block", .text = "Блокировка", .btnType = Btn::jade, .onRelease = [this] {
                     block();
                 }});
        const auto reportButton = createCommonButton(
            {.parent = panel, .name = "report", .text = "Отправить жалобу", .width = 260, .onRelease = [this] {
                 report();
             }});
        layout::row({blockButton, reportButton}, {.gap = 40, .y = actionsY});
    }

    void report() const
    {
        // A report is known by the sender and the sending time together, so another message of the
        // same player can still be reported. A repeated tap on a reported one sends nothing.
        if (gReq::isReported(player.userID, message.sendTime)) {
            toast("Жалоба отправлена, ждите решения службы поддержки");
            return;
        }
        // The answer's callback captures nothing of the card, so it can run after the card has
        // closed.
        gReq::reqReport({.msgContext = message.msgText,
                         .userID = player.userID,
                         .name = player.nickName,
                         .sendTime = message.sendTime,
                         .areaType = areaType,
                         .vipLV = player.vipLV},
                        [] { toast("Жалоба отправлена"); });
    }

    void block()
    {
        // This callback uses the card and therefore goes through whileShown. The card closes after
        // every outcome, also when the list is full, and closing comes last because nothing may
        // touch the card after it.
        chat::blockList().reqAddBlackList({player.userID, player.nickName}, whileShown([this](chat::BanState state) {
                                              toast(outcomeText(state));
                                              closeAtOnce();
                                          }));
    }

    // Copies, because the references given to the constructor need not outlive it, while the
    // buttons read these later.
    PlayerCardInfo player;
    int areaType;
    CardMessage message;
};

} // namespace

void playerInfo(std::int64_t userID, std::optional<int> areaType, const CardMessage& message)
{
    // The given server goes first, then the player's own, then 0. It is settled before the
    // request, so the request and the card name the same server even if runtimeData() changes
    // meanwhile.
    const int server = areaType.value_or(runtimeData().areaType.value_or(0));
    gReq::reqUserInfo(userID, server,
                      [=](const PlayerCardInfo& player) { openPopup<PlayerCard>(player, server, message); });
}

} // namespace gUI
