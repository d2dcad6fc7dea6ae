/*
 * Shows one letter on paper and provides the window for writing one. LetterView sends nothing: its
 * reply button calls onReply, which the owner sets after creating the sheet. LetterWriter sends
 * the text through the model, as a reply or as a new letter depending on `answered`, and calls
 * onSent once the request is done.
 */
#include "scene/home/inLaws/letterSheets.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/timelib.hpp"
#include "ui/inputField.hpp"
#include "ui/text.hpp"
#include "util/utf8.hpp"

namespace inLaws {
namespace {

// The paper's ruling follows these.
constexpr float textSize = 30, lineStep = 58;
// 470 wide and 522 high, which is exactly nine lines at a step of 58.
constexpr Rect textArea{-235, -370, 235, 152};
constexpr float senderY = 200, timeY = 240, replyY = 310, noteY = 372;
constexpr Point closeAt{284, -412};

} // namespace

LetterView::LetterView(const LetterRow& letter) : Popup({.dim = 0.85f, .closesOnBack = false})
{
    setName("letter");
    newImage(panel, picture("paper.png"));

    // The gap is what a line lacks to fill one step of the ruling. If a line measured 36, the gap
    // would be 22, and the first line would start 11 lower to sit in the middle of its step.
    const float lineGap = lineStep - measureText(" ", {.size = textSize}).height;
    const auto words = ui::newText({.parent = panel,
                                    .name = "words",
                                    .text = utf8::sanitized(letter.text),
                                    .size = textSize,
                                    .color = gColor::black,
                                    .align = Align::left,
                                    .lineGap = lineGap,
                                    .width = textArea.width(),
                                    .x = textArea.left,
                                    .y = textArea.top + lineGap / 2,
                                    .anchor = anchor::topLeft});
    // A letter too long for the area is made smaller, and then its lines no longer keep the
    // ruling's step.
    words->shrinkToFit(textArea.size());
    // What the in-law wrote, in the words and figures of that player.
    words->markAsPlayersWriting();

    // Lines end at the text's right edge; fitWidth keeps a long name within 360.
    const auto sign = [this](std::string text, float size, float lineY) {
        ui::newText({.parent = panel,
                     .text = std::move(text),
                     .size = size,
                     .color = gColor::ink,
                     .fitWidth = 360,
                     .x = textArea.right,
                     .y = lineY,
                     .anchor = anchor::right});
    };
    sign("Отправитель: " + letter.senderName, 24, senderY);
    sign(timelib::formatAllTime(letter.time), 20, timeY);

    // One's own letters and those already answered get no button, and `reply` stays an empty
    // handle. The handler goes through `this` because onReply is still unset while the constructor
    // runs; a copy taken here would stay empty.
    if (!letter.isAnswered && !letter.isOwn())
        reply = gUI::createCommonButton(
            {.parent = panel, .name = "reply", .text = "Ответить", .y = replyY, .onRelease = [this] { onReply(); }});
    ui::newText({.parent = panel,
                 .text = "*На письмо можно ответить только раз",
                 .size = 20,
                 .color = gColor::ink,
                 .y = noteY});
    gUI::createRoundButton({.parent = panel, .x = closeAt.x, .y = closeAt.y, .onRelease = [this] { closeAtOnce(); }});
}

LetterWriter::LetterWriter(QinJiaViewModel& model, UserID userID, std::optional<std::int64_t> answered,
                           Callback<> onSent)
    : InLawPopup(model, {.name = "writer", .text = answered ? "Ответ" : "Новое письмо"}),
      userID(userID),
      answered(answered),
      onSent(std::move(onSent))
{
    field = ui::newInputField({.parent = content,
                               .name = "text",
                               .holder = "Нажмите, чтобы ввести текст (не более 120 символов)",
                               .size = 26,
                               .color = gColor::white,
                               .align = Align::center,
                               .isMultiText = true,
                               .width = 570,
                               .height = 260,
                               .y = 146});
    gUI::createCommonButton(
        {.parent = content, .name = "send", .text = "Подтвердить", .y = 334, .onRelease = [this] { send(); }});
    // Comes last, since the height is taken from what the window holds and none is given in the
    // options.
    fitToContent();
}

void LetterWriter::send()
{
    // The window closes here and not at the tap, so the text stays in the field while the request
    // is under way.
    const auto onDone = whileShown([this] {
        closeAtOnce(onSent);
        gUI::toast("Письмо отправлено");
    });
    // A reply names the letter it answers as well as the player; a new letter needs only the
    // player.
    if (answered)
        model.reqReSend(userID, *answered, field->text(), onDone);
    else
        model.reqSendMessage(userID, field->text(), onDone);
}

} // namespace inLaws
