/*
 * Builds single tabs and a bar that keeps one of them selected. A tap checks the tab itself first
 * and then calls its listener; in a bar that listener asks maySelect, and either selects the index
 * or shows the former selection again. Widths are worked out once, when the bar is built, from the
 * measured captions.
 */
#include "gamelib/widgets/tabs.hpp"

#include "engine/display/shapes.hpp"
#include "engine/text/text.hpp"
#include "gamelib/widgets/marks.hpp"
#include "ui/building.hpp"

namespace gUI {

Tab::Tab(const TabOptions& options)
    : Button({.text = options.text,
              .path = options.path,
              .size = options.size,
              .color = gColor::color1,
              .overColor = gColor::lightWhite,
              .textY = 2,
              .width = options.width,
              .height = options.height,
              .onRelease = [this] { check(); }}),
      listener(options.listener)
{
}

void Tab::setChecked(bool isChecked)
{
    // Being checked is stored as being disabled, and isChecked reads it back from there, so
    // disabling a tab for another reason would also make it count as selected.
    setEnabled(!isChecked);
    setStatus(isChecked);
}

void Tab::check()
{
    setChecked(true);
    tryCall(listener);
}

Handle<Tab> pakTab(const TabOptions& options)
{
    return ui::place<Tab>(options, options);
}

namespace {

constexpr float tabGap = 6;
constexpr float widestTab = 220;
/// What a tab's caption needs besides its own width, as a button keeps its label off the edges.
constexpr float captionMargin = 36;

/// Each tab as wide as its share of the bar, up to `widestTab`. Where a caption would have to shrink to fit, its tab
/// takes what the bar has left over and then what the tabs with shorter captions can give without shrinking theirs,
/// shared among such tabs by how much more each needs.
std::vector<float> tabWidths(const std::vector<TabEntry>& entries, float barWidth)
{
    const float count = static_cast<float>(entries.size());
    // Four tabs on a bar of 710 get (710 + 6) / 4 - 6 = 173 each; two would get 352 and are held
    // to 220.
    const float even = std::min((barWidth + tabGap) / count, widestTab + tabGap) - tabGap;
    std::vector<float> widths(entries.size(), even);
    std::vector<float> wants(entries.size(), 0), slacks(entries.size(), 0);
    float wanted = 0, slack = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const float caption = measureText(entries[i].text, {.size = TabOptions{}.size, .isBold = true}).width;
        const float needs = caption + captionMargin;
        wants[i] = std::max(0.f, needs - even);
        slacks[i] = std::max(0.f, even - needs);
        wanted += wants[i];
        slack += slacks[i];
    }
    // Room is left over only where the widest size held the tabs back: two tabs of 220 and their
    // gap leave 264 of 710.
    const float spare = std::max(0.f, barWidth - count * (even + tabGap) + tabGap);
    if (wanted <= 0 || spare + slack <= 0)
        return widths;
    const float given = std::min(wanted, spare + slack);
    // The spare room is used up before other tabs shrink. If one of four tabs of 173 needs 203 and
    // the others can each give 50, it gains 30 and they lose 10 each.
    const float fromSlack = std::max(0.f, given - spare);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        widths[i] += wants[i] * given / wanted;
        if (slack > 0)
            widths[i] -= slacks[i] * fromSlack / slack;
    }
    return widths;
}

} // namespace

TabBar::TabBar(const TabBarOptions& options) : onSelect(options.onSelect)
{
    const Rect bar = Rect::around({}, {options.width, options.height});
    fixBounds(bar);
    const std::vector<float> widths = tabWidths(options.tabs, bar.width());
    float left = bar.left;
    for (const auto& [name, text] : options.tabs) {
        const int index = static_cast<int>(tabs.size());
        // The tapped tab has already checked itself, so a refusal must show the current one again,
        // unless maySelect has done away with the bar meanwhile.
        const auto choose = [this, index, maySelect = options.maySelect] {
            if (!maySelect || maySelect(index))
                select(index);
            else if (isAlive())
                show(current);
        };
        const float width = widths[static_cast<std::size_t>(index)];
        tabs.push_back(pakTab({.parent = this,
                               .name = name,
                               .text = text,
                               .width = width,
                               .height = options.height,
                               .x = left + width / 2,
                               .listener = choose}));
        left += width + tabGap;
    }
    newRect(this, {bar.left, bar.bottom - 2, bar.right, bar.bottom}, gColor::goldLine);
    show(options.selected);
}

void TabBar::select(int index)
{
    show(index);
    // Called after show, so onSelect already finds the new index in selected(); it is called even
    // when the index was selected before.
    tryCall(onSelect, index);
}

void TabBar::show(int index)
{
    current = index;
    for (int each = 0; each < std::ssize(tabs); ++each)
        tab(each)->setChecked(each == index);
}

void TabBar::setRedDot(int index, bool isShown)
{
    // The qualifier is needed, as the member of the same name hides the free function.
    gUI::setRedDot(tab(index), isShown);
}

Handle<TabBar> createTabBar(const TabBarOptions& options)
{
    return ui::place<TabBar>(options, options);
}

} // namespace gUI
