/*
 * Routes touches, taps, the wheel, keys and Back from the host to objects in the tree, and frees
 * removed objects at the end of a frame. A touch fixes its route when it comes down, and later
 * phases and the tap follow that route, unless an object takes the focus. Listeners may remove
 * objects or change the focus while they run, so the code works with handles and copies, and
 * updates its own state before calling out.
 */
#include "engine/display/stage.hpp"

#include "util/diagnostics.hpp"
#include "util/guard.hpp"

#include <cmath>

namespace {

/// A finger that strays further than this makes no tap.
constexpr float tapReach = 10;

/// The leaves under `point`, which is in the coordinates of `object`'s parent, from the top down.
void collectHits(DisplayObject& object, Point point, std::vector<DisplayObject*>& hits)
{
    // Skipping a group here skips its whole subtree.
    if (!object.isVisible() || object.alpha() <= 0)
        return;
    const Point local = object.matrix().inverted().apply(point);
    const Group* group = object.asGroup();
    if (!group) {
        if (const Rect bounds = object.localBounds(); !bounds.isEmpty() && bounds.contains(local))
            hits.push_back(&object);
    } else if (!group->clipsChildren() || group->localBounds().contains(local)) {
        // Later children are drawn on top, so walking backward puts the topmost hit first.
        for (auto child = group->children().rbegin(); child != group->children().rend(); ++child)
            collectHits(**child, local, hits);
    }
}

/// Offers an event to each listener of `object`. They are copied first, since one may add another.
template <class Listener, class Event>
bool offer(const DisplayObject& object, std::vector<Listener> listeners, const Event& event)
{
    bool isConsumed = false;
    // Listeners of one object all hear the event, even after one has consumed it, unless the
    // object goes meanwhile. One that throws leaves `hasDeclined` false, so its event counts as
    // consumed.
    for (const Listener& listener : listeners) {
        bool hasDeclined = !object.isAlive();
        if (!hasDeclined)
            reportingFailure([&] { hasDeclined = !listener(event); });
        isConsumed = isConsumed || !hasDeclined;
    }
    return isConsumed;
}

} // namespace

Stage::Stage() : tree(std::make_unique<Group>()) {}

Stage::~Stage()
{
    // With the ties gone first, taking down the tree runs none of their actions.
    ties.clear();
    tree->removeChildren();
    endFrame();
}

void Stage::endFrame()
{
    // What a removed object captured may remove further objects as it goes.
    while (!removed.empty())
        std::exchange(removed, {});
}

void Stage::untie()
{
    // An action that removes an owner can lead back here. The outer loop then picks up the new gap
    // on its next turn, so the calls do not nest.
    if (isUntying)
        return;
    isUntying = true;
    const Guard done([this] { isUntying = false; });
    // One at a time, since an action removes objects, and with them the owners of further ties.
    for (;;) {
        std::erase_if(ties, [](const Tie& tie) { return !tie.dependent; });
        const auto gone = std::ranges::find_if(ties, [](const Tie& tie) { return !tie.owner; });
        if (gone == ties.end())
            return;
        // The action is taken out and its tie erased before it runs, since it may change `ties`
        // and make `gone` invalid.
        const Callback<> action = std::move(gone->action);
        ties.erase(gone);
        reportingFailure(action);
    }
}

std::vector<Handle<DisplayObject>> Stage::listenersAt(Point at) const
{
    std::vector<DisplayObject*> hits;
    collectHits(*tree, at, hits);
    std::vector<Handle<DisplayObject>> found;
    // Each leaf is followed by its ancestors before the next leaf beneath. Two leaves in one
    // listening row yield that row once, at its first place.
    for (DisplayObject* hit : hits)
        for (DisplayObject* object = hit; object; object = object->holder)
            if (object->takesInput() && std::ranges::find(found, object, &Handle<DisplayObject>::get) == found.end())
                found.emplace_back(object);
    return found;
}

bool Stage::deliver(DisplayObject& object, const Touch& touch)
{
    return object.listeners && offer(object, object.listeners->touch, touch);
}

void Stage::dispatchTouch(Touch::Phase phase, Point at)
{
    // `finger` must be set already, as the start is read from it. Storing the new touch gives
    // `touchCancel` the last known position.
    const Touch touch{phase, at, finger->start};
    finger = touch;
    // A focused object hears the touch alone, even if it declines it.
    if (focused) {
        deliver(*focused, touch);
        return;
    }
    for (const auto& object : route)
        if (object && deliver(*object, touch))
            return;
}

void Stage::dispatchTap(Point at)
{
    // The route is emptied before any listener runs. Objects that have gone or are no longer shown
    // since the touch began are passed over.
    for (const auto& object : std::exchange(route, {}))
        if (object && object->isShown() && offer(*object, object->listeners->tap, at))
            return;
}

void Stage::touchDown(Point at)
{
    // A touch still in progress is cancelled first, so that its listeners hear an end before the
    // route is replaced.
    touchCancel();
    if (editing && !editing->contentBounds().contains(at))
        setKeyboardFocus({});
    finger = Touch{Touch::Phase::began, at, at};
    hasStrayed = false;
    route = listenersAt(at);
    dispatchTouch(Touch::Phase::began, at);
}

void Stage::touchMove(Point at)
{
    if (!finger)
        return;
    // Once strayed, a touch stays so, even if the finger returns. From (0, 0), a move to (8, 5) is
    // about 9.4 away and still allows a tap, while (8, 7) is about 10.6 and does not.
    hasStrayed = hasStrayed || std::hypot(at.x - finger->start.x, at.y - finger->start.y) > tapReach;
    dispatchTouch(Touch::Phase::moved, at);
}

void Stage::touchUp(Point at)
{
    if (!finger)
        return;
    dispatchTouch(Touch::Phase::ended, at);
    // The touch and its focus are over before tap listeners run, so a focus that they set is not
    // wiped here.
    finger.reset();
    focused = {};
    if (!hasStrayed)
        dispatchTap(at);
}

void Stage::touchCancel()
{
    if (!finger)
        return;
    dispatchTouch(Touch::Phase::cancelled, finger->at);
    finger.reset();
    focused = {};
}

void Stage::wheel(Point at, float units)
{
    // Only lists around the topmost listener scroll, so that a popup's mask keeps the wheel from the screen beneath.
    const auto beneath = listenersAt(at);
    reportingFailure([&] {
        // A scroller that cannot move returns false, and the wheel passes to the next one around
        // it.
        for (DisplayObject* object = beneath.empty() ? nullptr : beneath.front().get(); object; object = object->holder)
            if (auto* scroller = dynamic_cast<Scroller*>(object); scroller && scroller->scrollByWheel(units))
                return;
    });
}

KeyboardTarget* Stage::keyboardTarget() const
{
    return dynamic_cast<KeyboardTarget*>(editing.get());
}

void Stage::setKeyboardFocus(Handle<DisplayObject> object)
{
    if (editing == object)
        return;
    // The former target is found before `editing` changes, and told afterwards, so that
    // `loseKeyboard` already sees the new focus.
    KeyboardTarget* former = keyboardTarget();
    editing = std::move(object);
    if (former)
        reportingFailure([&] { former->loseKeyboard(); });
}

void Stage::typeText(std::string_view text)
{
    if (auto* target = keyboardTarget())
        reportingFailure([&] { target->insertText(text); });
}

void Stage::pressKey(EditKey key)
{
    if (auto* target = keyboardTarget())
        reportingFailure([&] { target->pressKey(key); });
}

void Stage::holdBack(Owner holder, Callback<> action)
{
    backHolders.emplace_back(std::move(holder), std::move(action));
}

void Stage::pressBack()
{
    if (editing)
        return setKeyboardFocus({});
    // Holders that have gone are dropped only here, so the last entry left is the latest one still
    // alive.
    std::erase_if(backHolders, [](const auto& held) { return !held.first.isAlive(); });
    if (backHolders.empty())
        return reportingFailure([&] { backPressed.emit(); });
    // A copy, since the action may well remove its holder.
    const Callback<> action = backHolders.back().second;
    reportingFailure([&] { tryCall(action); });
}
