/*
 * Lists the blocked players in a popup and takes one or all of them off the list. The window keeps
 * no copy of the players: the count and the rows are read from `blockList()` whenever `refresh`
 * runs, at construction and after each answered removal. `chatBlackList` opens the window from the
 * completion of the list request, so the first `refresh` already has the answer to draw from.
 */
#include "gamelib/chat/blockListWindow.hpp"

#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/requests/blockList.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/utf8.hpp"

#include <fmt/format.h>

namespace gUI {
namespace {

using chat::BlockedPlayer;
using chat::blockList;

constexpr int level = 2015;
constexpr float listTop = 56;
constexpr float footHeight = 170;
constexpr float rowHeight = 124;

class BlockListWindow : public WindowPopup {
public:
    BlockListWindow() : WindowPopup({.name = "blockList", .text = "Чёрный список", .level = level, .height = 870})
    {
        const Rect room = area();
        count = createValueLine({.parent = content,
                                 .name = "count",
                                 .text = "Заблокировано игроков: ",
                                 .size = 24,
                                 .y = 22,
                                 .anchor = anchor::center});
        list = createRowView({.parent = content,
                              .text = "В списке никого нет",
                              .area = {room.left, listTop, room.right, room.bottom - footHeight},
                              .rowHeight = rowHeight,
                              .createItemFunc = [this](Handle<Group> row, int index) { fillRow(row, index); }});
        // The strip under the list is `footHeight` high, and this column is placed at its middle:
        // 170 / 2 = 85 above the bottom of the room. A change of `footHeight` thus moves the end
        // of the list and the button together.
        layout::column({createCommonButton({.parent = content,
                                            .name = "clearAll",
                                            .text = "Очистить список",
                                            .width = 300,
                                            .onRelease = [this] { unblock({}, "Список очищен"); }}),
                        ui::newText({.parent = content,
                                     .text = "После очистки сообщения этих игроков снова видны в чате",
                                     .size = 20,
                                     .color = gColor::muted,
                                     .width = room.width() - 60})},
                       {.gap = 14, .y = room.bottom - footHeight / 2});
        // Has to come last, since it writes through `count` and `list`, which are set above.
        refresh();
    }

private:
    void refresh()
    {
        // With 12 players blocked and room for 100, the line reads "12/100". The same number tells
        // the list how many rows to build, so the two cannot disagree.
        const auto blocked = static_cast<int>(blockList().players().size());
        count->setValue(fmt::format("{}/{}", numlib::grouped(blocked), numlib::grouped(blockList().maxBlackNum())));
        list->reload(blocked);
    }

    void fillRow(Handle<Group> row, int index)
    {
        constexpr float linesX = -190, linesWidth = 290;
        // `index` counts from zero and is good for the present list alone, as a removal shifts the
        // players behind it. The button below therefore captures the player and not the index.
        const BlockedPlayer player = blockList().players().at(static_cast<std::size_t>(index));
        // Set before the lines are built, because the second of them reads the player's number
        // back from the row's name.
        row->setName(std::to_string(player.userID));
        // The card is 8 lower than its row, 116 of 124, which leaves a gap between neighbours.
        const auto card = createPlate({.parent = row, .width = area().width(), .height = rowHeight - 8});
        createPlate({.parent = card,
                     .text = numlib::grouped(index + 1),
                     .kind = PlateKind::pill,
                     .size = 26,
                     .width = 64,
                     .height = 62,
                     .x = -246});
        layout::column(
            {createValueLine(
                 {.parent = card, .text = "Игрок: ", .value = utf8::sanitized(player.nickName), .width = linesWidth}),
             createValueLine({.parent = card, .text = "Номер игрока: ", .value = row->name(), .width = linesWidth})},
            {.gap = 10, .x = linesX, .anchor = anchor::left});
        createCommonButton({.parent = card,
                            .name = "clear",
                            .text = "Убрать",
                            .btnType = Btn::jade,
                            .width = 170,
                            .height = 56,
                            .x = 196,
                            .onRelease = [=, this] { unblock(player, "Игрок убран из чёрного списка"); }});
    }

    void unblock(const std::optional<BlockedPlayer>& player, std::string_view doneText)
    {
        // An empty `player` stands for the whole list, as "clearAll" passes it. The closure keeps
        // `doneText` as a view until the answer comes, so callers must pass text that lives that
        // long; both pass literals.
        blockList().reqDeleteBlackList(player, whileShown([=, this] {
                                           toast(doneText);
                                           refresh();
                                       }));
    }

    Handle<ValueLine> count;
    Handle<RowView> list;
};

} // namespace

void chatBlackList()
{
    blockList().reqGetBlackList([] { openPopup<BlockListWindow>(); });
}

} // namespace gUI
