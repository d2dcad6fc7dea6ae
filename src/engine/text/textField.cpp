/*
 * Edits a string through the keyboard and touches, and shows it in a label beside a placeholder.
 * Every change of text goes through `showText`, which refreshes the label and then places the
 * caret, sliding the label where the text outgrows the field. The string and `caret` are counted
 * in bytes while the label counts characters, so positions are converted on each crossing. The
 * caret's mark exists only during editing and is what `isEditing` tests.
 */
#include "engine/text/textField.hpp"

#include "engine/display/shapes.hpp"
#include "engine/platform/device.hpp"
#include "util/utf8.hpp"

#include <cmath>

namespace {

constexpr float caretWidth = 2;
// The mark is shown this long, then hidden as long, so a full blink takes 1060 ms.
constexpr Millis blinkMillis = 530;
/// Above the first of several lines.
constexpr float topMargin = 10;
/// A finger that goes further than this is scrolling the list around the field.
constexpr float dragThreshold = 10;
/// Holds back a huge paste where the screen sets no limit of its own.
constexpr int longestText = 10'000;

} // namespace

TextField::TextField(TextFieldOptions given) : options(std::move(given))
{
    isClipping = true;
    setPosition(options.area.center());
    // The bounds surround the origin: an area from 100 to 300 puts the field at 200 with local
    // edges at -100 and 100.
    fixBounds(Rect::around({}, options.area.size()));
    newTouchArea(this, localBounds());
    onTouch([this](const Touch& touch) { return handleTouch(touch); });
    onTap([](Point) { return true; });

    // One line gets no width, so it never wraps and can slide sideways. Several lines wrap early
    // enough to leave room for the caret.
    TextStyle style{.size = options.size,
                    .color = options.color,
                    .width = options.isMultiLine ? textArea().width() - caretWidth : 0,
                    .align = options.align};
    label = add<Text>(std::vector<TextRun>{}, style);
    label->markAsPlayersWriting();
    label->setAnchor(anchor::topLeft);
    style.color = options.placeholderColor;
    // Only the placeholder shrinks to fit; typed text keeps its size and slides.
    style.fitWidth = textArea().width() - caretWidth;
    hint = add<Text>(std::vector<TextRun>{{options.placeholder}}, style);
    hint->setAnchor(anchor::topLeft);
    // Comes last, since it needs both the label and the hint.
    setText(options.text);
}

void TextField::setText(std::string_view text)
{
    options.text = utf8::sanitized(text, options.isMultiLine);
    caret = options.text.size();
    showText();
}

void TextField::setPlaceholder(std::string placeholder)
{
    hint->setText(std::move(placeholder));
    placeLabel();
}

void TextField::beginEditing()
{
    if (isEditing())
        return;
    stage().setKeyboardFocus(this);
    // The field may be gone once the focus has changed, so this is checked before any member is
    // used.
    if (!isAlive())
        return;
    caretMark = newRect(this, Rect::at({}, {caretWidth, label->caretAt(0).height()}), options.color);
    caretMark->setAnchor(anchor::topLeft);
    moveCaret(caret);
    notify(InputPhase::began);
}

void TextField::endEditing()
{
    if (isEditing())
        stage().setKeyboardFocus({});
}

void TextField::loseKeyboard()
{
    // Removed first, so that `isEditing` is already false and `placeLabel` puts the label back at
    // rest.
    caretMark.remove();
    caret = options.text.size();
    placeLabel();
    // Reading the flag also clears it, so a submission is reported once and the next loss of the
    // keyboard counts as `ended`.
    notify(std::exchange(isSubmitting, false) ? InputPhase::submitted : InputPhase::ended);
}

void TextField::insertText(std::string_view text)
{
    const int limit = options.maxLength > 0 ? options.maxLength : longestText;
    const std::string clean = utf8::sanitized(text, options.isMultiLine);
    // The limit is in characters: with a limit of 10 and 8 present, a paste of 5 adds its first 2.
    replace(caret, caret, utf8::prefix(clean, limit - common::ulen(options.text)));
}

void TextField::pressKey(EditKey key)
{
    const std::string& text = options.text;
    const Rect mark = caretInLabel();
    switch (key) {
    case EditKey::backspace: return replace(utf8::previous(text, caret), caret, {});
    case EditKey::erase: return replace(caret, utf8::next(text, caret), {});
    case EditKey::left: return moveCaret(utf8::previous(text, caret));
    case EditKey::right: return moveCaret(utf8::next(text, caret));
    // One height above the mark's middle is the middle of the line before. On the first line the
    // nearest caret is still the present one.
    case EditKey::up: return moveCaretNear(mark.center() - Point{0, mark.height()});
    case EditKey::down: return moveCaretNear(mark.center() + Point{0, mark.height()});
    case EditKey::home: return moveCaretNear({0, mark.center().y});
    // This x lies to the right of the whole label, so the last caret of the same line is nearest.
    case EditKey::end: return moveCaretNear({label->width() + width(), mark.center().y});
    case EditKey::paste: return insertText(device().clipboard());
    case EditKey::enter: break;
    }
    if (options.isMultiLine)
        return insertText("\n");
    // Set only while editing; otherwise `endEditing` does nothing and the flag would wait to
    // mislabel a later end.
    isSubmitting = isEditing();
    endEditing();
}

bool TextField::handleTouch(const Touch& touch)
{
    if (touch.phase == Touch::Phase::began) {
        stage().setFocus(this);
    } else if (touch.phase == Touch::Phase::moved) {
        const Point way = touch.at - touch.start;
        // The distance is measured from where the touch began: 6 across and 9 down makes 10.8,
        // enough to hand the touch to the list.
        if (auto* list = ancestor<Scroller>(); list && std::hypot(way.x, way.y) > dragThreshold)
            list->takeFocus(touch);
    } else if (touch.phase == Touch::Phase::ended && contentBounds().contains(touch.at)) {
        // The first release leaves the caret at the end, ready for more; a later one places it.
        if (isEditing())
            moveCaretNear(label->stageToLocal(touch.at));
        else
            beginEditing();
    }
    return true;
}

void TextField::replace(std::size_t from, std::size_t to, std::string_view text)
{
    // Backspace at the start or an empty paste changes nothing, so the listener hears nothing.
    if (from == to && text.empty())
        return;
    options.text.replace(from, to - from, text);
    // Replacing bytes 1 to 3 of "abcd" with "X" gives "aXd" and a caret of 2.
    caret = from + text.size();
    showText();
    notify(InputPhase::editing);
}

void TextField::moveCaret(std::size_t position)
{
    caret = position;
    placeLabel();
    if (!isEditing())
        return;
    // Restarting the blink keeps the caret visible for a full interval after each move or
    // keystroke.
    blinking.cancel();
    caretMark->setVisible(true);
    blinking = caretMark->every(blinkMillis, [this] { caretMark->setVisible(!caretMark->isVisible()); });
}

void TextField::moveCaretNear(Point point)
{
    // Turns a character index into bytes: index 2 in "éa" is byte 3.
    moveCaret(utf8::prefix(options.text, label->indexNear(point)).size());
}

Rect TextField::caretInLabel() const
{
    return label->caretAt(common::ulen(std::string_view(options.text).substr(0, caret)));
}

void TextField::showText()
{
    // One asterisk for each character, not each byte, keeps the label's indices equal to the
    // text's.
    label->setText(options.isSecure ? std::string(common::ulen(options.text), '*') : options.text);
    hint->setVisible(options.text.empty());
    moveCaret(caret);
}

void TextField::placeLabel()
{
    Rect room = textArea();
    room.right -= caretWidth;
    const auto restingPlace = [&](const Text& text) {
        const float share = options.align == Align::left ? 0 : options.align == Align::center ? 0.5f : 1;
        // Spare room is shared out by alignment: with 196 of room and 50 of text, right alignment
        // starts 146 in. Text that is too wide starts at the left edge. A single line is centred
        // on the origin, the field's middle.
        return Point{room.left + std::max(room.width() - text.width(), 0.f) * share,
                     options.isMultiLine ? room.top + topMargin : -text.height() / 2};
    };
    hint->setPosition(restingPlace(*hint));

    Point place = restingPlace(*label);
    if (isEditing()) {
        // A text too large for the field slides no further than it must to keep the caret in view.
        const Rect mark = caretInLabel();
        // Starts from the present place and moves only if the caret would leave the room. With
        // room from 0 to 100, a label 150 wide at 0 and a caret at 120, it slides to -20; a caret
        // then moved to 30 leaves it there. When the text fits, both ends of the range are the
        // resting place.
        const auto slide = [](float now, float rest, float lowest, float showsBefore, float showsAfter) {
            const float inRange = std::clamp(now, std::min(lowest, rest), rest);
            return std::max(std::min(inRange, showsAfter), showsBefore);
        };
        if (options.isMultiLine)
            place.y = slide(label->y(), place.y, room.bottom - label->height(), room.top - mark.top,
                            room.bottom - mark.bottom);
        else
            place.x =
                slide(label->x(), place.x, room.right - label->width(), room.left - mark.left, room.right - mark.left);
        // Blanks that hang over a wrapped line's edge could carry the mark out of the field, so it
        // stops at the edge.
        caretMark->setPosition(std::min(place.x + mark.left, room.right), place.y + mark.top);
    }
    label->setPosition(place);
}

void TextField::notify(InputPhase phase) const
{
    // A copy, since the listener may replace itself.
    tryCall(Callback<InputPhase>(options.onInput), phase);
}

Handle<TextField> newTextField(Handle<Group> parent, TextFieldOptions options)
{
    return parent->add<TextField>(std::move(options));
}
