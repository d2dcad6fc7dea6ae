// The root of the display tree: it routes input, knows whether a frame must be drawn, and frees what was removed.
#pragma once

#include "engine/display/group.hpp"
#include "util/service.hpp"
#include "util/signal.hpp"

/// The keys that edit a text field.
enum class EditKey { backspace, erase, left, right, up, down, home, end, enter, paste };

/// What has the keyboard.
class KeyboardTarget {
public:
    virtual void insertText(std::string_view text) = 0;
    virtual void pressKey(EditKey key) = 0;
    virtual void loseKeyboard() = 0;

protected:
    ~KeyboardTarget() = default;
};

class Stage : public Service<Stage> {
public:
    Stage();
    ~Stage();

    Handle<Group> root() const { return tree.get(); }

    // Input from the host, in stage coordinates. A touch that ends near its start is followed by a tap.
    void touchDown(Point at);
    void touchMove(Point at);
    void touchUp(Point at);
    void touchCancel();
    void wheel(Point at, float units);
    void typeText(std::string_view text);
    void pressKey(EditKey key);
    /// Takes the keyboard from a field that has it; otherwise gives Back to the latest holder that is still there,
    /// and only when there is none emits `backPressed`.
    void pressBack();
    Signal<> backPressed;
    /// While `holder` stays, Back runs `action` and nothing beneath hears it. An empty action keeps Back from them all.
    void holdBack(Owner holder, Callback<> action);

    /// Sends the rest of the present touch to `object` alone. It ends with the touch, or with an empty handle.
    void setFocus(Handle<DisplayObject> object) { focused = std::move(object); }
    Handle<DisplayObject> focus() const { return focused; }
    /// `object` must be a KeyboardTarget, or empty. A touch outside it takes the keyboard away.
    void setKeyboardFocus(Handle<DisplayObject> object);
    Handle<DisplayObject> keyboardFocus() const { return editing; }

    /// The objects with listeners that a touch at that point would reach if none consumed it, in order.
    std::vector<Handle<DisplayObject>> listenersAt(Point at) const;

    /// Whether anything has changed since the last call.
    bool takeRedraw() { return std::exchange(needsRedraw, false); }
    void requestRedraw() { needsRedraw = true; }
    /// Drawing may itself ask for another frame, as a text does whose scale has just changed.
    bool isRedrawPending() const { return needsRedraw; }
    /// Frees the objects removed during this frame.
    void endFrame();

private:
    friend class DisplayObject;
    friend class Group;

    struct Tie {
        Handle<DisplayObject> dependent;
        Handle<DisplayObject> owner;
        Callback<> action;
    };
    /// Runs the actions of the ties whose owners have gone, and of those that this brings down in turn.
    void untie();

    bool deliver(DisplayObject& object, const Touch& touch);
    void dispatchTouch(Touch::Phase phase, Point at);
    void dispatchTap(Point at);
    KeyboardTarget* keyboardTarget() const;

    std::vector<std::unique_ptr<DisplayObject>> removed;
    std::vector<Tie> ties;
    std::vector<std::pair<Owner, Callback<>>> backHolders;
    bool isUntying = false;
    std::unique_ptr<Group> tree;
    Handle<DisplayObject> focused;
    Handle<DisplayObject> editing;
    std::optional<Touch> finger;
    /// What lay under the finger when it came down. Nothing else hears of this touch, or of its tap.
    std::vector<Handle<DisplayObject>> route;
    bool hasStrayed = false;
    bool needsRedraw = true;
};

inline Stage& stage()
{
    return Stage::instance();
}
