// The members of the alliance, leaving it, and the changes of position and expulsions that the officers make.
#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/playerCard/playerCard.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/allianceRules.hpp"
#include "scene/map/alliance/mainScreen.hpp"
#include "scene/map/alliance/memberCard.hpp"
#include "scene/map/alliance/windows.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace alliance {
namespace {

// The list adds 20 to this for its own row height, which leaves a gap between neighbouring cards.
constexpr float rowHeight = 200;
/// The button that changes a member's position, and what it takes at the card's right with its margin.
constexpr float changeButtonWidth = 170, changeButtonRoom = 190;
constexpr std::string_view footnote =
    "*Вход засчитывается, только когда вы открываете вкладку союза. Если глава союза не заходит больше 15 дней, "
    "союз переходит к активному участнику с самой высокой должностью и самым большим вкладом";

class PositionPopup;

// Lists the members held in the view's data and offers a change of position on the rows where the
// user may make one. PositionPopup works on top of this window and calls rebuild() after a change.
// The window keeps only a reference to the view, which has to outlive it.
class MembersWindow : public WindowPopup {
public:
    explicit MembersWindow(AllianceView& view)
        : WindowPopup({.name = "members", .text = "Участники союза", .height = 1080}), view(view)
    {
        count = ui::newText({.parent = content, .name = "count", .color = gColor::deepYellow, .y = 26});
        const bool mayQuit = view.data().rights().isAllianceQuit;
        // The button for leaving needs more room below the list. The footnote sits 50 under the
        // list's end, so it is 120 above the area's bottom when the button is there and 50 above
        // it otherwise; the button itself stands at 40.
        const float bottom = area().bottom - (mayQuit ? 170 : 100);
        list = gUI::createRowView({.parent = content,
                                   .area = {area().left, 56, area().right, bottom},
                                   .rowHeight = rowHeight + 20,
                                   .createItemFunc = [this](Handle<Group> row, int index) { addRow(row, index); }});
        ui::newText({.parent = content,
                     .text = std::string(footnote),
                     .size = 17,
                     .color = gColor::muted,
                     .width = area().width(),
                     .y = bottom + 50});
        if (mayQuit)
            gUI::createCommonButton({.parent = content,
                                     .name = "quit",
                                     .text = "Выйти из союза",
                                     .y = area().bottom - 40,
                                     .onRelease = [this] { askToQuit(); }});
        // Comes last, since it writes into both the count and the list.
        rebuild();
    }

    // Redraws from the data already held and sends no request itself, so it has to run after that
    // data has changed.
    void rebuild()
    {
        // When no table row matches the alliance's level, the maximum shows as 0.
        const auto* row = serverData().table<AllianceRow>().find(view.data().allianceInfo.base.lv);
        count->setText(fmt::format("Численность союза: {}/{}", numlib::grouped(view.data().allianceInfo.base.memberNum),
                                   numlib::grouped(row ? row->maxNum : 0)));
        list->reload(static_cast<int>(view.data().members.size()));
    }

    // Public because PositionPopup reaches the data and the main screen through it.
    AllianceView& view;

private:
    void addRow(Handle<Group> row, int index)
    {
        // A copy, which the button's handler copies again, so a later change to the list doesn't
        // alter the member that the popup opens for.
        const MemberRow member = view.data().members[static_cast<std::size_t>(index)];
        const bool isOwn = member.userID == userModel().userID;
        row->setName(fmt::format("member{}", member.userID));
        const float width = area().width();
        const std::string& vx = view.data().allianceInfo.base.vx;
        const int own = view.data().allianceInfo.self.position;
        // A smaller number is a higher position. Someone at 2 can change members at 3 and 4, but
        // neither another 2 nor himself, and he needs the right isChangeInfo as well.
        const bool isChangeable = member.position > own && view.data().rights().isChangeInfo;
        // Only the first row can get a note, and only when `vx` isn't empty. The facts give up
        // room for the button just on the rows that have one.
        addMemberCard(row, member, width,
                      {.plate = isOwn ? gUI::PlateKind::chosen : gUI::PlateKind::card,
                       .height = rowHeight,
                       .title = member.nickName + " (" + view.data().getPositionName(member.position) + ")",
                       .titleName = "name",
                       .titleColor = isOwn ? gColor::deepYellow : gColor::blue,
                       .titleFit = 420,
                       .note = index == 0 && !vx.empty() ? "ВК: " + vx : "",
                       .entryCaption = "Последний вход: ",
                       .buttonRoom = isChangeable ? changeButtonRoom : 0});
        if (member.buildID > 0)
            newImage(row, fmt::format("assets/image/alliance/buildMark{}.png", member.buildID), width / 2 - 60, -60);
        // The centre lies at width / 2 - 190 + 85, so the button spans from 190 to 20 short of the
        // card's right edge, inside the room that the facts left free.
        if (isChangeable)
            gUI::createCommonButton({.parent = row,
                                     .name = "change",
                                     .text = "Смена должности",
                                     .btnType = gUI::Btn::jade,
                                     .size = 18,
                                     .width = changeButtonWidth,
                                     .height = 52,
                                     .x = width / 2 - changeButtonRoom + changeButtonWidth / 2,
                                     .y = 50,
                                     .onRelease = [this, member] { openPosition(member); }});
    }

    void askToQuit()
    {
        gUI::showTextOption({.texts = {"Выйти из союза?", "При выходе из союза будет вычтено 50\u00a0% личного вклада"},
                             .okListener = [this] {
                                 view.data().reqQuit(whileShown([this] {
                                     // This refers to the view itself, so the call doesn't depend
                                     // on the window's own member should the change of screen
                                     // remove the window.
                                     AllianceView& screen = view;
                                     screen.noAllianceView();
                                 }));
                             }});
    }

    // Defined after PositionPopup, because creating the popup needs its complete type.
    void openPosition(const MemberRow& member);

    Handle<Text> count;
    Handle<gUI::RowView> list;
};

struct Target {
    std::string_view name;
    int position;
};

// Offers the positions that a member can be moved to, and his expulsion. A button leads to
// choose(), which checks the user's rights and the member's contribution before a request goes
// out. The window behind is rebuilt once a change has gone through.
class PositionPopup : public Popup {
public:
    PositionPopup(MembersWindow& window, MemberRow member) : window(window), member(std::move(member))
    {
        setName("position");
        draw();
    }

private:
    void draw()
    {
        // draw() runs again after a change of position, so the old box has to go first.
        panel->removeChildren();
        AllianceViewModel& data = window.view.data();
        const auto members = data.members;
        // The places taken are counted from the member list at each drawing: 2 and 3 are the
        // positions whose number is limited.
        const int deputies = static_cast<int>(std::ranges::count(members, 2, &MemberRow::position));
        const int elite = static_cast<int>(std::ranges::count(members, 3, &MemberRow::position));
        const AllianceRow* row = serverData().table<AllianceRow>().find(data.allianceInfo.base.lv);
        // Without a table row both limits are 0, and since 0 >= 0 counts as full, neither limited
        // position is available.
        const int deputyNum = row ? row->deputyNum : 0;
        const int eliteNum = row ? row->eliteNum : 0;
        // The box holds the buttons with the same margin above and below.
        const bool mayMakeDeputy = data.allianceInfo.self.position <= 1;
        // Four buttons give a box of 34 + 80 + 280 + 54 = 448, and three give 34 + 80 + 210 + 36 =
        // 360. A new button has to be counted in buttonCount too, or the box will be too low for
        // the column.
        constexpr float buttonHeight = 70, buttonGap = 18, boxMargin = 40, titleRoom = 34;
        const int buttonCount = mayMakeDeputy ? 4 : 3;
        const auto box = gUI::createAlphaBox(
            {.parent = panel,
             .text = "Должность",
             .width = 520,
             .height = titleRoom + 2 * boxMargin + buttonCount * buttonHeight + (buttonCount - 1) * buttonGap,
             .onClose = [this] { close(); }});
        layout::Objects buttons;
        // A target of 0 stands for expulsion and gets its own colour; other values are positions.
        // The button is unavailable when the position is full or is the one the member already
        // holds. The handler takes `target` by value, because it runs after draw() has returned.
        const auto add = [&](std::string name, std::string text, int target, bool isFull) {
            const bool isCurrent = target == member.position;
            const auto button =
                gUI::createCommonButton({.parent = box->content,
                                         .name = std::move(name),
                                         .text = std::move(text),
                                         .btnType = target == 0 ? gUI::Btn::vermilion : gUI::Btn::lacquer,
                                         .isAvailable = !isFull && !isCurrent,
                                         .width = 420,
                                         .height = buttonHeight,
                                         .onRelease = [this, target] { choose(target); }});
            if (isCurrent) {
                // The position's name moves up to make room for the mark beneath it.
                button->label->setPosition(button->label->x(), button->label->y() - 10);
                ui::newText(
                    {.parent = button, .text = "Текущая должность", .size = 16, .color = gColor::deepYellow, .y = 18});
            }
            buttons.push_back(button);
        };
        // Only a user at position 0 or 1 sees this button, in step with the check in choose() that
        // the target must be below his own position.
        if (mayMakeDeputy)
            add("deputy",
                fmt::format("{} ({}/{})", allianceRules::rankName(2), numlib::grouped(deputies),
                            numlib::grouped(deputyNum)),
                2, deputies >= deputyNum);
        add("privileged",
            fmt::format("{} ({}/{})", allianceRules::rankName(3), numlib::grouped(elite), numlib::grouped(eliteNum)), 3,
            elite >= eliteNum);
        // This position is never treated as full.
        add("plain", std::string(allianceRules::rankName(4)), 4, false);
        add("expel", "Выгнать из союза", 0, false);
        layout::column(buttons, {.gap = buttonGap, .y = boxMargin, .anchor = anchor::top});
    }

    void choose(int target)
    {
        AllianceViewModel& data = window.view.data();
        const int own = data.allianceInfo.self.position;
        // Expulsion branches off before the comparison below, which would refuse it: 0 is not
        // greater than the user's own position.
        if (target == 0)
            return expel();
        // A user can't grant his own position or a higher one: at 2 he can give 3 or 4, but not 2.
        if (target <= own) {
            gUI::toast("У вас нет такого права");
            return;
        }
        // A target that the settings don't list needs no contribution. The need is held against
        // contributionAll, not against `contribution`: if 500 is needed, 499 is refused and 500
        // passes.
        const Amount need =
            data.settings.needContribution.contains(target) ? data.settings.needContribution.at(target) : 0;
        if (need > member.contributionAll) {
            gUI::toast(fmt::format("Не хватает личного вклада: нужно {}", numlib::grouped(need)));
            return;
        }
        data.reqPosition(member.userID, target, whileShown([this, target] {
                             // The popup's own copy has to change before draw(), which compares it
                             // with each target to mark the current position.
                             member.position = target;
                             draw();
                             gUI::showTextOption(
                                 {.text = "Должность изменена: " + window.view.data().getPositionName(target),
                                  .showType = gUI::ShowType::okAlone,
                                  .okListener = [this] {
                                      // The window and the main screen are brought up to date only
                                      // when the message is confirmed, and the popup closes last.
                                      window.rebuild();
                                      if (const auto main = window.view.mainScreen())
                                          main->refresh();
                                      close();
                                  }});
                         }));
    }

    // Asks for confirmation before sending the request. Unlike choose(), it shows no further
    // message on success but refreshes the screens and closes at once.
    void expel()
    {
        AllianceViewModel& data = window.view.data();
        // An equal position is refused as well as a higher one. choose() leaves this check to
        // expel(), as it returns before making its own.
        if (member.position <= data.allianceInfo.self.position) {
            gUI::toast("У вас нет такого права");
            return;
        }
        gUI::showTextOption({.text = "Исключить этого участника из союза?", .okListener = [this] {
                                 window.view.data().reqOut(member.userID, whileShown([this] {
                                                               window.rebuild();
                                                               // There may be no main screen to refresh, hence the
                                                               // test.
                                                               if (const auto main = window.view.mainScreen())
                                                                   main->refresh();
                                                               close();
                                                           }));
                             }});
    }

    // The popup reads all alliance data through this reference, so the window must outlive it.
    MembersWindow& window;
    // The popup's own copy, whose position choose() updates after a successful change.
    MemberRow member;
};

void MembersWindow::openPosition(const MemberRow& member)
{
    add<PositionPopup>(*this, member);
}

} // namespace

// The window is created in the request's callback and not straight away, because its constructor
// fills the list from the view's data at once. The lambda refers to the caller's view, which must
// still exist when the callback runs.
void openMembersWindow(AllianceView& view)
{
    view.data().reqMember(view.content->whileShown([&view] { view.content->add<MembersWindow>(view); }));
}

} // namespace alliance
