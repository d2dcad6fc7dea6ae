/*
 * Draws a modal alert on the stage's root: a dimming layer that takes touches, and a box laid out
 * from top to bottom. Each paragraph returns the height it used, which places the next one, then
 * the rule and the row of buttons. A button or Back goes through press, which removes the layer
 * and reports the button's number, counted from 1.
 */
#include "engine/platform/alertBox.hpp"

#include "engine/display/shapes.hpp"
#include "engine/display/stage.hpp"
#include "engine/text/text.hpp"

namespace {

constexpr float boxWidth = 600;
constexpr float padding = 32;
constexpr float buttonHeight = 88;
constexpr Color paper = Color::rgb(0xf4f4f6);
constexpr Color ink = Color::rgb(0x1c1c1e);
constexpr Color accent = Color::rgb(0x0a66c2);
constexpr Color rule = Color::rgb(0xc8c8cc);

Handle<Text> addText(Handle<Group> parent, const std::string& words, TextStyle style)
{
    return parent->add<Text>(std::vector<TextRun>{{words}}, style);
}

/// Gives the height that the paragraph takes, with the gap above it.
float addParagraph(Handle<Group> box, const std::string& words, float top, TextStyle style)
{
    // An empty text takes no room, not even its gap.
    if (words.empty())
        return 0;
    style.color = ink;
    style.width = boxWidth - 2 * padding;
    style.align = Align::center;
    const auto text = addText(box, words, style);
    text->setAnchor(anchor::top);
    text->setPosition(boxWidth / 2, top + padding);
    return padding + text->height();
}

} // namespace

void showAlertBox(Owner owner, NativeAlert alert)
{
    const auto layer = newGroup(stage().root());
    newRect(layer, stageRect, Color::rgb(0x000000, 0.5f));
    layer->onTouch([](const Touch&) { return true; });
    layer->onTap([](Point) { return true; });

    const auto box = newGroup(layer, stageCenter.x, stageCenter.y);
    float top = addParagraph(box, alert.title, 0, {.size = 32, .isBold = true});
    // With a title 40 high and a message 60 high, top goes from 72 to 72 + 92 + 32 = 196.
    top += addParagraph(box, alert.message, top, {.size = 26}) + padding;
    newLine(box, {{0, top}, {boxWidth, top}}, rule);

    // The layer goes first and the callback runs from the scheduler, so it may open another alert
    // without this one in the way. It depends on the owner, not on the removed layer.
    const auto press = [layer, owner, onButton = alert.onButton](int position) {
        layer.remove();
        scheduler().after(owner, 0, [onButton, position] { tryCall(onButton, position); });
    };
    // Like a phone's own alert it takes Back, so the game beneath never hears one while it is up.
    const int backButton = alert.backButton();
    stage().holdBack(layer, [press, backButton] {
        // Without a button for Back the key is still held, but does nothing.
        if (backButton > 0)
            press(backButton);
    });

    // Two buttons get 300 units each; the minimum of 1 avoids dividing by zero when there are
    // none.
    const float buttonWidth = boxWidth / static_cast<float>(std::max<std::size_t>(alert.buttons.size(), 1));
    int position = 0;
    for (const std::string& label : alert.buttons) {
        const Rect area = Rect::at({buttonWidth * static_cast<float>(position++), top}, {buttonWidth, buttonHeight});
        addText(box, label, {.size = 28, .color = accent, .isBold = true, .fitWidth = buttonWidth - padding})
            ->setPosition(area.center());
        // The increment above has already happened, so the first button captures 1.
        newTouchArea(box, area)->onTap([press, position](Point) {
            press(position);
            return true;
        });
    }
    // The box's height is known only now, so its background is made last and sent behind the rest.
    newRoundedRect(box, {0, 0, boxWidth, top + buttonHeight}, 24, paper)->toBack();
    box->setAnchor(anchor::center);
}
