// The state's administration, which the steward opens: its information and name, its bonuses, its subjects, the
// ranking of states and dissolving; and the record of subjects at the foot of the court.
#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/dialogs/namingDialog.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/playerCard/playerCard.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/recordStrip.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "rules/tables/rows/countryConfigRow.hpp"
#include "scene/active/state/court.hpp"
#include "ui/inputField.hpp"
#include "ui/layout.hpp"
#include "ui/maskLayer.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace state {
namespace {

using stateRules::BonusKind;

// Five buttons starting at 50 stand at 50, 146, 242, 338 and 434, within a window 560 high. A
// sixth would come to 530 and need a taller window.
constexpr float menuGap = 96;
/// Each of a bonus card's lines may take two rows, and stands a little apart from the next.
constexpr float bonusCardHeight = 270, bonusLinePitch = 50;
constexpr float memberRowHeight = 64;
constexpr int membersAtOnce = 10;
// The number given to isLocked when the information window is built; if it reports a lock, the
// address field is covered against taps.
constexpr int addressLocked = 5;

/// The texts of a bonus kind: the court's effect, which goes on after «Текущий эффект: », and its title.
struct BonusTexts {
    // Holds a '#' where the figure belongs; withValue puts it in, once for the current level and
    // once for the next.
    std::string court;
    std::string title;
};

// Chooses the texts in two steps. If the first level of the kind's table row names a servant, the
// texts are built around that servant's name, and the switch is not reached. Otherwise the kind
// itself decides.
BonusTexts getTextActive(int kind)
{
    const CountryConfigRow* row = serverData().table<CountryConfigRow>().find(kind);
    // A missing row or a row without levels gives 0, which leads on to the switch.
    const int servant = row && !row->welfareLevels.empty() ? row->welfareLevels.front().servantID : 0;
    if (servant > 0)
        return {getServantName(servant) + " получает +#\u00a0% к боеспособности",
                "Бонус боеспособности: " + getServantName(servant)};
    switch (static_cast<BonusKind>(kind)) {
    case BonusKind::salary: return {"прибавка к жалованью всех подданных — золотые слитки +#", "Прибавка к жалованью"};
    case BonusKind::producing: return {"доход всех подданных от сбора увеличен на #\u00a0%", "Бонус сбора"};
    case BonusKind::heirs:
        return {"характеристики наследников всех подданных растут на #\u00a0% быстрее", "Рост наследников"};
    case BonusKind::population: return {"максимальное население государства +#", "Население государства"};
    case BonusKind::fight: return {"боеспособность советников увеличена на #\u00a0%", "Бонус боеспособности"};
    }
    // Reached by a kind that matches none of the cases. Both texts are then empty, and withValue
    // leaves them so because they hold no '#'.
    return {};
}

// Replaces the first '#' alone and returns a text without one unchanged. If levelText gives "50",
// «максимальное население государства +#» becomes «максимальное население государства +50».
std::string withValue(std::string text, double value)
{
    if (const auto at = text.find('#'); at != std::string::npos)
        text.replace(at, 1, stateRules::levelText(value));
    return text;
}

// Population, fight and any number outside the enumeration share the soldier icon through the
// default case.
std::string bonusIcon(int kind)
{
    switch (static_cast<BonusKind>(kind)) {
    case BonusKind::salary: return gUI::resIconPath(Resource::gold);
    case BonusKind::producing: return gUI::resIconPath(Resource::money);
    case BonusKind::heirs: return gUI::resIconPath(Resource::food);
    default: return gUI::resIconPath(Resource::soldier);
    }
}

// Shows the state's figures and lets the steward change its name and address. The figures sit in a
// group of their own that is rebuilt after a renaming, while the address field stands outside that
// group, so a text being written is not lost by the rebuild.
class StateInfo : public WindowPopup {
public:
    explicit StateInfo(Court& court)
        : WindowPopup({.name = "stateInfo", .text = "Информация о государстве", .width = 660, .height = 690}),
          court(court),
          model(court.view.data())
    {
        const Rect room = area();
        rows = newGroup(content);
        refreshRows();
        ui::newText({.parent = content,
                     .text = "Обращение: ",
                     .color = gColor::muted,
                     .x = room.left,
                     .y = 235,
                     .anchor = anchor::left});
        address = ui::newInputField(
            {.parent = content,
             .name = "address",
             .text = model.info().declaration,
             .holder = "Нажмите, чтобы написать текст (" + lengthLimit(model.settings().textLength) + ")",
             .size = 20,
             .isMultiText = true,
             .width = room.width(),
             .height = 240,
             .y = 385});
        // Spans the same rectangle as the field, 385 ± 120 or 265 to 505, and is made after it so
        // as to lie on top and take the taps. If the field is moved or resized, these numbers must
        // follow.
        if (model.isLocked(addressLocked))
            newTouchArea(content, {room.left, 265, room.right, 505})->setName("locked");
        // Gives the window's mask a handler of its own, so that a tap on it ends the typing.
        find("mask").as<ui::MaskLayer>()->onRelease = [this] { address->endEditing(); };
        gUI::createCommonButton(
            {.parent = content, .name = "save", .text = "Сохранить", .y = room.bottom - 50, .onRelease = [this] {
                 // Typing is ended before the text is read for the request. The window closes from
                 // the reply, so until then the written text stays in view.
                 address->endEditing();
                 model.reqChangeInfo(address->text(), whileShown([this] {
                                         gUI::toast("Изменено");
                                         close();
                                     }));
             }});
        // Tied to closing and not to saving, so the court redraws its base information even when
        // nothing was saved.
        onClosed = [&court] { court.refreshBaseInfo(); };
    }

private:
    // Builds the lines afresh from the model. It runs once from the constructor and again after a
    // renaming, so the old children must go first or the new lines would be drawn over them.
    void refreshRows()
    {
        rows->removeChildren();
        const CountryInfo& info = model.info();
        // Population is written as present number over the maximum, such as 12/50.
        const std::pair<std::string, std::string> shown[] = {
            {"Название государства: ", info.name},
            {"Имя правителя: ", info.leaderName},
            {"Население государства: ", numlib::grouped(info.pNum) + "/" + numlib::grouped(info.maxpNum)},
            {"Богатство государства: ", numlib::grouped(info.wealth)}};
        layout::Objects parts;
        for (const auto& [caption, value] : shown)
            parts.push_back(gUI::createValueLine({.parent = rows,
                                                  .text = caption,
                                                  .value = value,
                                                  .valueColor = gColor::green,
                                                  .width = area().width() - 80}));
        layout::column(parts, {.gap = 14, .x = area().left, .y = 30, .anchor = anchor::topLeft});
        // Belongs to the same group as the lines, so a refresh removes this button and makes a new
        // one.
        gUI::createRoundButton({.parent = rows,
                                .name = "rename",
                                .glyph = gUI::Glyph::settings,
                                .diameter = 44,
                                .x = area().right - 30,
                                .y = 46,
                                .onRelease = [this] { rename(); }});
    }

    // Opens the naming dialog with the current name and the price. The confirmed name goes to the
    // model, and what shows it is redrawn from the reply.
    void rename()
    {
        address->endEditing();
        gUI::rename({.birth = gUI::Naming::state,
                     .cost = model.settings().renameCost,
                     .defaultName = model.info().name,
                     .onConfirm = [this](const std::string& name, Callback<> closeDialog) {
                         // closeDialog is carried into the reply handler and not called on
                         // confirming, so the dialog stays open while the request runs.
                         model.reqChangeName(name, whileShown([this, closeDialog] {
                                                 closeDialog();
                                                 gUI::toast("Название изменено");
                                                 // The name is shown in two places, the court and
                                                 // this window, and both must be redrawn to agree.
                                                 court.refreshBaseInfo();
                                                 refreshRows();
                                             }));
                     }});
    }

    Court& court;
    CountryViewModel& model;
    Handle<Group> rows;
    // Made once and kept, since the save button, the mask and the renaming all need to end its
    // editing.
    Handle<TextField> address;
};

// Shows a card for each bonus kind with its present and next effect, and raises levels at the cost
// of the state's wealth. A raised level changes both the wealth and a card, so the whole content
// is redrawn from the model after it.
class StateBonus : public WindowPopup {
public:
    explicit StateBonus(Court& court)
        : WindowPopup({.name = "stateBonus", .text = "Государственный бонус", .width = 680, .height = 1100}),
          model(court.view.data())
    {
        const Rect room = area();
        // The wealth line and the scroll view must both be made before refresh, which fills them.
        wealth = ui::newText({.parent = content, .name = "wealth", .y = 24});
        list = newScrollView(content, {.area = {room.left, 60, room.right, room.bottom - 10}});
        list->setName("kinds");
        refresh();
        onClosed = [&court] { court.refreshBaseInfo(); };
    }

private:
    // Rewrites the wealth line and replaces all cards. Clearing the list first keeps old cards
    // from staying under the new ones.
    void refresh()
    {
        wealth->setRuns({{"Богатство государства: "}, {numlib::grouped(model.info().wealth), gColor::green}});
        list->content()->removeChildren();
        // y is the upper edge of a card. With a height of 270 and a gap of 14, the cards begin at
        // 0, 284, 568 and so on.
        for (float y = 0; const int kind : model.bonusKinds()) {
            addCard(kind, y);
            y += bonusCardHeight + 14;
        }
    }

    // Takes the card's upper edge, while the plate is placed by its centre; a card beginning at
    // 284 therefore has its centre at 284 + 135 = 419. Positions inside the card are counted from
    // that centre.
    void addCard(int kind, float y)
    {
        const float width = area().width();
        const auto card = gUI::createPlate({.parent = list->content(),
                                            .name = "kind" + std::to_string(kind),
                                            .kind = gUI::PlateKind::card,
                                            .width = width,
                                            .height = bonusCardHeight,
                                            .x = width / 2,
                                            .y = y + bonusCardHeight / 2});
        const CountryConfigRow* row = serverData().table<CountryConfigRow>().find(kind);
        const int servant = row ? row->welfareLevels.front().servantID : 0;
        // A kind tied to a servant shows that servant's head, as its texts name the servant; the
        // rest take a resource icon.
        const auto icon = newGroup(card, -width / 2 + 75, -20);
        if (servant > 0)
            figures::servant::createHeadIcon(icon, servant);
        else
            newImageRect(icon, bonusIcon(kind), {96, 96});
        const int level = model.levelOf(kind);
        const BonusTexts texts = getTextActive(kind);
        const stateRules::LevelNum now = stateRules::getLevelNum(serverData().tables(), kind, level, true);
        const stateRules::LevelNum next = stateRules::getLevelNum(serverData().tables(), kind, level + 1, true);
        // A negative cost for the level above is read as a sign that there is none. Everything
        // that uses next.value or next.cost below depends on this test, so a top card shows
        // neither.
        const bool isTop = next.cost < 0;
        constexpr float textX = -190, buttonY = 103;
        // Shrinks a text to 44 at most, which is less than the pitch of 50, so two full lines
        // still leave 6 between them.
        const auto line = [&](std::vector<TextRun> runs, float lineY) {
            ui::newText({.parent = card,
                         .texts = std::move(runs),
                         .size = 18,
                         .fitHeight = 44,
                         .width = 470,
                         .x = textX,
                         .y = lineY,
                         .anchor = anchor::left});
        };
        // The title stands at -108 and the three lines below it at -63, -13 and 37. The button at
        // 103 is 56 high and so begins at 75, clear of the last line.
        constexpr float titleY = -108, firstY = titleY + 45;
        line({{texts.title + " (ур. " + numlib::grouped(level) + ")", gColor::golden}}, titleY);
        line({{"Текущий эффект: "}, {withValue(texts.court, now.value), gColor::green}}, firstY);
        line({{"Эффект при повышении: "}, {isTop ? "нет" : withValue(texts.court, next.value), gColor::green}},
             firstY + bonusLinePitch);
        if (isTop)
            line({{"Стоимость повышения уровня: "}, {"уровень уже максимальный", gColor::red}},
                 firstY + 2 * bonusLinePitch);
        else
            line({{"Стоимость повышения уровня: "},
                  {numlib::grouped(next.cost), gColor::green},
                  {" ед. богатства государства"}},
                 firstY + 2 * bonusLinePitch);
        if (isTop) {
            ui::newText({.parent = card,
                         .name = "top",
                         .text = "Достигнут максимальный уровень",
                         .size = 20,
                         .color = gColor::red,
                         .x = 120,
                         .y = buttonY});
            // Leaves before the button is made: at the top level the notice takes its place at the
            // same height.
            return;
        }
        // The price is copied into the handler when the card is built. That holds because refresh
        // rebuilds the cards after a level is raised, giving the new button the new price.
        gUI::createCommonButton({.parent = card,
                                 .name = "up",
                                 .text = "Повысить уровень",
                                 .width = 220,
                                 .height = 56,
                                 .x = 180,
                                 .y = buttonY,
                                 .onRelease = [this, kind, cost = next.cost] {
                                     // Wealth is read at the moment of the tap, not when the card
                                     // was drawn. Having exactly the price is enough: 500 against
                                     // a cost of 500 goes through, 499 gives the toast and sends
                                     // no request.
                                     if (model.info().wealth < cost) {
                                         gUI::toast("Не хватает богатства государства");
                                         return;
                                     }
                                     model.reqActiveUp(kind, whileShown([this] {
                                                           gUI::toast("Уровень повышен");
                                                           // Removes the very card whose button began the
                                                           // request, so this handler holds the window alone
                                                           // and nothing of the card.
                                                           refresh();
                                                       }));
                                 }});
    }

    CountryViewModel& model;
    Handle<Text> wealth;
    Handle<ScrollView> list;
};

// Shows the subjects as a ranked table. It works from a copy of the list taken on opening and
// keeps no reference to the court or the model, so later changes appear when the window is opened
// anew.
class StateMembers : public WindowPopup {
public:
    explicit StateMembers(Court& court)
        : WindowPopup({.name = "stateMembers", .text = "Подданные государства", .width = 680, .height = 1040})
    {
        const CountryViewModel& model = court.view.data();
        const Rect room = area();
        ui::newText({.parent = content,
                     .texts = {{"Население государства: "},
                               {numlib::grouped(model.info().pNum) + "/" + numlib::grouped(model.info().maxpNum),
                                gColor::green}},
                     .y = 24});
        // The column centres, measured in the window's coordinates. The headings use them
        // directly, while the rows need them shifted to their own origin.
        const float columns[] = {room.left + 50, room.left + 230, room.left + 420, room.right - 70};
        const std::string_view heads[] = {"Рейтинг", "Игрок", "Сервер", "Влияние"};
        for (std::size_t n = 0; n < std::size(heads); ++n)
            ui::newText({.parent = content,
                         .text = std::string(heads[n]),
                         .size = 20,
                         .color = gColor::muted,
                         .x = columns[n],
                         .y = 70});
        // A copy, because the row builder below takes the members by value and may run after this
        // constructor has returned, when its locals are gone. The columns and the room are
        // captured by value for the same reason.
        const std::vector<MemberRow> members = model.members();
        gUI::createRowView(
            {.parent = content,
             .name = "members",
             .text = "Пока никто не вступил в государство",
             .area = {room.left, 95, room.right, room.bottom - 10},
             .rowNum = static_cast<int>(members.size()),
             .rowHeight = memberRowHeight,
             .delayRow = membersAtOnce,
             .createItemFunc = [members, columns, room](Handle<Group> row, int index) {
                 const MemberRow& member = members.at(static_cast<std::size_t>(index));
                 // Moves a column from the window's coordinates to those of a row, whose origin is
                 // the middle of the list. With a room from -300 to 320 the middle is 10, so a
                 // column at -250 becomes -260.
                 const float shift = -(room.left + room.right) / 2;
                 const Color colors[] = {gColor::red, gColor::golden, gColor::green};
                 // The place comes from the position in the list alone: nothing is sorted here, so
                 // the model must hand over the members already in order. The first three get a
                 // colour and a medal, and from the fourth on the place is a plain number.
                 const Color color = index < 3 ? colors[index] : gColor::lightWhite;
                 if (index < 3)
                     newImage(row, "assets/image/state/medal" + std::to_string(index + 1) + ".png", columns[0] + shift)
                         ->setScale(0.7f);
                 else
                     ui::newText({.parent = row, .text = numlib::grouped(index + 1), .x = columns[0] + shift});
                 ui::newText({.parent = row,
                              .text = member.name,
                              .size = 20,
                              .color = color,
                              .fitWidth = 190,
                              .x = columns[1] + shift});
                 ui::newText({.parent = row,
                              .text = gFunc::getPlatString(member.server),
                              .size = 20,
                              .color = color,
                              .x = columns[2] + shift});
                 ui::newText({.parent = row,
                              .text = numlib::Y(member.influence),
                              .size = 20,
                              .color = color,
                              .x = columns[3] + shift});
                 // Captures this member by value, so the tap does not depend on the list. Both the
                 // user's number and the server are needed to open the card.
                 gFunc::setTap(row, [member] { gUI::playerInfo(member.userID, member.server); }, {.name = "member"});
             }});
    }
};

// The window reads the model as it is built, so the data must have arrived first; the menu calls
// this from the reply to its request. The same goes for the bonus and member windows below.
void createStateInfo(Court& court)
{
    court.add<StateInfo>(court);
}

void createStateBonus(Court& court)
{
    court.add<StateBonus>(court);
}

void createStateMembers(Court& court)
{
    court.add<StateMembers>(court);
}

// Asks twice before dissolving: first a warning, then, after its OK, a window that wants the
// state's password. Nothing is requested until the second is confirmed.
void confirmDissolve(Court& court)
{
    gUI::showMultiTextOption(
        {.texts = {"Распустить государство?", gUI::Paragraph("Государство нельзя будет восстановить", gColor::red)},
         .okListener = [&court] {
             // A plain popup filled from outside, without a class of its own; the handlers below
             // capture what they need, the popup to cancel and the field to confirm.
             const auto popup = court.add<WindowPopup>(
                 WindowOptions{.name = "password", .text = "Распустить государство", .dim = 0.05f, .height = 420});
             const Rect room = popup->area();
             ui::newText({.parent = popup->content,
                          .text = "Подтвердите ещё раз: распустить государство?",
                          .width = room.width(),
                          .y = 40});
             const auto field = ui::newInputField({.parent = popup->content,
                                                   .name = "field",
                                                   .holder = "Введите пароль государства",
                                                   .isSecure = true,
                                                   .width = room.width() - 40,
                                                   .y = 140});
             gUI::createCommonButton({.parent = popup->content,
                                      .name = "cancel",
                                      .text = "Отмена",
                                      .btnType = gUI::Btn::jade,
                                      .x = -140,
                                      .y = room.bottom - 50,
                                      .onRelease = [popup] { popup->close(); }});
             gUI::createCommonButton({.parent = popup->content,
                                      .name = "ok",
                                      .text = "Подтвердить",
                                      .x = 140,
                                      .y = room.bottom - 50,
                                      .onRelease = [&court, field] {
                                          field->endEditing();
                                          // The reply handler holds the view and not the court or
                                          // the popup, because it leads out of the court and must
                                          // not lean on what is being left.
                                          CountryView& view = court.view;
                                          view.data().reqClose(field->text(), [&view] { view.leaveCourt(); });
                                      }});
         }});
}

// The steward's list of duties. Four of the buttons ask the model for data and act when the reply
// comes, so a window opens on what was just received; dissolving goes straight to its warning.
class StateMenu : public WindowPopup {
public:
    explicit StateMenu(Court& court)
        : WindowPopup({.name = "stateMenu", .text = "Управление государством", .width = 640, .height = 560})
    {
        CountryView& view = court.view;
        const std::pair<std::string_view, Callback<>> buttons[] = {
            {"Информация о государстве",
             [&court] { court.view.data().reqCountryInfo(court.whileShown([&court] { createStateInfo(court); })); }},
            {"Подданные государства",
             [&court] {
                 // The reply is bound to the court and not to this menu, since the new window is
                 // added to the court and needs nothing from the menu.
                 court.view.data().reqCountryMember(court.whileShown([&court] { createStateMembers(court); }));
             }},
            {"Государственный бонус",
             [&court] { court.view.data().reqActiveInfo(court.whileShown([&court] { createStateBonus(court); })); }},
            {"Рейтинг государств",
             [this, &view] {
                 // Bound to the menu this time, because the handler closes it. The view is
                 // captured separately, so opening the ranking after closeAtOnce does not read the
                 // menu's members.
                 view.data().reqEnter2(whileShown([this, &view] {
                     closeAtOnce();
                     view.createCountryList();
                 }));
             }},
            {"Распустить государство", [&court] { confirmDissolve(court); }},
        };
        for (std::size_t n = 0; n < std::size(buttons); ++n) {
            // The last entry is taken to be the dissolving one and gets the red look. A new duty
            // must therefore go before it in the array, not after.
            const bool isDissolve = n + 1 == std::size(buttons);
            gUI::createCommonButton({.parent = content,
                                     .name = "menu" + std::to_string(n + 1),
                                     .text = std::string(buttons[n].first),
                                     .btnType = isDissolve ? gUI::Btn::lacquer : gUI::Btn::jade,
                                     .color = isDissolve ? gColor::red : Color::rgb(0xfff9d7),
                                     .width = 380,
                                     .y = 50 + menuGap * static_cast<float>(n),
                                     .onRelease = buttons[n].second});
        }
    }
};

// Turns notices into the strip's records, keeping their order and time. An empty list gives an
// empty result.
gUI::Records describe(const std::vector<NoticeRow>& notices)
{
    static constexpr std::string_view kinds[] = {"вступает в государство", "покидает государство",
                                                 "изгоняется из государства"};
    // The kinds are numbered from 1, hence the subtraction below: 1 gives «вступает в государство»
    // and 3 «изгоняется из государства». The enumeration and this array must keep the same order
    // and length, as the index is not checked.
    gUI::Records records;
    for (const NoticeRow& notice : notices)
        records.push_back({.texts = {{gFunc::withServer(notice.name, notice.server), gColor::orange},
                                     {" " + std::string(kinds[static_cast<int>(notice.kind) - 1])}},
                           .time = notice.time});
    return records;
}

} // namespace

void createStateMenu(Court& court)
{
    court.add<StateMenu>(court);
}

// Puts the record of comings and goings in the court, or nothing if there are no notices yet. The
// model must already hold them when this is called.
void createRecordStrip(Court& court)
{
    CountryViewModel& model = court.view.data();
    if (model.notices().empty())
        return;
    gUI::createRecord({.parent = Handle<Group>(&court),
                       .initData = describe(model.notices()),
                       .checkMoreFunc = [&model, &court](Callback<gUI::Records> done) {
                           // After the reply the whole list in the model is described again and
                           // handed to done, unlike the paged report of answers, which passes on
                           // just the number of added rows.
                           model.reqNotice(court.whileShown([&model, done] { done(describe(model.notices())); }));
                       }});
}

} // namespace state
