/*
 * Shows a popup that sums up settled points: a few lines of totals above, and below them a list
 * with one item per settlement row. The constructor does the whole work, reading the totals and
 * the rows from the battlefield's model and handing the row view a callback that draws an item
 * from its index. getAwardString words the totals of gains and losses. The mask and the back
 * action share one closing step, which removes the view.
 */
#include "scene/home/capital/settlementView.hpp"

#include "engine/display/image.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "scene/home/capital/capitalArt.hpp"
#include "ui/gColor.hpp"
#include "ui/gMusic.hpp"
#include "ui/maskLayer.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

namespace capital {
namespace {

constexpr int rowsPerTick = 7;
// The last line of totals stands at y = 350, so the list begins 70 below it.
constexpr float listTop = 420, rowHeight = 190;

} // namespace

std::string getAwardString(const BattlefieldViewModel& model, const std::array<Amount, 4>& amounts)
{
    std::string text;
    // Slot 0 is not read, and zero amounts are left out: {0, 10, 0, 5} gives two entries with one
    // comma between them.
    for (int institute = 1; institute <= 3; ++institute)
        if (const Amount amount = amounts[static_cast<std::size_t>(institute)]; amount != 0)
            text += (text.empty() ? "" : ", ") + russian::times(model.getAddTip(institute), amount);
    // With no amount to name, the line says "ничего" and does not break off after its label.
    return text.empty() ? "ничего" : text;
}

SettlementView::SettlementView(BattlefieldView& view)
{
    setName("settlement");
    BattlefieldViewModel& model = view.model();
    const SettlementTotals totals = model.getSettlementState();
    const auto rows = model.settlementAwards;
    // The mask is the first child, so the background and the texts that follow lie over it.
    const auto mask = ui::newMaskLayer(this, 1);
    newImageRect(this, art::path("settlementBg"), stageSize, stageCenter.x, stageCenter.y);
    newImage(this, art::path("settlementTitle"), stageCenter.x, 120);
    // The text grows to the right from x and is fitted to end 30 short of the stage's edge; at x =
    // 40 that leaves the stage's width less 70.
    const auto line = [this](std::vector<TextRun> runs, float x, float y) {
        ui::newText({.parent = this,
                     .texts = std::move(runs),
                     .size = 22,
                     .fitWidth = stageSize.width - x - 30,
                     .x = x,
                     .y = y,
                     .anchor = anchor::left});
    };
    line({{"Точек, где сбор завершён: "}, {numlib::grouped(rows.size()), gColor::green}}, 40, 220);
    line({{"Захвачено точек: "}, {numlib::grouped(totals.plundered), gColor::red}}, 430, 220);
    line({{"Всего ресурсов: "}}, 40, 270);
    line({{"Получено: "}, {getAwardString(model, totals.gains), gColor::green}}, 40, 310);
    line({{"Потеряно при грабежах: "}, {getAwardString(model, totals.losses), gColor::red}}, 40, 350);
    // The item callback holds its own copy of the rows, so it doesn't lean on the constructor's
    // locals. The model is held by reference and must outlive the view.
    gUI::createRowView(
        {.parent = this,
         .name = "settled",
         .area = {30, listTop, stageSize.width - 30, stageSize.height - 60},
         .rowNum = static_cast<int>(rows.size()),
         .rowHeight = rowHeight,
         .delayRow = rowsPerTick,
         .createItemFunc = [&model, rows](Handle<Group> item, int index) {
             const SettlementRow& row = rows[static_cast<std::size_t>(index)];
             const std::string resource = model.getAddTip(row.institute);
             // An item shows one figure, so the amounts of its gains are added up under the name
             // of the institute's resource; with no gains it shows zero.
             Amount gained = 0;
             for (const AwardEntry& entry : row.gains)
                 gained += entry.amount;
             // The background is 180 high in a row of 190, which leaves a gap of 10 between
             // neighbours.
             newImageRect(item, art::path("rowBg"), {680, rowHeight - 10}, 0, 0);
             newImage(item, art::path("badge"), -300, -60);
             ui::newText({.parent = item, .text = numlib::grouped(index + 1), .size = 22, .x = -300, .y = -60});
             const auto at = [&](std::vector<TextRun> runs, float x, float y) {
                 ui::newText(
                     {.parent = item, .texts = std::move(runs), .size = 20, .x = x, .y = y, .anchor = anchor::left});
             };
             // The cast relies on institute numbers being the same as the values of Kind.
             at({{model.getName(static_cast<Kind>(row.institute), row.level), gColor::orange},
                 row.isPlundered ? TextRun{" (ограблено)", gColor::warning}
                                 : TextRun{" (сбор завершён)", gColor::green}},
                -270, -60);
             at({{timelib::formatTime(row.at), gColor::orange}}, 170, -60);
             at({{"Получено: " + russian::times(resource, gained)}}, -270, -20);
             // A point that was not plundered has no loss and no plunderer, so its two lower lines
             // stay empty.
             if (!row.isPlundered)
                 return;
             at({{"Потеряно: " + russian::times(resource, row.lost)}}, -270, 20);
             at({{"Грабитель: " + gFunc::withServer(row.plunderer, row.plundererArea)}}, -270, 60);
         }});
    const auto close = [this] {
        gMusic().playEffect("button");
        removeSelf();
    };
    gFunc::touchRelease(mask, close);
    gUI::sceneJump(this, backLevel::popup, close);
}

} // namespace capital
