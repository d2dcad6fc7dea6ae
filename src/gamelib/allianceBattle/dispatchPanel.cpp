// The alliance's dispatch: the members sent, by position, with the player's own dispatch and bag; the picker of his
// servants and the panel of the bags. The battle and the war differ only in the options.
#include "gamelib/allianceBattle/battleScreens.hpp"

#include "data/storageData.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/allianceRules.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace allianceBattle {
namespace {

// A card takes 96, or 96 + 34 = 130 with the ambush line. The 90 of a header holds both the
// ribbon, centred 24 down, and the bonus line at 64.
constexpr float entryHeight = 96, ambushLine = 34, headerHeight = 90;
// Leaves room for the two summary lines, which build puts at 20 and 56.
constexpr float listTop = 90;
/// A bag's row: its name, its count, and what it does in up to three lines.
constexpr float bagRowHeight = 170;

gUI::BoxSkin skinOf(const DispatchOptions& options)
{
    return options.isWarFrame ? gUI::BoxSkin::contest : gUI::BoxSkin::lacquer;
}

// With no lockAt, or one that gives no time, nothing is ever locked. The lock moment itself counts
// as locked. The time is asked for anew on each call, because a panel may stay open past it.
bool isLocked(const DispatchOptions& options)
{
    // Calling an empty std::function throws, so this test has to come first.
    if (!options.lockAt)
        return false;
    const std::optional<Seconds> lock = options.lockAt();
    return lock && timelib::getCurTime() >= *lock;
}

class ServantPicker;
class BagPanel;

// The base of the three popups: the picker and the bag panel read its model and options through a
// plain reference, so they must not use it once it is gone. After a successful request they bring
// it up to date through refreshArray.
class DispatchPanel : public WindowPopup {
public:
    // The base class is initialised first, so skinOf reads the parameter before the last
    // initializer moves it into the member.
    DispatchPanel(BattleModel& model, DispatchOptions options)
        : WindowPopup({.name = "dispatch",
                       .text = "Отправка советников",
                       .skin = skinOf(options),
                       .width = 690,
                       .height = 1140}),
          model(model),
          options(std::move(options))
    {
        // Needs the model and options members, so it can only run in the body, after the
        // initializers.
        build();
    }

    /// Rebuilds the panel from the model, without a request.
    void refreshArray()
    {
        // The old texts, list and buttons have to go first, because build only adds. onMySend
        // comes before the rebuild, so the host's own line and this panel both read the model as
        // the request left it.
        content->removeChildren();
        if (options.onMySend)
            options.onMySend();
        build();
    }

    // Passes onClose to the close itself. Changes of the dispatch are told through onMySend
    // instead, so a host that needs both has to set both.
    void dismiss() override
    {
        gMusic().playEffect("button");
        close(options.onClose);
    }

    // Borrowed from the caller of openDispatchPanel, so it must outlive this panel and the popups
    // opened from it.
    BattleModel& model;
    DispatchOptions options;

private:
    void build();
    void addEntry(Handle<Group> list, const JoinRow& row, float& y);
    void openPicker();
    void openBags();
};

/// The player's servants, with what each may do.
class ServantPicker : public WindowPopup {
public:
    // In dispatch mode the picker sends the requests itself and closes on the answer. In ambush
    // mode it only hands the chosen servant to the listener, whose owner sends the request and
    // closes the picker.
    enum class Mode { dispatch = 1, ambush = 2 };

    ServantPicker(DispatchPanel& panel, Mode mode, Callback<int> listener)
        : WindowPopup({.name = "picker",
                       .text = "Выбор советника",
                       .skin = skinOf(panel.options),
                       .width = 690,
                       .height = 1100}),
          panel(panel),
          mode(mode),
          listener(std::move(listener))
    {
        closesWith(&panel);
        // Made without a text: redraw gives it one, so the button has to exist before the first
        // redraw.
        order = gUI::createCommonButton({.parent = content,
                                         .name = "order",
                                         .btnType = gUI::Btn::lacquer,
                                         .width = 260,
                                         .height = 56,
                                         .x = area().right - 130,
                                         .y = 36,
                                         .onRelease = [this] { flip(); }});
        redraw();
    }

private:
    // The order lives in the model, not in the picker, so a picker opened later on the same model
    // starts with the last choice. It must be turned before redraw, which reads it back for both
    // the caption and the rows.
    void flip()
    {
        BattleModel& model = panel.model;
        model.setAscending(!model.isAscending());
        if (panel.options.savesOrder)
            storageData().saveStroage();
        redraw();
    }

    // Runs once from the constructor as well, so the effect also sounds when the picker opens.
    void redraw()
    {
        gMusic().playEffect("button");
        BattleModel& model = panel.model;
        order->setText(model.isAscending() ? "В порядке возрастания" : "В порядке убывания");
        // The rows are tied to one order of the servants, so the list is replaced rather than
        // re-sorted; without the removal the new one would lie over the old.
        if (list)
            list.remove();
        const Rect room = area();
        // The note needs a strip of its own: with a room that ends at 1000 the list stops at 940
        // and the note stands at 970. Without a note the list runs on to 990.
        const float bottom = room.bottom - (panel.options.pickerNote.empty() ? 10 : 60);
        const std::vector<PickerServant> servants = model.getServantOrder();
        // Both callbacks hold their own copy of the servants, so a row made after redraw has
        // returned still finds the servant that its index meant.
        list = gUI::createRowView(
            {.parent = content,
             .area = {room.left, 80, room.right, bottom},
             .rowNum = static_cast<int>(servants.size()),
             .rowHeight = 150,
             .isTableView = true,
             .createItemFunc = [this, servants](Handle<Group> row,
                                                int index) { addRow(row, servants[static_cast<std::size_t>(index)]); },
             .picturesOf =
                 [servants](int index) {
                     return figures::servant::headPictures(
                         figures::servant::Look::own(servants[static_cast<std::size_t>(index)].servantID));
                 }});
        // The note stays in place while the list is replaced, so only the first redraw makes it.
        if (!panel.options.pickerNote.empty() && !note)
            note = ui::newText({.parent = content,
                                .text = std::string(panel.options.pickerNote),
                                .size = 20,
                                .color = gColor::red,
                                .width = room.width(),
                                .y = room.bottom - 30});
    }

    // Fills one row: the portrait, four lines of text, and on the right either a state label, a
    // button or nothing, by the picker's mode and the servant's state.
    void addRow(Handle<Group> row, const PickerServant& servant)
    {
        BattleModel& model = panel.model;
        row->setName(fmt::format("servant{}", servant.servantID));
        const float width = area().width();
        gUI::createPlate({.parent = row, .kind = gUI::PlateKind::card, .width = width, .height = 140});
        const auto head = figures::servant::createHead(row, figures::servant::Look::own(servant.servantID));
        head->setPosition(-width / 2 + 70, 0);
        head->setScale(0.55f);
        // A servant in the order need not be among the player's own: he then shows level 1 and
        // power 0, where a bare at() would throw.
        const Servant* owned =
            userModel().servants.contains(servant.servantID) ? &userModel().servants.at(servant.servantID) : nullptr;
        const float textX = -width / 2 + 150;
        ui::newText({.parent = row,
                     .name = "name",
                     .text = getServantName(servant.servantID),
                     .size = 24,
                     .color = gColor::yellow,
                     .x = textX,
                     .y = -42,
                     .anchor = anchor::left});
        ui::newText({.parent = row,
                     .text = fmt::format("Уровень: {}", owned ? owned->lv : 1),
                     .x = textX,
                     .y = -8,
                     .anchor = anchor::left});
        ui::newText(
            {.parent = row,
             .text = fmt::format("Мощь: {}", owned ? player::servantStats().getBookAttrs(*owned)[Attribute::force] : 0),
             .x = textX,
             .y = 22,
             .anchor = anchor::left});
        ui::newText({.parent = row,
                     .text = "Боеспособность: " + numlib::Y(servant.fightValue),
                     .x = textX,
                     .y = 52,
                     .anchor = anchor::left});
        const CheckType state = model.getCheckType(servant.servantID);
        const float actionX = width / 2 - 95;
        const auto label = [&](std::string_view text) {
            ui::newText(
                {.parent = row, .name = "state", .text = std::string(text), .color = gColor::red, .x = actionX});
        };
        // The handlers play the press sound themselves, because its moment depends on the mode and
        // on soundsOnPress.
        const auto button = [&](std::string text, Callback<> action) {
            gUI::createCommonButton({.parent = row,
                                     .name = "action",
                                     .text = std::move(text),
                                     .sound = "",
                                     .width = 150,
                                     .height = 56,
                                     .x = actionX,
                                     .onRelease = std::move(action)});
        };
        // Comes before the mode and the state: a servant who has fought gets no button in either
        // mode.
        if (servant.hasFought) {
            label("Уже отправлен");
            return;
        }
        // The servant already in ambush gets neither label nor button, and the one already
        // dispatched only a label, so he cannot be set in ambush behind himself.
        if (mode == Mode::ambush) {
            if (state == CheckType::inAmbush)
                return;
            if (state == CheckType::recallable || state == CheckType::bagged) {
                label("Отправляется");
                return;
            }
            // The lock is tested at the press, not when the row is made, since it may fall while
            // the picker is open.
            button("Отправить", [this, id = servant.servantID] {
                if (isLocked(panel.options)) {
                    gUI::toast("Сейчас нельзя отправить советника");
                    return;
                }
                gMusic().playEffect("button");
                // The picker stays open here; the answer to the listener's request closes it.
                listener(id);
            });
            return;
        }
        switch (state) {
        case CheckType::inAmbush: label("Устроить засаду"); return;
        case CheckType::bagged: label("Отправляется"); return;
        case CheckType::recallable: button("Отменить", [this] { recall(); }); return;
        case CheckType::notJoined:
        case CheckType::other: {
            // Only the wording depends on this, as both cases send the same request. With a
            // servant already sent the button reads "Изменить" and the toast "Советник заменён".
            const bool isChange = model.myJoinServantID() > 0;
            button(isChange ? "Изменить" : "Отправить",
                   [this, id = servant.servantID,
                    done = std::string(isChange ? "Советник заменён" : "Советник отправлен")] { dispatch(id, done); });
            return;
        }
        }
    }

    // A recall is the dispatch request with servant 0. The listener gets the same 0 once the
    // picker has closed.
    void recall()
    {
        // With soundsOnPress even a press that the lock refuses sounds; without it the sound waits
        // for the answer, so a refused press stays silent.
        if (panel.options.soundsOnPress)
            gMusic().playEffect("button");
        if (isLocked(panel.options)) {
            gUI::toast("Сейчас нельзя отменить отправку");
            return;
        }
        panel.model.reqCheckServant(0, whileShown([this] {
                                        if (!panel.options.soundsOnPress)
                                            gMusic().playEffect("button");
                                        gUI::toast("Отменено");
                                        // The listener is copied out because it runs from the
                                        // close, when this picker and its member may no longer
                                        // exist.
                                        Callback<int> then = listener;
                                        close([then] { then(0); });
                                    }));
    }

    // Takes the steps of recall with a real servant. The toast text was fixed when the row was
    // made, so it matches the button pressed and not what the model holds after the answer.
    void dispatch(int servantID, const std::string& done)
    {
        if (panel.options.soundsOnPress)
            gMusic().playEffect("button");
        if (isLocked(panel.options)) {
            gUI::toast("Сейчас нельзя отправить советника");
            return;
        }
        // The answer works on this picker, hence whileShown around it. The id and the text are
        // held by value, as the row's button may be gone by then.
        panel.model.reqCheckServant(servantID, whileShown([this, servantID, done] {
                                        if (!panel.options.soundsOnPress)
                                            gMusic().playEffect("button");
                                        gUI::toast(done);
                                        Callback<int> then = listener;
                                        close([then, servantID] { then(servantID); });
                                    }));
    }

    DispatchPanel& panel;
    Mode mode;
    // In dispatch mode it is called after the picker has closed, with the servant sent or 0 for a
    // recall; in ambush mode at the press, with the picker still open.
    Callback<int> listener;
    Handle<ui::Button> order;
    // Replaced by each redraw, unlike the order button and the note.
    Handle<Group> list;
    Handle<Text> note;
};

/// The bags that may be used, with the player's holdings of each.
class BagPanel : public WindowPopup {
public:
    explicit BagPanel(DispatchPanel& panel)
        : WindowPopup({.name = "bags",
                       .text = "Мешочки с ценностями",
                       .skin = skinOf(panel.options),
                       .width = 690,
                       .height = 1100}),
          panel(panel)
    {
        closesWith(&panel);
        const Rect room = area();
        const BagPanelTexts& texts = panel.options.bag;
        ui::newText({.parent = content,
                     .text = std::string(texts.header),
                     .size = 22,
                     .color = gColor::yellow,
                     .width = room.width(),
                     .y = 30});
        // Rows that are not shown are dropped, so an index into this list is not a plan's number.
        // That is why addRow gets the whole row of the table.
        std::vector<PlanRow> shown;
        for (const PlanRow& row : panel.model.planRows())
            if (row.isShow)
                shown.push_back(row);
        // Ends 190 above the bottom, which leaves the strip below to the two footers, the first of
        // which starts at 180.
        gUI::createRowView({.parent = content,
                            .area = {room.left, 70, room.right, room.bottom - 190},
                            .rowNum = static_cast<int>(shown.size()),
                            .rowHeight = bagRowHeight,
                            .createItemFunc = [this, shown](Handle<Group> row, int index) {
                                addRow(row, shown[static_cast<std::size_t>(index)]);
                            }});
        // Kept because the second footer hangs on its measured height: if this text is 50 high,
        // the second starts at 180 - 50 - 10 = 120 above the bottom, however the wording wraps.
        const auto first = ui::newText({.parent = content,
                                        .text = std::string(texts.footer1),
                                        .size = 19,
                                        .color = gColor::blue5,
                                        .width = room.width(),
                                        .x = room.left,
                                        .y = room.bottom - 180,
                                        .anchor = anchor::topLeft});
        ui::newText({.parent = content,
                     .text = std::string(texts.footer2),
                     .size = 19,
                     .color = gColor::blue5,
                     .width = room.width(),
                     .x = room.left,
                     .y = first->y() + first->height() + 10,
                     .anchor = anchor::topLeft});
    }

private:
    void addRow(Handle<Group> row, const PlanRow& plan)
    {
        row->setName(fmt::format("bag{}", plan.planID));
        const float width = area().width();
        // Read once for the row: the number shown is also the one that use tests at the press.
        const Amount count = userModel().propNumber(plan.propID);
        gUI::createPlate({.parent = row, .kind = gUI::PlateKind::card, .width = width, .height = bagRowHeight - 10});
        gUI::createIconWithNumNotTap({.parent = row,
                                      .award = AwardEntry::item(plan.propID),
                                      .showsAmount = false,
                                      .size = 100,
                                      .x = -width / 2 + 70});
        const float textX = -width / 2 + 140;
        ui::newText({.parent = row,
                     .name = "name",
                     .text = getPropName(plan.propID),
                     .size = 24,
                     .color = gColor::yellow,
                     .x = textX,
                     .y = -58,
                     .anchor = anchor::left});
        ui::newText({.parent = row,
                     .name = "count",
                     .text = fmt::format("Количество: {}", numlib::grouped(count)),
                     .x = textX,
                     .y = -27,
                     .anchor = anchor::left});
        const auto effect = ui::newText({.parent = row,
                                         .name = "effect",
                                         .text = getPropEffect(plan.propID),
                                         .size = 18,
                                         .color = gColor::blue5,
                                         .width = width - 320,
                                         .x = textX,
                                         .y = -6,
                                         .anchor = anchor::topLeft});
        // What a bag does decides whether to use it, so it reads whole, over as many lines as it takes.
        effect->readsWhole = true;
        // The handler copies the plan and the count, since the references handed to addRow need
        // not last until the press.
        gUI::createCommonButton({.parent = row,
                                 .name = "use",
                                 .text = std::string(panel.options.bag.useButton),
                                 .width = 150,
                                 .height = 56,
                                 .x = width / 2 - 90,
                                 .onRelease = [this, plan, count] { use(plan, count); }});
    }

    // Refuses in a fixed order, each time with a toast and no request: the lock, an empty stock, a
    // bag already in use, no servant sent. openBags has tested all but the stock, yet the lock may
    // have fallen since.
    void use(const PlanRow& plan, Amount count)
    {
        if (isLocked(panel.options)) {
            gUI::toast("Сейчас мешочек с ценностями использовать нельзя");
            return;
        }
        if (count <= 0) {
            gUI::toast("Не хватает предметов");
            return;
        }
        const JoinRow* own = panel.model.myJoinRow();
        // A kind above 0 means that the player's dispatch already carries a bag, and a battle
        // takes only one. The row is null while he has sent nobody, which the next test answers.
        if (own && own->plan.kind > 0) {
            gUI::toast("Использованный мешочек с ценностями нельзя поменять");
            return;
        }
        if (panel.model.myJoinServantID() == 0) {
            gUI::toast("Сначала отправьте советника");
            return;
        }
        // The answer reaches the model whatever the player has closed meanwhile; only the redraw needs the panels.
        const auto used = [self = Handle<BagPanel>(this),
                           owner = Handle<DispatchPanel>(&panel)](Handle<ServantPicker> picker) {
            // The popups on top go first, then the panel beneath is rebuilt. The picker's handle
            // is empty for a bag that needs no second servant, and any of the three may have been
            // closed before the answer.
            if (picker)
                picker->closeAtOnce();
            if (self)
                self->closeAtOnce();
            if (owner) {
                owner->refreshArray();
                gUI::toast("Мешочек с ценностями использован");
            }
        };
        // The ambush bag needs a second servant, so its request waits until the picker has named
        // him; the other bags are used at once.
        if (plan.planID == static_cast<int>(BagKind::ambush)) {
            // The listener has to know the picker that it is handed to, whose handle exists only
            // once openPopup has returned. The shared box is filled then and read at the press.
            auto picker = std::make_shared<Handle<ServantPicker>>();
            *picker = openPopup<ServantPicker>(panel, ServantPicker::Mode::ambush,
                                               whileShown([this, picker, used](int servantID) {
                                                   // The answer's callback is not wrapped in
                                                   // whileShown: it captures handles and no bare
                                                   // pointer, and it tests each before use.
                                                   panel.model.reqUsePlan(static_cast<int>(BagKind::ambush), servantID,
                                                                          [picker, used] { used(*picker); });
                                               }));
            (*picker)->closesWith(this);
            return;
        }
        // The 0 stands where the ambush bag passes its servant, and the empty handle tells used
        // that there is no picker to close.
        panel.model.reqUsePlan(plan.planID, 0, [used] { used({}); });
    }

    DispatchPanel& panel;
};

// Draws the whole panel from the model and keeps nothing for itself, so it can run again after
// each change, provided content has been emptied.
void DispatchPanel::build()
{
    const Rect room = area();
    ui::newText({.parent = content,
                 .name = "joinCount",
                 .text = fmt::format("Участников битвы союзов: {}", model.joinRows().size()),
                 .size = 22,
                 .color = gColor::yellow,
                 .x = room.left,
                 .y = 20,
                 .anchor = anchor::left});
    ui::newText({.parent = content,
                 .name = "total",
                 .text = "Общая боеспособность: " + numlib::Y(model.totalFightValue()),
                 .size = 22,
                 .color = gColor::yellow,
                 .x = room.left,
                 .y = 56,
                 .anchor = anchor::left});
    const auto list = newScrollView(content, {.area = {room.left, listTop, room.right, room.bottom - 100}});
    list->setName("joins");
    // Runs down the list as the top of the next free space. A position with two members, one of
    // them with an ambush, moves it by 90 + 96 + 130 + 10 = 326.
    float y = 0;
    const auto groups = model.joinList();
    for (int position = 1; position <= 4; ++position) {
        // Positions count from 1 and the groups from 0. A position that sent nobody gets no header
        // and takes no room.
        const auto& rows = groups[position - 1];
        if (rows.empty())
            continue;
        const auto header = gUI::createPlate({.parent = list->content(),
                                              .name = fmt::format("position{}", position),
                                              .kind = gUI::PlateKind::ribbon,
                                              .width = room.width() - 20,
                                              .height = 44,
                                              .x = room.width() / 2,
                                              .y = y + 24});
        ui::newStrokeText({.parent = header,
                           .text = std::string(allianceRules::rankName(position)),
                           .size = 22,
                           .color = gColor::golden});
        // The bonus depends on the alliance's level and the position alone, so it is told once
        // under the header and not on each card.
        ui::newText(
            {.parent = list->content(),
             .name = fmt::format("bonus{}", position),
             .text = fmt::format("Бонус за должность в союзе {}: {}", russian::ofLevel(model.myAllianceLV()),
                                 numlib::percentText(model.battleTables().allianceAdd(model.myAllianceLV(), position))),
             .size = 20,
             .color = gColor::blue5,
             .x = room.width() / 2,
             .y = y + 64});
        y += headerHeight;
        for (const JoinRow& row : rows)
            addEntry(list->content(), row, y);
        y += 10;
    }
    // Goes into content rather than the list, so it stands in the middle of the panel.
    if (model.joinRows().empty())
        ui::newText({.parent = content,
                     .name = "none",
                     .text = "Пока никто не отправлен",
                     .size = 26,
                     .color = gColor::red,
                     .y = room.top + room.height() / 2});
    // The caption follows the model at each build, so it turns back to "Отправить" after a recall.
    gUI::createCommonButton({.parent = content,
                             .name = "send",
                             .text = model.myJoinServantID() > 0 ? "Изменить" : "Отправить",
                             .x = -150,
                             .y = room.bottom - 45,
                             .onRelease = [this] { openPicker(); }});
    gUI::createCommonButton({.parent = content,
                             .name = "bag",
                             .text = "Мешочек",
                             .btnType = gUI::Btn::gold,
                             .x = 150,
                             .y = room.bottom - 45,
                             .onRelease = [this] { openBags(); }});
}

// Adds one card at y and moves y on by the card's full height, so calls in a row stack the cards
// downwards.
void DispatchPanel::addEntry(Handle<Group> list, const JoinRow& row, float& y)
{
    const float width = area().width();
    const bool hasAmbush = row.hasAmbush();
    const float height = entryHeight + (hasAmbush ? ambushLine : 0);
    const bool isOwn = row.userID == model.ownUserID();
    const auto card = gUI::createPlate({.parent = list,
                                        .name = isOwn ? "own" : fmt::format("member{}", row.userID),
                                        .kind = isOwn ? gUI::PlateKind::chosen : gUI::PlateKind::card,
                                        .width = width - 20,
                                        .height = height - 8,
                                        .x = width / 2,
                                        .y = y + height / 2});
    // Positions inside a card are measured from its centre. A card of 130 has its first line at
    // -65 + 24 = -41, the servant at -7 and the ambush at 27.
    const float left = -width / 2 + 30;
    const float top = -height / 2 + 24;
    const auto& plans = model.planRows();
    // The kind serves as a position in the table, counted from 1: kind 3 takes plans[2]. Kind 0,
    // or one beyond the table's end, gets no icon instead of reading outside it.
    if (row.plan.kind > 0 && row.plan.kind <= std::ssize(plans))
        gUI::createIcon(card, AwardEntry::item(plans[row.plan.kind - 1].propID), width / 2 - 60, 0)->setScale(0.45f);
    ui::newText({.parent = card,
                 .name = "nickName",
                 .text = row.nickName,
                 .size = 24,
                 .color = isOwn ? gColor::green : gColor::yellow,
                 .fitWidth = 260,
                 .x = left,
                 .y = top,
                 .anchor = anchor::left});
    ui::newText({.parent = card,
                 .text = "Советник: " + getServantName(row.servantID),
                 .x = left,
                 .y = top + 34,
                 .anchor = anchor::left});
    ui::newText({.parent = card,
                 .name = "power",
                 .text = "Боеспособность: " + numlib::Y(row.fightValue),
                 .size = 20,
                 .fitWidth = 250,
                 .x = width / 2 - 100,
                 .y = top,
                 .anchor = anchor::right});
    // Its line at top + 68 only fits because height was raised by ambushLine above.
    if (hasAmbush) {
        ui::newText({.parent = card,
                     .name = "ambush",
                     .text = "В засаде: " + getServantName(row.plan.ambushServantID),
                     .color = gColor::orange,
                     .fitWidth = 260,
                     .x = left,
                     .y = top + 68,
                     .anchor = anchor::left});
        ui::newText({.parent = card,
                     .text = "Боеспособность: " + numlib::Y(row.plan.ambushFightValue),
                     .size = 20,
                     .color = gColor::orange,
                     .fitWidth = 250,
                     .x = width / 2 - 100,
                     .y = top + 68,
                     .anchor = anchor::right});
    }
    // The plate is 8 shorter than this step, which leaves the gap between cards.
    y += height;
}

// The toast of a locked panel names the action that the button offers, so it chooses by the same
// test as the button's caption.
void DispatchPanel::openPicker()
{
    if (isLocked(options)) {
        gUI::toast(std::string("Сейчас нельзя ") + (model.myJoinServantID() > 0 ? "изменить" : "отправить") +
                   " советника");
        return;
    }
    // A dispatch and a recall both end in the same full rebuild, so the listener leaves the
    // servant's id aside. It works on this panel, hence whileShown.
    openPopup<ServantPicker>(*this, ServantPicker::Mode::dispatch, whileShown([this](int) { refreshArray(); }));
}

// Turns the player away before the panel opens when no bag could be used. The stock is left to
// use, because it differs from bag to bag.
void DispatchPanel::openBags()
{
    if (isLocked(options)) {
        gUI::toast("Сейчас мешочек с ценностями использовать нельзя");
        return;
    }
    const JoinRow* own = model.myJoinRow();
    if (own && own->plan.kind > 0) {
        gUI::toast("Использованный мешочек с ценностями нельзя поменять");
        return;
    }
    if (!own) {
        gUI::toast("Сначала отправьте советника");
        return;
    }
    openPopup<BagPanel>(*this);
}

} // namespace

// Gives no handle back: the host hears of the panel through onMySend and onClose, so they have to
// be set in the options beforehand.
void openDispatchPanel(Handle<Group>, BattleModel& model, DispatchOptions options)
{
    openPopup<DispatchPanel>(model, std::move(options));
}

} // namespace allianceBattle
