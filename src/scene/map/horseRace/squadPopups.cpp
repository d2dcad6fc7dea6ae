/*
 * Holds the windows in which a squad is created, found or joined and its applications are
 * answered, with two short notices. The windows share one pattern: a button checks the input,
 * sends a model request, and the reply closes the window or rebuilds its list. When a change
 * concerns the whole screen, the window closes first and the view is then told to look at the
 * squad again. Callbacks that run on closing hold a reference to the view and not to the window,
 * which may be gone by then.
 */
#include "scene/map/horseRace/squadPopups.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "gamelib/widgets/switch.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "scene/map/horseRace/horseRaceView.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/inputField.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numberText.hpp"
#include "util/numlib.hpp"

namespace horseRace {
namespace {

constexpr std::string_view other = "assets/image/scene/horseRace/other/";
constexpr float applicantHeight = 150;

std::string picture(std::string_view name)
{
    return std::string(other) + std::string(name) + ".png";
}

// Neither button closes anything by itself: the window closes only if the given callback does it.
// `y` places the middle of the row within `parent`.
Handle<Group> buttonRow(Handle<Group> parent, Callback<> confirm, Callback<> cancel, float y)
{
    const auto row = newGroup(parent, 0, y);
    layout::row(
        {gUI::createCommonButton({.parent = row, .name = "ok", .text = "Подтвердить", .onRelease = confirm}),
         gUI::createCommonButton(
             {.parent = row, .name = "cancel", .text = "Отмена", .btnType = gUI::Btn::jade, .onRelease = cancel})},
        {.gap = 40});
    return row;
}

/// The mask, the sound and a picture that pops in; a tap closes it.
class Notice : public Popup {
public:
    // `art` is a bare picture name that `picture` turns into a path. The caption is drawn after
    // the image so that it lies on top of it, and only the image breathes while the caption keeps
    // its size.
    Notice(std::string name, std::string_view art, std::string text, bool breathes)
        : Popup({.dim = 0.5f, .closesOnTap = true})
    {
        setName(std::move(name));
        gMusic().playEffect("up_bgm");
        const auto image = newImage(panel, picture(art));
        // On the banner across the picture's top.
        if (!text.empty())
            ui::newStrokeText(
                {.parent = panel, .text = std::move(text), .size = 26, .color = gColor::yellow, .y = -124});
        if (breathes)
            animations::breathingScale(image, {.hideScale = 0.95f, .time = 1200});
    }
};

} // namespace

// The cost is copied when the window opens, so the price in the question stays the one read at
// that moment, even if the model's value changes meanwhile.
CreateSquadPopup::CreateSquadPopup(HorseRaceViewModel& model, HorseRaceView& view)
    : WindowPopup({.name = "createSquad", .titlePath = picture("createTitle"), .height = 420}),
      model(model),
      view(view),
      cost(model.createCost)
{
    field = ui::newInputField(
        {.parent = content, .name = "name", .holder = "Введите название отряда", .width = 480, .y = 40});
    const auto switchRow = newGroup(content, 0, 130);
    // The switch is stored in `isPublic` inside the list itself: the assignment yields the handle,
    // which the row then places. `confirm` reads its state later.
    layout::row({ui::newText({.parent = switchRow, .text = "Разрешить случайное название", .size = 22}),
                 isPublic = gUI::createSwitch({.parent = switchRow, .name = "isPublic", .isON = true})},
                {.gap = 24});
    buttonRow(content, [this] { confirm(); }, [this] { close(); }, 240);
    // Comes last, after the field, the switch and the buttons have been added, as the window is
    // fitted to what it holds.
    fitToContent();
}

// Asks for the gold first and checks the name after the player agrees. A bad name therefore stops
// the request at that point, with this window still open and the text still in the field. The
// entry names the resource with an amount of 0; the amount in question is `cost`, passed as `num`.
void CreateSquadPopup::confirm()
{
    field->endEditing();
    gUI::createItemFrame({.format = gUI::asHeld(AwardEntry::resource(Resource::gold, 0)),
                          .num = cost,
                          .text1 = "Потратить ",
                          .text2 = ", чтобы создать отряд?",
                          .okListener = whileShown([this] {
                              // Read on agreement and not when the button was pressed. Two checks
                              // follow, and either one ends the attempt before anything is sent.
                              const std::string typed = field->text();
                              if (!model.isCreate(typed))
                                  return;
                              const auto name = numlib::inputLimit(typed, {.isRequired = true, .isName = true});
                              if (!name)
                                  return;
                              // The name sent is the one `inputLimit` returned, which need not
                              // equal the typed text. The same string is carried through the reply
                              // to the view, so the screen can show it.
                              model.reqCreateTeam(*name, isPublic->isON(), whileShown([this, name = *name] {
                                  // The reference is taken while the window still exists. The
                                  // closing callback must not capture `this`, because it may run
                                  // after the window has been destroyed.
                                  HorseRaceView& screen = view;
                                  closeAtOnce([&screen, name] {
                                      screen.existTroopsFunction(name);
                                      showCreatedNotice(screen);
                                  });
                              }));
                          })});
}

FindSquadPopup::FindSquadPopup(HorseRaceViewModel& model, HorseRaceView& view)
    : WindowPopup({.name = "findSquad", .titlePath = picture("findTitle"), .height = 340}), model(model), view(view)
{
    field = ui::newInputField(
        {.parent = content, .name = "leaderID", .holder = "Введите номер главы отряда", .width = 480, .y = 50});
    buttonRow(content, [this] { find(); }, [this] { close(); }, 170);
    fitToContent();
}

// `isCheck` turns the typed text into the leader's number or yields nothing, in which case no
// request is sent.
void FindSquadPopup::find()
{
    field->endEditing();
    const auto leaderID = model.isCheck(field->text());
    if (!leaderID)
        return;
    model.reqGetTeam(*leaderID, whileShown([this, leaderID = *leaderID](const eventKit::FoundSquad& squad) {
        // The card opens on top of this window, which stays beneath it so that another number can
        // be tried after the card is closed. If the player is taken in at once, the card calls
        // back and this window closes too.
        add<SquadCard>(model, leaderID, squad, [this] {
            HorseRaceView& screen = view;
            closeAtOnce([&screen] { screen.existTroopsFunction(); });
        });
    }));
}

// `squad` belongs to the reply and may not outlive this constructor, so whatever is needed later
// has to be copied.
SquadCard::SquadCard(HorseRaceViewModel& model, int leaderID, const eventKit::FoundSquad& squad, Callback<> onJoined)
    : WindowPopup({.name = "squadCard", .text = "Отряд", .height = 460})
{
    const auto line = [&](std::string text) {
        return ui::newText({.parent = content, .text = std::move(text), .size = 22, .anchor = anchor::left});
    };
    // A total of 0 is written as no result and not as zero metres; any other total is given in
    // metres.
    layout::column(
        {line("Название отряда: " + squad.name),
         line("Численность отряда: " + numlib::decimalText(squad.members) + "/" + numlib::decimalText(model.maxMember)),
         line("Глава отряда: " + squad.captainName), line("Номер главы отряда: " + numberText(leaderID)),
         line(squad.total == 0 ? std::string("Результат отряда: нет")
                               : "Результат отряда: " + numlib::decimalText(squad.total) + " м")},
        {.gap = 14, .x = area().left + 20, .y = 20, .anchor = anchor::topLeft});
    // The capture copies `squad`, `leaderID` and `onJoined`, which the tap needs long after the
    // constructor returns. The model is taken by reference, as this class keeps no field for it.
    gUI::createCommonButton(
        {.parent = content, .name = "apply", .text = "Подать заявку", .y = 300, .onRelease = [=, this, &model] {
             // Compares the count found by the search, which is not refreshed while the card is
             // open. With a limit of 5, a squad found with 5 members is refused here without a
             // request.
             if (squad.members >= model.maxMember)
                 return void(gUI::toast("В отряде нет мест"));
             model.reqApply(leaderID, whileShown([this, onJoined](bool hasJoined) {
                                // False means that the captain still has to decide: the card stays
                                // open under the toast. True means that the player is already in,
                                // so the card closes and `onJoined` closes the search window
                                // behind it.
                                if (!hasJoined)
                                    return void(gUI::toast("Заявка подана, дождитесь решения"));
                                closeAtOnce(onJoined);
                            }));
         }});
    fitToContent();
}

ApplicationsPopup::ApplicationsPopup(HorseRaceViewModel& model, HorseRaceView& view)
    : WindowPopup({.name = "applications", .titlePath = picture("applyTitle"), .height = 900}), model(model), view(view)
{
    const auto switchRow = newGroup(content, 0, 20);
    layout::row({ui::newText({.parent = switchRow, .text = "Разрешить другим игрокам присоединяться: ", .size = 22}),
                 gUI::createSwitch({.parent = switchRow,
                                    .name = "isRandom",
                                    .isON = model.isRandom,
                                    .listener =
                                        [this](bool isOn) {
                                            // A call with the value the model already has sends
                                            // nothing. The model's flag flips only when the reply
                                            // comes, so it never runs ahead of the request.
                                            // `this->` is needed because a bare `model` would name
                                            // the constructor's parameter, which the handler does
                                            // not capture.
                                            if (isOn != this->model.isRandom)
                                                this->model.reqRandom(whileShown(
                                                    [this] { this->model.isRandom = !this->model.isRandom; }));
                                        }})},
                {.gap = 16});
    // The list has a group of its own so that `rebuild` can clear it without touching the switch
    // above.
    list = newGroup(content);
    rebuild();
    fitToContent();
}

// Makes the rows, the count and the reject-all button again from `model.teamApplyData`. It runs at
// construction and after each answered application, so the numbers of the rows always start from 1
// again.
void ApplicationsPopup::rebuild()
{
    list->removeChildren();
    // From 60 to 660 the list is 600 high, which shows exactly four applicants of 150 each.
    const Rect listArea{area().left, 60, area().right, 660};
    gUI::createRowView({.parent = list,
                        .name = "applicants",
                        .text = "Ещё никто не подал заявку",
                        .area = listArea,
                        .rowNum = static_cast<int>(model.teamApplyData.size()),
                        .rowHeight = applicantHeight,
                        .createItemFunc = [this](Handle<Group> row, int index) { addApplicant(row, index); }});
    ui::newText({.parent = list,
                 .name = "count",
                 .text = "Заявок: " + numberText(std::ssize(model.teamApplyData)),
                 .size = 22,
                 .x = area().left + 10,
                 .y = 700,
                 .anchor = anchor::left});
    gUI::createCommonButton({.parent = list,
                             .name = "rejectAll",
                             .text = "Отклонить все",
                             .btnType = gUI::Btn::jade,
                             .width = 280,
                             .x = area().right - 140,
                             .y = 700,
                             .onRelease = [this] {
                                 if (model.teamApplyData.empty())
                                     return void(gUI::toast("Ещё никто не подал заявку"));
                                 // The id 0 stands for all applicants at once; a single refusal in
                                 // `addApplicant` passes the player's own id.
                                 model.reqRefuseApplicant(0, whileShown([this] { rebuild(); }));
                             }});
}

void ApplicationsPopup::addApplicant(Handle<Group> row, int index)
{
    // Copied so that the buttons keep acting on this applicant and not on whoever holds the same
    // index after the list changes.
    const eventKit::SquadMemberRow applicant = model.teamApplyData[index];
    row->setName("applicant" + numberText(index + 1));
    const float width = area().width() - 10;
    gUI::createPlate({.parent = row, .kind = gUI::PlateKind::card, .width = width, .height = applicantHeight - 10});
    figures::createHead(newGroup(row, -width / 2 + 70, 0),
                        {.figureID = applicant.figureID, .officeLV = applicant.officeLV, .honorID = applicant.honorID})
        ->setScale(0.75f);
    const auto line = [&](std::string text) {
        return ui::newText({.parent = row, .text = std::move(text), .size = 20, .anchor = anchor::left});
    };
    layout::column({line("Игрок: " + applicant.nickName), line("Ранг: " + player::getOfficeName(applicant.officeLV)),
                    line("Начальная скорость: " + numberText(model.initialSpeedOf(applicant.officeLV)))},
                   {.gap = 8, .x = -width / 2 + 140, .anchor = anchor::left});
    const auto buttons = newGroup(row, width / 2 - 90, 0);
    layout::column(
        {gUI::createCommonButton({.parent = buttons,
                                  .name = "accept",
                                  .text = "Согласиться",
                                  .width = 160,
                                  .height = 54,
                                  .onRelease =
                                      [this, applicant] {
                                          // Room is checked at the tap, since applicants accepted
                                          // earlier from this same list may have filled the squad.
                                          if (!model.hasRoom())
                                              return void(gUI::toast("Сейчас в отряде нет мест"));
                                          model.reqAcceptApplicant(applicant, whileShown([this] { rebuild(); }));
                                      }}),
         gUI::createCommonButton({.parent = buttons,
                                  .name = "reject",
                                  .text = "Отказать",
                                  .btnType = gUI::Btn::jade,
                                  .width = 160,
                                  .height = 54,
                                  .onRelease =
                                      [this, userID = applicant.userID] {
                                          model.reqRefuseApplicant(userID, whileShown([this] { rebuild(); }));
                                      }})},
        {.gap = 10});
}

// The flag is set before the view is told to refresh, because `SquadArea::addButtons` reads it for
// the red dot. With two applicants left unanswered the dot stays; with none it goes.
void ApplicationsPopup::dismiss()
{
    model.teamApplyRed = !model.teamApplyData.empty();
    // As in the other windows, the closing callback gets the view itself and does not reach it
    // through `this`.
    HorseRaceView& screen = view;
    close([&screen] { screen.existTroopsFunction(); });
}

// `Notice` is local to the unnamed namespace, so other code shows one through this function and
// the next. This picture stays still under its caption, while the one for a created squad
// breathes.
void showJoinedNotice(HorseRaceView& view)
{
    view.add<Notice>("joinedNotice", "joined", "Поздравляем со вступлением в отряд", false);
}

void showCreatedNotice(HorseRaceView& view)
{
    view.add<Notice>("createdNotice", "created", "", true);
}

} // namespace horseRace
