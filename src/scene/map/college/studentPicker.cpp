/*
 * Lists the servants who may study, either with a send button on each line or with ticks and one
 * confirmation. StudentList supplies the head and the lines, and the two pickers add their
 * controls through showStudents(). Neither sends a request: the choice goes to the caller's
 * callback. OneKeyPicker also keeps the selection, which toggle() holds within the free seats.
 */
#include "scene/map/college/studentPicker.hpp"

#include "gamelib/dialogs/toast.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "ui/checkBox.hpp"
#include "ui/press.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace college {
namespace {

constexpr float headLine = 34;

std::vector<gUI::ServantFact> factsOf(int servantID)
{
    const Servant& servant = userModel().servants.at(servantID);
    return {{"Уровень: ", numlib::grouped(servant.lv)},
            {"Опыт знаний: ", numlib::grouped(servant.bookExp)},
            {"Опыт навыков: ", numlib::grouped(servant.skillExp)}};
}

Handle<gUI::ValueLine> addHeadLine(Handle<Group> head, std::string caption, std::string value, float y)
{
    return gUI::createValueLine({.parent = head,
                                 .text = std::move(caption),
                                 .value = std::move(value),
                                 .valueColor = gColor::green,
                                 .width = 630,
                                 .y = y,
                                 .anchor = anchor::center});
}

} // namespace

StudentList::StudentList(const CollegeViewModel& model, int seatID, const gUI::ServantListOptions& options)
    : ServantListWindow(options), model(model)
{
    const CollegeSeatRow config = getSeatConfig(seatID);
    // Leaves the lines one headLine apart. For a head of 2.5 lines, 85 high, they lie at -25.5 and
    // 8.5; for one of 3.5 lines, at -42.5 and -8.5, which leaves 25.5 for the third line of
    // OneKeyPicker.
    const float top = (headLine - options.headHeight) / 2;
    addHeadLine(head, "Ожидаемый эффект: ", gFunc::getAwardToStr(config.rewardFormat), top);
    addHeadLine(head, "Учёба длится: ", getSecToUp(config.seconds), top + headLine);
}

void StudentList::showStudents(Controls addControls)
{
    // The sorted list puts the seated last, so the lines with a status instead of controls gather
    // at the end.
    showServants(model.getServantWithSort(), factsOf, [=, this](Handle<gUI::ServantLine> line, int servantID) {
        if (model.isSeated(servantID))
            line->addStatus("Уже отправлен");
        else
            addControls(line, servantID);
    });
}

SeatPicker::SeatPicker(const CollegeViewModel& model, int seatID, Callback<int> onSend)
    : StudentList(model, seatID, {.headHeight = 2.5f * headLine})
{
    // Captures by copy, because the button is tapped after the constructor and its parameters are
    // gone.
    showStudents([=](Handle<gUI::ServantLine> line, int servantID) {
        line->addButton("send", "Отправить", [=] { onSend(servantID); });
    });
}

// The head describes seat 1, though the servants go to several seats. The base is built before the
// members, so `head` exists when `taken` is added to it.
OneKeyPicker::OneKeyPicker(const CollegeViewModel& model, Callback<const std::vector<int>&> onConfirm)
    : StudentList(model, 1, {.headHeight = 3.5f * headLine, .footHeight = 90}),
      selection(model.preselection()),
      taken(addHeadLine(head, "Занятые места: ", "", 0.75f * headLine))
{
    // `taken` starts with an empty value; this first call fills it in, with the preselected
    // servants counted.
    refreshResidueSeat();
    showStudents([this](Handle<gUI::ServantLine> line, int servantID) {
        // The box is disabled because the whole line takes the tap.
        const auto box = ui::newCheckBox(
            {.parent = line->control, .name = "tick", .isChecked = isSelected(servantID), .isEnabled = false});
        gFunc::setTap(line,
                      [=, this] {
                          toggle(servantID);
                          // Read back from the selection and not simply flipped, since toggle()
                          // refuses a servant when the seats are used up.
                          box->setChecked(isSelected(servantID));
                      },
                      {.pressedScale = 0.99f});
    });
    // An empty selection stops here, so the callback gets at least one servant.
    gUI::createCommonButton({.parent = foot, .name = "confirm", .text = "Подтвердить", .y = 8, .onRelease = [=, this] {
                                 if (selection.empty())
                                     gUI::toast("Вы не выбрали советника");
                                 else
                                     onConfirm(selection);
                             }});
}

void OneKeyPicker::toggle(int servantID)
{
    // Taking a servant out is possible at the limit too. With 3 free seats and 3 chosen, a fourth
    // is refused until one of the three is tapped again.
    if (isSelected(servantID))
        std::erase(selection, servantID);
    else if (std::ssize(selection) < model.freeCount())
        selection.push_back(servantID);
    else
        gUI::toast("Достигнут лимит по отправке советников");
    refreshResidueSeat();
}

void OneKeyPicker::refreshResidueSeat()
{
    // Counts the chosen as if already seated: 4 occupied and 2 chosen of 10 seats show "6/10". The
    // warning colour is for 0 only.
    const auto pitchNum = model.occupiedCount() + std::ssize(selection);
    taken->setValue(fmt::format("{}/{}", numlib::grouped(pitchNum), numlib::grouped(model.seatCount())),
                    pitchNum > 0 ? gColor::green : gColor::warning);
}

} // namespace college
