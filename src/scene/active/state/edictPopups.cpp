// Issuing an edict, and following one while it runs.
#include "engine/display/shapes.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/slider.hpp"
#include "model/timelib.hpp"
#include "scene/active/state/court.hpp"
#include "ui/inputField.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <cmath>

namespace state {
namespace {

using stateRules::EdictKind;

/// Dragging maps the slider's track onto the first ten amounts.
constexpr int draggedAmounts = 10;
// The minus and plus buttons stand 50 beyond each end of the track, at -230 and 230.
constexpr float sliderWidth = 360;

/// From 1; 1 when the amount is not in the list.
int placeOf(Amount amount, const std::vector<Amount>& amounts)
{
    // A linear search for an exact match; where an amount occurs twice, the first place counts.
    const auto found = std::ranges::find(amounts, amount);
    // With amounts 100, 200, 300 the amount 200 gives place 2, while 250 gives 1, the same as a
    // real first place. Callers that must tell the two apart cannot do so from the result.
    return found == amounts.end() ? 1 : static_cast<int>(found - amounts.begin()) + 1;
}

// Lets the ruler word an edict and choose its amount. The slider and the two buttons all end in
// show(), which keeps the chosen amount, and confirm() sends it and then replaces this popup with
// the progress one.
class EdictIssue : public WindowPopup {
public:
    // Inside the body court and kind are the parameters, which hide the members of the same names.
    // They refer to the same court, so a closure may take either, but capturing the parameter kind
    // by reference would outlive it.
    EdictIssue(Court& court, EdictKind kind)
        : WindowPopup({.name = "edictIssue", .text = std::string(ministerName(kind)), .width = 660, .height = 760}),
          court(court),
          kind(kind),
          model(court.view.data())
    {
        const Rect room = area();
        const stateRules::StateSettings& settings = model.settings();
        ui::newText({.parent = content,
                     .text = "Текст указа: ",
                     .color = gColor::muted,
                     .x = room.left,
                     .y = 30,
                     .anchor = anchor::left});
        // The field opens with the default text already typed in, so the holder appears only after
        // the ruler has emptied it.
        text = ui::newInputField({.parent = content,
                                  .name = "text",
                                  .text = settings.edictText,
                                  .holder = "Нажмите, чтобы написать текст (" + lengthLimit(settings.textLength) + ")",
                                  .size = 20,
                                  .isMultiText = true,
                                  .width = room.width(),
                                  .height = 180,
                                  .y = 150});
        // The area covers the input exactly: the field is 180 high around y 150, so it runs from
        // 60 to 240. Moving or resizing the field means changing this rectangle as well. It is
        // added after the field, so it lies above it.
        if (model.isLocked(static_cast<int>(kind)))
            newTouchArea(content, {room.left, 60, room.right, 240})->setName("locked");
        // Releasing on the mask around the window ends the typing; confirm() does the same for
        // itself.
        find("mask").as<ui::MaskLayer>()->onRelease = [this] { text->endEditing(); };
        addAmount(room);
        const std::string hours = hourChangeDay(settings.edictKindHours);
        const std::string notes[] = {"1. Чем больше ресурсов собрано, тем богаче государство",
                                     "2. Богатство государства повышает уровень государственного бонуса",
                                     "3. Указ каждого вида можно издавать раз в " + hours};
        // The notes wrap to the room's width, so each is placed by the measured height of the one
        // before. A note 25 high at 440 puts the next at 475.
        for (float y = 440; const std::string& note : notes) {
            const auto line = ui::newText({.parent = content,
                                           .text = note,
                                           .size = 19,
                                           .color = gColor::gray1,
                                           .width = room.width(),
                                           .x = room.left,
                                           .y = y,
                                           .anchor = anchor::topLeft});
            y += line->height() + 10;
        }
        gUI::createCommonButton(
            {.parent = content, .name = "confirm", .text = "Подтвердить", .y = room.bottom - 50, .onRelease = [this] {
                 confirm();
             }});
        // Captures the court itself and not this popup, so the handler does not lean on the
        // popup's members while it is closing.
        onClosed = [&court] { court.refreshMinisters(); };
    }

private:
    // Sets floor, shownAmount and amounts before any control is built, since the controls start
    // from them.
    void addAmount(Rect room)
    {
        // The task may be null. The floor is then 0 and the list empty, and the controls further
        // down have to bear both.
        const CountryTaskConfigRow* task = model.task(kind);
        floor = task ? task->issueFloor : 0;
        shownAmount = floor;
        amounts = task ? task->tProgress : std::vector<Amount>{};
        ui::newText({.parent = content,
                     .text = std::string(subjectText(kind)) + ": ",
                     .x = room.left,
                     .y = 290,
                     .anchor = anchor::left});
        // Gold has a fixed amount, shown as an icon with a number. It returns before the amount
        // text and the slider are made, so those two handles stay unset, and show() and stepBy()
        // must not be reached for this kind.
        if (kind == EdictKind::gold) {
            if (task)
                gUI::createIconWithNum({.parent = content, .name = "award", .award = task->tFormat, .y = 360});
            return;
        }
        amount = ui::newText({.parent = content,
                              .name = "amount",
                              .text = numlib::grouped(floor),
                              .color = gColor::green,
                              .x = room.right,
                              .y = 290,
                              .anchor = anchor::right});
        const int start = placeOf(floor, amounts);
        // At least 1, so that an empty list does not make the division below a division by zero.
        const float n = static_cast<float>(std::max<std::size_t>(amounts.size(), 1));
        // A floor among the first ten places starts the knob at the left end. Beyond them it
        // starts at its share of the whole list: place 12 of 20 gives 0.6.
        slider = gUI::newSlider({.parent = content,
                                 .value = start <= draggedAmounts ? 0.f : static_cast<float>(start) / n,
                                 .width = sliderWidth,
                                 .y = 360,
                                 .listener = [this](float position) {
                                     // A position of 0.37 gives place 3, and anything under 0.2
                                     // gives place 1. The next line cuts the place to the length
                                     // of the list: with six amounts, 0.9 gives 9 and then 6. An
                                     // empty list yields place 0, which show() ignores.
                                     const int index = std::max(1, static_cast<int>(std::floor(position * 10)));
                                     show(std::min<int>(index, std::ssize(amounts)));
                                 }});
        gUI::createRoundButton({.parent = content,
                                .name = "minus",
                                .glyph = gUI::Glyph::minus,
                                .x = -sliderWidth / 2 - 50,
                                .y = 360,
                                .onRelease = [this] { stepBy(-1); }});
        gUI::createRoundButton({.parent = content,
                                .name = "plus",
                                .glyph = gUI::Glyph::plus,
                                .x = sliderWidth / 2 + 50,
                                .y = 360,
                                .onRelease = [this] { stepBy(1); }});
    }

    // Changes the stored amount and its text together, so the ruler sends what he reads. It does
    // not move the slider; stepBy() does that for itself.
    void show(int place)
    {
        // Places count from 1, so place 1 is amounts[0]. A place outside the list leaves both the
        // amount and its text as they were.
        if (place >= 1 && place <= std::ssize(amounts)) {
            shownAmount = amounts[static_cast<std::size_t>(place - 1)];
            amount->setText(numlib::grouped(shownAmount));
        }
    }

    // Steps from the amount shown and not from the knob's position, so a step after a drag goes on
    // from the amount the drag chose.
    void stepBy(int by)
    {
        // Needed before the clamp: with an empty list its upper bound would be 0, below the lower
        // bound of 1, which std::clamp does not allow.
        if (amounts.empty())
            return;
        const int place = placeOf(shownAmount, amounts);
        // At either end the step has no effect: minus at place 1 stays at 1, and plus at the last
        // place stays there.
        const int next = std::clamp(place + by, 1, static_cast<int>(std::ssize(amounts)));
        show(next);
        const float n = static_cast<float>(amounts.size());
        // The first place puts the knob at the very left, the others at their share of the list:
        // place 3 of 12 gives 0.25, the last place 1.
        slider->setValue(next == 1 ? 0.f : static_cast<float>(next) / n);
    }

    void confirm()
    {
        // Typing is ended first, so that the text read on the line after next is the finished one.
        text->endEditing();
        // Gold has no controls to choose with, so its floor is the amount; the other kinds send
        // what is shown.
        const Amount sent = kind == EdictKind::gold ? floor : shownAmount;
        const std::string typed = text->text();
        // The default text goes out empty, and the subjects read the default.
        const std::string edict = typed == model.settings().edictText ? std::string() : typed;
        model.reqIssueAffair(kind, sent, edict, whileShown([this] {
                                 // What is needed later is taken out of the popup before it
                                 // closes. After closeAtOnce() the rest works with these locals
                                 // alone and must not go back to a member.
                                 Court& hall = court;
                                 const EdictKind issued = kind;
                                 closeAtOnce();
                                 createEdictProgress(hall, issued);
                                 // Hung on the court, since this popup has already been closed.
                                 showEdictNotice(Handle<Group>(&hall),
                                                 "Издан императорский указ:\n" + std::string(subjectText(issued)));
                             }));
    }

    // A reference, so the court has to outlive the popup; the popup is added to that same court.
    Court& court;
    EdictKind kind;
    CountryViewModel& model;
    Amount floor = 0;
    // A copy of the task's list, in its order. The order decides what a step of the buttons means.
    std::vector<Amount> amounts;
    /// What the amount's text reads, which the steps and the edict take.
    Amount shownAmount = 0;
    Handle<TextField> text;
    // This handle and the slider's are set for every kind but gold.
    Handle<Text> amount;
    Handle<gUI::Slider> slider;
};

// Follows a running edict: its totals, the time left and the subjects' answers. The rows live in
// the model's pages, and the list asks for more through more() and draws them through buildRow().
class EdictProgress : public WindowPopup {
public:
    EdictProgress(Court& court, EdictKind kind)
        : WindowPopup({.name = "edictProgress", .text = std::string(ministerName(kind)), .width = 680, .height = 1080}),
          kind(kind),
          model(court.view.data())
    {
        const Rect room = area();
        ui::newText({.parent = content,
                     .text = "*Когда срок указа истечёт, государство получит богатство по объёму ресурсов, внесённых "
                             "подданными",
                     .size = 18,
                     .color = gColor::gray1,
                     .width = room.width(),
                     .x = room.left,
                     .y = 10,
                     .anchor = anchor::topLeft});
        ui::newText({.parent = content,
                     .text = std::string(subjectText(kind)),
                     .size = 21,
                     .x = room.left,
                     .y = 95,
                     .anchor = anchor::left});
        // Created without text. refreshCount() fills it here and again after each page that
        // arrives, so the handle must be set before the first call.
        count = ui::newText(
            {.parent = content, .name = "count", .size = 21, .x = room.left, .y = 135, .anchor = anchor::left});
        refreshCount();
        ui::newText({.parent = content,
                     .texts = {{"Налог с подданного: "}, {numlib::Y(model.perWealth(kind)), gColor::green}},
                     .size = 21,
                     .x = room.left,
                     .y = 175,
                     .anchor = anchor::left});
        const auto leftLabel = ui::newText(
            {.parent = content, .text = "Осталось: ", .size = 21, .x = room.left, .y = 215, .anchor = anchor::left});
        // The label's measured width decides where the time starts, so the two stay side by side
        // if the label's wording or size changes.
        const auto left = ui::newText({.parent = content,
                                       .name = "left",
                                       .size = 21,
                                       .color = gColor::green,
                                       .x = room.left + leftLabel->localBounds().width(),
                                       .y = 215,
                                       .anchor = anchor::left});
        const Seconds end = model.edictEnd(kind);
        // Used both at once and as the end of the countdown. It holds the handle by value because
        // the constructor has returned by the time the countdown ends.
        const auto finished = [left] {
            left->setText("Завершено");
            left->setColor(gColor::red);
        };
        // An end equal to the present moment counts as finished, so a countdown starts only with
        // time left to run.
        if (end <= timelib::getCurTime())
            finished();
        else
            gFunc::displayCountdown({.txtObj = left, .endsAt = end, .onComplete = finished});

        const ReplyPages& pages = model.pages();
        // The list starts with the rows the model already holds, and its cursor tells where
        // loading goes on. The text is for the case with no rows.
        list =
            gUI::createPagedList({.parent = content,
                                  .name = "list",
                                  .text = "Никто из подданных не исполнил указ",
                                  .area = {room.left, 250, room.right, room.bottom - 10},
                                  .dataInfo = pages.cursor,
                                  .count = static_cast<int>(pages.rows.size()),
                                  .refresh = [this](int page, const gUI::PageAppend& append) { more(page, append); },
                                  .createItem = [this](Handle<Group> row, int index) { return buildRow(row, index); }});
        // The init-capture binds the model itself under the member's name, so the handler does not
        // go through this popup. The pages are reset on closing because the model keeps them, and
        // the next progress popup reads its first rows from there.
        onClosed = [&court, &model = model] {
            model.resetPages();
            court.refreshMinisters();
        };
    }

private:
    // Shows the total against the state's population, such as 12/40. The total comes from the
    // model's pages and is not the number of rows loaded so far.
    void refreshCount()
    {
        count->setRuns(
            {{"Число исполнивших указ: "},
             {numlib::grouped(model.pages().total) + "/" + numlib::grouped(model.info().pNum), gColor::green}});
    }

    void more(int page, const gUI::PageAppend& append)
    {
        // Taken before the request, because the reply is compared with it: 20 rows before and 35
        // after mean that 15 are appended. Read inside the callback it would always give 0.
        const std::size_t before = model.pages().rows.size();
        model.reqEventSingle(kind, page, whileShown([this, before, append] {
                                 refreshCount();
                                 append(model.pages().cursor, static_cast<int>(model.pages().rows.size() - before));
                             }),
                             [] {});
    }

    // Draws one answer and returns its height to the list.
    float buildRow(Handle<Group> row, int index)
    {
        // The index counts from 0, while the number shown counts from 1. An index beyond the
        // loaded rows makes at() throw std::out_of_range.
        const EdictReply& reply = model.pages().rows.at(static_cast<std::size_t>(index));
        const Color color = reply.isRefused ? gColor::red : gColor::lightWhite;
        ui::newText(
            {.parent = row, .text = numlib::grouped(index + 1), .size = 20, .color = color, .anchor = anchor::topLeft});
        // The text starts 50 in, past the number, and its width is 60 less than the room's, which
        // leaves 10 free on the right.
        const auto text = ui::newText({.parent = row,
                                       .texts = replyText(reply, model.perWealth(kind), true),
                                       .size = 20,
                                       .color = color,
                                       .width = area().width() - 60,
                                       .x = 50,
                                       .anchor = anchor::topLeft});
        // The text may wrap while the number stays on one line, so the text's height is taken for
        // the row.
        return text->height();
    }

    EdictKind kind;
    CountryViewModel& model;
    Handle<Text> count;
    Handle<gUI::PagedList> list;
};

} // namespace

void createEdictIssue(Court& court, EdictKind kind)
{
    court.add<EdictIssue>(court, kind);
}

// Also the step after a successful issue: confirm() opens this popup once its own has closed.
void createEdictProgress(Court& court, EdictKind kind)
{
    court.add<EdictProgress>(court, kind);
}

} // namespace state
