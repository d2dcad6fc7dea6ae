/*
 * Shows the heirs who are not yet grown in a list of seats, with a panel for the selected one and
 * a button that acts on all. create() builds the frame, the counter and the list once; redraw()
 * then brings everything that varies in line with the model and the user's record. A tap calls a
 * request of the model, and its completion plays effects and ends in a redraw. The panel and the
 * common button are replaced at each redraw, so nothing may hold on to them across one.
 * Completions are wrapped in whileShown(), because an answer can come after the screen has gone.
 */
#include "scene/home/heirs/childView.hpp"

#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/celebrations/miracle.hpp"
#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/guide/gHint.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/share/ratingPrompt.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/player.hpp"
#include "model/speech.hpp"
#include "model/userModel.hpp"
#include "rules/heirRules.hpp"
#include "rules/unlocks.hpp"
#include "scene/home/heirs/api.hpp"
#include "scene/home/heirs/examPopup.hpp"
#include "scene/home/heirs/seatRow.hpp"
#include "scene/home/heirs/trainingEffects.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace heirs {
namespace {

constexpr float counterY = 822, oneKeyY = 1280;
constexpr Rect seatWell{20, 844, 730, 1238};
// Lies 6 inside the well on every side, so the rows keep clear of its edge. trainAll() also uses
// it to tell which rows are in sight.
constexpr Rect seatArea{26, 850, 724, 1232};
/// Keeps a mangled count from building rows without end.
constexpr int mostSeats = 200;
constexpr std::string_view restored = "Силы восстановлены";

/// The degrees in the order of the exam's results: the four of the exam, then the three titles of the palace exam's
/// best with their places.
std::string degreeList()
{
    const auto name = [](int identityID) { return getIdentityName(identityID); };
    // The arguments must follow the wording: 1 to 4 are the exam's own degrees, then 5 is the
    // third place, 6 the second and 7 the first.
    return fmt::format("«{}», «{}», «{}» или «{}», а трое лучших на дворцовом экзамене — «{}» (третье место), «{}» "
                       "(второе) и «{}» (первое)",
                       name(1), name(2), name(3), name(4), name(5), name(6), name(7));
}

gUI::Rules rules()
{
    // A lady is the heirs' mother herself; the wife who bore one is her beauty.
    const std::string_view bearer = russian::bySex(player::sex(), "матери", "красавицы, родившей его");
    return {{"Характеристики наследника: ",
             fmt::format("Чем выше близость {}, тем сильнее наследник. Его характеристики прибавляются к вашему "
                         "влиянию",
                         bearer)},
            {"Одарённость: ",
             fmt::format("Неуклюжий, обычный, смышлёный, способный и одарённый растут до 10, 20, 30, 40 и 50-го "
                         "уровня. Одарённость зависит от близости {}",
                         bearer)},
            {"Статус взрослого наследника: ",
             fmt::format("По итогам императорского экзамена наследник получает статус {}. Итог зависит от его "
                         "характеристик. Породниться могут наследники с одинаковым статусом",
                         degreeList())}};
}

// A negative count gives no seats. redraw() and fillRow() must both use this count, since the row
// just past it is the offer of a new seat.
int seatCount()
{
    return std::clamp(userModel().childSeat, 0, mostSeats);
}

} // namespace

void ChildView::create()
{
    content =
        gUI::createScreenFrame(
            {.parent = this, .text = "Наследники", .path = std::string(backdrop), .rules = rules(), .ruleStyle = 6})
            ->content;
    counter = gUI::createValueLine({.parent = content,
                                    .name = "seatCount",
                                    .text = "Мест: ",
                                    .valueColor = gColor::golden,
                                    .x = stageCenter.x,
                                    .y = counterY,
                                    .anchor = anchor::center});
    gUI::createPlate({.parent = content,
                      .kind = gUI::PlateKind::well,
                      .width = seatWell.width(),
                      .height = seatWell.height(),
                      .x = seatWell.center().x,
                      .y = seatWell.center().y});
    // Rows are filled on demand by index, so fillRow() has to read the present state each time
    // rather than rely on what create() saw.
    seats = gUI::createRowView({.parent = content,
                                .area = seatArea,
                                .rowHeight = seatRowHeight,
                                .createItemFunc = [this](Handle<Group> row, int index) { fillRow(row, index); }});
    redraw();
    // Comes after the first redraw, which loads the rows; before it there would be no row to
    // scroll to.
    seats->view->scrollToItem(seats->row(model().selectIndex), {.time = 200});
    // The model emits this after it has read the heirs again following a lost answer.
    model().renewed.connect(this, [this] { redraw(); });

    // Strength returns with time. The screen is redrawn only when some heir's count has changed,
    // as a redraw replaces the panel and reloads the rows.
    gFunc::everySecond(this, [this] {
        if (model().calTrainTime())
            redraw();
    });
    // The channel is kept so that hiding the screen or tapping a seat can cut the voice short.
    if (const Heir* heir = model().selected())
        voiceChannel = gMusic().playEffect(heirSoundName(*heir));
}

void ChildView::hide()
{
    // Setting the channel to 0 in the same step keeps a later call from stopping a channel that
    // may by then play something else.
    gMusic().stopChannel(std::exchange(voiceChannel, 0));
}

void ChildView::redraw()
{
    counter->setValue(
        fmt::format("{}/{}", numlib::grouped(model().getMinorList().size()), numlib::grouped(userModel().childSeat)));
    // With 5 seats and a price for the sixth there are 6 rows, the last being the offer. Once no
    // further seat is for sale the extra row goes.
    seats->reload(seatCount() + (model().nextSeatPrice() ? 1 : 0));
    showSelected();
    showOneKey();
}

void ChildView::fillRow(Handle<Group> row, int index)
{
    if (index == seatCount())
        return addSeatOffer(row, [this] { offerSeat(); });
    const auto minors = model().getMinorList();
    // Seats past the last minor get a null heir and are drawn empty.
    const Heir* heir = index < std::ssize(minors) ? &userModel().childs.at(minors[index]) : nullptr;
    // The selection is a position, not an heir's number. Choosing an empty seat makes selected()
    // return null, and the panel is then built without an heir.
    addSeat(row, fmt::format("seat{}", index + 1), heir, index == model().selectIndex, [=, this] {
        gMusic().stopChannel(std::exchange(voiceChannel, 0));
        model().selectIndex = index;
        redraw();
    });
}

void ChildView::showSelected()
{
    // The number is copied into the actions below, so a dialog opened for this heir still acts on
    // the same heir if the selection moves meanwhile.
    const Heir* heir = model().selected();
    const int childID = heir ? heir->childID : 0;
    panel.remove();
    panel = content->add<HeirPanel>(
        heir, HeirActions{.onName = [=, this] { offerNaming(childID, whileShown([this] { redraw(); })); },
                          .onTrain = [=, this] { train(childID); },
                          .onRestore = [=, this] { offerRestore(childID); },
                          .onExam = [=, this] { takeExam(childID); }});
}

void ChildView::showOneKey()
{
    // Removed before any test, because several paths below add nothing and must not leave an old
    // button standing.
    oneKey.remove();
    if (!userModel().oneKeyChild)
        return;
    const auto addButton = [this](std::string name, std::string text, gUI::Btn art, Callback<> action) {
        oneKey = gUI::createCommonButton({.parent = content,
                                          .name = std::move(name),
                                          .text = std::move(text),
                                          .btnType = art,
                                          .width = 320,
                                          .x = stageCenter.x,
                                          .y = oneKeyY,
                                          .onRelease = std::move(action)});
    };
    // Too few seats give only a hint. After that training comes first: if one heir has strength
    // and two have none, the button trains, and restoring is offered only when no trainable heir
    // has any left.
    if (!player::checkLimit(player::Limit::oneKeyChild, userModel().childSeat))
        oneKey = ui::newText(
            {.parent = content,
             .text = fmt::format("*Быстрое развитие откроется, когда мест станет {}", unlock::oneKeyTrainingSeats),
             .size = 20,
             .color = gColor::muted,
             .x = stageCenter.x,
             .y = oneKeyY});
    else if (model().isCanTrain())
        addButton("trainAll", "Быстрое развитие", gUI::Btn::gold, [this] { trainAll(); });
    else if (model().getRestoreNeedValue() > 0)
        addButton("restoreAll", "Восстановить всех", gUI::Btn::jade, [this] { offerRestoreAll(); });
}

// The capture copies the view, not its text, so the notice must outlive the request. Literals and
// constants do.
Callback<> ChildView::announcing(std::string_view notice)
{
    return whileShown([=, this] {
        gUI::toast(notice);
        redraw();
    });
}

void ChildView::train(int childID)
{
    model().reqCultivate(childID, whileShown([this](const Training& training) { playTraining(training); }));
}

void ChildView::trainAll()
{
    model().reqOneKey(whileShown([this](const Training& training) {
        int index = 0;
        for (const int childID : model().getMinorList()) {
            // Rows follow the order of getMinorList(), so the index must advance for every heir,
            // trained or not. The label hangs on the screen rather than the row, so reloading the
            // rows doesn't remove it, and rows scrolled out of sight are left out.
            const auto row = seats->row(index++);
            const auto progress = training.progress.find(childID);
            if (row && progress != training.progress.end() && seatArea.contains(row->localToStage()))
                playSeatLabel(this, row->localToStage(), progress->second.levels > 0);
        }
        gMusic().playEffect("up_success");
        playTraining(training);
    }));
}

void ChildView::playTraining(const Training& training)
{
    if (training.isMiracle)
        gUI::miracle(this, MiracleTrigger::heirTraining);
    const Heir* heir = model().selected();
    // The selection may be an empty seat or an heir whom this training didn't touch; there is no
    // bar to move then, only new figures to show.
    if (!heir || !training.progress.contains(heir->childID))
        return redraw();

    const Progress& progress = training.progress.at(heir->childID);
    if (progress.levels > 0)
        playLevelUp(this, progress.gained);
    // An heir at the top level has no further bar to fill, so the result is drawn at once.
    if (heir->lv >= heir->getMaxLV())
        return redraw();
    // The redraw waits for the bar to finish, as it would replace the panel in mid-motion. The
    // callback owns the touch shield, which therefore lasts as long as the callback does.
    panel->advanceBar(*heir, progress.levels > 0, [this, shield = ui::touchShield("an heir's training")] { redraw(); });
}

void ChildView::offerRestore(int childID)
{
    gUI::createItemFrame({.prop = vitalitySweets,
                          .text1 = "Использовать",
                          .text2 = ", чтобы восстановить силы?",
                          .okListener = [=, this] { model().reqRecoverVitality(childID, announcing(restored)); }});
}

// The number is taken when the dialog opens. Strength can return while it is open, so the model
// counts again on confirmation.
void ChildView::offerRestoreAll()
{
    gUI::createItemFrame({.prop = vitalitySweets,
                          .num = model().getRestoreNeedValue(),
                          .text1 = "Потратить",
                          .text2 = ", чтобы восстановить силы всех наследников?",
                          .okListener = [this] { model().reqOneRestore(announcing(restored)); }});
}

void ChildView::offerSeat()
{
    // The price is fixed here and used for both the check and the log. The fallback of 0 isn't
    // reached from the list, which has an offer row only when there is a price.
    const auto price = AwardEntry::resource(Resource::gold, model().nextSeatPrice().value_or(0));
    gUI::createItemFrame({.format = gUI::asHeld(price),
                          .num = price.amount,
                          .text1 = "Потратить",
                          .text2 = ", чтобы добавить место?",
                          .okListener = [=, this] {
                              // Gold is compared at confirmation, not at opening, so a balance
                              // that changed meanwhile counts.
                              if (price.amount > userModel().gold)
                                  gUI::gotoRecharge();
                              else
                                  model().reqExtension(price.amount, announcing("Место добавлено"));
                          }});
}

void ChildView::takeExam(int childID)
{
    model().reqAdult(childID, whileShown([=, this] {
                         // The grown heir has left the list of minors, so the old position would
                         // now point at another heir or at an empty seat.
                         model().selectIndex = 0;
                         redraw();
                         seats->scrollToRow(0);
                         // Grown heirs stay in the user's record, so the lookup by number still
                         // succeeds.
                         const auto result = add<ExamPopup>(userModel().childs.at(childID));
                         result->onClosed = [] {
                             gMusic().playEffect("button");
                             gUI::isGameEvaluate(RatingOccasion::heirExam);
                         };
                         // The model has already recorded that there is a grown heir, which opens
                         // the matchmaker, so the hint can be checked now.
                         gHint().checkTrigger2({Gate::matchmaker}, result);
                     }));
}

} // namespace heirs
