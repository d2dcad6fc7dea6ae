/*
 * Lays the rules out as texts stacked in a scroll view on a sheet of paper, then sizes the window
 * to them. The height is known only after the texts are written, so scroll and paper are created
 * first and get their final size afterwards. A help button, its art chosen by a style number,
 * opens this popup.
 */
#include "gamelib/dialogs/rulesPopup.hpp"

#include "engine/display/image.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/building.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

namespace gUI {
namespace {

constexpr float textWidth = 560;
constexpr float lowestScroll = 330;
constexpr float highestScroll = 820;
constexpr float paperMargin = 12;
constexpr float scrollPadding = 16;
/// Between the paper and the arrow that says the rules go on.
constexpr float moreBelowGap = 18;

class RulesPopup : public WindowPopup {
public:
    RulesPopup(const Rules& rules, int level)
        : WindowPopup({.name = "rules", .text = "Правила", .level = level, .dim = 0.5f, .width = 665})
    {
        outlivesScreen = true;
        const auto paper = createPlate({.parent = content, .kind = PlateKind::paper, .anchor = anchor::top});
        const auto scroll =
            newScrollView(content, {.area = Rect::at({-textWidth / 2, paperMargin}, {textWidth, lowestScroll}),
                                    .padding = {.top = scrollPadding, .bottom = scrollPadding}});
        // The running lower edge of the texts, at which the next one starts.
        float bottom = 0;
        // An empty title or text is skipped along with its gap, so it leaves no hole. A title 30
        // high moves `bottom` by 38, its own height and the gap of 8.
        const auto write = [&](ui::TextOptions text, float gapBelow) {
            if (text.text.empty())
                return;
            text.parent = scroll->content();
            text.width = textWidth;
            text.y = bottom;
            text.anchor = anchor::topLeft;
            bottom += ui::newText(text)->height() + gapBelow;
        };
        for (const auto& [title, text] : rules) {
            write({.text = title, .size = 26, .color = Color::rgb(0x8f2417), .isBold = true, .align = Align::center},
                  8);
            write({.text = text, .color = gColor::ink}, 24);
        }
        // Texts 500 high give a scroll of 532 with both paddings. Texts of 200 are raised to 330,
        // and texts of 1000 are held at 820 and have to be scrolled.
        const float height = std::clamp(scroll->contentSize().height + 2 * scrollPadding, lowestScroll, highestScroll);
        scroll->setSize({textWidth, height});
        // The paper stands out by its margin above and below: a scroll of 532 gets paper 556 high,
        // and the hint goes 18 below that.
        paper->setSize({area().width(), height + 2 * paperMargin});
        // Rules longer than the tallest window run on below it.
        addScrollHint(scroll, {0, height + 2 * paperMargin + moreBelowGap});
        // Comes last, because the window is fitted to the final sizes of the scroll and the paper.
        fitToContent();
    }
};

std::string_view helpArt(int style)
{
    switch (style) {
    case 4:
    case 10:
    case 16:
    case 17: return "assets/image/other/rule2.png";
    case 18:
    case 19: return "assets/image/widget/helpArena.png";
    case 20: return "assets/image/widget/helpBattlefield.png";
    default: return "assets/image/widget/help.png";
    }
}

} // namespace

Handle<Group> systemRules(const Rules& rules, int level)
{
    return openPopup<RulesPopup>(rules, level);
}

Handle<Group> createRuleBtn(const RuleButtonOptions& options)
{
    const auto button = ui::place<Group>(options);
    newImage(button, helpArt(options.style));
    // Rules, level and callback are copied into the handler, since the tap comes after `options`
    // may be gone.
    gFunc::setTap(button, [rules = options.rules, level = options.level, onTap = options.onTap] {
        systemRules(rules, level);
        tryCall(onTap);
    });
    return button;
}

} // namespace gUI
