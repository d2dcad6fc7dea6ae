/*
 * Lays out the writer's controls and decides whether a text may go out. Typing runs through
 * onInput to the counter, while the button runs send, which asks complaint for a reason to refuse
 * and otherwise hands the cleaned text to onSend. Nothing here empties the field on sending: the
 * owner calls showSent for that. The limit, the horns and the missing office are looked up afresh
 * at each use, so the shown texts change only when one of the refreshing methods runs.
 */
#include "gamelib/chat/composer.hpp"

#include "gamelib/chat/channelIcon.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "model/inputChecks.hpp"
#include "model/userModel.hpp"
#include "rules/items.hpp"
#include "ui/animations.hpp"
#include "ui/inputField.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/utf8.hpp"

#include <fmt/format.h>

namespace chat {
namespace {

constexpr Color withinLimit = Color::rgb(0xe4e539);
constexpr Color overLimit = Color::rgb(0xe71f19);
constexpr float statusY = 22;
constexpr float entryY = 72;
constexpr float hintY = 124;
constexpr float iconRoom = 58;
constexpr float buttonWidth = 156;
constexpr float gap = 10;

Amount hornsHeld()
{
    return userModel().propNumber(Item::horn);
}

} // namespace

Composer::Composer(Channel channel, float width) : channel(channel)
{
    // The origin is in the middle, so x runs from -width/2 to width/2. For a width of 600, left is
    // -300 and fieldRight is 300 - 156 - 10 = 134. The field is then 376 wide about -54, from -242
    // to 134, with 58 for the icon before it and a gap of 10 before the button.
    const float left = -width / 2;
    const float fieldRight = width / 2 - buttonWidth - gap;
    // Each change of the text renews the counter. Of the other phases, `began` reports true and
    // the rest report false.
    const auto onInput = [this](InputPhase phase) {
        if (phase == InputPhase::editing)
            refreshCounter();
        else
            tryCall(onEditing, phase == InputPhase::began);
    };
    addChannelIcon(this, channel.kind(), left + iconRoom / 2, entryY);
    field = ui::newInputField({.parent = this,
                               .name = "field",
                               .holder = std::string(channel.rules().placeholder),
                               .size = 19,
                               .width = fieldRight - left - iconRoom,
                               .x = (fieldRight + left + iconRoom) / 2,
                               .y = entryY,
                               .inputListener = onInput});
    gUI::createCommonButton({.parent = this,
                             .name = "send",
                             .text = "Отправить",
                             .width = buttonWidth,
                             .height = 60,
                             .x = (width - buttonWidth) / 2,
                             .y = entryY,
                             .onRelease = [this] { send(); }});
    counter = ui::newText(
        {.parent = this, .name = "counter", .size = 20, .x = width / 2 - gap, .y = statusY, .anchor = anchor::right});
    hint = ui::newText({.parent = this,
                        .name = "hint",
                        .size = 18,
                        .fitWidth = width - 2 * gap,
                        .x = width / 2 - gap,
                        .y = hintY,
                        .anchor = anchor::right});
    // On a channel that costs no horn the handle stays empty, and refreshHint and showSent take
    // that as the sign that there is no price to tell of.
    if (channel.rules().costsHorn)
        horns = gUI::createValueLine({.parent = this,
                                      .name = "horns",
                                      .text = "Межсерверных рупоров в наличии: ",
                                      .value = numlib::grouped(hornsHeld()),
                                      .size = 20,
                                      .valueColor = gColor::green,
                                      .x = left + gap,
                                      .y = statusY});
    // Both come last, as they write into the counter and the hint, and the hint's words depend on
    // whether `horns` was made.
    refreshCounter();
    refreshHint();
}

void Composer::refreshHint()
{
    if (const auto office = channel.missingOffice())
        hint->setText(fmt::format("*По достижении должности {} можно отправлять сообщения", *office));
    else
        hint->setText(horns ? "* Сообщение в межсерверный чат стоит один межсерверный рупор" : "");
}

void Composer::showSent()
{
    field->setText("");
    refreshCounter();
    if (horns) {
        // The number is read from the model, which must therefore know of the spent horn before
        // showSent is called.
        horns->setValue(numlib::grouped(hornsHeld()));
        animations::zoomObject(horns);
    }
}

bool Composer::isTooLong() const
{
    // Counts characters and not bytes, as a Russian letter takes two bytes in UTF-8. A text
    // exactly at the limit passes: with a limit of 50, the 51st character is the first too many.
    return common::ulen(field->text()) > userModel().limitChatLen;
}

void Composer::refreshCounter()
{
    counter->setText(fmt::format("{}/{}", common::ulen(field->text()), numlib::grouped(userModel().limitChatLen)));
    counter->setColor(isTooLong() ? overLimit : withinLimit);
}

// The first reason found is the one shown, in the order office, length, horns, content. Nothing
// means that the message may go.
std::optional<std::string> Composer::complaint() const
{
    if (const auto office = channel.missingOffice())
        return "Условия отправки сообщения: достигнут ранг " + *office;
    if (isTooLong())
        return std::string(channel.rules().tooLongText);
    if (channel.rules().costsHorn && hornsHeld() <= 0)
        return "Не хватает предметов";
    // A fault in the content holds a message back in an event's channel alone; elsewhere the text
    // goes on to inputLimit in send.
    if (const auto fault = checkContent(field->text()); fault && channel.kind() == Kind::rankEvent)
        return std::string(*fault);
    return std::nullopt;
}

void Composer::send()
{
    field->endEditing();
    if (const auto reason = complaint())
        gUI::toast(*reason);
    else if (const auto text = numlib::inputLimit(field->text(), {.isRequired = true}))
        onSend(*text);
}

} // namespace chat
