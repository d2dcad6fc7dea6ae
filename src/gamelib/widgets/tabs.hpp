// A tab, and the bar of tabs of which one is selected.
#pragma once

#include "ui/button.hpp"

namespace gUI {

struct TabOptions {
    Handle<Group> parent;
    std::string name;
    std::string text;
    /// The pressed picture, "_over", is also the selected one.
    std::string path = "assets/image/widget/tab.png";
    float size = 22;
    float width = 170, height = 60;
    float x = 0, y = 0;
    /// After a tap has selected it.
    Callback<> listener;
};

/// It knows no siblings; for a row of them use a TabBar.
class Tab : public ui::Button {
public:
    explicit Tab(const TabOptions& options);

    /// A selected tab cannot be tapped again.
    void setChecked(bool isChecked);
    bool isChecked() const { return !isEnabled; }
    /// Selects it as a tap does.
    void check();

private:
    Callback<> listener;
};
Handle<Tab> pakTab(const TabOptions& options);

struct TabEntry {
    std::string name;
    std::string text;
};

struct TabBarOptions {
    Handle<Group> parent;
    std::string name = "tabs";
    std::vector<TabEntry> tabs;
    /// Counted from 0. Building the bar does not call `onSelect`; `select` does.
    int selected = 0;
    /// The tabs share it, up to 220 each, from its left end; a tab whose caption needs more takes the room left over
    /// and what shorter captions can spare.
    float width = 710, height = 60;
    float x = 0, y = 0;
    Point anchor = anchor::center;
    /// Asked before a tap selects; false leaves the selection as it is.
    std::function<bool(int)> maySelect;
    Callback<int> onSelect;
};

class TabBar : public Group {
public:
    explicit TabBar(const TabBarOptions& options);

    int selected() const { return current; }
    /// Also calls `onSelect`.
    void select(int index);
    void setRedDot(int index, bool isShown);
    Handle<Tab> tab(int index) const { return tabs.at(static_cast<std::size_t>(index)); }

private:
    void show(int index);

    std::vector<Handle<Tab>> tabs;
    Callback<int> onSelect;
    int current = 0;
};
Handle<TabBar> createTabBar(const TabBarOptions& options);

} // namespace gUI
