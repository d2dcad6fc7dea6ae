// The management of the alliance, for its head and deputies: its information and name, the applications with the
// free entry, handing the headship over, and disbanding.
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/dialogs/namingDialog.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/playerCard/playerCard.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "gamelib/widgets/switch.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/allianceRules.hpp"
#include "scene/map/alliance/mainScreen.hpp"
#include "scene/map/alliance/memberCard.hpp"
#include "scene/map/alliance/windows.hpp"
#include "ui/inputField.hpp"
#include "ui/layout.hpp"
#include "ui/maskLayer.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace alliance {
namespace {

// The pitch of an applicant's row. The plate is drawn 16 lower than this, 174 high, which leaves
// the gap between cards. The transfer list derives its own sizes from it.
constexpr float cardHeight = 190;
/// The button that hands the head's place over, and what it takes at the card's right with its margin.
constexpr float giveButtonWidth = 150, giveButtonRoom = 170;
// How long a decided card, or the whole list, takes to slide away.
constexpr Millis slideTime = 200;
// How far the information box rises while its lowest field is being edited.
constexpr float keyboardLift = 300;
using allianceRules::Decision;

// Brings the hall up to date after a change made in a window. The second call is needed because
// refresh() redraws the notice panel only while the steward's menu is closed, and these windows
// are opened from that menu. Does nothing when the view has no main screen.
void refreshMain(AllianceView& view)
{
    if (const auto main = view.mainScreen()) {
        main->refresh();
        main->refreshNotice();
    }
}

// Shows the alliance's facts above four editable texts. The facts live in their own group and can
// be redrawn alone, so a rename leaves unsaved text in the fields as it is.
class InfoPopup : public WindowPopup {
public:
    explicit InfoPopup(AllianceView& view)
        : WindowPopup({.name = "info", .text = "Сведения о союзе", .height = 1060}), view(view)
    {
        // Created empty here; refresh() fills it at the end of the constructor and again after a
        // rename.
        lines = newGroup(content);
        // Selects the label and the prompt of the second field together. The stored value is the
        // same in both cases, base.qq.
        const bool usesLine = runtimeData().isChineseEdition();
        const AllianceInfo& info = view.data().allianceInfo;
        const std::string holder = "Нажмите, чтобы написать текст (не больше 150 символов)";
        const std::pair<std::string, std::string> labels[] = {
            {"Контакт главы союза: ", "Введите страницу главы союза во ВКонтакте"},
            {usesLine ? "Телеграм главы союза: " : "Группа союза в Телеграме: ",
             usesLine ? "Введите ник главы союза в Телеграме" : "Введите ссылку на группу союза в Телеграме"},
            {"Внутреннее обращение: ", holder},
            {"Обращение: ", holder}};
        // The order is shared by labels, values and fields, and save() reads the fields back by
        // these indices. A new text has to be inserted at the same place in all of them.
        const std::string values[] = {info.base.vx, info.base.qq, info.base.notice, info.base.declaration};
        layout::Objects parts;
        for (int index = 0; index < 4; ++index) {
            // The first two texts are one-line contacts, 56 high; the last two are free text over
            // several lines, 150 high.
            const bool isTall = index >= 2;
            parts.push_back(ui::newText({.parent = content,
                                         .text = labels[index].first,
                                         .color = gColor::muted,
                                         .x = area().left,
                                         .anchor = anchor::left}));
            // Named from 1, so index 0 gives field1, while the fields vector counts from 0.
            const auto field = ui::newInputField({.parent = content,
                                                  .name = fmt::format("field{}", index + 1),
                                                  .text = values[index],
                                                  .holder = labels[index].second,
                                                  .size = 20,
                                                  .isMultiText = isTall,
                                                  .width = area().width(),
                                                  .height = isTall ? 150.f : 56.f});
            fields.push_back(field);
            parts.push_back(field);
        }
        // Just the lowest field moves the box: it goes up by 300 when editing begins and returns
        // to 0 afterwards, so that the keyboard leaves the text in view.
        fields[3]->setListener([this](InputPhase phase) {
            box->tween({.y = phase == InputPhase::began ? -keyboardLift : 0.f, .time = 100});
        });
        layout::column(parts, {.gap = 10, .y = 250, .anchor = anchor::top});
        gUI::createCommonButton(
            {.parent = content, .name = "save", .text = "Сохранить", .y = area().bottom - 40, .onRelease = [this] {
                 save();
             }});
        refresh();
        // The lambda takes the view and not this, so it needs nothing from the popup that is
        // closing. Since view is a reference parameter, the capture refers to the AllianceView
        // itself and stays valid after the constructor returns.
        onClosed = [&view] { refreshMain(view); };
        // A tap beside the window only puts the keyboard away.
        find("mask").as<ui::MaskLayer>()->onRelease = [this] {
            for (const auto& field : fields)
                field->endEditing();
        };
    }

private:
    // Rebuilds the fact lines and the rename button, which sits in the same group and would
    // otherwise be lost with the old lines.
    void refresh()
    {
        lines->removeChildren();
        const AllianceInfo& info = view.data().allianceInfo;
        const auto table = serverData().table<AllianceRow>();
        // Empty at the top level. The line then gives the experience alone, with a note that the
        // level is the highest.
        const auto next = allianceRules::nextLevelExp(serverData().tables(), info.base.lv);
        // Experience and wealth come from userModel(), as in the hall's header, while the name,
        // level and head count come from the alliance's info.
        const Amount exp = userModel().alliance.exp;
        // Null for a level without a row; the member limit is then shown as 0.
        const auto* row = table.find(info.base.lv);
        const std::pair<std::string, std::string> shown[] = {
            {"Название союза: ", info.base.name},
            {"Глава союза: ", info.base.ownerNickName},
            {"Уровень союза: ",
             next ? fmt::format("{} (опыт: {}/{})", info.base.lv, numlib::grouped(exp), numlib::grouped(*next))
                  : fmt::format("{} (опыт: {}, уровень максимальный)", info.base.lv, numlib::grouped(exp))},
            {"Численность союза: ", fmt::format("{}/{}", info.base.memberNum, numlib::grouped(row ? row->maxNum : 0))},
            {"Богатство союза: ", numlib::grouped(userModel().alliance.wealth)}};
        layout::Objects parts;
        for (const auto& [caption, value] : shown)
            parts.push_back(gUI::createValueLine({.parent = lines,
                                                  .text = caption,
                                                  .value = value,
                                                  .valueColor = gColor::green,
                                                  .width = area().width() - 80}));
        layout::column(parts, {.gap = 12, .x = area().left, .y = 20, .anchor = anchor::topLeft});
        gUI::createRoundButton({.parent = lines,
                                .name = "rename",
                                .glyph = gUI::Glyph::settings,
                                .diameter = 44,
                                .x = area().right - 30,
                                .y = 36,
                                .onRelease = [this] { rename(); }});
    }

    // Sends the four texts if any differs from the stored ones. The window closes on the answer
    // and not on the tap, so the typed text is still there while the request is under way.
    void save()
    {
        // Editing ends first, so that the texts read below are the finished ones and the keyboard
        // does not outlast the window.
        for (const auto& field : fields)
            field->endEditing();
        const AllianceTexts texts{.vx = fields[0]->text(),
                                  .qq = fields[1]->text(),
                                  .notice = fields[2]->text(),
                                  .declaration = fields[3]->text()};
        // Unchanged texts cost no request: the window stays open and shows no message.
        if (!view.data().isChange(texts))
            return;
        view.data().reqChangeInfo(texts, whileShown([this] {
                                      gUI::toast("Сохранено");
                                      // Closing is enough to update the hall, because onClosed
                                      // refreshes it.
                                      close();
                                  }));
    }

    // Opens the naming dialog over this window. The dialog hands back the chosen name together
    // with its own closing callback, which is called once the server has answered.
    void rename()
    {
        // Puts the keyboard away before the dialog appears.
        for (const auto& field : fields)
            field->endEditing();
        gUI::rename({.birth = gUI::Naming::alliance,
                     .cost = view.data().settings.renameCost,
                     .defaultName = view.data().allianceInfo.base.name,
                     .onConfirm = [this](const std::string& name, Callback<> closeDialog) {
                         view.data().reqChangeName(name, whileShown([this, closeDialog] {
                                                       closeDialog();
                                                       gUI::toast("Название изменено");
                                                       // The hall is refreshed here and not left to
                                                       // onClosed, because this window stays open after a
                                                       // rename and the hall's header shows the name too.
                                                       refreshMain(view);
                                                       refresh();
                                                   }));
                     }});
    }

    AllianceView& view;
    Handle<Group> lines;
    std::vector<Handle<TextField>> fields;
};

// Lists the players asking to join. The popup owns its copy of the list and takes applicants out
// of it as they are decided; every change goes through rebuild(), which keeps the count, the rows
// and the caller's mark together.
class ApplicationsPopup : public WindowPopup {
public:
    // The members are moved from parameters of the same names. In the constructor's body those
    // names still mean the emptied parameters, so the body leaves the list to rebuild(), where
    // applicants is the member.
    ApplicationsPopup(AllianceView& view, std::vector<ApplicantRow> applicants, Callback<> onChanged)
        : WindowPopup({.name = "applications", .text = "Заявки на вступление", .height = 1040}),
          view(view),
          applicants(std::move(applicants)),
          onChanged(std::move(onChanged))
    {
        ui::newText({.parent = content,
                     .text = "Свободное вступление\nбез заявки: ",
                     .size = 20,
                     .x = area().left,
                     .y = 40,
                     .anchor = anchor::left});
        freeSwitch = gUI::createSwitch({.parent = content,
                                        .name = "free",
                                        .isON = view.data().allianceInfo.self.isRandom,
                                        .x = area().right - 70,
                                        .y = 40,
                                        .listener = [this](bool) { toggle(); }});
        count = ui::newText({.parent = content, .name = "count", .color = gColor::deepYellow, .y = 100});
        // Created without rows; rebuild() sets their number, and the view then calls addCard() for
        // the rows it needs.
        list = gUI::createRowView({.parent = content,
                                   .text = "Нет игроков, подавших заявку",
                                   .area = {area().left, 130, area().right, area().bottom - 90},
                                   .rowHeight = cardHeight,
                                   .createItemFunc = [this](Handle<Group> row, int index) { addCard(row, index); }});
        gUI::createCommonButton({.parent = content,
                                 .name = "refuseAll",
                                 .text = "Отклонить все",
                                 .btnType = gUI::Btn::lacquer,
                                 .width = 300,
                                 .y = area().bottom - 40,
                                 .onRelease = [this] { refuseAll(); }});
        // Comes after count and list exist, since it writes to both. It also calls onChanged, so
        // the mark on the menu's button is brought up to date as the window opens.
        rebuild();
        onClosed = [&view] { refreshMain(view); };
    }

private:
    // Call after each change to applicants. The rows are made from indices into that vector, so a
    // list that was not reloaded could ask for an index that is gone.
    void rebuild()
    {
        count->setText(fmt::format("Заявок: {}", numlib::grouped(applicants.size())));
        list->reload(static_cast<int>(applicants.size()));
        tryCall(onChanged);
    }

    // The request carries no wanted state, and the switch's own value is ignored: whatever the
    // answer, the switch is set from isRandom in the alliance's data.
    void toggle()
    {
        // A refused toggle puts the switch back where the alliance's setting still stands.
        view.data().reqIsON(whileShown([this] { freeSwitch->setIsON(view.data().allianceInfo.self.isRandom); }),
                            whileShown([this] { freeSwitch->setIsON(view.data().allianceInfo.self.isRandom); }));
    }

    // Draws one applicant: the head at the left, the texts in the middle, the two decisions at the
    // right. The row's origin is its centre, so x runs from -width / 2 to width / 2.
    void addCard(Handle<Group> row, int index)
    {
        // A copy, not a reference: the button callbacks run later, when other applicants may have
        // been erased and the vector's elements have shifted. The index must lie within the list,
        // as it does when rebuild() has set the number of rows.
        const ApplicantRow applicant = applicants[static_cast<std::size_t>(index)];
        row->setName(fmt::format("applicant{}", applicant.userID));
        const float width = area().width();
        gUI::createPlate({.parent = row, .kind = gUI::PlateKind::card, .width = width, .height = cardHeight - 16});
        const auto head = figures::createHead(
            row, {.figureID = applicant.figureID, .officeLV = applicant.officeLV, .honorID = applicant.honorID});
        head->setPosition(-width / 2 + 80, 0);
        head->setScale(0.8f);
        // Takes just the userID, which is all the player's card needs.
        gFunc::setTap(head, [userID = applicant.userID] { gUI::playerInfo(userID); });
        // The texts stop a margin short of the buttons.
        const float textX = -width / 2 + 160;
        // The buttons are centred 95 from the right edge and are 75 to each side, and 20 more is
        // kept free. In a row 600 wide the buttons begin at 130, the text runs from -140 to 110,
        // and textWidth is 250.
        const float textWidth = width / 2 - 95 - 75 - 20 - textX;
        // The name may take half of the text's width at most, which leaves the other half for the
        // badge beside it.
        const auto name = ui::newText({.parent = row,
                                       .text = applicant.nickName,
                                       .size = 24,
                                       .color = gColor::deepYellow,
                                       .fitWidth = textWidth / 2,
                                       .anchor = anchor::left});
        const auto badge = figures::createVipOrHonrImg(row, applicant.vipLV, applicant.honorID);
        constexpr float badgeGap = 10;
        // Shrinks a badge too wide for what the name leaves. With 250 for the text and a name 125
        // wide the room is 115, so a badge 230 wide is scaled to 0.5. The test uses the badge's
        // present scale, while the new scale is worked out from the unscaled width. A missing
        // badge is skipped.
        if (const float room = textWidth - name->localBounds().width() - badgeGap;
            badge && badge->localBounds().width() * badge->xScale() > room)
            badge->setScale(room / badge->localBounds().width());
        layout::row({name, badge}, {.gap = badgeGap, .x = textX, .y = -50, .anchor = anchor::left});
        gUI::createValueLine({.parent = row,
                              .text = "Влияние: ",
                              .value = numlib::Y(applicant.influence),
                              .valueColor = gColor::green,
                              .width = textWidth,
                              .x = textX,
                              .y = -6});
        gUI::createValueLine({.parent = row,
                              .text = "Ранг: ",
                              .value = player::getOfficeName(applicant.officeLV),
                              .valueColor = gColor::green,
                              .width = textWidth,
                              .x = textX,
                              .y = 34});
        // Both buttons pass the row along, so that decide() can slide away the very card that was
        // tapped.
        gUI::createCommonButton(
            {.parent = row,
             .name = "accept",
             .text = "Принять",
             .btnType = gUI::Btn::jade,
             .width = 150,
             .height = 52,
             .x = width / 2 - 95,
             .y = -34,
             .onRelease = [this, applicant, row] { decide(applicant.userID, Decision::accept, row); }});
        gUI::createCommonButton(
            {.parent = row,
             .name = "refuse",
             .text = "Отказать",
             .btnType = gUI::Btn::lacquer,
             .width = 150,
             .height = 52,
             .x = width / 2 - 95,
             .y = 34,
             .onRelease = [this, applicant, row] { decide(applicant.userID, Decision::refuse, row); }});
    }

    // Settles one application. The request goes first, and the card moves after the answer, so a
    // request that does not succeed leaves the card and the list as they were.
    void decide(std::int64_t userID, Decision decision, Handle<Group> card)
    {
        view.data().reqApplyOption(
            userID, static_cast<int>(decision), whileShown([this, userID, decision, card] {
                // Held by the tween's onComplete as well, so touches stay blocked through the
                // slide. Without it another card could be tapped just before the rows are rebuilt.
                const Guard shield = ui::touchShield("applications");
                // The direction tells the decision: accepted cards leave to the left, refused ones
                // to the right.
                const float away = decision == Decision::accept ? -400.f : 400.f;
                card->tween({.x = card->x() + away,
                             .alpha = 0,
                             .time = slideTime,
                             .onComplete = [this, userID, decision, shield] {
                                 // Found by userID and not by the row's index, since indices shift
                                 // whenever an applicant is erased. With players 11, 12 and 13
                                 // listed, deciding 12 moves 13 from index 2 to index 1.
                                 std::erase_if(applicants,
                                               [userID](const ApplicantRow& row) { return row.userID == userID; });
                                 // After the erase, so that the count and the rows already leave
                                 // the player out.
                                 rebuild();
                                 gUI::toast(decision == Decision::accept ? "Заявка принята" : "Заявка отклонена");
                                 // An accepted player alters the alliance's membership, so the
                                 // hall is refreshed at once; after a refusal it waits until the
                                 // window closes.
                                 if (decision == Decision::accept)
                                     refreshMain(view);
                             }});
            }));
    }

    // Refuses the whole list in one request. An empty list gets a message and sends nothing.
    void refuseAll()
    {
        if (applicants.empty()) {
            gUI::toast("Ещё никто не подал заявку");
            return;
        }
        // No single applicant is meant, so 0 goes in place of a userID and the decision itself
        // covers the list.
        view.data().reqApplyOption(0, static_cast<int>(Decision::refuseAll), whileShown([this] {
                                       list->tween(
                                           {.x = list->x() + 400, .alpha = 0, .time = slideTime, .onComplete = [this] {
                                                // The list slid away as one object and will be used
                                                // again, so besides clearing the data its place and
                                                // alpha must be restored. From x = 0 it went to 400,
                                                // and 400 - 400 brings it back to 0. The rebuild
                                                // comes last and shows it empty.
                                                applicants.clear();
                                                list->setX(list->x() - 400);
                                                list->setAlpha(1);
                                                rebuild();
                                            }});
                                   }));
    }

    AllianceView& view;
    std::vector<ApplicantRow> applicants;
    // May be empty; rebuild() calls it through tryCall.
    Callback<> onChanged;
    Handle<gUI::Switch> freeSwitch;
    Handle<Text> count;
    Handle<gUI::RowView> list;
};

// Offers the head's place to the members in transferList. It reads the list, the cost and the days
// from view.data(), so it has to be opened after reqTransferList() has answered, as ManageMenu
// does.
class TransferPopup : public WindowPopup {
public:
    explicit TransferPopup(AllianceView& view)
        : WindowPopup({.name = "transfer", .text = "Передача прав главы", .height = 1040}), view(view)
    {
        const AllianceViewModel& data = view.data();
        gUI::createValueLine({.parent = content,
                              .text = "Богатство союза: ",
                              .value = numlib::grouped(userModel().alliance.wealth),
                              .valueColor = gColor::green,
                              .x = area().left,
                              .y = 30});
        // The number of rows is fixed at creation, because the list is not changed while this
        // window is open. Rows are 190 + 20 = 210 apart and cards 196 high, which leaves 14
        // between them.
        gUI::createRowView({.parent = content,
                            .name = "candidates",
                            .text = "Сейчас некому передать права",
                            .area = {area().left, 70, area().right, area().bottom - 130},
                            .rowNum = static_cast<int>(data.transferList.size()),
                            .rowHeight = cardHeight + 20,
                            .createItemFunc = [this](Handle<Group> row, int index) { addCard(row, index); }});
        ui::newText({.parent = content,
                     .text = fmt::format("Расходы на передачу прав: {} ед. богатства союза",
                                         numlib::grouped(data.transferCost)),
                     .size = 20,
                     .y = area().bottom - 100});
        ui::newText({.parent = content,
                     .text = fmt::format(
                         "Права можно передать заместителю главы союза,\nзаходившему в игру за последние {} дн.",
                         data.transferDays),
                     .size = 20,
                     .color = gColor::muted,
                     .y = area().bottom - 45});
    }

private:
    void addCard(Handle<Group> row, int index)
    {
        // A copy, so that the card's button does not depend on the list's storage after this
        // method returns.
        const TransferRow candidate = view.data().transferList[static_cast<std::size_t>(index)];
        const MemberRow& member = candidate.member;
        row->setName(fmt::format("candidate{}", member.userID));
        const float width = area().width();
        // The shared member card keeps buttonRoom free at its right for the button added below.
        addMemberCard(row, member, width,
                      {.height = cardHeight + 6,
                       .title = russian::withNote(member.nickName, view.data().getPositionName(member.position)),
                       .factSize = 19,
                       .entryCaption = "Последний вход: ",
                       .buttonRoom = giveButtonRoom});
        // A member who may not take the place is still listed, with the button unavailable. Its
        // centre is width / 2 - 170 + 75: in a row 600 wide that is 205, so it spans 130 to 280
        // and leaves a margin of 20.
        gUI::createCommonButton({.parent = row,
                                 .name = "give",
                                 .text = "Передать",
                                 .isAvailable = candidate.isEligible,
                                 .width = giveButtonWidth,
                                 .height = 56,
                                 .x = width / 2 - giveButtonRoom + giveButtonWidth / 2,
                                 .onRelease = [this, member] { confirm(member); }});
    }

    // Asks before handing the place over. The listener takes a copy of the userID, because it runs
    // after this method has returned and the member reference may no longer be valid.
    void confirm(const MemberRow& member)
    {
        gUI::showTextOption({.text = "Передать место главы союза игроку " + member.nickName + "?",
                             .okListener = [this, userID = member.userID] {
                                 view.data().reqAllianceTransfer(userID,
                                                                 whileShown([this](bool isDone, std::string text) {
                                                                     // Taken before allianceView() changes the screen, so
                                                                     // the lines after that call go through the local
                                                                     // reference and not through this popup's member.
                                                                     AllianceView& screen = view;
                                                                     // A refusal shows the answer's text, yet the
                                                                     // alliance view is opened again in both cases.
                                                                     if (!isDone)
                                                                         gUI::toast(text);
                                                                     screen.allianceView();
                                                                     // After allianceView(), so that the banner belongs
                                                                     // to the new screen and is not replaced along with
                                                                     // the old one.
                                                                     if (isDone)
                                                                         screen.allianceEffectPopup(Banner::handedOver);
                                                                 }));
                             }});
    }

    AllianceView& view;
};

// Disbands the alliance after two confirmations in a row: agreeing to the first merely opens the
// second, and the second sends the request. The right is tested here as well, apart from the
// position that decides whether the menu shows the button.
void disband(AllianceView& view)
{
    if (!view.data().rights().isAllianceClose) {
        gUI::toast("У вас нет такого права");
        return;
    }
    gUI::showMultiTextOption(
        {.texts = {"Распустить союз?",
                   gUI::Paragraph("Это действие нельзя отменить,\nа участники потеряют 50 % личного вклада",
                                  gColor::red, 24)},
         .okListener = [&view] {
             gUI::showTextOption({.text = "Подтвердите ещё раз: распустить союз?", .okListener = [&view] {
                                      // The answer is tied to the view's content: this is a free
                                      // function with no popup of its own, and both dialogs may be
                                      // closed by then. It then leads to the screen for a player
                                      // without an alliance.
                                      view.data().reqClose(
                                          view.content->whileShown([&view] { view.noAllianceView(); }));
                                  }});
         }});
}

// The list of management actions, sized to what the player may do. Its windows are added on top of
// it, so the menu is still there when they close.
class ManageMenu : public Popup {
public:
    explicit ManageMenu(AllianceView& view) : Popup({.dim = 0.5f}), view(view)
    {
        setName("manage");
        const int position = view.data().allianceInfo.self.position;
        // The position is kept as a number, so the enum is cast for the comparison. Any other
        // position gets the first two buttons and neither the transfer nor the disbanding.
        const bool isHead = position == static_cast<int>(allianceRules::Position::head);
        const auto box = gUI::createAlphaBox(
            {.parent = panel, .text = "Управление союзом", .width = 560, .height = 560, .onClose = [this] {
                 close();
             }});
        layout::Objects buttons;
        // Creates a button and records it for the column below. It captures the constructor's
        // locals by reference and so must not be kept beyond the constructor.
        const auto addButton = [&](std::string name, std::string text, gUI::Btn type, Callback<> action) {
            const auto button = gUI::createCommonButton({.parent = box->content,
                                                         .name = std::move(name),
                                                         .text = std::move(text),
                                                         .btnType = type,
                                                         .width = 460,
                                                         .height = 80,
                                                         .onRelease = std::move(action)});
            buttons.push_back(button);
            return button;
        };
        // Written this->view because the plain name would mean the constructor's parameter, which
        // the lambda does not capture.
        addButton("information", "Сведения о союзе", gUI::Btn::lacquer, [this] { add<InfoPopup>(this->view); });
        // The button is kept in a member so that showDot() can mark it later.
        applications =
            addButton("applications", "Заявки на вступление в союз", gUI::Btn::lacquer, [this] { openApplications(); });
        if (isHead && userModel().isOpenAllianceAssign)
            addButton("transfer", "Передача прав главы союза", gUI::Btn::vermilion, [this] {
                // The window is added once the list has arrived, since its constructor reads the
                // number of rows straight away.
                this->view.data().reqTransferList(whileShown([this] { add<TransferPopup>(this->view); }));
            });
        if (isHead)
            addButton("disband", "Распустить союз", gUI::Btn::vermilion, [this] { disband(this->view); });
        layout::column(buttons, {.gap = 20, .y = 60, .anchor = anchor::top});
        // After the column is laid out, because the number of buttons varies: two for a deputy,
        // three or four for the head, depending on whether the transfer is open.
        box->fitToContent();
        showDot();
    }

private:
    // Reads the alliance's own count of applications and not the popup's list, so it can be called
    // with or without that window.
    void showDot() { gUI::setRedDot(applications, view.data().allianceInfo.base.enterNum > 0); }

    void openApplications()
    {
        // The window gets its own copy of the answer's list, and a callback through which each
        // rebuild brings the dot on this menu up to date.
        view.data().reqCheckApply(whileShown([this](const std::vector<ApplicantRow>& applicants) {
            add<ApplicationsPopup>(view, applicants, whileShown([this] { showDot(); }));
        }));
    }

    AllianceView& view;
    Handle<ui::Button> applications;
};

} // namespace

void allianceManageMenu(AllianceView& view)
{
    // Added to the view's content, over the hall. The menu keeps a reference to the view, so the
    // view has to outlive it.
    view.content->add<ManageMenu>(view);
}

} // namespace alliance
