#include "gamelib/widgets/tabs.hpp"

#include "engine/display/shapes.hpp"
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

TabBar::TabBar(const TabBarOptions& options) : onSelect(options.onSelect)
{
    constexpr float gap = 6;
    constexpr float widestTab = 220;
    const Rect bar = Rect::around({}, {options.width, options.height});
    fixBounds(bar);
    const float step = std::min((bar.width() + gap) / static_cast<float>(options.tabs.size()), widestTab + gap);
    for (const auto& [name, text] : options.tabs) {
        const int index = static_cast<int>(tabs.size());
        const auto choose = [this, index, maySelect = options.maySelect] {
            if (!maySelect || maySelect(index))
                select(index);
            else if (isAlive())
                show(current);
        };
        tabs.push_back(pakTab({.parent = this,
                               .name = name,
                               .text = text,
                               .width = step - gap,
                               .height = options.height,
                               .x = bar.left + step * static_cast<float>(index) + (step - gap) / 2,
                               .listener = choose}));
    }
    newRect(this, {bar.left, bar.bottom - 2, bar.right, bar.bottom}, gColor::goldLine);
    show(options.selected);
}

void TabBar::select(int index)
{
    show(index);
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
    gUI::setRedDot(tab(index), isShown);
}

Handle<TabBar> createTabBar(const TabBarOptions& options)
{
    return ui::place<TabBar>(options, options);
}

} // namespace gUI
