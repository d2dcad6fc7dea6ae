// The servants who may be sent on a challenge or a revenge: those not yet sent today first, the strongest first.
#include "gamelib/duelFlow/duelScreens.hpp"
#include "gamelib/duelFlow/servantRows.hpp"

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace duelFlow {
namespace {

// Lists the flow's servants in a scrolling window, each row with a button that passes its
// servant's ID to `onChosen`. The mode decides which item is counted above the list and what the
// buttons say; the rest is alike for a challenge, a revenge and a chase. Order, used servants and
// item count are read once in the constructor, so an open chooser does not follow later changes of
// the model.
constexpr int challengeLetter = 45, chaseWarrant = 115;
constexpr float rowHeight = 180;

class DispatchChooser : public WindowPopup {
public:
    DispatchChooser(DuelHost& host, Callback<int> onChosen, ChooserMode mode)
        : WindowPopup({.name = "chooser",
                       .text = "Выбор советника",
                       .level = host.flow().variant().levels.chooser,
                       .dim = 0.6f,
                       .width = 680,
                       .height = 1000})
    {
        if (host.flow().variant().isBackInert)
            gUI::holdBack(this);
        const YamenDuelFlow& flow = host.flow();
        const DuelTexts& texts = flow.variant().texts;
        // Revenge counts the same item as a challenge; a chase alone has its own.
        const int item = mode == ChooserMode::chase ? chaseWarrant : challengeLetter;
        ui::newStrokeText({.parent = content, .text = std::string(texts.chooserCondition), .size = 22, .y = 30});
        ui::newStrokeText(
            {.parent = content,
             .name = "letters",
             .text = fmt::format("{}: {}", getPropName(item), numlib::grouped(userModel().propNumber(item))),
             .size = 22,
             .color = gColor::muted,
             .y = 70});
        const std::vector<int> order = flow.getServantOrder();
        // Despite its name, isBattle() gives a set of servant IDs, and a row whose ID is in it is
        // marked as used.
        const std::set<int> used = flow.isBattle();
        // Two of the labels come from the variant's texts, while the chase has one fixed word.
        const std::string label(mode == ChooserMode::challenge ? texts.challenge
                                : mode == ChooserMode::revenge ? texts.revenge
                                                               : "Преследование");
        // The list begins 100 below the window's top, clear of the two lines at 30 and 70. `[=]`
        // copies what the rows need, even `texts`, which is a reference out here, so a row can
        // still be built after the constructor has returned.
        gUI::createRowView({.parent = content,
                            .name = "servants",
                            .text = YamenDuelFlow::noServantText(),
                            .area = Rect::at({area().left, 100}, {area().width(), area().height() - 100}),
                            .rowNum = static_cast<int>(order.size()),
                            .rowHeight = rowHeight,
                            .createItemFunc = [=](Handle<Group> row, int index) {
                                // `index` stays within `order`, because the row count is its size.
                                const int servantID = order[index];
                                fillServantRow(row, {.servantID = servantID,
                                                     .height = rowHeight,
                                                     .label = label,
                                                     .isUsed = used.contains(servantID),
                                                     .usedText = std::string(texts.used),
                                                     .nameColor = gColor::orange,
                                                     .onSend = [onChosen, servantID] { onChosen(servantID); }});
                            }});
    }
};

} // namespace

Handle<Group> dispatchChooser(DuelHost& host, Handle<Group> parent, Callback<int> onChosen, ChooserMode mode)
{
    return parent->add<DispatchChooser>(host, std::move(onChosen), mode);
}

} // namespace duelFlow
