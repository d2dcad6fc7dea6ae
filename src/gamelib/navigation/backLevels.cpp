/*
 * Keeps one entry per owner and finds the current one by drawing order, not by order of
 * registration or by level number. Entries of owners that are gone stay in the list, passed over,
 * until the next registration sweeps them out.
 */
#include "gamelib/navigation/backLevels.hpp"

#include "engine/display/treeWalk.hpp"
#include "ui/layers.hpp"

void BackLevels::add(Entry entry)
{
    // One owner has one entry, so a hold replaces the closing action that the same owner
    // registered before, and the reverse.
    std::erase_if(entries, [&](const Entry& old) { return !old.owner || old.owner == entry.owner; });
    entries.push_back(std::move(entry));
}

// The pointer leads into the vector, so it is good only until the next `add`.
const BackLevels::Entry* BackLevels::top(bool hasAction) const
{
    const Entry* topmost = nullptr;
    for (const Entry& entry : entries)
        if (entry.owner && entry.owner->isShown() && (entry.action || !hasAction) &&
            (!topmost || isDrawnAbove(*entry.owner, *topmost->owner)))
            topmost = &entry;
    return topmost;
}

namespace gUI {

void sceneJump(Handle<DisplayObject> owner, int level, Callback<> onBack)
{
    BackLevels::instance().add({std::move(owner), level, std::move(onBack)});
}

int curSceneIndex()
{
    // Holds are skipped here, so the level stays that of the topmost entry that can close
    // something.
    const auto* top = BackLevels::instance().top(true);
    return top ? top->level : backLevel::none;
}

void holdBack(Handle<DisplayObject> owner)
{
    BackLevels::instance().add({std::move(owner)});
}

Guard holdBack(std::string reason)
{
    // The empty group counts as a child of the shields layer, which is what `returnGuge` looks
    // for.
    const auto marker = newGroup(ui::layers().shields);
    marker->setName(std::move(reason));
    return Guard([marker] { marker.remove(); });
}

void returnGuge()
{
    // Holds count here: one on top is found with its empty action, and hides the actions beneath
    // it.
    const auto* top = BackLevels::instance().top();
    const auto shields = ui::layers().shields;
    if (!top || (shields->numChildren() > 0 && isDrawnAbove(*shields, *top->owner)))
        return;
    // A copy runs, since the action may register anew.
    tryCall(Callback<>(top->action));
}

} // namespace gUI
