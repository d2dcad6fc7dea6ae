#include "gamelib/battle/servantPicker.hpp"

#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/widgets.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"

#include <fmt/format.h>

namespace battle {
namespace {

constexpr int pickerLevel = 8;
constexpr float rowHeight = 166;
constexpr float footHeight = 84;
constexpr float textX = -160;
constexpr float textWidth = 280;

std::vector<ServantFact> fightFacts(int servantID)
{
    const Servant& servant = userModel().servants.at(servantID);
    return {{"Уровень: ", std::to_string(servant.lv)},
            {"Мощь: ", std::to_string(player::servantStats().getBookAttrs(servant)[Attribute::force])},
            {"Боеспособность: ", numlib::Y(player::getServantFightValue(servantID))}};
}

class ServantPicker : public WindowPopup {
public:
    explicit ServantPicker(const ServantPickerOptions& options)
        : WindowPopup({.name = "picker",
                       .text = "Выбор советника",
                       .level = pickerLevel,
                       .dim = 0.6f,
                       .width = 690,
                       .height = 1020}),
          options(options)
    {
        gMusic().playEffect("button");
        build();
    }

private:
    void build();
    void buildRow(Handle<Group> row, int index);
    void flipOrder();
    void offerRestore(int index);

    ServantPickerOptions options;
    std::vector<int> servantIDs;
    Handle<gUI::RowView> list;
};

void ServantPicker::build()
{
    const auto order = SortieOrder::stored(options.orderMemo, options.sortKey);
    servantIDs = options.sorties.getServantOrder(order);
    content->removeChildren();

    Rect room = area();
    room.bottom -= footHeight;
    list = gUI::createRowView({.parent = content,
                               .area = room,
                               .rowNum = static_cast<int>(servantIDs.size()),
                               .rowHeight = rowHeight,
                               .isTableView = true,
                               .createItemFunc = [this](Handle<Group> row, int index) { buildRow(row, index); }});
    gUI::createCommonButton({.parent = content,
                             .name = "order",
                             .text = order.isAscending ? "В порядке возрастания" : "В порядке убывания",
                             .btnType = gUI::Btn::lacquer,
                             .width = 330,
                             .height = 60,
                             .y = area().bottom - 32,
                             .onRelease = [this] { flipOrder(); }});
}

void ServantPicker::buildRow(Handle<Group> row, int index)
{
    const int servantID = servantIDs[index];
    const SortieStatus status = options.sorties.getServantStatus(servantID);
    const auto card = gUI::createPlate({.parent = row,
                                        .name = fmt::format("servant{}", servantID),
                                        .width = area().width(),
                                        .height = rowHeight - 10});
    const auto head = figures::servant::createHead2(card, figures::servant::Look::own(servantID));
    head->setScale(0.52f);
    head->setX(-245);
    head->setGray(status == SortieStatus::usedUp);

    layout::Objects lines{ui::newText({.parent = card,
                                       .text = getServantName(servantID),
                                       .size = 24,
                                       .color = gColor::yellow,
                                       .fitWidth = textWidth})};
    for (const auto& [caption, value] : options.facts ? options.facts(servantID) : fightFacts(servantID))
        lines.push_back(gUI::createValueLine({.parent = card,
                                              .text = caption,
                                              .value = value,
                                              .size = 20,
                                              .valueColor = gColor::green,
                                              .width = textWidth}));
    layout::column(lines, {.gap = 4, .x = textX, .anchor = anchor::left});

    if (status == SortieStatus::usedUp)
        return;
    const bool isFree = status == SortieStatus::free;
    gUI::createCommonButton({.parent = card,
                             .name = isFree ? "choose" : "restore",
                             .text = isFree ? options.chooseText : "Вернуть",
                             .btnType = isFree ? gUI::Btn::vermilion : gUI::Btn::jade,
                             .width = 170,
                             .height = 56,
                             .x = 218,
                             .onRelease = [=, this] {
                                 if (isFree)
                                     closeAtOnce([=, listener = options.listener] { listener(servantID); });
                                 else
                                     offerRestore(index);
                             }});
}

void ServantPicker::flipOrder()
{
    storageData().set(options.orderMemo, storageData().get(options.orderMemo).flagOr() ? 0 : 1);
    storageData().save(options.orderMemo.shelf);
    build();
}

void ServantPicker::offerRestore(int index)
{
    const int servantID = servantIDs[index];
    const auto onRestored = whileShown([=, this] {
        options.sorties.restore(servantID);
        gUI::toast("Восстановление прошло успешно!");
        list->refreshRow(index);
    });
    gUI::createItemFrame({.prop = restoreToken,
                          .text1 = "Потратить",
                          .text2 = "Вернуть советника",
                          .okListener = whileShown([=, this] {
                              if (userModel().propNumber(restoreToken) <= 0)
                                  gUI::toast("Недостаточно предметов!");
                              else
                                  gReq::reqRestoreServant(servantID, options.attackType, onRestored);
                          })});
}

} // namespace

Handle<Popup> createServantPicker(const ServantPickerOptions& options)
{
    return options.parent->add<ServantPicker>(options);
}

} // namespace battle
