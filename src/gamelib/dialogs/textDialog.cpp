/*
 * Builds a modal text dialog whose height follows its content. The three public functions pass a
 * level and a text colour to open, which adds a TextDialog to the given parent or the popup layer.
 * The constructor lays out the body first, because its measured height decides the frame, the
 * scrolling and the place of the buttons. Every way out goes through close with the listener that
 * belongs to it.
 */
#include "gamelib/dialogs/textDialog.hpp"

#include "engine/lists/scrollView.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace gUI {
namespace {

constexpr float frameWidth = 673;
constexpr float textWidth = 580;
constexpr float paragraphGap = 15;
/// What is higher scrolls, so that the buttons stay on the stage.
constexpr float highestBody = 900;
constexpr float lowestBody = 70;
constexpr float aboveBody = 56;
constexpr float belowBody = 150;
constexpr float buttonsAboveFoot = 76;

class TextDialog : public Popup {
public:
    // The condition for backListener groups as (cancelListener or okAndCancel). With both buttons
    // and no Cancel listener, backListener is therefore empty and Back merely closes, without
    // running the OK listener.
    TextDialog(const DialogOptions& options, int level, Color textColor)
        : Popup({.level = level, .dim = 0.5f, .popsOut = false}),
          cancelListener(options.cancelListener),
          backListener(options.cancelListener || options.showType == ShowType::okAndCancel ? options.cancelListener
                                                                                           : options.okListener)
    {
        setName(options.name);
        // Without listeners there is no callback that could use the screen, so such a dialog
        // outlives it whatever the option says.
        outlivesScreen = options.outlivesScreen || (!options.okListener && !options.cancelListener);
        const auto body = addBody(options, textColor);
        // A body 40 high still gets 70, one of 300 gets 300, and one of 1200 gets 900 and scrolls.
        const float room = std::clamp(body->height(), lowestBody, highestBody);
        const auto frame = ui::newSprite9Image({.parent = panel,
                                                .path = "assets/image/image9/image37.png",
                                                .edge = ui::Edge::all(70),
                                                .width = frameWidth,
                                                .height = aboveBody + room + belowBody});
        // The frame is made after the body it was measured from, so it would cover the text if
        // left in front.
        frame->toBack();
        const Rect area = Rect::at({-frameWidth / 2, frame->localBounds().top + aboveBody}, {frameWidth, room});
        // True only above highestBody, since the clamp otherwise gives at least the body's own
        // height.
        if (body->height() > room) {
            newScrollView(panel, {.area = area})->content()->insert(body);
            // Inside the scroll view the body is placed from the view's own origin, hence a
            // rectangle at zero with the size of the area.
            layout::align(body, Rect::at({}, area.size()), anchor::top);
        } else {
            layout::align(body, area, anchor::center);
        }
        addButtons(options, frame->localBounds().bottom - buttonsAboveFoot);
    }

    void dismiss() override { close(backListener); }

private:
    Handle<Group> addBody(const DialogOptions& options, Color textColor)
    {
        const auto body = newGroup(panel);
        float bottom = 0;
        // Places a part under the previous one; bottom carries the lower edge from call to call,
        // so the order of calls is the order on screen.
        const auto stack = [&](Handle<DisplayObject> part, float gap) {
            bottom = layout::column({part}, {.y = bottom + gap, .anchor = anchor::top}).bottom;
        };
        std::vector<Paragraph> paragraphs = options.texts;
        if (!options.text.empty())
            paragraphs.insert(paragraphs.begin(), options.text);
        for (const auto& [runs, size, gap] : paragraphs)
            stack(ui::newText({.parent = body,
                               .texts = runs,
                               .size = size > 0 ? size : options.fontSize,
                               .color = textColor,
                               .lineGap = 5,
                               .width = textWidth}),
                  gap > 0 ? gap : paragraphGap);
        if (options.obj) {
            body->insert(options.obj);
            stack(options.obj, paragraphGap);
        }
        return body;
    }

    void addButtons(const DialogOptions& options, float y)
    {
        // The listener is copied into the button, because options is only a reference and may be
        // gone when the button is released.
        const auto ok = createCommonButton({.parent = panel,
                                            .name = "ok",
                                            .text = options.okText,
                                            .btnType = options.btnType,
                                            .width = options.okBtnSize,
                                            .onRelease = [this, listener = options.okListener] { close(listener); }});
        // Stays empty when OK stands alone.
        Handle<ui::Button> cancel;
        if (options.showType == ShowType::okAndCancel)
            cancel = createCommonButton({.parent = panel,
                                         .name = "cancel",
                                         .text = options.cancelText,
                                         .btnType = Btn::jade,
                                         .onRelease = [this] { close(cancelListener); }});
        layout::row({ok, cancel}, {.gap = 50, .y = y});
    }

    Callback<> cancelListener;
    Callback<> backListener;
};

Handle<Popup> open(const DialogOptions& options, int level, Color textColor)
{
    return (options.parent ? options.parent : ui::layers().popups)->add<TextDialog>(options, level, textColor);
}

} // namespace

Handle<Popup> showTextOption(const DialogOptions& options)
{
    return open(options, 2001, gColor::color3);
}

Handle<Popup> showCusOption(const DialogOptions& options)
{
    return open(options, 1000, gColor::color3);
}

Handle<Popup> showMultiTextOption(const DialogOptions& options)
{
    return open(options, 1018, gColor::lightWhite);
}

} // namespace gUI
