/*
 * Puts together the common frame of a screen: an optional backdrop, a group for the screen's
 * content, a title bar, a close button and, when there are rules, a help button. `setTitle` does
 * the real work on the heading and can be called again later; it uses one line, or two when the
 * text would be squeezed too far. The constructor calls it once both text objects exist, as it
 * writes to both.
 */
#include "gamelib/dialogs/screenFrame.hpp"

#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace gUI {
namespace {

constexpr float barMiddle = 46;
constexpr float titleSize = 34, titleWidth = 370;
/// A title squeezed below this share of its size reads better in two lines, split after its colon.
constexpr float squeezedShare = 0.8f;
/// Two lines share the plate: the head a little smaller, what follows the colon smaller still.
constexpr float headSize = 30, tailSize = 22;
constexpr float headY = barMiddle - 7, tailY = barMiddle + 24;
constexpr std::string_view tailMark = ": ";

} // namespace

ScreenFrame::ScreenFrame(const ScreenFrameOptions& options)
{
    constexpr float buttonInset = 52;
    if (!options.path.empty()) {
        backdrop = newImageRect(this, options.path, stageSize, stageCenter.x, stageCenter.y);
        common::setNoReturn(backdrop);
    }
    // Added after the backdrop and before the bar, so that what a screen puts in here comes
    // between the two.
    content = newGroup(this);
    const auto bar = newImage(this, "assets/image/widget/titleBar.png");
    bar->setAnchor(anchor::topLeft);
    common::setNoReturn(bar);
    title = ui::newStrokeText({.parent = this,
                               .name = "title",
                               .size = titleSize,
                               .color = gColor::yellow2,
                               .isBold = true,
                               .offset = 1,
                               .fitWidth = titleWidth,
                               .x = stageCenter.x,
                               .y = barMiddle + 6});
    subtitle = ui::newStrokeText({.parent = this,
                                  .name = "subtitle",
                                  .size = tailSize,
                                  .color = gColor::yellow2,
                                  .isBold = true,
                                  .offset = 1,
                                  .fitWidth = titleWidth,
                                  .x = stageCenter.x,
                                  .y = tailY});
    setTitle(options.text);
    // The view is looked up at the tap, not while the frame is being built. Without a view above
    // the frame the tap does nothing.
    const auto leave = [this] {
        if (auto* view = ancestor<View>())
            view->leave();
    };
    // A given `onClose` replaces the leaving entirely; such a caller has to leave the view itself
    // if it wants that.
    createRoundButton({.parent = this,
                       .glyph = Glyph::close,
                       .x = stageSize.width - buttonInset,
                       .y = barMiddle,
                       .onRelease = options.onClose ? options.onClose : leave});
    if (!options.rules.empty())
        createRuleBtn(
            {.parent = this, .rules = options.rules, .style = options.ruleStyle, .x = buttonInset, .y = barMiddle});
}

void ScreenFrame::setTitle(std::string text)
{
    // Size, position and subtitle are first put back to the one-line form. Otherwise a title that
    // was split before would be measured at the smaller size and keep its old second line.
    TextStyle style = title->style();
    style.size = titleSize;
    title->setStyle(style);
    title->setY(barMiddle + 6);
    title->setText(text);
    subtitle->setText("");
    const std::size_t mark = text.find(tailMark);
    // The limit is 0.8 of 34, or 27.2: a title fitted at 30 stays in one line, one fitted at 24 is
    // split. Without the mark there is nowhere to split, and the title stays squeezed.
    if (title->fittedSize() >= squeezedShare * titleSize || mark == std::string::npos)
        return;
    style.size = headSize;
    title->setStyle(style);
    title->setY(headY);
    // The split is at the first mark, which is dropped itself: "A: B: C" becomes "A" above "B: C".
    title->setText(text.substr(0, mark));
    subtitle->setText(text.substr(mark + tailMark.size()));
}

Handle<ScreenFrame> createScreenFrame(const ScreenFrameOptions& options)
{
    return options.parent->add<ScreenFrame>(options);
}

Handle<Image> createVip13BgID(Handle<Group> parent, int backgroundId)
{
    // An id without a picture of its own falls back to the shared backdrop.
    const auto own = tryImage(parent, fmt::format("assets/image/vip/bg/bg{}.png", backgroundId));
    return own ? own : newImage(parent, "assets/image/widget/portraitBackdrop.jpg");
}

} // namespace gUI
