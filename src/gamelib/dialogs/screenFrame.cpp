#include "gamelib/dialogs/screenFrame.hpp"

#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace gUI {

ScreenFrame::ScreenFrame(const ScreenFrameOptions& options)
{
    constexpr float barMiddle = 46;
    constexpr float buttonInset = 52;
    if (!options.path.empty()) {
        backdrop = newImageRect(this, options.path, stageSize, stageCenter.x, stageCenter.y);
        common::setNoReturn(backdrop);
    }
    content = newGroup(this);
    const auto bar = newImage(this, "assets/image/widget/titleBar.png");
    bar->setAnchor(anchor::topLeft);
    common::setNoReturn(bar);
    title = ui::newStrokeText({.parent = this,
                               .name = "title",
                               .text = options.text,
                               .size = 34,
                               .color = gColor::yellow2,
                               .isBold = true,
                               .offset = 1,
                               .fitWidth = 370,
                               .x = stageCenter.x,
                               .y = barMiddle + 6});
    const auto leave = [this] {
        if (auto* view = ancestor<View>())
            view->leave();
    };
    createRoundButton({.parent = this,
                       .glyph = Glyph::close,
                       .x = stageSize.width - buttonInset,
                       .y = barMiddle,
                       .onRelease = options.onClose ? options.onClose : leave});
    if (!options.rules.empty())
        createRuleBtn(
            {.parent = this, .rules = options.rules, .style = options.ruleStyle, .x = buttonInset, .y = barMiddle});
}

Handle<ScreenFrame> createScreenFrame(const ScreenFrameOptions& options)
{
    return options.parent->add<ScreenFrame>(options);
}

Handle<Image> createVip13BgID(Handle<Group> parent, int backgroundId)
{
    const auto own = tryImage(parent, fmt::format("assets/image/vip/bg/bg{}.png", backgroundId));
    return own ? own : newImage(parent, "assets/image/widget/portraitBackdrop.jpg");
}

} // namespace gUI
